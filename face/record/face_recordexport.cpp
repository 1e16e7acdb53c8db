#include "face_recordexport.h"

#include "recognition/common/face_texts.h"
#include "face_recordquery.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"


namespace {

QString fromUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

QString timeText(const CFaceRecordLogInfo& record)
{
    return fromUtf8(CCommonUtil::GetLocalTimeString(record.nTime));
}

} // namespace

FaceRecordExportThread::FaceRecordExportThread(tagFaceRecordType type)
    : RecordExportRunner("face_recordexport", FaceRecordQuery::kExportBlock), m_type(type)
{
}

void FaceRecordExportThread::SetCondition(const CAlarmQueryCond& cond)
{
    m_cond = cond;
}

int FaceRecordExportThread::Fetch(const CAlarmQueryCond& cond, unsigned int& total,
                                  std::list<CFaceRecordLogInfo>& records)
{
    return CServiceManager::GetInstance()->FaceAlarmGetElement(cond, m_type, total, records);
}

QString FaceRecordExportThread::SavePicture(const CPicFile& pic, qint64 lId)
{
    return RecordExportBase::SavePicture(pic.baData, pic.strFileName, lId);
}

RecordExportBase::Texts FaceRecordExportThread::ExportTexts() const
{
    return {tr("Failed to create folder %1."), tr("Failed to write file."), tr("Not all records could be read.")};
}

int FaceRecordExportThread::Count(unsigned int& total, std::list<CFaceRecordLogInfo>& records, bool& bFirstBlock)
{
    // The total of the page's search, whatever page it showed.
    bFirstBlock = false;
    return Fetch(m_cond, total, records);
}

QStringList ExportBRecordThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Name"),     tr("Gender"),     tr("Date of Birth"),
            tr("ID No."),     tr("Country"),      tr("Province"), tr("City"),       tr("Face Image"),
            tr("Library Photo")};
}

QStringList ExportBRecordThread::Line(const CFaceRecordLogInfo& record)
{
    const QString face = SavePicture(record.oFacePic, record.lId);
    const QString lib = SavePicture(record.oLibPic, record.lId);
    const bool bMatch = record.nRecordType == CFaceRecordLogInfo::kMatch;
    return {timeText(record),
            fromUtf8(record.strAlarmSource),
            fromUtf8(record.strName),
            bMatch ? FaceLibTexts::GenderText(record.nGender) : QString(),
            fromUtf8(record.strBirthday),
            fromUtf8(record.strIdNo),
            fromUtf8(record.strCountry),
            fromUtf8(record.strProvince),
            fromUtf8(record.strCity),
            face,
            lib};
}

QStringList ExportRecordPassingThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Face Image")};
}

QStringList ExportRecordPassingThread::Line(const CFaceRecordLogInfo& record)
{
    return {timeText(record), fromUtf8(record.strAlarmSource), SavePicture(record.oFacePic, record.lId)};
}
