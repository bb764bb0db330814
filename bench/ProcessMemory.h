#pragma once
// This process's memory as the system counts it: what it holds now, and the most it has held
// since the count was last started again.
#include <QByteArray>
#include <QFile>

namespace bench {

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
inline double statusKib(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

inline double residentMib() { return statusKib("VmRSS") / 1024; }
inline double peakMib() { return statusKib("VmHWM") / 1024; }

// The peak starts again from what the process holds now.
inline void restartPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

}  // namespace bench
