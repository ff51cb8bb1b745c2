#include "platform/text/TextRecordReader.h"

#include "platform/text/CodePage1253.h"

#include <limits>

namespace {
// No value of a record comes near this; a longer line is not one of ours,
// and the cap keeps a broken file from making the reader allocate without
// bound.
constexpr qint64 kMaxLineBytes = 64 * 1024;
}

TextRecordReader::TextRecordReader(QIODevice& device)
    : m_device(device)
{
}

bool TextRecordReader::AtEnd() const
{
    return m_bFailed || m_device.atEnd();
}

int64_t TextRecordReader::LinesLeftAtMost() const
{
    if (m_bFailed)
        return 0;
    if (m_device.isSequential())
        return std::numeric_limits<int64_t>::max();
    return m_device.bytesAvailable() / 3;
}

FileStatus TextRecordReader::Fail(const QString& sWhy)
{
    m_bFailed = true;
    return FileStatus::Fail(QStringLiteral("line %1: %2").arg(m_nLine).arg(sWhy));
}

FileStatus TextRecordReader::ReadLine(QByteArray& line)
{
    if (m_bFailed)
        return FileStatus::Fail(QStringLiteral("line %1: reading stopped at an earlier error").arg(m_nLine));
    ++m_nLine;
    if (m_device.atEnd())
        return Fail(QStringLiteral("the data ends before the record is complete"));
    line = m_device.readLine(kMaxLineBytes + 2);
    if (!line.endsWith("\r\n")) {
        if (line.size() >= kMaxLineBytes + 2)
            return Fail(QStringLiteral("the line is too long"));
        return Fail(QStringLiteral("the line does not end with CR LF"));
    }
    line.chop(2);
    if (line.contains('\r') || line.contains('\n'))
        return Fail(QStringLiteral("a stray line break"));
    return FileStatus::Ok();
}

FileStatus TextRecordReader::ReadString(QString& sValue)
{
    QByteArray line;
    if (FileStatus st = ReadLine(line); !st)
        return st;
    if (line.size() < 2 || !line.startsWith('"') || !line.endsWith('"'))
        return Fail(QStringLiteral("a text between double quotes was expected"));
    QByteArrayView inner = QByteArrayView(line).sliced(1, line.size() - 2);
    if (inner.contains('"'))
        return Fail(QStringLiteral("a double quote inside a text"));
    std::optional<QString> text = DecodeCp1253(inner);
    if (!text)
        return Fail(QStringLiteral("a byte the Greek code page does not assign"));
    sValue = *text;
    return FileStatus::Ok();
}

FileStatus TextRecordReader::ReadNumber(int32_t& nValue)
{
    QByteArray line;
    if (FileStatus st = ReadLine(line); !st)
        return st;
    // Exactly the form the writer produces: an optional minus, then 0 or
    // digits without a leading zero; "-0" is not a number we write.
    qsizetype pos = 0;
    bool bNegative = false;
    if (pos < line.size() && line[pos] == '-') {
        bNegative = true;
        ++pos;
    }
    qsizetype digits = line.size() - pos;
    if (digits < 1 || digits > 10)
        return Fail(QStringLiteral("a decimal number was expected"));
    if (line[pos] == '0' && (digits > 1 || bNegative))
        return Fail(QStringLiteral("a decimal number was expected"));
    int64_t value = 0;
    for (qsizetype i = pos; i < line.size(); ++i) {
        char c = line[i];
        if (c < '0' || c > '9')
            return Fail(QStringLiteral("a decimal number was expected"));
        value = value * 10 + (c - '0');
    }
    if (bNegative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return Fail(QStringLiteral("the number is outside the 32-bit range"));
    nValue = static_cast<int32_t>(value);
    return FileStatus::Ok();
}
