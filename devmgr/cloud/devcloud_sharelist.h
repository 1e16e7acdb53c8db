#pragma once
// "My Sharing Records": the shares the account granted, one row each; a
// click on a row's "Cancel Sharing" withdraws that share.

#include "framework/dialogex.h"
#include "svc/cloud/beans_cloud.h"

#include <vector>

class QTableWidget;

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent = nullptr);
    // Fills the table from the service.
    void Refresh();
    QTableWidget* Table() const { return m_pTable; }

public slots:
    void on_btnClose_clicked();
    void on_tableWidget_cellClicked(int row, int column);

private:
    QTableWidget* m_pTable;
    std::vector<CShareDevInfo> m_vecShareInfo;
};
