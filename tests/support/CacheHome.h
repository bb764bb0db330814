#pragma once
// The user's cache ($XDG_CACHE_HOME) in a folder of the test's own while this lives.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testing_support {

class CacheHome {
public:
    explicit CacheHome(const QString& path)
        : saved_(qgetenv("XDG_CACHE_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", path.toUtf8());
    }
    ~CacheHome() {
        if (wasSet_) qputenv("XDG_CACHE_HOME", saved_);
        else qunsetenv("XDG_CACHE_HOME");
    }
    CacheHome(const CacheHome&) = delete;
    CacheHome& operator=(const CacheHome&) = delete;

private:
    QByteArray saved_;
    bool wasSet_;
};

}  // namespace testing_support
