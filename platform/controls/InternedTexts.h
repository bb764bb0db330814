#pragma once
// The texts of a column that repeats a few of them (a customer's name on each of their invoices, a
// status): each text is kept once, and each row by its place among them. The one place a text is
// looked for among those kept, by its UTF-8 bytes as a reading brings it or by the text itself as a
// row is changed, through an index built the first time a text is looked for.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class ListColumn;

class InternedTexts {
public:
    InternedTexts() = default;
    // Each row's text by its place in `texts`; a place of -1 is NULL.
    InternedTexts(QStringList texts, std::vector<qint32> places) : texts_(std::move(texts)), places_(std::move(places)) {}
    // A copy takes the texts and rows; its index is built again when it is needed.
    InternedTexts(const InternedTexts& other) : texts_(other.texts_), places_(other.places_) {}
    InternedTexts& operator=(const InternedTexts& other) { return *this = InternedTexts(other); }
    InternedTexts(InternedTexts&&) = default;
    InternedTexts& operator=(InternedTexts&&) = default;

    // A row more, of the text `utf8`.
    void append(QByteArrayView utf8) { places_.push_back(placeOf(utf8)); }
    // The column of the texts gathered (ListColumn::ofInterned); this is left empty.
    ListColumn take();

    qsizetype size() const { return qsizetype(places_.size()); }
    // The text of `row`; nullptr for NULL.
    const QString* text(qsizetype row) const {
        const qint32 place = places_[std::size_t(row)];
        return place < 0 ? nullptr : &texts_[place];
    }
    // A row of `text` (nullptr: NULL) put in before `row`, or over it.
    void insert(qsizetype row, const QString* text);
    void set(qsizetype row, const QString* text);
    void remove(qsizetype row) { places_.erase(places_.begin() + row); }
    // Every row of `more` after these.
    void append(const InternedTexts& more);

private:
    // The place of the text, added where it is not kept yet; -1 for NULL.
    qint32 placeOf(QByteArrayView utf8);
    qint32 placeOf(const QString* text);
    // Texts handed in are indexed once the first text is looked for.
    void indexHandedIn();
    // `text`: the text of `utf8` where it is at hand already.
    qint32 place(std::string_view utf8, const QString* text);
    // `utf8` copied into the blocks.
    std::string_view keep(std::string_view utf8);

    QStringList texts_;
    std::vector<qint32> places_;  // by row
    // Each text's place by its UTF-8 bytes, for the first `indexed_` texts. The bytes are kept in
    // blocks that never move, rather than in a string of their own for each text.
    std::unordered_map<std::string_view, qint32> index_;
    std::vector<std::unique_ptr<char[]>> bytes_;
    std::size_t lastBlock_ = 0;  // the last block's size
    std::size_t bytesLeft_ = 0;  // room left in it
    qsizetype indexed_ = 0;
};

}  // namespace platform
