/*
 * Runs small scripts in QJSEngine twice, as written and after help::withLineMarks, and compares
 * the outcomes. The helper here() records the global lineNow at each call, so marks count only
 * through the values they leave in that variable while the script runs. The marked text must keep
 * the number of line feeds and the script's result, and must give the expected lines.
 */
#include "help/ScriptLineMarks.h"
#include <QJSEngine>
#include <gtest/gtest.h>

namespace {

const QString kLine = QStringLiteral("lineNow");

struct Outcome {
    QString value;      // the script's last value, or its error
    QList<int> lines;   // the mark at each call of here()
};

Outcome run(const QString& script) {
    QJSEngine engine;
    // Set before anything runs, so a here() reached without a mark records 0 instead of throwing a
    // reference error.
    engine.globalObject().setProperty(kLine, 0);
    // Evaluated apart from the script, so the helper shifts none of its lines.
    engine.evaluate(QStringLiteral("var seen = []; function here() { seen.push(lineNow); }"));
    const QJSValue value = engine.evaluate(script);
    // An uncaught exception comes back from evaluate() as an error value, so marks that break the
    // syntax show up as a different text here.
    Outcome result{value.toString(), {}};
    const QJSValue seen = engine.globalObject().property(QStringLiteral("seen"));
    for (int i = 0; i < seen.property(QStringLiteral("length")).toInt(); ++i) result.lines << seen.property(quint32(i)).toInt();
    return result;
}

}  // namespace

// Each here() call sees the line it stands on, or the nearest marked line before it,
// and the marked script computes what the script as written computes.
TEST(ScriptLineMarks, MarksFollowTheLineAndKeepTheMeaning) {
    struct Case {
        const char* script;
        QList<int> lines;
    };
    const Case cases[] = {
        {"here();\nhere();", {1, 2}},
        {"var a = 1;\nwhile (a < 3) { here(); a++; }\na", {2, 2}},
        {"var a = 0;\nfor (;;) {\n  a++;\n  if (a > 1) break;\n  here();\n}\na", {5}},
        {"function f() {\n  here();\n}\nf();\nf();", {2, 2}},
        {"var o = {\n  a: 1,\n  b: function () { here(); return 2; }\n};\no.b() + o.a", {3}},
        {"var t = `x\nhere();\n${'{'}`;\nhere();\nt", {4}},
        {"var r = /[/'`{]/;\nhere();\nr.source", {2}},
        {"var s = '{ /* \"';\nhere(); // }\n/* {\nhere(); */\nhere();\ns", {2, 5}},
        {"var a = 0;\nswitch (a) {\ncase 0:\n  here();\n  a = 5;\n}\na", {2}},
        {"class C {\n  m() {\n    here();\n    return 3;\n  }\n}\nnew C().m()", {3}},
        {"var a = 0;\ndo {\n  here();\n  a++;\n}\nwhile (a < 2);\na", {3, 3}},
        {"var a = 0;\nif (a)\n  here();\nelse\n  a = 7;\na", {}},
        {"var a = 0;\nif (a) { a = 1; }\nelse { here(); }\na", {3}},
        {"var f = (x) => {\n  here();\n  return x * 2;\n};\nf(4)", {2}},
        {"function g() {\n  'use strict';\n  here();\n  return typeof this;\n}\ng()", {3}},
        {"var a = 6, b = 2;\nvar c = a / b + '/';\nhere();\nc", {3}},
    };
    for (const Case& c : cases) {
        const QString script = QString::fromUtf8(c.script);
        const QString marked = help::withLineMarks(script, kLine);
        EXPECT_EQ(marked.count(QLatin1Char('\n')), script.count(QLatin1Char('\n'))) << c.script;
        const Outcome plain = run(script);
        const Outcome withMarks = run(marked);
        EXPECT_EQ(withMarks.value, plain.value) << c.script << "\n" << marked.toStdString();
        EXPECT_EQ(withMarks.lines, c.lines) << c.script << "\n" << marked.toStdString();
    }
}
