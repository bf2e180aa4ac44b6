// The built program through real pipes: the exact bytes it writes, and that it then stays
// running without using the processor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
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
    std::string shows;
    std::string input;            // with repeatsForever, the one byte that is repeated
    std::optional<InputEnd> end;  // none: the case's file names no way the input ends
    std::string result;           // what follows the start screen and prompt
    std::string endName;          // as the file names it
};

// How a case of pipe_cases.txt says its input ends: open, closes or repeats, and nothing else.
std::optional<InputEnd> inputEndNamed(const std::string& name)
{
    if (name == "open") {
        return InputEnd::staysOpen;
    }
    if (name == "closes") {
        return InputEnd::closes;
    }
    if (name == "repeats") {
        return InputEnd::repeatsForever;
    }
    return std::nullopt;
}

// Starts `command`, gives it the case's input, and checks that it writes the start screen and
// the case's result, byte for byte, and then waits.
void expectAnswerThenWait(const std::vector<std::string>& command, const PipeCase& c)
{
    SCOPED_TRACE(c.shows);
    ASSERT_TRUE(c.end.has_value()) << "pipe_cases.txt: how the input ends is open, closes or "
                                      "repeats, not \""
                                   << c.endName << '"';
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

// The bytes a field of pipe_cases.txt stands for: \n, \t, \0, \\ and \xHH are escapes.
std::string unescape(const std::string& field)
{
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            bytes += field[i];
            continue;
        }
        const char kind = field[++i];
        if (kind == 'x' && i + 2 < field.size()) {
            bytes += static_cast<char>(std::strtol(field.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            bytes += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind == '0' ? '\0' : kind;
        }
    }
    return bytes;
}

// The cases of tests/golden/pipe_cases.txt, which the web page's tests read too.
std::vector<PipeCase> loadPipeCases()
{
    std::vector<PipeCase> cases;
    std::istringstream lines(golden("pipe_cases.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        fields.resize(4);
        cases.push_back({fields[0], unescape(fields[2]), inputEndNamed(fields[1]),
                         unescape(fields[3]), fields[1]});
    }
    return cases;
}

const std::vector<PipeCase> pipeCases = loadPipeCases();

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

// Why the program as `command` starts it cannot be held to 64 MiB of address space, or
// nothing when it can. The limit holds for a runner as much as for the program, and some
// runners need more than that themselves; one that only sets the program's place (chroot)
// does not, and the program is then tested in little memory like any other.
std::string whyNotInLittleMemory(const std::vector<std::string>& command)
{
    if (underAddressSanitizer) {
        return "AddressSanitizer's shadow memory needs far more than 64 MiB of address space";
    }
    if (command.size() < 2) {
        return {};
    }
    const std::string runner = command.front().substr(command.front().rfind('/') + 1);
    if (runner.find("wine") != std::string::npos) {
        return "under " + runner +
               ", Wine reserves far more than 64 MiB of address space for the Windows "
               "memory layout before the program starts";
    }
    if (runner.find("qemu") != std::string::npos) {
        return "under " + runner +
               ", `ulimit -v 65536` leaves qemu no room for its JIT buffer, where it keeps "
               "the program's code translated";
    }
    return {};
}

// A program limited to 64 MiB of address space, the way `ulimit -v 65536` limits a shell.
class PipedInLittleMemory : public testing::TestWithParam<PipeCase> {};

TEST_P(PipedInLittleMemory, StillAnswersEveryInput)
{
    if (const std::string why = whyNotInLittleMemory(programCommand()); !why.empty()) {
        GTEST_SKIP() << why;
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

// The result of the pipe case that shows `shows`, so that no answer is written twice.
std::string pipeCaseResult(const std::string& shows)
{
    for (const PipeCase& c : pipeCases) {
        if (c.shows == shows) {
            return c.result;
        }
    }
    ADD_FAILURE() << "pipe_cases.txt has no case \"" << shows << '"';
    return {};
}

INSTANTIATE_TEST_SUITE_P(Program, PipedNonBlocking,
                         testing::Values(LaterCase{"the rest of the word later", "car", "bon\n",
                                                   pipeCaseResult("success")},
                                         LaterCase{
                                             "the whole word later", "", "co\n",
                                             pipeCaseResult("a word ended by the end of input")}),
                         caseName<LaterCase>);

}  // namespace
}  // namespace quillomat::harness
