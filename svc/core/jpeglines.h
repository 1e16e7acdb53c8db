#pragma once
// A JPEG decoded line by line with libjpeg: its errors end the decode, its
// warnings (data missing, bytes out of place) are counted, not printed.

#include <QByteArray>
#include <cstdio>
#include <functional>

#include <jpeglib.h>

struct CJpegLines
{
    // Sees the header: may set the scale and colour space; false stops.
    std::function<bool(jpeg_decompress_struct&)> setup;
    // Gets each output line once the decode started.
    std::function<void(const JSAMPLE*, const jpeg_decompress_struct&)> line;
    int warnings = 0;

    // True when every output line was decoded (warnings or not); false on
    // an error, or when setup stopped.
    bool Decode(const QByteArray& jpeg);
};
