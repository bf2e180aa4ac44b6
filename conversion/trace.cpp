#include "conversion/trace.h"

#include <iostream>

namespace quillomat::trace {

// Bytes are written with put(), so a 0 byte goes out as a real 0 byte. std::endl writes the
// line feed and flushes; a '\n' inside a literal does not flush.

void positionStart(char current, char next)
{
    std::cout << "Rozpocz\xA9to przetwarzanie znaku '";
    std::cout.put(current);
    std::cout << "' (nast\xA9pny: '";
    std::cout.put(next);
    std::cout << "')\n";
}

void passStart(int o)
{
    std::cout << "foundSymbol = 0; o = " << o << std::endl;
}

void comparison(const ElementSymbol& entry, char current, char next, int o, int s)
{
    std::cout << "Pierwiastek: ";
    std::cout.put(entry[0]).put(entry[1]);
    std::cout << "; Znaki: ";
    std::cout.put(current).put(next);
    std::cout << "; currentChar = " << conversionState.currentChar << "; o = " << o << "; s = " << s
              << std::endl;
}

void twoLetterMatch(const ElementSymbol& entry, char current, char next)
{
    std::cout << "Pierwiastek ";
    std::cout.put(entry[0]).put(entry[1]);
    std::cout << " pasuje do znak\xA2w '";
    std::cout.put(current);
    std::cout << "' i '";
    std::cout.put(next);
    std::cout << "'!\n";
}

void oneLetterMatch(const ElementSymbol& entry, char current)
{
    std::cout << "Pierwiastek ";
    std::cout.put(entry[0]);
    std::cout << "  pasuje do znaku '";
    std::cout.put(current);
    std::cout << "'!\n";
}

void passEnd(int o)
{
    std::cout << "o = " << o << std::endl;
}

}  // namespace quillomat::trace
