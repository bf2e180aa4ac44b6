// The built program through real pipes: the exact bytes it writes, and that it then stays
// running without using the processor.
#include <gtest/gtest.h>

#include <string>

#include "tests/program_runner.h"

#include "tests/case_name.h"

namespace quillomat::harness {
namespace {

using namespace std::string_literals;

struct PipeCase {
    const char* shows;
    std::string input;
    bool closeInput;
    std::string result;  // what follows the start screen and prompt
};

class Piped : public testing::TestWithParam<PipeCase> {};

TEST_P(Piped, WritesScreenAndResultThenWaits)
{
    const PipeCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    const std::string expected = golden("start_screen.txt") + c.result;
    PipedProgram program;

    program.write(c.input);
    if (c.closeInput) {
        program.closeInput();
    }

    EXPECT_EQ(program.readOutput(expected.size()), expected);
    EXPECT_TRUE(isRunningIdle(program.pid));
}

const std::string failureAtG = "Niestety znak 'G' uniemo\xBEliwia zamian\xA9 textu :c\n";

INSTANTIATE_TEST_SUITE_P(
    Program, Piped,
    testing::Values(PipeCase{"success", "carbon\n", false, "Gotowe!\n\nCa Rb O N "},
                    PipeCase{"failure", "nag\n", false, failureAtG},
                    PipeCase{"two words on one line", "he llo\n", false, "Gotowe!\n\nHe "},
                    PipeCase{"leading blanks and empty lines", "\n\n  \tBacon\n", false,
                             "Gotowe!\n\nBa Co N "},
                    PipeCase{"a word ended by the end of input", "co", true, "Gotowe!\n\nCo "},
                    PipeCase{"the bytes 0xBE and 0x1A are plain bytes", "\xBE\x1A\n", false,
                             "Niestety znak '\xBE' uniemo\xBEliwia zamian\xA9 textu :c\n"},
                    PipeCase{"too long", std::string(1 << 20, 'h') + "\n", false,
                             "Niestety text jest za d\x88ugi (najwy\xBE"
                             "ej 63 znaki)\n"},
                    PipeCase{"no input", "", true, "Nie podano textu do konwersji\n"}),
    caseName<PipeCase>);

}  // namespace
}  // namespace quillomat::harness
