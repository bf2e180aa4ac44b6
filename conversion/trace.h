#pragma once

#include "conversion/element_symbols.h"

// The converter's narration of its search, written to standard output in code page 852.
// `current` and `next` are the character being covered and the one after it (0 after the last
// one); the comparison line also reads currentChar from conversionState. Nothing is changed.
namespace quillomat::trace {

void positionStart(char current, char next);
// A pass starts only while nothing has been found for the character.
void passStart(int o);
void comparison(const ElementSymbol& entry, char current, char next, int o, int s);
void twoLetterMatch(const ElementSymbol& entry, char current, char next);
void oneLetterMatch(const ElementSymbol& entry, char current);
void passEnd(int o);

}  // namespace quillomat::trace
