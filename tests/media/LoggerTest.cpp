/*
 * Exercises the log file writer: where it puts the file, how each line is formatted and ended,
 * optional timestamps, truncation versus appending, and what happens when the folder cannot be
 * made. Each test reads the file only after releasing the logger, which closes it.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Logger.h"
#include "media/MediaTestSupport.h"
#include "platform/Paths.h"

namespace greenmoot {
namespace {

class LoggerTest : public test::MediaFolderTest {
 protected:
  std::filesystem::path logPath() const { return Paths::dataFolder() / "vrkLog.txt"; }
  std::string contents() {
    Logger::release();
    std::ifstream file(logPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(LoggerTest, WritesFormattedLinesIntoTheDataFolder) {
  Logger& log = Logger::instance();
  // The file is opened by the first log call, not by instance().
  EXPECT_FALSE(log.isOpen());
  EXPECT_EQ(log.filePath(), root_ / "data" / "vrkLog.txt");
  log.log(" Loading Graphic -> %s", "a.png");
  EXPECT_TRUE(log.isOpen());
  log.log(" - Success!\n");  // a line that ends in a line feed leaves an empty line
  // %x formats 0x15 as 15, and each call ends its line with a line feed.
  log.log("  - Error: %x", 0x15u);
  log.log(" ");
  EXPECT_EQ(contents(), " Loading Graphic -> a.png\n - Success!\n\n  - Error: 15\n \n");
}

TEST_F(LoggerTest, StampsEachLineWithTheLocalTime) {
  Logger::instance().setTimestamp(true);
  Logger::instance().log("hello %d", 42);
  // Each line starts with the local time in the form ctime gives (weekday, month, space-padded
  // day, time, year), then a colon and a space.
  const std::regex stamped(
      "(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
      "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}: hello 42\n");
  const std::string text = contents();
  EXPECT_TRUE(std::regex_match(text, stamped)) << text;
}

TEST_F(LoggerTest, StartsTheFileAfreshOncePerRunUnlessAppending) {
  std::filesystem::create_directories(logPath().parent_path());
  std::ofstream(logPath()) << "last run\n";
  // The first open in this run truncates the file, dropping "last run".
  Logger::instance().log("first");
  // A logger made again later in the same run adds to the file.
  Logger::release();
  Logger::instance().setTimestamp(false);
  Logger::instance().log("second");
  EXPECT_EQ(contents(), "first\nsecond\n");

  const std::filesystem::path other = root_ / "other.txt";
  std::ofstream(other) << "kept\n";
  Logger::instance().setTimestamp(false);
  // With append set, even the first open of the other file keeps its old content.
  Logger::instance().setAppend(true);
  Logger::instance().setFileName(other);
  Logger::instance().log("added");
  Logger::release();
  std::ifstream file(other);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "kept\nadded\n");
}

TEST_F(LoggerTest, AnUnwritableFolderSilentlyDropsTheLines) {
  // The data folder would have to be made inside a plain file.
  std::ofstream(root_ / "plain") << "x";
  Paths::setDataFolderOverride(root_ / "plain" / "data");
  Logger& log = Logger::instance();
  log.log("lost %s", "line");
  log.log("lost again");
  EXPECT_FALSE(log.isOpen());

  // No missing parent folder is created for a chosen file name either.
  log.setFileName(root_ / "missing-folder" / "log.txt");
  log.log("lost too");
  EXPECT_FALSE(log.isOpen());
  EXPECT_FALSE(std::filesystem::exists(root_ / "missing-folder"));
}

}  // namespace
}  // namespace greenmoot
