/*
 * Runs each program through the shell with one informational argument, sending standard output and
 * standard error to files in a scratch folder. It then checks the exit status, the printed text
 * and that the error stream is empty. InfoCase describes one run, and operator<< lets gtest name
 * the parameter in its messages. The four instantiated cases cover --version and --help for both
 * binaries.
 */
#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "GreenmootVersion.h"
#include "app/run/RunGame.h"

namespace greenmoot::version_and_help_run {
namespace {

using test::readFile;
using test::ScratchFolder;

struct InfoCase {
  const char* binary;
  const char* argument;
  std::vector<std::string> printed;  // each must appear on standard output
  // Set for the --version cases, where the output must equal the version line with its newline,
  // e.g. "greenmoot " followed by kGreenmootVersion.
  bool whole = false;                // the output is exactly printed[0], for scripts to read
};

std::ostream& operator<<(std::ostream& out, const InfoCase& c) {
  return out << c.binary << ' ' << c.argument;
}

const std::string kGameVersionLine = std::string("greenmoot ") + kGreenmootVersion + "\n";
const std::string kScoresVersionLine = std::string("greenmoot-scores ") + kGreenmootVersion + "\n";

class VersionAndHelp : public testing::TestWithParam<InfoCase> {};

// Both programs answer --version and --help on standard output and exit 0 without starting.
TEST_P(VersionAndHelp, PrintsAndExitsZero) {
  const InfoCase& c = GetParam();
  ScratchFolder folder;
  // Every path is wrapped in single quotes so that spaces in the scratch folder's path reach the
  // program as one word.
  const std::string command = std::string("'") + c.binary + "' " + c.argument + " >'" +
                              (folder / "out.txt").string() + "' 2>'" +
                              (folder / "errors.txt").string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status; a program ended by a signal fails here before WEXITSTATUS
  // is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(folder / "errors.txt");
  const std::string out = readFile(folder / "out.txt");
  if (c.whole) {
    EXPECT_EQ(out, c.printed.front());
  }
  // For --help each string only needs to appear somewhere in the output; for --version this
  // repeats the whole-output check as a substring test.
  for (const std::string& text : c.printed) {
    EXPECT_NE(out.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << out;
  }
  // Nothing may reach standard error, even when the exit status is 0.
  EXPECT_EQ(readFile(folder / "errors.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, VersionAndHelp,
    testing::Values(InfoCase{GREENMOOT_BINARY, "--version", {kGameVersionLine}, true},
                    InfoCase{GREENMOOT_BINARY,
                             "--help",
                             {"Usage: greenmoot [OPTIONS]", "--help", "--version", "--headless",
                              "--frames", "--data-dir"}},
                    InfoCase{GREENMOOT_SCORES_BINARY, "--version", {kScoresVersionLine}, true},
                    InfoCase{GREENMOOT_SCORES_BINARY,
                             "--help",
                             {"Usage: greenmoot-scores [OPTIONS]", "--help", "--version", "--db",
                              "--port"}}));

}  // namespace
}  // namespace greenmoot::version_and_help_run
