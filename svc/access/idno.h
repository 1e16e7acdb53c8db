#pragma once
// The one form in which document numbers of every type are stored and
// compared: white space and invisible format characters removed, full-width
// ASCII folded to ASCII, letters upper-cased. The length limit counts that
// form, so spaces typed inside a number never make it too long.

#include <QString>

namespace acs_idno {

constexpr int kMaxLength = 32;

inline QString Normal(const QString& idNo)
{
    QString out;
    out.reserve(idNo.size());
    for (QChar c : idNo) {
        // Full-width forms of ASCII (U+FF01..U+FF5E) are their ASCII letters.
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(ushort(c.unicode() - 0xFEE0));
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        out += c.toUpper();
    }
    return out;
}

} // namespace acs_idno
