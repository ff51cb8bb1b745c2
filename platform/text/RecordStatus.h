#pragma once
// The outcome of reading or writing a text record: ok, or a message telling
// what failed and on which line. Readers and writers never show it; the
// window that started the job decides what the user sees.

#include <QString>

struct RecordStatus {
    bool bOk = true;
    QString sMessage;

    static RecordStatus Ok() { return {}; }
    static RecordStatus Fail(const QString& sWhy) { return {false, sWhy}; }
    explicit operator bool() const { return bOk; }
};
