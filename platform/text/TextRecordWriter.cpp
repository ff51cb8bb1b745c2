/*
 * Builds each value as a complete line in one shared buffer, then hands it to the device in a
 * single write. Checks and encoding come before that write, so a refused value leaves the device
 * untouched.
 */
#include "platform/text/TextRecordWriter.h"

#include "platform/text/CodePage1253.h"

#include <charconv>
#include <iterator>

TextRecordWriter::TextRecordWriter(QIODevice& device)
    : m_device(device)
{
}

FileStatus TextRecordWriter::WriteString(const QString& sValue)
{
    // The form has no escapes: a quote or a line break would end the value
    // early when read back.
    for (QChar ch : sValue) {
        if (ch == u'"' || ch == u'\r' || ch == u'\n')
            return FileStatus::Fail(QStringLiteral("a text holds a quote or a line break: %1").arg(sValue));
    }
    // A refused text leaves at least its opening quote behind, so each value starts by emptying
    // the buffer.
    m_line.resize(0);
    m_line.append('"');
    if (!AppendCp1253(sValue, m_line))
        return FileStatus::Fail(QStringLiteral("a text holds a character the Greek code page cannot store: %1")
                                      .arg(sValue));
    m_line.append('"');
    return WriteLine();
}

FileStatus TextRecordWriter::WriteNumber(int32_t nValue)
{
    // The longest value, -2147483648, takes 11 characters, so the conversion always has room; it
    // adds no terminating zero, hence the explicit length below.
    char digits[16];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), nValue);
    m_line.resize(0);
    m_line.append(digits, end.ptr - digits);
    return WriteLine();
}

FileStatus TextRecordWriter::WriteLine()
{
    m_line.append("\r\n");
    if (m_device.write(m_line) != m_line.size())
        return FileStatus::Fail(QStringLiteral("cannot write: %1").arg(m_device.errorString()));
    return FileStatus::Ok();
}
