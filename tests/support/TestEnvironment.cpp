#include "TestEnvironment.h"
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>
#include <QStandardPaths>

namespace testing_support {
namespace {
std::unique_ptr<QTemporaryDir> tempRoot;
std::unique_ptr<platform::MessageRecorderScope> recorderScope;
}  // namespace

platform::RecordingMessages& recorder() { return recorderScope->recorder(); }
QString configHome() { return tempRoot->filePath("config"); }
QString dataHome() { return tempRoot->filePath("data"); }

void FreshEnvironmentListener::OnTestStart(const ::testing::TestInfo&) {
    tempRoot = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    QDir().mkpath(configHome());
    QDir().mkpath(dataHome());
    recorderScope = std::make_unique<platform::MessageRecorderScope>();
}

void FreshEnvironmentListener::OnTestEnd(const ::testing::TestInfo&) {
    // Windows left open by a test must not outlive its folders. Only windows without a parent:
    // the others (dialogs, a pop-up's list) belong to a widget that deletes them and may still
    // use them until then. A window may delete another one, hence the guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorderScope.reset();
    tempRoot.reset();
}

}  // namespace testing_support
