#pragma once
// One-line name dialog: a name edit with OK and Cancel. exec() answers 1
// when the operator confirmed a name that is not blank; a blank name gets a
// notice and the dialog stays open.

#include "framework/dialogex.h"

class CustomEdit;
class QPushButton;

class GroupInfo : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxNameLength = 64
    };

    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    // The text of the name edit.
    QString GetName();
    // An existing name (rename).
    void SetName(QString strName);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pName = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
