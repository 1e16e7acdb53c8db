#pragma once
// Settings page of record 7: how long the operation and alarm logs are kept.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class SysConfigLog : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QComboBox* oOpLog = nullptr;
    QComboBox* oAlarmLog = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnDefault_clicked();

private:
    void LoadConfig();

    PageRecord<CLogParam> m_oRecord{SYSCFG_LOG, PageUi::SystemTexts};
};
