#pragma once
// What a child loads or runs, put where any user can reach it: a child run as another user cannot
// load a shim from a build folder that lies in a folder only its owner may enter, as a checkout in
// /root or in a folder mktemp -d made does.
#include <QString>

namespace testing_support {

// `file` under its own name in a folder made for this process, which every user may enter and only
// this one write (0755), removed when the process ends: a second link to the file where its file
// system allows one, else a copy (which keeps its mode). The file itself where neither can be made.
QString reachableCopy(const QString& file);

// The folder the copies are in.
QString reachableCopiesFolder();

}  // namespace testing_support
