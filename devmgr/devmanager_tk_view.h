#pragma once
// The table view of the camera and recorder list: four operation pictures
// per row (Edit, Delete, Remote, Channel Name) with tool tips.

#include "dev_optableview.h"

class DevManagerTKView : public DevOpTableView
{
    Q_OBJECT
public:
    explicit DevManagerTKView(QWidget* parent = nullptr);

protected:
    QString ZoneTip(int nZone) const override;
};
