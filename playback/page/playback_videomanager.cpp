/*
 * Passes a pane's double click to the base class unless m_bSmartMode is set.
 */
#include "playback/page/playback_videomanager.h"

PlaybackVideoManager::PlaybackVideoManager(QWidget* parent)
    : VideoManager(parent)
{
}

void PlaybackVideoManager::OnDoubleClickPane(int nPane)
{
    if (!m_bSmartMode)
        VideoManager::OnDoubleClickPane(nPane);
}
