/*
 * Supplies the base combo box with its list; Fetch runs at each opening of the pop-up, so SetChnId
 * takes effect from the next one.
 */
#pragma once
// The presets of a linked camera.

#include "alarm_rescombobox.h"

class AlarmPresetComboBox : public AlarmResComboBox
{
    Q_OBJECT
public:
    explicit AlarmPresetComboBox(QWidget* parent = nullptr) : AlarmResComboBox(parent) {}
    void SetChnId(qint64 lChnId) { m_lChnId = lChnId; }

protected:
    void Fetch(std::list<CResourceBean>& lstRes) override;

private:
    qint64 m_lChnId = -1;
};
