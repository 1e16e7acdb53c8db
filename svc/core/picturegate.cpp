#include "picturegate.h"

#include "jpeglines.h"
#include "core_testseam.h"
#include "svc/resultcode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <atomic>

namespace {

// Nothing larger than this is read from a file to be shown.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Decodes begun by the gate (a test seam).
std::atomic<int> g_decodes{0};

// True when libjpeg decodes every line of the JPEG without a warning, at
// its smallest scale: every coded block is still read. Its size was checked.
bool wholeJpeg(const QByteArray& jpeg)
{
    ++g_decodes;
    CJpegLines lines;
    lines.setup = [](jpeg_decompress_struct& info) {
        info.scale_num = 1;
        info.scale_denom = 8;
        return true;
    };
    return lines.Decode(jpeg) && lines.warnings == 0;
}

// True when the JPEG ends after its last scan: an end-of-image marker
// follows the last start of scan (coded data holds no such marker). A cut
// file fails here, before anything is decoded.
bool endsWhole(const QByteArray& jpeg)
{
    const int scan = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    return scan >= 0 && jpeg.lastIndexOf(QByteArray("\xff\xd9", 2)) > scan;
}

// The size to decode a picture of size at to fit within shown; size
// itself when shown is empty or larger.
QSize fitted(const QSize& size, const QSize& shown)
{
    if (shown.isEmpty() || (size.width() <= shown.width() && size.height() <= shown.height()))
        return size;
    return size.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage readFitted(QImageReader& reader, const QSize& size, const QSize& shown)
{
    const QSize target = fitted(size, shown);
    if (target != size)
        reader.setScaledSize(target);
    ++g_decodes;
    return reader.read();
}

bool within(const QSize& size, const QSize& limit)
{
    return size.isValid() && !size.isEmpty() && size.width() <= limit.width() && size.height() <= limit.height();
}

// The header's verdict: 0, or the kind's code for a format it does not take,
// an unreadable size or one past its limit. Reads the header alone; the
// size read is left in size.
int headerVerdict(QImageReader& reader, const CPictureGate::Kind& kind, QSize& size)
{
    const QByteArray format = reader.format();
    if (format.isEmpty() || !kind.formats.contains(format))
        return kind.formatError;
    size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return kind.damagedError;
    if (size.width() > kind.limit.width() || size.height() > kind.limit.height())
        return kind.sizeError;
    return 0;
}

} // namespace

const CPictureGate::Kind& CPictureGate::Photo()
{
    static const Kind kind{{"jpeg"}, QSize(1920, 1080), SVC_ERR_PICTURE_FORMAT, SVC_ERR_PICTURE_RESOLUTION,
                           SVC_ERR_PICTURE_LOAD};
    return kind;
}

const CPictureGate::Kind& CPictureGate::Snapshot()
{
    static const Kind kind{{"jpeg"}, Largest(), SVC_ERR_PICTURE_FORMAT, SVC_ERR_PICTURE_RESOLUTION, SVC_ERR_PICTURE_LOAD};
    return kind;
}

bool CPictureGate::Within(const QSize& size, const QSize& limit)
{
    return within(size, limit);
}

QSize CPictureGate::HeaderSize(const QByteArray& data, QByteArray* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.format().isEmpty() ? QSize() : reader.size();
}

int CPictureGate::Check(const QByteArray& data, const Kind& kind, QImage* image, const QSize& shown)
{
    if (image)
        *image = QImage();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size;
    if (const int rc = headerVerdict(reader, kind, size))
        return rc;
    if (reader.format() == "jpeg") {
        if (!endsWhole(data) || !wholeJpeg(data))
            return kind.damagedError;
        if (!image)
            return SVC_OK;
    }
    const QImage decoded = readFitted(reader, size, shown);
    if (decoded.isNull())
        return kind.damagedError;
    if (image)
        *image = decoded;
    return SVC_OK;
}

QImage CPictureGate::Decode(const QByteArray& data, const QSize& shown, const QSize& limit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const QByteArray format = reader.format();
    if (format.isEmpty() || !within(size, limit) || (format == "jpeg" && (!endsWhole(data) || !wholeJpeg(data))))
        return QImage();
    return readFitted(reader, size, shown);
}

QImage CPictureGate::DecodeFile(const QString& path, const QSize& shown, const QSize& limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return QImage();
    {
        // The header alone first, from the file itself.
        QImageReader reader(&file);
        if (reader.format().isEmpty() || !within(reader.size(), limit))
            return QImage();
    }
    if (!file.seek(0))
        return QImage();
    return Decode(file.readAll(), shown, limit);
}

int CPictureGate::CheckFile(const QString& path, const Kind& kind, QByteArray* data, QImage* image, const QSize& shown)
{
    if (data)
        data->clear();
    if (image)
        *image = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kind.damagedError;
    {
        // The header alone, from the file itself.
        QImageReader reader(&file);
        QSize size;
        if (const int rc = headerVerdict(reader, kind, size))
            return rc;
    }
    if (file.size() > kMaxFileBytes)
        return kind.sizeError;
    if (!file.seek(0))
        return kind.damagedError;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return kind.damagedError;
    if (const int rc = Check(bytes, kind, image, shown))
        return rc;
    if (data)
        *data = bytes;
    return SVC_OK;
}

namespace svc_test {

int PictureDecodes()
{
    return g_decodes.load();
}

} // namespace svc_test
