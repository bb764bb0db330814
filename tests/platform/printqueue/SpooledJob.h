#pragma once
// A job a stopped CUPS queue holds: its document as it reached the queue, and the job's
// attributes read from its control file, from which follows what the queue would print.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace print_queue {

class SpooledJob {
public:
    SpooledJob(const QString& controlFile, const QString& document);

    // The document as it reached the queue.
    const QString& document() const { return document_; }
    // A job attribute's values, integers and ranges in decimal ("2-4"), texts as they are.
    QStringList attribute(const QString& name) const { return attributes_.value(name); }
    // The numbers of the document's pages as their text reads ("Page<n>"), in the document's
    // order; 0 for a page without one.
    QList<int> documentPages() const;
    // What the queue would print: the document's pages picked by page-ranges and page-set,
    // put in the output order, and copied as many times as asked, collated or not.
    QList<int> printedPages() const;

private:
    QString document_;
    QMap<QString, QStringList> attributes_;
};

}  // namespace print_queue
