#include "face/lib/face_importdlg.h"

#include "recognition/common/face_texts.h"
#include "framework/csv_cells.h"
#include "framework/csv_reader.h"
#include "framework/member_files.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/core/idkey.h"
#include "svc/core/picturegate.h"
#include "svc/face/face_limits.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/member_importform.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>
#include <memory>
#include <vector>

namespace {

QString Cell(const QStringList& lst, int n)
{
    return n < lst.size() ? lst.at(n).trimmed() : QString();
}

constexpr int kIdNoColumn = 7;

// The ID number cell without the double quotes that the export writes around
// it; a bare number as it is.
QString IdNoCell(const QString& strCell)
{
    const QString strText = strCell.trimmed();
    if (strText.size() >= 2 && strText.startsWith(QLatin1Char('"')) && strText.endsWith(QLatin1Char('"')))
        return strText.mid(1, strText.size() - 2);
    return strCell;
}

const char* const kGenders[] = {QT_TRANSLATE_NOOP("FaceLibForm", "Male"),
                                QT_TRANSLATE_NOOP("FaceLibForm", "Female")};
const int kGenderCodes[] = {1, 2};
const char* const kIdTypeNames[] = {QT_TRANSLATE_NOOP("FaceLibForm", "ID Card"),
                                    QT_TRANSLATE_NOOP("FaceLibForm", "Passport"),
                                    QT_TRANSLATE_NOOP("FaceLibForm", "Driver's License")};
const int kIdTypeCodes[] = {0, 2, 3};

// The cell rules of the member file, by column; attribute columns (9 on)
// take the rules of a free text.
const CsvCells::Column kColumns[] = {
    {"FaceImportDlg", QT_TRANSLATE_NOOP("FaceImportDlg", "Name"), kFaceNameMaxLength, true, nullptr,
     ImportBackground::kEmptyName, ImportBackground::kLongName, 0},
    {"FaceImportDlg", QT_TRANSLATE_NOOP("FaceImportDlg", "Gender")},
    {"FaceImportDlg", QT_TRANSLATE_NOOP("FaceImportDlg", "Date of Birth")},
    {"FaceLibForm", QT_TRANSLATE_NOOP("FaceLibForm", "Nationality")},
    {"FaceLibForm", QT_TRANSLATE_NOOP("FaceLibForm", "Province")},
    {"FaceLibForm", QT_TRANSLATE_NOOP("FaceLibForm", "City")},
    {"FaceImportDlg", QT_TRANSLATE_NOOP("FaceImportDlg", "ID Type")},
    {"FaceImportDlg", QT_TRANSLATE_NOOP("FaceImportDlg", "ID No."), kFaceIdNoMaxLength, false, nullptr, 0,
     ImportBackground::kLongIdNo, 0},
    {"FaceLibForm", QT_TRANSLATE_NOOP("FaceLibForm", "Image Path")},
};
constexpr int kFixedColumns = int(sizeof(kColumns) / sizeof(kColumns[0]));
const CsvCells::Column kAttributeColumn{};

} // namespace

// The texts a gender or ID type cell is read by: each code's text in
// English, the current language and Chinese, made once per import. A cell
// that holds one of them reads as its code (the first that it holds).
struct ImportBackground::Names
{
    Names()
    {
        for (size_t i = 0; i < std::size(kGenders); ++i)
            lstGender.append({kGenderCodes[i], Texts(kGenders[i])});
        for (size_t i = 0; i < std::size(kIdTypeNames); ++i)
            lstIdType.append({kIdTypeCodes[i], Texts(kIdTypeNames[i])});
    }
    static QStringList Texts(const char* pszSource)
    {
        QStringList lst{QString::fromLatin1(pszSource), QCoreApplication::translate("FaceLibForm", pszSource)};
        const QString strChinese = CsvNames::Chinese("FaceLibForm", pszSource);
        if (!strChinese.isEmpty())
            lst << strChinese;
        lst.removeDuplicates();
        return lst;
    }
    static int CodeOf(const QList<QPair<int, QStringList>>& lst, const QString& strCell, int nOther)
    {
        for (const auto& entry : lst) {
            for (const QString& strText : entry.second) {
                if (strCell.contains(strText))
                    return entry.first;
            }
        }
        return nOther;
    }

    QList<QPair<int, QStringList>> lstGender;
    QList<QPair<int, QStringList>> lstIdType;
};

namespace {

const char* const kTemplateMismatch = QT_TRANSLATE_NOOP(
    "ImportBackground",
    "The template you are using does not match the client. Please download a new template and try again.");

} // namespace

ImportBackground::ImportBackground(qint64 lLibId, QObject* parent)
    : MemberImportWorker("face_importdlg", parent), m_lLibId(lLibId)
{
    qRegisterMetaType<FaceImportFailure>();
    qRegisterMetaType<QList<FaceImportFailure>>();
}

bool ImportBackground::NormaliseDate(const QString& strCell, std::string& strOut)
{
    strOut.clear();
    if (strCell.isEmpty())
        return true;
    static const QRegularExpression kSeparated(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression kDigits(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch m = kSeparated.match(strCell);
    int y = 0, mo = 0, d = 0;
    if (m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(3).toInt();
        d = m.captured(4).toInt();
    } else if ((m = kDigits.match(strCell)).hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    } else {
        return false;
    }
    const QDate date(y, mo, d);
    if (!date.isValid())
        return false;
    strOut = date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    return true;
}

QString ImportBackground::CodeText(int nCode)
{
    if (nCode == kBadDate)
        return tr("Invalid date of birth. Use yyyy/M/d, yyyy-M-d or yyyyMMdd.");
    if (nCode == kEmptyName)
        return tr("The name must not be empty.");
    if (nCode == kLongName)
        return tr("The name may have at most %1 characters.").arg(kFaceNameMaxLength);
    if (nCode == kLongIdNo)
        return tr("The ID number may have at most %1 characters.").arg(kFaceIdNoMaxLength);
    if (CsvCells::IsCode(nCode))
        return CsvCells::Reason(kColumns, kFixedColumns, nCode);
    if (nCode == MemberFiles::kPictureOutside)
        return MemberFiles::OutsideText();
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

bool ImportBackground::ReadFields(const QStringList& lstCell, const Names& names, CFaceInfo& face)
{
    face.m_strName = Cell(lstCell, 0).toStdString();
    face.m_nGender = Names::CodeOf(names.lstGender, Cell(lstCell, 1), 0);
    // A refused date keeps the cell as written.
    const bool bDate = NormaliseDate(Cell(lstCell, 2), face.m_strBirthday);
    if (!bDate)
        face.m_strBirthday = Cell(lstCell, 2).toStdString();
    face.m_strNationality = Cell(lstCell, 3).toStdString();
    face.m_strProvince = Cell(lstCell, 4).toStdString();
    face.m_strCity = Cell(lstCell, 5).toStdString();
    face.m_nIdType = Names::CodeOf(names.lstIdType, Cell(lstCell, 6), 99);
    // Letters and digits only, in the stored form: the quotes the export writes
    // around the number, blanks and separators are dropped.
    QString strId;
    for (const uint c : IdKey::Normal(Cell(lstCell, kIdNoColumn)).toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            strId.append(QString::fromUcs4(&c, 1));
    }
    face.m_strIdNo = strId.toStdString();
    return bDate;
}

int ImportBackground::ReadRow(const QStringList& lstCell, const QString& strCsvDir,
                              const std::list<CCustomProperty>& lstProperty, CFaceInfo& face, const Names* pNames)
{
    std::unique_ptr<Names> pOwn;
    if (!pNames) {
        pOwn = std::make_unique<Names>();
        pNames = pOwn.get();
    }
    // Every cell against its rule first: the first refusal is the row's.
    // The cells are still read, so a refused row shows them.
    int nRefused = 0;
    for (int i = 0; i < lstCell.size() && nRefused == 0; ++i)
        nRefused = CsvCells::Check(i < kFixedColumns ? kColumns[i] : kAttributeColumn, i,
                                   i == kIdNoColumn ? IdNoCell(lstCell.at(i)) : lstCell.at(i));
    const bool bDate = ReadFields(lstCell, *pNames, face);
    if (nRefused == 0 && !bDate)
        nRefused = kBadDate;
    if (nRefused == 0 && face.m_strIdNo.empty())
        nRefused = SVC_ERR_EMPTY_ID_NO;
    if (nRefused != 0)
        return nRefused;

    // An empty picture cell: a member without picture.
    const QString strPicCell = Cell(lstCell, 8);
    if (!strPicCell.isEmpty()) {
        QString strPath;
        if (const int nPath = MemberFiles::ResolvePicture(strPicCell, strCsvDir, strPath))
            return nPath;
        face.m_strPicName = QFileInfo(strPicCell).fileName();
        if (!face.m_strPicName.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive))
            return SVC_ERR_PICTURE_FORMAT;
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            return SVC_ERR_PICTURE_LOAD;
        if (file.size() > kMaxPictureBytes)
            return SVC_ERR_PICTURE_SIZE;
        face.m_byPicData = file.readAll();
        // A named picture of no bytes is no picture: the row fails.
        if (face.m_byPicData.isEmpty())
            return SVC_ERR_PICTURE_LOAD;
        const QSize size = CPictureGate::HeaderSize(face.m_byPicData);
        if (size.isValid() && (size.width() > kMaxWidth || size.height() > kMaxHeight))
            return SVC_ERR_PICTURE_RESOLUTION;
    }

    int k = 0;
    for (const CCustomProperty& prop : lstProperty) {
        const int nColumn = 9 + k++;
        if (prop.m_nEnable == 1 && nColumn < lstCell.size())
            face.m_mapCustomValue[prop.m_lPropertyId] = lstCell.at(nColumn).trimmed().toStdString();
    }
    return 0;
}

int ImportBackground::AddOne(CFaceInfo& face, std::list<CBatchTaskResult>& lstResult)
{
    std::list<CFaceInfo> lst{face};
    return CServiceManager::GetInstance()->BatchAddFace(m_lLibId, lst, lstResult);
}

void ImportBackground::Fail(const CFaceInfo& face, const QString& strError)
{
    FaceImportFailure failure{face, strError};
    failure.oFace.m_byPicData.clear();
    m_lstPending.append(failure);
    if (m_lstPending.size() >= kFailuresPerBatch)
        Flush();
}

void ImportBackground::Flush()
{
    if (m_lstPending.isEmpty())
        return;
    emit show_failed_rows(m_lstPending);
    m_lstPending.clear();
}

MemberImportWorker::Texts ImportBackground::FileTexts() const
{
    return {tr("Please select a valid file."), tr("Empty file.")};
}

void ImportBackground::Reset()
{
    m_lstPending.clear();
}

class ImportBackground::Rows : public MemberImportRows
{
public:
    Rows(ImportBackground* pWorker, const QString& strCsvDir) : m_pWorker(pWorker), m_strCsvDir(strCsvDir)
    {
        // A record per request; the next is read, and its picture loaded,
        // while it is added.
        nBatch = 1;
    }

    RowPtr Read(const QStringList& lstCell, bool bCheck, QString& strError) override
    {
        auto pRow = std::make_unique<RowOf<CFaceInfo>>();
        if (!bCheck) {
            ReadFields(lstCell, m_oNames, pRow->value);
            return pRow;
        }
        if (!m_bHaveProperties) {
            CServiceManager::GetInstance()->GetAllCustomProperty(m_lstProperty);
            m_bHaveProperties = true;
        }
        if (const int nCode = ReadRow(lstCell, m_strCsvDir, m_lstProperty, pRow->value, &m_oNames))
            strError = ImportBackground::CodeText(nCode);
        return pRow;
    }
    // Each record with its own BatchAddFace; a call that fails refuses its
    // record with the call's code.
    void Add(const std::vector<Row*>& lstBatch, std::list<CBatchTaskResult>& lstResult) override
    {
        for (Row* pRow : lstBatch) {
            CFaceInfo& face = ValueOf<CFaceInfo>(*pRow);
            face.m_lIndex = pRow->nIndex;
            std::list<CBatchTaskResult> lstOne;
            const int rc = m_pWorker->AddOne(face, lstOne);
            if (rc != 0) {
                lstOne.assign(1, CBatchTaskResult());
                lstOne.front().lIndex = pRow->nIndex;
                lstOne.front().nResult = rc;
            }
            lstResult.splice(lstResult.end(), lstOne);
        }
    }
    void List(Row& row, const QString& strError) override { m_pWorker->Fail(ValueOf<CFaceInfo>(row), strError); }
    QString CodeText(int nCode) const override { return ImportBackground::CodeText(nCode); }
    // A full library ends the run with its reason.
    QString EndText(const QString& strFull) const override
    {
        return strFull.isEmpty() ? ImportBackground::tr("Import finished.") : strFull;
    }
    void Flush() override { m_pWorker->Flush(); }

private:
    ImportBackground* m_pWorker;
    QString m_strCsvDir;
    const Names m_oNames;
    std::list<CCustomProperty> m_lstProperty;
    bool m_bHaveProperties = false;
};

void ImportBackground::Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize,
                              const QString& strCsvDir)
{
    // Only the template's own columns: custom labels may hold a "-".
    if (lstHeader.mid(0, 9).join(QLatin1Char(',')).contains(QLatin1Char('-'))) {
        End(tr(kTemplateMismatch));
        return;
    }
    Rows rows(this, strCsvDir);
    ImportRows(reader, nSize, rows);
}

// ---------------------------------------------------------------------------

MemberImportDlg::Setup FaceImportDlg::MakeSetup()
{
    Setup setup;
    setup.pszObjectName = "FaceImportDlg";
    setup.oSize = QSize(925, 635);
    MemberImportForm::Texts& texts = setup.oForm;
    texts.strTip = tr("Note: Make sure each photo is a JPG that is less than 512KB, and the file to import "
                      "conforms to the template.");
    texts.lstHeaders = QStringList{tr("Name"),    tr("Gender"), tr("Date of Birth"), tr("Native Place"),
                                   tr("ID Type"), tr("ID No."), tr("Error Info")};
    texts.lstWidths = {100, 70, 100, 90, 90, 120};
    setup.oNames = MemberImportForm::Names{"lineEditPath", "frameProgress", "tableFailed"};
    setup.strCloseQuestion = tr("Closing the page will stop face data import. Continue?");
    setup.strFinished = ImportBackground::tr("Import finished.");
    return setup;
}

FaceImportDlg::FaceImportDlg(qint64 lLibId, QWidget* parent)
    : MemberImportDlg(MakeSetup(), new ImportBackground(lLibId), parent)
{
    connect(static_cast<ImportBackground*>(Worker()), &ImportBackground::show_failed_rows, this,
            &FaceImportDlg::OnShowFailedRows, Qt::QueuedConnection);
}

QStringList FaceImportDlg::FailedRowTexts(const FaceImportFailure& failure)
{
    const CFaceInfo& face = failure.oFace;
    return {QString::fromStdString(face.m_strName),
            FaceLibTexts::GenderText(face.m_nGender),
            QString::fromStdString(face.m_strBirthday),
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromStdString(face.m_strNationality), QString::fromStdString(face.m_strProvince),
                     QString::fromStdString(face.m_strCity)),
            FaceLibTexts::IdTypeText(face.m_nIdType),
            QString::fromStdString(face.m_strIdNo),
            failure.strError};
}

void FaceImportDlg::OnShowFailedRows(QList<FaceImportFailure> lstFailed)
{
    for (const FaceImportFailure& failure : lstFailed)
        AddFailedRow(FailedRowTexts(failure));
}
