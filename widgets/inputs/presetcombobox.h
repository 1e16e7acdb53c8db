#pragma once
// The PTZ presets of one camera channel, fetched from the service each time
// the list is opened: a blank item (data 0), then "number[name]" per preset
// (data the number). Reopening keeps the current preset when the camera
// still has it; otherwise the blank item becomes current.

#include "svc/core/beans_core.h"

#include <QComboBox>

class PresetComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetComboBox(CHN_ID chnId, QWidget* parent = nullptr);

    CHN_ID ChannelId() const { return m_chnId; }

    void showPopup() override;

private:
    void Reload();

    const CHN_ID m_chnId;
};
