#pragma once
// "Rename Template": asks for a template's new name (1 to 64 characters).

#include "framework/dialogex.h"

class CustomEdit;

class RecPlanTemplateRename : public DialogEx
{
    Q_OBJECT
public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);

    void SetName(const QString& strName);
    QString GetName() const;

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CustomEdit* m_pEdit = nullptr;
};
