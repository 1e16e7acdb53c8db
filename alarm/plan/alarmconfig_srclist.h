#pragma once
// The alarm sources of one plan as a table with a type and keyword filter.
// The source step adds and deletes sources, the trigger actions step shows
// the actions of the clicked source, the copy dialog ticks targets.

#include "alarmsrc_model.h"

#include <QWidget>

class AlarmTypeComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class TableViewEx;

class AlarmConfigSrcList : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSrcList(QWidget* parent = nullptr);
    ~AlarmConfigSrcList() override;

    // bCheckable: check column and Delete; bCopyTo: the "Copy To" label in
    // place of Delete.
    void SetListMode(bool bCheckable, bool bCopyTo);
    void SetAlarmSrcList(const QList<CAlarmSrcBean>& lstSrc);
    void AddAlarmSrcList(const QList<CAlarmSrcBean>& lstSrc);
    void GetAlarmSrcList(QList<CAlarmSrcBean>& lstSrc) const;
    // The checked entries in the order they were checked.
    void GetCheckedItems(QList<CAlarmSrcItem>& lstSel) const;

    AlarmSrcModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    AlarmTypeComboBox* TypeBox() const { return m_pTypeCbx; }
    QLineEdit* KeyEdit() const { return m_pKeyEdit; }
    const QList<CAlarmSrcItem>& Items() const { return m_lstAlarmSrc; }

signals:
    void click_alarm_src(CAlarmSrcBean& oAlarmSrc);

public slots:
    void on_btnSearch_clicked();
    void on_oKeyEdit_returnPressed();
    void OnClickTable(QModelIndex index);
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int column);

private:
    QList<CAlarmSrcItem> m_lstAlarmSrc;
    AlarmSrcModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    QLabel* m_pCopyLabel = nullptr;
    AlarmTypeComboBox* m_pTypeCbx = nullptr;
    QLineEdit* m_pKeyEdit = nullptr;
    bool m_bDelHidden = false;
};
