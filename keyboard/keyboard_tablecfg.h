#pragma once
// Base of the keyboard's camera and wall tables: the tool row (Add, Edit,
// Delete, the title, the keyword box), the table, and the flows both share:
// Delete of the checked entries one by one (stopping at the first failure),
// Edit of exactly one checked entry (a failed change is shown and the table
// reloads), the check-all toggle on the "√" header, and the reload on the
// keyboard's notices that concern the table (a burst of them reloads once;
// the names are read again with it, so renames show). The derived table owns its entry list and model and
// runs its own picker and edit dialog.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class CustomIconBtn;
class KeyboardModelEx;
class QLabel;
class QTimer;
class SearchEdit;
class TableViewEx;

class KeyboardTableCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // The object names of one table's controls.
    struct Names
    {
        const char* form;
        const char* add;
        const char* edit;
        const char* del;
        const char* title;
        const char* search;
        const char* table;
    };

    // A burst of notices reloads once, this long after its first.
    enum { kReloadDelayMs = 100 };

    KeyboardTableCfg(const Names& names, QWidget* parent);
    ~KeyboardTableCfg() override;

    // Library thread: asks for a reload when the notice concerns the table.
    void Update(CEventBean* pEvent) override;

    // For tests.
    KeyboardModelEx* Model() const { return m_pModel; }
    TableViewEx* View() const { return m_pView; }
    CustomIconBtn* AddButton() const { return m_pBtnAdd; }
    CustomIconBtn* EditButton() const { return m_pBtnEdit; }
    CustomIconBtn* DeleteButton() const { return m_pBtnDel; }
    SearchEdit* Search() const { return m_pSearch; }
    QLabel* Title() const { return m_pTitle; }
    // A reload asked by a notice and not run yet.
    bool ReloadPending() const;

signals:
    void sendRefresh();

public slots:
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void onFilter(QString strKey);
    void onHeaderClicked(int nSection);
    void mouseEnterView(QModelIndex index);
    // Clears the entries and reloads them.
    void refreshSlot();

protected:
    // Called once by the derived constructor after its model exists: the
    // model goes on the view, sorted by name; the entries are loaded; the
    // observer is registered last. lWidths: the column widths.
    void Init(KeyboardModelEx* pModel, const QList<int>& lstWidths, const QString& strTitle, const char* pszAddOp,
              const char* pszEditOp, const char* pszDelOp);
    // Unregisters the observer (first thing of the derived destructor).
    void Detach();

    // Whether a notice's lParam3 concerns the table.
    virtual bool Concerns(qint64 lParam3) const = 0;
    // Reads every entry from the service into the list (cleared first);
    // the service's result.
    virtual int LoadEntries() = 0;
    // Runs the picker; true when it added entries.
    virtual bool RunPicker() = 0;
    // Whether Add clears the check marks, whatever the picker did.
    virtual bool ClearsChecksAfterAdd() const = 0;
    // Runs the edit dialog on the entry (its position in the list) with the
    // numbers in use; true when it ended with OK (the edited entry kept for
    // SendEdit).
    virtual bool RunEditDialog(int nEntry, const QList<int>& lstNumbers) = 0;
    // Sends the edited entry; on 0 it replaces the entry at that position.
    virtual int SendEdit(int nEntry) = 0;
    // Removes the entry with the number from the service; on 0 from the list.
    virtual int RemoveEntry(int nNumber) = 0;

private:
    // The entries read again, with their names; stale checks dropped.
    void Reload(bool bTellFailure);

    KeyboardModelEx* m_pModel = nullptr;
    TableViewEx* m_pView = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnEdit = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    QLabel* m_pTitle = nullptr;
    SearchEdit* m_pSearch = nullptr;
    QTimer* m_pReloadTimer = nullptr;
    bool m_bAttached = false;
};
