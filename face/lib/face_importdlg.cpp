#include "face/lib/face_importdlg.h"

#include "recognition/common/face_texts.h"
#include "framework/csv_reader.h"
#include "framework/member_files.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/face/face_limits.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/member_importform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <future>
#include <memory>

namespace {

// The code's text, or the English source when the client has no translation.
bool Holds(const QString& strCell, const QString& strText, const char* pszEnglish)
{
    return strCell.contains(strText) || strCell.contains(QLatin1String(pszEnglish));
}

QString Cell(const QStringList& lst, int n)
{
    return n < lst.size() ? lst.at(n).trimmed() : QString();
}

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
    if (nCode == MemberFiles::kPictureOutside)
        return MemberFiles::OutsideText();
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

int ImportBackground::ReadRow(const QStringList& lstCell, const QString& strCsvDir,
                              const std::list<CCustomProperty>& lstProperty, CFaceInfo& face)
{
    face.m_strName = Cell(lstCell, 0).toStdString();
    const QString strGender = Cell(lstCell, 1);
    if (Holds(strGender, FaceLibTexts::GenderText(1), "Male"))
        face.m_nGender = 1;
    else if (Holds(strGender, FaceLibTexts::GenderText(2), "Female"))
        face.m_nGender = 2;
    else
        face.m_nGender = 0;
    // A refused date still lets the row's other cells be read, so the failed
    // row shows them; the cell is kept as written.
    int nRefused = 0;
    if (!NormaliseDate(Cell(lstCell, 2), face.m_strBirthday)) {
        nRefused = kBadDate;
        face.m_strBirthday = Cell(lstCell, 2).toStdString();
    }
    face.m_strNationality = Cell(lstCell, 3).toStdString();
    face.m_strProvince = Cell(lstCell, 4).toStdString();
    face.m_strCity = Cell(lstCell, 5).toStdString();
    const QString strIdType = Cell(lstCell, 6);
    if (Holds(strIdType, FaceLibTexts::IdTypeText(0), "ID Card"))
        face.m_nIdType = 0;
    else if (Holds(strIdType, FaceLibTexts::IdTypeText(2), "Passport"))
        face.m_nIdType = 2;
    else if (Holds(strIdType, FaceLibTexts::IdTypeText(3), "Driver's License"))
        face.m_nIdType = 3;
    else
        face.m_nIdType = 99;
    QString strId;
    for (const QChar c : Cell(lstCell, 7)) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            strId.append(c);
    }
    face.m_strIdNo = strId.toStdString();
    if (nRefused == 0 && Cell(lstCell, 0).trimmed().isEmpty())
        nRefused = kEmptyName;
    if (nRefused == 0 && Cell(lstCell, 0).trimmed().size() > kFaceNameMaxLength)
        nRefused = kLongName;
    if (nRefused == 0 && strId.isEmpty())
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
        QBuffer buffer(&face.m_byPicData);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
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
};

} // namespace

bool ImportBackground::ImportRecords(CsvReader& reader, qint64 nSize, const QString& strCsvDir)
{
    std::list<CCustomProperty> lstProperty;
    bool bHaveProperties = false;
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
        row.bBlank = true;
        for (const QString& str : qAsConst(lstCell))
            row.bBlank = row.bBlank && str.trimmed().isEmpty();
        if (row.bBlank)
            return row;
        if (!bHaveProperties) {
            CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
            bHaveProperties = true;
        }
        row.nCode = ReadRow(lstCell, strCsvDir, lstProperty, row.oFace);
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
        if (row.nCode != 0) {
            Fail(face, CodeText(row.nCode));
            continue;
        }
        face.m_lIndex = 1;
        std::list<CBatchTaskResult> lstResult;
        const int rc = AddOne(face, lstResult);
        if (rc != 0) {
            Fail(face, CodeText(rc));
            continue;
        }
        if (lstResult.empty()) {
            Log(2, __LINE__, QStringLiteral("BatchAddResult size is zero"));
            continue;
        }
        const int nResult = lstResult.front().nResult;
        if (nResult == SVC_ERR_LIBRARY_FULL || nResult == SVC_ERR_FACES_FULL) {
            CountRefused();
            Flush();
            Finish(CodeText(nResult));
            return false;
        }
        for (const CBatchTaskResult& res : lstResult) {
            if (res.nResult != 0)
                Fail(face, CodeText(res.nResult));
            else
                CountAdded();
        }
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
    texts.lstHeaders = QStringList{tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"), tr("ID Type"),
                                   tr("ID No."), tr("Error Info")};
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

void FaceImportDlg::OnShowFailedRows(QList<FaceImportFailure> lstFailed)
{
    for (const FaceImportFailure& failure : lstFailed) {
        const CFaceInfo& face = failure.oFace;
        AddFailedRow({QString::fromStdString(face.m_strName), FaceLibTexts::GenderText(face.m_nGender),
                      QString::fromStdString(face.m_strBirthday),
                      QStringLiteral("%1 %2 %3")
                          .arg(QString::fromStdString(face.m_strNationality),
                               QString::fromStdString(face.m_strProvince), QString::fromStdString(face.m_strCity)),
                      FaceLibTexts::IdTypeText(face.m_nIdType), QString::fromStdString(face.m_strIdNo),
                      failure.strError});
    }
}
