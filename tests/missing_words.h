#pragma once
// Whether a shown picture carries written words over the grey "unknown"
// picture: that picture holds no dark pixel, the words are dark slate grey
// (#3c4650).

#include <QColor>
#include <QImage>
#include <QtGlobal>

namespace missing_words {

inline int TextPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && qAbs(c.red() - 0x3c) < 24 && qAbs(c.green() - 0x46) < 24
                && qAbs(c.blue() - 0x50) < 24)
                ++n;
        }
    }
    return n;
}

inline bool SaysMissing(const QImage& image)
{
    return !image.isNull() && TextPixels(image) >= 20;
}

} // namespace missing_words
