/*
 * Turns the program arguments into an Options value with CLI11, or into an EarlyExit that carries
 * the status the process should end with. Help and version requests print their text and return
 * the status CLI11 gives them. Any other parse error prints its message and always yields status
 * 2.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "GreenmootVersion.h"
#include "platform/Clock.h"

namespace greenmoot {

std::variant<Options, EarlyExit> parseCommandLine(int argc, char** argv) {
  Options options;
  CLI::App app{"Greenmoot: grow, breed and sell plants in your own greenhouse.", "greenmoot"};
  app.set_version_flag("--version", std::string("greenmoot ") + kGreenmootVersion,
                       "Print the version and exit");
  app.add_flag("--headless", options.headless,
               "Run without a window or sound, on a virtual clock (for tests and scripts)");
  app.add_option("--frames", options.frames, "End normally after this many frames")
      ->type_name("N")
      ->check(CLI::PositiveNumber.description(""));
  app.add_option("--script", options.script, "Play the input script in FILE")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  app.add_option("--seed", options.seed, "Seed the random generator with N instead of the time")
      ->type_name("N");
  app.add_option("--clock", options.clockEpoch,
                 "Start the game's calendar clock at EPOCH (seconds since 1970, up to the end "
                 "of the year 9999)")
      ->type_name("EPOCH")
      ->check(CLI::Range(std::int64_t{0}, kLatestEpochMillis / 1000).description(""));
  app.add_option("--data-dir", options.dataDir, "Keep saves and the log in DIR")->type_name("DIR");
  app.add_option("--screenshot", options.screenshot, "Write the last frame to FILE.png at the end")
      ->type_name("FILE");
  app.add_option("--dump-save", options.dumpSave, "Print the save file FILE as JSON and exit")
      ->type_name("FILE");
  app.add_option("--plant-gallery", options.plantGallery,
                 "Draw every plant type at several ages into FILE.png and exit (review)")
      ->type_name("FILE");
  app.add_option("--visitor-gallery", options.visitorGallery,
                 "Draw every nursery visitor, walking and posing, into FILE.png and exit (review)")
      ->type_name("FILE");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return EarlyExit{app.exit(help)};
  } catch (const CLI::CallForVersion& version) {
    return EarlyExit{app.exit(version)};
  } catch (const CLI::ParseError& error) {
    // exit prints the parse message, but its code is replaced by 2, so every bad argument ends
    // with the same usage status as a bad script.
    app.exit(error);
    return EarlyExit{2};
  }
  return options;
}

}  // namespace greenmoot
