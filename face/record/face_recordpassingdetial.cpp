#include "face_recordpassingdetial.h"

#include "face/common/face_livepics.h"
#include "face_recordpictask.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QVBoxLayout>

using namespace FaceLivePics;

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordPassingDetial"));
    setFixedWidth(382);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(0, 0, 0, 0);
    pRoot->setSpacing(0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelFrame5"));
    auto* pBody = new QVBoxLayout(pFrame);
    oPic = new PictureEnlarge(pFrame);
    oPic->setObjectName(QStringLiteral("oPic"));
    oPic->setFixedSize(362, 300);
    pBody->addWidget(oPic);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(6);
    pGrid->setContentsMargins(9, 9, 0, 0);
    auto* pDetails = new QLabel(tr("Details"), pFrame);
    pDetails->setObjectName(QStringLiteral("Detials"));
    pGrid->addWidget(pDetails, 0, 0, 1, 2);
    pGrid->addWidget(new QLabel(tr("Alarm Source"), pFrame), 1, 0);
    oAlarmSrc = new QLineEdit(pFrame);
    oAlarmSrc->setObjectName(QStringLiteral("oAlarmSrc"));
    pGrid->addWidget(oAlarmSrc, 1, 1);
    pGrid->addWidget(new QLabel(tr("Time"), pFrame), 2, 0);
    oTime = new QLineEdit(pFrame);
    oTime->setObjectName(QStringLiteral("oTime"));
    pGrid->addWidget(oTime, 2, 1);
    for (QLineEdit* pEdit : {oAlarmSrc, oTime}) {
        pEdit->setFixedSize(270, 25);
        pEdit->setEnabled(false);
    }
    pBody->addLayout(pGrid);
    pBody->addStretch(1);
    pRoot->addWidget(pFrame);
}

void FaceRecordPassingDetial::ShowRecord(const CFaceRecordLogInfo& record)
{
    m_record = record;
    oAlarmSrc->setText(QString::fromStdString(record.strAlarmSource));
    oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    ShowPicture();
    const qint64 lId = record.lId;
    FaceRecordPicTask::Fetch(this, lId, FACE_IMAGE_PASS, false,
                             [this, lId](int rc, const CPicFile& pic, const std::list<CCustomProperty>&) {
        if (m_record.lId != lId)
            return;
        if (rc != 0) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2,
                                    "face_recordpassingdetial", __LINE__, QStringLiteral("Get face bigpic failed"));
        } else {
            m_record.oScenePic = pic;
            ShowPicture();
        }
        emit sig_pictureDone(rc);
    });
}

void FaceRecordPassingDetial::ShowPicture()
{
    QPixmap full = QPixmap::fromImage(DecodeImage(m_record.oScenePic));
    QPixmap shown;
    if (full.isNull() || full.width() == 0) {
        full = FailPicture();
        shown = Missing(360, full.height() * 360 / qMax(1, full.width()));
        oPic->SetEnlargeEnabled(false);
    } else {
        const int h = full.height() * 360 / full.width();
        shown = Stretched(full, 360, h);
        DrawFaceFrame(&shown, FaceRect(m_record, 360, h));
        DrawFaceFrame(&full, FaceRect(m_record, full.width(), full.height()));
        oPic->SetEnlargeEnabled(true);
    }
    oPic->SetPixmapWithBorder(shown, full);
    oPic->SetEnlargeBtnToolTip(tr("Show Original Snapshot"));
}
