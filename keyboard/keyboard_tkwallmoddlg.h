#pragma once
// "Edit Item" of a keyboard wall: its number (1..254). Every number in use
// is refused, the entry's own included: Cancel leaves it as it is.

#include "keyboard/keyboard_moddlg.h"
#include "svc/netkb/beans_netkb.h"

class KeyboardTKWallModDlg : public KeyboardModDlg
{
    Q_OBJECT
public:
    explicit KeyboardTKWallModDlg(QWidget* parent = nullptr);

    void SetTKWallInfo(CNetKBTKWallInfo& oInfo, QList<int> lstNumbers);

signals:
    void sendCurrentWallInfo(CNetKBTKWallInfo& oInfo);

protected:
    QString EmptyText() const override;
    bool Taken(int nNumber) const override;
    void HandOver(int nNumber) override;

private:
    qint64 m_lWallId = 0;
};
