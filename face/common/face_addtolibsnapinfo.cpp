#include "face_addtolibsnapinfo.h"

#include "recognition/common/face_texts.h"
#include "framework/date_text.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/face/face_limits.h"
#include "svc/servicemanager.h"
#include "widgets/labels/clickedlabel.h"
#include "widgets/pictures/picture_decode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

QLabel* requiredMark(QWidget* parent, const char* pszName)
{
    auto* pMark = new QLabel(parent);
    pMark->setObjectName(QString::fromLatin1(pszName));
    pMark->setText(QStringLiteral("<html><head/><body><p><img src=\":/pic/status/star.png\"/></p></body></html>"));
    return pMark;
}

QLineEdit* edit(QWidget* parent, const char* pszName, bool bTall = true)
{
    auto* pEdit = new QLineEdit(parent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    if (bTall)
        pEdit->setMinimumHeight(25);
    return pEdit;
}

void warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

} // namespace

FaceAddToLibSnapInfo::FaceAddToLibSnapInfo(const CPicFile& snapshot, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceAddToLibSnapInfo"));
    resize(792, 387);
    auto* oFrame = new QFrame(this);
    oFrame->setObjectName(QStringLiteral("oFrame"));
    oFrame->setGeometry(-10, 30, 802, 358);
    auto* pOuter = new QVBoxLayout(oFrame);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(20, 20, 20, 10);
    auto* frame_2 = new QFrame(oFrame);
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Raised);
    pOuter->addWidget(frame_2);
    auto* pRow = new QHBoxLayout(frame_2);
    pRow->setSpacing(10);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* frame_3 = new QFrame(frame_2);
    auto* pPic = new QVBoxLayout(frame_3);
    pPic->setSpacing(0);
    pPic->setContentsMargins(0, 0, 0, 0);
    labelPic = new ClickedLabel(frame_3);
    labelPic->setObjectName(QStringLiteral("labelPic"));
    labelPic->setFixedSize(154, 186);
    pPic->addWidget(labelPic);
    pPic->addStretch();
    pRow->addWidget(frame_3);

    auto* pForm = new QFrame(frame_2);
    gridLayout = new QGridLayout(pForm);
    gridLayout->setHorizontalSpacing(5);
    gridLayout->setVerticalSpacing(10);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    lblFaceLib = new QLabel(tr("Library"), pForm);
    lineFaceLib = edit(pForm, "lineFaceLib", false);
    gridLayout->addWidget(lblFaceLib, 0, 1);
    gridLayout->addWidget(lineFaceLib, 0, 2, 1, 4);
    gridLayout->addWidget(requiredMark(pForm, "label_8"), 1, 0);
    gridLayout->addWidget(new QLabel(tr("Name"), pForm), 1, 1);
    oName = edit(pForm, "oName");
    gridLayout->addWidget(oName, 1, 2);
    gridLayout->addWidget(new QLabel(tr("Date of Birth"), pForm), 1, 4);
    oBirth = new QDateEdit(pForm);
    oBirth->setObjectName(QStringLiteral("oBirth"));
    oBirth->setMinimumHeight(25);
    // The program's date form, as in the person information dialog.
    oBirth->setDisplayFormat(DateText::Format());
    gridLayout->addWidget(oBirth, 1, 5);
    gridLayout->addWidget(new QLabel(tr("Gender"), pForm), 2, 1);
    auto* pGender = new QHBoxLayout;
    pGender->setSpacing(6);
    radioUnidentified = new QRadioButton(tr("Unidentified"), pForm);
    radioMale = new QRadioButton(tr("Male"), pForm);
    radioFemale = new QRadioButton(tr("Female"), pForm);
    // Each keeps the width its text needs once styled (a fixed policy, not a
    // minimum taken before the style sheet and the language apply); the
    // dialog widens for them.
    for (QRadioButton* pRadio : {radioUnidentified, radioMale, radioFemale}) {
        pRadio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pGender->addWidget(pRadio);
    }
    gridLayout->addLayout(pGender, 2, 2);
    gridLayout->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 3);
    gridLayout->addWidget(new QLabel(tr("Nationality"), pForm), 2, 4);
    oCountry = edit(pForm, "oCountry");
    gridLayout->addWidget(oCountry, 2, 5);
    gridLayout->addWidget(requiredMark(pForm, "label_9"), 3, 0);
    gridLayout->addWidget(new QLabel(tr("ID Type"), pForm), 3, 1);
    comboIdType = new QComboBox(pForm);
    comboIdType->setObjectName(QStringLiteral("comboIdType"));
    comboIdType->setMinimumHeight(25);
    gridLayout->addWidget(comboIdType, 3, 2);
    gridLayout->addWidget(new QLabel(tr("Province"), pForm), 3, 4);
    oProvince = edit(pForm, "oProvince");
    gridLayout->addWidget(oProvince, 3, 5);
    gridLayout->addWidget(requiredMark(pForm, "label_10"), 4, 0);
    gridLayout->addWidget(new QLabel(tr("ID No."), pForm), 4, 1);
    oIdNo = edit(pForm, "oIdNo");
    gridLayout->addWidget(oIdNo, 4, 2);
    gridLayout->addWidget(new QLabel(tr("City"), pForm), 4, 4);
    oCity = edit(pForm, "oCity");
    gridLayout->addWidget(oCity, 4, 5);
    const int designedCells[5][2] = {{5, 1}, {5, 4}, {6, 1}, {6, 4}, {7, 1}};
    for (int i = 0; i < 5; ++i) {
        m_aLabel[i] = new QLabel(pForm);
        m_aLabel[i]->setObjectName(QStringLiteral("lab_custom%1").arg(i + 1));
        m_aEdit[i] = edit(pForm, QStringLiteral("edit_custom%1").arg(i + 1).toLatin1().constData(), false);
        gridLayout->addWidget(m_aLabel[i], designedCells[i][0], designedCells[i][1]);
        gridLayout->addWidget(m_aEdit[i], designedCells[i][0], designedCells[i][1] + 1);
    }
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 1);
    pRow->addWidget(pForm, 1);

    m_oPicFile = snapshot;
    InitForm();
    ShowPicture();
}

FaceAddToLibSnapInfo::~FaceAddToLibSnapInfo() = default;

QLabel* FaceAddToLibSnapInfo::PictureLabel() const
{
    return labelPic;
}

QPair<int, int> FaceAddToLibSnapInfo::CustomCell(int n) const
{
    const int index = gridLayout->indexOf(m_aLabel[n - 1]);
    if (index < 0)
        return qMakePair(-1, -1);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    gridLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return qMakePair(row, column);
}

void FaceAddToLibSnapInfo::InitForm()
{
    lblFaceLib->hide();
    lineFaceLib->hide();
    for (QLineEdit* pEdit : m_aEdit)
        pEdit->hide();
    radioUnidentified->setChecked(true);
    oIdNo->setMaxLength(kFaceIdNoMaxLength);
    oIdNo->setToolTip(tr("%1 to %2 characters").arg(1).arg(kFaceIdNoMaxLength));
    // In the dialog's own colours, as its other fields.
    InitIdType();

    std::list<CCustomProperty> lstProperty;
    CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
    int row = 5;
    int column = 1;
    for (const CCustomProperty& property : lstProperty) {
        if (property.m_lPropertyId < 1 || property.m_lPropertyId > 5) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                                    "face_addtolibsnapinfo", __LINE__,
                                    QStringLiteral("Invalid face custom attribute [%1]").arg(property.m_lPropertyId));
            continue;
        }
        QLabel* pLabel = m_aLabel[property.m_lPropertyId - 1];
        QLineEdit* pEdit = m_aEdit[property.m_lPropertyId - 1];
        if (property.m_nEnable == 0) {
            pLabel->hide();
            pEdit->hide();
            continue;
        }
        pLabel->setText(QString::fromStdString(property.m_strName));
        pLabel->show();
        pEdit->show();
        gridLayout->addWidget(pLabel, row, column);
        ++column;
        gridLayout->addWidget(pEdit, row, column);
        if (column % 5 == 0) {
            ++row;
            column = 1;
        } else {
            column += 2;
        }
    }
}

void FaceAddToLibSnapInfo::InitIdType()
{
    for (int nType : FaceLibTexts::kIdTypes)
        comboIdType->addItem(FaceLibTexts::IdTypeText(nType), nType);
    comboIdType->setCurrentIndex(0);
}

void FaceAddToLibSnapInfo::ShowPicture()
{
    QPixmap pixmap;
    if (LoadPicture(pixmap, m_oPicFile.baData))
        labelPic->setPixmap(pixmap.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool FaceAddToLibSnapInfo::GetFaceInfo(CFaceInfo& out)
{
    out.m_mapCustomValue.clear();
    if (oName->text().isEmpty()) {
        warn(tr("Please enter a name."));
        return false;
    }
    if (oIdNo->text().isEmpty()) {
        warn(tr("Please enter an ID number."));
        return false;
    }
    out.m_strName = oName->text().toStdString();
    out.m_nGender = radioMale->isChecked() ? 1 : radioFemale->isChecked() ? 2 : 0;
    // The person dialog's form, which every reader of the field expects.
    out.m_strBirthday = oBirth->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
    out.m_strNationality = oCountry->text().toStdString();
    out.m_strProvince = oProvince->text().toStdString();
    out.m_strCity = oCity->text().toStdString();
    out.m_nIdType = comboIdType->currentData(Qt::UserRole).toInt();
    out.m_strIdNo = oIdNo->text().toStdString();
    if (!m_oPicFile.strFileName.isEmpty())
        out.m_strPicName = m_oPicFile.strFileName;
    if (!m_oPicFile.baData.isEmpty())
        out.m_byPicData = m_oPicFile.baData;
    for (int n = 1; n <= 5; ++n) {
        if (!m_aLabel[n - 1]->isHidden())
            out.m_mapCustomValue[n] = m_aEdit[n - 1]->text().toStdString();
    }
    return true;
}
