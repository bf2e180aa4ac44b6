#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Code page 852, the character set of every text the program and the converter's trace write,
// as Unicode code points. One table for every caller that turns the program's bytes into
// characters or back: the texts at compile time, the terminal's translating streams and the
// web page.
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

// The character of a code page 852 byte.
constexpr char32_t fromCodePage852(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? char32_t{value} : codePage852High[value - 0x80U];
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

// A UTF-8 string literal, u8"...", as a template argument.
template <std::size_t size>
struct Utf8Literal {
    std::array<char8_t, size> units{};

    // Implicit, so that the literal itself is the template argument.
    consteval Utf8Literal(const char8_t (&literal)[size])
    {
        for (std::size_t i = 0; i < size; ++i) {
            units[i] = literal[i];
        }
    }
};

// The code page 852 bytes of a text of at most `capacity` - 1 bytes, followed by 0 bytes.
template <std::size_t capacity>
struct CodePage852Bytes {
    std::array<char, capacity> bytes{};
    std::size_t size = 0;
};

// Not constexpr, so that a compile-time conversion that reaches one of them does not compile,
// and the compiler's message names the reason.
inline void characterOutsideCodePage852() {}
inline void malformedUtf8() {}

// The bytes of a UTF-8 literal in code page 852. Only at compile time: a character the code
// page lacks, or a literal that is not UTF-8, makes the call not a constant expression.
template <std::size_t size>
consteval CodePage852Bytes<size> encodeCodePage852(const Utf8Literal<size>& text)
{
    // The last unit is the literal's terminating 0.
    constexpr std::size_t end = size - 1;
    CodePage852Bytes<size> encoded;
    std::size_t i = 0;
    while (i < end) {
        const unsigned lead = text.units[i];
        std::size_t length = 1;
        char32_t character = lead;
        char32_t smallest = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            character = lead & 0x07U;
            smallest = 0x10000;
        } else if (lead >= 0xE0) {
            length = 3;
            character = lead & 0x0FU;
            smallest = 0x800;
        } else if (lead >= 0xC2) {
            length = 2;
            character = lead & 0x1FU;
            smallest = 0x80;
        } else if (lead >= 0x80) {
            malformedUtf8();
        }
        if (lead > 0xF4 || i + length > end) {
            malformedUtf8();
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned unit = text.units[i + k];
            if ((unit & 0xC0U) != 0x80U) {
                malformedUtf8();
            }
            character = (character << 6U) | (unit & 0x3FU);
        }
        if (character < smallest) {
            malformedUtf8();
        }
        const int byte = toCodePage852(character);
        if (byte < 0) {
            characterOutsideCodePage852();
        }
        encoded.bytes[encoded.size] = static_cast<char>(byte);
        ++encoded.size;
        i += length;
    }
    return encoded;
}

template <Utf8Literal text>
inline constexpr CodePage852Bytes<text.units.size()> codePage852Storage = encodeCodePage852(text);

// A text written in UTF-8 in the source, as the code page 852 bytes the program writes,
// converted while compiling: codePage852<u8"doskonała"> is "doskona\x88" "a". A character the
// code page lacks stops the build. The bytes are followed by a 0 byte, so data() is also a
// C string.
template <Utf8Literal text>
inline constexpr std::string_view codePage852{codePage852Storage<text>.bytes.data(),
                                              codePage852Storage<text>.size};

}  // namespace quillomat
