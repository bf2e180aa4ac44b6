#pragma once

#include <string>

// The symbols that spell word, each followed by a space; empty when the converter does not
// cover the word.
std::string spelledWord(const char* word);
