#include "face/task/face_configselface.h"

#include "face/task/face_monitorlist.h"
#include "face/task/face_selmemberdlg.h"
#include "svc/servicemanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FaceConfigSelFace::FaceConfigSelFace(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigSelFace"));
    resize(356, 241);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(5);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    m_pBtnSel = new QPushButton(tr("Select Face"), this);
    m_pBtnSel->setObjectName(QStringLiteral("btnStep"));
    auto* pTip = new QLabel(tr("Note: Up to 32 faces are allowed."), this);
    pTip->setObjectName(QStringLiteral("TipText"));
    pTip->setMargin(5);
    pRow->addWidget(m_pBtnSel);
    pRow->addWidget(pTip);
    pRow->addStretch();
    pLayout->addLayout(pRow);
    m_pList = new FaceMonitorList(this);
    pLayout->addWidget(m_pList, 1);
    connect(m_pBtnSel, &QPushButton::clicked, this, &FaceConfigSelFace::on_btnSelFace_clicked);
}

void FaceConfigSelFace::SetTaskFaces(const std::map<qint64, std::string>& faces)
{
    if (!m_bEditable)
        m_pBtnSel->setEnabled(false);
    QList<CFaceInfo> list;
    for (const auto& f : faces) {
        CFaceInfo info;
        if (CServiceManager::GetInstance()->FaceGetMemberInfo(f.first, info) != 0) {
            info = CFaceInfo();
            info.m_strName = f.second;
        }
        info.m_lFaceId = f.first;
        list.append(info);
    }
    m_pList->SetFaces(list, m_bEditable);
}

void FaceConfigSelFace::GetFaceCount(int& count) const
{
    count = m_pList->GetFaces().size();
}

void FaceConfigSelFace::GetTaskInfo(CFaceTaskInfo& task) const
{
    task.m_lLibId = 0;
    for (const CFaceInfo& f : m_pList->GetFaces())
        task.m_mapFace.emplace(f.m_lFaceId, std::string());
}

void FaceConfigSelFace::on_btnSelFace_clicked()
{
    FaceSelMemberDlg dlg(this);
    dlg.SetFaces(m_pList->GetFaces());
    if (dlg.exec() == 1)
        m_pList->SetFaces(dlg.GetFaces(), true);
}
