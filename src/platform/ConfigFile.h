#pragma once

#include <string>

namespace greenmoot {

// The integer value of `key` in section "vrk" of the configuration files (Paths::configFiles),
// or `defaultValue`. A later file wins key by key. Section and key names ignore letter case.
// A file that cannot be read or is malformed counts as absent; a value that is not a whole
// number counts as missing.
int readConfigInt(const std::string& key, int defaultValue);

}  // namespace greenmoot
