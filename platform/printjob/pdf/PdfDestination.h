#pragma once
// The file a PDF is to be written to, as it is found before anything is written: its links
// followed by their rule, its folder opened with no link on the way, and what stands under its
// name looked at without following a link. The print dialog checks a typed name by it when Print
// is pressed, and the printout again as it begins, as the name may have changed meanwhile.
// Looking creates nothing, opens nothing to write and waits on nothing: a FIFO under the name is
// only looked at.
#include "platform/files/FollowedLinks.h"
#include "platform/files/SettledFolder.h"
#include <QString>
#include <sys/types.h>

namespace platform {

class PdfDestination {
public:
    explicit PdfDestination(const QString& target);
    PdfDestination(const PdfDestination&) = delete;
    PdfDestination& operator=(const PdfDestination&) = delete;

    // Why no PDF may be written there, in words for the user ("it is a folder."); empty where one
    // may, as far as can be known before writing (whether a disk can set room aside is known only
    // by taking it).
    const QString& refusal() const { return refusal_; }
    // An ordinary file the user may write stands under the name: it is written over.
    bool exists() const { return exists_; }
    // That file's permission bits, owner and group.
    mode_t mode() const { return mode_; }
    uid_t owner() const { return owner_; }
    gid_t group() const { return group_; }
    // How many names it has: a new file under one of them would part it from the others.
    nlink_t links() const { return links_; }
    // The folder the file is in, open when there is no refusal, and the file's name there.
    const SettledFolder& folder() const { return folder_; }
    const QString& name() const { return name_; }

private:
    // `file`: the target's path with its links followed, or the link that may not be.
    explicit PdfDestination(const files::FollowedPath& file);
    void lookUnderTheName();

    SettledFolder folder_;
    QString name_;
    bool exists_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    nlink_t links_ = 0;
    QString refusal_;
};

}  // namespace platform
