#pragma once
// Accented letters written as named entities ("&eacute;") and back.
#include <QList>
#include <QString>

namespace help {

struct AccentEntity {
    const char* entity;  // "&eacute;"
    char16_t character;  // é
};

// The 55 rows, in the order they are tried.
const QList<AccentEntity>& accentEntities();

// Page direction: every entity of the table becomes its letter; any other name of the
// same family ("&Ccirc;") is removed. Each pass starts again from the beginning, so
// removals can join a new entity that a later pass converts.
QString ConvertAccents(const QString& text);

// Search direction: every accented letter of the table (not Ý or ý) becomes its entity.
QString ConvertSearch(const QString& term);

}  // namespace help
