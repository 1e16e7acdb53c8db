#pragma once
// "Acknowledge Alarm ": acknowledges one or several alarms with remarks of
// up to 128 characters. exec() answers Accepted only when the service
// acknowledged the whole list; failures are shown and the dialog stays.

#include "framework/dialogex.h"

#include <QtGlobal>
#include <list>

class MulitLineEdit;
class QLineEdit;
class QPushButton;

class AlarmRecordConfirmDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AlarmRecordConfirmDlg(QWidget* parent = nullptr);

    // Shows the logged-in user and takes the ids (also when the user cannot
    // be read: the service acknowledges as the session's user anyway).
    void SetAlarmIds(std::list<qint64> lstIds);

    QLineEdit* UserEdit() const { return m_pUserEdit; }
    MulitLineEdit* DescriptionEdit() const { return m_pDescEdit; }
    QPushButton* OkButton() const { return m_pOkBtn; }
    QPushButton* CancelButton() const { return m_pCancelBtn; }

signals:
    void removeData_sig();
    void addData_sig();

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    std::list<qint64> m_lstIds;
    QLineEdit* m_pUserEdit = nullptr;
    MulitLineEdit* m_pDescEdit = nullptr;
    QPushButton* m_pOkBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};
