#pragma once
// One point row of the patrol route editor: check mark, preset choice,
// dwell time (5..1800 s) and the cell of the go-to button. The widgets
// belong to the table once placed; the editor owns the record.

#include "svc/device/beans_device.h"

#include <QObject>
#include <list>

class CustomEdit;
class PresetCmbInTabWgt;
class QCheckBox;
class QWidget;

class TableRowData : public QObject
{
    Q_OBJECT
public:
    TableRowData();

    void SetChannel(CHN_ID lChnId) { m_lChnId = lChnId; }
    bool FillPresets(std::list<CResourceBean> lstPreset);

    QCheckBox* m_pCheck = nullptr;
    PresetCmbInTabWgt* m_pPresetCmb = nullptr;
    CustomEdit* m_pPauseEdit = nullptr;
    QWidget* m_pOperateWgt = nullptr;

public slots:
    void getPresetList();

private:
    CHN_ID m_lChnId = -1;
};
