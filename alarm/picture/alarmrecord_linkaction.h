#pragma once
// The linked actions box beside the alarm lists: one tab, "Image", with the
// snapshots of the alarm a host asks for.

#include "svc/core/beans_core.h"

#include <QWidget>

class AlarmRecordLinkPicture;
class QTabWidget;

class AlarmRecordLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);
    ~AlarmRecordLinkAction() override;

    AlarmRecordLinkPicture* PicturePage() const { return m_pPicture; }

signals:
    // From the hosts: the pictures of one alarm, and forget them.
    void open_picture(qint64 lSourceId, N_TIME_T time, int type, int subType);
    void ResetCtrlSignal();
    // A snapshot search has ended with a result that is shown.
    void open_link_action();

private:
    QTabWidget* m_pTabWidget = nullptr;
    AlarmRecordLinkPicture* m_pPicture = nullptr;
};
