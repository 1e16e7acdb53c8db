/*
 * Declares a dialog that takes its whole content in the constructor and has no way to load another
 * record, so each record needs a new dialog.
 */
#pragma once
// "Alarm Details": one history alarm record in disabled boxes; changes
// nothing and asks nothing of the service.

#include "framework/dialogex.h"
#include "svc/alarm/beans_alarm.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

class ALarmRecordHistoryDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    // The texts are copied into the boxes, so the alarm need not outlive the call.
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent = nullptr);

    QLineEdit* TypeEdit() const { return m_pTypeEdit; }
    QLineEdit* SourceEdit() const { return m_pSourceEdit; }
    QLineEdit* TimeEdit() const { return m_pTimeEdit; }
    QLineEdit* StatusEdit() const { return m_pStatusEdit; }
    QLineEdit* UserEdit() const { return m_pUserEdit; }
    QLineEdit* ConfirmTimeEdit() const { return m_pConfirmTimeEdit; }
    QTextEdit* RemarksEdit() const { return m_pRemarksEdit; }
    QPushButton* CloseButton() const { return m_pCloseBtn; }

private slots:
    // Connected by its name through connectSlotsByName; renaming the slot breaks the Close button
    // without a compile error.
    void on_hCloseBtn_clicked();

private:
    // The boxes are children of the dialog and are deleted with it.
    QLineEdit* m_pTypeEdit = nullptr;
    QLineEdit* m_pSourceEdit = nullptr;
    QLineEdit* m_pTimeEdit = nullptr;
    QLineEdit* m_pStatusEdit = nullptr;
    QLineEdit* m_pUserEdit = nullptr;
    QLineEdit* m_pConfirmTimeEdit = nullptr;
    QTextEdit* m_pRemarksEdit = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
