#include "conversion/trace.h"

#include <iostream>

namespace quillomat::trace {
namespace {

// The converter never searches on the terminating 0 byte, so the next byte is always
// inside upperText.
char currentCharacter()
{
    return conversionState.upperText[static_cast<std::size_t>(conversionState.currentChar)];
}

char nextCharacter()
{
    return conversionState.upperText[static_cast<std::size_t>(conversionState.currentChar) + 1];
}

}  // namespace

// Bytes are written with put(), so a 0 byte goes out as a real 0 byte. std::endl writes the
// line feed and flushes; a '\n' inside a literal does not flush.

void positionStart()
{
    std::cout << "Rozpocz\xA9to przetwarzanie znaku '";
    std::cout.put(currentCharacter());
    std::cout << "' (nast\xA9pny: '";
    std::cout.put(nextCharacter());
    std::cout << "')\n";
}

void passStart(bool foundSymbol, int o)
{
    std::cout << "foundSymbol = " << (foundSymbol ? '1' : '0') << "; o = " << o << std::endl;
}

void comparison(const ElementSymbol& entry, int o, int s)
{
    std::cout << "Pierwiastek: ";
    std::cout.put(entry[0]).put(entry[1]);
    std::cout << "; Znaki: ";
    std::cout.put(currentCharacter()).put(nextCharacter());
    std::cout << "; currentChar = " << conversionState.currentChar << "; o = " << o << "; s = " << s
              << std::endl;
}

void twoLetterMatch(const ElementSymbol& entry)
{
    std::cout << "Pierwiastek ";
    std::cout.put(entry[0]).put(entry[1]);
    std::cout << " pasuje do znak\xA2w '";
    std::cout.put(currentCharacter());
    std::cout << "' i '";
    std::cout.put(nextCharacter());
    std::cout << "'!\n";
}

void oneLetterMatch(const ElementSymbol& entry)
{
    std::cout << "Pierwiastek ";
    std::cout.put(entry[0]);
    std::cout << "  pasuje do znaku '";
    std::cout.put(currentCharacter());
    std::cout << "'!\n";
}

void passEnd(int o)
{
    std::cout << "o = " << o << std::endl;
}

}  // namespace quillomat::trace
