#include "platform/desktop/QtClipboard.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeData>
#include <QThread>

#include <algorithm>

Q_LOGGING_CATEGORY(lcClipboard, "platform.clipboard")

namespace {
// How long a refused claim of the clipboard is retried, in milliseconds.
constexpr int kClaimPatience = 1000;

// Qt's in-process form of a picture, as set by QMimeData::setImageData.
const QString kQtImage = QStringLiteral("application/x-qt-image");

const QMimeData* ClipboardData()
{
    // Without a GUI application there is no clipboard to ask.
    return qGuiApp ? QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) : nullptr;
}

bool IsReadablePicture(const QString& sFormat)
{
    if (sFormat == kQtImage)
        return true;
    static const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    return readable.contains(sFormat.toLatin1());
}
}

bool QtClipboard::OffersPicture()
{
    const QMimeData* data = ClipboardData();
    if (!data)
        return false;
    // formats() asks the owner for its list of targets only; no picture
    // data crosses.
    const QStringList formats = data->formats();
    return std::any_of(formats.begin(), formats.end(), IsReadablePicture);
}

void QtClipboard::PutPicture(const QImage& picture)
{
    if (!qGuiApp)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QDeadlineTimer deadline(kClaimPatience);
    do {
        auto data = std::make_unique<QMimeData>();
        data->setImageData(rgb);
        const QMimeData* ours = data.get();
        // The clipboard takes ownership and drops everything it held before.
        clipboard->setMimeData(data.release(), QClipboard::Clipboard);
        if (clipboard->mimeData(QClipboard::Clipboard) == ours)
            return;
        // X11 refuses an owner whose time is older than the clipboard's
        // last change: another program took it after the last event we
        // handled. The event telling of that change brings our time forward
        // once it is handled; it is on its way.
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (!deadline.hasExpired());
    qCWarning(lcClipboard, "the clipboard did not take the picture");
}

std::optional<QImage> QtClipboard::TakePicture()
{
    if (!OffersPicture())
        return std::nullopt;
    const QImage picture = qvariant_cast<QImage>(ClipboardData()->imageData());
    if (picture.isNull())
        return std::nullopt;
    return picture.convertToFormat(QImage::Format_RGB32);
}
