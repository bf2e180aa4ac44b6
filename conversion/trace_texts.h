#pragma once

#include <string_view>

#include "conversion/code_page_852.h"

// Every text of the converter's trace, as the code page 852 bytes it writes: each is UTF-8
// here and converted while compiling. The trace writes the bytes and numbers between them and
// the line feeds. Shown with the values of the word co.
namespace quillomat::trace {

// Rozpoczęto przetwarzanie znaku 'C' (następny: 'O'): the character to cover and the one
// after it.
inline constexpr std::string_view startBeforeCurrent =
    codePage852<u8"Rozpoczęto przetwarzanie znaku '">;
inline constexpr std::string_view startBeforeNext = codePage852<u8"' (następny: '">;
inline constexpr std::string_view startEnd = codePage852<u8"')">;

// foundSymbol = 0; o = 0: the pass that starts, 0 for two letters, 1 for one.
inline constexpr std::string_view passStartBeforePass = codePage852<u8"foundSymbol = 0; o = ">;

// Pierwiastek: HE; Znaki: CO; currentChar = 0; o = 0; s = 1: the table entry, the two
// characters, the position, the pass and the entry's index.
inline constexpr std::string_view comparisonBeforeEntry = codePage852<u8"Pierwiastek: ">;
inline constexpr std::string_view comparisonBeforeCharacters = codePage852<u8"; Znaki: ">;
inline constexpr std::string_view comparisonBeforePosition = codePage852<u8"; currentChar = ">;
inline constexpr std::string_view comparisonBeforePass = codePage852<u8"; o = ">;
inline constexpr std::string_view comparisonBeforeIndex = codePage852<u8"; s = ">;

// Pierwiastek CO pasuje do znaków 'C' i 'O'!: the symbol and the two characters it covers.
inline constexpr std::string_view twoLetterMatchBeforeSymbol = codePage852<u8"Pierwiastek ">;
inline constexpr std::string_view twoLetterMatchBeforeCurrent =
    codePage852<u8" pasuje do znaków '">;
inline constexpr std::string_view twoLetterMatchBeforeNext = codePage852<u8"' i '">;
inline constexpr std::string_view twoLetterMatchEnd = codePage852<u8"'!">;

// Pierwiastek H  pasuje do znaku 'H'!: the symbol, two blanks, and the character it covers.
inline constexpr std::string_view oneLetterMatchBeforeSymbol = codePage852<u8"Pierwiastek ">;
inline constexpr std::string_view oneLetterMatchBeforeCurrent =
    codePage852<u8"  pasuje do znaku '">;
inline constexpr std::string_view oneLetterMatchEnd = codePage852<u8"'!">;

// o = 1: the pass that comes next, 2 after the last one.
inline constexpr std::string_view passEndBeforePass = codePage852<u8"o = ">;

}  // namespace quillomat::trace
