#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillomat {

// The longest text the converter accepts: upperText holds it and its terminating 0.
constexpr std::size_t maxTextLength = 63;

// One element symbol in upper case: two letters, or one letter followed by the byte 0.
using ElementSymbol = std::array<char, 2>;

// The symbols of the elements 1 to 118 in order of atomic number, so an entry's index is
// the atomic number minus one. No two entries are equal.
inline constexpr std::array<ElementSymbol, 118> elementSymbols{{
    {'H', 0},   {'H', 'E'}, {'L', 'I'}, {'B', 'E'}, {'B', 0},   {'C', 0},   {'N', 0},   {'O', 0},
    {'F', 0},   {'N', 'E'}, {'N', 'A'}, {'M', 'G'}, {'A', 'L'}, {'S', 'I'}, {'P', 0},   {'S', 0},
    {'C', 'L'}, {'A', 'R'}, {'K', 0},   {'C', 'A'}, {'S', 'C'}, {'T', 'I'}, {'V', 0},   {'C', 'R'},
    {'M', 'N'}, {'F', 'E'}, {'C', 'O'}, {'N', 'I'}, {'C', 'U'}, {'Z', 'N'}, {'G', 'A'}, {'G', 'E'},
    {'A', 'S'}, {'S', 'E'}, {'B', 'R'}, {'K', 'R'}, {'R', 'B'}, {'S', 'R'}, {'Y', 0},   {'Z', 'R'},
    {'N', 'B'}, {'M', 'O'}, {'T', 'C'}, {'R', 'U'}, {'R', 'H'}, {'P', 'D'}, {'A', 'G'}, {'C', 'D'},
    {'I', 'N'}, {'S', 'N'}, {'S', 'B'}, {'T', 'E'}, {'I', 0},   {'X', 'E'}, {'C', 'S'}, {'B', 'A'},
    {'L', 'A'}, {'C', 'E'}, {'P', 'R'}, {'N', 'D'}, {'P', 'M'}, {'S', 'M'}, {'E', 'U'}, {'G', 'D'},
    {'T', 'B'}, {'D', 'Y'}, {'H', 'O'}, {'E', 'R'}, {'T', 'M'}, {'Y', 'B'}, {'L', 'U'}, {'H', 'F'},
    {'T', 'A'}, {'W', 0},   {'R', 'E'}, {'O', 'S'}, {'I', 'R'}, {'P', 'T'}, {'A', 'U'}, {'H', 'G'},
    {'T', 'L'}, {'P', 'B'}, {'B', 'I'}, {'P', 'O'}, {'A', 'T'}, {'R', 'N'}, {'F', 'R'}, {'R', 'A'},
    {'A', 'C'}, {'T', 'H'}, {'P', 'A'}, {'U', 0},   {'N', 'P'}, {'P', 'U'}, {'A', 'M'}, {'C', 'M'},
    {'B', 'K'}, {'C', 'F'}, {'E', 'S'}, {'F', 'M'}, {'M', 'D'}, {'N', 'O'}, {'L', 'R'}, {'R', 'F'},
    {'D', 'B'}, {'S', 'G'}, {'B', 'H'}, {'H', 'S'}, {'M', 'T'}, {'D', 'S'}, {'R', 'G'}, {'C', 'N'},
    {'N', 'H'}, {'F', 'L'}, {'M', 'C'}, {'L', 'V'}, {'T', 'S'}, {'O', 'G'},
}};

// The record of the latest conversion, in a process that performs one (the console program)
// or one a keystroke (the web page): each text the converter accepts starts it from zero.
// Only the converter writes it.
struct ConversionState {
    // Indices into elementSymbols of the symbols found, in the order of the text.
    std::array<std::int32_t, maxTextLength + 1> symbolIndices;
    // Index in upperText of the character to convert next; after a failure the character
    // no symbol covers, after a success the first 0 byte.
    std::int32_t currentChar;
    // Number of valid entries in symbolIndices.
    std::int32_t symbolCount;
    // The text with a to z turned into A to Z, every other byte unchanged, then a 0 byte.
    std::array<char, maxTextLength + 1> upperText;
};

// Zero in every field when the process starts.
extern ConversionState conversionState;

// The symbol as people write it: He for HE, H for H.
std::string symbolDisplayForm(const ElementSymbol& symbol);

}  // namespace quillomat
