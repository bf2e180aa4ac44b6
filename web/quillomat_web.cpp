// The page's door into the converter and the dialogue: plain C functions over one buffer
// each way, so the JavaScript side needs nothing but the heap views.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "console/code_page_852.h"
#include "console/dialogue.h"
#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace {

// The bytes the page hands over, and the bytes of the last answer, trace or symbol.
std::string input;
std::string output;

// The layout of quillomat::ConversionState that the page reads through the offsets below, pinned,
// so that a field moved or retyped in the converter stops this build instead of the page quietly
// reading another field.
static_assert(std::is_standard_layout_v<quillomat::ConversionState>);
static_assert(std::is_same_v<decltype(quillomat::ConversionState::symbolIndices),
                             std::array<std::int32_t, quillomat::maxTextLength + 1>>);
static_assert(std::is_same_v<decltype(quillomat::ConversionState::currentChar), std::int32_t>);
static_assert(std::is_same_v<decltype(quillomat::ConversionState::symbolCount), std::int32_t>);
static_assert(std::is_same_v<decltype(quillomat::ConversionState::upperText),
                             std::array<char, quillomat::maxTextLength + 1>>);
static_assert(offsetof(quillomat::ConversionState, symbolIndices) == 0);
static_assert(offsetof(quillomat::ConversionState, currentChar) == 256);
static_assert(offsetof(quillomat::ConversionState, symbolCount) == 260);
static_assert(offsetof(quillomat::ConversionState, upperText) == 264);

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
// readAndReport reads through the stream buffer and never sets the stream's state, so
// tellg() is always the buffer's position, the input's size once all of it was read.
EMSCRIPTEN_KEEPALIVE int quillomatAnswer()
{
    std::istringstream in(input);
    std::ostringstream out;
    quillomat::readAndReport(in, out);
    output = out.str();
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

// Where the page finds the fields of quillomatState()'s record, in bytes from its start; the
// page works out no offset of its own.
// symbolIndices: maxTextLength + 1 int32 entries, of which symbolCount are valid.
EMSCRIPTEN_KEEPALIVE int quillomatSymbolIndicesOffset()
{
    return static_cast<int>(offsetof(quillomat::ConversionState, symbolIndices));
}

EMSCRIPTEN_KEEPALIVE int quillomatCurrentCharOffset()
{
    return static_cast<int>(offsetof(quillomat::ConversionState, currentChar));
}

EMSCRIPTEN_KEEPALIVE int quillomatSymbolCountOffset()
{
    return static_cast<int>(offsetof(quillomat::ConversionState, symbolCount));
}

// upperText: quillomatUpperTextSize() bytes, the text and then 0 bytes.
EMSCRIPTEN_KEEPALIVE int quillomatUpperTextOffset()
{
    return static_cast<int>(offsetof(quillomat::ConversionState, upperText));
}

EMSCRIPTEN_KEEPALIVE int quillomatUpperTextSize()
{
    return static_cast<int>(sizeof(quillomat::ConversionState::upperText));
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
