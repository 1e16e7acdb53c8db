/*
 * Checks CSV cells against column rules and packs column and fault into one negative code, which
 * Reason later turns back into a message. CsvNames maps a cell's text to its index in a name
 * table, accepting the English name, its translation or the plain number. The Chinese texts come
 * from a translator cache shared by the CsvNames objects and guarded by a mutex.
 */
#include "framework/csv_cells.h"

#include "svc/commonutil.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

// Codes of the table: -(kBase + column * kStride + fault).
constexpr int kBase = 1000;
// The stride leaves room for faults 0 to 7: column 2 with fault 3 gives -(1000 + 2 * 8 + 3) =
// -1019, and Reason gets back 19 / 8 = 2 and 19 % 8 = 3.
constexpr int kStride = 8;
constexpr int kLastColumn = 4096;

// The Chinese translation file beside the program, loaded once per path.
const QTranslator* ChineseTranslator()
{
    static QMutex s_mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> s_loaded;
    const QString strPath = CCommonUtil::GetModulePath() + QStringLiteral("lang/lang_Chs.qm");
    QMutexLocker lock(&s_mutex);
    auto it = s_loaded.find(strPath);
    if (it == s_loaded.end()) {
        auto pTranslator = std::make_unique<QTranslator>();
        // A failed load is cached as null too, so the file isn't tried again for this path and
        // callers must expect null.
        if (!pTranslator->load(strPath))
            pTranslator.reset();
        it = s_loaded.emplace(strPath, std::move(pTranslator)).first;
    }
    return it->second.get();
}

bool HoldsControl(const QString& strCell)
{
    for (const QChar c : strCell) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

CsvNames::CsvNames(const char* pszContext, const char* const* ppszSource, int nCount, int nEmpty)
    : m_nCount(nCount), m_nEmpty(nEmpty < 0 ? nCount - 1 : nEmpty)
{
    m_mapCode.reserve(4 * nCount);
    // The first code of a text wins; English, then the current language,
    // then Chinese.
    for (int i = 0; i < nCount; ++i)
        m_mapCode.insert(QString::fromLatin1(ppszSource[i]), i);
    for (int i = 0; i < nCount; ++i) {
        const QString strText = QCoreApplication::translate(pszContext, ppszSource[i]);
        // A text already taken keeps its earlier code, so a translation can't redirect an English
        // name.
        if (!m_mapCode.contains(strText))
            m_mapCode.insert(strText, i);
    }
    for (int i = 0; i < nCount; ++i) {
        const QString strText = Chinese(pszContext, ppszSource[i]);
        if (!strText.isEmpty() && !m_mapCode.contains(strText))
            m_mapCode.insert(strText, i);
    }
    // Numbers come last, so a name that is itself a number, say "2" at index 0, keeps code 0.
    for (int i = 0; i < nCount; ++i) {
        const QString strCode = QString::number(i);
        if (!m_mapCode.contains(strCode))
            m_mapCode.insert(strCode, i);
    }
}

int CsvNames::Code(const QString& strText) const
{
    if (strText.isEmpty())
        return m_nEmpty;
    return m_mapCode.value(strText, -1);
}

QString CsvNames::Chinese(const char* pszContext, const char* pszSource)
{
    const QTranslator* pTranslator = ChineseTranslator();
    return pTranslator ? pTranslator->translate(pszContext, pszSource) : QString();
}

namespace CsvCells {

int Code(int nCol, Fault eFault)
{
    return -(kBase + qBound(0, nCol, kLastColumn) * kStride + int(eFault));
}

bool IsCode(int nCode)
{
    // Accepts -1001 down to -33775, which is -(1000 + 4096 * 8 + 7); the clamp in Code keeps
    // larger columns inside this range.
    return nCode <= -(kBase + 1) && nCode >= -(kBase + kLastColumn * kStride + kStride - 1);
}

int Check(const Column& column, int nCol, const QString& strCell, int* pnCode)
{
    // Tests the raw cell, because trimming would silently drop a tab or line break at either end.
    if (HoldsControl(strCell))
        return Code(nCol, kControl);
    // U+FFFD for bytes of no UTF-8, a lone surrogate in UTF-16.
    if (strCell.contains(QChar::ReplacementCharacter) || !strCell.isValidUtf16())
        return Code(nCol, kUndecodable);
    const QString strText = strCell.trimmed();
    if (column.bRequired && strText.isEmpty())
        return column.nEmptyCode ? column.nEmptyCode : Code(nCol, kEmpty);
    // The length counts UTF-16 units after trimming, so a character stored as a surrogate pair
    // counts as two.
    if (strText.size() > column.nMaxLength)
        return column.nLongCode ? column.nLongCode : Code(nCol, kTooLong);
    if (column.bNoFormula && !strText.isEmpty() && QStringLiteral("=+-@").contains(strText.at(0)))
        return column.nFormulaCode ? column.nFormulaCode : Code(nCol, kFormula);
    if (column.pNames) {
        // An optional empty cell gets the table's empty code here. *pnCode is written only on
        // success, and stays untouched for columns without names.
        const int nCode = column.pNames->Code(strText);
        if (nCode < 0)
            return column.nUnknownCode ? column.nUnknownCode : Code(nCol, kUnknown);
        if (pnCode)
            *pnCode = nCode;
    }
    return 0;
}

QString Reason(const Column* pTable, int nColumns, int nCode)
{
    // Undoes the packing in Code, so it suits only codes built there; a column's own override
    // codes carry no column or fault.
    const int nValue = -nCode - kBase;
    const int nCol = nValue / kStride;
    const Fault eFault = Fault(nValue % kStride);
    QString strTitle;
    int nMax = kLineMax;
    if (nCol >= 0 && nCol < nColumns) {
        strTitle = QCoreApplication::translate(pTable[nCol].pszContext, pTable[nCol].pszTitle);
        nMax = pTable[nCol].nMaxLength;
    } else {
        strTitle = QCoreApplication::translate("CsvCells", "Column %1").arg(nCol + 1);
    }
    switch (eFault) {
    case kControl:
        return QCoreApplication::translate("CsvCells", "%1: the cell holds a NUL or another control character.")
            .arg(strTitle);
    case kUndecodable:
        return QCoreApplication::translate("CsvCells", "%1: the cell holds bytes that are not text.").arg(strTitle);
    case kEmpty:
        return QCoreApplication::translate("CsvCells", "%1 must not be empty.").arg(strTitle);
    case kTooLong:
        return QCoreApplication::translate("CsvCells", "%1: at most %2 characters.").arg(strTitle).arg(nMax);
    case kFormula:
        return QCoreApplication::translate("CsvCells", "%1: the cell must not begin with =, +, - or @.").arg(strTitle);
    case kUnknown:
        return QCoreApplication::translate("CsvCells", "%1: the value is none of the column's names or codes.")
            .arg(strTitle);
    }
    return QString();
}

} // namespace CsvCells
