#pragma once
// A recording canvas's log split at each new page.
#include "platform/printjob/pages/RecordingCanvas.h"
#include <QList>
#include <QStringList>

namespace testing_support {

QList<QStringList> pagesOf(const platform::RecordingCanvas& canvas);

}  // namespace testing_support
