#pragma once
// Where a file's name typed by the user leads, read as a shell and every file dialog read it.
#include <QString>

namespace platform::files {

// A name without its folder is in the home folder. "~" begins the home folder and "~user" that
// user's home: alone, either is a folder's name ("~" is read "$HOME/"). A user the system does not
// know leaves the name as typed, as a shell does: "~nosuchuser/x.pdf" is a folder of that name in
// the home folder. Nothing typed stays empty: it names no file.
QString typedPath(const QString& typed);

}  // namespace platform::files
