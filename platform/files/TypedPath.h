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

// Whether a name holds a character that hides itself or changes the order of what is read: a
// control character (a line break or a tab pasted with it, or one inside), a line or paragraph
// separator, a bidirectional embedding, override or isolate (U+202A-U+202E, U+2066-U+2069: "invoice-"
// U+202E "fdp.exe" shows as "invoice-exe.pdf"), a zero-width space, a zero-width no-break space, a
// noncharacter, or half a character (a lone surrogate). No file is written under such a name. Every
// other character is written as typed: joiners and non-joiners, direction marks, variation
// selectors, emoji sequences, combining marks.
bool holdsHidingOrReorderingCharacter(const QString& name);

// Those characters of the name in words, each kind once, in their order: "a line break", "a tab",
// "a right-to-left override (U+202E)", the last two joined by "and".
QString hidingOrReorderingCharactersInWords(const QString& name);

// The name as a message names it to the user: each of those characters shown where it stands by
// its code ("invoice-[U+202E]fdp.exe"), which words tell, each of its parts that is longer than a
// message's line (a name of 255 letters) cut in the middle ("nnnn…nnnn.pdf"), as a line breaks
// only between words, and a name that holds letters written from right to left isolated
// (U+2068 ... U+2069), so that its order and the message's stay their own.
QString shownName(const QString& name);
// A path as a message names it: shownName(), with the system's separators.
QString shownPath(const QString& path);

}  // namespace platform::files
