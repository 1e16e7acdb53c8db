#pragma once
// An alarm type, a whole type group or all types, picked from a tree under
// the box: groups as top rows (value 5000..5008), their types as children
// (the type code), "All" (1202) while the show-all flag is set, which also
// leaves out the recovery types.

#include <QComboBox>

class QTreeWidget;

class AlarmTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    enum
    {
        kAllTypes = 1202
    };

    explicit AlarmTypeComboBox(QWidget* parent = nullptr);
    void SetShowAll(bool bShowAll);
    QTreeWidget* Tree() const { return m_pTree; }

private:
    void InitTypeTree();

    QTreeWidget* m_pTree = nullptr;
    bool m_bShowAll = false;
};
