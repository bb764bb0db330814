#pragma once
// Several files of one folder replaced as one step. Before the first name changes, the plan is
// made durable in a small journal in the folder: which staged copy goes over which name, and
// under which name each earlier file waits until the end. Whoever finds the journal later, after
// a crash, carries the plan through; when a step cannot be done, everything goes back as it was.
// So the folder holds either all of the earlier files or all of the new ones.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

struct SwapStep {
    QString name;    // the file's own name in the folder
    QString staged;  // the copy that takes its place; empty: the name is to be gone
};

// "<name>.partial-": the names of the copies that wait for a swap, followed by a random suffix.
QString stagedPrefix(const QString& name);

// Runs the steps in `folder`, a descriptor of a folder the caller has locked. True when every
// name holds its new file; false when the folder was left, or put back, as it was. Either way no
// staged copy is left, unless the swap stays pending for the next settleSwap.
bool swapFiles(int folder, const std::vector<SwapStep>& steps);

// Carries through a swap that a crash cut short in `folder`, then clears the copies that no
// swap owns. Only `names` and the names made from them are touched; a journal that names any
// other file is left alone. False when a swap is still pending.
bool settleSwap(int folder, const QStringList& names);

}  // namespace platform::files
