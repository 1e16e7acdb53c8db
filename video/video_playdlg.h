#pragma once
// A frameless dialog that holds exactly one video pane filling it, so that
// other parts of the client can show a single camera, live or recorded, in a
// small window of their own (see WidgetForm). Drops onto the pane are off.

#include "video_types.h"

#include <QDialog>

class VideoPlay;

class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VideoPlayDlg(bool bLive, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    // Live on the sub stream; whatever played before is stopped first.
    void PlayLive(CHN_ID lChnId);
    // The recordings of a channel between begin and end, through the pane's
    // playback state.
    void PlayRecords(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, RECORD_LIST lstRecord);
    // Stops the pane's video; the dialog and its pane stay open.
    void Stop();
    void StopPlay() { Stop(); }

    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }

signals:
    // For the holder, which relays it; the dialog never emits it.
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VideoPlay* m_pVideoPlay = nullptr;
};
