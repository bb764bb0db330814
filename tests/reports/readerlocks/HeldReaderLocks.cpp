// Another program holding the locks a reading of the books needs, as one that recovers the log's
// index holds them: takes every reader's lock of the index file it is given, prints "held" and
// waits to be ended.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int index = ::open(argv[1], O_RDWR | O_CLOEXEC);
    if (index < 0) return 1;
    // The index's locks start at byte 120: the write lock, the checkpoint's, the recovery's, then
    // the five readers'.
    struct flock readers {};
    readers.l_type = F_WRLCK;
    readers.l_whence = SEEK_SET;
    readers.l_start = 123;
    readers.l_len = 5;
    if (::fcntl(index, F_SETLKW, &readers) != 0) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    for (;;) ::pause();
}
