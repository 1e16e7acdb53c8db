#include "face/lib/face_libmemberdlg.h"

#include "recognition/common/face_texts.h"
#include "framework/date_text.h"
#include "recognition/common/face_notice.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/face/face_limits.h"
#include "svc/servicemanager.h"
#include "widgets/labels/clickedlabel.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/time/optional_dateedit.h"
#include "widgets/pictures/picture_decode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr qint64 kMaxPicBytes = 524288;
const QString kStar = QStringLiteral(
    "<html><head/><body><p><img src=\":/pic/status/star.png\"/></p></body></html>");

QLabel* starLabel(QWidget* parent)
{
    auto* pLabel = new QLabel(kStar, parent);
    pLabel->setTextFormat(Qt::RichText);
    return pLabel;
}

} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(CFaceInfo* pFace, int nMode, QWidget* parent)
    : DialogEx(parent)
    , m_nMode(nMode)
{
    BuildForm();
    SetTitle(tr("Person Info"));
    TxtRc::SetDefaultButton(m_pBtnOk);
    m_pButtonBar->setObjectName(QStringLiteral("PanelBackgroud8"));
    m_pBtnNext->setObjectName(QStringLiteral("btnStep"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pNote->setObjectName(QStringLiteral("TipText"));
    m_pTip->setObjectName(QStringLiteral("TipText"));
    InitControls();
    SetFace(pFace);
    connect(m_pPic, &ClickedLabel::Clicked, this, &FaceLibMemberDlg::on_picBrower_clicked);
}

void FaceLibMemberDlg::BuildForm()
{
    resize(682, 431);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(9, 30, 9, 0);
    auto* pFrame2 = new QFrame(this);
    pFrame2->setObjectName(QStringLiteral("frame_2"));
    auto* pTop = new QHBoxLayout(pFrame2);
    auto* pFrame3 = new QFrame(pFrame2);
    pFrame3->setObjectName(QStringLiteral("frame_3"));
    auto* pPicLayout = new QVBoxLayout(pFrame3);
    m_pPic = new ClickedLabel(pFrame3);
    m_pPic->setObjectName(QStringLiteral("labelPic"));
    m_pPic->setFixedSize(154, 186);
    pPicLayout->addWidget(m_pPic);
    pPicLayout->addStretch(1);
    pTop->addWidget(pFrame3);
    auto* pFrame = new QFrame(pFrame2);
    pFrame->setObjectName(QStringLiteral("frame"));
    m_pGrid = new QGridLayout(pFrame);
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    m_pGrid->setHorizontalSpacing(6);
    m_pGrid->setVerticalSpacing(10);
    pTop->addWidget(pFrame, 1);
    pMain->addWidget(pFrame2, 1);

    auto label = [pFrame](const char* pszName, const QString& strText) {
        auto* pLabel = new QLabel(strText, pFrame);
        pLabel->setObjectName(QLatin1String(pszName));
        return pLabel;
    };
    auto edit = [pFrame](const char* pszName) {
        auto* pEdit = new QLineEdit(pFrame);
        pEdit->setObjectName(QLatin1String(pszName));
        pEdit->setMinimumHeight(25);
        return pEdit;
    };
    m_pLibLabel = label("lblFaceLib", tr("Library"));
    m_pLibs = edit("lineFaceLib");
    m_pGrid->addWidget(m_pLibLabel, 0, 1);
    m_pGrid->addWidget(m_pLibs, 0, 2, 1, 4);

    m_pName = edit("oName");
    // Empty until a date is known or typed: what it shows is what is saved.
    m_pBirth = new OptionalDateEdit(pFrame);
    m_pBirth->setObjectName(QStringLiteral("oBirth"));
    m_pBirth->setMinimumHeight(25);
    m_pGrid->addWidget(starLabel(pFrame), 1, 0);
    m_pGrid->addWidget(label("label", tr("Name")), 1, 1);
    m_pGrid->addWidget(m_pName, 1, 2);
    m_pGrid->addWidget(label("label_11", tr("Date of Birth")), 1, 4);
    m_pGrid->addWidget(m_pBirth, 1, 5);

    auto* pGender = new QHBoxLayout;
    pGender->setSpacing(12);
    m_pMale = new QRadioButton(tr("Male"), pFrame);
    m_pMale->setObjectName(QStringLiteral("radioMale"));
    m_pFemale = new QRadioButton(tr("Female"), pFrame);
    m_pFemale->setObjectName(QStringLiteral("radioFemale"));
    m_pUnidentified = new QRadioButton(tr("Unidentified"), pFrame);
    m_pUnidentified->setObjectName(QStringLiteral("radioUnidentified"));
    pGender->addWidget(m_pMale);
    pGender->addWidget(m_pFemale);
    pGender->addWidget(m_pUnidentified);
    pGender->addStretch(1);
    m_pCountry = edit("oCountry");
    m_pGrid->addWidget(label("label_2", tr("Gender")), 2, 1);
    m_pGrid->addLayout(pGender, 2, 2);
    m_pGrid->addWidget(label("label_12", tr("Nationality")), 2, 4);
    m_pGrid->addWidget(m_pCountry, 2, 5);

    m_pIdType = new QComboBox(pFrame);
    m_pIdType->setObjectName(QStringLiteral("comboIdType"));
    m_pIdType->setMinimumHeight(25);
    m_pProvince = edit("oProvince");
    m_pGrid->addWidget(starLabel(pFrame), 3, 0);
    m_pGrid->addWidget(label("label_5", tr("ID Type")), 3, 1);
    m_pGrid->addWidget(m_pIdType, 3, 2);
    m_pGrid->addWidget(label("label_6", tr("Province")), 3, 4);
    m_pGrid->addWidget(m_pProvince, 3, 5);

    m_pIdNo = edit("oIdNo");
    m_pCity = edit("oCity");
    m_pGrid->addWidget(starLabel(pFrame), 4, 0);
    m_pGrid->addWidget(label("label_7", tr("ID No.")), 4, 1);
    m_pGrid->addWidget(m_pIdNo, 4, 2);
    m_pGrid->addWidget(label("label_3", tr("City")), 4, 4);
    m_pGrid->addWidget(m_pCity, 4, 5);
    m_pGrid->setColumnMinimumWidth(3, 12);
    m_pGrid->setColumnStretch(2, 1);
    m_pGrid->setColumnStretch(5, 1);

    for (int i = 0; i < 5; ++i) {
        m_pAttrLabels[i] = label(QStringLiteral("lab_custom%1").arg(i + 1).toLatin1().constData(), QString());
        m_pAttrEdits[i] = edit(QStringLiteral("edit_custom%1").arg(i + 1).toLatin1().constData());
        m_pAttrLabels[i]->setTextFormat(Qt::PlainText);
        m_pAttrLabels[i]->hide();
        m_pAttrEdits[i]->hide();
    }

    auto* pNotes = new QHBoxLayout;
    m_pNote = new QLabel(tr("Note: This face is in use for monitoring and cannot be edited."), this);
    m_pNote->setObjectName(QStringLiteral("labelNote"));
    m_pTip = new QLabel(tr("Note: To continue editing, click Next."), this);
    m_pTip->setObjectName(QStringLiteral("lblTip"));
    pNotes->addWidget(m_pNote);
    pNotes->addWidget(m_pTip);
    pNotes->addStretch(1);
    pMain->addLayout(pNotes);

    m_pButtonBar = new QFrame(this);
    m_pButtonBar->setObjectName(QStringLiteral("oFrameButton"));
    m_pButtonBar->setFixedHeight(50);
    auto* pButtons = new QHBoxLayout(m_pButtonBar);
    pButtons->addStretch(1);
    m_pBtnNext = new QPushButton(tr("Next"), m_pButtonBar);
    m_pBtnOk = new QPushButton(tr("Finish"), m_pButtonBar);
    m_pBtnCancel = new QPushButton(tr("Cancel"), m_pButtonBar);
    pButtons->addWidget(m_pBtnNext);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addWidget(m_pButtonBar);
    connect(m_pBtnNext, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnNext_clicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnCancel_clicked);
}

void FaceLibMemberDlg::InitControls()
{
    m_pIdNo->setMaxLength(kFaceIdNoMaxLength);
    m_pName->setMaxLength(kFaceNameMaxLength);
    m_pIdNo->setToolTip(tr("%1 to %2 characters").arg(1).arg(kFaceIdNoMaxLength));
    m_pBirth->setDisplayFormat(DateText::Format());
    if (m_nMode == MODE_VIEW) {
        m_pButtonBar->hide();
        m_pTip->hide();
        m_pNote->hide();
        m_pPic->SetClickable(false);
        for (QLineEdit* pEdit : {m_pName, m_pCity, m_pCountry, m_pIdNo, m_pProvince})
            pEdit->setReadOnly(true);
        m_pBirth->setReadOnly(true);
        for (QLineEdit* pEdit : m_pAttrEdits)
            pEdit->setReadOnly(true);
        m_pLibs->hide();
        m_pLibLabel->hide();
        m_pIdType->setStyleSheet(QStringLiteral("{background-color:#FFFFFF;color:#000000;}"));
        m_pIdType->setEnabled(false);
    }
    for (int nCode : FaceLibTexts::kIdTypes)
        m_pIdType->addItem(FaceLibTexts::IdTypeText(nCode), nCode);
}

QLabel* FaceLibMemberDlg::PicLabel() const
{
    return m_pPic;
}

QRadioButton* FaceLibMemberDlg::GenderButton(int nGender) const
{
    return nGender == 1 ? m_pMale : nGender == 2 ? m_pFemale : m_pUnidentified;
}

QLineEdit* FaceLibMemberDlg::AttributeEdit(int nId) const
{
    return nId >= 1 && nId <= 5 ? m_pAttrEdits[nId - 1] : nullptr;
}

QLabel* FaceLibMemberDlg::AttributeLabel(int nId) const
{
    return nId >= 1 && nId <= 5 ? m_pAttrLabels[nId - 1] : nullptr;
}

void FaceLibMemberDlg::ShowPicture(const QPixmap& pix)
{
    m_pPic->setPixmap(pix.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void FaceLibMemberDlg::SetFace(CFaceInfo* pFace)
{
    static const CFaceInfo s_empty;
    const CFaceInfo& face = pFace ? *pFace : s_empty;
    QPixmap pix;
    if (LoadPicture(pix, face.m_byPicData))
        ShowPicture(pix);
    else
        m_pPic->clear();
    m_pName->setText(QString::fromStdString(face.m_strName));
    QRadioButton* pGender = GenderButton(face.m_nGender);
    pGender->setChecked(true);
    if (m_nMode == MODE_VIEW) {
        for (QRadioButton* pRadio : {m_pMale, m_pFemale, m_pUnidentified})
            pRadio->setVisible(pRadio == pGender);
        pGender->setStyleSheet(QStringLiteral("QRadioButton::indicator{image: none; width: 0px;}"));
    }
    const QDate birth = CCommonUtil::GetDateByStr(QString::fromStdString(face.m_strBirthday));
    m_pBirth->SetDate(birth);
    m_pCountry->setText(QString::fromStdString(face.m_strNationality));
    m_pProvince->setText(QString::fromStdString(face.m_strProvince));
    m_pCity->setText(QString::fromStdString(face.m_strCity));
    m_pIdType->setCurrentIndex(m_pIdType->findData(face.m_nIdType));
    m_pIdNo->setText(QString::fromStdString(face.m_strIdNo));
    QString strLibs;
    for (qint64 lLibId : face.m_listLibId) {
        CFaceLibInfo lib;
        if (CServiceManager::GetInstance()->FaceGetLibInfo(lLibId, lib) == 0)
            strLibs += FaceLibTexts::LibraryName(lLibId, lib.m_strLibName);
        strLibs += QLatin1Char(';');
    }
    if (m_nMode == MODE_NEW) {
        m_pLibLabel->hide();
        m_pLibs->hide();
        m_pNote->hide();
    } else if (m_nMode == MODE_EDIT) {
        m_pNote->hide();
        m_pTip->hide();
        m_pBtnNext->hide();
        m_pLibs->setText(strLibs);
        m_pLibs->setToolTip(strLibs);
        m_pLibs->setReadOnly(true);
        m_pLibs->setEnabled(false);
        m_pIdNo->setEnabled(false);
        m_pIdType->setEnabled(false);
        if (face.m_nMonitor == 1) {
            m_pNote->show();
            m_pPic->SetClickable(false);
            for (QWidget* pField : std::initializer_list<QWidget*>{m_pName, m_pBirth, m_pCountry, m_pProvince, m_pCity,
                                                                   m_pMale, m_pFemale, m_pUnidentified, m_pIdType,
                                                                   m_pIdNo, m_pLibs})
                pField->setEnabled(false);
            for (QLineEdit* pEdit : m_pAttrEdits)
                pEdit->setEnabled(false);
            m_pBtnOk->hide();
            m_pBtnCancel->setText(tr("Close"));
        }
    }
    m_pFace = pFace;
    for (int i = 0; i < 5; ++i)
        m_pAttrEdits[i]->clear();
    PlaceAttributes();
}

void FaceLibMemberDlg::PlaceAttributes()
{
    std::list<CCustomProperty> lstProperty;
    CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
    int nRow = ATTR_FIRST_ROW;
    int nColumn = 1;
    for (const CCustomProperty& property : lstProperty) {
        const qint64 lId = property.m_lPropertyId;
        if (lId < 1 || lId > 5) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                                    "face_libmemberdlg", __LINE__,
                                    QStringLiteral("Invalid face custom attribute [%1]").arg(lId));
            continue;
        }
        QLabel* pLabel = m_pAttrLabels[lId - 1];
        QLineEdit* pEdit = m_pAttrEdits[lId - 1];
        if (property.m_nEnable == 0) {
            pLabel->hide();
            pEdit->hide();
            continue;
        }
        pLabel->setText(FaceLibTexts::CustomAttributeText(QString::fromStdString(property.m_strName)));
        if (m_nMode != MODE_NEW && m_pFace) {
            const auto it = m_pFace->m_mapCustomValue.find(lId);
            if (it != m_pFace->m_mapCustomValue.end())
                pEdit->setText(QString::fromStdString(it->second));
        }
        m_pGrid->addWidget(pLabel, nRow, nColumn);
        m_pGrid->addWidget(pEdit, nRow, nColumn + 1);
        pLabel->show();
        pEdit->show();
        if ((nColumn + 1) % 5 != 0) {
            nColumn += 3;
        } else {
            ++nRow;
            nColumn = 1;
        }
    }
}

bool FaceLibMemberDlg::AttributeCell(int nId, int& nRow, int& nColumn) const
{
    QLabel* pLabel = AttributeLabel(nId);
    if (!pLabel || pLabel->isHidden())
        return false;
    const int nIndex = m_pGrid->indexOf(pLabel);
    if (nIndex < 0)
        return false;
    int nRowSpan = 0;
    int nColumnSpan = 0;
    m_pGrid->getItemPosition(nIndex, &nRow, &nColumn, &nRowSpan, &nColumnSpan);
    return true;
}

void FaceLibMemberDlg::SetNextEnabled(bool bEnabled)
{
    m_pBtnNext->setEnabled(bEnabled);
}

bool FaceLibMemberDlg::GetFaceInfo(CFaceInfo& out)
{
    out.m_mapCustomValue.clear();
    if (m_pName->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a name."));
        return false;
    }
    if (m_pIdNo->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter an ID number."));
        return false;
    }
    out.m_strName = m_pName->text().toStdString();
    out.m_nGender = m_pMale->isChecked() ? 1 : m_pFemale->isChecked() ? 2 : 0;
    // An empty field keeps the member without a date of birth.
    const QDate birth = m_pBirth->Date();
    out.m_strBirthday = birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")).toStdString() : std::string();
    out.m_strNationality = m_pCountry->text().toStdString();
    out.m_strProvince = m_pProvince->text().toStdString();
    out.m_strCity = m_pCity->text().toStdString();
    out.m_nIdType = m_pIdType->currentData().toInt();
    out.m_strIdNo = m_pIdNo->text().toStdString();
    if (!m_oChosen.m_strPicName.isEmpty())
        out.m_strPicName = m_oChosen.m_strPicName;
    if (!m_oChosen.m_byPicData.isEmpty())
        out.m_byPicData = m_oChosen.m_byPicData;
    for (int i = 0; i < 5; ++i) {
        if (!m_pAttrLabels[i]->isHidden())
            out.m_mapCustomValue[i + 1] = m_pAttrEdits[i]->text().toStdString();
    }
    return true;
}

void FaceLibMemberDlg::on_btnOK_clicked()
{
    if (m_nMode == MODE_NEW) {
        if (m_pFace && GetFaceInfo(*m_pFace)) {
            emit sig_FaceEditInfo(*m_pFace);
            accept();
        }
        return;
    }
    if (m_nMode == MODE_EDIT) {
        CFaceInfo copy = m_pFace ? *m_pFace : CFaceInfo();
        if (!GetFaceInfo(copy))
            return;
        const int nRet = CServiceManager::GetInstance()->FaceEditInfo(copy);
        if (nRet != 0) {
            FaceNotice::Error(nRet);
            return;
        }
    }
    accept();
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}

void FaceLibMemberDlg::on_btnNext_clicked()
{
    if (m_nMode != MODE_NEW || !m_pFace || !GetFaceInfo(*m_pFace))
        return;
    emit sig_FaceEditInfo(*m_pFace);
    emit sig_EditNext();
}

void FaceLibMemberDlg::on_picBrower_clicked()
{
    const QString strFile = FileDialogs::OpenFile(this, tr("Select Image"), QString(), FileDialogs::Snapshots,
                                                  tr("Images (*.jpg)"));
    if (!strFile.isEmpty())
        ChoosePicture(strFile);
}

int FaceLibMemberDlg::ChoosePicture(const QString& strFile)
{
    // The file's length, then the picture gate: nothing is decoded before
    // its header is within a photo's limits. A refused file changes nothing.
    QByteArray data;
    QImage image;
    int nRet = QFileInfo(strFile).size() > kMaxPicBytes ? int(SVC_ERR_PICTURE_SIZE) : 0;
    if (nRet == 0)
        nRet = CPictureGate::CheckFile(strFile, CPictureGate::Photo(), &data, &image, m_pPic->size());
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return nRet;
    }
    m_oChosen.m_strPicName = QFileInfo(strFile).fileName();
    m_oChosen.m_byPicData = data;
    ShowPicture(QPixmap::fromImage(image));
    return 0;
}
