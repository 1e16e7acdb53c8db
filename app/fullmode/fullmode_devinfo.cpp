/*
 * Runs one form through a fixed path: the fields are filled from a search row, from SetDevice or
 * by hand, pass CheckFields, are tested on a worker thread and are then added or modified through
 * CServiceManager. m_oDevice holds the loaded record and supplies what the form does not show,
 * such as the id and the port. Three flags carry the state: m_bAddMode picks between add and
 * modify, m_bTesting blocks closing and a second test, and m_bTestPassed tells dataChange that
 * there is a save button to withdraw.
 */
#include "fullmode_devinfo.h"

#include "devmgr/dev_fields.h"
#include "devmgr/discovery/devsearch_form.h"
#include "fullmode_notice.h"
#include "fullmode_types.h"
#include "fullmode_verifythread.h"

#include "framework/txt_errcode.h"
#include "framework/waitwidget.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

QLabel* Marker(QWidget* parent, const char* name)
{
    QLabel* pLabel = new QLabel(QStringLiteral("*"), parent);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pLabel;
}

// The row is created without a parent; it gets its owner when the caller hands it to addLayout.
QHBoxLayout* Centred(QWidget* pWidget, const char* name)
{
    QHBoxLayout* pRow = new QHBoxLayout;
    pRow->setObjectName(QLatin1String(name));
    pRow->setSpacing(6);
    pRow->addStretch();
    pRow->addWidget(pWidget);
    pRow->addStretch();
    return pRow;
}

} // namespace

FullModeDevInfo::FullModeDevInfo(QWidget* parent)
    : DialogEx(parent)
{
    RegisterFullModeTypes();
    BuildForm();
    // Created without a parent, so the destructor has to delete it, as it does the waiting
    // overlay.
    m_pVerifyThread = new VerifyThread;
    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->AttachTo(this);
    m_pWaitWidget->hide();
    connect(m_pVerifyThread, &TaskThread::sig_Ended, this, &FullModeDevInfo::OnTaskFinished);

    m_pEditUser->SetInputLimit(3, 32, 1);
    m_pEditPassword->SetInputLimit(4, 32, 0);
    m_pEditName->SetInputLimit(1, 64, 0);
    SetSaveText();
    m_pBtnAddDev->hide();

    connect(m_pSearch, &DevSearchForm::sigTableCurrentChange, this, &FullModeDevInfo::SearchItemChange_slot);
    connect(m_pEditName, &QLineEdit::textChanged, this, &FullModeDevInfo::dataChange);
    connect(m_pEditUser, &QLineEdit::textChanged, this, &FullModeDevInfo::dataChange);
    connect(m_pEditPassword, &QLineEdit::textChanged, this, &FullModeDevInfo::dataChange);
    connect(m_pIpEdit, &IpAddress::textchanged, this, &FullModeDevInfo::dataChange);
}

// Destroying a QThread that still runs ends the program. The wait has no time limit, so destroying
// the dialog during a test blocks the calling thread until the test is over.
FullModeDevInfo::~FullModeDevInfo()
{
    // Never delete the worker under a running test.
    if (m_pVerifyThread->isRunning())
        m_pVerifyThread->wait();
    delete m_pVerifyThread;
    delete m_pWaitWidget;
}

void FullModeDevInfo::BuildForm()
{
    setObjectName(QStringLiteral("FullModeDevInfo"));
    setWindowTitle(tr("Login Device"));
    // Wide enough for the found devices' names and addresses beside the form.
    setFixedSize(760, 408);
    SetCanMaximize(false);

    QHBoxLayout* pMain = new QHBoxLayout(this);
    pMain->setObjectName(QStringLiteral("horizontalLayout"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 33, 0, 0);

    // Left half: the online search list.
    QWidget* pLeft = new QWidget(this);
    pLeft->setObjectName(QStringLiteral("AddDevWidget"));
    pLeft->setFixedWidth(300);
    QVBoxLayout* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(9, 0, 0, 0);
    QFrame* pHeader = new QFrame(pLeft);
    pHeader->setObjectName(QStringLiteral("AddDevWidget"));
    pHeader->setFrameShape(QFrame::StyledPanel);
    pHeader->setFrameShadow(QFrame::Raised);
    pHeader->setFixedHeight(30);
    QHBoxLayout* pHeaderLayout = new QHBoxLayout(pHeader);
    pHeaderLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    pHeaderLayout->setSpacing(6);
    pHeaderLayout->setContentsMargins(0, 5, 0, 0);
    QLabel* pTitle = new QLabel(tr("Available devices"), pHeader);
    pTitle->setObjectName(QStringLiteral("AddDevWidget"));
    m_pBtnRefresh = new QPushButton(pHeader);
    m_pBtnRefresh->setObjectName(QStringLiteral("btnRefreshFullModeDev_1"));
    m_pBtnRefresh->setFixedSize(16, 16);
    m_pBtnAdd = new QPushButton(pHeader);
    m_pBtnAdd->setObjectName(QStringLiteral("btnAddFullModeDev_1"));
    m_pBtnAdd->setFixedSize(16, 16);
    m_pBtnRefresh->setIcon(QIcon(QStringLiteral(":/picwhite/button/refresh_normal.png")));
    m_pBtnAdd->setIcon(QIcon(QStringLiteral(":/picwhite/button/add_normal.png")));
    for (QPushButton* pButton : {m_pBtnRefresh, m_pBtnAdd}) {
        pButton->setFlat(true);
        pButton->setIconSize(QSize(16, 16));
    }
    pHeaderLayout->addWidget(pTitle);
    pHeaderLayout->addStretch();
    pHeaderLayout->addWidget(m_pBtnRefresh);
    pHeaderLayout->addWidget(m_pBtnAdd);
    pLeftLayout->addWidget(pHeader);
    m_pSearch = new DevSearchForm(pLeft);
    m_pSearch->setObjectName(QStringLiteral("AddDevWidget"));
    pLeftLayout->addWidget(m_pSearch, 1);
    pMain->addWidget(pLeft);

    // Right half: the fields, "Test" and the save button.
    QWidget* pRight = new QWidget(this);
    pRight->setObjectName(QStringLiteral("AddDevWidget_2"));
    QVBoxLayout* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pRightLayout->setSpacing(12);
    pRightLayout->setContentsMargins(40, 0, 40, 9);
    pRightLayout->addStretch();
    QGridLayout* pGrid = new QGridLayout;
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setHorizontalSpacing(0);
    pGrid->setVerticalSpacing(8);
    QLabel* pMark0 = Marker(pRight, "label_6");
    pMark0->setMinimumWidth(5);
    pMark0->setMaximumWidth(50);
    QLabel* pMark1 = Marker(pRight, "label_7");
    pMark1->setFixedWidth(5);
    QLabel* pMark2 = Marker(pRight, "label_8");
    QLabel* pGap = new QLabel(pRight);
    pGap->setObjectName(QStringLiteral("label_9"));
    pGap->setFixedWidth(6);
    // QT_TR_NOOP only marks the captions for the translation tools; the lookup happens in the tr()
    // call of the row loop. A caption added without the macro would not be extracted for
    // translation.
    const struct
    {
        const char* name;
        const char* text;
    } captions[4] = {{"label_2", QT_TR_NOOP("Device Name:")},
                     {"label_3", QT_TR_NOOP("IP:")},
                     {"label_4", QT_TR_NOOP("UserName:")},
                     {"label_5", QT_TR_NOOP("PassWord:")}};
    m_pEditName = new CustomEdit(pRight);
    m_pEditName->setObjectName(QStringLiteral("FullModeDevInfoEdit"));
    m_pIpEdit = new IpAddress(pRight);
    m_pIpEdit->setObjectName(QStringLiteral("FullModeDevAddress"));
    m_pEditUser = new CustomEdit(pRight);
    m_pEditUser->setObjectName(QStringLiteral("FullModeDevInfoEdit"));
    m_pEditPassword = new CustomEdit(pRight);
    m_pEditPassword->setObjectName(QStringLiteral("FullModeDevInfoEdit"));
    // Editors, captions and markers are tied together by the row number alone, so a new or moved
    // row must be changed in all of these arrays.
    QWidget* editors[4] = {m_pEditName, m_pIpEdit, m_pEditUser, m_pEditPassword};
    QLabel* markers[3] = {pMark0, pMark1, pMark2};
    for (int nRow = 0; nRow < 4; ++nRow) {
        // The password row has no marker, in line with CheckFields, which lets an empty password
        // pass.
        if (nRow < 3)
            pGrid->addWidget(markers[nRow], nRow, 0);
        QLabel* pCaption = new QLabel(tr(captions[nRow].text), pRight);
        pCaption->setObjectName(QLatin1String(captions[nRow].name));
        pGrid->addWidget(pCaption, nRow, 1);
        editors[nRow]->setFixedSize(220, 30);
        pGrid->addWidget(editors[nRow], nRow, 3);
    }
    // The label sits in row 0 only, but its fixed width of 6 sets the whole column and so parts
    // captions from editors in all four rows.
    pGrid->addWidget(pGap, 0, 2);
    pRightLayout->addLayout(pGrid);

    m_pBtnVerify = new QPushButton(tr("Test"), pRight);
    m_pBtnVerify->setObjectName(QStringLiteral("btnVerify"));
    m_pBtnVerify->setFixedSize(256, 36);
    pRightLayout->addLayout(Centred(m_pBtnVerify, "horizontalLayout_3"));
    m_pBtnAddDev = new QPushButton(pRight);
    // The same object name as the test button, so one style sheet rule by name covers both. A
    // lookup by name cannot tell them apart; use the member pointers.
    m_pBtnAddDev->setObjectName(QStringLiteral("btnVerify"));
    m_pBtnAddDev->setFixedSize(256, 36);
    pRightLayout->addLayout(Centred(m_pBtnAddDev, "horizontalLayout_4"));
    pRightLayout->addStretch();
    pMain->addWidget(pRight, 1);

    connect(m_pBtnRefresh, &QPushButton::clicked, this, &FullModeDevInfo::on_btnRefresh_clicked);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &FullModeDevInfo::on_btnAdd_clicked);
    connect(m_pBtnVerify, &QPushButton::clicked, this, &FullModeDevInfo::on_btnVerify_clicked);
    connect(m_pBtnAddDev, &QPushButton::clicked, this, &FullModeDevInfo::on_btnAddDev_clicked);
}

// The text does not follow m_bAddMode by itself: call this after every change of the flag.
void FullModeDevInfo::SetSaveText()
{
    m_pBtnAddDev->setText(m_bAddMode ? tr("Add") : tr("Edit"));
}

// Sets three things that belong together: the search list's sub type, the titles and the value
// that a save writes into the record. An unknown sub type keeps the general title.
void FullModeDevInfo::SetDevSubType(int nDevSubType)
{
    m_nDevSubType = nDevSubType;
    m_pSearch->SetDevSubType(nDevSubType);
    QString strTitle = tr("Login Device");
    switch (nDevSubType) {
    case DEV_SUBTYPE_DECODER:
        strTitle = tr("Decoder");
        break;
    case DEV_SUBTYPE_WALL_CONTROLLER:
        strTitle = tr("Video Wall Controller");
        break;
    case DEV_SUBTYPE_DISTRIBUTED:
        strTitle = tr("Distributed");
        break;
    default:
        break;
    }
    // The window system shows the same title as the dialog's own title bar.
    SetTitle(strTitle);
    setWindowTitle(strTitle);
}

void FullModeDevInfo::SetDevice(CDeviceBean oDevice)
{
    // Edit mode and the record are both read by PasswordFor, which needs them to recognise an
    // untouched password mask.
    m_bAddMode = false;
    m_oDevice = oDevice;
    SetSaveText();
    m_pEditName->setText(QString::fromStdString(oDevice.strName));
    m_pIpEdit->setText(QString::fromStdString(oDevice.strIp));
    m_pEditUser->setText(QString::fromStdString(oDevice.strUser));
    m_pEditPassword->setText(ShownPassword(oDevice));
}

bool FullModeDevInfo::IsTesting() const
{
    return m_bTesting;
}

// QDialog's accept() and reject() both end in done(), so this one check covers the ways of closing
// that go through them. The request is dropped, not repeated after the test.
void FullModeDevInfo::done(int nResult)
{
    if (IsTesting())
        return;
    DialogEx::done(nResult);
}

// Checks name, address and user name in that order and stops at the first failure, so the user
// sees one notice at a time. Both the test and the save call it.
bool FullModeDevInfo::CheckFields()
{
    // Trimmed for this check only: a name of blanks is refused, but outer blanks of a real name
    // are kept when it is read later.
    if (m_pEditName->text().trimmed().isEmpty()) {
        FullModeNotice::Notice(PopMsg::Kind::Info, tr("The device name cannot be empty."));
        return false;
    }
    if (m_pIpEdit->IsEmpty()) {
        FullModeNotice::Notice(PopMsg::Kind::Info, tr("The IP cannot be empty."));
        return false;
    }
    // Half-typed addresses would be sent with "0" parts.
    if (!m_pIpEdit->IsComplete() || !m_pIpEdit->IsValidHostIp()) {
        FullModeNotice::Notice(PopMsg::Kind::Info, tr("Invalid IP address."));
        return false;
    }
    if (m_pEditUser->text().isEmpty()) {
        FullModeNotice::Notice(PopMsg::Kind::Info, tr("The user name cannot be empty."));
        return false;
    }
    return true;
}

// With a record on port 8000, the record's own address gives 8000 and another address gives 80. A
// record port of 0 or 70000 is out of range and also gives 80.
int FullModeDevInfo::PortFor(const std::string& strIp) const
{
    if (m_oDevice.strIp == strIp && m_oDevice.nPort > 0 && m_oDevice.nPort <= 65535)
        return m_oDevice.nPort;
    return kDefaultPort;
}

std::string FullModeDevInfo::PasswordFor(const std::string& strIp) const
{
    const QString strBox = m_pEditPassword->text();
    // The mask is display text and must not go out as a literal password. In edit mode an
    // untouched mask becomes the service's placeholder if strIp equals the record's address, and
    // an empty string if it differs. A typed "abcd", an emptied box and whatever is entered in add
    // mode are returned unchanged.
    if (!m_bAddMode && m_oDevice.strPassword == USER_PASSWORD_PLACEHOLDER
        && strBox == QLatin1String(kDevPasswordPlaceholder))
        return m_oDevice.strIp == strIp ? std::string(USER_PASSWORD_PLACEHOLDER) : std::string();
    return strBox.toStdString();
}

QString FullModeDevInfo::ShownPassword(const CDeviceBean& oDevice)
{
    return oDevice.strPassword == USER_PASSWORD_PLACEHOLDER ? QString::fromLatin1(kDevPasswordPlaceholder)
                                                            : QString::fromStdString(oDevice.strPassword);
}

void FullModeDevInfo::on_btnVerify_clicked()
{
    if (IsTesting() || !CheckFields())
        return;
    // The test works on a device of its own, so m_oDevice stays as loaded whether the test passes
    // or fails.
    CDeviceBean oTest;
    oTest.strName = m_pEditName->text().toStdString();
    oTest.strIp = m_pIpEdit->text().toStdString();
    oTest.strUser = m_pEditUser->text().toStdString();
    oTest.strPassword = PasswordFor(oTest.strIp);
    oTest.nPort = PortFor(oTest.strIp);
    // Handed over before start(), while the worker is idle.
    m_pVerifyThread->SetDevice(oTest);
    // Set before the worker starts, so there is no moment in which a running test leaves the
    // dialog closable; OnTaskFinished clears it.
    m_bTesting = true;
    m_pVerifyThread->start(QThread::InheritPriority);
    // Fitted to the dialog again at each test and raised so that it lies over the fields.
    m_pWaitWidget->setGeometry(0, 0, width(), height());
    m_pWaitWidget->show();
    m_pWaitWidget->raise();
}

void FullModeDevInfo::OnTaskFinished()
{
    m_bTesting = false;
    m_pWaitWidget->hide();
    const int nResult = m_pVerifyThread->GetResult();
    if (nResult == 0) {
        m_bTestPassed = true;
        // The test button stays disabled until a field changes or another device is loaded from
        // the list, since the same values have just passed.
        m_pBtnVerify->setEnabled(false);
        m_pBtnAddDev->show();
        return;
    }
    // m_bTestPassed needs no reset here: a pass disables the test button, and the places that
    // enable it again after a pass clear the flag as well.
    m_pBtnVerify->setEnabled(true);
    m_pBtnAddDev->hide();
    FullModeNotice::Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nResult));
}

void FullModeDevInfo::dataChange()
{
    // Without a passed test the save button is hidden already, so there is nothing to withdraw.
    // This slot also runs when code sets the texts, not only when the user types.
    if (!m_bTestPassed)
        return;
    m_pBtnAddDev->hide();
    m_pBtnVerify->show();
    m_pBtnVerify->setEnabled(true);
    m_bTestPassed = false;
}

void FullModeDevInfo::on_btnAddDev_clicked()
{
    if (!CheckFields())
        return;
    m_oDevice.strName = m_pEditName->text().toStdString();
    m_oDevice.strIp = m_pIpEdit->text().toStdString();
    m_oDevice.strUser = m_pEditUser->text().toStdString();
    m_oDevice.strPassword = PasswordFor(m_oDevice.strIp);
    m_oDevice.nPort = PortFor(m_oDevice.strIp);
    m_oDevice.nDevSubType = m_nDevSubType;
    m_oDevice.nFullMode = 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_bAddMode) {
        // The call gets a copy, so m_oDevice stays as filled above whatever happens to the
        // argument.
        CDeviceBean oCopy = m_oDevice;
        const int nResult = pSvc->AddLoginDev(oCopy);
        if (nResult == 0)
            FullModeNotice::Notice(PopMsg::Kind::Info, tr("Added successfully."));
        else if (nResult == SVC_ERR_EXISTS)
            FullModeNotice::Notice(PopMsg::Kind::Failure, tr("The device already exists."));
        else
            FullModeNotice::Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nResult));
    } else {
        // The id is not among the fields overwritten above, so it still names the record that was
        // loaded into the form.
        const int nResult = pSvc->ModifyLoginDev(m_oDevice.lDevId, m_oDevice);
        if (nResult != 0)
            FullModeNotice::Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nResult));
        else
            FullModeNotice::Notice(PopMsg::Kind::Info, tr("Edited successfully."));
    }
    // Runs after a failed save too.
    m_pSearch->on_btnRefresh_clicked();
}

void FullModeDevInfo::SearchItemChange_slot(QList<CDeviceBean>& oDevList, bool bAdded)
{
    // User name and password go first, so that a found device that is not stored yet does not
    // inherit those of the device picked before it.
    m_pEditUser->clear();
    m_pEditPassword->clear();
    // A device that is already stored is edited, one that was only found is added.
    m_bAddMode = !bAdded;
    SetSaveText();
    m_pBtnAddDev->hide();
    m_pBtnVerify->setEnabled(true);
    // Reset here and not left to dataChange: setting a line edit to the text it already holds
    // emits no textChanged, so two devices with equal fields would keep the old pass.
    m_bTestPassed = false;
    // With an empty selection the name, the address and m_oDevice keep their last values. Of
    // several selected devices only the first is used.
    if (oDevList.isEmpty())
        return;
    m_oDevice = oDevList.first();
    m_pEditName->setText(QString::fromStdString(m_oDevice.strName));
    m_pIpEdit->setText(QString::fromStdString(m_oDevice.strIp));
    if (!m_bAddMode) {
        m_pEditUser->setText(QString::fromStdString(m_oDevice.strUser));
        m_pEditPassword->setText(ShownPassword(m_oDevice));
    }
}

void FullModeDevInfo::on_btnAdd_clicked()
{
    m_bAddMode = true;
    SetSaveText();
    m_pBtnAddDev->hide();
    m_pBtnVerify->setEnabled(true);
    // Clearing fields that are already empty emits no signal, so the passed test is withdrawn
    // explicitly here as well.
    m_bTestPassed = false;
    // Only the form is emptied; m_oDevice keeps the last record. If its address is typed again,
    // PortFor still finds that record's port.
    m_pEditName->clear();
    m_pIpEdit->setText(QString());
    m_pEditUser->clear();
    m_pEditPassword->clear();
}

void FullModeDevInfo::on_btnRefresh_clicked()
{
    m_pSearch->on_btnRefresh_clicked();
}
