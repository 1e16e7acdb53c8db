// A sequence handed to the sub-window pane runs on the whole window.

#include "wall/wall_pane.h"
#include "wall/wall_log.h"
#include "wall/wall_screen.h"

void WallPane::StartSequence(qint64 lSequenceId)
{
    if (!m_pScreen)
    {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    m_pScreen->StartPatrol(lSequenceId);
}
