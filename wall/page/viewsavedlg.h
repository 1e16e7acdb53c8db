#pragma once
// Asks how to save what a page shows: over the current item ("Save", offered
// only when there is one) or as a new one under a name ("Save As"). It calls
// no service; the caller reads the choice and saves.

#include "framework/dialogex.h"

class CustomEdit;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class ViewSaveDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewSaveDlg(QWidget* parent = nullptr);
    ~ViewSaveDlg() override;

    // lId > 0: "Save" names the current item and is chosen; otherwise only
    // "Save As" is offered.
    void SetCurView(qint64 lId, QString strName);
    // After acceptance: true with the entered name (blanks trimmed) when
    // "Save As" was chosen; false for "Save" (strName untouched).
    bool GetNewViewName(QString& strName);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QRadioButton* m_pBtnSave = nullptr;
    QRadioButton* m_pBtnSaveAs = nullptr;
    CustomEdit* m_pName = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QButtonGroup* m_pGroup = nullptr;
};
