#pragma once
// The offscreen platform says, for every window shown, what it cannot do on a screen it does not
// have; the benchmark's output leaves those notices out and keeps every other message.
#include <QString>
#include <QtGlobal>

namespace bench {

inline void dropOffscreenNotices() {
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, context, message);
    });
}

}  // namespace bench
