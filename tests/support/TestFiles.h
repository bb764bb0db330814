#pragma once
// The files a test writes and reads back.
#include <QByteArray>
#include <QString>

namespace testing_support {

// The whole file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// A folder of its own under the running test's data folder, made if missing.
QString freshFolder(const QString& name);

}  // namespace testing_support
