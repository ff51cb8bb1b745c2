#include "platform/text/CodePage1253.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// Unicode of the bytes 0x80 .. 0xFF; 0 marks a byte the code page leaves
// unassigned.
constexpr std::array<char16_t, 128> kUpperHalf = {
    // 0x80
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0, 0x2030, 0, 0x2039, 0, 0, 0, 0,
    // 0x90
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0, 0x2122, 0, 0x203A, 0, 0, 0, 0,
    // 0xA0
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    // 0xC0
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    // 0xD0
    0x03A0, 0x03A1, 0, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    // 0xE0
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    // 0xF0
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};

struct CharByte {
    char16_t c;
    uint8_t b;
};

// The upper half ordered by character, for finding a character's byte in a
// few steps; the unassigned bytes (character 0) sort first and never match.
constexpr std::array<CharByte, 128> kByCharacter = [] {
    std::array<CharByte, 128> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {kUpperHalf[i], static_cast<uint8_t>(0x80 + i)};
    std::sort(out.begin(), out.end(), [](CharByte x, CharByte y) { return x.c < y.c; });
    return out;
}();

// The byte of a character, or -1.
int ByteOf(char16_t c)
{
    if (c < 0x80)
        return c;
    const auto it = std::lower_bound(kByCharacter.begin(), kByCharacter.end(), c,
                                     [](CharByte x, char16_t key) { return x.c < key; });
    return it != kByCharacter.end() && it->c == c ? it->b : -1;
}
}

std::optional<QByteArray> EncodeCp1253(QStringView sText)
{
    QByteArray out;
    if (!AppendCp1253(sText, out))
        return std::nullopt;
    return out;
}

bool AppendCp1253(QStringView sText, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + sText.size());
    char* next = out.data() + start;
    for (QChar ch : sText) {
        int b = ByteOf(ch.unicode());
        if (b < 0) {
            out.truncate(start);
            return false;
        }
        *next++ = static_cast<char>(b);
    }
    return true;
}

std::optional<QString> DecodeCp1253(QByteArrayView bytes)
{
    // One character per byte: the text is written in place, not appended.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* next = reinterpret_cast<char16_t*>(out.data());
    for (char raw : bytes) {
        auto b = static_cast<uint8_t>(raw);
        char16_t c = b < 0x80 ? char16_t(b) : kUpperHalf[b - 0x80];
        if (c == 0 && b != 0)
            return std::nullopt;
        *next++ = c;
    }
    return out;
}
