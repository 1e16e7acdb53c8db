#pragma once
// "Live View": the channels an alarm of the source plays live and for how
// long, or, in "Link Alarm Source" mode, the source's own channel.

#include "alarmlink_tab.h"
#include "svc/alarm/beans_alarm.h"

class CustomCheck;
class CustomEdit;
class QLabel;

class AlarmConfigLinkLive : public AlarmLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkLiveBean>& lstLive, const bool& bLinkSrc);
    void GetLinkActions(std::list<CLinkLiveBean>& lstLive, qint64 lSrcChnId, bool& bLinkSrc);
    void SetLinkSrcEnable(bool bEnable);

    CustomCheck* LinkSrcCheck() const { return m_pLinkSrc; }
    CustomEdit* LinkTimeEdit() const { return m_pLinkTime; }
    bool IsLinkSrcMode() const { return m_bLinkSrcMode; }

    int m_lLinkPlayTime = 30;

signals:
    void link_live_changed(qint32& lOtherActionCount);

public slots:
    void slotChangeState();

protected:
    qint32 OtherCount() override;
    void AddChnRow(int nRow, qint64 lChnId) override;

private:
    CustomCheck* m_pLinkSrc = nullptr;
    QLabel* m_pPlayLabel = nullptr;
    CustomEdit* m_pLinkTime = nullptr;
    bool m_bLinkSrcMode = false;
};
