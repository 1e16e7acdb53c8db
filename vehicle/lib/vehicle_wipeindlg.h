#pragma once
// "Assign": the libraries that the checked vehicles are to join, every one
// but the root and the library the page shows, each with a check box. Asks
// about libraries a monitoring task uses, then hands the chosen ids to the
// page through sig_BatchWipeIn (an empty vehicle list: the page's checks).

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <QList>

class TreeModel;
class TreeViewEx;

class VehicleWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleWipeInDlg(COMMON_ID lCurLibId, QWidget* parent = nullptr);
    ~VehicleWipeInDlg() override;

    // The question for the monitored libraries' names ("is" or "are").
    static QString InUseQuestion(const QStringList& lstNames);

    TreeModel* Model() const { return m_pTreeModel; }
    TreeViewEx* View() const { return m_pTree; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void BuildTree();

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pTreeModel = nullptr;
    COMMON_ID m_lCurLibId;
};
