#pragma once
// Counts the progress windows (printing, waiting for the print server) shown while it lives, each
// as it shows.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace testing_support {

class ShownProgressWindows : public QObject {
public:
    ShownProgressWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownProgressWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("printProgress")) ++count;
        return false;
    }
};

}  // namespace testing_support
