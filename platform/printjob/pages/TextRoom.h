#pragma once
// The room a layout gives a text between its neighbours, rules and frames, in points.
#include <QString>

namespace platform {

class PageCanvas;

struct TextRoom {
    double left;
    double right;
};

// What keeps a text apart from the next text on its line, and from the stroke of a rule of the
// one-point pen, which hangs right of the rule's x: 2 points read as a gap on paper.
constexpr double kTextGap = 4;
constexpr double kRuleGap = 2;
constexpr double kPenWidth = 1;

// Where a text ends that stops short of a vertical rule.
constexpr double endBeforeRule(double rule) { return rule - kRuleGap; }

// The room between two vertical rules.
constexpr TextRoom roomBetween(double leftRule, double rightRule) {
    return {leftRule + kPenWidth + kRuleGap, endBeforeRule(rightRule)};
}

// Draws `text` at x on its baseline within `room`: from the room's left edge where x lies
// left of it, and narrowed where it would run past the room's right edge.
void drawInRoom(PageCanvas& canvas, const QString& text, double x, double baseline, TextRoom room);

}  // namespace platform
