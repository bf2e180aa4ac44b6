// The built program through real pipes: the exact bytes it writes, and that it then stays
// running without using the processor.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/program_runner.h"

#include "tests/case_name.h"

namespace quillomat::harness {
namespace {

using namespace std::string_literals;

// What the program's input does after the bytes of a case.
enum class InputEnd { staysOpen, closes, repeatsForever };

struct PipeCase {
    const char* shows;
    std::string input;  // with repeatsForever, the one byte that is repeated
    InputEnd end;
    std::string result;  // what follows the start screen and prompt
};

// Starts `command`, gives it the case's input, and checks that it writes the start screen and
// the case's result, byte for byte, and then waits.
void expectAnswerThenWait(const std::vector<std::string>& command, const PipeCase& c)
{
    SCOPED_TRACE(c.shows);
    const std::string expected = golden("start_screen.txt") + c.result;
    PipedProgram program(command);

    if (c.end == InputEnd::repeatsForever) {
        program.writeEndlessly(c.input.at(0));
    } else {
        program.write(c.input);
        if (c.end == InputEnd::closes) {
            program.closeInput();
        }
    }

    EXPECT_EQ(program.readOutput(expected.size()), expected);
    EXPECT_TRUE(isRunningIdle(program.pid));
}

const std::string failureAtG = "Niestety znak 'G' uniemo\xBEliwia zamian\xA9 textu :c\n";
const std::string tooLong =
    "Niestety text jest za d\x88ugi (najwy\xBE"
    "ej 63 znaki)\n";
const std::string noText = "Nie podano textu do konwersji\n";

const PipeCase pipeCases[] = {
    {"success", "carbon\n", InputEnd::staysOpen, "Gotowe!\n\nCa Rb O N "},
    {"failure", "nag\n", InputEnd::staysOpen, failureAtG},
    {"two words on one line", "he llo\n", InputEnd::staysOpen, "Gotowe!\n\nHe "},
    {"leading blanks and empty lines", "\n\n  \tBacon\n", InputEnd::staysOpen,
     "Gotowe!\n\nBa Co N "},
    {"a word ended by the end of input", "co", InputEnd::closes, "Gotowe!\n\nCo "},
    {"the bytes 0xBE and 0x1A are plain bytes", "\xBE\x1A\n", InputEnd::staysOpen,
     "Niestety znak '\xBE' uniemo\xBEliwia zamian\xA9 textu :c\n"},
    {"a word of 64 bytes and nothing after it yet", std::string(64, 'c'), InputEnd::staysOpen,
     tooLong},
    {"a word that never ends", "h", InputEnd::repeatsForever, tooLong},
    {"0 bytes that never end", "\0"s, InputEnd::repeatsForever, tooLong},
    {"no input", "", InputEnd::closes, noText},
};

class Piped : public testing::TestWithParam<PipeCase> {};

TEST_P(Piped, WritesScreenAndResultThenWaits)
{
    expectAnswerThenWait(programCommand(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Program, Piped, testing::ValuesIn(pipeCases), caseName<PipeCase>);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool underAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool underAddressSanitizer = false;
#endif

// A program limited to 64 MiB of address space, the way `ulimit -v 65536` limits a shell.
class PipedInLittleMemory : public testing::TestWithParam<PipeCase> {};

TEST_P(PipedInLittleMemory, StillAnswersEveryInput)
{
    if (underAddressSanitizer || programCommand().size() > 1) {
        GTEST_SKIP() << "the sanitizer's shadow memory and Wine each need more address space";
    }
    expectAnswerThenWait(withAddressSpaceLimit(65536, programCommand()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Program, PipedInLittleMemory, testing::ValuesIn(pipeCases),
                         caseName<PipeCase>);

// Input on a non-blocking pipe: what has not come yet is a pause, not the end of input.
struct LaterCase {
    const char* shows;
    std::string now;
    std::string later;
    std::string result;
};

class PipedNonBlocking : public testing::TestWithParam<LaterCase> {};

TEST_P(PipedNonBlocking, WaitsForInputStillToCome)
{
    const LaterCase& c = GetParam();
    const std::string expected = golden("start_screen.txt") + c.result;
    PipedProgram program(programCommand(), true);

    program.write(c.now);
    std::this_thread::sleep_for(500ms);
    program.write(c.later);

    EXPECT_EQ(program.readOutput(expected.size()), expected);
    EXPECT_TRUE(isRunningIdle(program.pid));
}

INSTANTIATE_TEST_SUITE_P(Program, PipedNonBlocking,
                         testing::Values(LaterCase{"the rest of the word later", "car", "bon\n",
                                                   "Gotowe!\n\nCa Rb O N "},
                                         LaterCase{"the whole word later", "", "co\n",
                                                   "Gotowe!\n\nCo "}),
                         caseName<LaterCase>);

}  // namespace
}  // namespace quillomat::harness
