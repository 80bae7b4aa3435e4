#include "platform/ConfigFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <climits>
#include <ini.h>

#include "platform/Paths.h"
#include "platform/TextCase.h"

namespace greenmoot {
namespace {

constexpr std::string_view kSection = "vrk";
constexpr std::size_t kMaxConfigBytes = 64 * 1024;  // far more than any real vrk.ini

std::optional<int> parseInt(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
    return std::nullopt;
  }
  while (std::isspace(static_cast<unsigned char>(*end))) {
    ++end;
  }
  if (*end != '\0') {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

struct Lookup {
  std::string_view key;
  std::optional<std::string> value;  // the last one the file gives
};

int onEntry(void* user, const char* section, const char* name, const char* value) {
  auto* lookup = static_cast<Lookup*>(user);
  if (equalsIgnoringCase(section, kSection) && equalsIgnoringCase(name, lookup->key)) {
    lookup->value = value;
  }
  return 1;
}

// The whole file, when it is a regular file of at most kMaxConfigBytes. A FIFO or a
// device in its place would block start-up or never end, so it is opened without waiting
// and refused.
std::optional<std::string> readSmallRegularFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) <= kMaxConfigBytes) {
    std::string bytes(kMaxConfigBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got <= 0) {
        break;
      }
      filled += static_cast<std::size_t>(got);
    }
    if (filled <= kMaxConfigBytes) {  // a file that grew past the limit meanwhile is refused
      bytes.resize(filled);
      text = std::move(bytes);
    }
  }
  ::close(fd);
  return text;
}

// The file's text for `key`; nothing when the file is missing, unreadable, not a regular
// file, too large or malformed.
std::optional<std::string> readFrom(const std::filesystem::path& file, std::string_view key) {
  const auto text = readSmallRegularFile(file);
  Lookup lookup{key, std::nullopt};
  if (!text || ini_parse_string(text->c_str(), onEntry, &lookup) != 0) {
    return std::nullopt;
  }
  return lookup.value;
}

}  // namespace

int readConfigInt(const std::string& key, int defaultValue) {
  int result = defaultValue;
  for (const auto& file : Paths::configFiles()) {
    if (const auto text = readFrom(file, key)) {
      if (const auto value = parseInt(text->c_str())) {
        result = *value;
      }
    }
  }
  return result;
}

std::string readConfigText(const std::string& key, const std::string& defaultValue) {
  std::string result = defaultValue;
  for (const auto& file : Paths::configFiles()) {
    if (auto text = readFrom(file, key); text && !text->empty()) {
      result = std::move(*text);
    }
  }
  return result;
}

}  // namespace greenmoot
