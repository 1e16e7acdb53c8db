#pragma once
// "Add Monitoring Task": step 1 the task's information and monitoring
// object, step 2 its devices; "OK" adds the task and announces it for the
// deployment follow-up.

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

class FaceConfigDevice;
class FaceConfigInfo;
class QPushButton;
class QStackedWidget;

class FaceConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceConfigDialog(QWidget* parent = nullptr);
    ~FaceConfigDialog() override;

    FaceConfigInfo* InfoStep() const { return m_pInfo; }
    FaceConfigDevice* DeviceStep() const { return m_pDevice; }
    QStackedWidget* Stack() const { return m_pStack; }
    QPushButton* Button(const char* name) const;

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QStackedWidget* m_pStack = nullptr;
    FaceConfigInfo* m_pInfo = nullptr;
    FaceConfigDevice* m_pDevice = nullptr;
    QPushButton* m_pPre = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
