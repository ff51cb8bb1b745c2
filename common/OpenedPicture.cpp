/*
 * Turns a path into a decoded picture or a message to the user. A file that does not open is put
 * into the same result type as one that does not decode, so a single switch handles both.
 */
#include "common/OpenedPicture.h"

#include "common/core/PictureFile.h"
#include "common/frmMainBase.h"

#include <QFile>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcOpen, "suite.pictures")
}

QImage ReadOpenedPicture(frmMainBase& form, const QString& sPath)
{
    QFile file(sPath);
    PictureRead read = file.open(QIODevice::ReadOnly)
                           ? ReadPicture(file, QSize(kOpenedPictureLimit, kOpenedPictureLimit),
                                         form.picCanvas->palette().color(QPalette::Base).rgb())
                           : PictureRead::Failed(file.errorString());
    switch (read.Result) {
    // A member is not moved implicitly on return, hence the explicit move.
    case PictureRead::Outcome::Loaded: return std::move(read.Image);
    case PictureRead::Outcome::TooLarge:
        form.MsgBox("Η εικόνα " + QString::number(read.Size.width()) + "X" + QString::number(read.Size.height())
                        + " είναι πολύ μεγάλη!\r\n\r\nΜέχρι " + QString::number(kOpenedPictureLimit) + "X"
                        + QString::number(kOpenedPictureLimit) + ".",
                    StyleQuestionOk);
        return QImage();
    case PictureRead::Outcome::Unreadable:
        // The reason goes to the log alone; the user is shown only the path.
        qCInfo(lcOpen) << "cannot read" << sPath << ":" << read.Message;
        form.MsgBox("Δεν μπορω να φορτώσω την εικόνα " + sPath, StyleQuestionOk);
        return QImage();
    }
    return QImage();
}
