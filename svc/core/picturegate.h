#pragma once
// Pictures from outside (files, imports, devices, the store): the header is
// read first and a picture past its kind's limit is refused before any
// decode; an accepted one is decoded whole once, at a reduced scale, and a
// damaged one refused.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class CPictureGate
{
public:
    struct Kind
    {
        QList<QByteArray> formats; // as QImageReader names them: "jpeg", "png", "bmp"
        QSize limit;               // the largest picture taken
        int formatError;           // not a picture of one of the formats
        int sizeError;             // past the limit
        int damagedError;          // does not decode whole
    };

    // The largest side any kind stores: nothing larger is decoded for display.
    static constexpr int kLargestSide = 5000;
    // Stored photos larger than this (either side) are decoded off the GUI thread.
    static constexpr int kThumbnailSide = 256;
    // E-map icons are drawn at 24 x 24: none larger than this is taken.
    static constexpr int kMaxIconSide = 512;

    // A photo of a person or a vehicle: a whole JPEG of at most 1920 x 1080
    // (2127 no JPEG, 2144 larger, 2100 damaged).
    static const Kind& Photo();
    // A device's snapshot: a whole JPEG of at most the largest side.
    static const Kind& Snapshot();
    // Wall pictures go up to the wall's own maximum, past the largest side.
    static QSize LargestWall() { return QSize(7680, 4320); }

    // SVC_OK when data is a whole picture of the kind, else the kind's error.
    // With image given, the picture decoded to fit within shown keeping its
    // proportions (its own size when shown is empty).
    static int Check(const QByteArray& data, const Kind& kind, QImage* image = nullptr, const QSize& shown = QSize());

    // True when data opens as a JPEG does (its start-of-image marker and
    // the next marker's lead byte).
    static bool StartsAsJpeg(const QByteArray& data)
    {
        return data.size() >= 3 && uchar(data[0]) == 0xff && uchar(data[1]) == 0xd8 && uchar(data[2]) == 0xff;
    }

    // The header's format and size, nothing decoded (an invalid size when the
    // data is no picture).
    static QSize HeaderSize(const QByteArray& data, QByteArray* format = nullptr);
    // Whether a size read from a header is one the gate lets through.
    static bool Within(const QSize& size, const QSize& limit = Largest());

    // A picture to show: null when it is no picture, larger than limit or
    // damaged (a JPEG that does not decode whole); else decoded to fit
    // within shown (keeping its proportions).
    static QImage Decode(const QByteArray& data, const QSize& shown, const QSize& limit = Largest());
    // The same of a file (a resource path ":/..." too).
    static QImage DecodeFile(const QString& path, const QSize& shown, const QSize& limit = Largest());

    // A picture file chosen from outside, as Check: the header is read from
    // the file first and a file past the kind's size or of another format is
    // refused before anything else is read or decoded. On success its bytes
    // in data and, with image given, the picture decoded to fit within shown.
    static int CheckFile(const QString& path, const Kind& kind, QByteArray* data, QImage* image = nullptr,
                         const QSize& shown = QSize());

    static QSize Largest() { return QSize(kLargestSide, kLargestSide); }
};
