#pragma once
// The "Permission Group" tab of the visitor configuration: the groups with
// their time templates, a keyword filter, add, edit and delete. The tab
// reloads only on the service's group notice; ids stay 64-bit from the
// service to the table and back.

#include <QList>
#include <QWidget>

#include <functional>

class CustomIconBtn;
class CustomTableWdt;
class SearchEdit;

class AccessctrlPermissionGroupInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessctrlPermissionGroupInfo(QWidget* parent = nullptr);
    // Keyword cleared, list reloaded.
    void ResetList();
    // Reloads the table; keyword and scroll position kept, checks cleared.
    // While a row's own call or editor runs, the reload waits for its end.
    void RefreshList();
    CustomTableWdt* Table() const { return m_pTable; }
    SearchEdit* Search() const { return m_pSearch; }
    // The group id of a row, 0 without one.
    qint64 RowGroupId(int row) const;
    // The editor for the group of a row, run modally.
    void EditRow(int row);
    // Asks, then deletes the group of a row.
    void DeleteRow(int row);

public slots:
    void OnBtnAddPermissionGroup();
    void OnBtnDelPermissionGroups();
    void OnFilterSlot(QString strKeyword);

private:
    int RowOf(const QWidget* pBtn) const;
    int Delete(const QList<qint64>& ids);
    // Runs fnWork with reloads held back (they would replace the rows whose
    // button started it); a reload asked for meanwhile follows.
    int HoldingReloads(const std::function<int()>& fnWork);

    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    bool m_bHoldReload = false;
    bool m_bReloadPending = false;
};
