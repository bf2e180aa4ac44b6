// A shared library with the converter linked in: it links only if the converter's static
// library is position-independent.
#include "spelled_word.h"

#include <cstddef>

#include "conversion/converter.h"
#include "conversion/element_symbols.h"

std::string spelledWord(const char* word)
{
    using quillomat::conversionState;
    std::string symbols;
    if (quillomat::convertText(word, false)) {
        for (int i = 0; i < conversionState.symbolCount; ++i) {
            const auto s = static_cast<std::size_t>(
                conversionState.symbolIndices[static_cast<std::size_t>(i)]);
            symbols += quillomat::symbolDisplayForm(quillomat::elementSymbols[s]) + ' ';
        }
    }
    return symbols;
}
