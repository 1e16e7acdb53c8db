#pragma once
// "Copy To": the operator checks the cameras that take the schedule shown
// on the recording schedule page.

#include "framework/dialogex.h"

#include <QList>

class RecPlanCopyPanel;

class RecPlanCopyTo : public DialogEx
{
    Q_OBJECT
public:
    RecPlanCopyTo(QList<qint64> ids, QWidget* parent = nullptr);

    // The checked camera ids, each once, in the tree's order.
    void GetSelectedChnIds(QList<qint64>& out);
    RecPlanCopyPanel* Panel() const { return m_pPanel; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    RecPlanCopyPanel* m_pPanel = nullptr;
};
