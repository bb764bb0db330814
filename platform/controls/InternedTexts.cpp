#include "InternedTexts.h"

namespace platform {

void InternedTexts::append(QByteArrayView utf8) {
    const std::string_view bytes(utf8.data(), std::size_t(utf8.size()));
    auto found = places_.find(bytes);
    if (found == places_.end()) {
        found = places_.emplace(std::string(bytes), qint32(texts_.size())).first;
        texts_.append(QString::fromUtf8(utf8));
    }
    rows_.push_back(found->second);
}

ListColumn InternedTexts::take() {
    places_.clear();
    return ListColumn::ofSharedTexts(std::exchange(texts_, {}), std::exchange(rows_, {}));
}

}  // namespace platform
