#include "face_recordpassing.h"

#include "face/lib/face_showpicturewdt.h"
#include "face/common/face_livepics.h"
#include "face_recordexport.h"
#include "face_recordpassingdetial.h"
#include "face_recordquery.h"
#include "svc/commonutil.h"
#include "widgets/pictures/pictablewidget.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace FaceLivePics;
using namespace FaceRecordQuery;

FaceRecordPassing::FaceRecordPassing(QWidget* parent) : FaceRecordPage(FACE_RECORD_PASS, parent)
{
    setObjectName(QStringLiteral("FaceRecordPassing"));
    resize(1246, 477);
    QWidget* pPanel = oSearchPanel;
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    pRow->addWidget(new QLabel(tr("Alarm Time"), pPanel));
    pRow->addWidget(oStartTimeEdit);
    pRow->addWidget(new QLabel(QStringLiteral("~"), pPanel));
    pRow->addWidget(oEndTimeEdit);
    pRow->addSpacing(20);
    pRow->addWidget(new QLabel(tr("Alarm Source"), pPanel));
    oAlarmSrcEdit = new QLineEdit(pPanel);
    oAlarmSrcEdit->setObjectName(QStringLiteral("oAlarmSrcEdit"));
    oAlarmSrcEdit->setFixedWidth(160);
    pRow->addWidget(oAlarmSrcEdit);
    pRow->addSpacing(20);
    pRow->addWidget(btnToday);
    pRow->addWidget(btnLast7Days);
    pRow->addWidget(btnLast1Month);
    pRow->addStretch();
    ConditionGrid()->addLayout(pRow, 0, 0);

    oDetailForm = new FaceRecordPassingDetial(frameDetail);
    oDetailForm->setObjectName(QStringLiteral("oDetailForm"));
    DetailLayout()->addWidget(oDetailForm);
    FinishSetup();
}

void FaceRecordPassing::ResetOwnConditions()
{
    oAlarmSrcEdit->clear();
}

CAlarmQueryCond FaceRecordPassing::BuildCondition() const
{
    return PassCondition(oStartTimeEdit->dateTime(), oEndTimeEdit->dateTime(), oAlarmSrcEdit->text(), PageSize());
}

int FaceRecordPassing::Columns() const
{
    return PassColumns(tableWidget->width());
}

QWidget* FaceRecordPassing::MakeTile(const CFaceRecordLogInfo& record)
{
    auto* pTile = new FaceShowPictrueWdt(record.lId, false, true, 3, tableWidget);
    QPixmap face = QPixmap::fromImage(DecodeImage(record.oFacePic));
    if (face.isNull() || face.width() == 0)
        face = Missing(230, 277);
    const int h = face.height() * 230 / face.width();
    QPixmap shown = Stretched(face, 230, h);
    {
        QPainter painter(&shown);
        painter.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine));
        painter.drawRect(0, 0, 230, h);
    }
    pTile->SetPicFile(record.oFacePic);
    pTile->SetPictures({shown}, QStringList(), QSize(230, 280));
    pTile->SetAlarmSource(QString::fromStdString(record.strAlarmSource));
    pTile->SetTime(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    return pTile;
}

void FaceRecordPassing::ShowDetail(const CFaceRecordLogInfo& record)
{
    oDetailForm->ShowRecord(record);
}

FaceRecordExportThread* FaceRecordPassing::CreateExportThread() const
{
    return new ExportRecordPassingThread;
}

QString FaceRecordPassing::ExportName() const
{
    return tr("Pass-Thru Records");
}

QString FaceRecordPassing::ExportFilter() const
{
    return tr("Pass-Thru Records(*.csv)");
}

QString FaceRecordPassing::ExportTitle() const
{
    return tr("Export People Pass-Thru Records");
}
