#pragma once

#include "conversion/element_symbols.h"

// The converter's narration of its search, written to standard output in code page 852.
// Each function reads the position from conversionState and changes nothing.
namespace quillomat::trace {

void positionStart();
void passStart(bool foundSymbol, int o);
void comparison(const ElementSymbol& entry, int o, int s);
void twoLetterMatch(const ElementSymbol& entry);
void oneLetterMatch(const ElementSymbol& entry);
void passEnd(int o);

}  // namespace quillomat::trace
