#pragma once
#include "ControlTable.h"
#include <QColor>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace platform {

// What a handler learns about the event that fired.
struct ControlEvent {
    EventKind kind{};
    QWidget* control = nullptr;
    int row = -1;                 // lists: the row; -1 when none
    int column = -1;
    QString key{};                // KeyDown: the key as one character (Chr(8) backspace, Chr(13) return,
                                  // Chr(3) enter, Chr(9) tab, Chr(28..31) arrows, Chr(127) forward delete)
    QColor* background = nullptr; // CellBackgroundPaint: set it to fill the cell
    QPainter* painter = nullptr;  // Paint
};

// A handler's result matters only for KeyDown (true discards the key) and
// CellBackgroundPaint (true: the handler painted).
using EventHandler = std::function<bool(const ControlEvent&)>;

}  // namespace platform
