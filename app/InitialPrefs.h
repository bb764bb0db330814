#pragma once
// The business-information form of the first run: the company's data and first numbers,
// from which "Create Account" creates the database.
#include "platform/controls/ControlWindow.h"

namespace app {

class initialPrefs : public platform::ControlWindow {
    Q_OBJECT
public:
    initialPrefs();
    static initialPrefs* instance() { return platform::SingleWindow<initialPrefs>::get(); }
    static initialPrefs* ifOpen() { return platform::SingleWindow<initialPrefs>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<initialPrefs>::closeIfOpen(); }

    static const char* const kNamesRequired;

private:
    void btnDONE_Action();      // Create Account
    void checkFields();
    bool startingNumbersValid();
    void PushButton1_Action();  // Quit
};

}  // namespace app
