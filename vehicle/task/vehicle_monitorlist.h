#pragma once
// The "Selected" panel of the task editors and the member picker: one row
// per chosen vehicle with its plate, each with a delete button. It checks
// neither duplicates nor the limit; its owners do.

#include "svc/beans.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class QPushButton;
class TreeModel;
class TreeViewEx;

class VehicleMonitorList : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleMonitorList(QWidget* parent = nullptr);
    ~VehicleMonitorList() override;

    void SetList(const QList<CVehicleInfo>& lstVehicle);
    void GetList(QList<CVehicleInfo>& lstOut) const;

    TreeViewEx* View() const { return treeView; }
    TreeModel* Model() const { return m_pModel; }

public slots:
    void on_pushTreeItemButton(long nButton, QModelIndex& index);
    void OnMouseOverTreeButton(qint32 nButton);

private:
    void Rebuild();

    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QList<CVehicleInfo> m_listVehicle;
};
