#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Starts the built program the way a user's console or a pipe would, and watches it.
namespace quillomat::harness {

using namespace std::chrono_literals;

// The command that starts the program: QUILLOMAT_RUNNER (for instance wine) if set, then
// QUILLOMAT_PROGRAM if set, else the program this build made.
std::vector<std::string> programCommand();

// The argv of `command` for exec or posix_spawn: pointers into its strings, then a null one.
std::vector<char*> argvOf(const std::vector<std::string>& command);

// `command` run by the shell with its address space limited to `kib` KiB (ulimit -v).
std::vector<std::string> withAddressSpaceLimit(long kib, const std::vector<std::string>& command);

// The program with its standard input and output on pipes of ours. Ends it when destroyed.
struct PipedProgram {
    // With nonBlockingInput, the program's standard input is O_NONBLOCK, as an earlier
    // program in a pipeline may leave it.
    explicit PipedProgram(const std::vector<std::string>& command = programCommand(),
                          bool nonBlockingInput = false);
    ~PipedProgram();
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    void write(std::string_view bytes) const;
    // Keeps writing `byte` from a thread of its own until the program stops reading for good.
    void writeEndlessly(char byte);
    void closeInput();
    // Reads until `count` bytes have come or `timeout` has passed, then keeps reading until
    // the output has been quiet for a moment, so bytes beyond the expected ones show too.
    [[nodiscard]] std::string readOutput(std::size_t count,
                                         std::chrono::milliseconds timeout = 20s) const;

    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::thread feeder;
};

// Waits up to `wait` for bytes on fd and appends what one read brings to `into`. Returns
// false when nothing came in time or the other end is closed.
bool readSome(int fd, std::string& into, std::chrono::milliseconds wait);

// True when the process is still alive, asleep, and uses no processor time to speak of over
// a short watch.
bool isRunningIdle(pid_t pid);

// The bytes of a file of expected output in tests/golden.
std::string golden(const std::string& name);

}  // namespace quillomat::harness
