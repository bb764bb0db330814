/*
 * Opens a printer's PPD through libcups and takes from it the papers, the options and the way
 * two-sided printing is chosen, and tells which choices it forbids together. describeFromPpd opens
 * the PPD, copies what it needs into the description and closes it on return, while PpdConstraints
 * keeps one open to be asked repeatedly. Two-sided printing and conflicts are both found by
 * marking choices in the open PPD and reading what libcups makes of them. Those marks are shared
 * state, so each such pass starts from the PPD's defaults.
 */
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/server/PrinterQueue.h"
#include <QMap>
#include <QSizeF>
#include <algorithm>
#include <cups/ppd.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

// libcups's PPD reader is marked deprecated, yet it alone reads a printer's own options with
// their words; what replaces it offers only the options the server maps to IPP.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace platform {

namespace {

// Chosen elsewhere in the dialog: the paper, two-sided printing, collated copies, the order of
// the pages.
constexpr const char* kChosenInTheDialog[] = {"PageSize", "PageRegion", "Duplex", "Collate", "OutputOrder"};

// Compares exactly, case included, so a PPD option that differs only in case is still offered
// among the printer's own.
bool chosenInTheDialog(const char* keyword) {
    for (const char* chosen : kChosenInTheDialog)
        if (qstrcmp(chosen, keyword) == 0) return true;
    return false;
}

// The server's own colour and quality, where the PPD words them itself.
constexpr const char* kWordedByThePpd[][2] = {{"print-color-mode", "ColorModel"},
                                               {"print-quality", "cupsPrintQuality"}};

struct PpdClose {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

// Read from a file in memory, which ppdOpenFd reads and closes. ppdOpen's FILE* would not do: it
// reads through the stream's descriptor, which a stream over memory (fmemopen) does not have.
std::unique_ptr<ppd_file_t, PpdClose> openPpd(const QByteArray& bytes) {
    if (bytes.isEmpty()) return nullptr;
    const int fd = ::memfd_create("ppd", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    // A short write counts as failure, so a truncated PPD is never parsed. The write leaves the
    // offset at the end, and without the seek back the reader would find nothing. Up to here the
    // descriptor is still ours to close.
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<ppd_file_t, PpdClose> ppd(ppdOpenFd(fd));
    // Must come before any text is read: it puts the words of the user's language in place of the
    // PPD's own.
    if (ppd) ppdLocalize(ppd.get());
    return ppd;
}

// A null or empty text falls back to the keyword, so nothing is shown without a name.
QString wordsOf(const char* text, const char* keyword) {
    return QString::fromUtf8(text && *text ? text : keyword);
}

// `defaultPaper` is written only when a kept size is the PageSize default; otherwise the caller's
// value stands.
QList<PrinterPaper> papersOf(ppd_file_t* ppd, int& defaultPaper) {
    QList<PrinterPaper> papers;
    ppd_option_t* sizes = ppdFindOption(ppd, "PageSize");
    for (int at = 0; at < ppd->num_sizes; ++at) {
        const ppd_size_t& size = ppd->sizes[at];
        if (size.width <= 0 || size.length <= 0 || qstrcmp(size.name, "Custom") == 0) continue;
        const ppd_choice_t* choice = sizes ? ppdFindChoice(sizes, size.name) : nullptr;
        const QString name = wordsOf(choice ? choice->text : nullptr, size.name);
        // Taken before the paper is appended, so it is the index in the filtered list, not in the
        // PPD's: if the first size is skipped, the PPD's second gets 0.
        if (sizes && qstrcmp(sizes->defchoice, size.name) == 0) defaultPaper = int(papers.size());
        // A PPD rounds a standard paper to whole points: it is that paper.
        const QPageSize paper(QSizeF(size.width, size.length), QPageSize::Point, name, QPageSize::FuzzyMatch);
        // The PPD gives the printable area's edges from the lower left corner, and the margins are
        // the distances from the paper's own edges. On 612 by 792 points with left 18, bottom 36,
        // right 594 and top 756, they are 18 left, 36 top, 18 right and 36 bottom.
        papers << PrinterPaper{name, paper,
                               QMarginsF(size.left, size.length - size.top, size.width - size.right, size.bottom),
                               QByteArray(size.name)};
    }
    return papers;
}

// The default is kept as chosen even if it is the skipped "Custom"; indexOf then gives -1 for it.
PrinterOption optionOf(const ppd_option_t& option, const QString& group) {
    PrinterOption offered{option.keyword, wordsOf(option.text, option.keyword), group, {}, option.defchoice};
    for (int at = 0; at < option.num_choices; ++at) {
        const ppd_choice_t& choice = option.choices[at];
        // A value typed in: not among the choices offered.
        if (qstrcmp(choice.choice, "Custom") == 0) continue;
        offered.choices << PrinterChoice{choice.choice, wordsOf(choice.text, choice.choice)};
    }
    return offered;
}

// Subgroups are flattened into their group and carry its text, after the group's own options. An
// option left with no choices is dropped.
void addOptions(const ppd_group_t& group, const QString& groupText, QList<PrinterOption>& options) {
    for (int at = 0; at < group.num_options; ++at) {
        const ppd_option_t& option = group.options[at];
        if (chosenInTheDialog(option.keyword)) continue;
        PrinterOption offered = optionOf(option, groupText);
        if (!offered.choices.isEmpty()) options << offered;
    }
    for (int at = 0; at < group.num_subgroups; ++at) addOptions(group.subgroups[at], groupText, options);
}

// The choice libcups marks for each option where two-sided printing is `sides`.
QMap<QByteArray, QByteArray> markedFor(ppd_file_t* ppd, PrintSettings::Sides sides) {
    // Clears what an earlier call marked, so that two results differ only by `sides`.
    ppdMarkDefaults(ppd);
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("sides", sidesKeyword(sides).constData(), 0, &options);
    cupsMarkOptions(ppd, count, options);
    cupsFreeOptions(count, options);
    // Keys and values are copied out, so the map stays true when the PPD is marked again.
    QMap<QByteArray, QByteArray> marked;
    for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd))
        if (const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, option->keyword))
            marked.insert(option->keyword, choice->choice);
    return marked;
}

// The PPD's option for two-sided printing, the one whose choice libcups changes with the way, and
// its choice for each way.
void readDuplex(ppd_file_t* ppd, PrinterDescription& printer) {
    const QMap<QByteArray, QByteArray> oneSided = markedFor(ppd, PrintSettings::Sides::OneSided);
    const QMap<QByteArray, QByteArray> longEdge = markedFor(ppd, PrintSettings::Sides::LongEdge);
    printer.duplexKeyword.clear();
    printer.duplexChoices.clear();
    // For example, Duplex marked None for one-sided and DuplexNoTumble for long edge makes
    // "Duplex" the keyword. The map is ordered by keyword, so the first in that order wins if
    // several change.
    for (auto [keyword, choice] : longEdge.asKeyValueRange())
        if (oneSided.value(keyword) != choice) {
            printer.duplexKeyword = keyword;
            break;
        }
    // No option followed the way asked for: keyword and choices both stay empty.
    if (printer.duplexKeyword.isEmpty()) return;
    for (const PrintSettings::Sides sides :
         {PrintSettings::Sides::OneSided, PrintSettings::Sides::LongEdge, PrintSettings::Sides::ShortEdge})
        printer.duplexChoices.append({markedFor(ppd, sides).value(printer.duplexKeyword), sides});
}

QList<PrinterOption> optionsOf(ppd_file_t* ppd) {
    QList<PrinterOption> options;
    for (int at = 0; at < ppd->num_groups; ++at) {
        const ppd_group_t& group = ppd->groups[at];
        // What is installed in the printer, no choice of a job's.
        if (qstrcmp(group.name, "InstallableOptions") == 0) continue;
        addOptions(group, wordsOf(group.text, group.name), options);
    }
    return options;
}

}  // namespace

// False means the PPD could not be opened, and `printer` is then untouched.
bool describeFromPpd(const QByteArray& bytes, PrinterDescription& printer) {
    const std::unique_ptr<ppd_file_t, PpdClose> ppd = openPpd(bytes);
    if (!ppd) return false;
    printer.ppd = bytes;
    readDuplex(ppd.get(), printer);
    int defaultPaper = -1;
    const QList<PrinterPaper> papers = papersOf(ppd.get(), defaultPaper);
    // Papers and default index are replaced together, since the index is valid only in its own
    // list. A PPD that lists no usable size leaves those the server gave.
    if (!papers.isEmpty()) {
        printer.papers = papers;
        printer.defaultPaper = defaultPaper;
    }
    QList<PrinterOption> options = optionsOf(ppd.get());
    const auto wordedByThePpd = [&options](const PrinterOption& servers) {
        for (const auto& [serverKeyword, ppdKeyword] : kWordedByThePpd)
            if (servers.keyword == serverKeyword &&
                std::any_of(options.begin(), options.end(),
                            [ppdKeyword = ppdKeyword](const PrinterOption& own) { return own.keyword == ppdKeyword; }))
                return true;
        return false;
    };
    // The PPD's options come first, then the server's that it does not word itself:
    // print-color-mode is dropped where the PPD has ColorModel and kept where it has not.
    for (const PrinterOption& servers : printer.ownOptions)
        if (!wordedByThePpd(servers)) options << servers;
    printer.ownOptions = options;
    return true;
}

// Bytes that cannot be opened leave `ppd_` null, and conflictAmong then reports no conflict.
PpdConstraints::PpdConstraints(const QByteArray& ppd) : ppd_(openPpd(ppd).release(), PpdClose()) {}

// Const, yet it marks choices in the shared PPD, so two calls on one object must not overlap.
OptionConflict PpdConstraints::conflictAmong(const QList<QPair<QByteArray, QByteArray>>& shown) const {
    if (!ppd_) return {};
    ppd_file_t* ppd = ppd_.get();
    ppdMarkDefaults(ppd);
    cups_option_t* options = nullptr;
    int count = 0;
    // A keyword given twice keeps its last value, as cupsAddOption replaces the earlier one.
    for (const auto& [keyword, value] : shown)
        count = cupsAddOption(keyword.constData(), value.constData(), count, &options);
    cupsMarkOptions(ppd, count, options);
    cupsFreeOptions(count, options);
    OptionConflict conflict;
    // Besides counting, ppdConflicts sets the `conflicted` flag the loop below reads.
    if (ppdConflicts(ppd) == 0) return conflict;
    QStringList named;
    for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd)) {
        if (!option->conflicted) continue;
        // The page's region follows its size.
        const char* keyword = qstrcmp(option->keyword, "PageRegion") == 0 ? "PageSize" : option->keyword;
        // With PageRegion turned into PageSize, both may be in conflict; the paper is named once.
        if (conflict.keywords.contains(keyword)) continue;
        const ppd_option_t* shownOption = ppdFindOption(ppd, keyword);
        const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, keyword);
        conflict.keywords << keyword;
        named << QStringLiteral("%1 \"%2\"").arg(wordsOf(shownOption ? shownOption->text : nullptr, keyword),
                                                  choice ? wordsOf(choice->text, choice->choice) : QString());
    }
    if (named.isEmpty()) return conflict;
    // One name is left when, for instance, the others in conflict were folded into it.
    if (named.size() == 1) {
        conflict.text = QStringLiteral("%1 cannot be used with the other choices.").arg(named.front());
        return conflict;
    }
    // Three names A, B and C read "A, B and C cannot be used together."
    const QString last = named.takeLast();
    conflict.text = QStringLiteral("%1 and %2 cannot be used together.").arg(named.join(QStringLiteral(", ")), last);
    return conflict;
}

// Suits only a conflict that has a text; an empty one would give the advice alone.
QString conflictRefusal(const OptionConflict& conflict) {
    return conflict.text + QStringLiteral(" Choose another for one of them.");
}

}  // namespace platform

#pragma GCC diagnostic pop
