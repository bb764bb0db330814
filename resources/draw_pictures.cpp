// Draws the application's pictures into pictures/*.png and its desktop icon into a hicolor tree
// of icons. The PNGs are kept in the repository; run this only to change a drawing:
//   QT_QPA_PLATFORM=offscreen build/draw_pictures resources/pictures packaging/icons
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// The palette the pictures share. Many outlines are taken from it with darker(), so a changed
// colour carries its outline along.
const QColor kCobalt(0x1f, 0x4e, 0xa8);
const QColor kCobaltLight(0x6f, 0x9b, 0xe8);
const QColor kInk(0x33, 0x3a, 0x45);
const QColor kPaper(0xfd, 0xfd, 0xfb);
const QColor kEdge(0x8a, 0x93, 0xa0);
const QColor kLine(0xb8, 0xc0, 0xcc);
const QColor kGreen(0x3c, 0x9a, 0x4e);
const QColor kGold(0xe3, 0xb0, 0x3c);

using Drawing = std::function<void(QPainter&, double w, double h)>;

// The desktop knows the program by this name: its entry, its metadata and its icon.
const QString kApplicationId = QStringLiteral("com.marovane.cobaltquill");

// Runs one drawing on a transparent canvas of w by h pixels and writes it as a PNG. The drawing is
// given the same w and h, so it can place its shapes by them or use fixed coordinates.
void save(const QString& folder, const QString& name, int w, int h, const Drawing& draw) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, w, h);
    // The painter is ended before the image is written, so that the file holds the finished
    // drawing.
    p.end();
    const QString path = folder + "/" + name + ".png";
    // The name may hold folders of its own, as the desktop icons' names do, so the folder made is
    // that of the whole path.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path);
}

// A sheet of paper with a folded top-right corner.
void page(QPainter& p, QRectF r, double fold) {
    QPainterPath path;
    // The outline cuts the corner from (right - fold, top) to (right, top + fold). With a fold of
    // 0 the two points meet and the sheet is a plain rectangle, as the printer's sheets are.
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
    // The flap is left open: filling closes it by itself, while the pen draws only its two inner
    // sides, the slanting one being part of the outline already.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xe4, 0xe8, 0xee));
    p.drawPath(corner);
}

// The first line lies at y and the last at y + (count - 1) * gap. Flat caps make each line end
// exactly at its width, however thick it is.
void textLines(QPainter& p, double x, double y, double width, int count, double gap, double thickness) {
    p.setPen(QPen(kLine, thickness, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i) {
        // Every third line is cut by 35% to look like the end of a paragraph: at a width of 14 it
        // is 9.1 long.
        const double shorten = (i % 3 == 2) ? width * 0.35 : 0;
        p.drawLine(QPointF(x, y + i * gap), QPointF(x + width - shorten, y + i * gap));
    }
}

void arrow(QPainter& p, double w, double h, bool left) {
    QPainterPath path;
    // The two directions mirror each other. At a width of 16 the left arrow has its tip at 1.5,
    // base at 8.8 and tail at 14; the right one has them at 14.5, 7.2 and 2.
    const double cy = h / 2, tip = left ? 1.5 : w - 1.5, base = left ? w * 0.55 : w * 0.45;
    const double tail = left ? w - 2 : 2;
    path.moveTo(tip, cy);
    path.lineTo(base, cy - 5.5);
    path.lineTo(base, cy - 2.2);
    path.lineTo(tail, cy - 2.2);
    path.lineTo(tail, cy + 2.2);
    path.lineTo(base, cy + 2.2);
    path.lineTo(base, cy + 5.5);
    path.closeSubpath();
    p.setPen(QPen(kCobalt.darker(130), 1));
    p.setBrush(kCobalt);
    p.drawPath(path);
}

// Small document icon used by the help lists' rows, with an emblem drawn on it.
void rowDocument(QPainter& p, const std::function<void(QPainter&)>& emblem) {
    // The sheet fills a 16 x 16 picture from 2.5 to 13.5 across and 0.5 to 15.5 down, and the
    // emblem is drawn over it in the same coordinates. Edges at half a pixel let a pen 1 wide
    // cover whole pixels instead of blurring over two.
    page(p, QRectF(2.5, 0.5, 11, 15), 3.5);
    emblem(p);
}

void layoutPage(QPainter& p, double w, double h, const std::function<void(QPainter&, QRectF)>& heading) {
    const QRectF sheet(2.5, 2.5, w - 5, h - 5);
    // The shadow comes first, so that the sheet covers all but its right and lower rims. The
    // margin of 2.5 leaves room for the shift of 2: in a 68 x 88 picture the shadow ends at 67.5
    // and 87.5.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(sheet.translated(2, 2));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kPaper);
    p.drawRect(sheet);
    // The heading is drawn before the table and must stay above it: in a 68 x 88 picture the
    // table's top lies at 2.5 + 83 * 0.42, about 37.4.
    heading(p, sheet);
    // Line table shared by every layout.
    const double top = sheet.top() + sheet.height() * 0.42;
    p.setPen(QPen(kCobaltLight, 1));
    p.setBrush(QColor(0xed, 0xf3, 0xfe));
    p.drawRect(QRectF(sheet.left() + 6, top, sheet.width() - 12, 5));
    textLines(p, sheet.left() + 7, top + 10, sheet.width() - 14, 6, 5, 1.5);
    // A short dark line at the lower right, under the last of the table's lines: with a height of
    // 88 those end at about 72.4 and this one lies at 76.5.
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(sheet.right() - 22, sheet.bottom() - 9), QPointF(sheet.right() - 7, sheet.bottom() - 9));
}

// The program's emblem, a quill on a page on a cobalt tile, in a 144 x 155 frame.
void emblem(QPainter& p) {
    // The parts are painted from back to front: tile, page, text, feather, nib. All coordinates
    // are fixed in the 144 x 155 frame, so a caller wanting another size scales the painter.
    const QRectF tile(8, 12, 128, 128);
    QLinearGradient shade(tile.topLeft(), tile.bottomRight());
    shade.setColorAt(0, kCobaltLight);
    shade.setColorAt(1, kCobalt.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(tile, 24, 24);
    page(p, QRectF(34.5, 30.5, 62, 84), 16);
    textLines(p, 42, 50, 44, 8, 8, 3);
    // The quill: a feather laid across the page, its nib on the last line.
    QPainterPath feather;
    // Two curves from the quill's foot to its tip at (128, 24) and back enclose the feather; the
    // line drawn after them is its shaft.
    feather.moveTo(60, 124);
    feather.cubicTo(70, 90, 100, 50, 128, 24);
    feather.cubicTo(124, 58, 104, 92, 60, 124);
    p.setBrush(QColor(0xfa, 0xfb, 0xff));
    p.setPen(QPen(kCobalt.darker(150), 2));
    p.drawPath(feather);
    p.setPen(QPen(kCobalt.darker(150), 1.5));
    p.drawLine(QPointF(62, 121), QPointF(120, 36));
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 124), QPointF(55, 134));
}

// The emblem alone on a square canvas: the desktop's icon of the program.
void desktopIcon(const QString& folder, int size) {
    // Both %1 take the size, so 48 gives a name that starts with 48x48/apps/, and save makes those
    // folders.
    save(folder, QStringLiteral("%1x%1/apps/%2").arg(size).arg(kApplicationId), size, size,
         [size](QPainter& p, double, double) {
             // Scaling comes first, so the shift of 4 is in the frame's units at every size. It
             // moves the tile from 12..140 to 8..136 down the square, the same span it has across,
             // which centres it.
             p.scale(size / 144.0, size / 144.0);
             p.translate(0, -4);
             emblem(p);
         });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The first argument is the pictures' folder and the second the root of the icon tree; each
    // falls back to the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString icons = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".");
    for (const int size : {48, 128, 256}) desktopIcon(icons, size);

    save(folder, "IncomeTypes", 36, 32, [](QPainter& p, double, double) {
        // The coins are stacked from the bottom up, 5 apart and 8 high, so each covers the top 3
        // of the one before. The green note comes last, over their right ends.
        for (int i = 0; i < 4; ++i) {
            const QRectF coin(5, 20 - i * 5, 20, 8);
            p.setPen(QPen(kGold.darker(140), 1));
            p.setBrush(kGold);
            p.drawEllipse(coin);
        }
        p.setPen(QPen(kGreen.darker(140), 1));
        p.setBrush(kGreen);
        p.drawRoundedRect(QRectF(18.5, 8.5, 15, 20), 2, 2);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(QPointF(22, 14), QPointF(30, 14));
        p.drawLine(QPointF(22, 18.5), QPointF(30, 18.5));
        p.drawLine(QPointF(22, 23), QPointF(27, 23));
    });

    save(folder, "reporticon", 56, 64, [](QPainter& p, double, double) {
        page(p, QRectF(6.5, 2.5, 43, 58), 11);
        textLines(p, 12, 12, 24, 2, 5, 2);
        // y grows downwards, so a bar's top is the base less its height: the tallest starts at 52
        // - 30 = 22, clear of the text line at 17. The axis is drawn last, just under the bars'
        // feet.
        const double base = 52;
        const double heights[] = {14, 24, 18, 30};
        const QColor colours[] = {kCobaltLight, kCobalt, kGreen, kGold};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(colours[i]);
            p.drawRect(QRectF(13 + i * 8.5, base - heights[i], 6, heights[i]));
        }
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(11, base + 0.5), QPointF(46, base + 0.5));
    });

    // The picture has the size of the emblem's own frame, so nothing is scaled or shifted.
    save(folder, "InAppIcon", 144, 155, [](QPainter& p, double, double) { emblem(p); });

    save(folder, "bookgreen", 16, 16, [](QPainter& p, double, double) {
        p.setPen(QPen(kGreen.darker(150), 1));
        p.setBrush(kGreen);
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
        // The paper strip is drawn over the cover's lower edge and keeps the green outline set
        // above.
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 11.5, 9, 3));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(6, 5.5), QPointF(11, 5.5));
    });

    save(folder, "docwhite", 16, 16, [](QPainter& p, double, double) {
        rowDocument(p, [](QPainter& q) { textLines(q, 5, 6.5, 6, 3, 2.5, 1); });
    });

    save(folder, "fileaudio", 16, 16, [](QPainter& p, double, double) {
        rowDocument(p, [](QPainter& q) {
            q.setPen(QPen(kCobalt, 1.2));
            // A stem, a flag from its top and a head at its foot; the head spans 6 to 10 across,
            // so the stem at 9.5 runs into it.
            q.drawLine(QPointF(9.5, 5), QPointF(9.5, 11.5));
            q.drawLine(QPointF(9.5, 5), QPointF(11.5, 6.5));
            q.setPen(Qt::NoPen);
            q.setBrush(kCobalt);
            q.drawEllipse(QRectF(6, 10, 4, 3));
        });
    });

    save(folder, "fileimage", 16, 16, [](QPainter& p, double, double) {
        rowDocument(p, [](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(kGold);
            q.drawEllipse(QRectF(5, 5, 3, 3));
            QPainterPath hills;
            // Closing the path runs along y = 13, which gives the two peaks a flat foot inside the
            // sheet.
            hills.moveTo(4, 13);
            hills.lineTo(7.5, 8.5);
            hills.lineTo(9.5, 10.5);
            hills.lineTo(11, 9);
            hills.lineTo(13, 13);
            hills.closeSubpath();
            q.setBrush(kGreen);
            q.drawPath(hills);
        });
    });

    save(folder, "filevideo", 16, 16, [](QPainter& p, double, double) {
        rowDocument(p, [](QPainter& q) {
            QPainterPath play;
            play.moveTo(6, 6);
            play.lineTo(11.5, 9.25);
            play.lineTo(6, 12.5);
            play.closeSubpath();
            q.setPen(Qt::NoPen);
            q.setBrush(kCobalt);
            q.drawPath(play);
        });
    });

    save(folder, "grabber", 3, 24, [](QPainter& p, double, double h) {
        // Smoothing is turned off so that the dots stay single, sharp pixels. At a height of 24
        // they start at 6, 9, 12 and 15, each a grey pixel with a white one under it.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int y = 6; y < h - 6; y += 3) {
            p.fillRect(QRect(1, y, 1, 1), kEdge);
            p.fillRect(QRect(1, y + 1, 1, 1), Qt::white);
        }
    });

    save(folder, "navback", 16, 15, [](QPainter& p, double w, double h) { arrow(p, w, h, true); });
    save(folder, "navnext", 16, 15, [](QPainter& p, double w, double h) { arrow(p, w, h, false); });

    save(folder, "navcopy", 14, 15, [](QPainter& p, double, double) {
        page(p, QRectF(0.5, 0.5, 8, 10), 2.5);
        // Drawn second, so the front sheet hides the part of the first that it overlaps; the text
        // goes on the front one only.
        page(p, QRectF(5.5, 4.5, 8, 10), 2.5);
        textLines(p, 7, 8.5, 5, 2, 2.5, 1);
    });

    save(folder, "navhome", 17, 15, [](QPainter& p, double, double) {
        QPainterPath roof;
        roof.moveTo(1, 7.5);
        roof.lineTo(8.5, 1);
        roof.lineTo(16, 7.5);
        p.setPen(QPen(kCobalt.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // With no brush the open path shows only the roof's two slopes; a brush would fill the
        // triangle between them.
        p.setBrush(Qt::NoBrush);
        p.drawPath(roof);
        p.setPen(QPen(kCobalt.darker(130), 1));
        p.setBrush(kCobalt);
        p.drawRect(QRectF(3.5, 7.5, 10, 6.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(7.5, 9.5, 2.5, 4.5));
    });

    save(folder, "navprint", 16, 15, [](QPainter& p, double, double) {
        // The order gives the depth: the printer's body covers the foot of the upper sheet, and
        // the lower sheet lies over the body. page sets its own pen and brush, so the body sets
        // its own after it.
        page(p, QRectF(3.5, 0.5, 9, 6), 0);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0x9a, 0xa3, 0xb0));
        p.drawRoundedRect(QRectF(0.5, 5.5, 15, 6.5), 1.5, 1.5);
        page(p, QRectF(3.5, 9.5, 9, 5), 0);
        p.fillRect(QRectF(12, 7, 2, 1.5), kGreen);
    });

    save(folder, "InvoiceLayout", 25, 32, [](QPainter& p, double, double) {
        page(p, QRectF(2.5, 1.5, 20, 29), 6);
        p.fillRect(QRectF(5, 5, 7, 4), kCobalt);
        textLines(p, 5, 13, 14, 5, 3, 1.2);
    });

    save(folder, "General", 36, 32, [](QPainter& p, double w, double h) {
        const QPointF c(w / 2, h / 2);
        QPainterPath gear;
        const int teeth = 8;
        // Sixteen steps of 22.5 degrees go round the centre, even ones at radius 14 for the teeth
        // and odd ones at 10.5 for the gaps. The first runs from -11.25 to 11.25 degrees, which
        // centres a tooth on the right.
        for (int i = 0; i < teeth * 2; ++i) {
            const double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
            const double r = (i % 2 == 0) ? 14 : 10.5;
            const QPointF p0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
            const QPointF p1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
            if (i == 0) gear.moveTo(p0); else gear.lineTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        // Under the odd-even rule the circle inside the outline counts as outside, which leaves
        // the hole in the middle transparent.
        gear.addEllipse(c, 4.5, 4.5);
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0x8d, 0x97, 0xa6));
        p.drawPath(gear);
    });

    save(folder, "LayoutOne", 68, 88, [](QPainter& p, double, double) {
        layoutPage(p, 68, 88, [](QPainter& q, QRectF s) {
            // Company name and address across the top.
            q.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::FlatCap));
            q.drawLine(QPointF(s.left() + 6, s.top() + 8), QPointF(s.left() + 30, s.top() + 8));
            textLines(q, s.left() + 6, s.top() + 13, 20, 3, 3.5, 1);
            q.setPen(QPen(kCobalt, 2.5, Qt::SolidLine, Qt::FlatCap));
            q.drawLine(QPointF(s.right() - 18, s.top() + 8), QPointF(s.right() - 6, s.top() + 8));
        });
    });

    save(folder, "LayoutTwo", 68, 88, [](QPainter& p, double, double) {
        layoutPage(p, 68, 88, [](QPainter& q, QRectF s) {
            // Logo on the left, remit-to box on the right.
            q.setPen(QPen(kCobalt.darker(130), 1));
            q.setBrush(kCobaltLight);
            q.drawRoundedRect(QRectF(s.left() + 5, s.top() + 5, 16, 14), 2, 2);
            q.setBrush(Qt::NoBrush);
            q.setPen(QPen(kEdge, 1));
            q.drawRect(QRectF(s.right() - 26.5, s.top() + 5.5, 21, 15));
            // The lines keep within the box: they start 2.5 inside its left side and, 16 long at
            // most, end 2.5 before its right one.
            textLines(q, s.right() - 24, s.top() + 9.5, 16, 3, 3.5, 1);
        });
    });

    save(folder, "LayoutThree", 68, 88, [](QPainter& p, double, double) {
        layoutPage(p, 68, 88, [](QPainter& q, QRectF s) {
            // Letterhead paper: the heading area is left for the printed letterhead.
            q.setPen(QPen(kLine, 1, Qt::DashLine));
            q.setBrush(Qt::NoBrush);
            q.drawRect(QRectF(s.left() + 5.5, s.top() + 4.5, s.width() - 11, 17));
            q.setPen(QPen(kCobalt, 2.5, Qt::SolidLine, Qt::FlatCap));
            // This line lies 28 below the sheet's top, between the dashed area, which ends at
            // 21.5, and the table, which starts at about 34.9.
            q.drawLine(QPointF(s.right() - 18, s.top() + 28), QPointF(s.right() - 6, s.top() + 28));
        });
    });
    return 0;
}
