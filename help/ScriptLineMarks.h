#pragma once
// Line marks for page scripts. The script engine, when it stops a script from outside,
// does not say where the script was; a marked script keeps a global variable at the
// number of the line it is running.
#include <QString>

namespace help {

// `source` with "variable=N;" put where a statement may start: before the first word of a
// line that begins a statement, and just inside the "{" of a block. Nothing else changes
// and no line is added, so every line keeps its number. Marks go only where the script's
// meaning stays the same; one that lands where the language allows no statement makes
// the marked text fail to compile, and the caller then runs `source` as written.
QString withLineMarks(const QString& source, const QString& variable);

}  // namespace help
