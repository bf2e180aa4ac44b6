#include "console/console_streams.h"

#include "console/code_page_852.h"

namespace quillomat {
namespace {

// Stands in for a character code page 852 lacks. No element symbol covers it.
constexpr char replacement = '?';

// Ctrl+Z at the start of a console line is the user's end of input.
constexpr char16_t endOfInputKey = 0x1A;

constexpr bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void ConsoleOutput::writeOut(char* data, std::size_t size)
{
    // Every character of code page 852 is one UTF-16 unit.
    std::array<char16_t, capacity> wide{};
    for (std::size_t i = 0; i < size; ++i) {
        wide[i] = static_cast<char16_t>(codePage852Glyph(data[i]));
    }
    const char16_t* next = wide.data();
    std::size_t left = size;
    while (left > 0) {
        const std::size_t written = console_.write(next, left);
        if (written == 0) {
            return;  // the console is gone; there is no one left to tell
        }
        next += written;
        left -= written;
    }
}

ConsoleInput::int_type ConsoleInput::underflow()
{
    while (gptr() == egptr()) {
        if (endOfInput_) {
            return traits_type::eof();
        }
        readPiece();
    }
    return traits_type::to_int_type(*gptr());
}

// Reads what the console hands back at once: a line, or a piece of a long line of up to
// wide.size() units, so whether the next unit starts a line carries over from one piece to
// the next.
void ConsoleInput::readPiece()
{
    std::array<char16_t, 1024> wide{};
    std::size_t size = 0;
    if (pendingHighSurrogate_ != 0) {
        wide[size++] = pendingHighSurrogate_;
        pendingHighSurrogate_ = 0;
    }
    const std::size_t got = console_.read(wide.data() + size, wide.size() - size);
    if (got == 0) {
        endOfInput_ = true;
    }
    size += got;

    char* out = converted_.data();
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t unit = wide[i];
        if (unit == endOfInputKey && atLineStart_) {
            endOfInput_ = true;
            break;
        }
        atLineStart_ = unit == u'\n';
        if (isHighSurrogate(unit)) {
            if (i + 1 == size && !endOfInput_) {
                pendingHighSurrogate_ = unit;  // its pair comes with the next read
                break;
            }
            // A character beyond the 16-bit range, or half of one: code page 852 has none.
            *out++ = replacement;
            i += (i + 1 < size && isLowSurrogate(wide[i + 1])) ? 1 : 0;
            continue;
        }
        const int byte = toCodePage852(unit);
        *out++ = byte < 0 ? replacement : static_cast<char>(byte);
    }
    setg(converted_.data(), converted_.data(), out);
}

}  // namespace quillomat
