#pragma once

#include <iosfwd>

#include "conversion/element_symbols.h"

// The converter's narration of its search, written to `out` in code page 852.
// `current` and `next` are the character being covered and the one after it (0 after the last
// one); the comparison line also reads currentChar from conversionState. Nothing is changed.
namespace quillomat::trace {

void positionStart(std::ostream& out, char current, char next);
// A pass starts only while nothing has been found for the character.
void passStart(std::ostream& out, int o);
void comparison(std::ostream& out, const ElementSymbol& entry, char current, char next, int o,
                int s);
void twoLetterMatch(std::ostream& out, const ElementSymbol& entry, char current, char next);
void oneLetterMatch(std::ostream& out, const ElementSymbol& entry, char current);
void passEnd(std::ostream& out, int o);

}  // namespace quillomat::trace
