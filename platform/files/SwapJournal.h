#pragma once
// The journal of a swap (FileSwap.h): a small text file in the swapped folder, written whole
// under a temporary name, flushed, and renamed into place, so that it is either there complete
// or not at all.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

struct SwapJournal {
    enum class Direction { Forward, Back };
    struct Step {
        QString name;
        QString staged;  // empty: the name is to be gone
        QString kept;    // where the earlier file waits; empty: nothing stood there
    };
    Direction direction = Direction::Forward;
    std::vector<Step> steps;
};

// "<name>.previous-": the names under which earlier files wait, followed by a random suffix.
QString keptPrefix(const QString& name);
// Whether `name` is a temporary journal that never got into place.
bool isUnplacedJournal(const QString& name);

// Durable when it returns true: the folder's entries are flushed too.
bool writeJournal(int folder, const SwapJournal& journal);

enum class JournalFound { None, Valid, Foreign };
// Foreign: something stands under the journal's name that this program did not write, or a
// journal that names files other than `names` and their staged and kept copies.
JournalFound readJournal(int folder, const QStringList& names, SwapJournal& journal);

// After the steps are flushed to disk, so that the journal never goes before them.
bool removeJournal(int folder);

}  // namespace platform::files
