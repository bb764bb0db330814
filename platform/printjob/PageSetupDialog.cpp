/*
 * Lets the user choose paper, orientation and, where asked, margins, and writes them to the
 * caller's PrintSettings at OK. The constructor fills the fields from the settings, then selects
 * the paper in a way that runs the change handler, which shows the paper's measures and sets the
 * least margins. Margins are kept in points and shown in inches or millimetres, with `unit_`
 * converting between the two. The settings are held by reference and must outlive the dialog.
 */
#include "platform/printjob/PageSetupDialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace platform {

namespace {

bool measuresInInches() { return QLocale().measurementSystem() != QLocale::MetricSystem; }

// `unit` is the points in one inch or millimetre, so the highest margin is 1000 points either way:
// about 13.89 in or 352.8 mm.
QDoubleSpinBox* marginField(const char* name, double unit, QWidget* parent) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setDecimals(measuresInInches() ? 2 : 1);
    field->setSuffix(measuresInInches() ? QStringLiteral("in") : QStringLiteral("mm"));
    field->setSingleStep(measuresInInches() ? 0.01 : 0.1);
    field->setMaximum(1000 / unit);
    return field;
}

}  // namespace

// Custom is left out because it names no fixed size. The papers carry empty unprintable margins,
// so a file's margins may go down to 0.
QList<PrinterPaper> papersForAFile() {
    QList<PrinterPaper> papers;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        if (QPageSize::PageSizeId(id) != QPageSize::Custom) papers << PrinterPaper{QPageSize(QPageSize::PageSizeId(id)), {}};
    return papers;
}

PageSetupDialog::PageSetupDialog(PrintSettings& settings, const PrinterDescription* printer, Shows shows,
                                 QWidget* parent)
    : QDialog(parent), settings_(settings),
      papers_(printer && !printer->papers.isEmpty() ? printer->papers : papersForAFile()),
      paper_(new QComboBox(this)), portrait_(new QRadioButton(QStringLiteral("Portrait"), this)),
      landscape_(new QRadioButton(QStringLiteral("Landscape"), this)),
      unit_(measuresInInches() ? 72 : 72 / 25.4) {
    setObjectName(QStringLiteral("pageSetup"));
    setWindowTitle(shows == Shows::WithMargins ? QStringLiteral("Page Setup") : QStringLiteral("Printer Properties"));
    auto* layout = new QVBoxLayout(this);

    auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    paper_->setObjectName(QStringLiteral("pageSizeCombo"));
    for (const PrinterPaper& paper : papers_) paper_->addItem(paper.size.name());
    paperForm->addRow(QStringLiteral("Page size:"), paper_);
    auto* measures = new QLabel(paperBox);
    measures->setObjectName(QStringLiteral("paperMeasures"));
    paperForm->addRow(QString(), measures);
    layout->addWidget(paperBox);

    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientations = new QVBoxLayout(orientationBox);
    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_->setObjectName(QStringLiteral("landscape"));
    orientations->addWidget(portrait_);
    orientations->addWidget(landscape_);
    (settings.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    layout->addWidget(orientationBox);

    if (shows == Shows::WithMargins) {
        auto* marginBox = new QGroupBox(QStringLiteral("Margins"), this);
        auto* grid = new QGridLayout(marginBox);
        for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
            margins_ << marginField(name, unit_, marginBox);
        // The fields stand in the grid as the margins do around a sheet, while the list keeps
        // left, top, right, bottom, the order in which paperChosen() and accept() index it.
        grid->addWidget(margins_[1], 0, 1);
        grid->addWidget(margins_[0], 1, 0);
        grid->addWidget(margins_[2], 1, 2);
        grid->addWidget(margins_[3], 2, 1);
        const QMarginsF chosen = settings.margins;
        margins_[0]->setValue(chosen.left() / unit_);
        margins_[1]->setValue(chosen.top() / unit_);
        margins_[2]->setValue(chosen.right() / unit_);
        margins_[3]->setValue(chosen.bottom() / unit_);
        layout->addWidget(marginBox);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PageSetupDialog::reject);
    layout->addWidget(buttons);

    // Connected only after the margin fields are filled, since paperChosen() raises the values
    // they hold.
    connect(paper_, &QComboBox::currentIndexChanged, this, [this, measures](int index) {
        // The index is -1 while no paper is selected, as in the reset at the end of the
        // constructor.
        if (index < 0) return;
        const QSizeF size = papers_[index].size.size(measuresInInches() ? QPageSize::Inch : QPageSize::Millimeter);
        const QString unit = measuresInInches() ? QStringLiteral("in") : QStringLiteral("mm");
        measures->setText(QStringLiteral("Width: %1%3   Height: %2%3")
                              .arg(QLocale().toString(size.width(), 'f', 2), QLocale().toString(size.height(), 'f', 2), unit));
        paperChosen();
    });
    const PrinterPaper* current = nullptr;
    // The first equivalent paper is taken; where the printer offers none like the one in the
    // settings, the first in its list is shown.
    for (const PrinterPaper& paper : papers_)
        if (!current && paper.size.isEquivalentTo(settings.paper)) current = &paper;
    const int shown = current ? int(current - papers_.constData()) : 0;
    // The box selected its first paper when it was filled, before the handler was connected.
    // Selecting index 0 again would signal nothing and leave the measures blank and the minimums
    // unset, so the selection goes through -1.
    paper_->setCurrentIndex(-1);
    paper_->setCurrentIndex(shown);
}

QMarginsF PageSetupDialog::unprintable() const {
    const int index = paper_->currentIndex();
    return index < 0 ? QMarginsF() : papers_[index].unprintable;
}

// The margins cannot be less than what the printer cannot print on.
void PageSetupDialog::paperChosen() {
    if (margins_.isEmpty()) return;
    const QMarginsF least = unprintable();
    const double lowest[] = {least.left(), least.top(), least.right(), least.bottom()};
    // A field below its new minimum is raised to it: in inches, 12 points make a minimum of 0.17,
    // and a margin of 0.10 becomes 0.17. Going back to the earlier paper lowers the minimum but
    // does not bring 0.10 back.
    for (qsizetype side = 0; side < margins_.size(); ++side) margins_[side]->setMinimum(lowest[side] / unit_);
}

void PageSetupDialog::accept() {
    const int index = paper_->currentIndex();
    if (index >= 0) {
        settings_.paper = papers_[index].size;
        // Stored together with the paper, as the unprintable margins belong to that paper on that
        // printer.
        settings_.unprintable = papers_[index].unprintable;
    }
    settings_.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // A margin left as shown keeps its own measure, not the one the field rounds it to.
    if (!margins_.isEmpty()) {
        const auto side = [this](int at, double held) {
            const double shown = margins_[at]->value();
            // The held measure goes through the field's own text to be rounded as the field
            // rounds. In millimetres, 50 points show as 17.6; if the field still says 17.6, the 50
            // stays, where converting back would give 49.89. A figure changed to 18.0 is
            // converted, to about 51.02 points.
            const double heldShown = margins_[at]->valueFromText(margins_[at]->textFromValue(held / unit_));
            return std::abs(shown - heldShown) < 1e-9
                       ? std::max(held, margins_[at]->minimum() * unit_)
                       : shown * unit_;
        };
        const QMarginsF held = settings_.margins;
        settings_.margins = QMarginsF(side(0, held.left()), side(1, held.top()), side(2, held.right()),
                                      side(3, held.bottom()));
    }
    // Comes last, so that the settings are complete when exec() returns to the caller.
    QDialog::accept();
}

bool showPageSetup(PrintSettings& settings, const PrinterDescription& printer, QWidget* parent) {
    // A printer is passed here, but one without papers of its own still gets the list for a file.
    PageSetupDialog dialog(settings, &printer, PageSetupDialog::Shows::WithMargins, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
