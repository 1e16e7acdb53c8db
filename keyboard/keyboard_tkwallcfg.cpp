/*
 * Shows the keyboard's walls in a table and carries changes to the service. KeyboardTKWallCfg owns
 * the entry list; the model holds a pointer to that same list plus a map from wall id to text. An
 * edit passes from the dialog through modifyTKWallIno into m_oEdited, and SendEdit sends it and
 * updates the list only when the service returns 0. Removal follows the same rule.
 */
#include "keyboard/keyboard_tkwallcfg.h"

#include "keyboard/keyboard_tkwall_dlg.h"
#include "keyboard/keyboard_tkwallmoddlg.h"

#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"

// ---- model --------------------------------------------------------------------------

TKWallInfoModelEx::TKWallInfoModelEx(QAbstractItemView* pView, QList<CNetKBTKWallInfo>* pEntries, QObject* parent)
    : KeyboardModelEx(pView, parent), m_pEntries(pEntries)
{
    m_lstHeader = QStringList{QStringLiteral("\u221a"), tr("Keyboard No."), tr("GH Video Wall")};
}

int TKWallInfoModelEx::columnCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has columns, a valid parent has none.
    return parent.isValid() ? 0 : 3;
}

QString TKWallInfoModelEx::ReadWallText(qint64 lWallId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    pSvc->VideoWallGetWall(lWallId, oWall);
    CDeviceBean oDev;
    // Device id 0 means no device was found for the wall, so the device name stays as the bean was
    // constructed. Device "Dec1" with wall "Lobby" gives "Dec1-Lobby".
    if (oWall.lDevId != 0)
        pSvc->DevGetElement(oWall.lDevId, oDev);
    return QStringLiteral("%1-%2").arg(QString::fromStdString(oDev.strName), QString::fromStdString(oWall.strName));
}

void TKWallInfoModelEx::LoadNames()
{
    m_mapText.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->VideoWallGetList(lstWall);
    // Device names already read, by device id: three walls on one device cost one DevGetElement
    // call, not three.
    QHash<qint64, QString> mapDev;
    for (const CVideoWallInfo& oWall : lstWall) {
        auto it = mapDev.find(oWall.lDevId);
        if (it == mapDev.end()) {
            CDeviceBean oDev;
            if (oWall.lDevId != 0)
                pSvc->DevGetElement(oWall.lDevId, oDev);
            it = mapDev.insert(oWall.lDevId, QString::fromStdString(oDev.strName));
        }
        m_mapText.insert(oWall.lWallId, QStringLiteral("%1-%2").arg(it.value(), QString::fromStdString(oWall.strName)));
    }
}

QVariant TKWallInfoModelEx::TextAt(int nRow, int nColumn) const
{
    if (nColumn == 2)
        return WallText(m_pEntries->at(nRow).lWallId);
    return QVariant();
}

void TKWallInfoModelEx::ReorderEntries(const QVector<int>& vecOrder)
{
    // Position i of vecOrder holds the old row of the new row i: {2, 0, 1} turns A, B, C into C,
    // A, B. The swap changes the contents of the shared list, so the pointer to it stays valid.
    QList<CNetKBTKWallInfo> lst;
    lst.reserve(vecOrder.size());
    for (int i : vecOrder)
        lst << m_pEntries->at(i);
    m_pEntries->swap(lst);
}

// ---- table --------------------------------------------------------------------------

KeyboardTKWallCfg::KeyboardTKWallCfg(QWidget* parent)
    : KeyboardTableCfg({"KeyboardTKWallCfg", "btn_AddTKWallInfo", "btn_ModifyTKWallInfo", "btn_DelTKWallInfo",
                        "TKWallTitle", "frame_TKWallInfoSearch", "TKWallTableView"},
                       parent)
{
    resize(719, 542);
    m_pWallModel = new TKWallInfoModelEx(View(), &m_lstEntry, this);
    // Init loads the entries through the virtual LoadEntries, so it has to run here: in the base
    // constructor the override would not be reached yet.
    Init(m_pWallModel, {25, 100, 200}, tr("GH Video Wall Relation"), "NetKBSetTKWall", "NetKBModifyTKWall",
         "NetKBRemoveTKWall");
}

KeyboardTKWallCfg::~KeyboardTKWallCfg()
{
    Detach();
    // The model is a child object and outlives m_lstEntry, which goes as soon as this body ends.
    // The view must stop reading through the model before that.
    View()->setModel(nullptr);
}

bool KeyboardTKWallCfg::Concerns(qint64 lParam3) const
{
    return lParam3 == NETKB_CHANGE_WALLS || lParam3 == NETKB_CHANGE_WALL_NAMES;
}

int KeyboardTKWallCfg::LoadEntries()
{
    m_lstEntry.clear();
    std::list<CNetKBTKWallInfo> lst;
    const int nRet = CServiceManager::GetInstance()->NetKBGetTKWall(lst);
    for (const CNetKBTKWallInfo& oEntry : lst)
        m_lstEntry << oEntry;
    return nRet;
}

bool KeyboardTKWallCfg::RunPicker()
{
    Keyboard_TKWall_Dlg oDlg(this);
    return oDlg.exec() == QDialog::Accepted;
}

void KeyboardTKWallCfg::modifyTKWallIno(CNetKBTKWallInfo& oInfo)
{
    m_oEdited = oInfo;
}

bool KeyboardTKWallCfg::RunEditDialog(int nRow, const QList<int>& lstNumbers)
{
    KeyboardTKWallModDlg oDlg(this);
    connect(&oDlg, &KeyboardTKWallModDlg::sendCurrentWallInfo, this, &KeyboardTKWallCfg::modifyTKWallIno);
    // The dialog gets a copy, so nothing it does can touch the list before the service has
    // accepted the change.
    CNetKBTKWallInfo oEntry = m_lstEntry.at(nRow);
    oDlg.SetTKWallInfo(oEntry, lstNumbers);
    return oDlg.exec() == QDialog::Accepted;
}

int KeyboardTKWallCfg::SendEdit(int nRow)
{
    const int nRet = CServiceManager::GetInstance()->NetKBModifyTKWall(m_oEdited);
    // The edit dialog runs its own event loop, in which the list can be reloaded and get shorter,
    // hence the range check.
    if (nRet == 0 && nRow < m_lstEntry.size())
        m_lstEntry[nRow] = m_oEdited;
    return nRet;
}

int KeyboardTKWallCfg::RemoveEntry(int nNumber)
{
    const int nRet = CServiceManager::GetInstance()->NetKBRemoveTKWall(nNumber);
    if (nRet == 0) {
        // Walks backwards, so a removal shifts only rows already visited.
        for (int i = m_lstEntry.size() - 1; i >= 0; --i) {
            if (m_lstEntry.at(i).nKeyboardNo == nNumber)
                m_lstEntry.removeAt(i);
        }
    }
    return nRet;
}
