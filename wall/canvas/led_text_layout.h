#pragma once
// The text layout of a virtual LED: the size and spacing tables that turn
// an LED's size and spacing choices into output pixels, and the automatic
// font size, spacing and needed height of a text in an area, from the
// limits of the wall's decoder. All lengths are output pixels of the wall.

#include "svc/wall/beans_wall.h"

#include <QString>

class LedTextLayout
{
public:
    enum
    {
        kAutoSize = 7,
        kAutoSpacing = 10
    };

    // Size type 0..6 -> 48, 64, 96, 128, 192, 256, 512; other values unchanged.
    static int SizeTypeToPixel(int nValue);
    // Spacing type 0..9 -> a fraction of the height; other values unchanged.
    static int SpacingTypeToPixel(int nType, int nHeight);
    // The wall offers free pixel sizes / free spacings.
    static bool IsCustomSize(const CRXCCapability* pCap);
    static bool IsCustomSpacing(const CRXCCapability* pCap);
    // Parts of the text split at "\r", empty parts counted.
    static int LineCount(const QString& strText);
    // Characters of the line that count half a font height wide.
    static int NarrowCharCount(const QString& strLine);
    // Letter spacing with which every "\n" line of a shown text fits nWidth
    // at font height nFont (never below 0).
    static int FitSpacing(const QString& strText, int nWidth, int nFont);

    explicit LedTextLayout(const CRXCCapability& oCap);

    void SetText(const QString& strText) { m_strText = strText; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    void SetHeight(int nHeight) { m_nHeight = nHeight; }
    void SetLines(int nLines) { m_nLines = nLines; }
    // Runs the calculation for the LED's size and spacing fields.
    void SetTypes(int nSizeType, int nSpacingType);

    int GetFontSize() const { return m_nFontSize; }
    int GetSpacing() const { return m_nSpacing; }
    // Meaningful for size type 7 only.
    int GetNeededHeight() const { return m_nNeededHeight; }
    int GetHeight() const { return m_nHeight; }

private:
    void CalcAutoSize();
    void CalcNeededHeight();
    void CalcAutoSpacing();
    // The font height the layout works with.
    int FontPixels() const;

    CRXCCapability m_oCap;
    QString m_strText;
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_nFontSize = 0;
    int m_nSpacing = 0;
    int m_nNeededHeight = 0;
    int m_nLines = 0;
    int m_nSizeType = 0;
    int m_nSpacingType = 0;
    int m_nTopMargin = 8;
    int m_nBottomMargin = 8;
    int m_nLeastAutoSize = 48;
    int m_nSideMargin = 8;
    int m_nLeastSpacing = 0;
};
