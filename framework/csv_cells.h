#pragma once
// The cell rules of the CSV imports, as a table per kind of file: a row per
// column with the longest text its field takes, whether it must be filled
// and the names its codes are read by. Every cell of a record is checked
// before anything is stored; a cell that cannot be read refuses its row with
// the reason, nothing is cut. In order, a cell is refused for
//   - a NUL or another control character (line breaks and tabs included),
//   - bytes that are no text in the file's encoding (U+FFFD, CsvReader, or
//     half a UTF-16 surrogate pair),
//   - being empty (after trimming) where the column must be filled,
//   - more characters (after trimming) than the column's field takes,
//   - beginning (after trimming) with a formula sign ("=", "+", "-", "@")
//     where the column takes none,
//   - a text that names none of the column's codes (an empty one reads as
//     the last code, "Other").

#include <QHash>
#include <QString>
#include <QStringList>

// The names a column's codes are read by: each code's text in English, in
// the current language and in Chinese (whatever the current language), and
// the code as a decimal number. Built once per import.
class CsvNames
{
public:
    CsvNames() = default;
    // Code i has the text ppszSource[i] in the translation context
    // pszContext; an empty text reads as nEmpty (-1: the last code).
    CsvNames(const char* pszContext, const char* const* ppszSource, int nCount, int nEmpty = -1);

    // The code of a (trimmed) text; nEmpty for an empty one; -1 for a text
    // of no code.
    int Code(const QString& strText) const;
    int Count() const { return m_nCount; }

    // The Chinese translation of a source text, from the program's Chinese
    // translation file whatever language is installed; empty without one.
    static QString Chinese(const char* pszContext, const char* pszSource);

private:
    QHash<QString, int> m_mapCode;
    int m_nCount = 0;
    int m_nEmpty = -1;
};

namespace CsvCells {

// The most a line edit takes: the limit of a column whose field sets none.
constexpr int kLineMax = 32767;

enum Fault { kControl = 1, kUndecodable, kEmpty, kTooLong, kUnknown, kFormula };

// A column of a kind's table. The codes are the kind's own for a refusal
// it names in words of its own; 0 takes the table's code, Code(nCol, fault).
struct Column
{
    const char* pszContext = nullptr;   // the title's translation context
    const char* pszTitle = nullptr;     // the column's title in reasons
    int nMaxLength = kLineMax;
    bool bRequired = false;
    const CsvNames* pNames = nullptr;   // null: free text
    int nEmptyCode = 0;
    int nLongCode = 0;
    int nUnknownCode = 0;
    bool bNoFormula = false;            // a text may not begin as a formula
    int nFormulaCode = 0;
};

// The table's code of a fault in column nCol (a negative number), and back.
int Code(int nCol, Fault eFault);
bool IsCode(int nCode);

// The cell of column nCol checked: 0, or the code that refuses its row.
// pnCode: the code a names column reads (untouched on a refusal).
int Check(const Column& column, int nCol, const QString& strCell, int* pnCode = nullptr);

// The reason of a table code, in words naming the column of pTable.
QString Reason(const Column* pTable, int nColumns, int nCode);

} // namespace CsvCells
