#pragma once
// The rows of tblInventoryItems and tblServices. Items and services are found by their code and
// never deleted: deactivation and reactivation only change their `active` state. Codes are not
// unique; an operation on a code acts on its first stored row.
#include "platform/controls/Utf8Texts.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace catalog {

enum class Catalogue { Items, Services };

// An item or a service, its key aside.
struct CatalogueEntry {
    QString code;
    QString name;
    QString description;
    QString unit;
    double unitCost = 0;
    double unitPrice = 0;
};

// The entries whose `active` is `state` ("Yes" live, "No" deactivated), in key order, by column.
struct EntryColumns {
    platform::Utf8Texts codes, names, descriptions, units;
    std::vector<std::optional<double>> costs, prices;
    std::vector<qint64> keys;
};
EntryColumns entryColumnsInState(db::Connection& connection, Catalogue catalogue, const QString& state);
// The same of the entries with one of `codes` alone.
EntryColumns entryColumnsInState(db::Connection& connection, Catalogue catalogue, const QString& state,
                                 const QStringList& codes);

// The first stored row with `code`, active or not.
std::optional<CatalogueEntry> entryByCode(db::Connection& connection, Catalogue catalogue, const QString& code);

enum class CodeUse {
    Free,         // no row has the code
    Live,         // a row that is not deactivated has it
    Deactivated,  // only deactivated rows have it
};
CodeUse codeUse(db::Connection& connection, Catalogue catalogue, const QString& code);

// A new live entry; its key is the database's.
bool insertEntry(db::Connection& connection, Catalogue catalogue, const CatalogueEntry& entry);

// Writes name, description, unit, cost and price into the first stored row with entry.code;
// false when there is none or the write failed.
bool updateEntry(db::Connection& connection, Catalogue catalogue, const CatalogueEntry& entry);

// Sets `active` of the first stored row with `code`. A code that no row has changes nothing;
// false only when the write failed.
bool setActiveState(db::Connection& connection, Catalogue catalogue, const QString& code, const QString& state);

}  // namespace catalog
