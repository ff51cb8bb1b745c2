#pragma once
// Reads the values of text records, one per line: each line ends with CR LF
// (the last one may end with the data instead) and holds either a string
// between double quotes or a decimal number (digits with an optional
// leading minus sign, leading zeros allowed, no plus, no blanks, within 32
// bits). Text is code page 1253. Anything else (a line feed without its
// carriage return among them), a line longer than MaxLineBytes (CR LF not
// counted), and the end of the data before a value, is a failure naming
// the line; the reader then stays failed.
//
// The device is the caller's, open for reading; the reader does not close
// it. The reader takes the device's bytes in chunks into a buffer of its
// own, so it owns the reading of the device for its life: the device's
// position runs ahead of the values read, and whatever else reads the file
// (header values, further records) reads it through the same reader. The
// buffer grows only as long lines arrive, never beyond one line of the
// limit, so reading costs in proportion to the bytes read.

#include "platform/text/FileStatus.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>

class TextRecordReader {
public:
    // No value of a record comes near this; a longer line is not one of
    // ours, and the cap keeps a broken file from making the reader allocate
    // without bound.
    static constexpr qsizetype MaxLineBytes = 64 * 1024;

    explicit TextRecordReader(QIODevice& device);
    TextRecordReader(const TextRecordReader&) = delete;
    TextRecordReader& operator=(const TextRecordReader&) = delete;

    FileStatus ReadString(QString& sValue);
    FileStatus ReadNumber(int32_t& nValue);

    // True when no further line can be read (end of data).
    bool AtEnd() const;
    // The most lines the rest of the data can still hold (each line takes at
    // least three bytes, the last at least one), for checking a count read
    // from the data before trusting it. The device's part is what it had
    // left at the reader's last read from it, so asking costs nothing.
    int64_t LinesLeftAtMost() const;
    // The number of the line read last (1 for the first).
    int64_t LineNumber() const { return m_nLine; }

private:
    // The next line without its CR LF; the view lasts until the next read.
    FileStatus ReadLine(QByteArrayView& line);
    // Brings more of the device into the buffer, keeping the unread bytes;
    // false at the end of the data or on a read error (m_bReadError).
    bool Fill();
    FileStatus Fail(const QString& sWhy);

    QIODevice& m_device;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_nCapacity = 0;
    qsizetype m_nBegin = 0;  // first unread byte
    qsizetype m_nEnd = 0;    // end of the bytes read from the device
    qint64 m_nDeviceLeft = -1;  // bytes the device had left after the last read; -1 before it
    int64_t m_nLine = 0;
    bool m_bFailed = false;
    bool m_bReadError = false;
};
