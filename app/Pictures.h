#pragma once
// The pictures the windows show (button icons, canvas backdrops, list row pictures), found by
// name. Each is loaded from the application's resources on first use and then handed out as
// the same picture to every caller until the program ends.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace app {

// Null for a name the resources do not hold; a failed load is tried again on the next call.
QPixmap picture(const QString& name);

// The program's own icon, in the sizes the desktop entry's icon is installed in.
QIcon applicationIcon();

// Lets the control kit find the pictures its control tables name.
void installPictureProvider();

inline QPixmap IncomeTypes() { return picture(QStringLiteral("IncomeTypes")); }
inline QPixmap reporticon() { return picture(QStringLiteral("reporticon")); }
inline QPixmap InAppIcon() { return picture(QStringLiteral("InAppIcon")); }
inline QPixmap bookgreen() { return picture(QStringLiteral("bookgreen")); }
inline QPixmap docwhite() { return picture(QStringLiteral("docwhite")); }
inline QPixmap fileaudio() { return picture(QStringLiteral("fileaudio")); }
inline QPixmap fileimage() { return picture(QStringLiteral("fileimage")); }
inline QPixmap filevideo() { return picture(QStringLiteral("filevideo")); }
inline QPixmap grabber() { return picture(QStringLiteral("grabber")); }
inline QPixmap navback() { return picture(QStringLiteral("navback")); }
inline QPixmap navcopy() { return picture(QStringLiteral("navcopy")); }
inline QPixmap navhome() { return picture(QStringLiteral("navhome")); }
inline QPixmap navnext() { return picture(QStringLiteral("navnext")); }
inline QPixmap navprint() { return picture(QStringLiteral("navprint")); }
inline QPixmap InvoiceLayout() { return picture(QStringLiteral("InvoiceLayout")); }
inline QPixmap General() { return picture(QStringLiteral("General")); }
inline QPixmap LayoutOne() { return picture(QStringLiteral("LayoutOne")); }
inline QPixmap LayoutThree() { return picture(QStringLiteral("LayoutThree")); }
inline QPixmap LayoutTwo() { return picture(QStringLiteral("LayoutTwo")); }

}  // namespace app
