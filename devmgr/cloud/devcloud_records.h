#pragma once
// The shares the account granted, each withdrawn after a question.

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <list>

class QTableWidget;

class DevCloudRecords : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudRecords(QWidget* parent = nullptr);
    void Refresh();
    QTableWidget* Table() const { return m_pTable; }

private slots:
    void OnCancelShare();

private:
    QTableWidget* m_pTable;
    std::list<CShareDevInfo> m_lstShare;
};
