/*
 * Calls the opener, then searches the application's top-level windows for a visible one of the
 * given name and waits on it.
 */
#include "ShownReport.h"
#include "Waits.h"
#include "reports/ReportWindow.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

reports::ReportWindow* shownReport(void (*show)(), const char* name) {
    show();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) {
            // The wait runs the event loop, in which the window may be deleted; the guarded
            // pointer then turns null and ends the wait.
            const QPointer<reports::ReportWindow> report = qobject_cast<reports::ReportWindow*>(window);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !report || !report->readingFirstRows(); }, kEventWaitMs));
            return report;
        }
    ADD_FAILURE() << "no window " << name;
    return nullptr;
}

}  // namespace testing_support
