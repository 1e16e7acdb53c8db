/*
 * Holds the steps of a sequence, or the single channel of a view, in m_lstItem and shows them
 * through a model that is given a pointer to that list. Fill turns service records into rows, and
 * GetPatrolRes and GetViewRes turn rows back into records. Code that adds, removes or reorders
 * rows must call the model's Reset afterwards. The buttons act on checked rows, not on the table's
 * selection. m_pOwner is the caller's handle and is only passed back in the signals.
 */
#include "patrol_list.h"

#include "patrol_modelex.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/settings/beans_settings.h"
#include "svc/wall/beans_wall.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/stream_names.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

void patrolListLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "patrol_list",
                            nLine, strText);
}

CustomIconBtn* patrolListButton(const char* pszName, const QString& strText, QWidget* parent)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(pszName));
    pBtn->setText(strText);
    pBtn->setMinimumWidth(75);
    return pBtn;
}

} // namespace

QString PatrolList::StreamTypeName(int nStream)
{
    return StreamNames::Name(nStream);
}

PatrolList::PatrolList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PatrolList"));
    resize(629, 321);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    m_pBtnDel = patrolListButton("btnDel", tr("Delete"), this);
    m_pBtnDel->setIconSize(QSize(24, 24));
    m_pBtnTop = patrolListButton("btnTop", tr("Top"), this);
    m_pBtnUp = patrolListButton("btnUp", tr("Up"), this);
    m_pBtnDown = patrolListButton("btnDown", tr("Down"), this);
    m_pBtnBottom = patrolListButton("btnBottom", tr("Bottom"), this);
    pRow->addWidget(m_pBtnDel);
    pRow->addStretch();
    for (CustomIconBtn* pBtn : {m_pBtnTop, m_pBtnUp, m_pBtnDown, m_pBtnBottom})
        pRow->addWidget(pBtn);
    pLayout->addLayout(pRow);
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pTable);
    // Connects the on_btn..._clicked slots by the object names given above. It has to run after
    // the buttons exist, and renaming a button without its slot would silently cut the connection.
    QMetaObject::connectSlotsByName(this);

    m_pModel = new PatrolModelEx(&m_lstItem, this);
    m_pTable->setModel(m_pModel);
    m_pDelegate = new PatrolItemDelegate(this);
    m_pTable->setItemDelegate(m_pDelegate);
    const int aWidths[] = {30, 50, 180, 180};
    for (int i = 0; i < 4; ++i)
        m_pTable->setColumnWidth(i, aWidths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->setDefaultSectionSize(28);
    m_pBtnDel->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                            QString());
    // Replaces the name set at the top of the constructor, so the widget is found and styled under
    // this one.
    setObjectName(QStringLiteral("FarmBackGround"));
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::SelectedClicked);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatrolList::checkAll);
    connect(m_pModel, &PatrolModelEx::sigStreamChanged, this, &PatrolList::onStreamChanged);
    connect(m_pModel, &PatrolModelEx::sigPresetChanged, this, &PatrolList::onPresetChanged);
    connect(m_pDelegate, &PatrolItemDelegate::sigClickedItem, this, &PatrolList::slotClickedStartEdit);
    ApplyButtons();
}

PatrolList::~PatrolList() = default;

// Writes one item for each record, in the same order, even for channels that cannot be read.
// lstOut is emptied first, so a caller that wants to append has to pass a separate list.
void PatrolList::Fill(const std::vector<CPatrolRes>& vecRes, QList<PatrolItem>& lstOut)
{
    lstOut.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoParam oVideo;
    pSvc->GetSysConfig(0, oVideo);
    // The wall capability is asked for at most once per call, and only when a step with the auto
    // stream turns up.
    bool bCapRead = false;
    bool bAuto = false;
    int nUnknown = 0;
    for (const CPatrolRes& oRes : vecRes) {
        PatrolItem item;
        item.lChnId = oRes.lChnId;
        CChannelBean oChn;
        if (pSvc->GetChnInfo(oRes.lChnId, oChn) != 0) {
            // Kept so that a save does not lose the step; the service
            // decides about it and the operator may delete the row.
            ++nUnknown;
            item.strName = tr("Unknown channel (%1)").arg(oRes.lChnId);
            // -1 stands for "no stream type"; GetPatrolRes and GetViewRes both return false for a
            // row that holds it.
            item.nStream = m_bStreamEnable ? oRes.nStream : -1;
            item.nPreset = oRes.nPreset;
            patrolListLog(4, __LINE__, QStringLiteral("Channel [%1] of a step not found").arg(oRes.lChnId));
            lstOut.append(item);
            continue;
        }
        item.strName = QString::fromStdString(oChn.strName);
        int nStream = oRes.nStream;
        if (nStream == STREAM_TYPE_AUTO) {
            if (!bCapRead) {
                CVideoWallInfo oWall;
                CRXCCapability oCap;
                pSvc->VideoWallGetCap(oWall, oCap);
                bAuto = oCap.bAutoStream != 0;
                bCapRead = true;
            }
            // Without auto support on the wall, the system setting replaces auto: if it names the
            // sub stream, the row gets the sub stream. If the setting is auto as well, it gives no
            // answer, and SwitchStreamId is called with the current layout instead.
            if (!bAuto) {
                if (oVideo.nStreamType == STREAM_TYPE_AUTO)
                    CCommonUtil::SwitchStreamId(m_eLayout, nStream);
                else
                    nStream = oVideo.nStreamType;
            }
        }
        // Tested after auto has been resolved, so it is the stream the row would really get that
        // is checked. One that the channel does not support becomes auto.
        if (!pSvc->GetRealSupportStream(oChn, nStream)) {
            patrolListLog(4, __LINE__, QStringLiteral("Unsupported encoding format"));
            nStream = STREAM_TYPE_AUTO;
        }
        // Comes last, so that with streams switched off -1 wins over whatever was worked out
        // above.
        if (!m_bStreamEnable)
            nStream = -1;
        item.nStream = nStream;
        // The privilege is tested by its bit of value 8: 12 (8 + 4) passes, 7 (4 + 2 + 1) does
        // not. The test counts only when m_bCheckPtzRight is set. A channel without PTZ, or
        // without the needed right, gets preset 0 in place of the stored one.
        const bool bPtzAllowed = !m_bCheckPtzRight || (oChn.nPrivilege & 8) != 0;
        item.nPreset = oChn.bPtz && bPtzAllowed ? oRes.nPreset : 0;
        lstOut.append(item);
    }
    // Reported once after the loop, so a sequence with many unreadable channels brings one message
    // and not one per step.
    if (nUnknown > 0)
        PopInfo::Notify(PopMsg::Kind::Failure, tr("%1 step(s) refer to channels that cannot be read; they are kept.").arg(nUnknown));
}

// Asks the service again for every row, so the number reflects the channels as they are now and
// can differ from what Fill reported.
int PatrolList::UnknownCount() const
{
    int n = 0;
    CChannelBean oChn;
    for (const PatrolItem& item : m_lstItem) {
        if (CServiceManager::GetInstance()->GetChnInfo(item.lChnId, oChn) != 0)
            ++n;
    }
    return n;
}

void PatrolList::LoadPatrol(N_LPVOID pOwner, CViewRes& oRes)
{
    m_pOwner = pOwner;
    m_bPatrol = oRes.nResType != 0;
    m_pModel->SetPatrol(m_bPatrol);
    ApplyButtons();
    // Emptied before loading, because both branches may add nothing: the sequence may not be
    // readable, or the channel id may not be above 0. The table is then empty and does not show
    // the previous owner's rows.
    m_lstItem.clear();
    if (m_bPatrol) {
        CPatrolBean oPatrol;
        if (CServiceManager::GetInstance()->PatrolGetElement(qint64(oRes.nPatrolId), oPatrol) == 0)
            Fill(oPatrol.vecRes, m_lstItem);
    } else if (oRes.oChnRes.lChnId > 0) {
        Fill(std::vector<CPatrolRes>{oRes.oChnRes}, m_lstItem);
    }
    m_pModel->Reset();
}

void PatrolList::SetEditMode(bool bEdit)
{
    m_bEdit = bEdit;
    m_pModel->SetEditMode(bEdit);
    if (!bEdit) {
        m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
        m_pTable->setStyleSheet(QStringLiteral(
            "QHeaderView::section{background: #3E3E3E;color: #FFFFFF;border-right: 0px;"
            " border-bottom: 1px solid #555555; border-right: 1px solid #555555;}"
            " QTableView{background-color: #353535; gridline-color: #3E3E3E; color: #FFFFFF;border: 0px;"
            " border-left: 1px solid #000000;} QWidget{background-color: #353535;}"));
    }
    ApplyButtons();
}

void PatrolList::SetVideoLayout(tagVideoLayout eLayout)
{
    // Used by the next Fill; rows already in the list keep their streams.
    m_eLayout = eLayout;
}

void PatrolList::SetStreamEnable(bool bEnable)
{
    // Rows already loaded keep their stream values, so this belongs before the call that fills the
    // list.
    m_bStreamEnable = bEnable;
    m_pModel->SetStreamEnable(bEnable);
}

void PatrolList::SetPatrolRes(std::vector<CPatrolRes>& vecRes)
{
    // Steps set this way belong to no owner, so the signals carry a null handle until LoadPatrol
    // sets one.
    m_pOwner = nullptr;
    Fill(vecRes, m_lstItem);
    m_pModel->Reset();
}

// On false, vecRes holds only the steps before the refused row and must not be used as the
// complete sequence.
bool PatrolList::GetPatrolRes(std::vector<CPatrolRes>& vecRes)
{
    vecRes.clear();
    for (const PatrolItem& item : m_lstItem) {
        CPatrolRes oRes;
        oRes.lChnId = item.lChnId;
        oRes.nPreset = item.nPreset;
        oRes.nStream = item.nStream;
        // The row does not hold the play mode, so it is worked out from the channel's source kind
        // at each save.
        CChannelBean oChn;
        // A channel that cannot be read keeps its step: the service
        // refuses it with its own code, which the operator then sees.
        if (CServiceManager::GetInstance()->GetChnInfo(item.lChnId, oChn) == 0 && oChn.lSrcKind == 1)
            oRes.nPlayMode = 11;
        if (oRes.nStream < 0) {
            // Every earlier row has been pushed, so the size is the index of the refused row: if
            // the third row fails, it is 2, and the table scrolls towards that row.
            m_pTable->verticalScrollBar()->setValue(int(vecRes.size()));
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select a stream type."));
            return false;
        }
        vecRes.push_back(oRes);
    }
    return true;
}

bool PatrolList::CheckSupportStream()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const PatrolItem& item : m_lstItem) {
        CChannelBean oChn;
        if (pSvc->GetChnInfo(item.lChnId, oChn) != 0)
            continue;   // an unknown channel is the service's to refuse
        // The question is put with stream 0, not with the row's own choice: it is whether the
        // channel can deliver anything at all. The first channel that cannot ends the check, and
        // an empty list passes.
        int nStream = 0;
        if (!pSvc->GetRealSupportStream(oChn, nStream)) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("At least one camera does not support any stream types. Please check camera settings."));
            return false;
        }
    }
    return true;
}

void PatrolList::GetChnIds(QList<qint64>& lstId)
{
    lstId.clear();
    for (const PatrolItem& item : m_lstItem)
        lstId.append(item.lChnId);
}

void PatrolList::AddPatrolRes(const CPatrolRes& oRes)
{
    // A channel that cannot be read is not added: only existing channels
    // are offered for picking.
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(oRes.lChnId, oChn) == 0) {
        // Fill empties its output, so the new step is built in a list of its own and then
        // appended; passing m_lstItem would drop the existing rows.
        QList<PatrolItem> lstNew;
        Fill(std::vector<CPatrolRes>{oRes}, lstNew);
        m_lstItem.append(lstNew);
    }
    m_pModel->Reset();
    m_pTable->verticalScrollBar()->repaint();
    // One more than the last row index; the scroll bar limits it to its maximum, so this means the
    // end of the list, where the new step is.
    m_pTable->verticalScrollBar()->setValue(m_lstItem.size());
}

// Only for the single channel of a view; a sequence gives false. An empty list is a valid answer
// and is marked by nPatrolId -1, with oChnRes left as it was. A row without a stream type gives
// false although oRes has already been filled.
bool PatrolList::GetViewRes(CViewRes& oRes)
{
    if (m_bPatrol)
        return false;
    oRes.nResType = 0;
    if (m_lstItem.isEmpty()) {
        oRes.nPatrolId = -1;
        return true;
    }
    const PatrolItem& item = m_lstItem.first();
    oRes.oChnRes.lChnId = item.lChnId;
    oRes.oChnRes.nPreset = item.nPreset;
    oRes.oChnRes.nStream = item.nStream;
    return item.nStream >= 0;
}

// Returns the index of the checked row when there is exactly one; with none or several it tells
// the operator and returns -1.
int PatrolList::SelectedRow()
{
    int nRow = -1;
    int nCount = 0;
    for (int i = 0; i < m_lstItem.size(); ++i) {
        if (m_lstItem[i].bCheck) {
            nRow = i;
            ++nCount;
        }
    }
    if (nCount == 1)
        return nRow;
    PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
    return -1;
}

// The position is set after the reset, so that it applies to the rebuilt rows.
void PatrolList::ResetAndScroll(int nPos)
{
    m_pModel->Reset();
    m_pTable->verticalScrollBar()->setValue(nPos);
}

void PatrolList::checkAll(int nCol)
{
    if (nCol != 0)
        return;
    // One unchecked row is enough to check them all. With 2 of 3 checked, the first click checks
    // all three and the next one clears them.
    bool bAll = true;
    for (const PatrolItem& item : m_lstItem)
        bAll = bAll && item.bCheck;
    for (PatrolItem& item : m_lstItem)
        item.bCheck = !bAll;
    m_pModel->Reset();
}

void PatrolList::on_btnDel_clicked()
{
    if (m_bEdit && m_bPatrol) {
        bool bAny = false;
        // Runs backwards because removeAt moves the later rows up. With rows 1 and 2 checked,
        // going forwards would remove row 1, move row 2 into its place and step past it.
        for (int i = m_lstItem.size() - 1; i >= 0; --i) {
            if (m_lstItem[i].bCheck) {
                m_lstItem.removeAt(i);
                bAny = true;
            }
        }
        if (!bAny) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
            return;
        }
        m_pModel->Reset();
        return;
    }
    // Outside sequence editing the check column is hidden, so there is no choice of rows to go by:
    // the whole list is emptied and the owner is told.
    m_lstItem.clear();
    emit delete_all(m_pOwner);
    m_pModel->Reset();
}

void PatrolList::on_btnTop_clicked()
{
    const int i = SelectedRow();
    // Covers both -1, already reported by SelectedRow, and row 0, which is at the top.
    if (i <= 0)
        return;
    // A move keeps the order of the other steps: taking D to the top of A B C D gives D A B C,
    // where a swap would give D B C A.
    m_lstItem.move(i, 0);
    ResetAndScroll(0);
}

void PatrolList::on_btnUp_clicked()
{
    const int i = SelectedRow();
    if (i <= 0)
        return;
    // The check mark belongs to the item and moves with it, so pressing the button again moves the
    // same step further.
    m_lstItem.swapItemsAt(i, i - 1);
    ResetAndScroll(i - 1);
}

void PatrolList::on_btnDown_clicked()
{
    const int i = SelectedRow();
    if (i < 0 || i >= m_lstItem.size() - 1)
        return;
    m_lstItem.swapItemsAt(i, i + 1);
    ResetAndScroll(i + 1);
}

void PatrolList::on_btnBottom_clicked()
{
    const int i = SelectedRow();
    if (i < 0 || i >= m_lstItem.size() - 1)
        return;
    m_lstItem.move(i, m_lstItem.size() - 1);
    // Past the last index on purpose; the scroll bar stops at its maximum, which shows the bottom
    // row.
    ResetAndScroll(m_lstItem.size());
}

void PatrolList::onStreamChanged(int nRow)
{
    if (nRow < 0 || nRow >= m_lstItem.size())
        return;
    // Receivers get 0 and not the -1 that stands for "no stream type" in a row.
    emit change_stream(m_pOwner, qMax(0, m_lstItem[nRow].nStream));
}

void PatrolList::onPresetChanged(int nRow)
{
    if (nRow < 0 || nRow >= m_lstItem.size())
        return;
    emit change_preset(m_pOwner, m_lstItem[nRow].lChnId, qMax(0, m_lstItem[nRow].nPreset));
}

void PatrolList::slotClickedStartEdit(const QModelIndex& index)
{
    if (index.isValid())
        m_pTable->edit(index);
}

void PatrolList::ApplyButtons()
{
    // Buttons and check column appear together, because the buttons work on the rows checked
    // there. Code that changes m_bEdit or m_bPatrol has to call this method afterwards.
    const bool bShow = m_bEdit && m_bPatrol;
    for (CustomIconBtn* pBtn : {m_pBtnDel, m_pBtnTop, m_pBtnUp, m_pBtnDown, m_pBtnBottom})
        pBtn->setVisible(bShow);
    m_pTable->setColumnHidden(0, !bShow);
}
