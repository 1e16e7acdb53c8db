#pragma once
// Document and ID numbers (visitors, the blacklist, face members): the one
// rule a number passes before it is stored, and the form its length is
// counted in. Numbers compare by their key (svc/core/idkey.h).

#include <QString>

namespace IdNumber {

constexpr int kMaxLength = 32;

// The stored form of svc/core/idkey.h without white space and invisible
// format characters. The length limit counts this form, so spaces typed
// inside a number never make it too long.
QString Normal(const QString& number);

// 0 when the number passes: no control character (svc/core/nametext.h)
// once trimmed, and a normal form of 1 to kMaxLength characters that all
// print, with a non-empty key. Else SVC_ERR_INVALID_PARAM.
int Check(const QString& number);

} // namespace IdNumber
