#pragma once
// The channel panel of the live mixed-traffic tab: only channels whose
// mixed-traffic flag is 1, each once (in the first folder of the tree that
// files it), marked while they play on screen 10. A change of the playing
// channels rebuilds the tree once, 500 ms later.

#include "video/live_videobase_panel.h"

#include <QMutex>
#include <QSet>

class MixDetectionLivPanel : public LiveVideoBasePanel
{
    Q_OBJECT
public:
    explicit MixDetectionLivPanel(QWidget* parent = nullptr);

    // Whether the panel's last rebuild marks the channel playing (for tests).
    bool MarkedPlaying(CHN_ID lChnId) const;

protected:
    void BuildTree() override;
    // Asked on the tree's build worker: reads the playing channels as the
    // GUI thread last copied them.
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;

private:
    void OnPlayingChanged(int nScreen);

    mutable QMutex m_mutex;
    QSet<CHN_ID> m_setPlaying;
    // The channels the build under way has listed.
    QSet<CHN_ID> m_setListed;
};
