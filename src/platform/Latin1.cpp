/*
 * Turns UTF-8 into Latin-1 by decoding each sequence to a code point and keeping only printable
 * ones up to 0xFF. Malformed input is skipped, not reported.
 */
#include "platform/Latin1.h"

namespace greenmoot {

std::string latin1FromUtf8(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    unsigned int code = 0;
    int extra = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1Fu;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0Fu;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07u;
      extra = 3;
    } else {
      ++i;  // stray continuation byte
      continue;
    }
    ++i;
    bool valid = true;
    for (int k = 0; k < extra; ++k, ++i) {
      // On a bad or missing continuation, the break skips ++i, so that byte is read again as a
      // lead.
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    // C3 A9 decodes to 0xE9 and is kept; controls, DEL and 0x80-0x9F are dropped.
    if (valid && code >= 0x20 && code <= 0xFF && code != 0x7F && !(code >= 0x80 && code < 0xA0)) {
      out.push_back(static_cast<char>(code));
    }
  }
  return out;
}

}  // namespace greenmoot
