#include "face_recorddetail.h"

#include "recognition/common/face_texts.h"
#include "face/common/face_livepics.h"
#include "face/common/face_properties.h"
#include "face_recordpictask.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

using namespace FaceLivePics;

namespace {

void logLine(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level,
                            "face_recorddetail", line, text);
}

QLabel* captionRow(QGridLayout* pGrid, int row, const QString& caption, const char* pszName, QWidget* parent)
{
    auto* pCaption = new QLabel(caption, parent);
    pCaption->setObjectName(QStringLiteral("OptionLabel"));
    auto* pValue = new QLabel(parent);
    pValue->setObjectName(QString::fromLatin1(pszName));
    pGrid->addWidget(pCaption, row, 0);
    pGrid->addWidget(pValue, row, 1);
    return pValue;
}

} // namespace

FaceRecordDetail::FaceRecordDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordDetail"));
    setWindowTitle(tr("Details"));
    setFixedWidth(380);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(9, 9, 9, 9);
    oPic = new PictureEnlarge(this);
    oPic->setObjectName(QStringLiteral("oPic"));
    oPic->setFixedSize(362, 252);
    pRoot->addWidget(oPic);

    frameInfo = new QFrame(this);
    frameInfo->setObjectName(QStringLiteral("frameInfo"));
    frameInfo->setFrameShape(QFrame::NoFrame);
    auto* pInfo = new QGridLayout(frameInfo);
    pInfo->setContentsMargins(0, 9, 0, 0);
    pInfo->setHorizontalSpacing(10);
    oName = captionRow(pInfo, 0, tr("Name"), "oName", frameInfo);
    oGender = captionRow(pInfo, 1, tr("Gender"), "oGender", frameInfo);
    oBirth = captionRow(pInfo, 2, tr("Date of Birth"), "oBirth", frameInfo);
    oOrigo = captionRow(pInfo, 3, tr("Native Place"), "oOrigo", frameInfo);
    oId = captionRow(pInfo, 4, tr("ID No."), "oId", frameInfo);
    oSimilar = captionRow(pInfo, 5, tr("Match"), "oSimilar", frameInfo);
    for (int i = 0; i < 5; ++i) {
        m_aPropertyLabel[i] = new QLabel(frameInfo);
        m_aPropertyLabel[i]->setObjectName(QStringLiteral("OptionLabel"));
        m_aPropertyValue[i] = new QLabel(frameInfo);
        m_aPropertyValue[i]->setObjectName(QStringLiteral("oProperty%1").arg(i + 1));
        pInfo->addWidget(m_aPropertyLabel[i], 6 + i, 0);
        pInfo->addWidget(m_aPropertyValue[i], 6 + i, 1);
    }
    pInfo->setColumnStretch(1, 1);
    pRoot->addWidget(frameInfo);

    auto* pSnap = new QVBoxLayout;
    pSnap->setContentsMargins(0, 12, 0, 0);
    auto* label_3 = new QLabel(tr("Snapshot Details"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    pSnap->addWidget(label_3);
    auto* pWhere = new QGridLayout;
    pWhere->setContentsMargins(0, 2, 0, 0);
    pWhere->setHorizontalSpacing(10);
    oAlarmSrc = captionRow(pWhere, 0, tr("Alarm Source"), "oAlarmSrc", this);
    oTime = captionRow(pWhere, 1, tr("Snapshot Time"), "oTime", this);
    pWhere->setColumnStretch(1, 1);
    pSnap->addLayout(pWhere);
    pRoot->addLayout(pSnap);
    pRoot->addStretch(1);
}

QLabel* FaceRecordDetail::Value(const char* pszName) const
{
    return findChild<QLabel*>(QString::fromLatin1(pszName));
}

void FaceRecordDetail::SetRecord(const CFaceRecordLogInfo& record)
{
    m_record = record;
    frameInfo->setVisible(record.nRecordType != CFaceRecordLogInfo::kNoMatch);
    oName->setText(QString::fromStdString(record.strName));
    oGender->setText(FaceLibTexts::GenderText(record.nGender));
    oBirth->setText(QString::fromStdString(record.strBirthday));
    oId->setText(QString::fromStdString(record.strIdNo));
    oOrigo->setText(QStringLiteral("%1 %2 %3").arg(QString::fromStdString(record.strCountry),
                                                   QString::fromStdString(record.strProvince),
                                                   QString::fromStdString(record.strCity)));
    oAlarmSrc->setText(QString::fromStdString(record.strAlarmSource));
    oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    oSimilar->setText(QStringLiteral("%1%").arg(record.nSimilarity));

    ShowPicture();
    const qint64 lId = record.lId;
    FaceRecordPicTask::Fetch(this, lId, FACE_IMAGE_ALARM, true,
                             [this, lId](int rc, const CPicFile& pic, const std::list<CCustomProperty>& properties) {
        if (m_record.lId != lId)
            return; // another record is shown by now
        ShowProperties(properties);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
            logLine(2, __LINE__, QStringLiteral("Get face bigpic failed"));
        } else {
            m_record.oScenePic = pic;
            ShowPicture();
        }
        emit sig_pictureDone(rc);
    });
}

void FaceRecordDetail::ShowProperties(const std::list<CCustomProperty>& lstProperty)
{
    FaceProperties::ShowRows(lstProperty, m_record, m_aPropertyLabel, m_aPropertyValue, "face_recorddetail");
}

void FaceRecordDetail::ShowPicture()
{
    QPixmap full = QPixmap::fromImage(DecodeImage(m_record.oScenePic));
    QPixmap shown;
    if (full.isNull() || full.width() == 0) {
        full = FailPicture();
        shown = Missing(360, 250);
        oPic->SetEnlargeEnabled(false);
    } else {
        shown = Stretched(full, 360, 250);
        DrawFaceFrame(&full, FaceRect(m_record, full.width(), full.height()));
        DrawFaceFrame(&shown, FaceRect(m_record, 360, 250));
        oPic->SetEnlargeEnabled(true);
    }
    oPic->SetPixmapWithBorder(shown, full);
    oPic->SetEnlargeBtnToolTip(tr("Show Original Snapshot"));
}
