/*
 * Collects column values by name, in the order first set; setting a name again, whatever its case,
 * replaces the value in place.
 */
#include "db/Database.h"
#include "db/Statement.h"

namespace db {

void Record::dateColumn(const QString& name, const QDateTime& value) { set(name, storedValue(value)); }

void Record::set(const QString& name, const QVariant& value) {
    for (auto& entry : values_) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    values_.append({name, value});
}

}  // namespace db
