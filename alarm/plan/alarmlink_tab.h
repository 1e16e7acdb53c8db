#pragma once
// The common body of the live view, goto preset and alarm output tabs: a
// channel tree, an add button and a table of actions (one channel per row)
// with a check column and a delete button, within 16 actions per source and
// 256 of the kind per plan.

#include <QList>
#include <QWidget>

class DevicePanel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class AlarmLinkTab : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxPerSource = 16,
        kMaxPerPlan = 256
    };

    DevicePanel* Tree() const { return m_pTree; }
    QTableWidget* Table() const { return m_pTable; }
    QPushButton* AddButton() const { return m_pBtnAdd; }
    QPushButton* DelButton() const { return m_pBtnDel; }
    // The channel ids of the rows, in table order.
    QList<qint64> RowIds() const;
    // Adds the channels as a click on the add button does with them checked.
    void AddChannels(const QList<qint64>& lstChecked);
    bool IsAllChecked() const;

public slots:
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();

protected:
    AlarmLinkTab(DevicePanel* pTree, const QStringList& lstHeader, QWidget* parent);
    // The actions of this kind of the plan's other sources (the tab's signal).
    virtual qint32 OtherCount() = 0;
    // Fills the row just appended for the channel.
    virtual void AddChnRow(int nRow, qint64 lChnId) = 0;
    // The check box and the channel item of a row; false when the channel
    // cannot be read (the item then keeps the id under a placeholder).
    bool FillChannelCells(int nRow, qint64 lChnId);
    void ClearTable();
    qint64 RowId(int nRow) const;

    QVBoxLayout* m_pTopLayout = nullptr;
    DevicePanel* m_pTree = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    QWidget* m_pTableFrame = nullptr;
};
