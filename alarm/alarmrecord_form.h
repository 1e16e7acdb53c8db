#pragma once
// The alarm center page (page 11): the latest alarms, the device alarm
// history and the system alarm history, one tab each. The class
// also carries the alarm texts and colours every part of the client uses
// and the entry points of the process-wide alarm notifier.

#include "framework/pageform.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"

#include <QColor>
#include <QString>

class AlarmRecordHistory;
class AlarmRecordLatest;
class AlarmRecordServer;
class QPainter;
class QTabWidget;

class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent = nullptr);
    ~AlarmRecordForm() override;

    // Empties the latest list, resets the device history search and shows
    // the first tab.
    void InitPage() override;
    // Index 0 or 1 (with the latest alarms scrolled to the top); others are
    // ignored.
    void SetCurrentTab(int nIndex);

    AlarmRecordLatest* GetLatestForm() const { return m_pLatestForm; }
    // The history tabs, built on first use.
    AlarmRecordHistory* GetHistoryForm();
    AlarmRecordServer* GetServerForm();
    QTabWidget* GetTabWidget() const { return m_pTabWidget; }

    // Alarm texts: thread-safe, by value. A code or level outside the
    // tables gives an empty text (and a log line), a colour white.
    static QString GetAlarmTypeText(bool bShort, int nType, qint64 nSubType);
    static QString GetAlarmCategoryText(int nCategory);
    static QString GetAlarmLevelText(int nLevel);
    static QColor GetAlarmLevelColor(int nLevel);
    static QString GetEmergencyBellName(int nBell);
    static QString GetAlarmStatusText(bool bConfirmed);
    static int GetTextWidth(QPainter* pPainter, const QString& strText);

    // The process-wide alarm notifier: 0, 2 null observer, 7 attached
    // already / 8 not attached.
    static int AttachAlarmObserver(IObserver<CAlarmBean>* pObserver);
    static int DetachAlarmObserver(IObserver<CAlarmBean>* pObserver);

signals:
    // The latest list's "Display Link Video" box.
    void sigShowAlarmLive(bool bShow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum { kTabHistory = 1, kTabServer = 2 };
    // Builds the form of a history tab if it is not built yet.
    void BuildTab(int nIndex);

    QTabWidget* m_pTabWidget = nullptr;
    AlarmRecordLatest* m_pLatestForm = nullptr;
    AlarmRecordHistory* m_pHistoryForm = nullptr;
    AlarmRecordServer* m_pServerForm = nullptr;
};
