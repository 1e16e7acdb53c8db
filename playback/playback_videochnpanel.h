#pragma once
// The playback channel tree: the logical organisation tree (or the device
// tree) with camera channels, checkable, with the favourite star on channel
// nodes while the installation has favourites.

#include "trees/logic_device_panel.h"

class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr);
    ~PlaybackVideoChnPanel() override;

    bool IsColFlagShown() const { return m_bShowColBtn; }

public slots:
    // Favourite stars on channel nodes from the next tree build on.
    void OnShowColFlag(bool bNeed);

protected:
    bool GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override;

private:
    bool m_bShowColBtn = true;
};
