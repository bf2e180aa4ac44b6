#pragma once

#include <array>
#include <cstddef>

#include "conversion/code_page_852.h"

// What a code page 852 console shows for each byte, beside the character set itself
// (conversion/code_page_852.h, included here for the callers that need both).
namespace quillomat {

// What a code page 852 console draws for the control bytes 0x00 to 0x1F, where a terminal
// would draw nothing, ring the bell or move the cursor. The 0 byte and the line feed stay as
// they are.
inline constexpr std::array<char32_t, 32> codePage852ControlGlyphs{
    U'\0',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',  // 0x00
    U'\u25D8', U'\u25CB', U'\x0A',   U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',  // 0x08
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',  // 0x10
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',  // 0x18
};

// The glyph a code page 852 console draws for the delete byte, 0x7F.
inline constexpr char32_t codePage852DeleteGlyph = U'\u2302';

// The character a code page 852 console shows for a byte: fromCodePage852, except that the
// control bytes but 0 and the line feed show as glyphs.
constexpr char32_t codePage852Glyph(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value < codePage852ControlGlyphs.size()) {
        return codePage852ControlGlyphs[value];
    }
    return value == 0x7F ? codePage852DeleteGlyph : fromCodePage852(byte);
}

}  // namespace quillomat
