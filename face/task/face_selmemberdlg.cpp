#include "face/task/face_selmemberdlg.h"

#include "face/lib/face_libform.h"
#include "face/task/face_monitorlist.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

FaceSelMemberDlg::FaceSelMemberDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceSelMemberDlg"));
    resize(1170, 780);
    SetTitle(tr("Select Face"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pFrame = new QFrame(this);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 10, 10, 10);
    m_pLibForm = new FaceLibForm(pFrame);
    m_pLibForm->setObjectName(QStringLiteral("faceLibForm"));
    m_pLibForm->SetManageMode(false);
    pRow->addWidget(m_pLibForm, 1);
    auto* pMid = new QVBoxLayout;
    auto* pAdd = new QPushButton(pFrame);
    pAdd->setObjectName(QStringLiteral("btnStep1"));
    pAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    pAdd->setIconSize(QSize(60, 24));
    pMid->addStretch();
    pMid->addWidget(pAdd);
    pMid->addStretch();
    pRow->addLayout(pMid);
    pRow->addSpacing(10);
    m_pList = new FaceMonitorList(pFrame);
    m_pList->setMinimumWidth(180);
    pRow->addWidget(m_pList);
    pOuter->addWidget(pFrame, 1);
    auto* pButtons = new QFrame(this);
    pButtons->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    auto* pBtnRow = new QHBoxLayout(pButtons);
    pBtnRow->setContentsMargins(10, 10, 10, 10);
    pBtnRow->addStretch();
    auto* pOk = new QPushButton(tr("OK"), pButtons);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pButtons);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pBtnRow->addWidget(pOk);
    pBtnRow->addWidget(pCancel);
    pOuter->addWidget(pButtons);
    TxtRc::SetDefaultButton(pOk);
    connect(pAdd, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnAdd_clicked);
    connect(pOk, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnOk_clicked);
    connect(pCancel, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnCancel_clicked);
    m_pLibForm->ResetPage();
}

void FaceSelMemberDlg::SetFaces(const QList<CFaceInfo>& faces)
{
    m_pList->SetFaces(faces, true);
}

QList<CFaceInfo> FaceSelMemberDlg::GetFaces() const
{
    return m_pList->GetFaces();
}

bool FaceSelMemberDlg::Merge(const QList<CFaceInfo>& chosen, const QList<CFaceInfo>& ticked, QList<CFaceInfo>& out)
{
    QList<CFaceInfo> merged = chosen;
    QSet<qint64> ids;
    for (const CFaceInfo& f : chosen)
        ids.insert(f.m_lFaceId);
    for (const CFaceInfo& f : ticked) {
        if (!ids.contains(f.m_lFaceId)) {
            ids.insert(f.m_lFaceId);
            merged.append(f);
        }
    }
    if (merged.size() > kMaxFaces)
        return false;
    out = merged;
    return true;
}

void FaceSelMemberDlg::on_btnAdd_clicked()
{
    QList<CFaceInfo> ticked;
    m_pLibForm->GetCheckedMembers(ticked);
    QList<CFaceInfo> merged;
    if (!Merge(m_pList->GetFaces(), ticked, merged)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Info, tr("Up to %1 faces are allowed.").arg(int(kMaxFaces)), QString(), -1, QString()));
        return;
    }
    m_pList->SetFaces(merged, true);
    m_pLibForm->UncheckAll();
}

void FaceSelMemberDlg::on_btnOk_clicked()
{
    QList<CFaceInfo> ticked;
    m_pLibForm->GetCheckedMembers(ticked);
    if (!ticked.isEmpty()
        && MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                                tr("The selected face(s) are not added to the monitoring list. Do you want to "
                                   "cancel the selection and continue the current operation?"))
            != 1)
        return;
    accept();
}

void FaceSelMemberDlg::on_btnCancel_clicked()
{
    reject();
}
