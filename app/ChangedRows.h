#pragma once
// What a change wrote, for the lists and pop-ups that show it to read again only those rows. A
// change that names nothing may have changed every row: those lists read all of theirs again.
#include <QList>
#include <QStringList>
#include <optional>

namespace app {

// Rows by their keys (customers, projects).
struct ChangedRows {
    std::optional<QList<long long>> keys;  // nothing: any row

    static ChangedRows of(QList<long long> keys) { return {std::move(keys)}; }
    bool any() const { return !keys; }
};

// What a saved document changed besides itself.
struct SavedDocument {
    // The item codes whose stock it changed: those of its lines before and after; nothing: any.
    std::optional<QStringList> itemCodes;
    // The projects it marked invoiced.
    ChangedRows projects;
};

}  // namespace app
