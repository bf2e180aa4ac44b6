#pragma once

#include <array>
#include <string_view>

#include "conversion/code_page_852.h"

// Every text the console program writes, in the order it writes them, as the code page 852
// bytes it writes: each is UTF-8 here and converted while compiling. The converter's trace has
// its own, in conversion/trace_texts.h.
namespace quillomat::texts {

// The console window's title.
inline constexpr std::string_view title = codePage852<u8"Quillomat">;

// The start screen, line by line; its lines carry no line feed.
inline constexpr std::string_view maximizeRequest = codePage852<u8"//please maximize the window//">;
// The title word in block letters, padded to one width.
inline constexpr std::array<std::string_view, 6> banner{
    codePage852<
        u8"     .d88b.  db    db d888888b db      db       .d88b.  .88b  d88.  .d8b.  d888888b ">,
    codePage852<
        u8"    .8P  Y8. 88    88   `88'   88      88      .8P  Y8. 88'YbdP`88 d8' `8b `~~88~~' ">,
    codePage852<
        u8"    88    88 88    88    88    88      88      88    88 88  88  88 88ooo88    88    ">,
    codePage852<
        u8"    88    88 88    88    88    88      88      88    88 88  88  88 88~~~88    88    ">,
    codePage852<
        u8"    `8P  d8' 88b  d88   .88.   88booo. 88booo. `8b  d8' 88  88  88 88   88    88    ">,
    codePage852<
        u8"     `Y88'Y8 ~Y8888P' Y888888P Y88888P Y88888P  `Y88P'  YP  YP  YP YP   YP    YP    ">,
};
inline constexpr std::string_view versionLine = codePage852<u8"       V1.0 by Ternbeck :D">;
inline constexpr std::string_view remarkLine = codePage852<u8"       (wersja niezbyt doskonała)">;
// Written after three line breaks and flushed; the user types on its line.
inline constexpr std::string_view prompt = codePage852<u8"Podaj text do konwersji: ">;

// The answer to a word that was covered: this line, an empty one, then the symbols.
inline constexpr std::string_view done = codePage852<u8"Gotowe!">;

// Niestety znak 'G' uniemożliwia zamianę textu :c, with the first byte no symbol covers, as
// the converter upper-cased it, between the two.
inline constexpr std::string_view failureStart = codePage852<u8"Niestety znak '">;
inline constexpr std::string_view failureEnd = codePage852<u8"' uniemożliwia zamianę textu :c">;

// Niestety text jest za długi (najwyżej 63 znaki), with the longest text the converter
// accepts between the two.
inline constexpr std::string_view tooLongStart =
    codePage852<u8"Niestety text jest za długi (najwyżej ">;
inline constexpr std::string_view tooLongEnd = codePage852<u8" znaki)">;

// The answer when the input ends before a word, or the word starts with a 0 byte.
inline constexpr std::string_view noText = codePage852<u8"Nie podano textu do konwersji">;

}  // namespace quillomat::texts
