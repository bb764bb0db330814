#pragma once
// The state that tabs and windows share besides the database, and the one registry through
// which folders that may not include each other reach each other: the main window, the
// document tabs' views, and the commands of Command.h. Signals tell followers what changed.
#include "app/ChangedRows.h"
#include "app/Command.h"
#include "app/CustomerChoices.h"
#include "platform/ErrorGuard.h"
#include <QObject>
#include <array>
#include <functional>
#include <unordered_map>

namespace app {

class MainWindowView;
class InvoiceTabView;
class EstimateTabView;

// The documents with an editor tab of their own.
enum class Document { Invoice, Estimate };

class AppState : public QObject {
    Q_OBJECT
public:
    static AppState& instance();

    // Each document tab's unsaved-changes flag: set when its document is changed, cleared by a
    // save of it that succeeded or when the tab starts a new document.
    bool hasUnsavedChanges(Document document) const;
    void setUnsavedChanges(Document document, bool unsaved);

    // While off, choosing a customer on a document tab leaves its tax rate and terms alone.
    // Off at program start, on once the main window has opened; see TaxSwitchOff.
    bool taxSwitch() const { return taxSwitch_; }
    void setTaxSwitch(bool on) { taxSwitch_ = on; }

    // A later registration replaces an earlier one.
    void setCommand(Command command, std::function<void()> work);
    // Runs the registered work; false when none is registered.
    bool run(Command command) const;

    // Views are registered by their owners while they exist, and null otherwise. Withdrawing
    // removes a view only while it is the registered one.
    MainWindowView* mainWindow() const { return mainWindow_; }
    void setMainWindow(MainWindowView* view) { mainWindow_ = view; }
    InvoiceTabView* invoiceTab() const { return invoiceTab_; }
    void setInvoiceTab(InvoiceTabView* view) { invoiceTab_ = view; }
    void withdrawInvoiceTab(const InvoiceTabView* view);
    EstimateTabView* estimateTab() const { return estimateTab_; }
    void setEstimateTab(EstimateTabView* view) { estimateTab_ = view; }
    void withdrawEstimateTab(const EstimateTabView* view);

    // The customers that every customer pop-up shows.
    CustomerChoicesModel& customerChoices() { return customerChoices_; }

    // Connects `follower` to `signal` for as long as `context` lives. A follower that throws is
    // reported on its own and keeps the ones after it from being skipped.
    template <class Signal> void follow(Signal signal, QObject* context, std::function<void()> follower) {
        connect(this, signal, context, [follower = std::move(follower)] { platform::guarded(follower); });
    }
    // The same for a follower of the customers written.
    void followCustomers(QObject* context, std::function<void(const ChangedRows&)> follower) {
        connect(this, &AppState::customersChanged, context, [follower = std::move(follower)](const ChangedRows& written) {
            platform::guarded([&] { follower(written); });
        });
    }

signals:
    // After a customer save, update or import: every list and pop-up of customers refreshes the
    // customers written.
    void customersChanged(app::ChangedRows customers = {});
    // After an item or a service was made active again elsewhere than on its own tab.
    void itemsChanged();
    void servicesChanged();
    // After a document and its lines were saved: stock and document lists follow.
    void documentSaved(app::Document document, app::SavedDocument saved = {});

private:
    AppState() = default;

    std::array<bool, 2> unsaved_{};
    bool taxSwitch_ = false;
    std::unordered_map<Command, std::function<void()>> commands_;
    MainWindowView* mainWindow_ = nullptr;
    InvoiceTabView* invoiceTab_ = nullptr;
    EstimateTabView* estimateTab_ = nullptr;
    CustomerChoicesModel customerChoices_;
};

inline AppState& state() { return AppState::instance(); }

// Turns the tax switch off while code moves a document's customer, and back to what it was
// on every way out, so that a refresh nested inside a load leaves it off until the load ends.
class TaxSwitchOff {
public:
    TaxSwitchOff() : previous_(state().taxSwitch()) { state().setTaxSwitch(false); }
    ~TaxSwitchOff() { state().setTaxSwitch(previous_); }
    TaxSwitchOff(const TaxSwitchOff&) = delete;
    TaxSwitchOff& operator=(const TaxSwitchOff&) = delete;

private:
    bool previous_;
};

}  // namespace app
