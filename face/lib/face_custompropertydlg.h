#pragma once
// Renames one custom attribute ("Custom Attribute"); works on its own copy
// of the record and saves it itself.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

class CustomEdit;
class QPushButton;

class FaceCustomPropertyDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceCustomPropertyDlg(CCustomProperty* pProperty, QWidget* parent = nullptr);

    CustomEdit* NameEdit() const { return m_pEdit; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pEdit = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    CCustomProperty m_oProperty;
};
