#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

#include "console/output_buffer.h"

// Stream buffers over a Windows console, for standard input and output. They reach the
// console only through Console, so that they build and are tested on any platform.
namespace quillomat {

// The two calls the buffers make on a console, in UTF-16 as its wide-character calls take
// text: on Windows WriteConsoleW and ReadConsoleW, in tests a stand-in.
class Console {
public:
    // Writes up to `size` units from `units`; returns how many the console took, 0 when it
    // took none or failed.
    virtual std::size_t write(const char16_t* units, std::size_t size) = 0;

    // Reads into `units` the user's next line, or its next `size` units when the line is
    // longer, and keeps the rest for the next call; returns how many it read, 0 when the read
    // failed or brought nothing.
    virtual std::size_t read(char16_t* units, std::size_t size) = 0;

protected:
    ~Console() = default;
};

// Output to a console: the program's code page 852 bytes are written as UTF-16, so the
// console shows them right whatever its own code page. Control bytes other than the line
// feed become the glyphs a code page 852 console draws for them, so an uncovered character
// is always visible and never rings the bell. When the console takes nothing, the rest is
// dropped.
class ConsoleOutput final : public OutputBuffer {
public:
    explicit ConsoleOutput(Console& console) : console_(console) {}

protected:
    void writeOut(char* data, std::size_t size) override;

private:
    Console& console_;
};

// Input from a console: what the user types arrives as UTF-16 and reaches the program as
// code page 852, one byte a character. A character the code page lacks, a character beyond
// the 16-bit range and each unpaired half of one become one replacement byte; a pair split
// between two reads is one character. Ctrl+Z as the first key of a line ends the input,
// and the console is not read again; anywhere else it is a character like any other. A
// failed or empty read also ends the input.
class ConsoleInput final : public std::streambuf {
public:
    explicit ConsoleInput(Console& console) : console_(console) {}

protected:
    int_type underflow() override;

private:
    void readPiece();

    Console& console_;
    char16_t pendingHighSurrogate_ = 0;
    bool atLineStart_ = true;
    bool endOfInput_ = false;
    std::array<char, 1024> converted_{};
};

}  // namespace quillomat
