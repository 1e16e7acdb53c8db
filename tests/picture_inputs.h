#pragma once
// Hostile pictures for the tests of every place that takes a picture from
// outside: a few hundred bytes declaring 30000 x 30000 pixels, half a JPEG,
// a JPEG with damaged coded data, no picture, nothing, a whole 1-bit PNG of
// 30000 x 30000 (BombPng: its user links zlib); and the process's peak
// memory to bound them by.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <sys/resource.h>
#include <zlib.h>

namespace picture_inputs {

enum Trouble { Bomb, Truncated, Damaged, NotPicture, Empty };

// A JPEG of the given size drawn with a gradient and circles (so that its
// coded data is not trivial).
inline QByteArray Jpeg(int width = 320, int height = 240, int quality = 85)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1), (x ^ y) & 0xff));
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    for (int i = 0; i < 6; ++i)
        painter.drawEllipse(QPoint(width * (i + 1) / 7, height / 2), width / 16 + 1, height / 5 + 1);
    painter.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return out;
}

// A PNG of the size in one colour.
inline QByteArray Png(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// An 8 x 8 grey JPEG whose frame header declares width x height: a few
// hundred bytes that would decode to gigabytes.
inline QByteArray BombJpeg(int width = 30000, int height = 30000)
{
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 10);
    // The baseline frame header: FF C0, length, precision, height, width.
    const int sof = out.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return QByteArray();
    out[sof + 5] = char(height >> 8);
    out[sof + 6] = char(height & 0xff);
    out[sof + 7] = char(width >> 8);
    out[sof + 8] = char(width & 0xff);
    return out;
}

// A whole PNG of width x height black pixels at 1 bit each: some 110 KB
// for 30000 x 30000 that would decode to gigabytes. Made row by row, so
// that making it takes no more memory than the file.
inline QByteArray BombPng(int width = 30000, int height = 30000)
{
    const auto chunk = [](QByteArray& out, const char* type, const QByteArray& data) {
        const auto be32 = [&out](quint32 v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                out.append(char((v >> shift) & 0xff));
        };
        be32(quint32(data.size()));
        const QByteArray typed = QByteArray(type, 4) + data;
        out.append(typed);
        be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    };
    QByteArray header;
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char((v >> shift) & 0xff));
    header.append("\x01\x00\x00\x00\x00", 5); // 1 bit, greyscale, deflate, no filter, no interlace
    // Each row: filter "none" and (width + 7) / 8 bytes of black.
    const QByteArray row(1 + (width + 7) / 8, '\0');
    QByteArray packed;
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        return QByteArray();
    char buffer[1 << 16];
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", QByteArray());
    return out;
}

// A JPEG whose coded data holds a run of stray bytes in the middle.
inline QByteArray DamagedJpeg(int width = 320, int height = 240)
{
    QByteArray data = Jpeg(width, height);
    const int scan = data.indexOf(QByteArray("\xff\xda", 2));
    const int middle = scan + (data.size() - scan) / 2;
    for (int i = 0; i < 48; ++i)
        data[middle + i] = char(i % 2 ? 0xd0 + (i % 8) : 0xff);
    return data;
}

// The trouble made of a JPEG of width x height where it needs one.
inline QByteArray Of(Trouble trouble, int width = 320, int height = 240)
{
    switch (trouble) {
    case Bomb:
        return BombJpeg();
    case Truncated: {
        const QByteArray whole = Jpeg(width, height);
        return whole.left(whole.size() / 2);
    }
    case Damaged:
        return DamagedJpeg(width, height);
    case NotPicture:
        return QByteArray("GIF89a is what this claims, but it is text.");
    case Empty:
        break;
    }
    return QByteArray();
}

inline const char* NameOf(Trouble trouble)
{
    switch (trouble) {
    case Bomb:
        return "30000 x 30000 in a few hundred bytes";
    case Truncated:
        return "half a JPEG";
    case Damaged:
        return "stray bytes in the coded data";
    case NotPicture:
        return "text";
    case Empty:
        break;
    }
    return "0 bytes";
}

// The process's peak resident memory so far, in MB.
inline long PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The peak the tests of hostile pictures allow.
constexpr long kPeakLimitMb = 200;

// Whether a case stayed within the limit: outside the sanitizers the
// process's whole peak; under them, whose shadow memory and quarantine grow
// the process by themselves, how far the peak rose during the case.
inline bool PeakWithinLimit(long lPeakBeforeMb)
{
#if defined(__SANITIZE_ADDRESS__)
    return PeakMb() - lPeakBeforeMb < kPeakLimitMb;
#else
    Q_UNUSED(lPeakBeforeMb);
    return PeakMb() < kPeakLimitMb;
#endif
}

// Outside the sanitizers (which reserve far more address space) a decode of
// gigabytes fails at once instead of swapping: the address space is capped
// at what the process holds now plus room bytes.
inline void CapAddressSpace(long long room = 2LL << 30)
{
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(room);
#else
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    if (!f)
        return;
    if (std::fscanf(f, "%ld", &pages) != 1)
        pages = 0;
    std::fclose(f);
    if (pages <= 0)
        return;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(pages) * 4096 + rlim_t(room);
    setrlimit(RLIMIT_AS, &limit);
#endif
}

} // namespace picture_inputs
