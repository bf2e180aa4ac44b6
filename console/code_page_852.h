#pragma once

#include <array>
#include <cstdint>

// Code page 852, the program's own character set, as Unicode code points. One table for every
// caller that turns the program's bytes into characters or back: the terminal's translating
// streams and the web page.
namespace quillomat {

// The characters of the bytes 0x80 to 0xFF; the bytes 0x00 to 0x7F are ASCII.
inline constexpr std::array<char32_t, 128> codePage852High{
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u016F', U'\u0107', U'\u00E7',  // 0x80
    U'\u0142', U'\u00EB', U'\u0150', U'\u0151', U'\u00EE', U'\u0179', U'\u00C4', U'\u0106',  // 0x88
    U'\u00C9', U'\u0139', U'\u013A', U'\u00F4', U'\u00F6', U'\u013D', U'\u013E', U'\u015A',  // 0x90
    U'\u015B', U'\u00D6', U'\u00DC', U'\u0164', U'\u0165', U'\u0141', U'\u00D7', U'\u010D',  // 0x98
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u0104', U'\u0105', U'\u017D', U'\u017E',  // 0xA0
    U'\u0118', U'\u0119', U'\u00AC', U'\u017A', U'\u010C', U'\u015F', U'\u00AB', U'\u00BB',  // 0xA8
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u011A',  // 0xB0
    U'\u015E', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u017B', U'\u017C', U'\u2510',  // 0xB8
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u0102', U'\u0103',  // 0xC0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',  // 0xC8
    U'\u0111', U'\u0110', U'\u010E', U'\u00CB', U'\u010F', U'\u0147', U'\u00CD', U'\u00CE',  // 0xD0
    U'\u011B', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u0162', U'\u016E', U'\u2580',  // 0xD8
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u0143', U'\u0144', U'\u0148', U'\u0160', U'\u0161',  // 0xE0
    U'\u0154', U'\u00DA', U'\u0155', U'\u0170', U'\u00FD', U'\u00DD', U'\u0163', U'\u00B4',  // 0xE8
    U'\u00AD', U'\u02DD', U'\u02DB', U'\u02C7', U'\u02D8', U'\u00A7', U'\u00F7', U'\u00B8',  // 0xF0
    U'\u00B0', U'\u00A8', U'\u02D9', U'\u0171', U'\u0158', U'\u0159', U'\u25A0', U'\u00A0',  // 0xF8
};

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

// The character of a code page 852 byte.
constexpr char32_t fromCodePage852(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? char32_t{value} : codePage852High[value - 0x80U];
}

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

// The code page 852 byte of a character, or -1 when the code page has none.
constexpr int toCodePage852(char32_t character)
{
    if (character < 0x80) {
        return static_cast<int>(character);
    }
    for (std::size_t i = 0; i < codePage852High.size(); ++i) {
        if (codePage852High[i] == character) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace quillomat
