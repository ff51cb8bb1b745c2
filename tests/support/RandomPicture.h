#pragma once
// A picture with a different colour in nearly every pixel, the same for
// the same seed: a moved, turned or written pixel is told apart from every
// other.

#include <QImage>
#include <QRandomGenerator>

inline QImage RandomPicture(int nWidth, int nHeight, quint32 nSeed = 7)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    QRandomGenerator random(nSeed);
    for (int y = 0; y < nHeight; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = 0xFF000000u | random.bounded(0x1000000u);
    }
    return image;
}
