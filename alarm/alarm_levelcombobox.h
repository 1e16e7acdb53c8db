#pragma once
// A drop-down with "Select All" and the five level boxes in its list and
// the checked level numbers (1..5, each followed by "; ") in its edit line.

#include <QComboBox>
#include <QList>

class CustomCheck;
class QLineEdit;
class QListWidget;

class AlarmLevelComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent = nullptr);

    void GetCheckedLevels(QList<int>& lstLevels) const;
    bool IsAllChecked() const;
    void UpdateText();

    CustomCheck* CheckAll() const { return m_pCheckAll; }
    QListWidget* ListWidget() const { return m_pListWidget; }

public slots:
    void OnCheckStateChanged();
    void OncheckAll(bool bChkAll);

private:
    void BuildItems();

    QListWidget* m_pListWidget = nullptr;
    QLineEdit* m_pLineEdit = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
};
