/*
 * Keeps to one help window by reusing a RuvEvaz found among the application's top-level widgets,
 * hidden ones included. Only when there is none does it create one, fill in its public settings
 * and let CustomizeHelp set it up.
 */
#include "RunRuvEvaz.h"
#include "HelpGlobals.h"
#include "RuvEvaz.h"
#include <QApplication>

namespace help {

void RunRuvEvaz(const QString& helpFolder, const QString& title, const QString& startPage, ScriptFacade* facade) {
    RuvEvaz* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<RuvEvaz*>(window)) found = help;
    }
    if (found) {
        found->AutoSet = false;
        found->LoadNewPage(startPage);
        found->show();
        found->raise();
        found->activateWindow();
        return;
    }

    auto* window = new RuvEvaz;
    window->FontName = QStringLiteral("Arial");
    window->AltFont = QStringLiteral("Helvetica");
    window->SizeNormal = 12;
    window->SizeH1 = 22;
    window->SizeH2 = 18;
    window->SizeH3 = 14;
    window->SizeSmall = 9;
    window->SearchTags = false;
    RuvEvazGlobals::UHScriptObject = facade;
    window->HelpFolder = helpFolder;
    window->setWindowTitle(title);
    window->StartPage = startPage;
    window->AutoSet = false;
    // Reads the fonts, sizes, folder and start page, so it has to follow the assignments above.
    window->CustomizeHelp();
    if (!window->StartError) window->show();
}

}  // namespace help
