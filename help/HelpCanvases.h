#pragma once
// The plain drawing surfaces of the help window: canvases that show a backdrop picture
// at their top-left corner (toolbar buttons, splitter handle, picture panel) and the
// guide lines drawn over the window while the divider is dragged.
#include <QImage>
#include <QWidget>
#include <functional>

namespace help {

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr) : QWidget(parent) {}

    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return backdrop_; }

    // Mouse-down and mouse-up of a toolbar button; a canvas without them lets the press
    // through to the window.
    std::function<void()> mouseDown;
    std::function<void()> mouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage backdrop_;
};

// Two vertical grey lines nine pixels apart; invisible to the mouse.
class GuideLines : public QWidget {
    Q_OBJECT
public:
    explicit GuideLines(QWidget* parent);
    void showAt(int x, int top, int bottom);
    void hideLines();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    bool shown_ = false;
};

}  // namespace help
