#pragma once
// A real movie, 160 x 120 pixels and two seconds of JPEG pictures in an AVI file, made by
// GStreamer's own tools; empty when they cannot make it.
#include "ChildProcess.h"
#include <QString>
#include <QStringList>

inline QString makeMovie(const QString& path) {
    QStringList pipeline = QStringLiteral("-q videotestsrc num-buffers=30 ! video/x-raw,width=160,height=120,framerate=15/1 "
                                          "! jpegenc ! avimux ! filesink")
                               .split(QLatin1Char(' '));
    pipeline << QStringLiteral("location=") + path;
    using testing_support::ChildSetup;
    const testing_support::ChildEnd made = testing_support::runProgram(
        QStringLiteral("gst-launch-1.0"), pipeline, ChildSetup().errorsTo(ChildSetup::Errors::Forwarded));
    return made.succeeded() ? path : QString();
}
