# Writes OUTPUT, the README that an install and the tarball carry, from INPUT, the README of
# the source tree. They hold none of the files that it links to in the tree, so each figure
# is left out and each link to a file becomes its text alone; links to a web address or to
# a heading stay.
# Usage: cmake -DINPUT=README.md -DOUTPUT=FILE -P packaged_readme.cmake
file(READ ${INPUT} text)
# A figure, ![description](path), its description over any lines, and the blank line after.
string(REGEX REPLACE "!\\[[^]]*\\]\\([^):#]+\\)\n\n?" "" text "${text}")
# [text](path) and [text](path#heading) become text.
string(REGEX REPLACE "\\[([^]]*)\\]\\([^):#]+(#[^)]*)?\\)" "\\1" text "${text}")
file(WRITE ${OUTPUT} "${text}")
