#pragma once

#include <string>

namespace greenmoot {

// The integer value of `key` in section "vrk" of the configuration files (Paths::configFiles),
// or `defaultValue`. A later file wins key by key. Section and key names ignore letter case.
// A file that cannot be read or is malformed counts as absent; a value that is not a whole
// number counts as missing.
int readConfigInt(const std::string& key, int defaultValue);
// The text of `key` by the same rules; an empty value counts as missing.
std::string readConfigText(const std::string& key, const std::string& defaultValue);

}  // namespace greenmoot
