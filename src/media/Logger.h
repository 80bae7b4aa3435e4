#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace greenmoot {

class Clock;

// Diagnostic lines (chiefly every picture load) in a text file in the per-user data
// folder; nothing in the game reads it back. Failing to write is silent.
class Logger final {
 public:
  static Logger& instance();
  static bool exists();
  // Closes the file; the next log call creates a fresh logger.
  static void release();
  // Timestamps read this clock (the headless virtual one in scripted runs); without one
  // they read the system's calendar time.
  static void useClock(std::shared_ptr<const Clock> clock);

  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // printf-style; writes one line, after the local date and time when timestamps are on.
  [[gnu::format(printf, 2, 3)]] void log(const char* format, ...);

  void setTimestamp(bool on) { timestamp_ = on; }
  // None = the game's log file (Paths::logFile). Takes effect at the next line.
  void setFileName(std::optional<std::filesystem::path> name);
  // Append to the file instead of starting it afresh at the first line.
  void setAppend(bool append) { append_ = append; }

  bool isOpen() const { return file_ != nullptr; }
  std::filesystem::path filePath() const;

 private:
  Logger() = default;
  bool open();
  void close();

  std::FILE* file_ = nullptr;
  bool timestamp_ = true;
  std::optional<std::filesystem::path> fileName_;
  bool append_ = false;
};

}  // namespace greenmoot
