#pragma once
// Where a customer stands wherever customers are listed by company name, as the database orders
// them: unnamed ones (a NULL name) first, then by the name's bytes, equal names by key.
#include <QByteArrayView>
#include <tuple>

namespace app {

struct CustomerPlace {
    bool named;
    QByteArrayView name;  // UTF-8
    long long id;

    friend bool operator<(const CustomerPlace& one, const CustomerPlace& other) {
        return std::tie(one.named, one.name, one.id) < std::tie(other.named, other.name, other.id);
    }
};

}  // namespace app
