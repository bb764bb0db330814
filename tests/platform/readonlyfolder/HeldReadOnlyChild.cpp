// A test killed while a folder of its is read-only, for the test of what the next one gives back:
// makes the folder it is given read-only, prints "read-only" and waits to be killed.
#include "ReadOnlyFolder.h"
#include <QString>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const testing_support::ReadOnlyFolder readOnly(QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", readOnly.holds() ? "read-only" : "not read-only");
    std::fflush(stdout);
    for (;;) ::pause();
}
