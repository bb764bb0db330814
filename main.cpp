/*
 * Registers the window and the commands before the application starts running.
 */
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"

int main(int argc, char** argv) {
    mainwindow::wireApplication();
    return app::runCobaltquill(argc, argv);
}
