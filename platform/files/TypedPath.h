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

// Whether a name holds a character that is not what it shows: a control character (a line break
// or a tab pasted with it, or one inside), a format character, which shows as nothing or turns the
// text after it around ("invoice-" U+202E "fdp.exe" shows as "invoice-exe.pdf"), a line or
// paragraph separator, or half a character (a lone surrogate). No file is written under such a name.
bool holdsUnwrittenCharacter(const QString& name);

// Those characters of the name in words, each kind once, in their order: "a line break", "a tab",
// "the character U+202E", the last two joined by "and".
QString unwrittenCharactersInWords(const QString& name);

// The name as a message names it to the user: without those characters, which words tell, and
// each of its parts that is longer than a message's line (a name of 255 letters) cut in the
// middle ("nnnn…nnnn.pdf"), as a line breaks only between words.
QString shownName(const QString& name);

}  // namespace platform::files
