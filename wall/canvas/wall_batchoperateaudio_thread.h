#pragma once
// Worker that sets (nOp 1) or removes (nOp 0) the audio outputs of a list of
// wall sub-windows, one after the other. A refused item is counted and its
// code kept, and the items after it are still sent; opera_audio_finished
// goes out only when every item was accepted.

#include "wall_batchtask_thread.h"
#include "svc/wall/beans_wall.h"

#include <list>

class WallBatchOperateAudioThread : public WallBatchTaskThread
{
    Q_OBJECT
public:
    WallBatchOperateAudioThread(const std::list<CVideoWallAudioOut>& lstAudioOut, int nOp);

    // Code of the last item sent (0 when it was accepted).
    int GetLastResult() const { return m_nLastResult; }
    int GetItemCount() const override { return int(m_lstAudioOut.size()); }
    const char* ItemKind() const override { return "audio outputs"; }

signals:
    void opera_audio_finished(int nOp);

protected:
    // The code of the last refused item, 0 when all were accepted.
    int DoTask() override;

private:
    std::list<CVideoWallAudioOut> m_lstAudioOut;
    int m_nOp = 0;
    int m_nLastResult = 0;
};
