#pragma once
// "Import Data": adds members to one library from a member CSV file, one
// record at a time on a worker thread, each row with its own BatchAddFace;
// every refused row is listed under "Failed Items": the record read from it,
// in the table's texts, and its reason. Every data row is either added or
// listed.

#include "recognition/lib/member_importdlg.h"
#include "svc/face/beans_face.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

#include <list>

// A refused row: the record as read (without its picture) and the reason.
struct FaceImportFailure
{
    CFaceInfo oFace;
    QString strError;
};
Q_DECLARE_METATYPE(FaceImportFailure)
Q_DECLARE_METATYPE(QList<FaceImportFailure>)

class ImportBackground : public MemberImportWorker
{
    Q_OBJECT
public:
    enum {
        kMaxPictureBytes = 524288,
        kMaxWidth = 1920,
        kMaxHeight = 1080,
        // A row's own result: a date of birth in none of the accepted forms.
        kBadDate = -2,
        kEmptyName = -4,    // -3 is MemberFiles::kPictureOutside
        kLongName = -5,     // more than kFaceNameMaxLength characters
        kLongIdNo = -6,     // more than kFaceIdNoMaxLength characters
        kPictureMissing = 2145,
        kFailuresPerBatch = 32
    };

    explicit ImportBackground(qint64 lLibId, QObject* parent = nullptr);

    // The texts gender and ID type cells are read by, made once per import.
    struct Names;

    // Reads one data record into face (trimmed cells, missing ones empty);
    // 0, or the code that refuses the row: a cell the rules refuse (a
    // control character, bytes that are no text, an empty or too long name,
    // a too long ID number), a bad date, no ID number, a picture refused.
    // Picture cells: relative ones below strCsvDir only, absolute ones as
    // given. Without pNames the texts are made for this row.
    static int ReadRow(const QStringList& lstCell, const QString& strCsvDir,
                       const std::list<CCustomProperty>& lstProperty, CFaceInfo& face,
                       const Names* pNames = nullptr);
    // The row's text fields alone (name to ID number), as ReadRow reads
    // them: for a row that is listed without being checked. A refused date
    // stays as written; false then.
    static bool ReadFields(const QStringList& lstCell, const Names& names, CFaceInfo& face);
    // "yyyy/M/d", "yyyy-M-d" or "yyyyMMdd" as "yyyyMMdd"; empty stays
    // empty; false for anything else.
    static bool NormaliseDate(const QString& strCell, std::string& strOut);
    // The reason shown for a row's code.
    static QString CodeText(int nCode);

signals:
    void show_failed_rows(QList<FaceImportFailure> lstFailed);

protected:
    // One record into the library: the call's code; lstResult its items.
    virtual int AddOne(CFaceInfo& face, std::list<CBatchTaskResult>& lstResult);

    Texts FileTexts() const override;
    void Reset() override;
    void Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize, const QString& strCsvDir) override;

private:
    // The face kind of the import loop: its rows, requests and list.
    class Rows;

    void Fail(const CFaceInfo& face, const QString& strError);
    void Flush();

    qint64 m_lLibId;
    QList<FaceImportFailure> m_lstPending;
};

class FaceImportDlg : public MemberImportDlg
{
    Q_OBJECT
public:
    explicit FaceImportDlg(qint64 lLibId, QWidget* parent = nullptr);

    // The cells of a failed row: name, gender, date of birth as stored,
    // native place, ID type, ID number and the reason.
    static QStringList FailedRowTexts(const FaceImportFailure& failure);

public slots:
    void OnShowFailedRows(QList<FaceImportFailure> lstFailed);

private:
    static Setup MakeSetup();
};
