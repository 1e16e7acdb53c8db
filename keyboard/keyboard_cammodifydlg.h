#pragma once
// "Edit Item" of a keyboard camera: its number (1..99999999; the entry's own
// number is no duplicate, so the stream alone can change) and the streams
// its channel offers.

#include "keyboard/keyboard_moddlg.h"
#include "svc/netkb/beans_netkb.h"

#include <QStringList>

class KeyboardCamModifyDlg : public KeyboardModDlg
{
    Q_OBJECT
public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);

    void SetCameraInfo(CNetKBCameraInfo& oInfo, QList<int> lstNumbers);
    // The stream items for a channel with nStreams streams: the main stream
    // always, the sub stream for 2 and 3, the third for 3 (a stream is its
    // item's position).
    static QStringList StreamItems(int nStreams);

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
