#pragma once
// The small window listing the current alarms of one map element: up to
// ten lines "time  type", refreshed twice a second while it is shown. A
// close or a hide stops the refresh; showing it again resumes it.

#include <QDialog>

#include "svc/core/beans_core.h"

class QGridLayout;
class QTextEdit;
class QTimer;

class MapAlarmDlg : public QDialog
{
    Q_OBJECT
public:
    enum
    {
        kLines = 10,
        kRefreshMs = 500
    };

    explicit MapAlarmDlg(QWidget* parent = nullptr);
    ~MapAlarmDlg() override;

    void SetPointId(COMMON_ID lId);
    COMMON_ID GetPointId() const { return m_lPointId; }
    void StartRefresh();
    bool IsRefreshing() const;
    QTextEdit* AlarmText() const { return alarmTxt; }

public slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QGridLayout* gridLayout = nullptr;
    QTextEdit* alarmTxt = nullptr;
    QTimer* m_pTimer = nullptr;
    COMMON_ID m_lPointId = -1;
};
