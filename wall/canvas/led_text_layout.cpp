/*
 * Turns size and spacing types into pixels and works out automatic values for a text in an area.
 * An instance is first given text, width, height and line count; SetTypes then calculates, and the
 * getters return what it left. A setter called afterwards changes no result until SetTypes runs
 * again.
 */
#include "led_text_layout.h"

#include <QStringList>

namespace {

const int kSizePixels[7] = {48, 64, 96, 128, 192, 256, 512};
const int kSpacingStart = 2048;

// Characters that count half a font height wide.
const QString& NarrowSet()
{
    static const QString s = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 "
                                            "~!@#$%^&*():;,./?><'\"\\|");
    return s;
}

} // namespace

int LedTextLayout::SizeTypeToPixel(int nValue)
{
    return nValue >= 0 && nValue <= 6 ? kSizePixels[nValue] : nValue;
}

// Multiplies before dividing to lose less in integer arithmetic: type 6 with h = 50 gives 150 / 4
// = 37, whereas 3 * (50 / 4) would give 36.
int LedTextLayout::SpacingTypeToPixel(int nType, int h)
{
    switch (nType) {
    case 0: return 0;
    case 1: return h / 2;
    case 2: return h;
    case 3: return 3 * h / 2;
    case 4: return 2 * h;
    case 5: return h / 4;
    case 6: return 3 * h / 4;
    case 7: return 5 * h / 4;
    case 8: return 7 * h / 4;
    case 9: return 9 * h / 4;
    default: return nType;
    }
}

bool LedTextLayout::IsCustomSize(const CRXCCapability* pCap)
{
    return pCap && pCap->nMaxFontSize != -1;
}

bool LedTextLayout::IsCustomSpacing(const CRXCCapability* pCap)
{
    return pCap && pCap->nMaxFontSpacing != -1;
}

int LedTextLayout::LineCount(const QString& strText)
{
    return strText.split(QLatin1Char('\r')).size();
}

int LedTextLayout::NarrowCharCount(const QString& strLine)
{
    int n = 0;
    for (const QChar c : strLine) {
        if (NarrowSet().contains(c))
            ++n;
    }
    return n;
}

// The narrowest line decides. "AB12" at font 64 in width 400 takes 4 * 32 = 128, leaving 272 / 4 =
// 68 for each character.
int LedTextLayout::FitSpacing(const QString& strText, int nWidth, int nFont)
{
    int nBound = kSpacingStart;
    const int nHalf = nFont / 2;
    for (const QString& strLine : strText.split(QLatin1Char('\n'))) {
        const int n = strLine.size();
        const int k = NarrowCharCount(strLine);
        const int nLine = n > 1 ? (nWidth - (nFont * (n - k) + nHalf * k)) / n : 0;
        nBound = qMin(nBound, nLine);
    }
    return qMax(0, nBound);
}

LedTextLayout::LedTextLayout(const CRXCCapability& oCap)
    : m_oCap(oCap)
{
}

// The order matters: the needed height uses the font size just found, and the spacing uses
// FontPixels, which depends on both that size and m_nSizeType.
void LedTextLayout::SetTypes(int nSizeType, int nSpacingType)
{
    if (nSizeType == kAutoSize)
        CalcAutoSize();
    m_nSizeType = nSizeType;
    if (nSizeType == kAutoSize)
        CalcNeededHeight();
    if (nSpacingType == kAutoSpacing && IsCustomSpacing(&m_oCap))
        CalcAutoSpacing();
    m_nSpacingType = nSpacingType;
}

// The result is in pixels on a wall with free sizes, otherwise a type from 0 to 6. Height 400 with
// 3 lines and margins of 16 gives 384 / 3 = 128 pixels, or type 3, whose 3 * 128 + 16 just fits.
void LedTextLayout::CalcAutoSize()
{
    if (IsCustomSize(&m_oCap)) {
        if (m_nLines > 0) {
            int nSize = (m_nHeight - m_nTopMargin - m_nBottomMargin) / m_nLines;
            nSize = qMax(nSize, m_nLeastAutoSize);
            // Applied last, so the decoder's maximum wins over the least automatic size.
            m_nFontSize = qMin(nSize, m_oCap.nMaxFontSize);
        }
        return;
    }
    int nType = 6;
    while (nType > 0 && kSizePixels[nType] * m_nLines + m_nTopMargin + m_nBottomMargin > m_nHeight)
        --nType;
    m_nFontSize = nType;
}

int LedTextLayout::FontPixels() const
{
    return SizeTypeToPixel(m_nSizeType == kAutoSize ? m_nFontSize : m_nSizeType);
}

void LedTextLayout::CalcNeededHeight()
{
    const int nFont = IsCustomSize(&m_oCap) ? m_nFontSize : SizeTypeToPixel(m_nFontSize);
    // At the smallest size the lines may still exceed the area: 10 lines of 48 need 480 in a
    // height of 400. The margins are not counted.
    m_nNeededHeight = qMax(nFont * m_nLines, m_nHeight);
}

void LedTextLayout::CalcAutoSpacing()
{
    const int h = FontPixels();
    const int nHalf = h / 2;
    int nResult = kSpacingStart;
    for (const QString& strLine : m_strText.split(QLatin1Char('\r'))) {
        const int n = strLine.size();
        const int k = NarrowCharCount(strLine);
        // Glyph widths count at nine tenths. "AB12" at height 64 in width 400 leaves 384 - 115.2,
        // cut to 268, and its three gaps get 89 each before the limits apply.
        const int nRoom = int((m_nWidth - 2 * m_nSideMargin) - 0.9 * (nHalf * k + h * (n - k)));
        int nLine = n > 1 ? nRoom / (n - 1) : 0;
        nLine = qMax(nLine, m_nLeastSpacing);
        nLine = qMin(nLine, m_oCap.nMaxFontSpacing);
        if (n != 1 && nLine < nResult)
            nResult = nLine;
        if (nResult <= 0) {
            nResult = 0;
            break;
        }
    }
    m_nSpacing = nResult;
}
