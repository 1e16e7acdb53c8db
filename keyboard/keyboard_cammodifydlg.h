#pragma once
// "Edit Item" of a keyboard camera: its number (1..99999999; the entry's own
// number is no duplicate, so the stream alone can change) and the streams
// its channel offers.

#include "keyboard/keyboard_moddlg.h"
#include "svc/beans.h"

class KeyboardCamModifyDlg : public KeyboardModDlg
{
    Q_OBJECT
public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);

    void SetCameraInfo(CNetKBCameraInfo& oInfo, QList<int> lstNumbers);

signals:
    void sendCurrentCamInfo(CNetKBCameraInfo oInfo);

protected:
    QString EmptyText() const override;
    bool Taken(int nNumber) const override;
    void HandOver(int nNumber) override;

private:
    qint64 m_lCameraId = 0;
    int m_nOldNumber = 0;
};
