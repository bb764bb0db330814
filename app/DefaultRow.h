#pragma once
// One row that first-run creation inserts: the table and the typed column values.
#include "db/Database.h"
#include <QString>

namespace app {

struct DefaultRow {
    QString table;
    db::Record record;
};

}  // namespace app
