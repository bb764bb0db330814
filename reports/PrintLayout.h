#pragma once
// What a report prints, as a table: the page head, the steps of each row and the total box,
// in points on a page of Letter or A4 (ReportPage fits them to other pages). Every page
// carries the frame (20, 95)-(565, 650), the separators from y 95 to 650, the title at y 20
// and the headings at y 85; rows stand 17 points apart from y 110 (115 on later pages), 31 to
// a page.
#include <span>

namespace reports {

// The frame of every page.
constexpr int kFrameLeft = 20;
constexpr int kFrameTop = 95;
constexpr int kFrameRight = 565;
constexpr int kFrameBottom = 650;

struct PrintText {
    const char* text;
    int x;
};

// One step of a printed row: a font for what follows, or one list cell.
struct RowStep {
    const char* font = nullptr;  // set: the step switches to this font
    int column = -1;
    int x = 0;                   // the left end, or the right edge of a right-aligned cell
    bool right = false;          // right-aligned: drawn at x - 7 × its number of characters
    int cut = 0;                 // keeps only the first `cut` characters (0: the whole text)
    const char* cutMark = "";    // added after a cut text, whatever its length
};

constexpr RowStep useFont(const char* name) { return {.font = name}; }
constexpr RowStep cellAt(int column, int x) { return {.column = column, .x = x}; }
constexpr RowStep cellRightAt(int column, int rightEdge) { return {.column = column, .x = rightEdge, .right = true}; }
constexpr RowStep cellCutAt(int column, int x, int length, const char* mark = "") {
    return {.column = column, .x = x, .cut = length, .cutMark = mark};
}

enum class TotalSource {
    TotalLabel,  // the window's total label, read back
    ColumnSum,   // the sum of one column's cells, read back
};

// A box hanging under the frame's bottom: side lines at `left` and `right` from y 650 to
// 670 and a bottom line at 670; its texts stand at y 665.
struct TotalBox {
    int left;
    int right;
    const char* font;
    PrintText label;
    TotalSource source;
    int sumColumn;                       // for ColumnSum
    int valueRight;                      // the value's right edge
    bool measuredOnPlainNumber = false;  // the value's x counts the characters of Str(total), not of the drawn text
    // Set: a total below 0, owed to whom the printout is for, is its amount followed by this word.
    const char* owedWord = nullptr;
};

struct PrintLayout {
    PrintText title;
    std::span<const PrintText> headings;
    std::span<const int> separators;
    std::span<const RowStep> rowSteps;
    const TotalBox* totalBox = nullptr;  // nullptr: nothing follows the last row
};

}  // namespace reports
