// Loaded by Qt into the installed program (QT_QPA_GENERIC_PLUGINS) to do, without a person, what a
// new user does: read the first-run window, go to the main window behind it and press the user
// guide's key. It prints what the program shows on standard output and ends the program.
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace {

// Flushed line by line, because standard output into a pipe is otherwise buffered in blocks and
// could be lost if the program ended abruptly.
void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Each line of a control's text property, after a label.
void sayLines(const QString& label, const QObject* control, const char* property) {
    if (!control) return say(label + QStringLiteral("(no such control)"));
    // split() keeps empty parts, so an empty text still prints its label once.
    for (const QString& line : control->property(property).toString().split(QLatin1Char('\n'))) say(label + line);
}

// The sizes of the icon a window gives the desktop.
void sayIcon(const QString& label, const QWidget* window) {
    QStringList sizes;
    for (const QSize& size : window->windowIcon().availableSizes())
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    say(QStringLiteral("icon of the %1 window: %2").arg(label, sizes.join(QLatin1Char(' '))));
}

// Returns the first match in an order Qt does not promise, so the condition should fit a single
// window; nullptr if none fits.
QWidget* topLevel(const std::function<bool(QWidget*)>& wanted) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (wanted(window)) return window;
    return nullptr;
}

// An event filter on the whole application: the Show event of the first-run window starts the
// walk, and openUserGuide() carries it on to finish(). Message boxes are reported and accepted
// whenever they appear, also during the walk.
class FirstRunProbe : public QObject {
public:
    FirstRunProbe() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        // Child widgets get Show events too; only windows matter here.
        if (event->type() != QEvent::Show || !window || !window->isWindow()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            say(QStringLiteral("message: ") + box->text());
            // Queued, because the box is still being opened when its Show event arrives. The call
            // runs once an event loop is active again, which may be the box's own.
            QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        } else if (window->objectName() == QLatin1String("licenseBox") && !driven_) {
            // Set before anything else, so that showing the window again does not start a second
            // walk.
            driven_ = true;
            say(QStringLiteral("first-run window: %1 \"%2\"").arg(window->objectName(), window->windowTitle()));
            sayIcon(QStringLiteral("first-run"), window);
            sayLines(QStringLiteral("notice: "), window->findChild<QLabel*>(QStringLiteral("StaticText4")), "text");
            sayLines(QStringLiteral("agreement: "), window->findChild<QWidget*>(QStringLiteral("EditField1")), "plainText");
            // Queued so that the window finishes opening first: openUserGuide() waits for
            // activation by processing events, which should not happen inside a Show handler.
            QMetaObject::invokeMethod(this, [this] { openUserGuide(); }, Qt::QueuedConnection);
        }
        // False passes the event on, so the probe watches without holding anything back.
        return false;
    }

private:
    void openUserGuide() {
        say(QStringLiteral("application: %1 %2").arg(QApplication::applicationName(), QGuiApplication::desktopFileName()));
        say(QStringLiteral("qt: platform %1, %2, style %3")
                .arg(QGuiApplication::platformName(),
                     QGuiApplication::isRightToLeft() ? QStringLiteral("right to left") : QStringLiteral("left to right"),
                     QApplication::style()->name()));
        // inherits() compares the class name in the meta-object, so the probe needs neither the
        // header of the main window nor a link to it.
        QWidget* main = topLevel([](QWidget* w) { return w->isVisible() && w->inherits("mainwindow::MainWindow"); });
        if (!main) return finish(QStringLiteral("no main window"));
        sayIcon(QStringLiteral("main"), main);
        main->raise();
        main->activateWindow();
        // Qt matches a window's shortcuts only while that window is active, so the key must not be
        // sent earlier.
        if (!QTest::qWaitForWindowActive(main)) return finish(QStringLiteral("main window never active"));
        QTest::keyClick(main, Qt::Key_Question, Qt::ControlModifier);
        // Looked up without waiting: the guide has to exist by the time keyClick() returns.
        QWidget* help = topLevel([](QWidget* w) { return w->objectName() == QLatin1String("RuvEvaz"); });
        if (!help) return finish(QStringLiteral("no help window"));
        sayIcon(QStringLiteral("help"), help);
        say(QStringLiteral("help window: \"%1\" %2").arg(help->windowTitle(), help->isVisible() ? "shown" : "hidden"));
        if (auto* contents = help->findChild<QTreeWidget*>(QStringLiteral("HelpList")))
            for (int row = 0; row < contents->topLevelItemCount(); ++row)
                say(QStringLiteral("contents: ") + contents->topLevelItem(row)->text(0));
        if (auto* page = help->findChild<QTextEdit*>(QStringLiteral("HelpView")))
            say(QStringLiteral("page: ") + page->toPlainText().trimmed().section(QLatin1Char('\n'), 0, 0));
        finish(QStringLiteral("done"));
    }

    // The exit code is 0 on every path, so the last line tells a full walk ("done") from one that
    // stopped early. exit() only asks the event loop to end and then returns, which is why callers
    // leave openUserGuide() straight after it.
    void finish(const QString& last) {
        say(last);
        QCoreApplication::exit(0);
    }

    bool driven_ = false;
};

class FirstRunProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstRunProbe.json")
public:
    QObject* create(const QString&, const QString&) override { return new FirstRunProbe; }
};

}  // namespace

#include "FirstRunProbe.moc"
