#pragma once
// What a document line takes from the catalogue when its code is looked up: the name, the
// description and the price of the first item or service stored with that code, live or not.
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace app::documents {

enum class CodeKind { Item, Service };

struct CatalogueOffer {
    QString name;
    QString description;
    double price = 0;
};

// `code` is compared exactly as stored (codes are stored upper case).
std::optional<CatalogueOffer> catalogueOffer(db::Connection& connection, CodeKind kind, const QString& code);

}  // namespace app::documents
