#pragma once
// A window is described by a static array of ControlRow: one row per control, in
// creation order (which is keyboard focus order). ControlWindow::build() makes the widgets.
#include <array>

namespace platform {

enum class ControlKind {
    Label,          // StaticText
    EditField,      // single line; Multiline property makes a multi-line field
    NumericEdit,    // single-line field that lets through only digits, "." and editing keys
    PopupMenu,
    CheckBox,
    RadioButton,
    PushButton,
    BevelButton,
    Listbox,
    LittleArrows,
    GroupBox,
    Separator,
    Canvas,
    TabPanel,
};

enum class EventKind {
    Open,               // after every control of the window exists, in table order
    Action,             // push/bevel button pressed; check box or radio clicked by the user
    Change,             // pop-up index changed (user or code), tab panel page changed
    TextChange,         // edit field text changed, typed or set
    KeyDown,            // edit field key; handler returning true discards the key
    GotFocus,
    LostFocus,
    DoubleClick,        // list row double-clicked
    CellBackgroundPaint,// list cell about to draw; handler may set ControlEvent::background
    CellClick,
    Up,                 // little arrows
    Down,
    MouseDown,          // canvas / label / bevel button pressed
    Paint,              // canvas draws; ControlEvent::painter is valid
};

struct EventBinding {
    EventKind kind{};
    const char* handler = nullptr;  // handler name registered with the window, e.g. "invoiceSave_Action"
};

// Optional properties; zero values mean the platform default of the convention
// (visible, enabled, System 12 plain, left aligned, unlimited text ...).
struct ControlProps {
    bool hidden = false;
    bool disabled = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int textSize = 0;            // 0 = 12 points
    int textAlign = 0;           // labels and edit fields: 0 left, 1 centre, 2 right
    int limitText = 0;           // edit fields: 0 = no limit
    bool multiline = false;      // edit fields and labels
    bool readOnly = false;
    bool noBorder = false;
    bool password = false;
    bool isDefault = false;      // push buttons: Return presses it
    bool isCancel = false;       // push buttons: Escape presses it
    bool checked = false;        // check boxes, radio buttons
    const char* columnWidths = nullptr;  // lists: "10%,0%,45%"; a 0% column is hidden and keeps data
    bool noHeading = false;      // lists: heading row shown unless set
    bool multipleSelection = false;
    const char* icon = nullptr;  // bevel buttons and canvas backdrop: picture name (see app/Pictures)
    int captionPlacement = 0;    // bevel buttons: 0 to 2 caption beside the icon, 3 and 4 under it
    const char* helpTag = nullptr;
    int initialValue = 0;        // tab panel: page in front; pop-up: ListIndex (-1 none)
};

struct ControlRow {
    const char* name = nullptr;
    ControlKind kind{};
    const char* parent = nullptr;  // nullptr: the window's content; else a GroupBox or TabPanel name
    int page = -1;                 // children of a TabPanel: 0-based page; otherwise -1
    int left = 0, top = 0, width = 0, height = 0;  // window content coordinates
    const char* text = nullptr;    // caption; pop-up items joined by "\r"; list headings joined by "\t";
                                   // tab panel captions joined by "\r"
    ControlProps props{};
    std::array<EventBinding, 4> events{};  // unused entries have no handler
};

}  // namespace platform
