#include "idnumber.h"

#include "idkey.h"
#include "nametext.h"
#include "svc/resultcode.h"

namespace IdNumber {

QString Normal(const QString& number)
{
    const QString normal = IdKey::Normal(number);
    QString out;
    out.reserve(normal.size());
    for (QChar c : normal) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        out += c;
    }
    return out;
}

int Check(const QString& number)
{
    if (SvcNames::HasControl(number.trimmed()))
        return SVC_ERR_INVALID_PARAM;
    const QString s = Normal(number);
    if (s.isEmpty() || s.size() > kMaxLength || IdKey::Key(s).isEmpty())
        return SVC_ERR_INVALID_PARAM;
    for (uint c : s.toUcs4()) {
        if (!QChar::isPrint(c))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

} // namespace IdNumber
