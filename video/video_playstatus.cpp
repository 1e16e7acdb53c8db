/*
 * Shows the pane's state as a row of small pictures, a time label and a close button. Each state
 * is a flag, and Relayout derives everything visible from the flags: which items show, how wide
 * the strip is and whether it shows at all. It then emits size_changed. The setters call it at
 * once, while the close button goes through a short single-shot timer.
 */
#include "video_playstatus.h"

#include "video_playmanualstatus.h"

#include "framework/shown_movie.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace {

const int kItemWidth = 16;
// Room that WidthFor reserves for the time label next to the recording picture.
const int kTimeWidth = 38;
const int kCloseDelayMs = 20;

// Hands the movie back so that it can be created, bound and stored in one expression; the
// destructor needs the stored pointer.
QMovie* StartMovie(QMovie* pMovie, QLabel* pLabel)
{
    // Runs only while the label shows.
    ShownMovie::Bind(pLabel, pMovie);
    return pMovie;
}

} // namespace

VideoPlayStatus::VideoPlayStatus(video_playmanualstatus* manual, QWidget* parent)
    : QWidget(parent)
    , m_pManual(manual)
{
    resize(262, 18);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMinimumHeight(17);
    setMaximumHeight(23);
    setAutoFillBackground(false);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    labelAlarm = new QLabel(this);
    labelAlarm->setObjectName(QStringLiteral("labelAlarm"));
    labelInstant = new QLabel(this);
    labelInstant->setObjectName(QStringLiteral("labelInstant"));
    labelInstant->setToolTip(tr("Instant Playback"));
    labelPauseing = new QLabel(this);
    labelPauseing->setObjectName(QStringLiteral("labelPauseing"));
    labelPauseing->setStatusTip(tr("Paused"));
    labelIntercom = new QLabel(this);
    labelIntercom->setObjectName(QStringLiteral("labelIntercom"));
    labelIntercom->setFixedSize(kItemWidth, kItemWidth);
    labelIntercom->setStatusTip(tr("Recording"));
    labelRecStatus = new QLabel(this);
    labelRecStatus->setObjectName(QStringLiteral("labelRecStatus"));
    labelRecStatus->setFixedSize(kItemWidth, kItemWidth);
    labelRecStatus->setStatusTip(tr("Recording"));
    labelRecTime = new QLabel(this);
    labelRecTime->setObjectName(QStringLiteral("labelRecTime"));
    labelRecTime->setTextFormat(Qt::AutoText);
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnClose->setToolTip(tr("Close"));
    btnClose->setStatusTip(tr("Close"));
    for (QWidget* p : {static_cast<QWidget*>(labelAlarm), static_cast<QWidget*>(labelInstant),
                       static_cast<QWidget*>(labelPauseing), static_cast<QWidget*>(labelIntercom),
                       static_cast<QWidget*>(labelRecStatus), static_cast<QWidget*>(labelRecTime),
                       static_cast<QWidget*>(btnClose)})
        pLayout->addWidget(p);

    setAttribute(Qt::WA_NativeWindow);
    // Painted from the style sheet: over the video there is no parent background to show through.
    setAttribute(Qt::WA_StyledBackground);
    // These names replace the ones given above, so a search for a child named "labelInstant" or
    // "btnClose" finds nothing.
    labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    setObjectName(QStringLiteral("VideoFrame"));
    setWindowOpacity(0.3);

    // Each item is hidden explicitly, because showing the strip would otherwise bring up all its
    // children with it.
    hide();
    labelRecStatus->hide();
    labelRecTime->hide();
    labelPauseing->hide();
    btnClose->hide();
    labelInstant->hide();
    labelIntercom->hide();
    labelAlarm->hide();

    m_pRecMovie = StartMovie(new QMovie(QStringLiteral(":/pic/gif/recording.gif")), labelRecStatus);
    m_pPauseMovie = StartMovie(new QMovie(QStringLiteral(":/pic/gif/pausing.gif")), labelPauseing);
    m_pIntercomMovie = StartMovie(new QMovie(QStringLiteral(":/pic/gif/intercom.gif")), labelIntercom);
    m_pAlarmMovie = StartMovie(new QMovie(QStringLiteral(":/pic/gif/alarm_live.gif")), labelAlarm);
}

VideoPlayStatus::~VideoPlayStatus()
{
    // The movies were created without a parent, so they are freed here.
    delete m_pRecMovie;
    delete m_pPauseMovie;
    delete m_pIntercomMovie;
    delete m_pAlarmMovie;
}

// The flag changes at once, the button normally only when the timer fires. OnTimeOut reads the
// flag and not the value of the call, so true followed quickly by false ends with the button
// hidden. A setter called in between runs Relayout and applies the new flag early.
void VideoPlayStatus::ShowCloseLater(bool bShow)
{
    m_bClose = bShow;
    QTimer::singleShot(kCloseDelayMs, this, &VideoPlayStatus::OnTimeOut);
}

// Like the other setters, this changes its own flag only, so several states can be on together;
// Relayout settles which items give way.
void VideoPlayStatus::SetRecording(bool bOn)
{
    m_bRecording = bOn;
    Relayout();
}

void VideoPlayStatus::SetPaused(bool bOn)
{
    m_bPaused = bOn;
    Relayout();
}

void VideoPlayStatus::SetInstant(bool bOn)
{
    m_bInstant = bOn;
    Relayout();
}

void VideoPlayStatus::SetIntercom(bool bOn)
{
    m_bIntercom = bOn;
    Relayout();
}

void VideoPlayStatus::SetAlarm(bool bOn)
{
    m_bAlarm = bOn;
    Relayout();
}

// Relayout runs last and decides from the same flags, so its result is the one that stays.
void VideoPlayStatus::OnTimeOut()
{
    if (m_bClose) {
        btnClose->show();
        show();
    } else if (m_bRecording || m_bPaused || m_bInstant || m_bIntercom || m_bAlarm) {
        btnClose->hide();
        show();
    } else {
        hide();
    }
    Relayout();
}

// Counts flags, not visible labels. Alarm and recording enter both sums and so take 32 pixels
// each, and recording adds 38 for the time: recording alone gives 16 + 38 + 16 = 70, and with
// pause 86. Close alone gives 16. With nothing on the result is 1, which Relayout takes as the
// sign to hide the strip.
int VideoPlayStatus::WidthFor(bool bAlarm, bool bRecording, bool bPaused, bool bClose, bool bInstant,
                              bool bIntercom)
{
    const int nShown = int(bAlarm) + int(bRecording) + int(bPaused) + int(bClose) + int(bInstant) + int(bIntercom);
    if (nShown == 0)
        return 1;
    const int nMarks = int(bAlarm) + int(bRecording);
    return kItemWidth * nMarks + (bRecording ? kTimeWidth : 0) + kItemWidth * nShown;
}

void VideoPlayStatus::Relayout()
{
    // Items in display order; a later rule may hide what an earlier one
    // showed (the pause hides the time, the instant picture the alarm).
    labelAlarm->setVisible(m_bAlarm);
    labelRecStatus->setVisible(m_bRecording);
    labelRecTime->setVisible(m_bRecording);
    labelPauseing->setVisible(m_bPaused);
    if (m_bPaused)
        labelRecTime->hide();
    btnClose->setVisible(m_bClose);
    labelInstant->setVisible(m_bInstant);
    if (m_bInstant)
        labelAlarm->hide();
    labelIntercom->setVisible(m_bIntercom);

    const int nWidth = WidthFor(m_bAlarm, m_bRecording, m_bPaused, m_bClose, m_bInstant, m_bIntercom);
    // The narrowest strip with an item is 16 wide, so a width above 1 means that at least one flag
    // is set.
    setVisible(nWidth > 1);
    resize(nWidth, height());
    update();
    // Sent on every call, even if the width stayed the same, so a receiver must cope with repeats.
    emit size_changed();
}

void VideoPlayStatus::enterEvent(QEvent* event)
{
    // Gives the strip its own arrow, as it would otherwise take over the cursor of its parent.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}
