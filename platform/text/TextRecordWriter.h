#pragma once
// Writes the values of text records, one per line, each line ended by CR LF,
// in code page 1253: strings between double quotes (no escapes), numbers in
// decimal with a minus sign when negative. The device is the caller's, open
// for writing; the writer does not close it.
//
// A string holding a double quote, a line break or a character code page
// 1253 cannot hold, and a failed write, are reported and nothing of that
// value is written.

#include "platform/text/FileStatus.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>

class TextRecordWriter {
public:
    explicit TextRecordWriter(QIODevice& device);

    FileStatus WriteString(const QString& sValue);
    FileStatus WriteNumber(int32_t nValue);

private:
    // Writes m_line with CR LF added, in one call to the device.
    FileStatus WriteLine();

    QIODevice& m_device;
    QByteArray m_line;  // the line being written; its room is kept for the next
};
