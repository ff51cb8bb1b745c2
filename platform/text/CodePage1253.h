#pragma once
// Code page 1253 (8-bit Greek), both ways, from a table of our own. Bytes
// below 0x80 are ASCII; the upper half maps through the table. Bytes the
// code page leaves unassigned, and characters it cannot hold, are refused
// rather than replaced, so a name never changes silently on its way to or
// from a file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The 8-bit form of sText, or nothing when a character has no byte.
std::optional<QByteArray> EncodeCp1253(QStringView sText);
// Appends the 8-bit form of sText to out; false, with out as it was, when a
// character has no byte.
bool AppendCp1253(QStringView sText, QByteArray& out);

// The text of the bytes, or nothing when a byte is unassigned.
std::optional<QString> DecodeCp1253(QByteArrayView bytes);
