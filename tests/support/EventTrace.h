#pragma once
// What the program logged and what it showed the user, in the order it happened.
#include "platform/Messages.h"
#include <QStringList>
#include <QtMessageHandler>
#include <memory>

namespace testing_support {

// For its scope, records the program's own log lines ("cobaltquill.database: text") and every
// message box ("message box: text") in one list. Other log lines pass on as before.
class EventTrace {
public:
    EventTrace();
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    QStringList events;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler previousHandler_;
    std::unique_ptr<platform::Messages> previousMessages_;
};

}  // namespace testing_support
