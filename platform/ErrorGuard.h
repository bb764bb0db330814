#pragma once
// No exception may cross Qt: every handler call, deferred call and event delivery is
// guarded, and anything caught is logged and shown as the system's unexpected-error text.
#include <QApplication>
#include <QLoggingCategory>
#include <functional>

namespace platform {

extern const char* const kUnexpectedErrorText;

// "cobaltquill.error": the text of every exception the guards catch, before the user sees it.
Q_DECLARE_LOGGING_CATEGORY(lcUnexpectedError)

// Runs `work`; an exception ends it, is logged and shows kUnexpectedErrorText once.
void guarded(const std::function<void()>& work);

// Runs `work` after the current event, guarded.
void defer(std::function<void()> work);

// QApplication whose notify() catches what escaped the guards, as a last resort.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
