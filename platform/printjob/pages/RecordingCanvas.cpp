/*
 * Turns setter and drawing calls into log entries, and keeps texts and lines as records with the
 * font, style or pen in force when they were drawn. Later setter calls leave earlier records as
 * they were. A text's width limit is found only in its record, not in the log.
 */
#include "platform/printjob/pages/RecordingCanvas.h"
#include "platform/printjob/pages/PrintFonts.h"
#include <QImage>

namespace platform {

namespace {

QString numbers(std::initializer_list<double> values) {
    QStringList texts;
    // Numbers are logged to six significant digits: 1234.5678 reads 1234.57, while the records
    // keep the full value.
    for (double value : values) texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

void RecordingCanvas::setTextFont(const QString& name) {
    font_ = name;
    log << "font " + name;
}

void RecordingCanvas::setTextSize(int points) {
    size_ = points;
    log << "size " + QString::number(points);
}

void RecordingCanvas::setBold(bool on) {
    bold_ = on;
    log << "bold " + QString::number(on);
}

void RecordingCanvas::setItalic(bool on) {
    italic_ = on;
    log << "italic " + QString::number(on);
}

void RecordingCanvas::setPenWidth(double points) {
    penWidth_ = points;
    log << "pen width " + QString::number(points);
}

void RecordingCanvas::setPenHeight(double points) {
    penHeight_ = points;
    log << "pen height " + QString::number(points);
}

void RecordingCanvas::drawString(const QString& text, double x, double baseline, double maxWidth) {
    log << "text " + numbers({x, baseline}) + ' ' + text;
    // The page count starts at 1, so a text drawn before the first nextPage() is recorded on page
    // 0.
    texts.append({text, x, baseline, pages - 1, font_, size_, bold_, italic_, maxWidth});
}

double RecordingCanvas::stringWidth(const QString& text) const {
    return PrintedFont(font_, size_, bold_, italic_).width(text);
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2) {
    log << "line " + numbers({x1, y1, x2, y2});
    lines.append({x1, y1, x2, y2, pages - 1, penWidth_, penHeight_});
}

void RecordingCanvas::drawPicture(const QImage& picture, double x, double y) {
    // Forwarding leaves one log entry, with the picture's pixel size as its size in points.
    drawPicture(picture, x, y, picture.width(), picture.height());
}

void RecordingCanvas::drawPicture(const QImage&, double x, double y, double width, double height) {
    log << "picture " + numbers({x, y, width, height});
}

void RecordingCanvas::nextPage() {
    ++pages;
    log << "page";
}

}  // namespace platform
