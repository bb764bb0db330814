// Contents tree, search panel, links, anchors and the history of the help window.
#include "HelpFolderEntries.h"
#include "HelpGlobals.h"
#include "HelpLinks.h"
#include "app/Pictures.h"
#include "HelpSearch.h"
#include "ItemKind.h"
#include "PageScripts.h"
#include "RuvEvaz.h"
#include "platform/Messages.h"
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

namespace help {
namespace {

// Column 0 holds the shown name and this column the absolute path. Contents rows and search rows
// both keep to this, which is why openRow can serve either list.
constexpr int kPathColumn = 2;

QIcon rowIcon(RowKind kind) {
    switch (kind) {
    case RowKind::Folder: return QIcon(app::bookgreen());
    case RowKind::Page: return QIcon(app::docwhite());
    case RowKind::Picture: return QIcon(app::fileimage());
    case RowKind::Movie: return QIcon(app::filevideo());
    case RowKind::Sound: return QIcon(app::fileaudio());
    case RowKind::None: break;
    }
    return {};
}

}  // namespace

// The item goes in at the current index and HistoryNum stays put, so it now points at the new
// item, and older entries move one index up. With [B, A] at index 0, visiting C gives [C, B, A];
// at index 1, it gives [B, C, A]. Lower indices are the "next" side, higher ones the "back" side.
void RuvEvaz::recordVisit(const QString& item) {
    HistoryFile.insert(HistoryNum, item);
    LoadHelpFile(item);
}

// Rows of one folder level in name order; the first level leaves out "images" and
// "media", which hold the pages' pictures and movies.
void RuvEvaz::listFolder(const QString& folder, QTreeWidgetItem* parent, bool firstLevel, int& counter) {
    QTreeWidget* list = helpList();
    counter = 0;
    for (const QFileInfo& entry : folderEntries(folder)) {
        // Counted before the entry is looked at, skipped entries included. The counter is the
        // caller's variable, so it survives an exception: a failure on the third entry leaves 3
        // for the error message.
        ++counter;
        // Like the search and the links, the tree never leads out of the help folder.
        if (canonicalInside(HelpFolder, entry.absoluteFilePath()).isEmpty()) continue;
        const QString name = entry.fileName();
        // The name test ignores case and applies to the first level alone; a folder called
        // "Images" further down is listed like any other.
        if (firstLevel && (name.compare(QLatin1String("images"), Qt::CaseInsensitive) == 0
                           || name.compare(QLatin1String("media"), Qt::CaseInsensitive) == 0))
            continue;
        const RowKind kind = rowKind(name, entry.isDir());
        if (kind == RowKind::None) continue;
        // Created without a parent; addChild or addTopLevelItem below hands ownership to the tree.
        // The checks that skip an entry all come before this point, so no row is left unowned by
        // them.
        auto* row = new QTreeWidgetItem;
        row->setText(0, kind == RowKind::Page ? shownPageName(name) : shownName(name));
        row->setIcon(0, rowIcon(kind));
        row->setText(kPathColumn, entry.absoluteFilePath());
        // The folder's children are not read yet, so without this policy the row would show no
        // expander and could not be opened by it. HelpList_DoubleClick also relies on it to
        // recognise a folder that is still unfilled.
        if (kind == RowKind::Folder) row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (parent) parent->addChild(row);
        else list->addTopLevelItem(row);
    }
    ++counter;
}

// Fills a folder row on demand, one level at a time, from the path stored in the row.
void RuvEvaz::HelpList_ExpandRow(QTreeWidgetItem* row) {
    int counter = 0;
    try {
        // Rows already present mean the folder was read before; listing again would double them. A
        // folder that gave no rows is read anew at each expansion.
        if (row->childCount() > 0) return;
        const QString folder = row->text(kPathColumn);
        // Checked again here because the disk may have changed between listing the row and
        // expanding it.
        if (canonicalInside(HelpFolder, folder).isEmpty()) return;
        listFolder(folder, row, false, counter);
    } catch (const std::exception&) {
        platform::MsgBox(QStringLiteral("Error: %1").arg(counter));
    }
}

void RuvEvaz::openRow(QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // The selection can be empty when a change is handled, so first() must not be reached before
    // this test.
    if (selected.isEmpty() || selected.first()->text(0).isEmpty()) return;
    const QString item = selected.first()->text(kPathColumn);
    // The no-match rows of the search carry no item.
    if (item.isEmpty()) return;
    recordVisit(item);
}

void RuvEvaz::HelpList_Change() { openRow(helpList()); }

void RuvEvaz::SearchList_Change() { openRow(searchList()); }

void RuvEvaz::HelpList_DoubleClick() {
    const QList<QTreeWidgetItem*> selected = helpList()->selectedItems();
    if (selected.isEmpty()) return;
    QTreeWidgetItem* row = selected.first();
    // A page row has neither the indicator policy nor children, so a double click leaves it alone.
    if (row->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator && row->childCount() == 0) return;
    row->setExpanded(!row->isExpanded());
}

void RuvEvaz::SearchBtn_Action() {
    QTreeWidget* results = searchList();
    // Cleared before the term is checked, so a refused search also leaves the list empty rather
    // than showing hits for an earlier term.
    results->clear();
    const QString term = searchField()->text();
    if (term.isEmpty() || term == QLatin1String(" ") || term == QLatin1String("  ")) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Please enter a keyword or phrase that you wish to search for."));
        return;
    }
    try {
        // Each hit becomes a row through the callback, with its path in the same column the
        // contents tree uses.
        searchFolder(HelpFolder, HelpFolder, term, SearchTags, [results](const SearchHit& hit) {
            auto* row = new QTreeWidgetItem;
            row->setText(0, hit.shownName);
            row->setIcon(0, rowIcon(RowKind::Page));
            row->setText(kPathColumn, hit.path);
            results->addTopLevelItem(row);
        });
    } catch (const SearchFailure&) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("An Internal Error occurred, preventing the search from being performed."));
        // Hits added before the failure stay in the list, and the no-match rows are not added.
        return;
    }
    if (results->topLevelItemCount() == 0) {
        results->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral(" ")}));
        results->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Sorry, No Matches Were Found.")}));
    }
    searchField()->setFocus();
    // With the term selected, typing a new one replaces it.
    searchField()->selectAll();
}

void RuvEvaz::BtnContents_Action() {
    qobject_cast<QPushButton*>(control(QStringLiteral("BtnContents")))->setChecked(true);
    qobject_cast<QPushButton*>(control(QStringLiteral("BtnSearch")))->setChecked(false);
    helpTabs()->setCurrentIndex(0);
}

void RuvEvaz::BtnSearch_Action() {
    qobject_cast<QPushButton*>(control(QStringLiteral("BtnSearch")))->setChecked(true);
    qobject_cast<QPushButton*>(control(QStringLiteral("BtnContents")))->setChecked(false);
    helpTabs()->setCurrentIndex(1);
    searchField()->setFocus();
}

// A caret placed inside a link follows it. The link is acted on once the view has
// finished its own handling of the click.
void RuvEvaz::HelpView_SelChange() {
    // Caret changes while a page is being loaded are not clicks and must not follow a link.
    if (loading_) return;
    const QTextCursor cursor = helpView()->textCursor();
    // Dragging over a link to select its text must not open it.
    if (cursor.hasSelection()) return;
    // Links belong to the rendered page; a text file or a picture on show has none.
    if (currentkind != QLatin1String("HTML")) return;
    const int c = cursor.position();
    // links and linkValues are parallel lists, matched by index. The search runs from the end, so
    // where ranges overlap the later entry wins.
    for (qsizetype i = page_.links.size() - 1; i >= 0; --i) {
        const TextRange& link = page_.links.at(i);
        // The end is exclusive: a link from 5 to 9 answers to caret positions 5 to 8, and 9 is
        // already outside.
        if (c < link.end && link.start <= c) {
            if (!HandleUrls) return;
            const QString target = page_.linkValues.at(i);
            // The target is captured by value because page_ may change before the timer fires.
            // Passing this as context drops the call if the window is destroyed first.
            QTimer::singleShot(0, this, [this, target] { followLink(target); });
            return;
        }
    }
}

void RuvEvaz::followLink(const QString& target) {
    switch (linkKind(target)) {
    case LinkKind::Anchor:
        // The first character is the marker, not part of the name: "#top" looks for "top". A jump
        // within the page adds nothing to the history.
        GotoAnchor(target.mid(1));
        return;
    case LinkKind::WebAddress:
        if (const auto address = webAddress(target)) QDesktopServices::openUrl(*address);
        return;
    case LinkKind::Script:
        RunUHScript(scriptOf(target), RuvEvazGlobals::UHScriptObject);
        return;
    case LinkKind::HelpFile:
        // A link that does not resolve from the page on show does nothing, and leaves the history
        // as it was.
        if (const auto item = resolveHelpLink(HelpFolder, pageOnShow_, target)) recordVisit(*item);
        return;
    }
}

// Scrolls to the line holding the anchor. The last of several equal names wins, and an unknown
// name leaves the view where it is.
void RuvEvaz::GotoAnchor(const QString& name) {
    for (qsizetype i = page_.anchorNames.size() - 1; i >= 0; --i) {
        if (page_.anchorNames.at(i) != name) continue;
        QTextEdit* view = helpView();
        // characterCount includes the closing paragraph separator, so the last valid position is
        // one less: with a count of 101, an anchor at 120 is brought back to 100.
        const int offset = std::min<int>(page_.anchorPos.at(i), view->document()->characterCount() - 1);
        const QTextBlock block = view->document()->findBlock(offset);
        if (!block.isValid()) return;
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        // line.y() counts from the top of the block's layout, so the layout's own position is
        // added. Without a valid line the top of the block is used.
        const qreal top = layout->position().y() + (line.isValid() ? line.y() : 0);
        view->verticalScrollBar()->setValue(int(top));
        return;
    }
}

// Older items have higher indices: in [C, B, A] a step from 0 to 1 loads B. It calls LoadHelpFile
// directly, since recordVisit would insert the item again. At the oldest item the index stays and
// that item is loaded once more.
void RuvEvaz::BtnBack_MouseDown() {
    setControlTop(QStringLiteral("BtnBack"), 4);
    const int last = int(HistoryFile.size()) - 1;
    if (HistoryNum < last) ++HistoryNum;
    const QString item = HistoryFile.at(HistoryNum);
    if (!item.isEmpty()) LoadHelpFile(item);
}

// The reverse of BtnBack_MouseDown, towards index 0, the newest end; there the same item is loaded
// again.
void RuvEvaz::BtnNext_MouseDown() {
    setControlTop(QStringLiteral("BtnNext"), 4);
    if (HistoryNum > 0) --HistoryNum;
    const QString item = HistoryFile.at(HistoryNum);
    if (!item.isEmpty()) LoadHelpFile(item);
}

void RuvEvaz::BtnHome_MouseDown() {
    setControlTop(QStringLiteral("BtnHome"), 4);
    // Going home counts as a visit, so Back returns to the page that was left.
    if (!StartPage.isEmpty()) recordVisit(StartPage);
}

}  // namespace help
