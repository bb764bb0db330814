#pragma once
// "Products": adds one ledger product at a time and stays open for the next.
#include "platform/controls/ControlWindow.h"

namespace preferences {

class productsPrefs : public platform::ControlWindow {
    Q_OBJECT
public:
    productsPrefs();
    static productsPrefs* instance() { return platform::SingleWindow<productsPrefs>::get(); }
    static productsPrefs* ifOpen() { return platform::SingleWindow<productsPrefs>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<productsPrefs>::closeIfOpen(); }

    static const char* const kNameRequired;  // "Please enter a name for this category."
    static const char* const kCreated;       // " product has been successfully created."
    static const char* const kNotSaved;

private:
    void addCategory_Action();
};

}  // namespace preferences
