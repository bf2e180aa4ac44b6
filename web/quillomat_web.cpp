// The page's door into the converter and the dialogue: plain C functions over one buffer
// each way, so the JavaScript side needs nothing but the heap views.
#include <emscripten/emscripten.h>

#include <sstream>
#include <string>

#include "console/code_page_852.h"
#include "console/dialogue.h"
#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace {

// The bytes the page hands over, and the bytes of the last answer, trace or symbol.
std::string input;
std::string output;

}  // namespace

extern "C" {

// The Unicode code point of a code page 852 byte.
EMSCRIPTEN_KEEPALIVE int quillomatCodePoint(int byte)
{
    return static_cast<int>(quillomat::fromCodePage852(static_cast<char>(byte)));
}

// Room for size bytes of input; the page writes them there before the next call.
EMSCRIPTEN_KEEPALIVE char* quillomatInput(int size)
{
    input.assign(static_cast<std::size_t>(size), '\0');
    return input.data();
}

EMSCRIPTEN_KEEPALIVE const char* quillomatOutput()
{
    return output.data();
}

EMSCRIPTEN_KEEPALIVE int quillomatOutputSize()
{
    return static_cast<int>(output.size());
}

// What the console program writes after its prompt when its standard input holds the input
// bytes, into the output. Returns how many bytes of the input it read: the word ends there,
// and it is the whole input when the reading reached its end. A caller that handed over only
// the start of a longer input hands over more when all of it was read.
EMSCRIPTEN_KEEPALIVE int quillomatAnswer()
{
    std::istringstream in(input);
    std::ostringstream out;
    quillomat::readAndReport(in, out);
    output = out.str();
    if (in.eof()) {
        return static_cast<int>(input.size());
    }
    return static_cast<int>(in.tellg());
}

// The size of the word that the last answer read.
EMSCRIPTEN_KEEPALIVE int quillomatWordSize()
{
    return static_cast<int>(quillomat::inputWord.size());
}

// convertText on the input; the trace, when asked for, goes into the output.
EMSCRIPTEN_KEEPALIVE int quillomatConvert(int trace)
{
    std::ostringstream narration;
    const bool found = trace != 0 ? quillomat::convertText(input, narration)
                                  : quillomat::convertText(input, false);
    output = narration.str();
    return found ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const quillomat::ConversionState* quillomatState()
{
    return &quillomat::conversionState;
}

EMSCRIPTEN_KEEPALIVE int quillomatSymbolCount()
{
    return static_cast<int>(quillomat::elementSymbols.size());
}

// The display form of elementSymbols[index], into the output.
EMSCRIPTEN_KEEPALIVE void quillomatSymbol(int index)
{
    output =
        quillomat::symbolDisplayForm(quillomat::elementSymbols[static_cast<std::size_t>(index)]);
}

EMSCRIPTEN_KEEPALIVE int quillomatMaxTextLength()
{
    return static_cast<int>(quillomat::maxTextLength);
}

}  // extern "C"
