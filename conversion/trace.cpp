#include "conversion/trace.h"

#include <array>
#include <charconv>
#include <ostream>

#include "conversion/trace_texts.h"

namespace quillomat::trace {

// Bytes are written with put(), so a 0 byte goes out as a real 0 byte. std::endl writes the
// line feed and flushes; a plain '\n' does not.

namespace {

// A number in decimal, whatever the stream's flags and locale. Formatting through the stream
// costs more than the rest of a comparison's line, and the page's longest trace has 40,000 of
// them.
struct Decimal {
    long long value;
};

std::ostream& operator<<(std::ostream& out, Decimal number)
{
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number.value);
    return out.write(digits.data(), written.ptr - digits.data());
}

}  // namespace

void positionStart(std::ostream& out, char current, char next)
{
    out << startBeforeCurrent;
    out.put(current);
    out << startBeforeNext;
    out.put(next);
    out << startEnd << '\n';
}

void passStart(std::ostream& out, int o)
{
    out << passStartBeforePass << Decimal{o} << std::endl;
}

void comparison(std::ostream& out, const ElementSymbol& entry, char current, char next, int o,
                int s)
{
    out << comparisonBeforeEntry;
    out.put(entry[0]).put(entry[1]);
    out << comparisonBeforeCharacters;
    out.put(current).put(next);
    out << comparisonBeforePosition << Decimal{conversionState.currentChar} << comparisonBeforePass
        << Decimal{o} << comparisonBeforeIndex << Decimal{s} << std::endl;
}

void twoLetterMatch(std::ostream& out, const ElementSymbol& entry, char current, char next)
{
    out << twoLetterMatchBeforeSymbol;
    out.put(entry[0]).put(entry[1]);
    out << twoLetterMatchBeforeCurrent;
    out.put(current);
    out << twoLetterMatchBeforeNext;
    out.put(next);
    out << twoLetterMatchEnd << '\n';
}

void oneLetterMatch(std::ostream& out, const ElementSymbol& entry, char current)
{
    out << oneLetterMatchBeforeSymbol;
    out.put(entry[0]);
    out << oneLetterMatchBeforeCurrent;
    out.put(current);
    out << oneLetterMatchEnd << '\n';
}

void passEnd(std::ostream& out, int o)
{
    out << passEndBeforePass << Decimal{o} << std::endl;
}

}  // namespace quillomat::trace
