#include "platform/text/TextRecordWriter.h"

#include "platform/text/CodePage1253.h"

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
    std::optional<QByteArray> bytes = EncodeCp1253(sValue);
    if (!bytes)
        return FileStatus::Fail(QStringLiteral("a text holds a character the Greek code page cannot store: %1")
                                      .arg(sValue));
    return WriteLine('"' + *bytes + '"');
}

FileStatus TextRecordWriter::WriteNumber(int32_t nValue)
{
    return WriteLine(QByteArray::number(nValue));
}

FileStatus TextRecordWriter::WriteLine(const QByteArray& line)
{
    QByteArray full = line + "\r\n";
    if (m_device.write(full) != full.size())
        return FileStatus::Fail(QStringLiteral("cannot write: %1").arg(m_device.errorString()));
    return FileStatus::Ok();
}
