#pragma once
// How a help item's file name decides what it is, and how an entry's name is shown.
#include <QByteArray>
#include <QString>

namespace help {

// The loader's rule: the first test that holds decides, all on the name alone.
enum class ItemKind { None, Text, Picture, Movie, Sound, Page };
ItemKind itemKind(const QString& name);

// The contents tree's rule: folders first, then pages (".htm" or ".txt"), then media.
enum class RowKind { None, Folder, Page, Picture, Movie, Sound };
RowKind rowKind(const QString& name, bool isFolder);

bool hasPictureExtension(const QString& name);
bool hasMovieExtension(const QString& name);
bool hasSoundExtension(const QString& name);

// Shown text of a row: every occurrence of the name's first four characters removed,
// "%Q" shown as "?", the name's bytes read by the file-name encoding rule.
QString shownName(const QString& displayName);
// As shownName, then ".html", ".htm" and ".txt" removed wherever they stand.
QString shownPageName(const QString& displayName);

}  // namespace help
