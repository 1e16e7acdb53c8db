#pragma once
// The one CSV writer of the program's exports. Lines as RFC 4180 has them,
// in UTF-8: fields separated by commas, a field holding a comma, a double
// quote, a line break or a leading or trailing blank enclosed in double
// quotes with its quotes doubled, lines ended by CR LF. A field that a
// spreadsheet would read as a formula (it begins with "=", "+", "-", "@", a
// tab or a carriage return) is written with a leading apostrophe, so that
// it stays text; so is one that begins with apostrophes before such a sign,
// so that the reader, which drops the apostrophe, gives it back as it was. Files start with the UTF-8 byte order mark, carry the
// ".csv" extension and are written whole or not at all (CsvWriter::File).
// Dates are written as the pages show them (DateText).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QSaveFile;

namespace CsvWriter {

// Whether the field is written with a leading apostrophe: it begins with a
// formula sign, or with an apostrophe before a field that is.
bool Neutralised(const QStringRef& strField);
// The field as it is written (neutralised, quoted where needed).
QString Field(const QString& strField);
// One line of fields, UTF-8, with its CR LF.
QByteArray Line(const QStringList& lstField);
// The UTF-8 byte order mark that starts a file, for spreadsheet programs.
QByteArray Bom();
// The path with ".csv" added when its name does not end so (in any case);
// empty stays empty.
QString FileName(const QString& strPath);

// An export file: a temporary file beside the target, readable by its
// owner only, that starts with the byte order mark and replaces the target
// only on Commit. Anything else (a failed write, Cancel, destruction) leaves
// no file and an older target untouched.
class File
{
public:
    // The target is FileName(strPath).
    explicit File(const QString& strPath);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const QString& Path() const { return m_strPath; }
    // Opens the temporary file and writes the mark; false when it cannot.
    bool Open();
    bool WriteLine(const QStringList& lstField);
    // Raw bytes, for lines made ahead (Line).
    bool Write(const QByteArray& baData);
    // The file in place; false when a write failed or it cannot be moved.
    bool Commit();
    void Cancel();
    QString ErrorString() const;
    QIODevice* Device() const;

private:
    QString m_strPath;
    std::unique_ptr<QSaveFile> m_pFile;
    bool m_bFailed = false;
};

} // namespace CsvWriter
