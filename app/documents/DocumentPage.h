#pragma once
// A document tab's controls, reached by their part in the editor: the fields, the labels, the
// line list, the customer pair, the shown number and the unsaved-changes flag.
#include "app/CustomerPair.h"
#include "app/documents/DocumentKind.h"
#include <initializer_list>

namespace db {
class Connection;
}

namespace platform {
class ControlWindow;
class EditField;
}  // namespace platform

namespace app::documents {

// Where the shown number stands against the newest stored one.
enum class Shown {
    Stored,  // at most MAX(number)
    New,     // MAX(number) + 1
    Beyond,  // above it: the database changed under the tab
};

class DocumentPage {
public:
    DocumentPage(platform::ControlWindow& window, const DocumentKind& kind);

    platform::ControlWindow& window() const { return window_; }
    const DocumentKind& kind() const { return kind_; }
    const DocumentControls& controls() const { return kind_.controls; }

    // Edit fields.
    platform::EditField* field(const char* name) const;
    QString text(const char* field) const;
    void setText(const char* field, const QString& text) const;
    // Empties the fields in the order given; a field the document lacks (nullptr) is passed over.
    void emptyFields(std::initializer_list<const char*> fields) const;
    // Labels; a label the document lacks (nullptr) reads "" and takes nothing.
    QString label(const char* name) const;
    void setLabel(const char* name, const QString& text) const;

    LineList lines() const;
    CustomerPair customerPair() const;

    long long shownNumber() const;
    Shown shownAgainst(long long newestNumber) const;
    // Whether the shown number is a stored document's, against the newest one stored.
    bool shownIsStored(db::Connection& connection) const;

    // The four totals of the rows, or four empty labels for a list without rows.
    void showTotals() const;

    bool unsaved() const;
    void setUnsaved(bool unsaved) const;

private:
    platform::ControlWindow& window_;
    const DocumentKind& kind_;
};

}  // namespace app::documents
