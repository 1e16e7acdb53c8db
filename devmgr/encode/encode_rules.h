#pragma once
// Rules of the encoder dialog's stream controls that depend on no widget:
// resolution names, frame-rate lists, default bit rates, the parts of a
// resolution text and UTF-8 texts cut to a byte limit.

#include <QByteArray>
#include <QList>
#include <QString>

namespace EncodeRules {

enum { kMinBitRate = 128, kMaxBitRate = 16384 };

// Shown name and data text ("W*H") of a resolution, named by pixel count.
struct Resolution
{
    QString strName;
    QString strData;
};
Resolution ResolutionOf(quint32 width, quint32 height);

// Width and height from a data text "W*H"; false unless it has exactly two
// decimal parts.
bool SplitResolution(const QString& strData, quint32& width, quint32& height);

// The offered frame rates up to max, ascending (empty below 1).
QList<int> FrameRates(int max);

// value itself when a multiple of 128, else the next multiple above.
quint32 AlignBitRate(quint32 value);

// The table's bit rate of a resolution text; false when it has no row.
bool TableBitRate(const QString& strData, quint32& rate);

// The default bit rate of a stream: from the table's value for the
// resolution, or from base for a resolution without a row, the frame-rate,
// Q-Pack and format factors applied with alignment after each, the result
// kept within kMinBitRate..kMaxBitRate.
quint32 DefaultBitRate(const QString& strResolution, quint32 base, int frameRate, int qpackMode, int format);

// text in UTF-8, cut to at most maxBytes bytes on a character boundary.
QByteArray CutUtf8(const QString& text, int maxBytes);

} // namespace EncodeRules
