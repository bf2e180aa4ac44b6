#include "conversion/trace.h"

#include <array>
#include <charconv>
#include <ostream>

namespace quillomat::trace {

// Bytes are written with put(), so a 0 byte goes out as a real 0 byte. std::endl writes the
// line feed and flushes; a '\n' inside a literal does not flush.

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
    out << "Rozpocz\xA9to przetwarzanie znaku '";
    out.put(current);
    out << "' (nast\xA9pny: '";
    out.put(next);
    out << "')\n";
}

void passStart(std::ostream& out, int o)
{
    out << "foundSymbol = 0; o = " << Decimal{o} << std::endl;
}

void comparison(std::ostream& out, const ElementSymbol& entry, char current, char next, int o,
                int s)
{
    out << "Pierwiastek: ";
    out.put(entry[0]).put(entry[1]);
    out << "; Znaki: ";
    out.put(current).put(next);
    out << "; currentChar = " << Decimal{conversionState.currentChar} << "; o = " << Decimal{o}
        << "; s = " << Decimal{s} << std::endl;
}

void twoLetterMatch(std::ostream& out, const ElementSymbol& entry, char current, char next)
{
    out << "Pierwiastek ";
    out.put(entry[0]).put(entry[1]);
    out << " pasuje do znak\xA2w '";
    out.put(current);
    out << "' i '";
    out.put(next);
    out << "'!\n";
}

void oneLetterMatch(std::ostream& out, const ElementSymbol& entry, char current)
{
    out << "Pierwiastek ";
    out.put(entry[0]);
    out << "  pasuje do znaku '";
    out.put(current);
    out << "'!\n";
}

void passEnd(std::ostream& out, int o)
{
    out << "o = " << Decimal{o} << std::endl;
}

}  // namespace quillomat::trace
