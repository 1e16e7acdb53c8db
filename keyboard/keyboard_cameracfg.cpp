#include "keyboard/keyboard_cameracfg.h"

#include "keyboard/keyboard_cammodifydlg.h"
#include "keyboard/keyboard_device_dlg.h"

#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"

#include <QSet>

// ---- model --------------------------------------------------------------------------

CameraInfoModelEx::CameraInfoModelEx(QAbstractItemView* pView, QList<CNetKBCameraInfo>* pEntries, QObject* parent)
    : KeyboardModelEx(pView, parent), m_pEntries(pEntries)
{
    m_lstHeader = QStringList{QStringLiteral("\u221a"), tr("Keyboard No."), tr("Name"), tr("Stream Type")};
    m_mapStream = {{0, tr("Main Stream")}, {1, tr("Sub Stream")}, {2, tr("Third Stream")}};
}

int CameraInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QString CameraInfoModelEx::StreamName(int nStream)
{
    switch (nStream) {
    case 0: return tr("Main Stream");
    case 1: return tr("Sub Stream");
    case 2: return tr("Third Stream");
    default: return QString();
    }
}

void CameraInfoModelEx::LoadNames()
{
    m_mapName.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CGroupBean> lstGroup;
    if (pSvc->GroupQueryElement(lstGroup, 1) == 0) {
        for (const CGroupBean& oGroup : lstGroup) {
            for (const CCameraBean& oCamera : oGroup.lstCamera)
                m_mapName.insert(oCamera.lId, QString::fromStdString(oCamera.strName));
        }
    }
    for (const CNetKBCameraInfo& oEntry : qAsConst(*m_pEntries)) {
        if (m_mapName.contains(oEntry.lCameraId))
            continue;
        CCameraBean oCamera;
        pSvc->GroupGetCamera(oEntry.lCameraId, oCamera);
        m_mapName.insert(oEntry.lCameraId, QString::fromStdString(oCamera.strName));
    }
}

QVariant CameraInfoModelEx::TextAt(int nRow, int nColumn) const
{
    const CNetKBCameraInfo& oEntry = m_pEntries->at(nRow);
    if (nColumn == 2)
        return m_mapName.value(oEntry.lCameraId);
    if (nColumn == 3)
        return m_mapStream.value(oEntry.nStream);
    return QVariant();
}

void CameraInfoModelEx::ReorderEntries(const QVector<int>& vecOrder)
{
    QList<CNetKBCameraInfo> lst;
    lst.reserve(vecOrder.size());
    for (int i : vecOrder)
        lst << m_pEntries->at(i);
    m_pEntries->swap(lst);
}

// ---- table --------------------------------------------------------------------------

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent)
    : KeyboardTableCfg({"KeyboardCameraCfg", "oAddCameraInfo", "oModifyCameraInfo", "oDelCameraInfo", "cameraTitle",
                        "oCameraInfoSearch", "cameraTableView"},
                       parent)
{
    resize(802, 549);
    m_pCameraModel = new CameraInfoModelEx(View(), &m_lstEntry, this);
    Init(m_pCameraModel, {25, 100, 200, 150}, tr("Camera Relation"), "NetKBSetCamera", "NetKBModifyCamera",
         "NetKBRemoveCamera");
}

KeyboardCameraCfg::~KeyboardCameraCfg()
{
    Detach();
    View()->setModel(nullptr);
}

bool KeyboardCameraCfg::Concerns(qint64 lParam3) const
{
    return lParam3 == NETKB_CHANGE_CAMERAS;
}

int KeyboardCameraCfg::LoadEntries()
{
    m_lstEntry.clear();
    std::list<CNetKBCameraInfo> lst;
    const int nRet = CServiceManager::GetInstance()->NetKBGetCamera(lst);
    for (const CNetKBCameraInfo& oEntry : lst)
        m_lstEntry << oEntry;
    return nRet;
}

bool KeyboardCameraCfg::RunPicker()
{
    Keyboard_Device_Dlg oDlg(this);
    return oDlg.exec() == QDialog::Accepted;
}

void KeyboardCameraCfg::modifyCameraIno(CNetKBCameraInfo oInfo)
{
    m_oEdited = oInfo;
}

bool KeyboardCameraCfg::RunEditDialog(int nRow, const QList<int>& lstNumbers)
{
    KeyboardCamModifyDlg oDlg(this);
    connect(&oDlg, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, &KeyboardCameraCfg::modifyCameraIno);
    CNetKBCameraInfo oEntry = m_lstEntry.at(nRow);
    oDlg.SetCameraInfo(oEntry, lstNumbers);
    return oDlg.exec() == QDialog::Accepted;
}

int KeyboardCameraCfg::SendEdit(int nRow)
{
    const int nRet = CServiceManager::GetInstance()->NetKBModifyCamera(m_oEdited);
    if (nRet == 0 && nRow < m_lstEntry.size())
        m_lstEntry[nRow] = m_oEdited;
    return nRet;
}

int KeyboardCameraCfg::RemoveEntry(int nNumber)
{
    const int nRet = CServiceManager::GetInstance()->NetKBRemoveCamera(nNumber);
    if (nRet == 0) {
        for (int i = m_lstEntry.size() - 1; i >= 0; --i) {
            if (m_lstEntry.at(i).nKeyboardNo == nNumber)
                m_lstEntry.removeAt(i);
        }
    }
    return nRet;
}
