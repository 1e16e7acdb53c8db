#pragma once
// Still-picture preview of the playback page's time line: a second pane with
// its own playback state, prepared on the recordings of the page's selected
// pane for one record source; on request it shows the frame at a time,
// paused, 300 ms after the pane reports the position reached.

#include "video/video_types.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

class QVBoxLayout;
class VideoPlay;

class ZoomPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kShowDelayMs = 300
    };

    explicit ZoomPreviewWidget(QWidget* parent = nullptr);
    ~ZoomPreviewWidget() override;

    // Builds the preview pane once; later calls do nothing.
    void CreatePane();
    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }

    void SetPreviewGeometry(int x, int y, int w, int h);
    // Prepares the preview on the main pane's channel and date for a source.
    void PreviewAt(VideoPlay* pMainPane, RECORD_SRC_E enSrc);
    // Seeks to a time of a source; ignored before the first run started.
    void PlayAt(N_TIME_T lTime, RECORD_SRC_E enSrc);
    // Seeks to a time in the playback state's current mode.
    void PlayFileAt(N_TIME_T lTime);
    void SetPlayRecord(CRecordBean* pRecord);
    void SetStyleSheet(const QString& strStyle);
    void SetNoShow(bool bNoShow) { m_bNoShow = bNoShow; }
    bool IsNoShow() const { return m_bNoShow; }

    N_TIME_T GetLastTime() const { return m_lLastTime; }
    RECORD_SRC_E GetSource() const { return m_enSrc; }
    CHN_ID GetChannel() const { return m_lChnId; }
    bool IsReady() const { return m_bReady; }
    bool IsSeekPending() const { return m_bSeekPending; }
    bool IsTimerActive() const { return m_oTimer.isActive(); }

    // 00:00:00 local time of the date, in seconds since 1970.
    static N_TIME_T DayStartTime(const QDate& oDate);

public slots:
    void OnTimeOut();
    void OnPlayBackFinish();
    void OnFinishSetPlayPos(N_TIME_T lTime);
    void VideoPlayDisSet();

private:
    void StopPreview();
    bool FindDayRecords(VideoPlay* pMainPane, const QDate& oDate, SrcRecordMap& mapOut) const;
    static bool HasSourceRecords(RECORD_SRC_E enSrc, const SrcRecordMap& mapRecords);
    void TakeRecords(VideoPlay* pMainPane, const SrcRecordMap& mapRecords);
    void PlaySourceFrom(N_TIME_T lTime, RECORD_SRC_E enSrc);
    // The pane's speed, or normal forward speed while it reports none.
    int PlaySpeed();
    bool PaneSessionOpen();

    QVBoxLayout* m_pLayout = nullptr; // "verticalLayout", stays empty
    VideoPlay* m_pVideoPlay = nullptr;
    N_TIME_T m_lLastTime = -1;
    RECORD_SRC_E m_enSrc = RECORD_SRC_NONE;
    CHN_ID m_lChnId = -1;
    bool m_bReady = false;
    bool m_bSeekPending = false;
    QTimer m_oTimer;
    bool m_bNoShow = true;
};
