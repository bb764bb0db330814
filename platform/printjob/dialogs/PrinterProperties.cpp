/*
 * Builds a tabbed dialog from a printer's description and the choices made so far, and writes the
 * result back only when OK is accepted. While the tabs are built, each control that holds a queue
 * choice leaves a closure in readers_, so what is picked stays in the widgets until then. The
 * drop-downs that can conflict are also kept in ownChoices_, and together with the paper panel
 * they are checked afresh at each change. accept() refuses first and writes afterwards: the paper
 * panel fills the settings, then the closures fill the queue choices.
 */
#include "platform/printjob/dialogs/PrinterProperties.h"
#include "platform/Messages.h"
#include "platform/printjob/dialogs/PaperPanel.h"
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace platform {

namespace {

const QString kSpecificTime = QStringLiteral("Specific Time");

// The option's choices by the printer's words, `shown` chosen.
QComboBox* choiceBox(const PrinterOption& option, const QByteArray& shown, const QString& name, QWidget* parent) {
    // Each item shows the printer's words and carries the value as its data, which is what the
    // readers and the conflict check take back.
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const PrinterChoice& choice : option.choices) box->addItem(choice.text, choice.value);
    // A value that is not among the choices gives a negative index, raised to 0 here, so the first
    // choice is shown instead of a blank box.
    box->setCurrentIndex(std::max(option.indexOf(shown), 0));
    return box;
}

QString label(const QString& text) { return text + QLatin1Char(':'); }

// A time of day as a job names it: in UTC.
QByteArray utcTimeOf(QTime local) {
    // Today's date fixes the offset from UTC, and only the time is kept: at two hours ahead of
    // UTC, 01:30 becomes 23:30:00, though that falls on the day before.
    return QDateTime(QDate::currentDate(), local).toUTC().time().toString(QStringLiteral("HH:mm:ss")).toLatin1();
}

// The reverse of utcTimeOf(); text that does not parse as HH:mm:ss, an empty one included, gives
// midnight.
QTime localTimeOf(const QByteArray& utc) {
    const QTime time = QTime::fromString(QString::fromLatin1(utc), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? QDateTime(QDate::currentDate(), time, Qt::UTC).toLocalTime().time() : QTime(0, 0);
}

}  // namespace

// The description is copied, but `settings` and `choices` are held by reference and must outlive
// the dialog, since accept() writes to them.
PrinterProperties::PrinterProperties(PrintSettings& settings, const PrinterDescription& printer,
                                     QueueChoices& choices, QWidget* parent)
    : QDialog(parent), settings_(settings), printer_(printer), choices_(choices), constraints_(printer.ppd) {
    setObjectName(QStringLiteral("printerProperties"));
    setWindowTitle(QStringLiteral("Printer Properties"));
    auto* layout = new QVBoxLayout(this);
    if (!printer_.ownDescriptionAsked) {
        auto* notSent = new QLabel(
            QStringLiteral("The print server did not send the printer's own description, so the papers and options "
                           "it lists for the printer are offered."),
            this);
        notSent->setObjectName(QStringLiteral("descriptionNotSent"));
        notSent->setWordWrap(true);
        layout->addWidget(notSent);
    }
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("propertiesTabs"));
    tabs->addTab(pageTab(), QStringLiteral("Page"));
    tabs->addTab(jobTab(), QStringLiteral("Job Options"));
    if (!printer_.ownOptions.isEmpty()) tabs->addTab(ownOptionsTab(), QStringLiteral("Advanced"));
    layout->addWidget(tabs);
    conflict_ = new QLabel(this);
    conflict_->setObjectName(QStringLiteral("conflict"));
    conflict_->setWordWrap(true);
    layout->addWidget(conflict_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrinterProperties::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrinterProperties::reject);
    layout->addWidget(buttons);
    // Connected only now because markConflict() uses paper_, ownChoices_ and conflict_, which
    // exist once the tabs and the label are built. The call at the end marks a conflict already
    // present in the choices the dialog opens with.
    connect(paper_->paperChoice(), &QComboBox::currentIndexChanged, this, &PrinterProperties::markConflict);
    for (QComboBox* choice : std::as_const(ownChoices_))
        connect(choice, &QComboBox::currentIndexChanged, this, &PrinterProperties::markConflict);
    markConflict();
}

// The paper and orientation, and how many pages go on a sheet, in what order.
QWidget* PrinterProperties::pageTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    paper_ = new PaperPanel(settings_, printer_, PaperPanel::Margins::Hidden, tab);
    layout->addWidget(paper_);
    const PrinterOption* perSheet = printer_.jobOption("number-up");
    const PrinterOption* order = printer_.jobOption("number-up-layout");
    if (perSheet || order) {
        auto* box = new QGroupBox(QStringLiteral("Page Layout"), tab);
        auto* form = new QFormLayout(box);
        // Either option may be missing from the description; it then gets no row and no reader,
        // and its entry in the choices stays untouched.
        for (const auto& [option, name] :
             {std::pair{perSheet, "pagesPerSheetCombo"}, std::pair{order, "pagesPerSheetLayoutCombo"}}) {
            if (!option) continue;
            QComboBox* choice = choiceBox(*option, shownChoice(*option, choices_), QLatin1String(name), box);
            form->addRow(label(option->text), choice);
            // The keyword and the pointer to the box are captured by value, because the closure
            // runs in accept(), long after this loop has ended.
            readers_ << [keyword = option->keyword, choice](QueueChoices& chosen) {
                chosen[keyword] = choice->currentData().toByteArray();
            };
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    return tab;
}

// When the job is printed, its billing information and priority, and its banner pages.
QWidget* PrinterProperties::jobTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* control = new QGroupBox(QStringLiteral("Job Control"), tab);
    auto* form = new QFormLayout(control);
    if (const PrinterOption* hold = printer_.jobOption("job-hold-until")) {
        const QByteArray shown = shownChoice(*hold, choices_);
        QComboBox* when = choiceBox(*hold, shown, QStringLiteral("jobHoldComboBox"), control);
        // The empty value marks this entry: the time field is enabled for it, and the reader takes
        // the typed time instead of the item's data.
        when->addItem(kSpecificTime, QByteArray());
        auto* time = new QTimeEdit(control);
        time->setObjectName(QStringLiteral("jobHoldTimeEdit"));
        // A time of day is not among the printer's choices.
        if (hold->indexOf(shown) < 0) {
            // The entry just added is the last one, so it is selected over the first choice that
            // choiceBox() fell back to.
            when->setCurrentIndex(when->count() - 1);
            time->setTime(localTimeOf(shown));
        }
        const auto timeTyped = [when, time] { time->setEnabled(when->currentData().toByteArray().isEmpty()); };
        connect(when, &QComboBox::currentIndexChanged, time, timeTyped);
        // Run once by hand, since the index was set before the connection and the time field would
        // otherwise start enabled whatever is chosen.
        timeTyped();
        auto* row = new QHBoxLayout;
        row->addWidget(when, 1);
        row->addWidget(time);
        form->addRow(label(hold->text), row);
        readers_ << [when, time](QueueChoices& chosen) {
            const QByteArray value = when->currentData().toByteArray();
            chosen["job-hold-until"] = value.isEmpty() ? utcTimeOf(time->time()) : value;
        };
    }
    auto* billing = new QLineEdit(QString::fromUtf8(choices_.value("job-billing")), control);
    billing->setObjectName(QStringLiteral("jobBillingLineEdit"));
    form->addRow(QStringLiteral("Billing information:"), billing);
    readers_ << [billing](QueueChoices& chosen) { chosen["job-billing"] = billing->text().toUtf8(); };
    // Without a positive priority there is neither a field nor a reader, so OK leaves any
    // "job-priority" entry as it was.
    if (const int priority = shownPriority(printer_, choices_); priority > 0) {
        auto* field = new QSpinBox(control);
        field->setObjectName(QStringLiteral("jobPrioritySpinBox"));
        field->setRange(1, 100);
        field->setValue(priority);
        form->addRow(QStringLiteral("Job priority:"), field);
        readers_ << [field](QueueChoices& chosen) { chosen["job-priority"] = QByteArray::number(field->value()); };
    }
    layout->addWidget(control);
    if (const PrinterOption* banners = printer_.jobOption("job-sheets")) {
        auto* box = new QGroupBox(QStringLiteral("Banner Pages"), tab);
        auto* bannerForm = new QFormLayout(box);
        // One value holds both banners: "none,standard" gives "none" for the start and "standard"
        // for the end. Without a comma the second part is empty, and choiceBox() shows the first
        // choice if it does not know that value. The reader joins the two again in the same order.
        const QByteArrayList shown = shownChoice(*banners, choices_).split(',');
        QComboBox* start = choiceBox(*banners, shown.value(0), QStringLiteral("startBannerPageCombo"), box);
        QComboBox* end = choiceBox(*banners, shown.value(1), QStringLiteral("endBannerPageCombo"), box);
        bannerForm->addRow(QStringLiteral("Start:"), start);
        bannerForm->addRow(QStringLiteral("End:"), end);
        readers_ << [start, end](QueueChoices& chosen) {
            chosen["job-sheets"] = start->currentData().toByteArray() + ',' + end->currentData().toByteArray();
        };
        layout->addWidget(box);
    }
    layout->addStretch();
    return tab;
}

// The printer's own options, in its groups and its order; a long list scrolls.
QWidget* PrinterProperties::ownOptionsTab() {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QFormLayout* form = nullptr;
    QString group;
    for (const PrinterOption& option : printer_.ownOptions) {
        // A box is begun whenever the group differs from the previous option's, so options of one
        // group must stand together to share a box. Testing `form` covers a first option whose
        // group is empty.
        if (!form || option.group != group) {
            group = option.group;
            auto* box = new QGroupBox(group, tab);
            form = new QFormLayout(box);
            layout->addWidget(box);
        }
        QComboBox* choice =
            choiceBox(option, shownChoice(option, choices_), QString::fromUtf8(option.keyword), form->parentWidget());
        form->addRow(label(option.text), choice);
        // Kept by keyword for the conflict check, besides the reader that serves OK.
        ownChoices_.insert(option.keyword, choice);
        readers_ << [keyword = option.keyword, choice](QueueChoices& chosen) {
            chosen[keyword] = choice->currentData().toByteArray();
        };
    }
    layout->addStretch();
    scroll->setWidget(tab);
    return scroll;
}

// Reads the widgets and not choices_, which still holds the values from before the dialog's
// changes.
OptionConflict PrinterProperties::conflictShown() const {
    QList<QPair<QByteArray, QByteArray>> shown;
    for (auto [keyword, choice] : ownChoices_.asKeyValueRange()) shown.append({keyword, choice->currentData().toByteArray()});
    // The paper is chosen in its own panel, outside ownChoices_, so it joins the check under the
    // keyword "PageSize"; with no media name it is left out.
    if (const QByteArray media = paper_->media(); !media.isEmpty()) shown.append({"PageSize", media});
    return constraints_.conflictAmong(shown);
}

// The choice shown in each drop-down in conflict bears a warning sign, as in Qt's dialog.
void PrinterProperties::markConflict() {
    // Icons are set on each item in turn, so a warning left on an earlier choice is cleared when
    // the selection moves on. Setting an icon does not change the index, so this does not call
    // itself again.
    const OptionConflict conflict = conflictShown();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const auto mark = [&warning](QComboBox* choice, bool inConflict) {
        for (int at = 0; at < choice->count(); ++at)
            choice->setItemIcon(at, inConflict && at == choice->currentIndex() ? warning : QIcon());
    };
    for (auto [keyword, choice] : ownChoices_.asKeyValueRange()) mark(choice, conflict.keywords.contains(keyword));
    mark(paper_->paperChoice(), conflict.keywords.contains("PageSize"));
    conflict_->setText(conflict.text);
    conflict_->setVisible(!conflict.text.isEmpty());
}

// A width or height that cannot be taken is refused, and the window stays open as typed.
void PrinterProperties::accept() {
    // Both refusals come before the first write, so a refused OK leaves the settings and the queue
    // choices as they were.
    if (const QString refusal = paper_->refusal(); !refusal.isEmpty()) {
        MsgBox(refusal);
        return;
    }
    if (const OptionConflict conflict = conflictShown(); !conflict.text.isEmpty()) {
        MsgBox(conflictRefusal(conflict));
        return;
    }
    paper_->apply(settings_);
    // Each reader sets only its own keyword, so entries in the choices that have no control here
    // survive.
    for (const auto& read : readers_) read(choices_);
    QDialog::accept();
}

}  // namespace platform
