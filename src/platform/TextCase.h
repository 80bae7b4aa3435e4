#pragma once

#include <string_view>

namespace greenmoot {

// Compares ASCII letters without regard to case (file names, configuration keys, key names).
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace greenmoot
