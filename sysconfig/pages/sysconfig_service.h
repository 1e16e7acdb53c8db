#pragma once
// Settings page of record 10: automatic time synchronisation of the
// devices and its interval.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomCheck;
class QComboBox;
class QPushButton;

class SysConfigService : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    CustomCheck* EnableSync = nullptr;
    QComboBox* oInterval = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnDefault_clicked();
    void EnableSync_clicked();

private:
    void LoadConfig();

    PageRecord<CServiceParam> m_oRecord{SYSCFG_SERVICE, PageUi::SystemTexts};
};
