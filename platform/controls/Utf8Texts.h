#pragma once
// Texts kept as their UTF-8 bytes in one buffer, each made a QString only when it is asked for:
// a list column of tens of thousands of texts costs one growing buffer rather than an allocation
// and a conversion a text. Their bytes compare as the database orders texts by default.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace platform {

class Utf8Texts {
public:
    void append(QByteArrayView utf8);
    void append(const Utf8Texts& texts);
    qsizetype size() const { return qsizetype(spans_.size()); }
    QByteArrayView bytes(qsizetype index) const;
    QString text(qsizetype index) const { return QString::fromUtf8(bytes(index)); }
    void remove(qsizetype index) { spans_.erase(spans_.begin() + index); }
    // A text put in before `index`, or over the one there: a few changes to a long column.
    void insert(qsizetype index, QByteArrayView utf8);
    void set(qsizetype index, QByteArrayView utf8);
    // The texts at `indexes`, in that order, sharing this buffer.
    Utf8Texts picked(const std::vector<qsizetype>& indexes) const;

private:
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    Span added(QByteArrayView utf8);  // appended to the buffer
    QByteArray buffer_;
    std::vector<Span> spans_;
};

}  // namespace platform
