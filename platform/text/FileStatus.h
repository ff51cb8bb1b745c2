#pragma once
// What a reader or writer reports: ok, or a message telling what failed
// (and, for text records, on which line). Readers and writers never show
// it; the window that started the job decides what the user sees.

#include <QString>

struct FileStatus {
    bool bOk = true;
    QString sMessage;

    static FileStatus Ok() { return {}; }
    static FileStatus Fail(const QString& sWhy) { return {false, sWhy}; }
    explicit operator bool() const { return bOk; }
};
