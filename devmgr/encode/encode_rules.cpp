#include "encode_rules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace EncodeRules {

Resolution ResolutionOf(quint32 width, quint32 height)
{
    struct Named
    {
        quint32 pixels;
        const char* data;
        const char* name;
    };
    static const Named kNamed[] = {
        {8294400u, "3840*2160", "8MP"}, {5308416u, "2592*2048", "5MP"},  {3194880u, "2048*1560", "3MP"},
        {2073600u, "1920*1080", "1080P"}, {1920000u, "1600*1200", "UXGA"}, {1310720u, "1280*1024", "SXGA"},
        {1228800u, "1280*960", "960P"},  {921600u, "1280*720", "720P"},   {414720u, "720*576", "D1"},
        {202752u, "704*288", "2CIF"},    {101376u, "352*288", "CIF"},
    };
    const quint32 pixels = width * height;
    for (const Named& n : kNamed) {
        if (n.pixels == pixels)
            return {QString::fromLatin1(n.name), QString::fromLatin1(n.data)};
    }
    const QString text = QStringLiteral("%1*%2").arg(width).arg(height);
    return {text, text};
}

bool SplitResolution(const QString& strData, quint32& width, quint32& height)
{
    width = height = 0;
    const QStringList parts = strData.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    bool okW = false, okH = false;
    const uint w = parts.at(0).toUInt(&okW);
    const uint h = parts.at(1).toUInt(&okH);
    if (!okW || !okH)
        return false;
    width = w;
    height = h;
    return true;
}

QList<int> FrameRates(int max)
{
    QList<int> out;
    for (int r : {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60}) {
        if (r <= max)
            out.append(r);
    }
    return out;
}

quint32 AlignBitRate(quint32 value)
{
    return value % 128 == 0 ? value : value - value % 128 + 128;
}

bool TableBitRate(const QString& strData, quint32& rate)
{
    struct Row
    {
        const char* res;
        quint32 rate;
    };
    static const Row kRows[] = {
        {"3840*2160", 8192}, {"2592*2048", 6144}, {"2048*1536", 5120}, {"1920*1080", 4096},
        {"1600*1200", 4096}, {"1280*1024", 2048}, {"1280*960", 2048},  {"1280*720", 2048},
        {"720*576", 1024},   {"704*288", 1024},   {"352*288", 128},
    };
    for (const Row& r : kRows) {
        if (strData == QLatin1String(r.res)) {
            rate = r.rate;
            return true;
        }
    }
    return false;
}

quint32 DefaultBitRate(const QString& strResolution, quint32 base, int frameRate, int qpackMode, int format)
{
    quint32 table = 0;
    double value = TableBitRate(strResolution, table) ? table : base;
    if (frameRate < 20)
        value = std::trunc(value * 0.5);
    else if (frameRate > 30 && frameRate <= 60)
        value = std::trunc(value * 1.5);
    quint32 rate = AlignBitRate(static_cast<quint32>(std::min(value, 4294967040.0)));
    if (qpackMode == 1) {
        if (strResolution != QLatin1String("3840*2160") && strResolution != QLatin1String("4000*3000"))
            rate = AlignBitRate(static_cast<quint32>(std::trunc(rate * 0.75)));
    } else if (qpackMode == 2) {
        rate = AlignBitRate(static_cast<quint32>(std::trunc(rate * 0.5)));
    }
    if (format == 2)
        rate = AlignBitRate(static_cast<quint32>(std::trunc(rate * 0.5)));
    return std::max<quint32>(kMinBitRate, std::min<quint32>(kMaxBitRate, rate));
}

QByteArray CutUtf8(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int n = std::max(0, maxBytes);
    // Back to the first byte of the character that would be split.
    while (n > 0 && (uchar(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    bytes.truncate(n);
    return bytes;
}

} // namespace EncodeRules
