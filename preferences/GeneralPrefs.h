#pragma once
// "Business Information": the company's own data, default hourly rate and start tab, loaded
// when the form opens and written back by "Update Account Info".
#include "platform/controls/ControlWindow.h"

namespace preferences {

class generalPrefs : public platform::ControlWindow {
    Q_OBJECT
public:
    generalPrefs();
    static generalPrefs* instance() { return platform::SingleWindow<generalPrefs>::get(); }
    static generalPrefs* ifOpen() { return platform::SingleWindow<generalPrefs>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<generalPrefs>::closeIfOpen(); }

    void displayCompanyData();
    // False when nothing was written; the user has been told why.
    bool updateCompanyData();

    static const char* const kNotRead;   // no company row
    static const char* const kNotSaved;

private:
    void tabPreference_Change();
    void btnUPDATE_Action();
};

}  // namespace preferences
