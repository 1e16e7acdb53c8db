#pragma once
// The status strip at the bottom of the main window. Its left end shows the
// newest alarm (level text, a square in the level's colour, time, source and
// type) with a red badge counting the latest alarms; a press on any of these
// asks for the latest alarms. Its right end shows where the client is logged
// in. The main window hands it each alarm notice and refreshes it after each
// login.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include "svc/alarm/beans_alarm.h"

struct CAlarmBean;
class MultiDownloadWindow;
class TaskWindow;
class QMovie;
class QPushButton;

namespace Ui {
class FrameStatue;
}

// One alarm notice as the status bar shows it.
struct FrameStatueAlarm
{
    int nType = 0;
    qint64 lSubType = 0;
    int nLevel = 0;         // 0..4
    QString strTime;
    QString strSource;
    int nCount = 0;         // alarms in the latest-alarm list
};

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);
    ~FrameStatue() override;

    void InitStatus();
    // Shows one alarm-subject notice; the caller keeps the record. A null
    // notice changes nothing.
    void ShowLatestAlarm(CAlarmBean* pAlarm);
    void ShowAlarm(const FrameStatueAlarm& oAlarm);

    // Level texts and colours of the alarm levels 0..4 ("Level 1".."Level 5").
    static QString LevelText(int nLevel);
    static QColor LevelColor(int nLevel);
    // The long type text of an alarm type (default: none; the alarm center
    // installs its own).
    static void SetTypeTextReader(std::function<QString(int nType, qint64 lSubType)> fnReader);

    bool IsBadgeShown() const { return m_bBadge; }
    QString BadgeText() const { return m_strBadge; }
    QColor LevelColorShown() const { return m_oLevelColor; }
    QString LevelLabelText() const;
    QString TimeText() const;
    QString SourceText() const;
    QString TypeText() const;
    QString UserText() const;
    bool IsLevelSquareVisible() const;
    // The widgets a press on which asks for the latest alarms.
    QList<QWidget*> AlarmWidgets() const;
    QWidget* DownloadingLabel() const;
    // The two alarm buttons the main window connects.
    QPushButton* AlarmPageButton() const;
    QPushButton* AlarmButton() const;
    // The "Recording Download" window (made once, hidden) and its button.
    // The recording download window, built on first use (its button or
    // this call).
    MultiDownloadWindow* MultiDownloadWin();
    QPushButton* MultiDownloadButton() const;
    // The task window (made once, hidden) and its button.
    TaskWindow* GetTaskWindow() const { return m_pTaskWindow; }
    QPushButton* TaskButton() const;

public slots:
    // The login's favourites: handed to the download window, now or when
    // it is built.
    void OnHideCollect(bool bHide);
    void OnHideChnCollectButton(bool bHide);
    // Shows and activates the download window when hidden, hides it when shown.
    void showMultiDownLoadWin_slot();
    // Shows and activates the task window when hidden, hides it when shown.
    void showDownLoadWin_slot();
    // The task window on the page of a notice (1 downloads, 2 configuration).
    void OnShowTask(int lTaskType);
    // The animation stands in for the task button while downloads run.
    void OnUpdateDownloadStatus();

signals:
    void sigShow_alarm_record();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::FrameStatue* m_pUi = nullptr;
    QMovie* m_pMovie = nullptr;
    QString m_strBadge;
    bool m_bBadge = false;
    QColor m_oLevelColor;
    MultiDownloadWindow* m_pMultiDownload = nullptr;
    // -1: not told yet; else the last flag for the download window.
    int m_nHideCollect = -1;
    int m_nHideChnCollect = -1;
    TaskWindow* m_pTaskWindow = nullptr;
};
