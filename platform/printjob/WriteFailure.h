#pragma once
// Why a PDF file could not be written, in words the user can act on, to follow "The printout
// could not be written to <file>: ".
#include <QString>

namespace platform {

// `error`: the errno of the step that failed. `preparedIn`: the folder it failed in where that is
// not the file's own (the private folder a file written over in place is prepared in), else empty.
QString writeFailureReason(int error, const QString& preparedIn);

}  // namespace platform
