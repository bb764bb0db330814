#include "app/Startup.h"
#include "mainwindow/MainWindowAccess.h"

int main(int argc, char** argv) {
    mainwindow::installMainWindowLink();
    return app::runCobaltquill(argc, argv);
}
