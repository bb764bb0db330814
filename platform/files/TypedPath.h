#pragma once
// Where a file's name typed by the user leads, read as a shell and every file dialog read it, and
// what no name typed may hold.
#include <QString>

namespace platform::files {

// A name without its folder is in the home folder. "~" begins the home folder and "~user" that
// user's home: alone, either is a folder's name ("~" is read "$HOME/"). A user the system does not
// know leaves the name as typed, as a shell does: "~nosuchuser/x.pdf" is a folder of that name in
// the home folder. Nothing typed stays empty: it names no file.
QString typedPath(const QString& typed);

// Whether a name holds a control character: a line break or a tab pasted with it, or one inside.
// No file is written under such a name, which shows where it is typed as one without.
bool holdsControlCharacter(const QString& name);

// The name with each control character in it shown as its picture ("statement.pdf\n" as
// "statement.pdf␊"), to name it to the user.
QString shownName(const QString& name);

}  // namespace platform::files
