#pragma once
// What a reader or writer reports: success, or failure with a message for
// the window that shows it.

#include <QString>

struct FileStatus {
    bool Ok = true;
    QString Message;

    static FileStatus Success() { return {}; }
    static FileStatus Failure(const QString& sMessage) { return {false, sMessage}; }
};
