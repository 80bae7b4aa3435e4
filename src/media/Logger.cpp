/*
 * Writes diagnostic lines through one process-wide logger that instance() creates on first use and
 * release() deletes. The file opens lazily on the first log call and closes when the name changes
 * or the logger is destroyed, so a new name takes effect at the next line. The first open of a
 * path in a run truncates it unless append is set. Later opens of the same path append, because a
 * set of started paths outlives each logger. Timestamps read an injected clock when one is set,
 * otherwise the system time.
 */
#include "media/Logger.h"

#include <cstdarg>
#include <ctime>
#include <set>

#include "platform/Clock.h"
#include "platform/Paths.h"

namespace greenmoot {
namespace {

// Function-local statics give each piece of shared state exactly one instance, built on first call
// rather than during static initialisation.
Logger*& current() {
  static Logger* logger = nullptr;
  return logger;
}

// Each file is started afresh once per run; a logger created again later (after the
// controller released the first one) appends instead of wiping what was written.
std::set<std::filesystem::path>& startedThisRun() {
  static std::set<std::filesystem::path> files;
  return files;
}

std::shared_ptr<const Clock>& clockSource() {
  static std::shared_ptr<const Clock> clock;
  return clock;
}

// The C library's asctime form, "Wed Jun 30 21:49:08 1993", without its line feed.
void writeTimestamp(std::FILE* file) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The clock's epoch seconds are cast straight to time_t and then broken down in the local time
  // zone, just like the system time.
  const std::time_t now =
      clockSource() ? static_cast<std::time_t>(clockSource()->epochSeconds()) : std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // localtime gives null when the time cannot be broken down; the line is then written without any
  // timestamp.
  if (local == nullptr) {
    return;
  }
  // %.3s caps each name at three characters and %3d pads the day to width three, giving "Jun  5"
  // or "Jun 30"; the modulos keep both table indexes in range.
  std::fprintf(file, "%.3s %.3s%3d %.2d:%.2d:%.2d %d: ", kDays[local->tm_wday % 7],
               kMonths[local->tm_mon % 12], local->tm_mday, local->tm_hour, local->tm_min,
               local->tm_sec, local->tm_year + 1900);
}

}  // namespace

Logger& Logger::instance() {
  if (current() == nullptr) {
    // The logger stays owned by the static pointer until release(); nothing else deletes it.
    current() = new Logger();
  }
  return *current();
}

bool Logger::exists() { return current() != nullptr; }

void Logger::useClock(std::shared_ptr<const Clock> clock) { clockSource() = std::move(clock); }

void Logger::release() {
  // The destructor closes the file, and deleting null does nothing, so calling release twice is
  // harmless.
  delete current();
  current() = nullptr;
}

Logger::~Logger() { close(); }

void Logger::setFileName(std::optional<std::filesystem::path> name) {
  // Closing here makes the next log call reopen at the new path, with the append rule applied to
  // that path.
  close();
  fileName_ = std::move(name);
}

std::filesystem::path Logger::filePath() const { return fileName_ ? *fileName_ : Paths::logFile(); }

bool Logger::open() {
  if (!fileName_) {
    // The data folder is created only for the default path; a custom name's folder is used as it
    // is.
    Paths::ensureDataFolder();
  }
  const std::filesystem::path path = filePath();
  // With append off, the first open of "game.log" truncates it; after release and a new logger,
  // the path is already in the set, so it opens with "a".
  const bool append = append_ || startedThisRun().contains(path);
  file_ = std::fopen(path.c_str(), append ? "a" : "w");
  if (file_ != nullptr) {
    // A path is recorded only after a successful open, so a failed open is retried later with "w".
    startedThisRun().insert(path);
  }
  return file_ != nullptr;
}

void Logger::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void Logger::log(const char* format, ...) {
  // A failed open is retried on every later log call, and nothing is reported.
  if (format == nullptr || (file_ == nullptr && !open())) {
    return;
  }
  if (timestamp_) {
    writeTimestamp(file_);
  }
  std::va_list arguments;
  va_start(arguments, format);
  std::vfprintf(file_, format, arguments);
  va_end(arguments);
  std::fputc('\n', file_);
  // Flushing after each line makes the file hold every logged line at once.
  std::fflush(file_);
}

}  // namespace greenmoot
