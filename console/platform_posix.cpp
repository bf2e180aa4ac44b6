#include "console/platform.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/output_buffer.h"

namespace quillomat {
namespace {

// Stands in for a character the other side's character set lacks, and for an invalid byte
// sequence. No element symbol covers it.
constexpr char replacement = '?';

// What iconv_open returns on failure.
const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
constexpr std::size_t iconvFailed = static_cast<std::size_t>(-1);

// A terminal that names itself and is not a dumb one: only such a terminal is sent escape
// sequences, which an unknown terminal might print or answer with a beep.
bool isFeatureTerminal(int fd)
{
    const char* term = std::getenv("TERM");
    return isatty(fd) == 1 && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool isCodePage852(std::string_view codeset)
{
    for (const std::string_view name : {"CP852", "IBM852", "852", "CSPCP852"}) {
        if (codeset.size() == name.size() &&
            std::equal(codeset.begin(), codeset.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            })) {
            return true;
        }
    }
    return false;
}

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;  // the terminal is gone; there is no one left to tell
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// What a code page 852 screen draws for the control bytes 0x01 to 0x1F, in UTF-8. The line
// feed, 0x0A, stays a line feed and has no entry here; 0x7F draws as deleteGlyph.
constexpr std::array<std::string_view, 32> controlGlyphs{
    "",       "\u263A", "\u263B", "\u2665", "\u2666", "\u2663", "\u2660", "\u2022",
    "\u25D8", "\u25CB", "",       "\u2642", "\u2640", "\u266A", "\u266B", "\u263C",
    "\u25BA", "\u25C4", "\u2195", "\u203C", "\u00B6", "\u00A7", "\u25AC", "\u21A8",
    "\u2191", "\u2193", "\u2192", "\u2190", "\u221F", "\u2194", "\u25B2", "\u25BC",
};
constexpr std::string_view deleteGlyph = "\u2302";

// The glyph a code page 852 screen draws for byte c where a terminal would draw nothing, ring
// the bell or move the cursor; empty for every other byte.
std::string_view controlGlyph(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte < controlGlyphs.size()) {
        return controlGlyphs[byte];
    }
    return byte == 0x7F ? deleteGlyph : std::string_view{};
}

// Standard output on a terminal that does not use code page 852: the program's bytes are
// converted to the terminal's character set when the stream flushes or its buffer fills.
// Control bytes show as the glyphs a code page 852 console draws for them, so an uncovered
// character is always visible; a character the terminal's set lacks becomes the replacement.
class TerminalOutput final : public OutputBuffer {
public:
    TerminalOutput(iconv_t fromCodePage852, iconv_t fromUtf8)
        : converter_(fromCodePage852), glyphConverter_(fromUtf8)
    {
    }

protected:
    void writeOut(char* data, std::size_t size) override
    {
        char* next = data;
        char* const end = data + size;
        while (next != end) {
            char* const control =
                std::find_if(next, end, [](char c) { return !controlGlyph(c).empty(); });
            writeCodePage852(next, static_cast<std::size_t>(control - next));
            next = control;
            if (next != end) {
                writeGlyph(controlGlyph(*next));
                ++next;
            }
        }
    }

private:
    void writeCodePage852(char* in, std::size_t inLeft)
    {
        while (inLeft > 0) {
            std::array<char, 1024> converted;
            char* out = converted.data();
            std::size_t outLeft = converted.size();
            const bool failed = iconv(converter_, &in, &inLeft, &out, &outLeft) == iconvFailed;
            const int error = errno;  // before the write below can change it
            writeAll(STDOUT_FILENO, converted.data(), converted.size() - outLeft);
            // Every code page 852 byte is a whole character, so anything but a full output
            // buffer means the terminal's set has no such character.
            if (failed && error != E2BIG) {
                writeAll(STDOUT_FILENO, &replacement, 1);
                ++in;
                --inLeft;
            }
        }
    }

    void writeGlyph(std::string_view glyph)
    {
        std::array<char, 8> utf8{};
        std::copy(glyph.begin(), glyph.end(), utf8.begin());
        char* in = utf8.data();
        std::size_t inLeft = glyph.size();
        std::array<char, 32> converted;
        char* out = converted.data();
        std::size_t outLeft = converted.size();
        if (glyphConverter_ != noConverter &&
            iconv(glyphConverter_, &in, &inLeft, &out, &outLeft) != iconvFailed) {
            writeAll(STDOUT_FILENO, converted.data(), converted.size() - outLeft);
            return;
        }
        if (glyphConverter_ != noConverter) {
            // Back to the initial shift state, for character sets that have one.
            iconv(glyphConverter_, nullptr, nullptr, nullptr, nullptr);
        }
        writeAll(STDOUT_FILENO, &replacement, 1);
    }

    iconv_t converter_;
    iconv_t glyphConverter_;
};

// The length of the bytes at `in` that make one replacement byte, in the locale's character
// set: a whole character that code page 852 lacks, or else the longest start of a character
// that cannot go on (at least one byte), so each invalid or incomplete piece is one character
// to the program whatever follows it. 0 when all `size` bytes may still start a character.
std::size_t unconvertibleLength(const char* in, std::size_t size)
{
    std::mbstate_t state{};
    for (std::size_t length = 1; length <= size; ++length) {
        const std::size_t result = std::mbrtowc(nullptr, in + length - 1, 1, &state);
        if (result == static_cast<std::size_t>(-1)) {
            return std::max<std::size_t>(length - 1, 1);
        }
        if (result != static_cast<std::size_t>(-2)) {
            return length;
        }
    }
    return 0;
}

// Standard input from a terminal that does not use code page 852: what the user types is
// converted to code page 852 before the program reads it. A multibyte character split
// between two reads waits for the rest; a character the code page lacks, an invalid or
// incomplete piece of a character, and a character cut short by the end of input each become
// one replacement byte.
class TerminalInput final : public std::streambuf {
public:
    explicit TerminalInput(iconv_t toCodePage852) : converter_(toCodePage852) {}

protected:
    int_type underflow() override
    {
        while (gptr() == egptr()) {
            if (rawSize_ == 0 && endOfInput_) {
                return traits_type::eof();
            }
            if (!endOfInput_ && rawSize_ < raw_.size()) {
                readMore();
            }
            convertRaw();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    void readMore()
    {
        ssize_t got = 0;
        do {
            got = read(STDIN_FILENO, raw_.data() + rawSize_, raw_.size() - rawSize_);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            endOfInput_ = true;
        } else {
            rawSize_ += static_cast<std::size_t>(got);
        }
    }

    void convertRaw()
    {
        char* in = raw_.data();
        std::size_t inLeft = rawSize_;
        char* out = converted_.data();
        std::size_t outLeft = converted_.size();
        while (inLeft > 0 && outLeft > 0) {
            if (iconv(converter_, &in, &inLeft, &out, &outLeft) != iconvFailed) {
                continue;
            }
            if (errno == E2BIG) {
                break;
            }
            std::size_t skipped = unconvertibleLength(in, inLeft);
            if (skipped == 0) {
                if (!endOfInput_) {
                    break;  // an incomplete character: the rest comes with the next read
                }
                skipped = inLeft;  // a character cut short by the end of input
            }
            in += skipped;
            inLeft -= skipped;
            *out++ = replacement;
            --outLeft;
        }
        std::memmove(raw_.data(), in, inLeft);
        rawSize_ = inLeft;
        setg(converted_.data(), converted_.data(), out);
    }

    iconv_t converter_;
    std::array<char, 4096> raw_{};
    std::size_t rawSize_ = 0;
    bool endOfInput_ = false;
    std::array<char, 4096> converted_{};
};

}  // namespace

void setUpConsole()
{
    // The program reads and writes through iostreams only, so they need not stay in step
    // with C stdio; unsynchronised streams buffer, which matters for very long words.
    std::ios::sync_with_stdio(false);

    // Pipes and files carry the program's own bytes. Only a terminal gets them in its own
    // character set, which the user's locale names.
    const bool inputIsTerminal = isatty(STDIN_FILENO) == 1;
    const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    if (!inputIsTerminal && !outputIsTerminal) {
        return;
    }
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (isCodePage852(codeset)) {
        return;
    }
    if (outputIsTerminal) {
        if (const iconv_t converter = iconv_open(codeset, "CP852"); converter != noConverter) {
            static TerminalOutput output(converter, iconv_open(codeset, "UTF-8"));
            std::cout.rdbuf(&output);
        }
    }
    if (inputIsTerminal) {
        if (const iconv_t converter = iconv_open("CP852", codeset); converter != noConverter) {
            static TerminalInput input(converter);
            std::cin.rdbuf(&input);
        }
    }
}

void setConsoleTitle(const char* title)
{
    if (!isFeatureTerminal(STDOUT_FILENO)) {
        return;
    }
    // Straight to the terminal: the output buffer would draw the escape and the bell as glyphs.
    std::cout.flush();
    const std::string sequence = std::string("\x1b]0;") + title + '\a';  // OSC 0: set window title
    writeAll(STDOUT_FILENO, sequence.data(), sequence.size());
}

void waitForever()
{
    // pause() returns after a signal whose handler returns; the default handlers of SIGINT,
    // SIGHUP and SIGTERM end the process instead.
    for (;;) {
        pause();
    }
}

}  // namespace quillomat
