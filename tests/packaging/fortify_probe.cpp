// Built with the program's own compile options, never run: a copy into a
// buffer of known size whose length is known only at run time, which
// _FORTIFY_SOURCE turns into a checked call (__memcpy_chk). The package test
// looks for that import when the program itself calls no C library function
// that fortification checks (its copies go through Qt).
#include <cstring>

int main(int argc, char **)
{
    static const char source[64] = "fortified";
    char buffer[8];
    std::memcpy(buffer, source, std::size_t(argc) * 4);
    return buffer[0] == 'f' ? 0 : 1;
}
