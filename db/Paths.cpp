/*
 * Works out where the data folder, the database and the logo stand, under the user's generic
 * configuration location; nothing here creates them.
 */
#include "db/Database.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace db {

QString dataFolderPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Cobaltquill Data"));
}

QString databaseFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("CobaltquillDatabase.rsd")); }

QString logoFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("logo.tif")); }

// Bare names without the folder, taken from the full paths so that the two cannot disagree.
QStringList dataFileNames() {
    return {QFileInfo(databaseFilePath()).fileName(), QFileInfo(logoFilePath()).fileName()};
}

bool dataFolderExists() { return QFileInfo::exists(dataFolderPath()); }

}  // namespace db
