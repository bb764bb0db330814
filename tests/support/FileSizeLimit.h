#pragma once
// A disk that fills up part-way for the files a test means, and for none other: while it lives, a
// write, a reservation or a length that would take a file whose path matches `pattern` (as the
// shell matches) past `bytes` fails with EFBIG, as under a limit on the file size, after writing
// what still fits. Every other file of the process (a sanitizer's report among them) is written as
// ever. An executable that uses it stands in front of the C library's write calls for the whole
// process, so it is linked only into the tests that do.
#include <QString>
#include <sys/types.h>

namespace testing_support {

class FileSizeLimit {
public:
    FileSizeLimit(const QString& pattern, off_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

}  // namespace testing_support
