/*
 * Keeps one state for the whole process, made on first use: flags indexed by document, work looked
 * up by command, and view pointers that are cleared on withdrawal.
 */
#include "app/AppState.h"

namespace app {

AppState& AppState::instance() {
    static AppState state;
    return state;
}

bool AppState::hasUnsavedChanges(Document document) const { return unsaved_[static_cast<size_t>(document)]; }

void AppState::setUnsavedChanges(Document document, bool unsaved) { unsaved_[static_cast<size_t>(document)] = unsaved; }

void AppState::setCommand(Command command, std::function<void()> work) { commands_[command] = std::move(work); }

bool AppState::run(Command command) const {
    const auto found = commands_.find(command);
    // An empty function counts as unregistered, since calling one would throw.
    if (found == commands_.end() || !found->second) return false;
    // A copy: the work may register commands in turn.
    const std::function<void()> work = found->second;
    work();
    return true;
}

void AppState::withdrawInvoiceTab(const InvoiceTabView* view) {
    // A view withdrawn after its successor registered must not clear the successor's pointer.
    if (invoiceTab_ == view) invoiceTab_ = nullptr;
}

void AppState::withdrawEstimateTab(const EstimateTabView* view) {
    if (estimateTab_ == view) estimateTab_ = nullptr;
}

}  // namespace app
