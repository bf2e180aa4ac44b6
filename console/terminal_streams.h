#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cwchar>
#include <streambuf>

#include "console/output_buffer.h"

// Stream buffers over POSIX file descriptors, for standard input and output. Each takes its
// descriptor as an argument and waits for it when it is non-blocking, so an earlier program
// that left the descriptor O_NONBLOCK cannot make a pause look like the end of input.
namespace quillomat {

// Reads what one read() brings into `data`, waiting for the descriptor when it has nothing yet
// and retrying after a signal. Returns the number of bytes read, 0 for an empty read, or -1 on
// an error, a failed wait included.
ssize_t readSome(int fd, char* data, std::size_t size);

// Writes all `size` bytes, waiting for the descriptor when it is full. When the reader is gone,
// the write raises SIGPIPE, which ends the process; only a process that started with SIGPIPE
// ignored or blocked sees the write fail, and then it gives up without a word, as it does
// when the descriptor cannot be waited for: there is no one left to tell.
void writeAll(int fd, const char* data, std::size_t size);

// The bytes of a pipe or a file, unchanged. It reads up to 4096 bytes at a time, so from a
// regular file the descriptor's offset can move past what the reader takes.
class DescriptorInput final : public std::streambuf {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

// The program's bytes to a pipe or a file, unchanged.
class DescriptorOutput final : public OutputBuffer {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) {}

protected:
    void writeOut(char* data, std::size_t size) override;

private:
    int fd_;
};

// Input from a terminal: what the user types, in the character set of the C library's current
// locale, reaches the program as code page 852. A character the code page lacks, each invalid
// or incomplete piece of a character, and a character cut short by a blank, a line break or
// the end of input each become one replacement byte; a character split between two reads
// waits for its rest. A letter that the decoder holds back, to see whether a combining mark
// follows, is given as it is once nothing more has come. An empty read is the end of input
// only when canonical mode held for the whole read (Ctrl+D); otherwise the buffer waits for
// the next key. A failed read ends input.
class TerminalInput final : public std::streambuf {
public:
    explicit TerminalInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    // Converts what raw_ holds into the get area; with `releaseHeld`, also the character the
    // decoder holds back, as at the end of input.
    void convertRaw(bool releaseHeld);
    // Reads more into raw_, or sets endOfInput_.
    void readRaw();

    int fd_;
    std::array<char, 4096> raw_{};
    std::size_t rawSize_ = 0;
    bool endOfInput_ = false;
    // The decoder's state for the whole input, since a decoder may hold back a character it
    // has read until it sees the next.
    std::mbstate_t state_{};
    std::array<char, 4096> converted_{};
};

// Output to a terminal: the program's code page 852 bytes reach it in the character set of the
// C library's current locale. Control bytes other than the line feed show as the glyphs a code
// page 852 console draws for them, so an uncovered character is always visible and never
// rings the bell or moves the cursor; a character the terminal's set lacks becomes the
// replacement byte.
class TerminalOutput final : public OutputBuffer {
public:
    explicit TerminalOutput(int fd) : fd_(fd) {}

protected:
    void writeOut(char* data, std::size_t size) override;

private:
    int fd_;
    std::mbstate_t state_{};
};

}  // namespace quillomat
