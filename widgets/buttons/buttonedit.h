#pragma once
// A CustomEdit with a small help button at its right end; the button opens
// (and closes again) a tip window with the help text.

#include "widgets/inputs/customedit.h"

class DialogEx;
class QTextEdit;
class QToolButton;

class ButtonEdit : public CustomEdit
{
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget* parent = nullptr);
    ~ButtonEdit() override;

    // Shown by the next opening of the tip.
    void SetHelpText(QString strText);
    void SetText(QString strText);

    DialogEx* TipWindow() const { return m_pTipWidget; }
    QToolButton* HelpButton() const { return m_pHelpBtn; }
    bool IsTipShown() const { return m_bShown; }

private slots:
    void on_btnInfo_clicked();
    void on_tipWidght_colse();

private:
    QString m_strHelpText;
    bool m_bShown = false;
    DialogEx* m_pTipWidget = nullptr;
    QTextEdit* m_pTextEdit = nullptr;
    QToolButton* m_pHelpBtn = nullptr;
};
