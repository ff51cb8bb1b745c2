#pragma once
// The programs' own bitmap files: the saved canvas pictures and the undo
// picture.
//
// WriteBitmapFile writes the picture as a 24-bit Windows bitmap of exactly
// its size (rows bottom-up, as the format stores them) and reports a failed
// write with the device's message. Given a part of the picture (within it),
// it writes that part alone the same way, its rows read straight from the
// picture: a large canvas is written with no copy of it.
//
// ReadBitmapFile reads back an uncompressed 24-bit bitmap such as those,
// of any size: the undo picture of a large canvas is restored whole, with
// no size limit and no allocation limit but the memory itself (a picture
// whose memory cannot be had is reported as unreadable). Anything else, or
// a file shorter than its header says (found before any memory is taken for
// the picture, whatever sizes the header gives), is unreadable.

#include "platform/text/FileStatus.h"
#include "common/core/PictureFile.h"

#include <QImage>
#include <QRect>

class QIODevice;

FileStatus WriteBitmapFile(QIODevice& device, const QImage& image);
FileStatus WriteBitmapFile(QIODevice& device, const QImage& image, const QRect& part);
PictureRead ReadBitmapFile(QIODevice& device);
