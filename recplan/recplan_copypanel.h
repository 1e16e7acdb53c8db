#pragma once
// The tree of the copy-to dialog: the online cameras that may take the
// schedule, with check boxes. Cameras of the device to which the source's
// device belongs; when that device belongs to none, every online camera
// with recording schedules that the tree offers the caller.

#include "trees/logic_device_panel.h"

#include <QList>

class RecPlanCopyPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);

    // The ids the copy is made from (the first counts); process-wide.
    static QList<qint64>& SourceIds();

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
};
