#pragma once
// The add-preset dialog: number (1..255) and name of a new preset of one
// channel, checked against the channel's presets (at most 32, unique
// names). The opener stores the preset.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"

#include <QMap>

class CustomEdit;
class QPushButton;

class LiveAddPreset : public DialogEx
{
    Q_OBJECT
public:
    explicit LiveAddPreset(QWidget* parent = nullptr);

    // The whole 64-bit channel id; loads the channel's presets.
    void SetChannel(CHN_ID lChnId);
    void GetPreset(CResourceBean& oPreset) const;
    CHN_ID GetChannel() const { return m_lChnId; }

    CustomEdit* oNumber = nullptr;
    CustomEdit* oName = nullptr;
    QPushButton* oOkBtn = nullptr;
    QPushButton* oCancelBtn = nullptr;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CHN_ID m_lChnId = -1;
    QMap<int, QString> m_mapPreset;
};
