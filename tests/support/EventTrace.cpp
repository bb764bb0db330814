/*
 * Swaps in a Qt message handler and a Messages object for its scope and gathers what reaches
 * either into one list. Both find the live trace through a file-wide pointer, and appends to the
 * list take a mutex. The destructor puts back what the constructor displaced.
 */
#include "EventTrace.h"
#include <mutex>

namespace testing_support {

namespace {

EventTrace* current = nullptr;
// The program logs from its reading threads too.
std::mutex recording;

class TracingMessages : public platform::RecordingMessages {
public:
    void msgBox(const QString& text) override {
        RecordingMessages::msgBox(text);
        const std::lock_guard lock(recording);
        if (current) current->events << QStringLiteral("message box: ") + text;
    }
};

}  // namespace

EventTrace::EventTrace() {
    current = this;
    previousHandler_ = qInstallMessageHandler(&EventTrace::record);
    previousMessages_ = platform::installMessages(std::make_unique<TracingMessages>());
}

EventTrace::~EventTrace() {
    platform::installMessages(std::move(previousMessages_));
    // The handler goes back while `current` is still set, since record() needs it to reach
    // previousHandler_.
    qInstallMessageHandler(previousHandler_);
    current = nullptr;
}

void EventTrace::record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    // Only the program's own categories are kept; the rest go to the earlier handler, called
    // without the lock.
    if (current && category.startsWith(QStringLiteral("cobaltquill."))) {
        const std::lock_guard lock(recording);
        current->events << category + QStringLiteral(": ") + message;
    } else if (current && current->previousHandler_)
        current->previousHandler_(type, context, message);
}

}  // namespace testing_support
