#include "face_recordform.h"

#include "recognition/common/face_texts.h"
#include "face/lib/face_showpicturewdt.h"
#include "face/common/face_livepics.h"
#include "face_recorddetail.h"
#include "face_recordexport.h"
#include "face_recordquery.h"
#include "svc/commonutil.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace FaceLivePics;
using namespace FaceRecordQuery;

FaceRecordForm::FaceRecordForm(QWidget* parent) : FaceRecordPage(FACE_RECORD_ALARM, parent)
{
    setObjectName(QStringLiteral("FaceRecordForm"));
    resize(1285, 602);
    QGridLayout* pGrid = ConditionGrid();
    QWidget* pPanel = oSearchPanel;

    pGrid->addWidget(new QLabel(tr("Monitoring Type"), pPanel), 0, 0);
    comboAralmType = new QComboBox(pPanel);
    comboAralmType->setObjectName(QStringLiteral("comboAralmType"));
    comboAralmType->setMinimumWidth(160);
    comboAralmType->setView(new QListView(comboAralmType));
    comboAralmType->addItem(tr("Match Alarm"), kMatchAlarm);
    comboAralmType->addItem(tr("Not Match Alarm"), kNotMatchAlarm);
    pGrid->addWidget(comboAralmType, 0, 1);
    pGrid->addWidget(new QLabel(tr("Alarm Time"), pPanel), 0, 2);
    auto* pTime = new QHBoxLayout;
    pTime->setSpacing(10);
    pTime->addWidget(oStartTimeEdit);
    pTime->addWidget(new QLabel(QStringLiteral("~"), pPanel));
    pTime->addWidget(oEndTimeEdit);
    pTime->addSpacing(20);
    pTime->addWidget(btnToday);
    pTime->addWidget(btnLast7Days);
    pTime->addWidget(btnLast1Month);
    pTime->addStretch();
    pGrid->addLayout(pTime, 0, 3, 1, 5);

    auto* label_name = new QLabel(tr("Name"), pPanel);
    oNameEdit = new QLineEdit(pPanel);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    auto* label_id = new QLabel(tr("ID No."), pPanel);
    oIdEdit = new CustomEdit(pPanel);
    oIdEdit->setObjectName(QStringLiteral("oIdEdit"));
    auto* label_gender = new QLabel(tr("Gender"), pPanel);
    oRadioAll = new QRadioButton(tr("All"), pPanel);
    oRadioAll->setObjectName(QStringLiteral("oRadioAll"));
    oRadioMale = new QRadioButton(tr("Male"), pPanel);
    oRadioMale->setObjectName(QStringLiteral("oRadioMale"));
    oRadioFemale = new QRadioButton(tr("Female"), pPanel);
    oRadioFemale->setObjectName(QStringLiteral("oRadioFemale"));
    oRadioUnidentified = new QRadioButton(tr("Unidentified"), pPanel);
    oRadioUnidentified->setObjectName(QStringLiteral("oRadioUnidentified"));
    auto* pGroup = new QButtonGroup(this);
    auto* pGender = new QHBoxLayout;
    for (QRadioButton* pRadio : {oRadioAll, oRadioMale, oRadioFemale, oRadioUnidentified}) {
        pGroup->addButton(pRadio);
        pRadio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pGender->addWidget(pRadio);
    }
    oRadioAll->setChecked(true);
    auto* label_source = new QLabel(tr("Alarm Source"), pPanel);
    oAlarmSrcEdit = new QLineEdit(pPanel);
    oAlarmSrcEdit->setObjectName(QStringLiteral("oAlarmSrcEdit"));
    for (QLineEdit* pEdit : {oNameEdit, oIdEdit, oAlarmSrcEdit})
        pEdit->setFixedWidth(160);
    pGrid->addWidget(label_name, 1, 0);
    pGrid->addWidget(oNameEdit, 1, 1);
    pGrid->addWidget(label_id, 1, 2);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    pRow->addWidget(oIdEdit);
    pRow->addSpacing(20);
    pRow->addWidget(label_gender);
    pRow->addLayout(pGender);
    pRow->addSpacing(20);
    pRow->addWidget(label_source);
    pRow->addWidget(oAlarmSrcEdit);
    pRow->addStretch();
    pGrid->addLayout(pRow, 1, 3, 1, 5);
    btnOptionHide = new QPushButton(pPanel);
    btnOptionHide->setObjectName(QStringLiteral("SearchOption"));
    btnOptionHide->setToolTip(tr("Hide"));
    pGrid->addWidget(btnOptionHide, 1, 8);
    m_lstMore = {label_name, oNameEdit, label_id,   oIdEdit,     label_gender,       oRadioAll,    oRadioMale,
                 oRadioFemale, oRadioUnidentified, label_source, oAlarmSrcEdit, btnOptionHide};

    btnMoreOption = new QPushButton(tr("More"), this);
    btnMoreOption->setObjectName(QStringLiteral("btnFour"));
    m_pButtonRow->addWidget(btnMoreOption);

    oDetailForm = new FaceRecordDetail(frameDetail);
    oDetailForm->setObjectName(QStringLiteral("oDetailForm"));
    DetailLayout()->addWidget(oDetailForm);

    FinishSetup();
    SetMoreOption(false);
    btnMoreOption->show();
    connect(btnMoreOption, &QPushButton::clicked, this, &FaceRecordForm::OnOptionChanged);
    connect(btnOptionHide, &QPushButton::clicked, this, &FaceRecordForm::OnOptionChanged);
    connect(comboAralmType, qOverload<int>(&QComboBox::currentIndexChanged), this, &FaceRecordForm::OnHideOption);
}

void FaceRecordForm::SetMoreOption(bool bShow)
{
    m_bMoreOption = bShow;
    for (QWidget* pWidget : m_lstMore)
        pWidget->setVisible(bShow);
    // The second row is shaded while it shows.
    oSearchPanel->setObjectName(bShow ? QStringLiteral("PanelBackground8_2") : QStringLiteral("PanelBackground8_1"));
    oSearchPanel->style()->unpolish(oSearchPanel);
    oSearchPanel->style()->polish(oSearchPanel);
}

void FaceRecordForm::OnOptionChanged()
{
    if (comboAralmType->currentData().toInt() == kNotMatchAlarm) {
        SetMoreOption(false);
        btnMoreOption->hide();
    } else if (m_bMoreOption) {
        SetMoreOption(false);
        btnMoreOption->show();
    } else {
        SetMoreOption(true);
        btnMoreOption->hide();
    }
}

void FaceRecordForm::OnHideOption()
{
    if (comboAralmType->currentData().toInt() == kNotMatchAlarm) {
        SetMoreOption(false);
        btnMoreOption->hide();
    } else {
        btnMoreOption->setVisible(!m_bMoreOption);
    }
}

void FaceRecordForm::ResetOwnConditions()
{
    comboAralmType->setCurrentIndex(0);
    SetMoreOption(false);
    btnMoreOption->show();
    oRadioAll->setChecked(true);
    oNameEdit->clear();
    oAlarmSrcEdit->clear();
    oIdEdit->clear();
}

CAlarmQueryCond FaceRecordForm::BuildCondition() const
{
    AlarmInputs in;
    in.nAlarmKind = comboAralmType->currentData().toInt();
    in.start = oStartTimeEdit->dateTime();
    in.end = oEndTimeEdit->dateTime();
    in.bMoreOption = m_bMoreOption;
    in.strName = oNameEdit->text();
    in.strIdNo = oIdEdit->text();
    in.strSource = oAlarmSrcEdit->text();
    if (oRadioMale->isChecked())
        in.nGender = kGenderMale;
    else if (oRadioFemale->isChecked())
        in.nGender = kGenderFemale;
    else if (oRadioUnidentified->isChecked())
        in.nGender = kGenderUnidentified;
    in.nPageSize = PageSize();
    return AlarmCondition(in);
}

int FaceRecordForm::ShownKind() const
{
    for (const CAlarmQueryCondItem& item : Condition().lstItem) {
        if (item.nKey == FaceKey::kRecordKind)
            return item.strValue == "909" ? kNotMatchAlarm : kMatchAlarm;
    }
    return kMatchAlarm;
}

int FaceRecordForm::Columns() const
{
    return AlarmColumns(ShownKind(), tableWidget->viewport()->width());
}

QString FaceRecordForm::LibCaption(const CFaceRecordLogInfo& record)
{
    return QStringLiteral("%1 (%2) %3%")
        .arg(QString::fromStdString(record.strName), FaceLibTexts::GenderText(record.nGender))
        .arg(record.nSimilarity);
}

QWidget* FaceRecordForm::MakeTile(const CFaceRecordLogInfo& record)
{
    const bool bMatch = ShownKind() == kMatchAlarm;
    auto* pTile = new FaceShowPictrueWdt(record.lId, false, true, bMatch ? 1 : 2, tableWidget);
    QPixmap face = QPixmap::fromImage(DecodeImage(record.oFacePic));
    if (face.isNull())
        face = QPixmap::fromImage(DecodeCutOut(record.oScenePic, record));
    if (face.isNull() || face.width() == 0)
        face = bMatch ? Missing(154, 186) : Missing(230, 248);
    QList<QPixmap> pics;
    QSize size;
    if (bMatch) {
        size = QSize(154, 186);
        pics << Stretched(face, 154, 186);
        QPixmap lib = QPixmap::fromImage(DecodeImage(record.oLibPic));
        if (lib.isNull())
            lib = Missing(154, 186);
        lib = Stretched(lib, 154, 186);
        QPainter painter(&lib);
        painter.fillRect(QRect(0, 186 - 30, 154, 30), QColor(0, 0, 0, 150));
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 186 - 30, 154, 20), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(LibCaption(record), Qt::ElideMiddle, 150));
        painter.end();
        pics << lib;
    } else {
        const int h = face.height() * 230 / face.width();
        size = QSize(230, qMin(h, 248));
        pics << Stretched(face, 230, h);
    }
    pTile->SetPicFile(record.oFacePic);
    pTile->SetPictures(pics, QStringList(), size);
    if (bMatch) {
        pTile->SetMatch(QString::fromStdString(record.strName), int(record.nSimilarity));
        pTile->SetIdNo(QString::fromStdString(record.strIdNo));
    }
    pTile->SetAlarmSource(QString::fromStdString(record.strAlarmSource));
    pTile->SetTime(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    return pTile;
}

void FaceRecordForm::ShowDetail(const CFaceRecordLogInfo& record)
{
    // The kind of the search that found it, not the combo's.
    CFaceRecordLogInfo shown = record;
    shown.nRecordType = ShownKind() == kNotMatchAlarm ? CFaceRecordLogInfo::kNoMatch : CFaceRecordLogInfo::kMatch;
    oDetailForm->SetRecord(shown);
}

FaceRecordExportThread* FaceRecordForm::CreateExportThread() const
{
    return new ExportBRecordThread;
}

QString FaceRecordForm::ExportName() const
{
    return tr("Alarm Records");
}

QString FaceRecordForm::ExportFilter() const
{
    return tr("Alarm Records(*.csv)");
}

QString FaceRecordForm::ExportTitle() const
{
    return tr("Export Face Recognition Alarms");
}
