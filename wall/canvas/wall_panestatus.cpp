/*
 * Shows a row of small indicators whose width follows the number of visible ones. All start
 * hidden, and SetStatus switches four of them and resizes the strip, touching just what differs
 * from the current state.
 */
#include "wall_panestatus.h"
#include "ui_wall_panestatus.h"

#include "framework/shown_movie.h"

#include <QEvent>
#include <QMovie>

WallPaneStatus::WallPaneStatus(QWidget* parent, bool bNative)
    : QWidget(parent)
    , ui(new Ui::WallPaneStatus)
{
    ui->setupUi(this);
    if (bNative)
        setAttribute(Qt::WA_NativeWindow);
    ui->btnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->labelAudioOut->setStyleSheet(
        QStringLiteral("QLabel{min-width:16px; max-width:16px; min-height:16px; max-height:16px;"
                       " background-image: url(:/pic/status/wall_audioout_status.png);"
                       " color: #FFFFFF; border: 0px;}"));

    // Created without a parent, so the destructor has to delete it.
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/alarm.gif"));
    // Runs only while the label shows.
    ShownMovie::Bind(ui->labelAlarming, m_pMovie);

    ui->btnClose->hide();
    ui->labelStatus->hide();
    ui->labelAudioOut->hide();
    ui->btnAlarm->hide();
    ui->labelAlarming->hide();

    ui->btnClose->installEventFilter(this);
}

WallPaneStatus::~WallPaneStatus()
{
    delete ui;
    delete m_pMovie;
}

int WallPaneStatus::SetStatus(bool bClose, bool bStatus, bool bAlarming, bool bAudioOut)
{
    // Nothing is painted again when nothing changes.
    bool bChanged = false;
    const auto setShown = [&bChanged](QWidget* pWidget, bool bShow) {
        // True when the state has to change, as one side says hidden and the other shown. isHidden
        // is the widget's own flag; isVisible would also be false while an ancestor is hidden and
        // so report changes that are none.
        if (pWidget->isHidden() == bShow) {
            pWidget->setVisible(bShow);
            bChanged = true;
        }
    };
    setShown(ui->btnClose, bClose);
    setShown(ui->labelStatus, bStatus);
    setShown(ui->labelAlarming, bAlarming);
    setShown(ui->labelAudioOut, bAudioOut);

    const int nShown = int(bClose) + int(bStatus) + int(bAlarming) + int(bAudioOut);
    // Three items give 48 pixels.
    const int nWidth = nShown > 0 ? nShown * 16 : 1;
    if (width() != nWidth)
        resize(nWidth, height());
    else if (bChanged)
        update();
    return nShown;
}

QFrame* WallPaneStatus::GetFrame() const
{
    return ui->frame;
}

QLabel* WallPaneStatus::GetAlarmingLabel() const
{
    return ui->labelAlarming;
}

QPushButton* WallPaneStatus::GetAlarmButton() const
{
    return ui->btnAlarm;
}

QLabel* WallPaneStatus::GetAudioOutLabel() const
{
    return ui->labelAudioOut;
}

QLabel* WallPaneStatus::GetStatusLabel() const
{
    return ui->labelStatus;
}

QPushButton* WallPaneStatus::GetCloseButton() const
{
    return ui->btnClose;
}

bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    // The cursor is set on the strip, and the button shows it as long as it has none of its own.
    // This replaces a resize cursor inherited from the pane.
    if (watched == ui->btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    // The event is just observed: the button still receives it.
    return false;
}
