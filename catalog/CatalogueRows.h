#pragma once
// Items and services are found by their code and never deleted: deactivation and
// reactivation only change their `active` state.
#include <QString>

namespace db {
class Connection;
class RecordSet;
}  // namespace db

namespace catalog {

enum class Catalogue { Items, Services };

// Every stored row with `code`, active or not, in key order.
db::RecordSet selectByCode(db::Connection& connection, Catalogue catalogue, const QString& code);

// Sets `active` of the first stored row with `code`. A code that no row has changes nothing;
// false only when the write failed.
bool setActiveState(db::Connection& connection, Catalogue catalogue, const QString& code, const QString& state);

}  // namespace catalog
