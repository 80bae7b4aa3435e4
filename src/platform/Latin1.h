#pragma once

#include <string>
#include <string_view>

namespace greenmoot {

// Keeps the printable characters of a UTF-8 string that ISO 8859-1 can hold, as
// Latin-1 bytes; everything else is dropped.
std::string latin1FromUtf8(std::string_view text);

}  // namespace greenmoot
