#pragma once
// Completes a file name field as Qt's file completer does (the files and folders of the folder
// typed, the name typed so far matched against them), from a listing read on the print worker:
// the window answers while a folder of thousands of files is read, and closing it frees a list of
// names instead of a watched tree of file records.
#include "platform/printjob/dialogs/FolderListing.h"
#include <QCompleter>
#include <QTimer>
#include <memory>

class QLineEdit;

namespace platform {

class FileNameCompleter : public QCompleter {
    Q_OBJECT
public:
    // Follows what is typed into `field`; give it to the field with QLineEdit::setCompleter().
    explicit FileNameCompleter(QLineEdit* field);
    ~FileNameCompleter() override;

    // The name typed after the folder: the completions are that folder's entries.
    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

private:
    class Entries;
    // A new folder typed is listed apart; meanwhile nothing is offered.
    void follow(const QString& text);
    void takeListing();

    QLineEdit* field_;
    Entries* entries_;
    QString listedFolder_;  // of the listing under way or shown; empty: none
    std::shared_ptr<ApartWork> listing_;
    std::shared_ptr<QList<FolderEntry>> listed_;
    QTimer looking_;
};

// Gives `field` a FileNameCompleter, in place of Qt's file system model, which reads and watches
// every folder typed on the window thread.
void giveFileCompleter(QLineEdit* field);

}  // namespace platform
