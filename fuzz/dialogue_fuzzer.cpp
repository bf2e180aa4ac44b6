// Feeds any bytes to the dialogue as its standard input, everything but the endless wait, and
// checks that it writes its start screen and then one of its answers: the symbols, a failure,
// a word too long, or no word.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "console/dialogue.h"
#include "console/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    quillomat::writeStartScreen(out);
    const std::size_t screenSize = out.str().size();
    quillomat::readAndReport(in, out);

    const std::string written = out.str();
    const std::string_view answer = std::string_view(written).substr(screenSize);
    const std::string symbols = std::string(quillomat::texts::done) + "\n\n";
    const std::string_view answers[] = {symbols, quillomat::texts::failureStart,
                                        quillomat::texts::tooLongStart, quillomat::texts::noText};
    bool answered = false;
    for (const std::string_view start : answers) {
        answered = answered || answer.starts_with(start);
    }
    if (!answered) {
        std::abort();
    }
    return 0;
}
