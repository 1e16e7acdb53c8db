#pragma once
// Base of the keyboard's two pickers ("Add Item"): a checkable tree of the
// resources not on the keyboard yet, built once when the dialog opens. OK
// takes the checked nodes of the picked type, each id once; none gives the
// twin's notice; otherwise the checks are cleared and the ids go to the
// service, which numbers them: the dialog accepts on success and stays open
// with the failure's text otherwise.

#include "framework/dialogex.h"

#include <list>

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class KeyboardPickerDlg : public DialogEx
{
    Q_OBJECT
public:
    // bSearch: with the keyword box above the tree.
    KeyboardPickerDlg(QWidget* parent, const char* pszTree, bool bSearch);
    ~KeyboardPickerDlg() override;

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    SearchEdit* Search() const { return m_pSearch; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString strKey);

protected:
    // Builds the tree (the derived constructor calls it once).
    virtual void BuildTree() = 0;
    virtual int PickedType() const = 0;
    virtual QString NothingText() const = 0;
    virtual int Send(std::list<qint64>& lstIds) = 0;
    // Ends the construction: builds the tree and expands it.
    void Finish();

private:
    TreeModel* m_pModel = nullptr;
    TreeViewEx* m_pTree = nullptr;
    SearchEdit* m_pSearch = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
