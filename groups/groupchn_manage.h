#pragma once
// The channel-group page of device management: the channel-group tree
// beside the table of the chosen group's channels.

#include <QWidget>

class DevManageGroup;
class GroupShowDev;
class QSplitter;

class GroupChnManage : public QWidget
{
    Q_OBJECT
public:
    explicit GroupChnManage(QWidget* parent = nullptr);

    // The tree's buttons follow the user's rights; the tree is read again.
    void ResetPage();

    DevManageGroup* GroupTree() const { return m_pTree; }
    GroupShowDev* ChannelTable() const { return m_pTable; }

private:
    QSplitter* m_pSplitter;
    DevManageGroup* m_pTree;
    GroupShowDev* m_pTable;
};
