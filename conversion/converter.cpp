#include "conversion/converter.h"

#include <cstddef>
#include <iostream>

#include "conversion/element_symbols.h"
#include "conversion/trace.h"

namespace quillomat {
namespace {

constexpr char toAsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Pass 0 looks for a two-letter symbol on the current and the next character, pass 1 for a
// one-letter symbol on the current character alone. The next character is never 0 in a
// two-letter match, so the last character of the text cannot start one.
constexpr bool matches(const ElementSymbol& entry, int o, char current, char next)
{
    if (o == 0) {
        return entry[0] == current && entry[1] == next && next != '\0';
    }
    return entry[0] == current && entry[1] == '\0';
}

// The converter never searches on the terminating 0 byte, so the byte after the current one
// is always inside upperText.
char byteAt(std::int32_t index)
{
    return conversionState.upperText[static_cast<std::size_t>(index)];
}

// Searches one symbol for the character at currentChar, pass 0 first and pass 1 only if
// pass 0 found nothing. On a match records the symbol and moves currentChar past it.
// The trace is compiled in only where it is asked for, so the silent scan does no extra work.
template <bool withTrace>
bool coverCurrentCharacter(std::ostream& traceOutput)
{
    ConversionState& state = conversionState;
    const char current = byteAt(state.currentChar);
    const char next = byteAt(state.currentChar + 1);
    if constexpr (withTrace) {
        trace::positionStart(traceOutput, current, next);
    }
    bool foundSymbol = false;
    int o = 0;
    while (o < 2 && !foundSymbol) {
        if constexpr (withTrace) {
            trace::passStart(traceOutput, o);
        }
        for (int s = 0; s < static_cast<int>(elementSymbols.size()); ++s) {
            const ElementSymbol& entry = elementSymbols[static_cast<std::size_t>(s)];
            if constexpr (withTrace) {
                trace::comparison(traceOutput, entry, current, next, o, s);
            }
            if (matches(entry, o, current, next)) {
                state.symbolIndices[static_cast<std::size_t>(state.symbolCount)] = s;
                ++state.symbolCount;
                if constexpr (withTrace) {
                    if (o == 0) {
                        trace::twoLetterMatch(traceOutput, entry, current, next);
                    } else {
                        trace::oneLetterMatch(traceOutput, entry, current);
                    }
                }
                state.currentChar += (o == 0) ? 2 : 1;
                foundSymbol = true;
                break;
            }
        }
        ++o;
        if constexpr (withTrace) {
            trace::passEnd(traceOutput, o);
        }
    }
    return foundSymbol;
}

// Refuses a text longer than maxTextLength and leaves conversionState as it was. Every
// accepted conversion starts from the zeroed state, so a second call in one process cannot
// continue from a position past the end of its own text.
template <bool withTrace>
bool convert(std::string& text, std::ostream& traceOutput)
{
    if (text.size() > maxTextLength) {
        return false;
    }
    ConversionState& state = conversionState;
    state = ConversionState{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        state.upperText[i] = toAsciiUpper(text[i]);
    }
    bool foundSymbol = false;
    while (byteAt(state.currentChar) != '\0') {
        foundSymbol = coverCurrentCharacter<withTrace>(traceOutput);
        if (!foundSymbol) {
            return false;
        }
    }
    return foundSymbol;
}

}  // namespace

bool convertText(std::string text, bool trace)
{
    return trace ? convert<true>(text, std::cout) : convert<false>(text, std::cout);
}

bool convertText(std::string text, std::ostream& traceOutput)
{
    return convert<true>(text, traceOutput);
}

}  // namespace quillomat
