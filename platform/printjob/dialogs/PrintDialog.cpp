#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/files/TypedPath.h"
#include "platform/printjob/dialogs/FileNameCompleter.h"
#include "platform/printjob/runs/PageChoice.h"
#include "platform/printjob/dialogs/PageSetupDialog.h"
#include "platform/printjob/pdf/PdfDestination.h"
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/dialogs/PrinterProperties.h"
#include "platform/printjob/server/PrinterQueue.h"
#include "platform/printjob/server/PrinterQuestion.h"
#include "platform/printjob/pdf/WriteFailure.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace platform {

namespace {

const QString kPdfEntry = QStringLiteral("Print to File (PDF)");
constexpr int kMostCopies = 999;

// The file proposed for a printout: its name, less any ending, with ".pdf", in the current folder
// where that lies in the home folder, else in the home folder.
QString proposedFile(const QString& docName) {
    QString home = QDir::homePath();
    if (!home.endsWith('/')) home += '/';
    QString folder = QDir::currentPath();
    if (!folder.endsWith('/')) folder += '/';
    if (!folder.startsWith(home)) folder = home;
    if (docName.isEmpty()) return folder + QStringLiteral("print.pdf");
    const QRegularExpressionMatch ending = QRegularExpression(QStringLiteral("^(.*)\\.\\S+$")).match(docName);
    return folder + (ending.hasMatch() ? ending.captured(1) : docName) + QStringLiteral(".pdf");
}

template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

PrintDialog::PrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, PrintDialogTell tell,
                         std::optional<PrinterList> known, const ServerPatience& patience)
    : QDialog(parent), settings_(settings), chosen_(settings), tell_(std::move(tell)), proposedTo_(pageCount),
      printers_(known.value_or(PrinterList{})), asksForPrinters_(!known), patience_(patience) {
    setObjectName(QStringLiteral("printDialog"));
    setWindowTitle(QStringLiteral("Print"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildPrinterBox());
    options_ = named(new QTabWidget(this), "options");
    auto* copiesTab = new QWidget(options_);
    auto* copiesLayout = new QHBoxLayout(copiesTab);
    copiesLayout->addWidget(buildRangeBox(copiesTab), 1);
    copiesLayout->addWidget(buildOutputBox(copiesTab));
    options_->addTab(copiesTab, QStringLiteral("Copies"));
    options_->addTab(buildOptionsTab(), QStringLiteral("Options"));
    // Folded away until asked for, as in Qt's dialog.
    options_->hide();
    layout->addWidget(options_);
    layout->addLayout(buildButtonRow());
    // It may be made larger, to show a long path whole.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    paperChosen_ = settings_.paperChosen;
    followTo();
    printerChosen();
}

PrintDialog::~PrintDialog() = default;

// "Options >>" unfolds the options; Print is the button Return presses.
QLayout* PrintDialog::buildButtonRow() {
    auto* row = new QHBoxLayout;
    fold_ = named(new QPushButton(QStringLiteral("&Options >>"), this), "fold");
    fold_->setAutoDefault(false);
    connect(fold_, &QPushButton::clicked, this, [this] {
        options_->setVisible(!options_->isVisible());
        fold_->setText(options_->isVisible() ? QStringLiteral("&Options <<") : QStringLiteral("&Options >>"));
        fitOptions();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Print"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintDialog::reject);
    row->addWidget(fold_);
    row->addStretch();
    row->addWidget(buttons);
    return row;
}

QGroupBox* PrintDialog::buildPrinterBox() {
    auto* box = named(new QGroupBox(QStringLiteral("Printer"), this), "printerBox");
    auto* grid = new QGridLayout(box);
    printerList_ = named(new QComboBox(box), "printers");
    printerList_->addItem(kPdfEntry, QString());
    printerList_->setMinimumContentsLength(24);
    properties_ = named(new QPushButton(QStringLiteral("P&roperties"), box), "properties");
    properties_->setAutoDefault(false);
    location_ = named(new QLabel(box), "location");
    type_ = named(new QLabel(box), "type");
    fileLabel_ = new QLabel(QStringLiteral("Output &file:"), box);
    file_ = named(new QLineEdit(settings_.outputFile.isEmpty() ? proposedFile(settings_.docName) : settings_.outputFile,
                                box),
                  "filename");
    fileLabel_->setBuddy(file_);
    fileBrowser_ = named(new QToolButton(box), "fileBrowser");
    fileBrowser_->setText(QStringLiteral("..."));
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), box);
    nameLabel->setBuddy(printerList_);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(printerList_, 0, 1);
    grid->addWidget(properties_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Location:"), box), 1, 0);
    grid->addWidget(location_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type:"), box), 2, 0);
    grid->addWidget(type_, 2, 1, 1, 2);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(fileBrowser_);
    grid->addWidget(fileLabel_, 3, 0);
    grid->addLayout(fileRow, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(printerList_, &QComboBox::currentIndexChanged, this, &PrintDialog::printerChosen);
    connect(properties_, &QPushButton::clicked, this, &PrintDialog::showProperties);
    connect(fileBrowser_, &QToolButton::clicked, this, &PrintDialog::browse);
    giveFileCompleter(file_);
    return box;
}

QGroupBox* PrintDialog::buildRangeBox(QWidget* tab) {
    auto* box = named(new QGroupBox(QStringLiteral("Print range"), tab), "rangeBox");
    auto* grid = new QGridLayout(box);
    all_ = named(new QRadioButton(QStringLiteral("Print all"), box), "printAll");
    range_ = named(new QRadioButton(QStringLiteral("Pages from"), box), "printRange");
    from_ = named(new QSpinBox(box), "from");
    to_ = named(new QSpinBox(box), "to");
    pagesChosen_ = named(new QRadioButton(QStringLiteral("Pages"), box), "pagesRadioButton");
    pages_ = named(new QLineEdit(box), "pagesLineEdit");
    pageSet_ = named(new QComboBox(box), "pageSetCombo");
    pageSet_->addItems({QStringLiteral("All Pages"), QStringLiteral("Odd Pages"), QStringLiteral("Even Pages")});
    // The paper chosen may give the printout more pages than the count it opens with, so a range
    // may name any page up to one past every printout's last.
    for (QSpinBox* page : {from_, to_}) {
        page->setRange(1, kEveryPageAfter);
        page->setEnabled(false);
    }
    from_->setValue(1);
    to_->setValue(std::max(proposedTo_, 1));
    pages_->setEnabled(false);
    all_->setChecked(true);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(from_, 1);
    rangeRow->addWidget(new QLabel(QStringLiteral("to"), box));
    rangeRow->addWidget(to_, 1);
    grid->addWidget(all_, 0, 0, 1, 2);
    grid->addWidget(range_, 1, 0);
    grid->addLayout(rangeRow, 1, 1);
    grid->addWidget(pagesChosen_, 2, 0);
    grid->addWidget(pages_, 2, 1);
    auto* pageSetRow = new QHBoxLayout;
    pageSetRow->addWidget(new QLabel(QStringLiteral("Page Set:"), box));
    pageSetRow->addStretch();
    pageSetRow->addWidget(pageSet_);
    grid->addLayout(pageSetRow, 3, 0, 1, 2);
    connect(range_, &QRadioButton::toggled, from_, &QSpinBox::setEnabled);
    connect(range_, &QRadioButton::toggled, to_, &QSpinBox::setEnabled);
    connect(pagesChosen_, &QRadioButton::toggled, pages_, &QLineEdit::setEnabled);
    // Only what the printouts obey is offered: a range of pages when they are counted.
    box->setVisible(proposedTo_ > 0);
    return box;
}

QGroupBox* PrintDialog::buildOutputBox(QWidget* tab) {
    auto* box = named(new QGroupBox(QStringLiteral("Output Settings"), tab), "outputBox");
    auto* grid = new QGridLayout(box);
    copies_ = named(new QSpinBox(box), "copies");
    copies_->setRange(1, kMostCopies);
    copies_->setValue(std::clamp(settings_.copies, 1, kMostCopies));
    collate_ = named(new QCheckBox(QStringLiteral("Collate"), box), "collate");
    collate_->setChecked(settings_.collate);
    reverse_ = named(new QCheckBox(QStringLiteral("Reverse"), box), "reverse");
    reverse_->setChecked(settings_.lastPageFirst);
    grid->addWidget(new QLabel(QStringLiteral("Copies:"), box), 0, 0);
    grid->addWidget(copies_, 0, 1);
    grid->addWidget(collate_, 1, 0, 1, 2);
    grid->addWidget(reverse_, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return box;
}

QWidget* PrintDialog::buildOptionsTab() {
    auto* tab = new QWidget(options_);
    auto* layout = new QVBoxLayout(tab);
    auto* box = named(new QGroupBox(QStringLiteral("Double Sided Printing"), tab), "duplexBox");
    auto* choices = new QVBoxLayout(box);
    sides_ = new QButtonGroup(box);
    const struct {
        const char* name;
        const char* text;
        PrintSettings::Sides sides;
    } sides[] = {{"noDuplex", "Off", PrintSettings::Sides::OneSided},
                 {"duplexLong", "Long side binding", PrintSettings::Sides::LongEdge},
                 {"duplexShort", "Short side binding", PrintSettings::Sides::ShortEdge}};
    for (const auto& side : sides) {
        auto* choice = named(new QRadioButton(QString::fromLatin1(side.text), box), side.name);
        sides_->addButton(choice, int(side.sides));
        choices->addWidget(choice);
    }
    choices->addStretch();
    sides_->button(int(PrintSettings::Sides::OneSided))->setChecked(true);
    connect(sides_, &QButtonGroup::idClicked, this, [this] {
        sidesChosen_ = true;
        markSidesConflict();
    });
    layout->addWidget(box);
    return tab;
}

// Unfolded or folded, the dialog is as high as it needs, and keeps the width it was given.
void PrintDialog::fitOptions() {
    layout()->activate();
    resize(std::max(width(), minimumSizeHint().width()), sizeHint().height());
}

int PrintDialog::exec() {
    if (asksForPrinters_) {
        question_ = std::make_unique<PrinterQuestion>(this, printerList_, settings_.docName, patience_);
        // Taken after the input that came with the answer: a key pressed while the dialog showed
        // a PDF file alone acts on it. The server answering again, the word that it does not
        // answer no longer holds.
        connect(
            question_.get(), &PrinterQuestion::answered, this,
            [this] {
                if (!question_) return;
                if (std::exchange(toldSilent_, false)) messages().withdrawMsgBox(printServerSilentAtOpening());
                offer(question_->printers());
            },
            Qt::QueuedConnection);
        connect(
            question_.get(), &PrinterQuestion::gaveUp, this,
            [this] {
                toldSilent_ = true;
                tell_(printServerSilentAtOpening());
            },
            Qt::QueuedConnection);
        qApp->installEventFilter(this);
        question_->ask();
    } else {
        offer(printers_);
    }
    const int result = QDialog::exec();
    qApp->removeEventFilter(this);
    question_.reset();
    return result;
}

bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool pressed = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    if (pressed && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) userActed_ = true;
    if (event->type() == QEvent::Hide && watched == printerList_->view()->window() && held_)
        QMetaObject::invokeMethod(this, [this] { offer(*std::exchange(held_, std::nullopt)); }, Qt::QueuedConnection);
    return false;
}

// Each printer before the PDF file; the printer proposed, else the default, is chosen unless the
// user did anything already.
void PrintDialog::offer(const PrinterList& list) {
    if (printerList_->view()->isVisible()) {
        held_ = list;
        return;
    }
    printers_ = list;
    for (qsizetype at = 0; at < list.printers.size(); ++at)
        printerList_->insertItem(int(at), list.printers[at].name, list.printers[at].name);
    const QString proposed = list.find(settings_.printer) ? settings_.printer : list.defaultPrinter;
    if (!userActed_ && !proposed.isEmpty()) printerList_->setCurrentIndex(printerList_->findData(proposed));
}

const PrinterDescription* PrintDialog::chosenPrinter() const {
    return printers_.find(printerList_->currentData().toString());
}

// The paper chosen is kept where the printer offers it, else the printer's own like it; where the
// user chose none, the paper the user set for the printer, else its own default, else the one
// like the locale's. Two-sided printing is the printer's own until the user chooses. The choices
// only a printer's queue applies are offered for a printer.
void PrintDialog::printerChosen() {
    const PrinterDescription* printer = chosenPrinter();
    location_->setText(printer ? printer->location : QStringLiteral("Local file"));
    type_->setText(printer ? printer->type : QStringLiteral("Write PDF file"));
    for (QWidget* fileControl : std::initializer_list<QWidget*>{fileLabel_, file_, fileBrowser_})
        fileControl->setEnabled(!printer);
    pagesChosen_->setEnabled(printer);
    pageSet_->setEnabled(printer);
    for (QAbstractButton* side : sides_->buttons())
        side->setEnabled(sides_->id(side) == int(PrintSettings::Sides::OneSided) || (printer && printer->twoSided));
    if (!sidesChosen_)
        sides_->button(int(printer ? printer->sides : PrintSettings::Sides::OneSided))->setChecked(true);
    if (!sides_->checkedButton()->isEnabled()) sides_->button(int(PrintSettings::Sides::OneSided))->setChecked(true);
    if (!paperChosen_) chosen_.paper = settings_.paper;
    chosen_.unprintable = {};
    chosen_.media.clear();
    if (const PrinterPaper* paper = printer ? paperProposed(*printer) : nullptr) choosePaper(chosen_, *paper);
    markSidesConflict();
}

const PrinterPaper* PrintDialog::paperProposed(const PrinterDescription& printer) const {
    const PrinterPaper* proposed = paperChosen_ ? nullptr : printer.usersPaper();
    if (!proposed && !paperChosen_) proposed = printer.ownPaper();
    return proposed ? proposed : printer.paperLike(chosen_.paper);
}

// A server silent meanwhile leaves the printer as the server listed it, asked again next time.
ServerAnswer PrintDialog::askOwnDescription(const QString& printer) {
    const PrinterDescription* listed = printers_.find(printer);
    if (!listed || listed->ownDescriptionAsked) return ServerAnswer::Answered;
    // Told through the heap, which the hand-over at the question's end publishes.
    const auto described = std::make_shared<PrinterDescription>(*listed);
    const ServerAnswer answer = askPrintServer(
        this, settings_.docName, [described](ApartWork& work) { return askForOwnDescription(work, *described); },
        patience_, printerList_);
    PrinterDescription* kept = printers_.find(printer);
    if (kept && answer == ServerAnswer::Answered) *kept = *described;
    return answer;
}

void PrintDialog::showProperties() {
    int chosen = QDialog::Rejected;
    if (chosenPrinter()) {
        askOwnDescription(chosenPrinter()->name);
        const PrinterDescription* printer = chosenPrinter();
        PrinterProperties properties(chosen_, *printer, queueChoices_[printer->name], this);
        chosen = properties.exec();
    } else {
        PageSetupDialog properties(chosen_, aFile(), PageSetupDialog::Shows::PaperAndOrientation, this);
        chosen = properties.exec();
    }
    paperChosen_ = paperChosen_ || chosen == QDialog::Accepted;
    markSidesConflict();
}

void PrintDialog::browse() {
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Print To File ..."), file_->text(),
                                                        QString(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) file_->setText(chosen);
}

// A new figure in "to" while the dialog shows is the user's, typed or stepped to. Return in the
// field has Qt report the figure it held once more: no edit. Typed over with the same figure, it
// keeps its value: its field tells. Erased, it takes the figure it held back when left or at
// Return, and an erased proposal is as it was.
void PrintDialog::followTo() {
    connect(to_, &QSpinBox::valueChanged, this, [this, held = to_->value()](int figure) mutable {
        toEdited_ = toEdited_ || (isVisible() && figure != held);
        held = figure;
    });
    connect(to_->findChild<QLineEdit*>(), &QLineEdit::textEdited, this,
            [this] { toEdited_ = to_->hasAcceptableInput(); });
}

// For a printer, the server is asked whether it answers; the printer's PPD, where Properties did
// not ask for it, is asked instead, so that what it forbids together is found whatever was opened.
void PrintDialog::accept() {
    if (!choicesHold()) return;
    if (const PrinterDescription* printer = chosenPrinter()) {
        const ServerAnswer answer =
            printer->ownDescriptionAsked
                ? askPrintServer(this, settings_.docName, askWhetherServerAnswers, patience_, printerList_)
                : askOwnDescription(printer->name);
        if (answer == ServerAnswer::Silent) {
            tell_(printServerSilentAtPrint());
            return;
        }
        // Its PPD may name the paper shown otherwise ("Letter", "na_letter_8.5x11in").
        if (const PrinterPaper* paper = chosenPrinter()->paperLike(chosen_.paper)) choosePaper(chosen_, *paper);
        if (!choicesGoTogether(*chosenPrinter())) return;
    }
    fillIn();
    QDialog::accept();
}

// A list of pages chosen is read even where it is greyed out (for a PDF file), as Qt's dialog did.
bool PrintDialog::choicesHold() {
    destination_.clear();
    if (pagesChosen_->isChecked()) {
        const PageList list = readPageList(pages_->text());
        if (!list.refusal.isEmpty()) {
            tell_(list.refusal);
            return false;
        }
    }
    if (chosenPrinter()) return true;
    if (!mayPrintTo(file_->text())) return false;
    destination_ = files::typedPath(file_->text());
    return true;
}

// What the printer's PPD forbids together among the choices shown.
OptionConflict PrintDialog::conflictShown(const PrinterDescription& printer) const {
    if (printer.ppd.isEmpty()) return {};
    const QueueChoices choices = queueChoices_.value(printer.name);
    QList<QPair<QByteArray, QByteArray>> shown;
    for (const PrinterOption& option : printer.ownOptions) shown.append({option.keyword, shownChoice(option, choices)});
    if (!chosen_.media.isEmpty()) shown.append({"PageSize", chosen_.media});
    if (printer.twoSided) shown.append({"sides", sidesKeyword(PrintSettings::Sides(sides_->checkedId()))});
    return PpdConstraints(printer.ppd).conflictAmong(shown);
}

// Two-sided printing in conflict bears a warning sign where it is chosen, as the choices in
// Properties do.
void PrintDialog::markSidesConflict() {
    const PrinterDescription* printer = chosenPrinter();
    const bool inConflict = printer && !printer->duplexKeyword.isEmpty() &&
                            conflictShown(*printer).keywords.contains(printer->duplexKeyword);
    for (QAbstractButton* side : sides_->buttons())
        side->setIcon(inConflict && side->isChecked() ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

bool PrintDialog::choicesGoTogether(const PrinterDescription& printer) {
    markSidesConflict();
    const OptionConflict conflict = conflictShown(printer);
    if (conflict.text.isEmpty()) return true;
    tell_(conflictRefusal(conflict));
    return false;
}

bool PrintDialog::mayPrintTo(const QString& typed) {
    const QString path = files::typedPath(typed);
    const PdfDestination destination(path);
    if (!destination.refusal().isEmpty()) {
        tell_(printoutFailureText(path, destination.refusal()));
        return false;
    }
    return !destination.exists() ||
           QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("%1 already exists.\nDo you want to overwrite it?").arg(typed),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool PrintDialog::toLeftAlone() const { return to_->value() == proposedTo_ && !toEdited_; }

// Only a "to" the user left alone asks for the last page of the paper chosen, which may come after
// the count proposed; one typed or stepped is what the user asked for, even the count proposed. A
// range typed back to front ("from 10 to 5") prints the pages between, not the first alone.
void PrintDialog::fillIn() {
    const PrinterDescription* printer = chosenPrinter();
    settings_.printer = printer ? printer->name : QString();
    settings_.outputFile = printer ? QString() : destination_;
    settings_.paper = chosen_.paper;
    settings_.media = chosen_.media;
    settings_.orientation = chosen_.orientation;
    settings_.unprintable = chosen_.unprintable;
    settings_.queueOptions.clear();
    if (printer) settings_.queueOptions = queueOptionsFor(*printer, queueChoices_.value(printer->name));
    settings_.pages = QPageRanges();
    if (proposedTo_ > 0 && range_->isChecked()) {
        const int last = toLeftAlone() ? kEveryPageAfter : to_->value();
        settings_.pages.addRange(std::min(from_->value(), last), std::max(from_->value(), last));
    } else if (proposedTo_ > 0 && pagesChosen_->isChecked()) {
        settings_.pages = readPageList(pages_->text()).pages;
    }
    settings_.parity = printer ? PrintSettings::Parity(pageSet_->currentIndex()) : PrintSettings::Parity::All;
    settings_.copies = copies_->value();
    settings_.collate = collate_->isChecked();
    settings_.lastPageFirst = reverse_->isChecked();
    const auto sides = PrintSettings::Sides(sides_->checkedId());
    settings_.sides = printer && sides != printer->queueSides ? std::optional(sides) : std::nullopt;
}

bool showPrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogTell& tell) {
    PrintDialog dialog(settings, parent, pageCount, tell);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogShow printDialogOffering(PrinterList printers) {
    return [printers = std::move(printers)](PrintSettings& settings, QWidget* parent, int pageCount,
                                            const PrintDialogTell& tell) {
        PrintDialog dialog(settings, parent, pageCount, tell, printers);
        return dialog.exec() == QDialog::Accepted;
    };
}

PrintDialogShow printDialogWaiting(const ServerPatience& patience) {
    return [&patience](PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogTell& tell) {
        PrintDialog dialog(settings, parent, pageCount, tell, std::nullopt, patience);
        return dialog.exec() == QDialog::Accepted;
    };
}

}  // namespace platform
