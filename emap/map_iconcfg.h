#pragma once
// The "Icon" page of the resource dialog: one row per icon kind (hot zone,
// PTZ camera, non-PTZ camera, detector, access control) with "Set as
// Default", "Delete" and the kind's icon list. Deleting takes no
// confirmation; system icons cannot be deleted.

#include <QWidget>

class MapIconManage;
class QLabel;
class QPushButton;

class MapIconCfg : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kRows = 5
    };

    explicit MapIconCfg(QWidget* parent = nullptr);

    // Row i shows kind i + 1.
    MapIconManage* IconList(int nRow) const { return m_aList[nRow]; }
    QPushButton* DefaultButton(int nRow) const { return m_aDefault[nRow]; }
    QPushButton* DeleteButton(int nRow) const { return m_aDel[nRow]; }
    QLabel* TitleLabel(int nRow) const { return m_aTitle[nRow]; }

    void DeleteSelected(int nRow);
    void SetDefault(int nRow);

private:
    QLabel* m_aTitle[kRows] = {};
    QPushButton* m_aDefault[kRows] = {};
    QPushButton* m_aDel[kRows] = {};
    MapIconManage* m_aList[kRows] = {};
};
