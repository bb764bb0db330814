// The item loader: every way of showing a help item ends here.
#include "HelpEncodings.h"
#include "ItemKind.h"
#include "MoviePlayer.h"
#include "PagePreparation.h"
#include "RuvEvaz.h"
#include "ShownPart.h"
#include "platform/Messages.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace help {
namespace {

const char* const kUnopenableText =
    "The requested file is either invalid or could not be found or there is not enough memory to open it.";

void setViewColours(QTextEdit& view, const QColor& background, const QColor& text) {
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    view.setPalette(palette);
}

}  // namespace

void RuvEvaz::reportUnopenable() {
    platform::Beep();
    platform::MsgBox(QString::fromLatin1(kUnopenableText));
}

void RuvEvaz::LoadHelpFile(const QString& item) {
    // A missing item returns before anything is touched, so the item on show stays and a playing
    // movie goes on.
    if (item.isEmpty() || !QFileInfo::exists(item)) return;
    // A movie or sound still waiting for the media engine compares this count with the one it
    // started from, so raising it keeps a late start from taking over the newer item.
    ++mediaRequest_;
    avPlayer()->stop();
    avPlayer()->setVisible(false);
    const ItemKind kind = itemKind(QFileInfo(item).fileName());
    switch (kind) {
    case ItemKind::Text:
        loadText(item);
        break;
    case ItemKind::Picture:
    case ItemKind::Movie:
    case ItemKind::Sound:
        helpView()->setVisible(false);
        helpView()->clear();
        if (kind == ItemKind::Picture) DisplayImage(item);
        else if (kind == ItemKind::Movie) DisplayVideo(item);
        else DisplayAudio(item);
        break;
    case ItemKind::Page:
        loadPage(item);
        break;
    // Leaves the text view and currentkind as they were, although the player has already been
    // stopped and hidden above.
    case ItemKind::None:
        break;
    }
}

void RuvEvaz::loadText(const QString& item) {
    currentkind = QStringLiteral("TEXT");
    control(QStringLiteral("HelpParse"))->setEnabled(true);
    QTextEdit* view = helpView();
    // Hidden while it is refilled, and shown again only once the new text is in place and scrolled
    // to the top.
    view->setVisible(false);
    QFont font = view->font();
    font.setPointSize(SizeNormal);
    font.setBold(false);
    font.setItalic(false);
    view->document()->setDefaultFont(font);
    // The palette may still hold the colours of a page shown earlier.
    setViewColours(*view, Qt::white, Qt::black);
    QFile file(item);
    // Only plain files are opened: reading a pipe or a device would never end.
    if (!QFileInfo(item).isFile() || !file.open(QIODevice::ReadOnly)) {
        // The view stays hidden, since it still holds the previous item's text.
        reportUnopenable();
        return;
    }
    const ShownPart part = readShownPart(file);
    QString text = decodeUndeclared(part.bytes);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (part.cut) text += cutNote();
    // Replacing the text and moving the cursor can emit cursorPositionChanged, which runs
    // HelpView_SelChange. The flag marks that time as the loader's own change and not a click by
    // the reader.
    loading_ = true;
    view->document()->setPlainText(text);
    view->setTextCursor(QTextCursor(view->document()));
    loading_ = false;
    view->verticalScrollBar()->setValue(0);
    view->setVisible(true);
    control(QStringLiteral("HelpParse"))->setEnabled(false);
    mediaTabs()->setCurrentIndex(0);
}

void RuvEvaz::loadPage(const QString& item) {
    currentkind = QStringLiteral("HTML");
    control(QStringLiteral("HelpParse"))->setEnabled(true);
    QTextEdit* view = helpView();
    view->setVisible(false);
    QFile file(item);
    // LoadHelpFile checked only that the item exists, which a folder passes too.
    if (!QFileInfo(item).isFile() || !file.open(QIODevice::ReadOnly)) {
        reportUnopenable();
        return;
    }
    const ShownPart part = readShownPart(file);
    const PreparedPage prepared = preparePage(part.bytes, QFileInfo(item).fileName());
    if (prepared.colours) {
        txtcolor = prepared.colours->text;
        linkcolor = prepared.colours->link;
        setViewColours(*view, prepared.colours->background, prepared.colours->text);
    }
    page_ = renderPage(prepared.text);
    // Added after rendering, so the note is not treated as page markup, and at the end, so it
    // shifts none of the text before it.
    if (part.cut) page_.text += cutNote();
    // Has to change together with page_, whose links belong to this item.
    pageOnShow_ = item;
    PageStyle style;
    style.font = view->font();
    style.sizeNormal = SizeNormal;
    style.sizeH1 = SizeH1;
    style.sizeH2 = SizeH2;
    style.sizeH3 = SizeH3;
    style.sizeSmall = SizeSmall;
    style.txtcolor = txtcolor;
    style.linkcolor = linkcolor;
    loading_ = true;
    showRenderedPage(*view, page_, style);
    loading_ = false;
    view->verticalScrollBar()->setValue(0);
    view->setVisible(true);
    control(QStringLiteral("HelpParse"))->setEnabled(false);
    mediaTabs()->setCurrentIndex(0);
}

void RuvEvaz::ClearStyleData() {
    QTextEdit* view = helpView();
    loading_ = true;
    // Going through plain text drops the fonts and colours applied to parts of the page. The
    // cursor returns to the start, while page_ keeps its anchors and links.
    const QString text = view->toPlainText();
    view->document()->setPlainText(QString());
    view->document()->setPlainText(text);
    view->setTextCursor(QTextCursor(view->document()));
    loading_ = false;
}

}  // namespace help
