#pragma once
// The channel panel of the live vehicle page: only cameras that read
// plates, marked while a pane of the page plays them.

#include "video/live_tree_model.h"
#include "video/live_videobase_panel.h"

class VehicleLiveChnPanel : public LiveVideoBasePanel
{
    Q_OBJECT
public:
    // pPlaying: the page's playing-channel map, read by the tree's marks.
    explicit VehicleLiveChnPanel(const LiveTreeModel::Registry* pPlaying, QWidget* parent = nullptr);

    // Repaints the playing marks.
    void RepaintMarks();

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
};
