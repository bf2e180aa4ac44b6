/*
 * Runs a command as a child process with its standard streams on pipes, and judges from outside
 * whether it answers and then waits. The constructor makes the pipes and spawns the child; writes
 * go in directly or from the feeder thread, and output is gathered by polling until it goes quiet.
 * The process id links this to the idle check, which reads processor ticks from /proc. Destruction
 * kills the child before it joins the feeder and closes the pipes, an order the feeder depends on.
 */
#include "tests/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quillomat::harness {
namespace {

// Reads errno for its message, so it must come straight after the call it judges.
void check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }
}

// Process state and processor ticks (user plus system) from /proc/<pid>/stat.
struct ProcessSample {
    // Stays '?' when the stat file can't be read, which the idle check doesn't accept as asleep.
    char state = '?';
    long long ticks = 0;
};

ProcessSample sample(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The command name may hold blanks; the fields after it start behind its closing ')'.
    const auto close = all.rfind(')');
    if (close == std::string::npos) {
        return {};
    }
    std::istringstream fields(all.substr(close + 2));
    ProcessSample result;
    std::string skip;
    fields >> result.state;
    // The state is field 3, so skipping fields 4 to 13 leaves user and system ticks, 14 and 15,
    // next.
    for (int field = 4; field <= 13; ++field) {
        fields >> skip;
    }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    result.ticks = user + system;
    return result;
}

}  // namespace

std::vector<std::string> programCommand()
{
    std::vector<std::string> command;
    if (const char* runner = std::getenv("QUILLOMAT_RUNNER");
        runner != nullptr && *runner != '\0') {
        command.emplace_back(runner);
    }
    const char* program = std::getenv("QUILLOMAT_PROGRAM");
    command.emplace_back(program != nullptr && *program != '\0' ? program : QUILLOMAT_PROGRAM_PATH);
    return command;
}

std::vector<char*> argvOf(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) {
        // These pointers are valid only while `command` lives unchanged.
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> withAddressSpaceLimit(long kib, const std::vector<std::string>& command)
{
    // The final "sh" becomes $0, so "$@" is exactly the command's words; exec keeps the process
    // id, so signals and the idle check reach the program itself.
    std::vector<std::string> limited{"/bin/sh", "-c",
                                     "ulimit -v " + std::to_string(kib) + R"( && exec "$@")", "sh"};
    limited.insert(limited.end(), command.begin(), command.end());
    return limited;
}

PipedProgram::PipedProgram(const std::vector<std::string>& command, bool nonBlockingInput)
{
    // A write to a program that has died must fail the test, not kill the test process.
    signal(SIGPIPE, SIG_IGN);

    int toProgram[2];
    int fromProgram[2];
    // Close-on-exec keeps the child from inheriting the write end of its own input, which would
    // hide the end of input from it. The copies dup2 makes don't carry the flag.
    check(pipe2(toProgram, O_CLOEXEC) == 0, "pipe");
    check(pipe2(fromProgram, O_CLOEXEC) == 0, "pipe");
    if (nonBlockingInput) {
        check(fcntl(toProgram[0], F_SETFL, O_NONBLOCK) == 0, "fcntl");
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], STDOUT_FILENO);

    const std::vector<char*> argv = argvOf(command);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toProgram[0]);
    close(fromProgram[1]);
    // posix_spawnp returns its error number, while check reads errno.
    errno = spawned;
    check(spawned == 0, "posix_spawn");
    input = toProgram[1];
    output = fromProgram[0];
}

PipedProgram::~PipedProgram()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // With the program gone, the feeder's next write fails and it ends.
    if (feeder.joinable()) {
        feeder.join();
    }
    closeInput();
    close(output);
}

void PipedProgram::write(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(input, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        check(written > 0, "write to the program");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PipedProgram::writeEndlessly(char byte)
{
    // The thread gets its own copy of the descriptor, so input must stay open until the thread is
    // joined.
    feeder = std::thread([fd = input, byte] {
        const std::string chunk(65536, byte);
        for (;;) {
            const ssize_t written = ::write(fd, chunk.data(), chunk.size());
            if (written < 0 && errno != EINTR) {
                return;
            }
        }
    });
}

void PipedProgram::closeInput()
{
    if (input >= 0) {
        close(input);
        input = -1;
    }
}

std::string PipedProgram::readOutput(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    constexpr auto quietPeriod = 300ms;
    for (;;) {
        // With a count of 10 and 7 bytes read, the wait is what remains until the deadline; from
        // the tenth byte on, each wait is 300 ms and the deadline no longer counts. On a timeout
        // the caller gets the bytes so far.
        const auto wait = bytes.size() < count
                              ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                              : quietPeriod;
        if (wait <= 0ms || !readSome(output, bytes, wait)) {
            return bytes;
        }
    }
}

bool readSome(int fd, std::string& into, std::chrono::milliseconds wait)
{
    pollfd ready{fd, POLLIN, 0};
    int polled = 0;
    do {
        polled = poll(&ready, 1, static_cast<int>(wait.count()));
    } while (polled < 0 && errno == EINTR);
    if (polled <= 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) {
        return false;
    }
    into.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool isRunningIdle(pid_t pid)
{
    // Zero means the child is still running; if it has ended, this call also reaps it.
    if (waitpid(pid, nullptr, WNOHANG) != 0) {
        return false;
    }
    const ProcessSample before = sample(pid);
    std::this_thread::sleep_for(500ms);
    const ProcessSample after = sample(pid);
    // A blocked wait uses no ticks at all; allow 50 ms of the 500 ms watch for noise.
    const long long allowedTicks = sysconf(_SC_CLK_TCK) / 20;
    return waitpid(pid, nullptr, WNOHANG) == 0 && after.state == 'S' &&
           after.ticks - before.ticks <= allowedTicks;
}

std::string golden(const std::string& name)
{
    std::ifstream file(std::string(QUILLOMAT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace quillomat::harness
