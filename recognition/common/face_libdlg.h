#pragma once
// The name dialog of a face library (or, with the vehicle flag, of a
// vehicle library). It never calls the service: the caller reads GetName
// after exec() answered 1.

#include "framework/dialogex.h"

class CustomEdit;
class QLabel;
class QPushButton;

class FaceLibDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent = nullptr);

    // The edit's text exactly as typed (not trimmed).
    QString GetName() const;
    QLabel* NameLabel() const { return m_pLabel; }
    CustomEdit* NameEdit() const { return m_pEdit; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QLabel* m_pLabel = nullptr;
    CustomEdit* m_pEdit = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
