#pragma once
// Books the user may not write cannot be opened at all: every connection keeps the write-ahead log
// beside the file, and a reading opens the file for writing too. Rather than a failed connection
// for each list the main window reads, the user is told once why, with the folder to set right.
#include <QString>

namespace app {

// Why the books in the data folder cannot be opened, where the folder or one of the database's
// files may not be written ("There is an issue connecting to the database: you may not write to
// its folder ... Please ..."); empty where they open, or fail for another reason.
QString unwritableBooksText();

}  // namespace app
