// The least a program can do to look like Quillomat from outside: read one word with the
// same streams, write the same bytes, then pause. The program is measured against it.
#include <unistd.h>

#include <iostream>
#include <string>

#include "bench/expected_output.h"

int main()
{
    std::ios::sync_with_stdio(false);
    std::cout << startScreen << std::flush;
    std::string word;
    std::cin >> word;
    std::cout << result << std::flush;
    for (;;) {
        pause();
    }
}
