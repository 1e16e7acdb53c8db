#pragma once
// The one form in which document numbers of every type are stored: the
// stored form of svc/core/idkey.h without white space and invisible format
// characters. The length limit counts that form, so spaces typed inside a
// number never make it too long. Numbers compare by their key.

#include "svc/core/idkey.h"

#include <QString>

namespace acs_idno {

constexpr int kMaxLength = 32;

inline QString Normal(const QString& idNo)
{
    const QString normal = IdKey::Normal(idNo);
    QString out;
    out.reserve(normal.size());
    for (QChar c : normal) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        out += c;
    }
    return out;
}

} // namespace acs_idno
