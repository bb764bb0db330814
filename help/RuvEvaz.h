#pragma once
// The help window: a contents tree and a search panel on the left, the page, picture or
// player panel on the right, a toolbar of Back, Next, Home, Copy and Print above it.
// Only RunRuvEvaz creates one; it deletes itself when closed.
#include "PageRenderer.h"
#include "platform/PrintSettings.h"
#include "platform/printjob/server/PrinterList.h"
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace help {

class MoviePlayer;
class PictureCanvas;
class GuideLines;

class RuvEvaz : public QWidget {
    Q_OBJECT
public:
    RuvEvaz();

    // Set by RunRuvEvaz before CustomizeHelp.
    QString HelpFolder;
    QString StartPage;  // empty: no start page
    QString FontName;
    QString AltFont;
    int SizeNormal = 0;
    int SizeH1 = 0;
    int SizeH2 = 0;
    int SizeH3 = 0;
    int SizeSmall = 0;
    bool SearchTags = false;
    bool AutoSet = false;
    bool StartError = false;
    bool HandleUrls = false;

    // Visited items, the item on show at HistoryNum; an empty entry stands for nothing.
    QStringList HistoryFile{QString()};
    int HistoryNum = 0;

    QString currentkind;
    QColor txtcolor = Qt::black;
    QColor linkcolor = Qt::black;
    double scalefactor = 0.0;
    int newX = 0;
    int newY = 0;

    // The anchors and links of the last page rendered.
    const RenderedPage& renderedPage() const { return page_; }

    void CustomizeHelp();
    void LoadNewPage(const QString& page);
    void LoadHelpFile(const QString& item);

    bool FontCheck() const;
    bool FontAvailable(const QString& fontName) const;
    int FontNum(const QString& fontName) const;

    void GotoAnchor(const QString& name);
    void ClearStyleData();

    // Controls by name (the 18 of the layout).
    QWidget* control(const QString& name) const { return controls_.value(name); }

    // The visit rule: insert at the position, which stays, then load.
    void recordVisit(const QString& item);

    void BtnBack_MouseDown();
    void BtnNext_MouseDown();
    void BtnHome_MouseDown();
    bool BtnCopy_MouseDown();
    void BtnPrint_MouseDown();

    void SearchBtn_Action();
    void BtnContents_Action();
    void BtnSearch_Action();

    // The divider between the panes at `p`, as a drop there leaves it.
    void LayoutPanes(int p);
    void RefitMedia();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        QRect rect;      // window coordinates
        int locks;       // LockLeft | LockTop | ...
        QWidget* container;
        QString containerName;
    };
    enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

    void buildControls();
    void place(const QString& name, QWidget* widget, QRect rect, int locks, const QString& containerName = {},
               QWidget* container = nullptr);
    QRect& rectOf(const QString& name) { return placements_[name].rect; }
    void applyPlacements();
    void followSize();
    void storeGeometry() const;
    void applyStoredGeometry();

    QTextEdit* helpView() const;
    QTreeWidget* helpList() const;
    QTreeWidget* searchList() const;
    QLineEdit* searchField() const;
    QStackedWidget* mediaTabs() const;
    QStackedWidget* helpTabs() const;
    MoviePlayer* avPlayer() const;
    PictureCanvas* canvas(const QString& name) const;
    void setControlTop(const QString& name, int top);

    // Contents tree.
    void listFolder(const QString& folder, QTreeWidgetItem* parent, bool firstLevel, int& counter);
    void HelpList_ExpandRow(QTreeWidgetItem* row);
    void HelpList_Change();
    void HelpList_DoubleClick();
    void SearchList_Change();
    void openRow(QTreeWidget* list);

    // Item loader paths.
    void loadText(const QString& item);
    void loadPage(const QString& item);
    void reportUnopenable();

    // Links.
    void HelpView_SelChange();
    void followLink(const QString& target);

    // Media.
    void DisplayImage(const QString& item);
    void DisplayVideo(const QString& item);
    void DisplayAudio(const QString& item);
    // Shows a movie or sound once the media engine has started, unless another item came first.
    void whenMediaStarted(std::function<void()> show);
    void fitMovie();
    bool fitPicture();
    void placeSoundPlayer();
    void mediaFailed();

    // Printing.
    bool PrintConfig(platform::PrintSettings& settings, const platform::PrinterList& printers);
    void PrintStyled(platform::PrintSettings& settings, const platform::PrinterList& printers);

    // Splitter.
    bool IsCursorGrabbing(int x, int y) const;

    QHash<QString, QWidget*> controls_;
    QHash<QString, Placement> placements_;
    QStringList placementOrder_;
    QSize layoutSize_;
    GuideLines* guideLines_ = nullptr;

    RenderedPage page_;
    QString pageOnShow_;  // the page whose links the view holds
    bool loading_ = false;
    QImage helppic;
    QSize vid;            // natural size of the movie on show; empty until known
    int mediaRequest_ = 0;  // counts the items loaded, so a movie or sound knows when it came too late
    // The page setup kept from the window's first print; none until then.
    std::optional<QPageLayout> PrintSettings_;

    bool dragging_ = false;
    int crntMouseX = 0;
    int crntRectX = 0;
};

}  // namespace help
