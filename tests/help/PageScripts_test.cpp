/*
 * Runs the scripts embedded in help pages against a fake of the program and checks what reaches it
 * and what the user is told. A script's calls are passed to the facade, which records them as
 * strings such as "tab:Invoice". When a script fails to compile, throws or runs too long, the
 * failure ends in one message and one beep, collected by the shared recorder. The message names
 * the script line, counted from 1.
 */
#include "FakeFacade.h"
#include "TestEnvironment.h"
#include "help/PageScripts.h"
#include <gtest/gtest.h>

using testing_support::recorder;

TEST(PageScripts, ApostrophesBecomeQuotesAndReachTheFacade) {
    FakeFacade facade;
    help::RunUHScript(QStringLiteral("selectTab('Invoice');\nopenWindow('Preferences')"), &facade);
    EXPECT_EQ(facade.calls, (QStringList{"tab:Invoice", "window:Preferences"}));
    EXPECT_TRUE(recorder().shown.isEmpty());
    EXPECT_EQ(recorder().beeps, 0);
}

TEST(PageScripts, ErrorsBeepAndNameTheirLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // For the first two rows only the start is compared, which leaves the engine's own wording
    // open. The rows with a thrown string and a thrown number show that a value which is no Error
    // object is still reported with a line.
    const Case cases[] = {
        {"selectTab('Invoice');\nselectTab(", "RbScript Compile Error: "},
        {"var a = 1;\nvar b = 2;\nnoSuchRoutine();", "RbScript Runtime Error: "},
        {"selectTab('Nowhere')", "RbScript Runtime Error: There is no tab named \"Nowhere\" at Line 1"},
        {"var a = 1;\nthrow 'boom'", "RbScript Runtime Error: boom"},
        {"throw 5", "RbScript Runtime Error: 5"},
    };
    // Runs parallel to the cases above, entry by entry; a new case needs its line here and a
    // higher loop bound.
    const char* lines[] = {" at Line 2", " at Line 3", " at Line 1", " at Line 2", " at Line 1"};
    for (int i = 0; i < 5; ++i) {
        FakeFacade facade;
        // Each round expects exactly one message and one beep, so the leftovers of the round
        // before must go.
        recorder().shown.clear();
        recorder().beeps = 0;
        help::RunUHScript(QString::fromLatin1(cases[i].script), &facade);
        ASSERT_EQ(recorder().shown.size(), 1) << cases[i].script;
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_TRUE(recorder().shown.first().startsWith(QString::fromLatin1(cases[i].message))) << recorder().shown.first().toStdString();
        EXPECT_TRUE(recorder().shown.first().endsWith(QString::fromLatin1(lines[i]))) << recorder().shown.first().toStdString();
    }
}

TEST(PageScripts, ARunawayScriptIsStoppedAtTheLineItWasRunning) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"selectTab('Invoice');\nwhile (true) {}", 2},
        {"function spin() {\n  var a = 0;\n  for (;;) a++;\n}\nspin();", 3},
    };
    for (const Case& c : cases) {
        FakeFacade facade;
        recorder().shown.clear();
        recorder().beeps = 0;
        help::RunUHScript(QString::fromLatin1(c.script), &facade);
        EXPECT_EQ(recorder().shown,
                  QStringList{QStringLiteral("RbScript Runtime Error: The script ran too long. It was stopped at Line %1").arg(c.line)})
            << c.script;
        EXPECT_EQ(recorder().beeps, 1);
    }
}

TEST(PageScripts, WithoutAFacadeTheScriptFailsQuietlyForTheProgram) {
    // With no facade the call to selectTab becomes an ordinary runtime error shown to the user,
    // and control returns to the caller.
    help::RunUHScript(QStringLiteral("selectTab('Invoice')"), nullptr);
    ASSERT_EQ(recorder().shown.size(), 1);
    EXPECT_TRUE(recorder().shown.first().startsWith(QStringLiteral("RbScript Runtime Error: ")));
}
