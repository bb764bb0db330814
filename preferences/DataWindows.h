#pragma once
// "Backup Data" and "Restore Data": the database file and the logo copied to a folder the
// user picks, or back from it. File > Close (Ctrl+W) closes either while it is in front.
#include "platform/controls/ControlWindow.h"

namespace preferences {

extern const char* const kBackupDone;        // "Your Cobaltquill files have been copied to ..."
extern const char* const kRestoreDone;       // "Your Cobaltquill files have been restored from your backup."
extern const char* const kDataFolderChosen;
extern const char* const kNoBackupThere;
extern const char* const kBackupUnreadable;
extern const char* const kDataInUse;
extern const char* const kBackupFailed;
extern const char* const kRestoreFailed;

class DataCopyWindow : public platform::ControlWindow {
    Q_OBJECT
protected:
    DataCopyWindow(const char* name, const char* title, std::span<const platform::ControlRow> rows,
                   void (*closeSelf)());
};

class backupWindow : public DataCopyWindow {
    Q_OBJECT
public:
    backupWindow();
    static backupWindow* instance() { return platform::SingleWindow<backupWindow>::get(); }
    static backupWindow* ifOpen() { return platform::SingleWindow<backupWindow>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<backupWindow>::closeIfOpen(); }

    // Asks for a folder and replaces the backup there, apart from the window thread, with its
    // progress shown and Cancel; the window stays open.
    void backupData();
};

class restoreWindow : public DataCopyWindow {
    Q_OBJECT
public:
    restoreWindow();
    static restoreWindow* instance() { return platform::SingleWindow<restoreWindow>::get(); }
    static restoreWindow* ifOpen() { return platform::SingleWindow<restoreWindow>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<restoreWindow>::closeIfOpen(); }

    // Asks for a folder and restores the backup there under a new main window, its copy made apart
    // from the window thread with its progress shown and Cancel. Closes itself when it has
    // restored, or no folder was chosen, or the copy was cancelled.
    void restoreData();

private:
    // False when the folder was refused or the files could not be swapped; the user has been told.
    // True too when cancelled, nothing changed.
    bool restoreFrom(const QString& folder);
};

}  // namespace preferences
