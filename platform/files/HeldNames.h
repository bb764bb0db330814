#pragma once
// The names files are held under until they take their own: "." + the name they stand for + a
// marker + 13 random digits and small letters (a 64-bit number in base 36, zeros in front). The
// name is cut short where the whole would not fit the folder. Only a name of exactly this shape is
// ever taken for one of these files: a user's ".notes.printing-draft" is not.
#include <QString>

namespace platform::files {

// A new such name for `name`, fitting the longest name the folder takes.
QString heldName(int folder, const QString& name, const QString& marker);
// Whether `entry` has that shape, for any name.
bool isHeldName(const QString& entry, const QString& marker);
// The random suffix of such a name, which tells it from the others of its folder.
QString suffixOfHeld(const QString& held);
// The name it stands for, as far as it was not cut short.
QString nameOfHeld(const QString& held, const QString& marker);

}  // namespace platform::files
