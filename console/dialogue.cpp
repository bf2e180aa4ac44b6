#include "console/dialogue.h"

#include <istream>
#include <locale>
#include <ostream>
#include <string_view>

#include "console/texts.h"
#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace quillomat {

std::string inputWord;

namespace {

void writeSymbols(std::ostream& out)
{
    out << texts::done << std::endl << std::endl;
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
    out << texts::maximizeRequest << std::endl;
    out << std::endl << std::endl << texts::banner.front();
    for (std::size_t line = 1; line < texts::banner.size(); ++line) {
        out << std::endl << texts::banner[line];
    }
    out << std::endl << texts::versionLine;
    out << std::endl << texts::remarkLine;
    out << std::endl << std::endl << std::endl;
    out << texts::prompt << std::flush;
}

void readAndReport(std::istream& in, std::ostream& out)
{
    readWord(in);
    if (convertText(inputWord, false)) {
        writeSymbols(out);
    } else if (inputWord.size() > maxTextLength) {
        out << texts::tooLongStart << maxTextLength << texts::tooLongEnd << std::endl;
    } else {
        const char uncovered =
            conversionState.upperText[static_cast<std::size_t>(conversionState.currentChar)];
        // The converter stops on a 0 byte only when there was nothing before it to convert.
        if (uncovered == '\0') {
            out << texts::noText << std::endl;
        } else {
            out << texts::failureStart << uncovered << texts::failureEnd << std::endl;
        }
    }
    out.flush();
}

}  // namespace quillomat
