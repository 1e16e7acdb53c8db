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
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <iterator>
#include <memory>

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

void ImportBackground::Progress(int nPercent)
{
    if (nPercent == m_nLastPercent)
        return;
    Flush();
    m_nLastPercent = nPercent;
    emit set_progress(nPercent);
}

void ImportBackground::Fail(const CFaceInfo& face, const QString& strError)
{
    CountRefused();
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
    m_nLastPercent = -1;
    m_lstPending.clear();
}

void ImportBackground::Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize,
                              const QString& strCsvDir)
{
    // Only the template's own columns: custom labels may hold a "-".
    if (lstHeader.mid(0, 9).join(QLatin1Char(',')).contains(QLatin1Char('-'))) {
        End(tr(kTemplateMismatch));
        return;
    }
    if (!ImportRecords(reader, nSize, strCsvDir))
        return;
    // A stop that came after the last row does not stop the next run.
    ClearStop();
    Flush();
    Finish(tr("Import finished."));
}

namespace {

// A record read ahead, with its picture loaded and checked.
struct ReadAhead
{
    bool bEnd = false;
    bool bBlank = false;
    qint64 nBytesRead = 0;
    CFaceInfo oFace;
    int nCode = 0;
    // The reason of a row that ended at a quote left open.
    QString strOpenQuote;
};

} // namespace

bool ImportBackground::ImportRecords(CsvReader& reader, qint64 nSize, const QString& strCsvDir)
{
    std::list<CCustomProperty> lstProperty;
    bool bHaveProperties = false;
    const Names oNames;
    // Once the library is full the rest is only read, to be listed.
    std::atomic<bool> bFull{false};
    QString strFull;
    // The next record is read, and its picture loaded, on a thread of its
    // own while the current one is added; one at a time, in file order.
    auto fnRead = [&]() {
        ReadAhead row;
        QStringList lstCell;
        if (!reader.ReadRecord(lstCell)) {
            row.bEnd = true;
            return row;
        }
        row.nBytesRead = reader.BytesRead();
        row.bBlank = reader.BlankRecord(lstCell);
        if (row.bBlank)
            return row;
        row.strOpenQuote = OpenQuoteText(reader);
        // Listed without its checks: the fields as far as they were read.
        if (!row.strOpenQuote.isEmpty() || bFull) {
            ReadFields(lstCell, oNames, row.oFace);
            return row;
        }
        if (!bHaveProperties) {
            CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
            bHaveProperties = true;
        }
        row.nCode = ReadRow(lstCell, strCsvDir, lstProperty, row.oFace, &oNames);
        return row;
    };
    QThreadPool oReadPool;
    oReadPool.setMaxThreadCount(1);
    auto fnStart = [&]() {
        auto pTask = std::make_shared<std::packaged_task<ReadAhead()>>(fnRead);
        std::future<ReadAhead> oFuture = pTask->get_future();
        oReadPool.start(QRunnable::create([pTask] { (*pTask)(); }));
        return oFuture;
    };
    std::future<ReadAhead> oNext = fnStart();
    // Every way out waits for the read under way: it uses this frame.
    struct Waiter
    {
        std::future<ReadAhead>& oFuture;
        ~Waiter()
        {
            if (oFuture.valid())
                oFuture.wait();
        }
    } oWaiter{oNext};
    while (true) {
        // Without a timeout: a wait here would cost every row.
        if (StopAsked()) {
            Flush();
            return false;
        }
        ReadAhead row = oNext.get();
        if (row.bEnd)
            break;
        oNext = fnStart();
        Progress(int(qMin<qint64>(99, row.nBytesRead * 100 / nSize)));
        if (row.bBlank)
            continue;
        CFaceInfo& face = row.oFace;
        const auto fnFail = [&](const QString& strError) { Fail(face, strError); };
        if (!row.strOpenQuote.isEmpty()) {
            fnFail(row.strOpenQuote);
            continue;
        }
        if (bFull) {
            fnFail(strFull);
            continue;
        }
        if (row.nCode != 0) {
            fnFail(CodeText(row.nCode));
            continue;
        }
        face.m_lIndex = 1;
        std::list<CBatchTaskResult> lstResult;
        const int rc = AddOne(face, lstResult);
        if (rc != 0) {
            fnFail(CodeText(rc));
            continue;
        }
        if (lstResult.empty()) {
            Log(2, __LINE__, QStringLiteral("BatchAddResult size is zero"));
            fnFail(CodeText(SVC_ERR_FAILED));
            continue;
        }
        const int nResult = lstResult.front().nResult;
        if (nResult == SVC_ERR_LIBRARY_FULL || nResult == SVC_ERR_FACES_FULL) {
            // The rest of the file is listed with this reason.
            strFull = CodeText(nResult);
            fnFail(strFull);
            bFull = true;
            continue;
        }
        if (lstResult.front().nResult != 0)
            fnFail(CodeText(lstResult.front().nResult));
        else
            CountAdded();
    }
    if (bFull) {
        Flush();
        Finish(strFull);
        return false;
    }
    return true;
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
