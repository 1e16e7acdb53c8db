#include "face/lib/face_batchadddlg.h"

#include "face/lib/face_libmemberdlg.h"
#include "face/lib/face_showpicturewdt.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "recognition/lib/batch_outcome.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/pictablewidget.h"

#include <QCoreApplication>
#include <functional>
#include <algorithm>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

void Warn(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

CustomIconBtn* IconButton(QWidget* pParent, const char* pszName, const QString& strText, const char* pszIcon)
{
    auto* pBtn = new CustomIconBtn(pParent);
    pBtn->setObjectName(QLatin1String(pszName));
    pBtn->setText(strText);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(pszIcon)),
                       QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(pszIcon)), QString());
    return pBtn;
}

} // namespace

FaceBatchAdddlg::FaceBatchAdddlg(qint64 lLibId, QWidget* parent)
    : DialogEx(parent), m_lLibId(lLibId)
{
    setObjectName(QStringLiteral("FaceBatchAdddlg"));
    resize(629, 652);
    SetTitle(tr("Batch Add"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(9, kTitleHeight + 9, 9, 0);
    auto* pRow = new QHBoxLayout;
    m_pAllChk = new CustomCheck(this);
    m_pAllChk->setObjectName(QStringLiteral("AllChk"));
    m_pAllChk->setText(tr("Select All"));
    pRow->addWidget(m_pAllChk);
    CustomIconBtn* pAdd = IconButton(this, "btnAdd", tr("Add"), "add");
    CustomIconBtn* pDel = IconButton(this, "btnDel", tr("Delete"), "del");
    pRow->addWidget(pAdd);
    pRow->addWidget(pDel);
    pRow->addStretch(1);
    pMain->addLayout(pRow);
    m_pGrid = new PicTableWidget(this);
    m_pGrid->setObjectName(QStringLiteral("tableWidget"));
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setColumnCount(COLUMNS);
    pMain->addWidget(m_pGrid, 1);
    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->addStretch(1);
    m_pBtnOk = new QPushButton(tr("OK"), pBottom);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(m_pBtnOk);

    connect(m_pAllChk, qOverload<>(&CustomCheck::clicked), this, &FaceBatchAdddlg::OnAllChkChanged);
    connect(pAdd, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnAdd_clicked);
    connect(pDel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnDel_clicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnCancel_clicked);
}

FaceBatchAdddlg::~FaceBatchAdddlg()
{
    delete m_pInfoDlg;
}

void FaceBatchAdddlg::on_btnAdd_clicked()
{
    const QStringList lstFiles = FileDialogs::OpenFiles(this, tr("Select Image"), QString(), FileDialogs::Snapshots,
                                                        tr("Images (*.jpg)"));
    if (!lstFiles.isEmpty())
        AddPictures(lstFiles);
}

void FaceBatchAdddlg::AddPictures(const QStringList& lstFiles)
{
    if (CServiceManager::GetInstance()->isFaceLibMonitor(m_lLibId)
        && m_lstPending.size() + lstFiles.size() > kMaxInUse) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Up to 16 faces are allowed at a time."));
        return;
    }
    for (const QString& strFile : lstFiles) {
        // The file's length, then the picture gate: the header before any
        // decode. A refused file keeps a tile with its reason.
        const QString strName = QFileInfo(strFile).fileName();
        CFaceInfo face;
        int nRet = QFileInfo(strFile).size() > 524288 ? int(SVC_ERR_PICTURE_SIZE) : 0;
        if (nRet == 0)
            nRet = CPictureGate::CheckFile(strFile, CPictureGate::Photo(), &face.m_byPicData);
        if (nRet != 0) {
            m_lstRejected.append({strName, TxtErrCode::GetInstance()->GetErrText(nRet)});
            continue;
        }
        face.m_strPicName = strName;
        face.m_lIndex = -1; // no tile yet
        m_lstPending.append(face);
        m_lstReason.append(QString());
    }
    RebuildGrid();
}

void FaceBatchAdddlg::RebuildGrid()
{
    QList<COMMON_ID> lstChecked;
    m_pGrid->GetCheckedIds(lstChecked);
    m_pAllChk->setChecked(false);
    m_pGrid->clear();
    m_pGrid->setRowCount(0);
    m_pGrid->setColumnCount(COLUMNS);
    const int nTiles = m_lstPending.size() + m_lstRejected.size();
    m_pGrid->setRowCount((nTiles + COLUMNS - 1) / COLUMNS);
    QList<COMMON_ID> lstKeep;
    auto addTile = [&](int p) {
        auto* pTile = new FaceShowPictrueWdt(p, true, true, 0, m_pGrid);
        connect(pTile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this,
                &FaceBatchAdddlg::slot_OndelFaceShowPictrue);
        connect(pTile, &FaceShowPictrueWdt::sig_selFace, this, &FaceBatchAdddlg::slot_OnSelFace);
        connect(pTile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &FaceBatchAdddlg::slot_OnEditFaceInfo);
        connect(pTile, &FaceShowPictrueWdt::checkStateChanged, this, &FaceBatchAdddlg::OnPicCheckStateChanged);
        m_pGrid->setCellWidget(p / COLUMNS, p % COLUMNS, pTile);
        return pTile;
    };
    for (int p = 0; p < m_lstPending.size(); ++p) {
        CFaceInfo& face = m_lstPending[p];
        FaceShowPictrueWdt* pTile = addTile(p);
        pTile->slot_OnFaceInfoEdit(face);
        pTile->SetRefusal(m_lstReason.at(p));
        if (lstChecked.contains(face.m_lIndex))
            lstKeep << p;
        face.m_lIndex = p;
    }
    // The refused files follow, with the file's name and no edit.
    for (int r = 0; r < m_lstRejected.size(); ++r) {
        const int p = m_lstPending.size() + r;
        FaceShowPictrueWdt* pTile = addTile(p);
        CFaceInfo shown;
        shown.m_strName = m_lstRejected.at(r).strFile.toStdString();
        pTile->slot_OnFaceInfoEdit(shown);
        pTile->IdLabel()->clear();
        pTile->EditButton()->hide();
        pTile->SetRefusal(m_lstRejected.at(r).strReason);
    }
    m_pGrid->resizeRowsToContents();
    m_pGrid->resizeColumnsToContents();
    m_pGrid->SetCheckedIds(lstKeep);
    m_pAllChk->setChecked(m_pGrid->IsAllChecked());
}

void FaceBatchAdddlg::RemoveAt(int p)
{
    if (p >= 0 && p < m_lstPending.size()) {
        m_lstPending.removeAt(p);
        m_lstReason.removeAt(p);
    } else if (p >= m_lstPending.size() && p < m_lstPending.size() + m_lstRejected.size()) {
        m_lstRejected.removeAt(p - m_lstPending.size());
    }
}

void FaceBatchAdddlg::on_btnDel_clicked()
{
    QList<COMMON_ID> lstIds;
    m_pGrid->GetCheckedIds(lstIds);
    if (lstIds.isEmpty())
        return;
    // Tile ids are grid positions: the highest first keeps the others.
    std::sort(lstIds.begin(), lstIds.end(), std::greater<COMMON_ID>());
    for (COMMON_ID id : qAsConst(lstIds))
        RemoveAt(int(id));
    RebuildGrid();
}

void FaceBatchAdddlg::slot_OndelFaceShowPictrue(COMMON_ID id)
{
    RemoveAt(int(id));
    RebuildGrid();
}

void FaceBatchAdddlg::OnAllChkChanged()
{
    m_pGrid->CheckAll(m_pAllChk->isChecked());
}

void FaceBatchAdddlg::OnPicCheckStateChanged()
{
    m_pAllChk->setChecked(m_pGrid->IsAllChecked());
}

void FaceBatchAdddlg::slot_OnSelFace(COMMON_ID id)
{
    m_nCurPos = int(id);
}

void FaceBatchAdddlg::slot_OnEditFaceInfo(COMMON_ID id)
{
    if (id < 0 || id >= m_lstPending.size())
        return;
    m_nCurPos = int(id);
    if (!m_pInfoDlg) {
        m_pInfoDlg = new FaceLibMemberDlg(&m_lstPending[m_nCurPos], 0, this);
        connect(m_pInfoDlg, &FaceLibMemberDlg::sig_FaceEditInfo, this, &FaceBatchAdddlg::slot_OnFaceInfoEdit);
        connect(m_pInfoDlg, &FaceLibMemberDlg::sig_EditNext, this, &FaceBatchAdddlg::slot_OnEditNext);
    }
    m_pInfoDlg->SetFace(&m_lstPending[m_nCurPos]);
    m_pInfoDlg->SetNextEnabled(m_nCurPos < m_lstPending.size() - 1);
    m_pInfoDlg->exec();
}

void FaceBatchAdddlg::slot_OnFaceInfoEdit(CFaceInfo& info)
{
    auto* pTile = qobject_cast<FaceShowPictrueWdt*>(m_pGrid->cellWidget(m_nCurPos / COLUMNS, m_nCurPos % COLUMNS));
    if (pTile)
        pTile->slot_OnFaceInfoEdit(info);
}

void FaceBatchAdddlg::slot_OnEditNext()
{
    ++m_nCurPos;
    if (m_pInfoDlg && m_nCurPos < m_lstPending.size()) {
        m_pInfoDlg->SetFace(&m_lstPending[m_nCurPos]);
        m_pInfoDlg->SetNextEnabled(m_nCurPos < m_lstPending.size() - 1);
    }
}

void FaceBatchAdddlg::on_btnOK_clicked()
{
    std::list<CFaceInfo> lstFace;
    for (const CFaceInfo& face : m_lstPending) {
        if (face.m_strName.empty() || face.m_strIdNo.empty()) {
            MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Please complete personnel info."));
            return;
        }
        lstFace.push_back(face);
    }
    if (lstFace.empty()) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Please select images."));
        return;
    }
    std::list<CBatchTaskResult> lstResult;
    const int rc = CServiceManager::GetInstance()->BatchAddFace(m_lLibId, lstFace, lstResult);
    if (lstResult.empty()) {
        if (rc == 0)
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2,
                                    "face_batchadddlg", __LINE__, QStringLiteral("BatchAddResult size is zero"));
        Warn(rc != 0 ? rc : 1);
        return;
    }
    // Each result answers the entry of its key: the members taken leave the
    // grid, the refused keep their tile with the library's reason.
    QList<COMMON_ID> lstAccepted;
    for (const CBatchTaskResult& res : lstResult) {
        for (int i = 0; i < m_lstPending.size(); ++i) {
            if (m_lstPending.at(i).m_lIndex != res.lIndex)
                continue;
            if (res.nResult == 0)
                lstAccepted << res.lIndex;
            else
                m_lstReason[i] = TxtErrCode::GetInstance()->GetErrText(res.nResult);
            break;
        }
    }
    for (int i = m_lstPending.size() - 1; i >= 0; --i) {
        if (lstAccepted.contains(m_lstPending.at(i).m_lIndex))
            RemoveAt(i);
    }
    RebuildGrid();
    const int nRefused = m_lstPending.size() + m_lstRejected.size();
    BatchOutcome::Notify(lstAccepted.size(), nRefused);
    if (nRefused == 0)
        accept();
}

void FaceBatchAdddlg::on_btnCancel_clicked()
{
    reject();
}
