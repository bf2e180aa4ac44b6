#include "conversion/trace.h"

#include <ostream>

namespace quillomat::trace {

// Bytes are written with put(), so a 0 byte goes out as a real 0 byte. std::endl writes the
// line feed and flushes; a '\n' inside a literal does not flush.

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
    out << "foundSymbol = 0; o = " << o << std::endl;
}

void comparison(std::ostream& out, const ElementSymbol& entry, char current, char next, int o,
                int s)
{
    out << "Pierwiastek: ";
    out.put(entry[0]).put(entry[1]);
    out << "; Znaki: ";
    out.put(current).put(next);
    out << "; currentChar = " << conversionState.currentChar << "; o = " << o << "; s = " << s
        << std::endl;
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
    out << "o = " << o << std::endl;
}

}  // namespace quillomat::trace
