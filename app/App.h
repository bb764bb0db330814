#pragma once
// The application object: decides at launch between the first run and an ordinary start,
// answers "New Viewer Window", and creates the company database on the first run.
namespace app {

class App {
public:
    static App& instance();

    // Once at launch, after the event loop has started.
    void Event_Open();
    // Menu item "newWindow": the main window, created anew when none is open.
    bool _newWindow_Action();
    // First-run creation from the open business-information form. True when the database was
    // created; on any failure the form stays open and nothing is left behind.
    bool IntializeDatabase();

private:
    App() = default;
};

}  // namespace app
