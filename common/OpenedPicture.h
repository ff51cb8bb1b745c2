#pragma once
// The picture a painting program (Mosaic, Motif) opens for the user: a
// bitmap, GIF or JPEG file of at most 500 x 500 pixels, its size probed
// before a pixel is decoded. A file that cannot be read as a picture, or a
// picture over the limit, is told to the user in the program's own words
// (question icon, OK, captioned with the program title) and gives a null
// picture; what the window holds is then left to the caller, untouched.

#include <QImage>
#include <QString>

class frmMainBase;

// Pictures are accepted up to this many pixels each way, the limit itself
// included.
constexpr int kOpenedPictureLimit = 500;

// The picture at sPath in Format_RGB32, its see-through pixels in the
// canvas's background colour, or a null picture after the
// message: "Δεν μπορω να φορτώσω την εικόνα " and the path, or the size
// message naming the picture's width and height and the limit.
QImage ReadOpenedPicture(frmMainBase& form, const QString& sPath);
