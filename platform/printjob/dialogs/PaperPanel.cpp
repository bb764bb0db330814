/*
 * Lets the user choose a listed paper or type one, turn the page and, where shown, set margins.
 * upright_ holds the paper's size in the unit shown, as on a portrait page; the width and height
 * fields are a view of it, turned for landscape. Choosing a listed paper fills upright_, typing
 * goes back into it once refusal() finds nothing wrong, and turning the page rewrites the fields
 * and the least margins. The caller's settings change only in apply(), which works in points and
 * expects refusal() to be empty.
 */
#include "platform/printjob/dialogs/PaperPanel.h"
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {

const QString kCustom = QStringLiteral("Custom");
// What a typed paper may measure, in points: from a centimetre to the largest page of a PDF.
constexpr double kNarrowestPaper = 72 / 2.54;
constexpr double kWidestPaper = 14400;

bool measuresInInches() { return QLocale().measurementSystem() != QLocale::MetricSystem; }

QDoubleSpinBox* measureField(const char* name, QWidget* parent) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setDecimals(measuresInInches() ? 2 : 1);
    field->setSuffix(measuresInInches() ? QStringLiteral("in") : QStringLiteral("mm"));
    field->setSingleStep(measuresInInches() ? 0.01 : 0.1);
    return field;
}

QPageSize::Unit shownUnit() { return measuresInInches() ? QPageSize::Inch : QPageSize::Millimeter; }

QString unitName() { return measuresInInches() ? QStringLiteral("in") : QStringLiteral("mm"); }
int unitDecimals() { return measuresInInches() ? 2 : 1; }

QLineEdit* measureEdit(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QString measureText(double measure) { return QLocale().toString(measure, 'f', unitDecimals()); }

// A measure typed, in the unit shown; none where it is no figure.
std::optional<double> typedMeasure(const QLineEdit* field) {
    bool isFigure = false;
    const double measure = QLocale().toDouble(field->text().trimmed(), &isFigure);
    return isFigure ? std::optional(measure) : std::nullopt;
}

}  // namespace

// unit_ is the number of points in one shown unit, 72 for inches and about 2.835 for millimetres:
// dividing points by it gives what a field shows, multiplying goes back. heldMargins_ keeps the
// margins in points as they came, for apply() to compare with.
PaperPanel::PaperPanel(const PrintSettings& settings, const PrinterDescription& printer, Margins margins,
                       QWidget* parent)
    // A printer that names no papers of its own (a class of printers) offers every paper.
    : QWidget(parent), papers_(printer.papers.isEmpty() ? aFile().papers : printer.papers),
      unit_(measuresInInches() ? 72 : 72 / 25.4), paper_(new QComboBox(this)),
      width_(measureEdit("pageWidth", this)), height_(measureEdit("pageHeight", this)),
      portrait_(new QRadioButton(QStringLiteral("Portrait"), this)),
      landscape_(new QRadioButton(QStringLiteral("Landscape"), this)), heldMargins_(settings.margins) {
    const bool takesCustomPaper = printer.takesCustomPaper;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});

    auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    paper_->setObjectName(QStringLiteral("pageSizeCombo"));
    for (const PrinterPaper& paper : papers_) paper_->addItem(paper.name);
    // Custom comes last, at the index papers_.size(), which is how customChosen() knows it.
    if (takesCustomPaper) paper_->addItem(kCustom);
    paperForm->addRow(QStringLiteral("Page size:"), paper_);
    auto* measures = new QHBoxLayout;
    measures->addWidget(new QLabel(QStringLiteral("Width:"), paperBox));
    measures->addWidget(width_, 1);
    measures->addWidget(new QLabel(unitName(), paperBox));
    measures->addWidget(new QLabel(QStringLiteral("Height:"), paperBox));
    measures->addWidget(height_, 1);
    measures->addWidget(new QLabel(unitName(), paperBox));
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

    if (margins == Margins::Shown) {
        auto* marginBox = new QGroupBox(QStringLiteral("Margins"), this);
        auto* grid = new QGridLayout(marginBox);
        // This order, left, top, right, bottom, is the one margins_ is indexed by below, in
        // setLeastMargins() and in apply(). With the margins hidden margins_ stays empty, and both
        // of those skip it.
        for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
            margins_ << measureField(name, marginBox);
            margins_.back()->setMaximum(1000 / unit_);
        }
        grid->addWidget(margins_[1], 0, 1);
        grid->addWidget(margins_[0], 1, 0);
        grid->addWidget(margins_[2], 1, 2);
        grid->addWidget(margins_[3], 2, 1);
        margins_[0]->setValue(heldMargins_.left() / unit_);
        margins_[1]->setValue(heldMargins_.top() / unit_);
        margins_[2]->setValue(heldMargins_.right() / unit_);
        margins_[3]->setValue(heldMargins_.bottom() / unit_);
        layout->addWidget(marginBox);
    }

    connect(paper_, &QComboBox::currentIndexChanged, this, &PaperPanel::paperChosen);
    // The two buttons exclude each other, so this one's toggling tells of a turn either way.
    connect(landscape_, &QRadioButton::toggled, this, [this] {
        showMeasures();
        setLeastMargins();
    });
    // textEdited comes from the user's typing alone: the setText() in showMeasures() does not come
    // back through measuresTyped(), which would replace upright_ with its rounded text.
    for (QLineEdit* measure : {width_, height_})
        connect(measure, &QLineEdit::textEdited, this, &PaperPanel::measuresTyped);
    // The paper by the name the printer's queue knows it by, else the printer's own name for it.
    int shown = -1;
    for (qsizetype at = 0; shown < 0 && at < papers_.size(); ++at)
        if (!settings.media.isEmpty() && papers_[at].media == settings.media) shown = int(at);
    // Chosen by the same rule as papers_, so an index into its papers holds for papers_ and the
    // combo box too.
    const PrinterDescription& offered = printer.papers.isEmpty() ? aFile() : printer;
    const PrinterPaper* like = offered.paperLike(settings.paper);
    if (shown < 0 && like && samePaper(like->size, settings.paper)) shown = int(like - offered.papers.data());
    // A paper of its own size, typed before, is shown as typed.
    const bool typed = shown < 0 && takesCustomPaper && settings.paper.isValid();
    if (typed) shown = paper_->count() - 1;
    if (shown < 0) shown = printer.defaultPaper >= 0 && !printer.papers.isEmpty() ? printer.defaultPaper : 0;
    {
        // Quiet, because the signal would not come for an index already current, and paperChosen()
        // must run once in either case, after upright_ is set below.
        const QSignalBlocker quiet(paper_);
        paper_->setCurrentIndex(shown);
    }
    // Set before paperChosen(), which leaves upright_ alone for Custom and shows what it finds
    // there.
    if (typed) upright_ = settings.paper.size(shownUnit());
    paperChosen();
}

bool PaperPanel::customChosen() const { return paper_->currentIndex() >= papers_.size(); }

QPageLayout::Orientation PaperPanel::orientation() const {
    return landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A paper of the printer's shows its measures; Custom takes those typed, from the paper before.
void PaperPanel::paperChosen() {
    const bool custom = customChosen();
    for (QLineEdit* measure : {width_, height_}) measure->setEnabled(custom);
    if (!custom && paper_->currentIndex() >= 0) upright_ = papers_[paper_->currentIndex()].size.size(shownUnit());
    showMeasures();
    setLeastMargins();
}

// Typed as the page is turned; a measure that cannot be taken leaves the paper as it was.
void PaperPanel::measuresTyped() {
    // With Custom chosen, an empty refusal means both fields hold figures, so the two optionals
    // below have values. The fields are enabled for Custom alone; for a listed paper refusal()
    // does not look at them.
    if (!refusal().isEmpty()) return;
    const QSizeF shown(*typedMeasure(width_), *typedMeasure(height_));
    // With landscape chosen, 297 by 210 typed is kept as 210 by 297. Upright means as on a
    // portrait page, not taller than wide: 300 by 200 typed in portrait stays so.
    upright_ = orientation() == QPageLayout::Landscape ? shown.transposed() : shown;
}

// The measures as the page is turned.
void PaperPanel::showMeasures() {
    // When the page is turned, text that measuresTyped() did not take is replaced here by the last
    // size it did.
    const QSizeF shown = orientation() == QPageLayout::Landscape ? upright_.transposed() : upright_;
    width_->setText(measureText(shown.width()));
    height_->setText(measureText(shown.height()));
}

QString PaperPanel::refusal() const {
    if (!customChosen()) return {};
    const QString least = measureText(kNarrowestPaper / unit_);
    const QString most = measureText(kWidestPaper / unit_);
    for (const auto& [field, measure] : {std::pair{width_, "width"}, std::pair{height_, "height"}}) {
        const std::optional<double> typed = typedMeasure(field);
        // Compared as rounded for display, so that the limits named in the message can themselves
        // be typed: the least paper, 28.35 points, shows as 0.39 inches, and 0.39, which is only
        // 28.08 points, is taken.
        const double shown = typed ? QLocale().toDouble(measureText(*typed)) : 0;
        if (typed && shown >= QLocale().toDouble(least) && shown <= QLocale().toDouble(most)) continue;
        // One arg() call fills all five places in a single pass, so a "%4" in the typed text stays
        // as typed.
        return QStringLiteral("The paper's %1 cannot be \"%2\": type a figure from %3 to %4 %5.")
            .arg(QLatin1String(measure), field->text(), least, most, unitName());
    }
    return {};
}

// The margins cannot be less than what the printer cannot print on, on the page as turned.
void PaperPanel::setLeastMargins() {
    if (margins_.isEmpty()) return;
    PrintSettings turned;
    if (!customChosen() && paper_->currentIndex() >= 0)
        turned.unprintable = papers_[paper_->currentIndex()].unprintable;
    turned.orientation = orientation();
    const QMarginsF least = turned.unprintableOnPage();
    const double lowest[] = {least.left(), least.top(), least.right(), least.bottom()};
    // Raising the minimum lifts a smaller value with it; when a paper chosen later allows less,
    // the value stays lifted.
    for (qsizetype side = 0; side < margins_.size(); ++side) margins_[side]->setMinimum(lowest[side] / unit_);
}

QByteArray PaperPanel::media() const {
    return customChosen() || paper_->currentIndex() < 0 ? QByteArray() : papers_[paper_->currentIndex()].media;
}

void PaperPanel::apply(PrintSettings& settings) const {
    if (customChosen()) {
        // In points, as typed: a standard paper's measures in inches are rounded.
        settings.paper = QPageSize(upright_ * unit_, QPageSize::Point, QString(), QPageSize::ExactMatch);
        settings.unprintable = {};
        settings.media.clear();
    } else if (paper_->currentIndex() >= 0) {
        choosePaper(settings, papers_[paper_->currentIndex()]);
    }
    settings.orientation = orientation();
    if (margins_.isEmpty()) return;
    // A margin left as shown keeps its own measure, not the one the field rounds it to.
    const auto side = [this](int at, double held) {
        const double shown = margins_[at]->value();
        // Rounds the held margin just as the field does: 50 points show as 17.6 millimetres, which
        // would go back as 49.89, so an untouched field answers 50.
        const double heldShown = margins_[at]->valueFromText(margins_[at]->textFromValue(held / unit_));
        // The minimum still counts for an untouched margin: 11.8 points and a least margin of 4.2
        // millimetres both show as 4.2, and the larger, about 11.91 points, is taken.
        return std::abs(shown - heldShown) < 1e-9 ? std::max(held, margins_[at]->minimum() * unit_) : shown * unit_;
    };
    settings.margins = QMarginsF(side(0, heldMargins_.left()), side(1, heldMargins_.top()),
                                 side(2, heldMargins_.right()), side(3, heldMargins_.bottom()));
}

}  // namespace platform
