#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace quillomat {

// A stream buffer for standard output: it collects what the program writes and hands it to
// writeOut in one piece whenever the stream flushes or the buffer fills, so each platform and
// each kind of output only says how bytes reach their screen, pipe or file.
class OutputBuffer : public std::streambuf {
public:
    OutputBuffer()
    {
        setp(pending_.data(), pending_.data() + pending_.size());
    }

protected:
    // Writes out the `size` bytes at `data`; they may be changed on the way.
    virtual void writeOut(char* data, std::size_t size) = 0;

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

    static constexpr std::size_t capacity = 4096;

private:
    void writePending()
    {
        writeOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(pending_.data(), pending_.data() + pending_.size());
    }

    std::array<char, capacity> pending_{};
};

}  // namespace quillomat
