#pragma once
// The channel panel of the live face page: only cameras with face
// recognition, marked while they play on screen 9.

#include "video/live_tree_model.h"
#include "video/live_videobase_panel.h"

class FaceLiveChnPanel : public LiveVideoBasePanel
{
    Q_OBJECT
public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;

private:
    void OnPlayingChanged(int nScreen);

    LiveTreeModel::Registry m_mapPlaying;
};
