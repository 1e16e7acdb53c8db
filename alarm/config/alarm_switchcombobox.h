/*
 * Supplies the base combo box with its list; Fetch uses the id last given to SetDevId when the
 * pop-up opens.
 */
#pragma once
// The alarm outputs of a linked element.

#include "alarm_rescombobox.h"

class SwitchComboBox : public AlarmResComboBox
{
    Q_OBJECT
public:
    explicit SwitchComboBox(QWidget* parent = nullptr) : AlarmResComboBox(parent) {}
    void SetDevId(qint64 lDevId) { m_lDevId = lDevId; }

protected:
    void Fetch(std::list<CResourceBean>& lstRes) override;

private:
    qint64 m_lDevId = -1;
};
