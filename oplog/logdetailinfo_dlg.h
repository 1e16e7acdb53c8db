/*
 * Declares a dialog whose three fields stay empty until SetInfo is called, which keeps the strings
 * as members and shows them; the button's slot closes the dialog.
 */
#pragma once
// "Log Details": one operation log record in full.

#include "framework/dialogex.h"

class QLineEdit;
class QTextEdit;

class LogDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LogDetailInfoDlg(QWidget* parent = nullptr);

    void SetInfo(QString strTime, QString strUserName, QString strDescription);

private slots:
    void on_pushButton_clicked();

private:
    QString m_strTime;
    QString m_strUserName;
    QString m_strDescription;
    QLineEdit* m_pUserEdit = nullptr;
    QLineEdit* m_pTimeEdit = nullptr;
    QTextEdit* m_pDetailEdit = nullptr;
};
