#pragma once
// The name of a new wall scene, or the new name of one. With bPlan the
// dialog speaks of pre-arranged plans (the KVM wall page's word for scenes).

#include "framework/dialogex.h"

#include <QStringList>

class CustomEdit;
class QPushButton;

class WallSceneEdit : public DialogEx
{
    Q_OBJECT
public:
    WallSceneEdit(QWidget* parent, bool bPlan);
    ~WallSceneEdit() override;

    void SetName(QString strName);
    // The entered name without leading and trailing blanks.
    QString GetName() const;
    // Names OK refuses (the wall's other scenes); letter case counts.
    void SetTakenNames(const QStringList& lstNames);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    bool m_bPlan = false;
    CustomEdit* m_pName = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QStringList m_lstTaken;
};
