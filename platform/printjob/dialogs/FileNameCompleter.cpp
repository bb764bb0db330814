#include "platform/printjob/dialogs/FileNameCompleter.h"
#include "platform/printjob/apart/PrintWorker.h"
#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLineEdit>

namespace platform {

namespace {

// How often a listing under way is looked at.
constexpr int kCompleterLookMs = 20;

// The folder of an absolute path, with its closing slash; empty for any other text, which Qt's
// file completer completes to nothing either.
QString folderOf(const QString& text) {
    if (!text.startsWith(QLatin1Char('/'))) return {};
    return text.left(text.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

// One folder's entries; each icon is looked up when first shown.
class FileNameCompleter::Entries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void show(const QString& folder, QList<FolderEntry> entries) {
        beginResetModel();
        folder_ = folder;
        entries_ = std::move(entries);
        icons_.clear();
        endResetModel();
    }
    const QString& folder() const { return folder_; }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(entries_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= entries_.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return entries_[index.row()].name;
        if (role == Qt::DecorationRole) return icon(index.row());
        return {};
    }

private:
    // As Qt's file system model shows it: the file's own icon, else a folder's or a file's.
    QIcon icon(int row) const {
        if (const auto known = icons_.constFind(row); known != icons_.cend()) return *known;
        const FolderEntry& entry = entries_[row];
        QIcon icon = provider_.icon(QFileInfo(folder_ + entry.name));
        if (icon.isNull())
            icon = provider_.icon(entry.isFolder ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
        icons_.insert(row, icon);
        return icon;
    }

    QString folder_;
    QList<FolderEntry> entries_;
    QAbstractFileIconProvider provider_;
    mutable QHash<int, QIcon> icons_;
};

FileNameCompleter::FileNameCompleter(QLineEdit* field)
    : QCompleter(field), field_(field), entries_(new Entries(this)) {
    setModel(entries_);
    connect(field, &QLineEdit::textEdited, this, &FileNameCompleter::follow);
    looking_.setInterval(kCompleterLookMs);
    connect(&looking_, &QTimer::timeout, this, &FileNameCompleter::takeListing);
}

FileNameCompleter::~FileNameCompleter() {
    // A listing under way stops; what it read goes on the worker.
    if (listing_) listing_->cancel();
}

QStringList FileNameCompleter::splitPath(const QString& path) const {
    return {path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)};
}

QString FileNameCompleter::pathFromIndex(const QModelIndex& index) const {
    return entries_->folder() + index.data().toString();
}

void FileNameCompleter::follow(const QString& text) {
    const QString folder = folderOf(text);
    if (folder == listedFolder_) return;
    listedFolder_ = folder;
    if (listing_) listing_->cancel();
    listing_.reset();
    listed_.reset();
    looking_.stop();
    entries_->show(folder, {});
    if (folder.isEmpty()) return;
    // Told through the heap, which the worker's hand-over publishes. The worker reads a copy of the
    // folder's name of its own: a text shared with this thread's copies, which Qt lets go inside its
    // library where ThreadSanitizer does not see their shared count, could seem freed unordered.
    listed_ = std::make_shared<QList<FolderEntry>>();
    listing_ = runApart([folder = QString(folder.constData(), folder.size()), listed = listed_](ApartWork& work) {
        *listed = listFolder(folder, work);
    });
    looking_.start();
}

void FileNameCompleter::takeListing() {
    if (!listing_->isDone()) return;
    looking_.stop();
    entries_->show(listedFolder_, std::move(*listed_));
    listing_.reset();
    listed_.reset();
    // As Qt's completer does once a folder is read: a name typed meanwhile is completed now.
    const QString text = field_->text();
    if (field_->hasFocus() && folderOf(text) == listedFolder_ && text != listedFolder_ && !popup()->isVisible()) {
        setCompletionPrefix(text);
        complete();
    }
}

void giveFileCompleter(QLineEdit* field) {
    // The field deletes a completer of its own.
    field->setCompleter(new FileNameCompleter(field));
}

}  // namespace platform
