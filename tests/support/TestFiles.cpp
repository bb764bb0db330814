#include "TestFiles.h"

#include "TestEnvironment.h"
#include <QDir>
#include <QFile>

namespace testing_support {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString freshFolder(const QString& name) {
    const QString folder = dataHome() + '/' + name;
    QDir().mkpath(folder);
    return folder;
}

}  // namespace testing_support
