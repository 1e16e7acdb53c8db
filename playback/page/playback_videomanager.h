#pragma once
// The playback page's grid of 16 panes; in smart mode a double click on a
// pane leaves the layout as it is.

#include "video/video_manager.h"

class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr);

    bool m_bSmartMode = false;

    // Panes 0 to nCount - 1, those missing made now.
    void MakePanes(int nCount) { CreatePanes(nCount); }

public slots:
    void OnDoubleClickPane(int nPane);
};
