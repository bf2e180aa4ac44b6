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
#include <string_view>

namespace quillomat {
namespace {

// Stands in for a character the other side's character set lacks, and for an invalid byte
// sequence. No element symbol covers it.
constexpr char replacement = '?';

// What iconv_open returns on failure.
const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
constexpr std::size_t iconvFailed = static_cast<std::size_t>(-1);

bool isFeatureTerminal(int fd)
{
    const char* term = std::getenv("TERM");
    return isatty(fd) == 1 && (term == nullptr || std::strcmp(term, "dumb") != 0);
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

// Standard output on a terminal that does not use code page 852: the program's bytes are
// converted to the terminal's character set when the stream flushes or its buffer fills.
class TerminalOutput final : public std::streambuf {
public:
    explicit TerminalOutput(iconv_t fromCodePage852) : converter_(fromCodePage852)
    {
        setp(pending_.data(), pending_.data() + pending_.size());
    }

protected:
    int_type overflow(int_type c) override
    {
        writePending();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            sputc(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

    int sync() override
    {
        writePending();
        return 0;
    }

private:
    void writePending()
    {
        char* in = pbase();
        auto inLeft = static_cast<std::size_t>(pptr() - pbase());
        while (inLeft > 0) {
            std::array<char, 1024> converted;
            char* out = converted.data();
            std::size_t outLeft = converted.size();
            const bool failed = iconv(converter_, &in, &inLeft, &out, &outLeft) == iconvFailed;
            writeAll(STDOUT_FILENO, converted.data(), converted.size() - outLeft);
            // Every code page 852 byte is a whole character, so anything but a full output
            // buffer means the terminal's set has no such character.
            if (failed && errno != E2BIG) {
                writeAll(STDOUT_FILENO, &replacement, 1);
                ++in;
                --inLeft;
            }
        }
        setp(pending_.data(), pending_.data() + pending_.size());
    }

    iconv_t converter_;
    std::array<char, 4096> pending_{};
};

// Standard input from a terminal that does not use code page 852: what the user types is
// converted to code page 852 before the program reads it. A multibyte character split
// between two reads waits for the rest; a character the code page lacks, an invalid byte, and
// a character cut short by the end of input each become one replacement byte.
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
            std::size_t skipped = inLeft;
            if (errno == EINVAL) {
                if (!endOfInput_) {
                    break;  // an incomplete character: the rest comes with the next read
                }
            } else {
                // Skip the whole character when the locale can tell its length, else one byte.
                std::mbstate_t state{};
                const std::size_t length = std::mbrlen(in, inLeft, &state);
                skipped = (length == 0 || length > inLeft) ? 1 : length;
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
            static TerminalOutput output(converter);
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
    std::cout << "\x1b]0;" << title << '\a' << std::flush;  // OSC 0: set icon name and window title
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
