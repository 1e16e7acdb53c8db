#pragma once
// Settings page of record 4: automatic log-in of the client and Windows
// log-on with a stored account (the password kept sealed by the service).

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomCheck;
class CustomEdit;
class QFrame;
class QPushButton;

class SysConfigStart : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent = nullptr);

    int SaveConfig();
    bool CheckInput();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    CustomCheck* EnableAutoLogin = nullptr;
    CustomCheck* EnableAutoLoginSys = nullptr;
    QFrame* frameWinSysInfo = nullptr;
    CustomEdit* userNameEdit = nullptr;
    CustomEdit* passWordEdit = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnDefault_clicked();
    void changeSysInfoState();

private:
    void LoadConfig();

    PageRecord<CStartupParam> m_oRecord{SYSCFG_STARTUP, PageUi::ClientTexts};
    QString m_strShownPassword;     // the opened password as loaded
};
