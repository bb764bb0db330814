#pragma once
// The two sets of the kill harness, each a database and a logo: the live set "Set A" and the
// backup's "Set B", and what a folder holds of them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kill_harness {

struct Pair {
    QString company;                 // named in the database; empty when it is missing or unsound
    std::optional<QByteArray> logo;  // none when there is no logo
    bool operator==(const Pair&) const = default;
};

inline const QString kDatabase = QStringLiteral("CobaltquillDatabase.rsd");
inline const QString kLogo = QStringLiteral("logo.tif");

// Puts a set into `folder`: the database of `company` with `customers` rows more, and its logo
// when `withLogo`.
void placeSet(const QString& folder, const QString& company, int customers, bool withLogo);
// What the set of `company` is in a folder: its database and, `withLogo`, its logo.
Pair setOf(const QString& company, bool withLogo);

Pair pairIn(const QString& folder);
// The customers of the folder's database the program saved as "saved N"; -1 where it cannot be read.
int savedIn(const QString& folder);
// Everything in the folder besides the files of its pair.
QStringList strayEntries(const QString& folder);

}  // namespace kill_harness
