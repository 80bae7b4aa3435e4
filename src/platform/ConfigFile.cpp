#include "platform/ConfigFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <climits>
#include <ini.h>

#include "platform/Paths.h"
#include "platform/TextCase.h"

namespace greenmoot {
namespace {

constexpr std::string_view kSection = "vrk";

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

// The file's text for `key`; nothing when the file is missing, unreadable or malformed.
std::optional<std::string> readFrom(const std::filesystem::path& file, std::string_view key) {
  Lookup lookup{key, std::nullopt};
  if (ini_parse(file.c_str(), onEntry, &lookup) != 0) {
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
