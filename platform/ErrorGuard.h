#pragma once
// No exception may cross Qt: event delivery and deferred calls are guarded, and
// anything caught is shown as the system's unexpected-error text.
#include <QApplication>
#include <functional>

namespace platform {

extern const char* const kUnexpectedErrorText;

// Runs `work`; an exception ends it and shows kUnexpectedErrorText once.
void guarded(const std::function<void()>& work);

// Runs `work` after the current event, guarded.
void defer(std::function<void()> work);

// QApplication whose notify() catches what event handlers throw.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
