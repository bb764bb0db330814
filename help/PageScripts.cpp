#include "PageScripts.h"
#include "ScriptFacade.h"
#include "ScriptLineMarks.h"
#include "platform/Messages.h"
#include <QJSEngine>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace help {
namespace {

// The only object a script sees: each call goes to the facade, an unknown name or a
// missing facade is a run-time error of the script.
class ScriptContext : public QObject {
    Q_OBJECT
public:
    ScriptContext(QJSEngine& engine, ScriptFacade* facade) : engine_(engine), facade_(facade) {}

    Q_INVOKABLE void selectTab(const QString& tabName) {
        if (!facade_ || !facade_->selectTab(tabName))
            engine_.throwError(QStringLiteral("There is no tab named \"%1\"").arg(tabName));
    }
    Q_INVOKABLE void openWindow(const QString& windowName) {
        if (!facade_ || !facade_->openWindow(windowName))
            engine_.throwError(QStringLiteral("There is no window named \"%1\"").arg(windowName));
    }

private:
    QJSEngine& engine_;
    ScriptFacade* facade_;
};

// Interrupts the engine when the script outlives its time.
class Watchdog {
public:
    explicit Watchdog(QJSEngine& engine)
        : thread_([this, &engine] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::milliseconds(kScriptTimeLimitMs), [this] { return finished_; }))
                  engine.setInterrupted(true);
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace

void RunUHScript(const QString& scriptText, ScriptFacade* facade) {
    QString source = scriptText;
    source.replace(QLatin1Char('\''), QLatin1Char('"'));

    QJSEngine engine;
    ScriptContext context(engine, facade);
    const QJSValue contextValue = engine.newQObject(&context);
    QJSEngine::setObjectOwnership(&context, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("selectTab"), contextValue.property(QStringLiteral("selectTab")));
    engine.globalObject().setProperty(QStringLiteral("openWindow"), contextValue.property(QStringLiteral("openWindow")));

    // A script stopped by the time limit says nowhere where it was: the marked copy keeps
    // its line in this variable. Marks that do not fit a script leave it to run unmarked.
    const QString lineVariable = QStringLiteral("__lineOfPageScript");
    const QString marked = withLineMarks(source, lineVariable);
    const bool marksFit = !engine.globalObject().property(QStringLiteral("Function")).callAsConstructor({marked}).isError();
    engine.globalObject().setProperty(lineVariable, 0);

    QJSValue result;
    // Any thrown value fails the script, not only Error objects; the trace ("function:line:...") names its line.
    QStringList trace;
    {
        Watchdog watchdog(engine);
        result = engine.evaluate(marksFit ? marked : source, QString(), 1, &trace);
    }
    const bool interrupted = engine.isInterrupted();
    if (trace.isEmpty() && !result.isError() && !interrupted) return;

    int line = result.property(QStringLiteral("lineNumber")).toInt();
    if (!result.isError() && !trace.isEmpty()) line = trace.first().section(QLatin1Char(':'), 1, 1).toInt();
    QString message = result.isError() ? result.property(QStringLiteral("message")).toString() : result.toString();
    if (interrupted) {
        line = std::max(1, engine.globalObject().property(lineVariable).toInt());
        message = QStringLiteral("The script ran too long. It was stopped");
    }
    platform::Beep();
    if (result.errorType() == QJSValue::SyntaxError)
        platform::MsgBox(QStringLiteral("RbScript Compile Error: %1 at Line %2").arg(message).arg(line));
    else
        platform::MsgBox(QStringLiteral("RbScript Runtime Error: %1 at Line %2").arg(message).arg(line));
}

}  // namespace help

#include "PageScripts.moc"
