#pragma once
// The library page of the task editors: the libraries that hold vehicles,
// one radio button each, so that a task watches at most one. Restricted to
// one remembered library (SetSelectLib) it lists that library alone,
// checked; the modify dialog keeps its task's own library listed even when
// it holds no vehicle any more, so the task can be saved unchanged.

#include "svc/vehicle/beans_vehicle.h"

#include <QWidget>

#include <list>

class QButtonGroup;
class QListWidget;

class VehicleConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelLib(QWidget* parent = nullptr);
    ~VehicleConfigSelLib() override;

    void RefreshLibList();
    void SetSelectLib(const COMMON_ID& libId);
    void GetSelectList(CVehicleTaskInfo& task);

    QListWidget* List() const { return listWidget; }
    COMMON_ID SelectedLib() const { return m_lSelLibId; }

private:
    QListWidget* listWidget = nullptr;
    COMMON_ID m_lSelLibId = -1;
    std::list<CVehicleLibInfo> m_lAllLibs;
    QButtonGroup* m_pLibGroup = nullptr;
};
