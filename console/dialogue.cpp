#include "console/dialogue.h"

#include <array>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>

#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace quillomat {

std::string inputWord;

namespace {

// The title word in block letters, padded to one width; the lines carry no line feed.
constexpr std::array<std::string_view, 6> banner{
    "     .d88b.  db    db d888888b db      db       .d88b.  .88b  d88.  .d8b.  d888888b ",
    "    .8P  Y8. 88    88   `88'   88      88      .8P  Y8. 88'YbdP`88 d8' `8b `~~88~~' ",
    "    88    88 88    88    88    88      88      88    88 88  88  88 88ooo88    88    ",
    "    88    88 88    88    88    88      88      88    88 88  88  88 88~~~88    88    ",
    "    `8P  d8' 88b  d88   .88.   88booo. 88booo. `8b  d8' 88  88  88 88   88    88    ",
    "     `Y88'Y8 ~Y8888P' Y888888P Y88888P Y88888P  `Y88P'  YP  YP  YP YP   YP    YP    ",
};

// Texts in code page 852: 0x88 is ł, 0xA9 is ę, 0xBE is ż. A literal is split where the
// letter after a hex escape would otherwise extend it.
constexpr std::string_view remarkLine =
    "       (wersja niezbyt doskona\x88"
    "a)";
constexpr std::string_view failureStart = "Niestety znak '";
constexpr std::string_view failureEnd = "' uniemo\xBEliwia zamian\xA9 textu :c";
constexpr std::string_view tooLongStart =
    "Niestety text jest za d\x88ugi (najwy\xBE"
    "ej ";
constexpr std::string_view tooLongEnd = " znaki)";
constexpr std::string_view noText = "Nie podano textu do konwersji";

void writeSymbols(std::ostream& out)
{
    out << "Gotowe!" << std::endl << std::endl;
    for (std::int32_t i = 0; i < conversionState.symbolCount; ++i) {
        const auto s = conversionState.symbolIndices[static_cast<std::size_t>(i)];
        out << symbolDisplayForm(elementSymbols[static_cast<std::size_t>(s)]) << ' ';
    }
}

// Reads one word into inputWord, as word extraction does, but byte by byte over the stream
// buffer: the stream's own extraction looks at one byte more once its width is reached, and
// would wait for it. Only the six white-space bytes of the classic locale end a word, whatever
// the user's locale says: every other byte, 0 and the bytes from 128 up included, is part of
// it. One byte more than the converter accepts is enough to know a word is too long, so the
// rest of a longer word stays unread and memory stays flat however long it is.
void readWord(std::istream& in)
{
    const auto& classic = std::use_facet<std::ctype<char>>(std::locale::classic());
    const auto isBlank = [&classic](std::streambuf::int_type c) {
        return classic.is(std::ctype_base::space, std::streambuf::traits_type::to_char_type(c));
    };
    constexpr auto endOfInput = std::streambuf::traits_type::eof();
    std::streambuf& bytes = *in.rdbuf();

    inputWord.clear();
    auto c = bytes.sgetc();
    while (c != endOfInput && isBlank(c)) {
        c = bytes.snextc();
    }
    while (c != endOfInput && !isBlank(c)) {
        inputWord += std::streambuf::traits_type::to_char_type(c);
        bytes.sbumpc();
        if (inputWord.size() > maxTextLength) {
            return;
        }
        c = bytes.sgetc();
    }
}

}  // namespace

void writeStartScreen(std::ostream& out)
{
    out << "//please maximize the window//" << std::endl;
    out << std::endl << std::endl << banner.front();
    for (std::size_t line = 1; line < banner.size(); ++line) {
        out << std::endl << banner[line];
    }
    out << std::endl << "       V1.0 by Ternbeck :D";
    out << std::endl << remarkLine;
    out << std::endl << std::endl << std::endl;
    out << "Podaj text do konwersji: " << std::flush;
}

void readAndReport(std::istream& in, std::ostream& out)
{
    readWord(in);
    if (convertText(inputWord, false)) {
        writeSymbols(out);
    } else if (inputWord.size() > maxTextLength) {
        out << tooLongStart << maxTextLength << tooLongEnd << std::endl;
    } else {
        const char uncovered =
            conversionState.upperText[static_cast<std::size_t>(conversionState.currentChar)];
        // The converter stops on a 0 byte only when there was nothing before it to convert.
        if (uncovered == '\0') {
            out << noText << std::endl;
        } else {
            out << failureStart << uncovered << failureEnd << std::endl;
        }
    }
    out.flush();
}

}  // namespace quillomat
