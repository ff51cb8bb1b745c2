#include "platform/desktop/QtClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeData>
#include <QThread>

#include <algorithm>
#include <climits>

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

bool IsEncodedPicture(const QString& sFormat)
{
    static const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    return readable.contains(sFormat.toLatin1());
}

bool IsReadablePicture(const QString& sFormat)
{
    return sFormat == kQtImage || IsEncodedPicture(sFormat);
}

// The picture this process put on the clipboard, as it put it: no bytes
// cross and nothing is decoded. Another program's picture reaches us as
// encoded bytes only.
std::optional<QImage> OwnPicture(const QMimeData& data)
{
    if (!QGuiApplication::clipboard()->ownsClipboard() || !data.hasImage())
        return std::nullopt;
    QImage picture = qvariant_cast<QImage>(data.imageData());
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

// The encoded form to read another program's picture from: PNG when it is
// offered (lossless, and what most programs offer), else the first picture
// format offered that Qt can read; empty when there is none.
QString EncodedFormat(const QMimeData& data)
{
    const QStringList formats = data.formats();
    if (formats.contains(QStringLiteral("image/png")))
        return QStringLiteral("image/png");
    const auto found = std::find_if(formats.begin(), formats.end(), IsEncodedPicture);
    return found == formats.end() ? QString() : *found;
}

// Another program's picture as the bytes of its encoded form; empty when it
// offers none, which no reader reads.
QByteArray EncodedPicture(const QMimeData& data)
{
    const QString sFormat = EncodedFormat(data);
    return sFormat.isEmpty() ? QByteArray() : data.data(sFormat);
}

// Lifts the image reader's allocation limit (a setting of the whole
// process) for one decode whose size was checked, and puts it back after.
class AllocationLimitRaised {
public:
    explicit AllocationLimitRaised(qsizetype nBytes)
        : nOld(QImageReader::allocationLimit())
    {
        const qsizetype nMegabytes = nBytes / (1024 * 1024) + 2;
        if (nOld > 0 && nMegabytes > nOld)
            QImageReader::setAllocationLimit(int(std::min<qsizetype>(nMegabytes, INT_MAX)));
    }
    ~AllocationLimitRaised() { QImageReader::setAllocationLimit(nOld); }
    AllocationLimitRaised(const AllocationLimitRaised&) = delete;
    AllocationLimitRaised& operator=(const AllocationLimitRaised&) = delete;

private:
    int nOld;
};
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

std::optional<QSize> QtClipboard::PictureSize()
{
    const QMimeData* data = ClipboardData();
    if (!data)
        return std::nullopt;
    if (const std::optional<QImage> own = OwnPicture(*data))
        return own->size();
    QBuffer buffer;
    buffer.setData(EncodedPicture(*data));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

std::optional<QImage> QtClipboard::TakePicture(QSize size)
{
    const QMimeData* data = ClipboardData();
    if (!data)
        return std::nullopt;
    if (const std::optional<QImage> own = OwnPicture(*data)) {
        if (own->size() != size)
            return std::nullopt;
        return own->convertToFormat(QImage::Format_RGB32);
    }
    QBuffer buffer;
    buffer.setData(EncodedPicture(*data));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.size() != size)
        return std::nullopt;
    // The caller accepted this size: the reader's own allocation limit,
    // which refuses pictures of more than 128 MB, must not stop it. The
    // picture is decoded into memory made here in the decoder's own format
    // (it then fills it and takes none of its own), so a failed allocation
    // is told from a damaged picture.
    QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid)
        format = QImage::Format_RGB32;
    QImage picture(size, format);
    if (picture.isNull()) {
        qCWarning(lcClipboard) << "no memory for a clipboard picture of" << size;
        return QImage();
    }
    const AllocationLimitRaised raised(picture.sizeInBytes());
    if (!reader.read(&picture) || picture.size() != size) {
        qCInfo(lcClipboard) << "the clipboard's picture cannot be decoded:" << reader.errorString();
        return std::nullopt;
    }
    picture.convertTo(QImage::Format_RGB32);
    return picture;
}
