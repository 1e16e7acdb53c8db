#pragma once
// "Signal Source": the channel streams that carry resource numbers, with
// their number ("ID"), channel name and stream. Add (channels picked in
// ChnlResDlg, numbered by the library), Delete (the checked rows), edit one
// entry's number and stream (ChnlResEdit), and a keyword filter. Reloads one
// second after the last of a burst of number, channel or device notices.
//
// Check marks belong to entries (the library's key of each), so they follow
// their rows through sorting and filtering, and Delete removes exactly the
// rows shown checked.

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "svc/resnum/beans_resnum.h"
#include "svc/observer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStyledItemDelegate>
#include <QWidget>

#include <list>

class QPushButton;
class QTimer;
class SearchEdit;

class ChnlResModelEx : public ModelEx
{
    Q_OBJECT
public:
    ChnlResModelEx(QAbstractItemView* pView, QList<CChnlOrderInfo>* pEntries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks every row the filter shows, or clears all marks when every
    // entry is checked.
    void ToggleCheckAll();
    void ClearChecks() { m_setChecked.clear(); }
    // The checked entries in list order.
    QList<CChnlOrderInfo> CheckedEntries() const;
    int CheckedCount() const { return m_setChecked.size(); }
    // Channel names of the entries, read once per load.
    void LoadNames();

public slots:
    void OnChangePos(int nRow1, int nRow2);

private:
    void InitHeader();

    QList<CChnlOrderInfo>* m_pEntries = nullptr;
    QSet<int> m_setChecked;         // entry keys
    QHash<CHN_ID, QString> m_mapName;
};

class ChnlResViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit ChnlResViewEx(QWidget* parent = nullptr);
    // The row whose edit icon is at the viewport point, -1 for none. Every
    // row is tested by its own Operation cell.
    int EditButtonRowAt(const QPoint& pos) const;

signals:
    void editChnlInfo(int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class ChnlResDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ChnlResDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ChnlResInfo : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kReloadDelayMs = 1000,
        kEditIconOffset = 100,
        kEditIconSize = 16
    };

    explicit ChnlResInfo(QWidget* parent = nullptr);
    ~ChnlResInfo() override;

    void InitPage() {}
    static const QString& StreamTypeName(int nStream);
    void Update(CEventBean* pData) override;

    // For tests.
    ChnlResModelEx* GetModel() const { return m_pModel; }
    ChnlResViewEx* GetView() const { return m_pView; }
    const QList<CChnlOrderInfo>& Entries() const { return m_lstEntry; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void slotBtnAdd();
    void slotBtnDel();
    void OnEditChnlInfo(int nRow);
    void on_Filter(QString strKey);
    void onViewHeaderClicked(int nSection);
    void mouseEnterTableView(QModelIndex index);
    void OnEventReport();
    void OnReport_Event();
    void RefreshList();

private:
    // Numbers the picked channel streams; on success their rows join the
    // list with the keys and numbers the library gave (a stream numbered
    // already keeps its one row).
    void AddPicked(const QList<CChnlOrderInfo>& lstPicked);

    QList<CChnlOrderInfo> m_lstEntry;
    ChnlResModelEx* m_pModel = nullptr;
    ChnlResViewEx* m_pView = nullptr;
    ChnlResDelegate* m_pDelegate = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    SearchEdit* m_pSearchEdit = nullptr;
    QTimer* m_pTimer = nullptr;
    std::list<tagEventGroup> m_lstGroups;
};
