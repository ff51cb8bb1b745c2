#pragma once
// Reads the values of text records, one per line: each line ends with CR LF
// and holds either a string between double quotes or a decimal number
// (optional minus sign, no plus, no blanks, no leading zeros, within 32
// bits). Text is code page 1253. Anything else, and the end of the data
// before a value, is a failure naming the line; the reader then stays failed.
// The device is the caller's, open for reading; the reader does not close it.

#include "platform/text/FileStatus.h"

#include <QIODevice>
#include <QString>

#include <cstdint>

class TextRecordReader {
public:
    explicit TextRecordReader(QIODevice& device);

    FileStatus ReadString(QString& sValue);
    FileStatus ReadNumber(int32_t& nValue);

    // True when no further line can be read (end of data).
    bool AtEnd() const;
    // The most lines the rest of the data can still hold (each line takes at
    // least three bytes), for checking a count read from the data before
    // trusting it.
    int64_t LinesLeftAtMost() const;
    // The number of the line read last (1 for the first).
    int64_t LineNumber() const { return m_nLine; }

private:
    FileStatus ReadLine(QByteArray& line);
    FileStatus Fail(const QString& sWhy);

    QIODevice& m_device;
    int64_t m_nLine = 0;
    bool m_bFailed = false;
};
