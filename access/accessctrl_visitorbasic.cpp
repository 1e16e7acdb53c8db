/*
 * Edits or displays one visitor record and converts between the widgets and a CAcsPersonInfo.
 * SetPersonInfo fills the form and GetPersonInfo reads it back; values the widgets cannot show,
 * such as the person id and an ID type missing from the box, are carried in members. The person to
 * visit is an editable combo box whose items hold an id and a bare name, filled by a search or
 * from the record, and its text is compared with the current item to decide whether that id still
 * applies. The picture strip signals which photo is the major one, and the large preview follows
 * it or falls back to a placeholder.
 */
#include "accessctrl_visitorbasic.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/cbxidtype.h"
#include "widgets/inputs/customedit.h"
#include "widgets/pictures/image_addwdt.h"
#include "widgets/pictures/picture_decode.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QStringList>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The person's own name beside the shown text of a "person to visit" item.
const int kNameRole = Qt::UserRole + 1;

// Makes the star shown in column 0 before the name, ID type and ID number; the parent owns the
// label.
QLabel* star(QWidget* parent, const char* name)
{
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setPixmap(QPixmap(QStringLiteral(":/pic/status/star.png")));
    return p;
}

} // namespace

AccessCtrlVisitorBasicInfo::AccessCtrlVisitorBasicInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorBasicInfo"));
    resize(1060, 548);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame_basicInfo"));
    // Columns: 0 star, 1 and 2 the left label and field, 3 a gap, 4 and 5 the right label and
    // field, 6 a gap, 7 the large photo, which spans rows 0 to 5.
    auto* pGrid = new QGridLayout(pFrame);
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setSpacing(10);
    pMain->addWidget(pFrame);
    auto label = [pFrame](const QString& text, const char* name) {
        auto* p = new QLabel(text, pFrame);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };

    m_pName = new CustomEdit(pFrame);
    m_pName->setObjectName(QStringLiteral("lineEdit_name"));
    m_pName->setMinimumWidth(200);
    // A number past the range is refused with the range, not cut.
    auto* pCount = new CustomEdit(pFrame);
    pCount->SetNumRange(9999, 0, nullptr);
    // The member is a plain QLineEdit pointer, so the range is set through the local CustomEdit
    // pointer first.
    m_pCount = pCount;
    m_pCount->setObjectName(QStringLiteral("lineEdit_visitorNum"));
    m_pCount->setMinimumWidth(200);
    pGrid->addWidget(star(pFrame, "label"), 0, 0);
    pGrid->addWidget(label(tr("Visitor's Name"), "labelVisitorName"), 0, 1);
    pGrid->addWidget(m_pName, 0, 2);
    pGrid->addWidget(label(tr("Total Visitors"), "labelVisitorNum"), 0, 4);
    pGrid->addWidget(m_pCount, 0, 5);
    m_pMainPic = new QLabel(pFrame);
    m_pMainPic->setObjectName(QStringLiteral("label_mainPic"));
    m_pMainPic->setMinimumSize(200, 250);
    m_pMainPic->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(m_pMainPic, 0, 7, 6, 1);

    m_pIdType = new CbxIdType(pFrame);
    m_pIdType->setObjectName(QStringLiteral("comboBox_IdType"));
    m_pOrganization = new QLineEdit(pFrame);
    m_pOrganization->setObjectName(QStringLiteral("lineEdit_visitorCom"));
    pGrid->addWidget(star(pFrame, "label_IdTypeStar"), 1, 0);
    pGrid->addWidget(label(tr("ID Type"), "labelIdType"), 1, 1);
    pGrid->addWidget(m_pIdType, 1, 2);
    pGrid->addWidget(label(tr("Organization"), "labelCompany"), 1, 4);
    pGrid->addWidget(m_pOrganization, 1, 5);

    m_pIdNumber = new QLineEdit(pFrame);
    m_pIdNumber->setObjectName(QStringLiteral("lineEdit_IdNumber"));
    auto* pVisitRow = new QHBoxLayout;
    pVisitRow->setSpacing(4);
    m_pInterviewee = new QComboBox(pFrame);
    m_pInterviewee->setObjectName(QStringLiteral("cbx_intervieweeName"));
    m_pInterviewee->setEditable(true);
    // Without this, Enter would add the typed text as an item; the list must hold only people from
    // a search or from the loaded record.
    m_pInterviewee->setInsertPolicy(QComboBox::NoInsert);
    m_pInterviewee->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBtnSearch = new QPushButton(pFrame);
    m_pBtnSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    m_pBtnSearch->setToolTip(tr("Search"));
    pVisitRow->addWidget(m_pInterviewee);
    pVisitRow->addWidget(m_pBtnSearch);
    pGrid->addWidget(star(pFrame, "label_IdNoStar"), 2, 0);
    pGrid->addWidget(label(tr("ID No."), "labelId"), 2, 1);
    pGrid->addWidget(m_pIdNumber, 2, 2);
    pGrid->addWidget(label(tr("Person to Visit"), "labelIntervieweeName"), 2, 4);
    pGrid->addLayout(pVisitRow, 2, 5);

    auto* pGenderRow = new QHBoxLayout;
    m_pMale = new QRadioButton(tr("Male"), pFrame);
    m_pMale->setObjectName(QStringLiteral("radioButton_male"));
    m_pFemale = new QRadioButton(tr("Female"), pFrame);
    m_pFemale->setObjectName(QStringLiteral("radioButton_female"));
    pGenderRow->addWidget(m_pMale);
    pGenderRow->addWidget(m_pFemale);
    pGenderRow->addStretch();
    m_pDept = new QLineEdit(pFrame);
    m_pDept->setObjectName(QStringLiteral("lineEdit_IntervieweeDepart"));
    // Filled from the person found or from the record, never typed.
    m_pDept->setReadOnly(true);
    pGrid->addWidget(label(tr("Gender"), "labelSex"), 3, 1);
    pGrid->addLayout(pGenderRow, 3, 2);
    pGrid->addWidget(label(tr("Department"), "labelDept"), 3, 4);
    pGrid->addWidget(m_pDept, 3, 5);

    m_pPhone = new QLineEdit(pFrame);
    m_pPhone->setObjectName(QStringLiteral("lineEdit_TelNumber"));
    pGrid->addWidget(label(tr("Phone No."), "labelTel"), 4, 1);
    pGrid->addWidget(m_pPhone, 4, 2);

    m_pRemarks = new QTextEdit(pFrame);
    m_pRemarks->setObjectName(QStringLiteral("textEdit_describe"));
    m_pRemarks->setMaximumHeight(70);
    // Pasted text loses its formatting, which matches GetPersonInfo reading plain text.
    m_pRemarks->setAcceptRichText(false);
    pGrid->addWidget(label(tr("Remarks"), "labelDes"), 5, 1);
    pGrid->addWidget(m_pRemarks, 5, 2, 1, 4);

    pGrid->addWidget(label(tr("Photo of Visitor"), "label_VisitorPhoto"), 7, 1);
    pGrid->addWidget(label(tr("(Up to 6 photos)"), "label_3"), 7, 2, 1, 3);
    m_pPictures = new ImageAddWdt(pFrame);
    m_pPictures->setObjectName(QStringLiteral("PicWdt"));
    m_pPictures->setMinimumSize(680, 140);
    m_pPictures->setMaximumHeight(140);
    pGrid->addWidget(m_pPictures, 8, 1, 1, 5);
    pGrid->setColumnStretch(2, 1);
    pGrid->setColumnStretch(5, 1);
    pGrid->setColumnMinimumWidth(3, 20);
    pGrid->setColumnMinimumWidth(6, 20);

    // A fresh form starts with Male checked, whereas ResetData leaves both buttons unchecked.
    m_pMale->setChecked(true);
    SetMode(0);
    m_pName->SetInputLimit(1, kMaxName, 1);
    connect(m_pBtnSearch, &QPushButton::clicked, this, &AccessCtrlVisitorBasicInfo::OnBtnSearchByName);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex in
    // code.
    connect(m_pInterviewee, QOverload<int>::of(&QComboBox::activated), this,
            &AccessCtrlVisitorBasicInfo::OnCbxItemSelect);
    connect(m_pPictures, &ImageAddWdt::sig_setmajorpic, this, &AccessCtrlVisitorBasicInfo::OnChangeMajorPic);
    connect(m_pPictures, &ImageAddWdt::sig_remove_majorpic, this, &AccessCtrlVisitorBasicInfo::OnInitMajorPic);
    OnInitMajorPic();
}

// Mode 1 locks the form: fields disabled, search hidden, pictures read-only. Nothing here unlocks
// it again, so going back to mode 0 changes only the stored number; use a new widget for editing.
void AccessCtrlVisitorBasicInfo::SetMode(int nMode)
{
    m_nMode = nMode;
    if (nMode != 1)
        return;
    m_pBtnSearch->hide();
    for (QWidget* p : std::initializer_list<QWidget*>{m_pName, m_pIdType, m_pIdNumber, m_pPhone, m_pMale, m_pFemale,
                                                      m_pRemarks, m_pCount, m_pOrganization, m_pInterviewee, m_pDept})
        p->setEnabled(false);
    m_pPictures->SetReadOnly();
}

// Writes into the caller's record. An empty count and an empty person to visit leave their fields
// there untouched, so pass a fresh record unless the old values are meant to stay.
void AccessCtrlVisitorBasicInfo::GetPersonInfo(CAcsPersonInfo& info) const
{
    info.lPersonId = m_lPersonId;
    info.strName = m_pName->text().toStdString();
    // Neither button is checked after ResetData, which gives ACS_GENDER_NONE.
    info.nGender = m_pMale->isChecked() ? ACS_GENDER_MALE : m_pFemale->isChecked() ? ACS_GENDER_FEMALE : ACS_GENDER_NONE;
    // A type the box does not offer is kept as it was.
    info.nIdType = m_pIdType->currentIndex() < 0 ? m_nOriginalIdType : m_pIdType->GetIdType();
    info.strIdNumber = m_pIdNumber->text().toStdString();
    info.strPhone = m_pPhone->text().toStdString();
    if (!m_pCount->text().isEmpty())
        info.nVisitorCount = m_pCount->text().toInt();
    info.strOrganization = m_pOrganization->text().toStdString();
    info.strRemarks = m_pRemarks->toPlainText().toStdString();
    if (m_pInterviewee->currentIndex() >= 0 || !m_pInterviewee->currentText().isEmpty()) {
        // A name typed without a search has no id; a name edited after a
        // search no longer names the person found.
        const int idx = m_pInterviewee->currentIndex();
        // Example: the item "Kim (Sales, 12)" is chosen and the text is unchanged, so its id, the
        // name "Kim" and the department are taken. If the text is then edited to "Kim B", it
        // differs from the item, and the result is id 0, name "Kim B" and no department.
        const bool bFound = idx >= 0 && m_pInterviewee->itemText(idx) == m_pInterviewee->currentText();
        info.uIntervieweeId = bFound ? m_pInterviewee->itemData(idx).toLongLong() : 0;
        const QString strName = bFound ? m_pInterviewee->itemData(idx, kNameRole).toString() : QString();
        // Items made by SetPersonInfo carry no bare name, so the shown text, which has no suffix
        // there, is used for them.
        info.strIntervieweeName = (strName.isEmpty() ? m_pInterviewee->currentText() : strName).toStdString();
        info.strIntervieweeDept = bFound ? m_pDept->text().toStdString() : std::string();
    }
    m_pPictures->GetPictures(info.listPictures, info.nMajorPicIndex);
}

// Loads a record over whatever the form held. A gender that is neither male nor female leaves the
// buttons as they are.
void AccessCtrlVisitorBasicInfo::SetPersonInfo(const CAcsPersonInfo& info)
{
    m_lPersonId = info.lPersonId;
    m_pName->setText(QString::fromStdString(info.strName));
    if (info.nGender == ACS_GENDER_MALE)
        m_pMale->setChecked(true);
    else if (info.nGender == ACS_GENDER_FEMALE)
        m_pFemale->setChecked(true);
    // Remembered because the box may not offer this type; with no current item, GetPersonInfo
    // returns this value.
    m_nOriginalIdType = info.nIdType;
    m_pIdType->SetIdType(info.nIdType);
    m_pIdNumber->setText(QString::fromStdString(info.strIdNumber));
    m_pPhone->setText(QString::fromStdString(info.strPhone));
    m_pOrganization->setText(QString::fromStdString(info.strOrganization));
    m_pRemarks->setPlainText(QString::fromStdString(info.strRemarks));
    // A count of 0 is shown as an empty field, and an empty field is not written back.
    m_pCount->setText(info.nVisitorCount != 0 ? QString::number(info.nVisitorCount) : QString());
    m_pInterviewee->clear();
    const QString interviewee = QString::fromStdString(info.strIntervieweeName);
    // An id without a name still gets an item. Example: id 7 with an empty name gives a current
    // item with empty text, which equals the edit text, so GetPersonInfo returns 7 again.
    if (!interviewee.isEmpty() || info.uIntervieweeId != 0)
        m_pInterviewee->addItem(interviewee, qlonglong(info.uIntervieweeId));
    m_pInterviewee->setEditText(interviewee);
    m_pDept->setText(QString::fromStdString(info.strIntervieweeDept));
    m_pPictures->ClearPictures();
    // The placeholder goes in before the new pictures; set afterwards, it would cover a major
    // photo signalled while they load.
    OnInitMajorPic();
    m_pPictures->SetPictures(info.listPictures, info.nMajorPicIndex);
}

// Checks the empty fields first, so the service is asked only when there is a number to look up.
// Each refusal tells the user why.
bool AccessCtrlVisitorBasicInfo::CheckBasicInfo()
{
    if (m_pName->text().isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter the visitor's name."));
        return false;
    }
    if (m_pIdNumber->text().isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter the ID number."));
        return false;
    }
    // A document on the blacklist stops the sign-in here, before the permissions.
    CAcsPersonInfo info;
    // Goes through GetPersonInfo so that the type checked is the one that would be saved,
    // including a type the box does not offer.
    GetPersonInfo(info);
    // Any non-zero code stops the step, so a failed call blocks the visitor just as a refused
    // document does.
    if (const int rc = CServiceManager::GetInstance()->AcsCheckVisitorDocument(info.nIdType, info.strIdNumber)) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc));
        m_pIdNumber->setFocus();
        return false;
    }
    return true;
}

void AccessCtrlVisitorBasicInfo::GetVisitorName(QString& strName) const
{
    strName = m_pName->text();
}

// Empties the form for a new visitor. With the id back at 0, the next save adds a person instead
// of modifying the one loaded before.
void AccessCtrlVisitorBasicInfo::ResetData()
{
    m_lPersonId = 0;
    m_pName->clear();
    m_pIdNumber->clear();
    // An exclusive radio button cannot be unchecked by itself, so exclusivity is switched off
    // while both are cleared and then restored.
    m_pMale->setAutoExclusive(false);
    m_pFemale->setAutoExclusive(false);
    m_pMale->setChecked(false);
    m_pFemale->setChecked(false);
    m_pMale->setAutoExclusive(true);
    m_pFemale->setAutoExclusive(true);
    m_pPhone->clear();
    m_pCount->clear();
    m_pOrganization->clear();
    m_pDept->clear();
    m_pRemarks->clear();
    OnInitMajorPic();
    m_pPictures->ClearPictures();
    m_pIdType->SetIdType(ACS_ID_CARD);
    // Goes together with the combo items: OnCbxItemSelect looks up departments in this list.
    m_listPersons.clear();
    m_pInterviewee->clear();
    m_pInterviewee->setEditText(QString());
}

// Searches by part of a name and refills the combo box. When the call fails or finds nothing, the
// old items and the typed text stay.
void AccessCtrlVisitorBasicInfo::OnBtnSearchByName()
{
    const QString text = m_pInterviewee->currentText();
    if (text.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The name cannot be empty."));
        return;
    }
    CAlarmQueryCond cond;
    // Asks for the first 20 rows only; total can be larger than the number of rows returned.
    cond.nCount = kSearchRows;
    cond.nStart = 0;
    CAlarmQueryCondItem type;
    type.nKey = ACS_KEY_PERSON_TYPE;
    type.nOperator = ACS_OP_EQUAL;
    type.strValue = "1";
    cond.lstItem.push_back(type);
    CAlarmQueryCondItem name;
    name.nKey = ACS_KEY_PERSON_NAME;
    name.nOperator = ACS_OP_CONTAINS;
    name.strValue = text.toStdString();
    cond.lstItem.push_back(name);
    unsigned total = 0;
    std::list<CAcsPersonBasicInfo> rows;
    const int rc = CServiceManager::GetInstance()->AcsFindPersonList(cond, total, rows);
    if (rc != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc));
        m_pDept->clear();
        return;
    }
    if (total == 0 || rows.empty()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("No matches found."));
        return;
    }
    // Example: with 35 matches the first 20 are listed, and the hint asks for a longer name. The
    // search still goes on.
    if (total > kSearchRows)
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please enter a full name to narrow down search results."));
    m_pInterviewee->clear();
    m_pDept->clear();
    m_listPersons = rows;
    // Equal names are told apart by their department and number.
    QHash<QString, int> mapNameCount;
    // Names are counted in a pass of their own, because the first of two equal names needs its
    // suffix before the second is reached.
    for (const CAcsPersonBasicInfo& p : m_listPersons)
        ++mapNameCount[QString::fromStdString(p.strName)];
    for (const CAcsPersonBasicInfo& p : m_listPersons) {
        const QString strName = QString::fromStdString(p.strName);
        QString strShown = strName;
        if (mapNameCount.value(strName) > 1) {
            QStringList lstApart;
            // Empty parts are skipped. Example: two people named Kim, one in Sales with number 12
            // and one with no department and number 15, show as "Kim (Sales, 12)" and "Kim (15)".
            // With both parts empty the bare name stays.
            for (const std::string* pPart : {&p.strDepartment, &p.strNumber}) {
                if (!pPart->empty())
                    lstApart << QString::fromStdString(*pPart);
            }
            // Both values go into one arg() call, which replaces them in a single pass; chained
            // calls would also replace a "%2" that is part of a name.
            if (!lstApart.isEmpty())
                strShown = QStringLiteral("%1 (%2)").arg(strName, lstApart.join(QStringLiteral(", ")));
        }
        m_pInterviewee->addItem(strShown, qlonglong(p.lPersonId));
        // The bare name is kept beside the shown text, so the suffix never gets into the saved
        // record.
        m_pInterviewee->setItemData(m_pInterviewee->count() - 1, strName, kNameRole);
    }
    // A single match is taken at once. Its department is set here because setCurrentIndex does not
    // send activated.
    if (m_listPersons.size() == 1) {
        m_pInterviewee->setCurrentIndex(0);
        m_pDept->setText(QString::fromStdString(m_listPersons.front().strDepartment));
    } else {
        // Adding to an empty combo box makes the first item current, so the choice is undone and
        // the search text put back. Until the user picks an entry, the text counts as a typed name
        // with id 0.
        m_pInterviewee->setCurrentIndex(-1);
        m_pInterviewee->setEditText(text);
        m_pInterviewee->showPopup();
    }
}

// Finds the person by the id stored in the item, not by position. An id that is not in the last
// search result leaves the department unchanged.
void AccessCtrlVisitorBasicInfo::OnCbxItemSelect(int index)
{
    const qint64 id = m_pInterviewee->itemData(index).toLongLong();
    for (const CAcsPersonBasicInfo& p : m_listPersons) {
        if (p.lPersonId == id)
            m_pDept->setText(QString::fromStdString(p.strDepartment));
    }
}

// Shows the photo the strip has made the major one, stretched to 180 by 230 without keeping its
// proportions, the same size as the placeholder.
void AccessCtrlVisitorBasicInfo::OnChangeMajorPic(QByteArray data)
{
    // Decoded at the shown size, off the GUI thread when larger than a
    // thumbnail; nothing past a photo's limit is decoded.
    ShowPicture(m_pMainPic, data, QSize(180, 230), CPictureGate::Photo().limit, [](const QPixmap& pix) {
        return pix.scaled(180, 230, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    });
}

void AccessCtrlVisitorBasicInfo::OnInitMajorPic()
{
    // Drops a picture still being decoded for this label; it could otherwise arrive later and
    // replace the placeholder.
    CancelPicture(m_pMainPic);
    QPixmap pix(QStringLiteral(":/pic/bigbtn/no_facepic.png"));
    m_pMainPic->setPixmap(pix.scaled(180, 230, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
