#include "platform/text/TextRecordReader.h"

#include "platform/text/CodePage1253.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// The buffer holds at most one line of the limit with its CR LF; a device
// read fills what is free of it.
constexpr qsizetype kLargestBuffer = TextRecordReader::MaxLineBytes + 2;
constexpr qsizetype kChunkBytes = 16 * 1024;
constexpr qsizetype kSmallestBuffer = 256;
}

TextRecordReader::TextRecordReader(QIODevice& device)
    : m_device(device)
{
}

bool TextRecordReader::AtEnd() const
{
    // The device can be at its end while lines still wait in the buffer, so both are asked. A
    // failed reader counts as ended.
    return m_bFailed || (m_nBegin == m_nEnd && m_device.atEnd());
}

int64_t TextRecordReader::LinesLeftAtMost() const
{
    if (m_bFailed)
        return 0;
    if (m_device.isSequential())
        return std::numeric_limits<int64_t>::max();
    const qint64 deviceLeft = m_nDeviceLeft >= 0 ? m_nDeviceLeft : m_device.bytesAvailable();
    // Each line but the last takes at least three bytes, the last at least
    // one (it may end with the data instead of CR LF).
    return (m_nEnd - m_nBegin + deviceLeft + 2) / 3;
}

FileStatus TextRecordReader::Fail(const QString& sWhy)
{
    m_bFailed = true;
    return FileStatus::Fail(QStringLiteral("line %1: %2").arg(m_nLine).arg(sWhy));
}

bool TextRecordReader::Fill()
{
    const qsizetype unread = m_nEnd - m_nBegin;
    // Moving the unread bytes to the front frees the space behind them; it also overwrites what
    // earlier line views point to.
    if (m_nBegin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_nBegin, static_cast<size_t>(unread));
        m_nBegin = 0;
        m_nEnd = unread;
    }
    if (m_nEnd == m_nCapacity) {
        // A short file gets a buffer of its own size; a line that does not
        // fit doubles it, up to the limit.
        qsizetype capacity = std::min(m_nCapacity * 2, kLargestBuffer);
        if (m_nCapacity == 0) {
            const qint64 available = m_device.isSequential() ? kChunkBytes : m_device.bytesAvailable();
            // The lower bound matters when nothing is reported as available: a buffer of no bytes
            // could not grow by doubling. 100 bytes available give a buffer of 256, 5000 give
            // 5000.
            capacity = static_cast<qsizetype>(std::clamp<qint64>(available, kSmallestBuffer, kChunkBytes));
        }
        if (capacity <= m_nCapacity)
            return false;
        std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity));
        if (m_nEnd > 0)
            std::memcpy(grown.get(), m_buffer.get(), static_cast<size_t>(m_nEnd));
        m_buffer = std::move(grown);
        m_nCapacity = capacity;
    }
    const qint64 got = m_device.read(m_buffer.get() + m_nEnd, m_nCapacity - m_nEnd);
    if (got < 0) {
        m_bReadError = true;
        return false;
    }
    m_nEnd += static_cast<qsizetype>(got);
    if (!m_device.isSequential())
        m_nDeviceLeft = m_device.bytesAvailable();
    // False with m_bReadError clear means the end of the data; ReadLine tells the two cases apart
    // by that flag.
    return got > 0;
}

FileStatus TextRecordReader::ReadLine(QByteArrayView& line)
{
    if (m_bFailed)
        return FileStatus::Fail(QStringLiteral("line %1: reading stopped at an earlier error").arg(m_nLine));
    ++m_nLine;
    // Each byte is searched for the line feed once, however many reads the
    // line takes.
    qsizetype searched = 0;
    const char* lf = nullptr;
    for (;;) {
        const qsizetype unread = m_nEnd - m_nBegin;
        if (unread > searched) {
            lf = static_cast<const char*>(
                std::memchr(m_buffer.get() + m_nBegin + searched, '\n', static_cast<size_t>(unread - searched)));
            if (lf)
                break;
        }
        searched = unread;
        if (unread >= kLargestBuffer)
            return Fail(QStringLiteral("the line is too long"));
        if (!Fill()) {
            if (m_bReadError)
                return Fail(QStringLiteral("cannot read: %1").arg(m_device.errorString()));
            if (m_nEnd == m_nBegin)
                return Fail(QStringLiteral("the data ends before the record is complete"));
            break;  // the data ends inside this line
        }
    }
    const char* start = m_buffer.get() + m_nBegin;
    const char* stop = lf ? lf : m_buffer.get() + m_nEnd;
    m_nBegin = stop - m_buffer.get() + (lf ? 1 : 0);
    // The last line may end with the data instead of CR LF, as a hand edit
    // leaves it; a line feed always needs its carriage return.
    const bool bCrLf = lf && stop > start && stop[-1] == '\r';
    if (bCrLf)
        --stop;
    if (stop - start > MaxLineBytes)
        return Fail(QStringLiteral("the line is too long"));
    if (lf && !bCrLf)
        return Fail(QStringLiteral("the line does not end with CR LF"));
    if (std::memchr(start, '\r', static_cast<size_t>(stop - start)))
        return Fail(QStringLiteral("a stray line break"));
    line = QByteArrayView(start, stop - start);
    return FileStatus::Ok();
}

FileStatus TextRecordReader::ReadString(QString& sValue)
{
    QByteArrayView line;
    if (FileStatus st = ReadLine(line); !st)
        return st;
    // The size is checked first because a single quote would pass as both the front and the back.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return Fail(QStringLiteral("a text between double quotes was expected"));
    QByteArrayView inner = line.sliced(1, line.size() - 2);
    if (inner.contains('"'))
        return Fail(QStringLiteral("a double quote inside a text"));
    std::optional<QString> text = DecodeCp1253(inner);
    if (!text)
        return Fail(QStringLiteral("a byte the Greek code page does not assign"));
    sValue = std::move(*text);
    return FileStatus::Ok();
}

FileStatus TextRecordReader::ReadNumber(int32_t& nValue)
{
    QByteArrayView line;
    if (FileStatus st = ReadLine(line); !st)
        return st;
    // Digits with an optional leading minus, leading zeros included (the
    // writer puts none); no plus, no blanks.
    qsizetype pos = 0;
    bool bNegative = false;
    if (pos < line.size() && line[pos] == '-') {
        bNegative = true;
        ++pos;
    }
    if (pos == line.size())
        return Fail(QStringLiteral("a decimal number was expected"));
    // Past 2^31 the value is out of range whatever digits follow; it stops
    // growing there, so no run of digits overflows it.
    constexpr int64_t kPastRange = int64_t{1} << 31;
    int64_t value = 0;
    for (qsizetype i = pos; i < line.size(); ++i) {
        char c = line[i];
        if (c < '0' || c > '9')
            return Fail(QStringLiteral("a decimal number was expected"));
        if (value <= kPastRange)
            value = value * 10 + (c - '0');
    }
    if (bNegative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return Fail(QStringLiteral("the number is outside the 32-bit range"));
    nValue = static_cast<int32_t>(value);
    return FileStatus::Ok();
}
