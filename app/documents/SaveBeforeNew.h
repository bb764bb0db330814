#pragma once
// The "Please confirm..." window that asks "Do you want to save before proceeding?" before a
// document tab leaves unsaved work. Each document has its own window class, made from this one.
#include "platform/controls/ControlWindow.h"
#include <functional>

namespace app::documents {

class SaveBeforeNew : public platform::ControlWindow {
    Q_OBJECT
public:
    // "Yes" runs `yes`, "No" runs `no`; either then closes the window. The close box runs neither.
    void ask(std::function<void()> yes, std::function<void()> no);

protected:
    explicit SaveBeforeNew(const char* windowName);
    // Closes the window, so that its accessor makes a new one next time.
    virtual void dismiss() = 0;

private:
    void answer(std::function<void()> SaveBeforeNew::*chosen);

    std::function<void()> yes_;
    std::function<void()> no_;
};

}  // namespace app::documents
