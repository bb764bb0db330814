#pragma once
// The files a test writes and reads back.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testing_support {

// The whole file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes the whole file, made where missing; true where it was.
bool writeFile(const QString& path, const QByteArray& content);

// Every name in the folder, hidden ones too, by name.
QStringList namesIn(const QString& folder);

// A folder of its own under the running test's data folder, made if missing.
QString freshFolder(const QString& name);

}  // namespace testing_support
