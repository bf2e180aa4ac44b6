#include "console/terminal_streams.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "console/code_page_852.h"

namespace quillomat {
namespace {

// Stands in for a character the other side's set lacks and for an invalid byte sequence. No
// element symbol covers it.
constexpr char replacementByte = '?';

constexpr std::size_t incomplete = static_cast<std::size_t>(-2);
constexpr std::size_t invalid = static_cast<std::size_t>(-1);

// Whether a read or write of fd that has just failed should be tried again: after a signal,
// and after a wait until a non-blocking fd is ready. Not when poll itself fails, so that the
// caller gives up rather than retries at full speed.
bool shouldRetry(int fd, short events)
{
    if (errno == EINTR) {
        return true;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return false;
    }
    pollfd ready{fd, events, 0};
    int result = 0;
    do {
        result = poll(&ready, 1, -1);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

// The length of the invalid piece at the start of `in`: the longest start of a character that
// cannot go on (at least one byte), so each such piece is one character to the program,
// whatever follows it.
std::size_t invalidLength(const char* in, std::size_t size)
{
    std::mbstate_t state{};
    for (std::size_t length = 1; length <= size; ++length) {
        if (std::mbrtowc(nullptr, in + length - 1, 1, &state) == invalid) {
            return std::max<std::size_t>(length - 1, 1);
        }
    }
    return size;
}

}  // namespace

std::size_t readSome(int fd, char* data, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(fd, data, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (!shouldRetry(fd, POLLIN)) {
            return 0;
        }
    }
}

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (written == 0 || !shouldRetry(fd, POLLOUT)) {
            return;
        }
    }
}

DescriptorInput::int_type DescriptorInput::underflow()
{
    const std::size_t got = readSome(fd_, buffer_.data(), buffer_.size());
    if (got == 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

void DescriptorOutput::writeOut(char* data, std::size_t size)
{
    writeAll(fd_, data, size);
}

TerminalInput::int_type TerminalInput::underflow()
{
    while (gptr() == egptr()) {
        if (rawSize_ == 0 && endOfInput_) {
            return traits_type::eof();
        }
        if (!endOfInput_ && rawSize_ < raw_.size()) {
            const std::size_t got = readSome(fd_, raw_.data() + rawSize_, raw_.size() - rawSize_);
            endOfInput_ = got == 0;
            rawSize_ += got;
        }
        convertRaw();
    }
    return traits_type::to_int_type(*gptr());
}

void TerminalInput::convertRaw()
{
    const char* in = raw_.data();
    const char* const end = raw_.data() + rawSize_;
    char* out = converted_.data();
    while (in != end) {
        std::mbstate_t state{};
        wchar_t character = 0;
        std::size_t length =
            std::mbrtowc(&character, in, static_cast<std::size_t>(end - in), &state);
        char byte = replacementByte;
        if (length == incomplete) {
            if (!endOfInput_) {
                break;  // the rest of the character comes with the next read
            }
            length = static_cast<std::size_t>(end - in);  // cut short by the end of input
        } else if (length == invalid) {
            length = invalidLength(in, static_cast<std::size_t>(end - in));
        } else {
            // glibc's wide characters are Unicode code points, whatever the locale.
            const int known = toCodePage852(static_cast<char32_t>(character));
            byte = known < 0 ? replacementByte : static_cast<char>(known);
            length = std::max<std::size_t>(length, 1);  // a 0 byte is a character of length 1
        }
        *out++ = byte;
        in += length;
    }
    rawSize_ = static_cast<std::size_t>(end - in);
    std::memmove(raw_.data(), in, rawSize_);
    setg(converted_.data(), converted_.data(), out);
}

void TerminalOutput::writeOut(char* data, std::size_t size)
{
    std::array<char, 1024> converted;
    std::size_t used = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (converted.size() - used < MB_LEN_MAX) {
            writeAll(fd_, converted.data(), used);
            used = 0;
        }
        const auto character = static_cast<wchar_t>(codePage852Glyph(data[i]));
        const std::size_t length = std::wcrtomb(converted.data() + used, character, &state_);
        if (length == invalid) {
            state_ = {};
            converted[used++] = replacementByte;
        } else {
            used += length;
        }
    }
    writeAll(fd_, converted.data(), used);
}

}  // namespace quillomat
