#pragma once
// Whether the calling thread is the one the application's events and windows run on.
#include <QCoreApplication>
#include <QThread>

namespace platform {

inline bool onWindowThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

}  // namespace platform
