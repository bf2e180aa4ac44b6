#include "console/terminal_streams.h"

#include <poll.h>
#include <termios.h>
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

// What mbrtowc is handed to fill in, so that a call that took bytes in and gave no character
// back yet shows: glibc's TCVN5712-1 decoder does that with a letter that a following
// combining mark could still change. No set's decoder gives WEOF as a character.
constexpr auto noCharacter = static_cast<wchar_t>(WEOF);

// The code page 852 byte for a decoded character. glibc's wide characters are Unicode code
// points, whatever the locale.
char toByte(wchar_t character)
{
    const int known = toCodePage852(static_cast<char32_t>(character));
    return known < 0 ? replacementByte : static_cast<char>(known);
}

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

// Whether `byte` is a blank or a line break: one of them ends a word and is never the rest
// of a piece that the decoder has refused or called incomplete. A decoder may wait for more
// before it refuses a piece (glibc's GB18030 decides only at a character's fourth byte). A
// blank can still be part of a whole character: ISO_6937 makes an accent byte and a blank
// one spacing accent, and the decoder's answer stands.
bool isWhiteSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Whether some byte other than white space, after the piece the decoder has taken into
// `state` and called incomplete, leaves it valid or still incomplete. glibc's GB18030 decoder
// calls 0x81 0x30 and any third byte incomplete, though only 0x81 to 0xFE there can lead to a
// fourth byte that makes a character.
bool canGoOn(const std::mbstate_t& state)
{
    for (int value = 0; value <= UCHAR_MAX; ++value) {
        const auto next = static_cast<char>(value);
        std::mbstate_t tried = state;
        if (!isWhiteSpace(next) && std::mbrtowc(nullptr, &next, 1, &tried) != invalid) {
            return true;
        }
    }
    return false;
}

// The length of the piece at the start of `in` that the decoder has refused or called
// incomplete: its longest start that can still go on (at least one byte), so each such piece
// is one character to the program, whatever follows it, and the byte that ends it is read
// again as the start of the next. `size` when the whole of `in` can still go on.
std::size_t pieceLength(const char* in, std::size_t size)
{
    std::mbstate_t state{};
    for (std::size_t length = 1; length <= size; ++length) {
        const char byte = in[length - 1];
        if (length > 1 && isWhiteSpace(byte)) {
            return length - 1;
        }
        const std::size_t result = std::mbrtowc(nullptr, &byte, 1, &state);
        if (result == invalid || (result == incomplete && !canGoOn(state))) {
            return std::max<std::size_t>(length - 1, 1);
        }
    }
    return size;
}

// Whether the terminal is in canonical mode now. One whose mode cannot be read counts as
// canonical: it has nothing more to bring, so an empty read from it ends input.
bool isCanonical(int fd)
{
    termios mode{};
    return tcgetattr(fd, &mode) != 0 || (mode.c_lflag & ICANON) != 0;
}

// Whether `fd` has something to read, or an end or an error to see, without waiting.
bool hasInputNow(int fd)
{
    pollfd ready{fd, POLLIN, 0};
    int result = 0;
    do {
        result = poll(&ready, 1, 0);
    } while (result < 0 && errno == EINTR);
    return result != 0;
}

// Whether the terminal `fd` has waited until it has something to read. A terminal that hung
// up has nothing more to bring.
bool waitedForInput(int fd)
{
    pollfd ready{fd, POLLIN, 0};
    int result = 0;
    do {
        result = poll(&ready, 1, -1);
    } while (result < 0 && errno == EINTR);
    return result > 0 && (ready.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}

}  // namespace

ssize_t readSome(int fd, char* data, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(fd, data, size);
        if (got >= 0 || !shouldRetry(fd, POLLIN)) {
            return got;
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
    const ssize_t got = readSome(fd_, buffer_.data(), buffer_.size());
    if (got <= 0) {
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
    for (;;) {
        // What an earlier read left may hold whole characters that did not fit the last time.
        convertRaw(false);
        if (gptr() != egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (endOfInput_) {
            return traits_type::eof();  // at the end of input, convertRaw takes in all there is
        }
        // A letter the decoder holds back makes one character whatever follows it, so a
        // reader that stops after a number of characters must not wait for a key past it. A
        // combining mark that comes in a later read is then a character of its own.
        if (rawSize_ == 0 && std::mbsinit(&state_) == 0 && !hasInputNow(fd_)) {
            convertRaw(true);
            if (gptr() != egptr()) {
                return traits_type::to_int_type(*gptr());
            }
        }
        readRaw();
    }
}

void TerminalInput::readRaw()
{
    for (;;) {
        const bool canonicalBefore = isCanonical(fd_);
        const ssize_t got = readSome(fd_, raw_.data() + rawSize_, raw_.size() - rawSize_);
        if (got > 0) {
            rawSize_ += static_cast<std::size_t>(got);
            return;
        }
        // A failed read ends input: it fails again at once, however long it waits for the
        // descriptor (a background process group, a terminal open for writing only). An empty
        // read is Ctrl+D on an empty line when the read was made in canonical mode; out of it,
        // a VMIN 0 read that timed out before a key came. When another process turned the
        // mode over meanwhile, it cannot be told which: wait for the next key.
        if (got < 0 || (canonicalBefore && isCanonical(fd_)) || !waitedForInput(fd_)) {
            endOfInput_ = true;
            return;
        }
    }
}

void TerminalInput::convertRaw(bool releaseHeld)
{
    const char* in = raw_.data();
    const char* const end = raw_.data() + rawSize_;
    char* out = converted_.data();
    // A character held back from the last call can make one more than there are bytes.
    char* const outEnd = converted_.data() + converted_.size();
    while (in != end && out != outEnd) {
        const std::mbstate_t before = state_;
        wchar_t character = noCharacter;
        const auto size = static_cast<std::size_t>(end - in);
        std::size_t length = std::mbrtowc(&character, in, size, &state_);
        if (length == incomplete) {
            // The decoder took the piece into state_: keep it in raw_ instead, to be read
            // again from `before` with what follows.
            state_ = before;
            length = pieceLength(in, size);
            if (length == size && !endOfInput_) {
                break;  // the rest of the character comes with the next read
            }
            // Cut short by a blank, a line break, a byte that cannot go on or the end of input.
            *out++ = replacementByte;
        } else if (length == invalid) {
            state_ = {};
            length = pieceLength(in, size);
            *out++ = replacementByte;
        } else if (character != noCharacter) {
            *out++ = toByte(character);
            // A 0 byte is a character of length 1; a character the decoder held back from an
            // earlier call comes with a length of 0.
            if (length == 0 && character == L'\0') {
                length = 1;
            }
        }
        // Otherwise the decoder took in a character and holds it back, to see whether what
        // follows combines with it.
        in += length;
    }
    if (in == end && out != outEnd && (endOfInput_ || releaseHeld) && std::mbsinit(&state_) == 0) {
        // A character held back by the decoder: a 0 byte pushes it out.
        wchar_t character = noCharacter;
        if (std::mbrtowc(&character, "", 1, &state_) == 0 && character != L'\0' &&
            character != noCharacter) {
            *out++ = toByte(character);
        }
        state_ = {};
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
