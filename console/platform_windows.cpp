#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include "console/code_page_852.h"
#include "console/output_buffer.h"

namespace quillomat {
namespace {

// Stands in for a character code page 852 lacks. No element symbol covers it.
constexpr char replacement = '?';

// Ctrl+Z at the start of a console line is the user's end of input.
constexpr wchar_t endOfInputKey = 0x1A;

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// Standard output on a console: the program's code page 852 bytes are written as UTF-16,
// so the console shows them right whatever its own code page, which stays untouched. Control
// bytes other than the line feed become the glyphs a code page 852 console draws for them,
// so an uncovered character is always visible and never rings the bell.
class ConsoleOutput final : public OutputBuffer {
public:
    explicit ConsoleOutput(HANDLE console) : console_(console) {}

protected:
    void writeOut(char* data, std::size_t size) override
    {
        // Every character of code page 852 is one UTF-16 unit.
        std::array<wchar_t, capacity> wide{};
        for (std::size_t i = 0; i < size; ++i) {
            wide[i] = static_cast<wchar_t>(codePage852Glyph(data[i]));
        }
        const wchar_t* next = wide.data();
        auto left = static_cast<DWORD>(size);
        while (left > 0) {
            DWORD written = 0;
            if (WriteConsoleW(console_, next, left, &written, nullptr) == 0 || written == 0) {
                break;  // the console is gone; there is no one left to tell
            }
            next += written;
            left -= written;
        }
    }

private:
    HANDLE console_;
};

// Standard input from a console: what the user types arrives as UTF-16 and is turned into
// code page 852, one byte per character; a character the code page lacks becomes the
// replacement byte. Ctrl+Z ends input only as the first key of a line; anywhere else it is a
// character like any other.
class ConsoleInput final : public std::streambuf {
public:
    explicit ConsoleInput(HANDLE console) : console_(console) {}

protected:
    int_type underflow() override
    {
        while (gptr() == egptr()) {
            if (endOfInput_) {
                return traits_type::eof();
            }
            readPiece();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // Reads what the console hands back at once: a line, or a piece of a long line of up to
    // wide.size() units, so whether the next unit starts a line carries over from one piece
    // to the next.
    void readPiece()
    {
        std::array<wchar_t, 1024> wide{};
        std::size_t size = 0;
        if (pendingHighSurrogate_ != 0) {
            wide[size++] = pendingHighSurrogate_;
            pendingHighSurrogate_ = 0;
        }
        DWORD got = 0;
        if (ReadConsoleW(console_, wide.data() + size, static_cast<DWORD>(wide.size() - size), &got,
                         nullptr) == 0 ||
            got == 0) {
            endOfInput_ = true;
        }
        size += got;

        char* out = converted_.data();
        for (std::size_t i = 0; i < size; ++i) {
            const wchar_t unit = wide[i];
            if (unit == endOfInputKey && atLineStart_) {
                endOfInput_ = true;
                break;
            }
            atLineStart_ = unit == L'\n';
            if (IS_HIGH_SURROGATE(unit)) {
                if (i + 1 == size && !endOfInput_) {
                    pendingHighSurrogate_ = unit;  // its pair comes with the next read
                    break;
                }
                // A character beyond the 16-bit range, or half of one: code page 852 has none.
                *out++ = replacement;
                i += (i + 1 < size && IS_LOW_SURROGATE(wide[i + 1])) ? 1 : 0;
                continue;
            }
            const int byte = toCodePage852(unit);
            *out++ = byte < 0 ? replacement : static_cast<char>(byte);
        }
        setg(converted_.data(), converted_.data(), out);
    }

    HANDLE console_;
    wchar_t pendingHighSurrogate_ = 0;
    bool atLineStart_ = true;
    bool endOfInput_ = false;
    std::array<char, 1024> converted_{};
};

}  // namespace

void setUpConsole()
{
    std::ios::sync_with_stdio(false);

    // On a console the text is translated; on a pipe or a file the bytes pass unchanged:
    // no CR before each LF on the way out, and no end of input at a 0x1A byte on the way in.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (isConsole(output)) {
        static ConsoleOutput consoleOutput(output);
        std::cout.rdbuf(&consoleOutput);
    } else {
        std::fflush(stdout);
        _setmode(_fileno(stdout), _O_BINARY);
    }
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (isConsole(input)) {
        static ConsoleInput consoleInput(input);
        std::cin.rdbuf(&consoleInput);
    } else {
        _setmode(_fileno(stdin), _O_BINARY);
    }
}

void setConsoleTitle(const char* title)
{
    // The title belongs to the console window, whatever standard output is bound to; without
    // a console the call fails, and that is ignored.
    SetConsoleTitleA(title);
}

void waitForever()
{
    for (;;) {
        Sleep(INFINITE);
    }
}

}  // namespace quillomat
