#pragma once
// "Template Info": a schedule editor in template mode, whose "Save" writes
// the edited template to the service. Closing with unsaved changes asks.

#include "framework/dialogex.h"

class RecPlanEdit;

class TemplateDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit TemplateDlg(QWidget* parent = nullptr);

    RecPlanEdit* Editor() const { return m_pEdit; }

public slots:
    void OnCloseWindow() override;

private slots:
    void OnClickOk(bool& bResult);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RecPlanEdit* m_pEdit = nullptr;
};
