/*
 * Lets the user change the number of one wall entry: SetTKWallInfo keeps the wall id and fills the
 * form, and HandOver joins that id with the new number.
 */
#include "keyboard/keyboard_tkwallmoddlg.h"

#include "keyboard/keyboard_tkwallcfg.h"

KeyboardTKWallModDlg::KeyboardTKWallModDlg(QWidget* parent)
    : KeyboardModDlg(parent, NETKB_WALL_NO_MAX, false, tr("GH Video Wall"))
{
    setObjectName(QStringLiteral("KeyboardTKWallModDlg"));
    resize(317, 140);
}

void KeyboardTKWallModDlg::SetTKWallInfo(CNetKBTKWallInfo& oInfo, QList<int> lstNumbers)
{
    m_lWallId = oInfo.lWallId;
    Fill(oInfo.nKeyboardNo, TKWallInfoModelEx::ReadWallText(oInfo.lWallId), lstNumbers);
}

QString KeyboardTKWallModDlg::EmptyText() const
{
    return tr("Please input a keyboard number.");
}

bool KeyboardTKWallModDlg::Taken(int nNumber) const
{
    return m_lstNumbers.contains(nNumber);
}

void KeyboardTKWallModDlg::HandOver(int nNumber)
{
    // The signal carries a reference to this local, so a receiver must copy it during the call.
    CNetKBTKWallInfo oInfo;
    oInfo.lWallId = m_lWallId;
    oInfo.nKeyboardNo = nNumber;
    emit sendCurrentWallInfo(oInfo);
}
