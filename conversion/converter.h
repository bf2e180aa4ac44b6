#pragma once

#include <iosfwd>
#include <string>

namespace quillomat {

// Covers text greedily from left to right with element symbols: at each position a two-letter
// symbol wins, a one-letter symbol is taken only when there is none, and no choice is revisited.
// Returns true when every byte before the first 0 byte is covered; false when a character is
// not covered, when the text is empty, and when it is longer than maxTextLength.
// An accepted text starts a new conversionState and leaves the upper-cased text, the symbols
// and the stopping position there; a refused text leaves conversionState as it was.
// With trace set, narrates the search on standard output; otherwise writes nothing.
bool convertText(std::string text, bool trace);

// The same conversion, narrated on traceOutput instead of standard output.
bool convertText(std::string text, std::ostream& traceOutput);

}  // namespace quillomat
