#include "keyboard/keyboard_cammodifydlg.h"

#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"

#include <QComboBox>

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent)
    : KeyboardModDlg(parent, NETKB_CAMERA_NO_MAX, true, tr("Name"))
{
    setObjectName(QStringLiteral("KeyboardCamModifyDlg"));
    resize(318, 194);
}

void KeyboardCamModifyDlg::SetCameraInfo(CNetKBCameraInfo& oInfo, QList<int> lstNumbers)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_lCameraId = oInfo.lCameraId;
    m_nOldNumber = oInfo.nKeyboardNo;
    CCameraBean oCamera;
    pSvc->GroupGetCamera(oInfo.lCameraId, oCamera);
    Fill(oInfo.nKeyboardNo, QString::fromStdString(oCamera.strName), lstNumbers);
    int nStreams = 0;
    if (pSvc->DevGetMaxStreamNum(oInfo.lCameraId, nStreams) != 0)
        nStreams = 0;
    QComboBox* pCombo = StreamCombo();
    pCombo->clear();
    pCombo->addItems(StreamItems(nStreams));
    pCombo->setCurrentIndex(oInfo.nStream >= 0 && oInfo.nStream < pCombo->count() ? oInfo.nStream : 0);
}

QStringList KeyboardCamModifyDlg::StreamItems(int nStreams)
{
    QStringList lst{tr("Main Stream")};
    if (nStreams == 2 || nStreams == 3)
        lst << tr("Sub Stream");
    if (nStreams == 3)
        lst << tr("Third Stream");
    return lst;
}

QString KeyboardCamModifyDlg::EmptyText() const
{
    return tr("Please enter a keyboard number.");
}

bool KeyboardCamModifyDlg::Taken(int nNumber) const
{
    return nNumber != m_nOldNumber && m_lstNumbers.contains(nNumber);
}

void KeyboardCamModifyDlg::HandOver(int nNumber)
{
    CNetKBCameraInfo oInfo;
    oInfo.nKeyboardNo = nNumber;
    oInfo.nStream = StreamCombo()->currentIndex();
    oInfo.lCameraId = m_lCameraId;
    emit sendCurrentCamInfo(oInfo);
}
