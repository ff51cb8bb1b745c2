#include "common/core/BitmapLayout.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <array>

namespace {
constexpr int kFileHeaderBytes = 14;
constexpr int kOldInfoBytes = 12;

// Reads the device byte by byte through a buffer of its own.
class ByteStream {
public:
    explicit ByteStream(QIODevice& device)
        : device(device)
    {
    }
    bool Get(uint8_t& b)
    {
        if (at == filled) {
            filled = std::max<qint64>(device.read(reinterpret_cast<char*>(buffer.data()), qint64(buffer.size())), 0);
            at = 0;
            if (filled == 0)
                return false;
        }
        b = buffer[size_t(at++)];
        return true;
    }
    bool Skip(int nBytes)
    {
        uint8_t b = 0;
        for (int i = 0; i < nBytes; ++i)
            if (!Get(b))
                return false;
        return true;
    }

private:
    QIODevice& device;
    std::array<uint8_t, 64 * 1024> buffer{};
    qint64 at = 0;
    qint64 filled = 0;
};

// Whether run-length codes from the stream's position reach the end of a
// picture of nHeight rows: its end code, or the row after its last.
bool CodesReachTheEnd(ByteStream& in, int nHeight, bool bFourBits)
{
    int y = 0;
    uint8_t nCount = 0, nCode = 0;
    while (y < nHeight) {
        if (!in.Get(nCount) || !in.Get(nCode))
            return false;
        if (nCount > 0)  // a run of one value (or two alternating)
            continue;
        switch (nCode) {
        case 0: ++y; break;      // end of row
        case 1: return true;     // end of picture
        case 2: {                // a jump right and down
            uint8_t dx = 0, dy = 0;
            if (!in.Get(dx) || !in.Get(dy))
                return false;
            y += dy;
            break;
        }
        default: {               // nCode pixels as they are, padded to a word
            const int nBytes = bFourBits ? (nCode + 1) / 2 : nCode;
            if (!in.Skip(nBytes + (nBytes & 1)))
                return false;
            break;
        }
        }
    }
    return true;
}
}

BitmapLayout ReadBitmapLayout(QIODevice& device)
{
    BitmapLayout layout;
    // The size alone is enough to refuse a picture as too large; a header
    // cut short before its other fields reads them as zero, and its rows
    // cannot lie within the file.
    QByteArray header = device.peek(kFileHeaderBytes + 40);
    if (header.size() < 26 || !header.startsWith("BM"))
        return layout;
    header.resize(kFileHeaderBytes + 40, '\0');
    const auto* p = reinterpret_cast<const uint8_t*>(header.constData());
    const auto le16 = [p](int i) { return uint32_t(p[i] | p[i + 1] << 8); };
    const auto le32 = [le16](int i) { return le16(i) | le16(i + 2) << 16; };
    const uint32_t nInfoBytes = le32(14);
    int64_t nColours = 0;
    int nColourBytes = 4;
    if (nInfoBytes == kOldInfoBytes) { // the old header of 16-bit sizes
        layout.Size = QSize(int(le16(18)), int(le16(20)));
        layout.BitsPerPixel = int(le16(24));
        nColourBytes = 3;
    } else {
        if (nInfoBytes < 40)
            return layout;
        const int32_t nHeight = int32_t(le32(22));
        if (nHeight == INT32_MIN)
            return layout;
        layout.Size = QSize(int(int32_t(le32(18))), nHeight < 0 ? -nHeight : nHeight);
        layout.BitsPerPixel = int(le16(28));
        layout.Compression = le32(30);
        nColours = le32(46);
    }
    if (layout.BitsPerPixel <= 8 && nColours == 0)
        nColours = int64_t(1) << layout.BitsPerPixel;
    if (layout.BitsPerPixel > 8)
        nColours = 0;
    // The masks of bit fields follow the short header; rows start after the
    // colour table at the earliest, whatever the header's offset says.
    const int64_t nMasks = nInfoBytes == 40 && layout.Compression == 3 ? 12 : 0;
    const int64_t nTableEnd = kFileHeaderBytes + int64_t(nInfoBytes) + nMasks + nColours * nColourBytes;
    layout.DataOffset = std::max<int64_t>(le32(10), nTableEnd);
    layout.Valid = true;
    return layout;
}

bool BitmapComplete(QIODevice& device, const BitmapLayout& layout)
{
    if (!layout.Valid || device.isSequential() || layout.Size.width() <= 0 || layout.Size.height() <= 0)
        return false;
    const qint64 nStart = device.pos();
    const qint64 nData = nStart + layout.DataOffset;
    if (nData > device.size())
        return false;
    if (!layout.RunLength()) {
        // Measured by a division: a header's width, depth and height can
        // multiply past 64 bits.
        const qint64 nRowBytes = (qint64(layout.Size.width()) * layout.BitsPerPixel + 31) / 32 * 4;
        return nRowBytes <= (device.size() - nData) / layout.Size.height();
    }
    if (!device.seek(nData))
        return false;
    ByteStream in(device);
    const bool bComplete = CodesReachTheEnd(in, layout.Size.height(), layout.Compression == 2);
    device.seek(nStart);
    return bComplete;
}
