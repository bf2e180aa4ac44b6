#pragma once

#include <iosfwd>
#include <string>

namespace quillomat {

// The word read from standard input. It lives as long as the process.
extern std::string inputWord;

// Writes the start screen and then the prompt, flushed, so the user types on its line.
void writeStartScreen(std::ostream& out);

// Reads one word from in into inputWord, converts it and writes the symbols, or the reason
// it could not be converted. Reads at most maxTextLength + 1 bytes of the word and leaves the
// rest of the input unread.
void readAndReport(std::istream& in, std::ostream& out);

}  // namespace quillomat
