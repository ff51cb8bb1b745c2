#pragma once
// The lock a running program holds for its whole run, so that a copy
// started meanwhile learns of it even before the first copy has a window
// (while its splash window shows).
//
// One lock per user, per program and per desktop: a file named after the
// program, the user's id and the display, in the folder the scratch folders
// are made in (ScratchFolder::BaseFolder: the user's runtime folder when no
// one else may enter it, else the temporary folder). The lock is the
// kernel's (flock) on that file: it ends with the process however the
// process ends, so a killed run leaves nothing that stops the next start.
// The file itself stays; it is empty.

#include <QString>

class InstanceLock {
public:
    enum class State {
        Held,           // this object holds the lock
        HeldElsewhere,  // another process holds it
        Unavailable,    // no lock can be had (no desktop, or the file is not the user's)
    };

    // sProgram names the program ("pelvion"); sDesktop the display (":0").
    // An empty sDesktop (no desktop to be single on) gives no lock.
    InstanceLock(const QString& sProgram, const QString& sDesktop);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock when it is free; Held also when this object held it
    // already.
    State TryLock();
    // The lock file; empty when there is none.
    QString FilePath() const { return m_sPath; }

private:
    QString m_sPath;
    int m_fd = -1;
    bool m_bHeld = false;
};
