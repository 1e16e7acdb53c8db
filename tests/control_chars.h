#pragma once
// Whether a text holds a character no stored or logged name may carry raw:
// C0, DEL, C1, the line and paragraph separators and the bidi controls.
// Written apart from the service's own rule, so that a test checks it.

#include <QString>

namespace test_text {

inline bool HasControl(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029 || (u >= 0x202a && u <= 0x202e)
            || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

} // namespace test_text
