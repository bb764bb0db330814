/*
 * Builds the help window, lays its controls out by hand and remembers where it stood.
 * buildControls registers each control with a rectangle in window coordinates and the edges it is
 * locked to; followSize changes those rectangles by the difference in window size, and
 * applyPlacements turns them into widget geometry. A lasting move must therefore change the stored
 * rectangle, since the next layout overwrites geometry set on the widget itself. Position and size
 * live in RuvEvazGlobals, outside the window, so a later window opens where the last one stood.
 * CustomizeHelp needs the public settings filled in first.
 */
#include "RuvEvaz.h"
#include "HelpCanvases.h"
#include "HelpGlobals.h"
#include "app/Pictures.h"
#include "MoviePlayer.h"
#include "platform/Messages.h"
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace help {
namespace {

constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 300;

QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QTextEdit* makeTextView(const QString& name) {
    auto* view = new QTextEdit;
    view->setObjectName(name);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setAcceptRichText(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    // Fixed colours keep the text black on white even under a dark desktop theme.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view->setPalette(palette);
    return view;
}

QTreeWidget* makeList(const QString& name) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setColumnCount(3);
    list->setHeaderHidden(true);
    list->hideColumn(1);
    list->hideColumn(2);
    // Double clicks in the contents tree go to HelpList_DoubleClick, so the tree must not also
    // open or close the row by itself.
    list->setExpandsOnDoubleClick(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setFont(pixelFont(QString(), 10));
    return list;
}

}  // namespace

RuvEvaz::RuvEvaz() {
    setObjectName(QStringLiteral("RuvEvaz"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    setMinimumSize(400, 200);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);
    // Has to match the size just set and the rectangles in buildControls, because followSize
    // measures the first change from it.
    layoutSize_ = QSize(kDesignWidth, kDesignHeight);
    buildControls();
    // Created last so that it stacks above the controls, and as large as the window's maximum size
    // so that no resize has to touch it.
    guideLines_ = new GuideLines(this);
    guideLines_->setGeometry(0, 0, 32000, 32000);
    auto* closeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    // Open handlers.
    HistoryNum = 0;
    HandleUrls = true;
}

// The rectangle is in window coordinates even for a control inside a panel. `container` is the
// panel that becomes the parent, while `containerName` is the stacked widget whose position
// applyPlacements subtracts; that one must be placed as well, or the offset would come from an
// empty entry.
void RuvEvaz::place(const QString& name, QWidget* widget, QRect rect, int locks, const QString& containerName,
                    QWidget* container) {
    widget->setObjectName(name);
    widget->setParent(container ? container : this);
    controls_.insert(name, widget);
    placements_.insert(name, Placement{widget, rect, locks, container, containerName});
    placementOrder_ << name;
}

void RuvEvaz::buildControls() {
    constexpr int LTRB = LockLeft | LockTop | LockRight | LockBottom;
    constexpr int LT = LockLeft | LockTop;
    constexpr int LTB = LockLeft | LockTop | LockBottom;

    auto* media = new QStackedWidget;
    place(QStringLiteral("MediaTabs"), media, {208, 22, 400, 278}, LTRB);
    QWidget* textPanel = new QWidget;
    QWidget* picturePanel = new QWidget;
    QWidget* playerPanel = new QWidget;
    // The order fixes the indices passed to setCurrentIndex: 0 for text, 1 for pictures, 2 for the
    // player.
    for (QWidget* panel : {textPanel, picturePanel, playerPanel}) media->addWidget(panel);
    const QString mediaTabs = QStringLiteral("MediaTabs");

    // Lies beneath HelpView at almost the same rectangle, so it is what the text panel shows while
    // the loader hides HelpView.
    place(QStringLiteral("HelpParse"), makeTextView(QString()), {209, 22, 392, 263}, LTRB, mediaTabs, textPanel);
    QTextEdit* view = makeTextView(QString());
    place(QStringLiteral("HelpView"), view, {209, 22, 392, 264}, LTRB, mediaTabs, textPanel);
    connect(view, &QTextEdit::cursorPositionChanged, this, &RuvEvaz::HelpView_SelChange);
    auto* imageCanvas = new PictureCanvas;
    imageCanvas->setFocusPolicy(Qt::NoFocus);
    place(QStringLiteral("ImageCanvas"), imageCanvas, {208, 22, 391, 264}, LTRB, mediaTabs, picturePanel);
    auto* player = new MoviePlayer;
    place(QStringLiteral("AVPlayer"), player, {209, 23, 100, 100}, LT, mediaTabs, playerPanel);
    // The size is reported some time after the movie is opened. If another kind of item is on show
    // by then, the size is ignored.
    connect(player, &MoviePlayer::naturalSizeKnown, this, [this](QSize size) {
        if (currentkind != QLatin1String("VIDEO")) return;
        vid = size;
        fitMovie();
    });
    connect(player, &MoviePlayer::failed, this, [this] {
        if (currentkind == QLatin1String("VIDEO") || currentkind == QLatin1String("AUDIO")) mediaFailed();
    });

    auto* tabs = new QStackedWidget;
    place(QStringLiteral("HelpTabs"), tabs, {-1, 22, 202, 294}, LTB);
    QWidget* contentsPanel = new QWidget;
    QWidget* searchPanel = new QWidget;
    tabs->addWidget(contentsPanel);
    tabs->addWidget(searchPanel);
    const QString helpTabs = QStringLiteral("HelpTabs");

    auto* field = new QLineEdit;
    field->setFont(pixelFont(QString(), 12));
    place(QStringLiteral("SearchField"), field, {5, 28, 110, 22}, LT, helpTabs, searchPanel);
    QTreeWidget* contents = makeList(QString());
    place(QStringLiteral("HelpList"), contents, {-1, 22, 201, 279}, LTB, helpTabs, contentsPanel);
    connect(contents, &QTreeWidget::itemExpanded, this, &RuvEvaz::HelpList_ExpandRow);
    // Collapsing deletes the child rows, so no pointer to one may be kept once its parent is
    // closed.
    connect(contents, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* row) { qDeleteAll(row->takeChildren()); });
    connect(contents, &QTreeWidget::itemSelectionChanged, this, &RuvEvaz::HelpList_Change);
    connect(contents, &QTreeWidget::itemDoubleClicked, this, &RuvEvaz::HelpList_DoubleClick);
    QTreeWidget* results = makeList(QString());
    place(QStringLiteral("SearchList"), results, {-1, 56, 201, 245}, LTB, helpTabs, searchPanel);
    connect(results, &QTreeWidget::itemSelectionChanged, this, &RuvEvaz::SearchList_Change);
    auto* find = new QPushButton(QStringLiteral("Find"));
    find->setFont(pixelFont(QString(), 12));
    find->setDefault(true);
    place(QStringLiteral("SearchBtn"), find, {120, 28, 74, 20}, 0, helpTabs, searchPanel);
    connect(find, &QPushButton::clicked, this, &RuvEvaz::SearchBtn_Action);
    connect(field, &QLineEdit::returnPressed, find, &QPushButton::click);

    auto* contentsButton = new QPushButton(QStringLiteral("Contents"));
    auto* searchButton = new QPushButton(QStringLiteral("Search"));
    for (QPushButton* button : {contentsButton, searchButton}) {
        button->setCheckable(true);
        button->setFont(pixelFont(QString(), 12));
        button->setFocusPolicy(Qt::NoFocus);
    }
    contentsButton->setChecked(true);
    place(QStringLiteral("BtnContents"), contentsButton, {0, 0, 100, 22}, LT);
    place(QStringLiteral("BtnSearch"), searchButton, {100, 0, 100, 22}, LockTop);
    connect(contentsButton, &QPushButton::clicked, this, &RuvEvaz::BtnContents_Action);
    connect(searchButton, &QPushButton::clicked, this, &RuvEvaz::BtnSearch_Action);

    auto* grabberCanvas = new PictureCanvas;
    // Lets presses on the grabber reach the window, whose own mouse events work the divider.
    grabberCanvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(QStringLiteral("VertGrabber"), grabberCanvas, {203, 140, 3, 24}, LockLeft);

    struct ToolbarButton {
        const char* name;
        QRect rect;
    };
    for (const ToolbarButton& button : {ToolbarButton{"BtnBack", {215, 3, 16, 15}}, ToolbarButton{"BtnNext", {245, 3, 16, 15}},
                                        ToolbarButton{"BtnHome", {275, 3, 17, 15}}, ToolbarButton{"BtnCopy", {310, 3, 14, 15}},
                                        ToolbarButton{"BtnPrint", {340, 3, 16, 15}}}) {
        const QString name = QString::fromLatin1(button.name);
        auto* canvas = new PictureCanvas;
        place(name, canvas, button.rect, LT);
        // Releasing the mouse returns the button to its resting top of 3, the same value as in the
        // table above.
        canvas->mouseUp = [this, name] { setControlTop(name, 3); };
    }
    canvas(QStringLiteral("BtnBack"))->mouseDown = [this] { BtnBack_MouseDown(); };
    canvas(QStringLiteral("BtnNext"))->mouseDown = [this] { BtnNext_MouseDown(); };
    canvas(QStringLiteral("BtnHome"))->mouseDown = [this] { BtnHome_MouseDown(); };
    canvas(QStringLiteral("BtnCopy"))->mouseDown = [this] { BtnCopy_MouseDown(); };
    canvas(QStringLiteral("BtnPrint"))->mouseDown = [this] { BtnPrint_MouseDown(); };
    for (const auto& [name, picture] : {std::pair{"BtnBack", &app::navback}, std::pair{"BtnNext", &app::navnext},
                                        std::pair{"BtnHome", &app::navhome}, std::pair{"BtnCopy", &app::navcopy},
                                        std::pair{"BtnPrint", &app::navprint}, std::pair{"VertGrabber", &app::grabber}})
        canvas(QString::fromLatin1(name))->setBackdrop(picture().toImage());
    canvas(QStringLiteral("BtnBack"))->setToolTip(QStringLiteral("Back"));
    canvas(QStringLiteral("BtnNext"))->setToolTip(QStringLiteral("Next"));
    canvas(QStringLiteral("BtnHome"))->setToolTip(QStringLiteral("Home"));
    canvas(QStringLiteral("BtnCopy"))->setToolTip(QStringLiteral("Copy"));
    canvas(QStringLiteral("BtnPrint"))->setToolTip(QStringLiteral("Print"));
    applyPlacements();
}

void RuvEvaz::applyPlacements() {
    for (const QString& name : placementOrder_) {
        const Placement& placement = placements_[name];
        QRect rect = placement.rect;
        // A child widget is positioned relative to its parent, so the stacked widget's corner is
        // taken off. SearchField at (5, 28) inside HelpTabs at (-1, 22) ends up at (6, 6).
        if (placement.container) rect.translate(-placements_[placement.containerName].rect.topLeft());
        placement.widget->setGeometry(rect);
    }
}

// Controls keep their distance to the edges they are locked to; locked to both, they grow.
void RuvEvaz::followSize() {
    // Measured from the last layout and not from the design size, so changes made to the
    // rectangles in between, such as a fitted movie, are kept.
    const int dw = width() - layoutSize_.width();
    const int dh = height() - layoutSize_.height();
    if (dw == 0 && dh == 0) return;
    for (Placement& placement : placements_) {
        QRect& rect = placement.rect;
        // From 600x300 to 700x350, MediaTabs is locked on all sides and grows from 400x278 to
        // 500x328, while HelpList keeps its width of 201 and grows only in height, from 279 to
        // 329. A control without a right or bottom lock stays put on that axis.
        if ((placement.locks & LockLeft) && (placement.locks & LockRight)) rect.setWidth(rect.width() + dw);
        else if (placement.locks & LockRight) rect.translate(dw, 0);
        if ((placement.locks & LockTop) && (placement.locks & LockBottom)) rect.setHeight(rect.height() + dh);
        else if (placement.locks & LockBottom) rect.translate(0, dh);
    }
    layoutSize_ = size();
    applyPlacements();
}

void RuvEvaz::setControlTop(const QString& name, int top) {
    rectOf(name).moveTop(top);
    applyPlacements();
}

// These find controls by the names given to place(), so a misspelt name or a changed widget type
// yields null at run time and no compile error.
QTextEdit* RuvEvaz::helpView() const { return qobject_cast<QTextEdit*>(control(QStringLiteral("HelpView"))); }
QTreeWidget* RuvEvaz::helpList() const { return qobject_cast<QTreeWidget*>(control(QStringLiteral("HelpList"))); }
QTreeWidget* RuvEvaz::searchList() const { return qobject_cast<QTreeWidget*>(control(QStringLiteral("SearchList"))); }
QLineEdit* RuvEvaz::searchField() const { return qobject_cast<QLineEdit*>(control(QStringLiteral("SearchField"))); }
QStackedWidget* RuvEvaz::mediaTabs() const { return qobject_cast<QStackedWidget*>(control(QStringLiteral("MediaTabs"))); }
QStackedWidget* RuvEvaz::helpTabs() const { return qobject_cast<QStackedWidget*>(control(QStringLiteral("HelpTabs"))); }
MoviePlayer* RuvEvaz::avPlayer() const { return qobject_cast<MoviePlayer*>(control(QStringLiteral("AVPlayer"))); }
PictureCanvas* RuvEvaz::canvas(const QString& name) const { return qobject_cast<PictureCanvas*>(control(name)); }

void RuvEvaz::storeGeometry() const {
    // Excludes the window frame, as setGeometry does, so storing and restoring does not shift the
    // window by its title bar.
    const QRect frame = geometry();
    RuvEvazGlobals::UHelpLeft = frame.x();
    RuvEvazGlobals::UHelpTop = frame.y();
    RuvEvazGlobals::UHelpWidth = frame.width();
    RuvEvazGlobals::UHelpHeight = frame.height();
}

void RuvEvaz::applyStoredGeometry() {
    // Copied first because resizing a visible window runs resizeEvent, which stores the current
    // position over these globals.
    const int left = RuvEvazGlobals::UHelpLeft;
    const int top = RuvEvazGlobals::UHelpTop;
    resize(RuvEvazGlobals::UHelpWidth, RuvEvazGlobals::UHelpHeight);
    // A hidden window gets its resize event only when shown, so the layout is brought up to date
    // here. If resizeEvent has already done it, the difference is zero and nothing moves.
    followSize();
    setGeometry(left, top, width(), height());
}

void RuvEvaz::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Must come before RefitMedia, which fits pictures and movies to the ImageCanvas rectangle
    // updated here.
    followSize();
    RefitMedia();
    if (isVisible()) storeGeometry();
}

void RuvEvaz::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) storeGeometry();
}

void RuvEvaz::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) storeGeometry();
}

void RuvEvaz::closeEvent(QCloseEvent* event) {
    // The window is deleted after closing, so this is the last chance to store its geometry for
    // the next one.
    storeGeometry();
    avPlayer()->stop();
    QWidget::closeEvent(event);
}

void RuvEvaz::LoadNewPage(const QString& page) {
    applyStoredGeometry();
    if (page.isEmpty()) return;
    // Inserting at the position puts the new page there and pushes the older ones up by one: at
    // position 0, the list ("a", "") becomes ("b", "a", ""). HistoryNum must lie between 0 and the
    // list's size.
    HistoryFile.insert(HistoryNum, page);
    LoadHelpFile(page);
}

void RuvEvaz::CustomizeHelp() {
    // Declared outside the try block so that the handler can show the value listFolder left in it.
    int counter = 0;
    try {
        StartError = false;
        applyStoredGeometry();
        const QString font = FontCheck() ? FontName : AltFont;
        QFont viewFont(font);
        // Qt rejects a point size of zero or less, and SizeNormal is 0 until it is set.
        viewFont.setPointSize(SizeNormal > 0 ? SizeNormal : 12);
        helpView()->setFont(viewFont);
        helpList()->setFont(pixelFont(font, 10));
        searchList()->setFont(pixelFont(font, 10));
        searchField()->setFont(pixelFont(font, 12));
        const QFileInfo folder(HelpFolder);
        if (HelpFolder.isEmpty() || !folder.isDir()) {
            platform::Beep();
            platform::MsgBox(QStringLiteral("The \"%1\" folder is missing! This folder must remain in the same "
                                            "directory as the application.")
                                 .arg(folder.fileName()));
            StartError = true;
            return;
        }
        listFolder(HelpFolder, nullptr, true, counter);
        if (!StartPage.isEmpty()) {
            HistoryFile.insert(HistoryNum, StartPage);
            LoadHelpFile(StartPage);
        }
    } catch (const std::exception&) {
        platform::MsgBox(QStringLiteral("Error: %1").arg(counter));
    }
}

bool RuvEvaz::FontCheck() const { return FontAvailable(FontName); }

bool RuvEvaz::FontAvailable(const QString& fontName) const { return FontNum(fontName) >= 0; }

int RuvEvaz::FontNum(const QString& fontName) const {
    // The name must match in full apart from case, so "arial" finds "Arial". The index refers only
    // to this list of families; -1 means not installed.
    const QStringList families = QFontDatabase::families();
    for (int index = 0; index < families.size(); ++index) {
        if (families.at(index).compare(fontName, Qt::CaseInsensitive) == 0) return index;
    }
    return -1;
}

}  // namespace help
