#pragma once
// The pane's top-right overlay: animated indicators for an alarm, an instant
// playback, a pause, two-way audio and a local recording with its elapsed
// time, plus the pane's close button while the mouse is over the pane. It
// sizes itself from what it shows and hides itself when it shows nothing.

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class video_playmanualstatus;

class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayStatus(video_playmanualstatus* manual, QWidget* parent = nullptr);
    ~VideoPlayStatus() override;

    // Close flag := bShow, then OnTimeOut once after 20 ms.
    void ShowCloseLater(bool bShow);
    bool IsCloseShown() const { return m_bClose; }

    void SetRecording(bool bOn);
    void SetPaused(bool bOn);
    void SetInstant(bool bOn);
    void SetIntercom(bool bOn);
    void SetAlarm(bool bOn);

    bool IsRecording() const { return m_bRecording; }
    bool IsPaused() const { return m_bPaused; }
    bool IsInstant() const { return m_bInstant; }
    bool IsIntercom() const { return m_bIntercom; }
    bool IsAlarm() const { return m_bAlarm; }

    // Shows the items of the set flags and sizes the overlay to them.
    void Relayout();
    // Width for the given flags: 16 per shown item, 16 more for the alarm and
    // the recording each, and 38 for the recording time.
    static int WidthFor(bool bAlarm, bool bRecording, bool bPaused, bool bClose, bool bInstant, bool bIntercom);

    video_playmanualstatus* ManualStatus() const { return m_pManual; }

    QLabel* labelAlarm = nullptr;
    QLabel* labelInstant = nullptr;
    QLabel* labelPauseing = nullptr;
    QLabel* labelIntercom = nullptr;
    QLabel* labelRecStatus = nullptr;
    QLabel* labelRecTime = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void size_changed();

public slots:
    void OnTimeOut();

protected:
    void enterEvent(QEvent* event) override;

private:
    bool m_bClose = false;
    bool m_bRecording = false;
    bool m_bPaused = false;
    bool m_bInstant = false;
    bool m_bIntercom = false;
    bool m_bAlarm = false;
    QMovie* m_pRecMovie = nullptr;
    QMovie* m_pPauseMovie = nullptr;
    QMovie* m_pIntercomMovie = nullptr;
    QMovie* m_pAlarmMovie = nullptr;
    video_playmanualstatus* m_pManual = nullptr;
};
