#pragma once
// Small pictures as rows of characters, so a test states a picture it makes
// or expects in a few readable lines and a failure prints where the pixels
// went wrong.
//
// Two alphabets:
// - the colour alphabet, both ways: '.' white, '#' black, 'r' red, 'g'
//   green, 'b' blue, 'y' yellow; any other colour reads as '?' (and '?'
//   or an unknown character makes mid grey);
// - the silhouette, one way: '.' the background colour, '#' black, 'o'
//   any other colour.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>

namespace PictureArt {

inline QRgb ColourOf(QChar c)
{
    switch (c.toLatin1()) {
    case '.': return qRgb(255, 255, 255);
    case '#': return qRgb(0, 0, 0);
    case 'r': return qRgb(255, 0, 0);
    case 'g': return qRgb(0, 255, 0);
    case 'b': return qRgb(0, 0, 255);
    case 'y': return qRgb(255, 255, 0);
    default: return qRgb(128, 128, 128);
    }
}

inline QChar CharOf(QRgb colour)
{
    for (QChar ch : QStringLiteral(".#rgby"))
        if (ColourOf(ch) == (colour | 0xff000000u))
            return ch;
    return '?';
}

// A Format_RGB32 picture as wide as the first row and as high as the rows.
inline QImage FromArt(const QStringList& art)
{
    QImage image(static_cast<int>(art.value(0).size()), static_cast<int>(art.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = ColourOf(x < art[y].size() ? art[y][x] : QChar());
    }
    return image;
}

inline QStringList ToArt(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QStringList art;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QString s;
        for (int x = 0; x < image.width(); ++x)
            s += CharOf(row[x]);
        art << s;
    }
    return art;
}

inline QStringList Silhouette(const QImage& picture, QRgb background = qRgb(255, 255, 255))
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QString s;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & 0xffffff;
            s += c == (background & 0xffffff) ? '.' : (c == 0 ? '#' : 'o');
        }
        rows << s;
    }
    return rows;
}

inline QString Show(const QStringList& art) { return "\n" + art.join('\n'); }

// Both pictures side by side, got | want, in the silhouette alphabet of
// want; a pixel of got that differs shows '+' where it is painted and '-'
// where it was left white. nCount receives the number of differing pixels.
inline QString SideBySide(const QImage& got, const QImage& want, int& nCount)
{
    QString text;
    nCount = 0;
    for (int y = 0; y < want.height(); ++y) {
        QString a, b;
        const QRgb* gotRow = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const QRgb* wantRow = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            const QRgb g = gotRow[x] & 0xffffff, w = wantRow[x] & 0xffffff;
            const QChar cw = w == 0xffffff ? '.' : (w == 0 ? '#' : 'o');
            b += cw;
            if (g != w) {
                ++nCount;
                a += g == 0xffffff ? '-' : '+';
            } else {
                a += cw;
            }
        }
        text += QStringLiteral("%1  %2 | %3\n").arg(y, 2).arg(a, b);
    }
    return text;
}

} // namespace PictureArt

// Compares two pictures as text (QStringList), printing both on failure.
#define COMPARE_ART(got, want)                                                                                        \
    do {                                                                                                              \
        const QStringList g_ = (got), w_ = (want);                                                                    \
        QVERIFY2(g_ == w_, qPrintable("got:" + PictureArt::Show(g_) + "\nwant:" + PictureArt::Show(w_)));             \
    } while (false)
