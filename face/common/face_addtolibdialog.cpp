#include "face_addtolibdialog.h"

#include "face_addtolibsnapinfo.h"
#include "face_configsellib.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const qint64 kRootLibId = 1;

void warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

} // namespace

FaceAddToLibDialog::FaceAddToLibDialog(const CPicFile& snapshot, QWidget* parent) : DialogEx(parent)
{
    // Wide enough for the gender choices beside the second column in either language.
    resize(800, 397);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 20, 801, 331);
    auto* oFrameButton = new QFrame(this);
    oFrameButton->setObjectName(QStringLiteral("oFrameButton"));
    oFrameButton->setGeometry(0, 346, 801, 51);
    auto* pButtons = new QHBoxLayout(oFrameButton);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 10, 10, 10);
    pButtons->addStretch();
    btnPre = new QPushButton(tr("Previous"), oFrameButton);
    btnNext = new QPushButton(tr("Next"), oFrameButton);
    btnOK = new QPushButton(tr("OK"), oFrameButton);
    btnCancel = new QPushButton(tr("Cancel"), oFrameButton);
    pButtons->addWidget(btnPre);
    pButtons->addWidget(btnNext);
    pButtons->addWidget(btnOK);
    pButtons->addWidget(btnCancel);

    m_oPicFile = snapshot;
    SetTitle(tr("Add To Face Lib"));
    oFrameButton->setObjectName(QStringLiteral("PanelBackgroud8"));
    InitForm();
    InitConnect();
}

FaceAddToLibDialog::~FaceAddToLibDialog() = default;

void FaceAddToLibDialog::Run(const CPicFile& snapshot, QWidget* parent)
{
    QPointer<FaceAddToLibDialog> pDlg = new FaceAddToLibDialog(snapshot, parent);
    pDlg->exec();
    delete pDlg.data();
}

void FaceAddToLibDialog::InitForm()
{
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnPre->setObjectName(QStringLiteral("btnStep"));
    btnNext->setObjectName(QStringLiteral("btnStep"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->hide();
    btnPre->hide();
    SetCanMaximize(true);
    TxtRc::SetDefaultButton(btnNext);
    m_pSnapInfo = new FaceAddToLibSnapInfo(m_oPicFile, this);
    m_pSelLib = new FaceConfigSelLib(true, this);
    stackedWidget->insertWidget(0, m_pSnapInfo);
    stackedWidget->insertWidget(1, m_pSelLib);
    stackedWidget->setCurrentIndex(0);
}

void FaceAddToLibDialog::InitConnect()
{
    connect(btnPre, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnPreClicked);
    connect(btnNext, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnNextClicked);
    connect(btnOK, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnCancelClicked);
}

void FaceAddToLibDialog::slotBtnNextClicked()
{
    if (!m_pSnapInfo || !m_pSnapInfo->GetFaceInfo(m_oFaceInfo))
        return;
    stackedWidget->setCurrentIndex(1);
    m_pSelLib->setContentsMargins(20, 30, 20, 25);
    btnPre->show();
    btnNext->hide();
    btnOK->show();
    TxtRc::SetDefaultButton(btnOK);
}

void FaceAddToLibDialog::slotBtnPreClicked()
{
    stackedWidget->setCurrentIndex(0);
    btnOK->hide();
    btnPre->hide();
    btnNext->show();
}

void FaceAddToLibDialog::slotBtnOKClicked()
{
    if (!m_pSnapInfo || !m_pSelLib)
        return;
    QList<qint64> lstLib;
    m_pSelLib->GetCheckedLibs(lstLib);
    if (lstLib.isEmpty()) {
        warn(tr("Please select at least one face library."));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (qint64 lLibId : qAsConst(lstLib)) {
        if (!pSvc->isFaceLibMonitor(lLibId))
            continue;
        QPointer<FaceAddToLibDialog> guard(this);
        const int nAnswer = MyMessagBox::ShowMsg(
            MyMessagBox::KindYesNo,
            tr("This library is already in use, and operations (add, delete, import, remove) to its member(s) "
               "will be synced to the library on the monitoring device and affect the related monitoring "
               "task(s). Continue?"));
        if (!guard || nAnswer != 1)
            return;
        break;
    }

    std::list<CFaceInfo> lstFace{m_oFaceInfo};
    std::list<CBatchTaskResult> lstAdd;
    const int nRet = pSvc->BatchAddFace(kRootLibId, lstFace, lstAdd);
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    for (const CBatchTaskResult& result : lstAdd) {
        if (result.nResult != 0) {
            warn(TxtErrCode::GetInstance()->GetErrText(result.nResult));
            return;
        }
    }
    if (lstAdd.empty())
        return;
    const qint64 lFaceId = lstAdd.front().lResultId;

    // One result per assignment, fresh for each library; one summary.
    std::list<CBatchTaskResult> lstSummary;
    for (qint64 lLibId : qAsConst(lstLib)) {
        if (lLibId == kRootLibId)
            continue;
        std::list<qint64> lstId{lFaceId};
        std::list<CBatchTaskResult> lstResult;
        const int nWipe = pSvc->FaceWipeFaceInfo(lstId, lLibId, lstResult);
        if (nWipe != 0 && lstResult.empty()) {
            CBatchTaskResult failed;
            failed.lId = lLibId;
            failed.nResult = nWipe;
            lstResult.push_back(failed);
        }
        lstSummary.splice(lstSummary.end(), lstResult);
    }
    PopInfo::GetInstance()->ShowErrCode(lstSummary, false);
    accept();
}

void FaceAddToLibDialog::slotBtnCancelClicked()
{
    reject();
}
