/*
 * Builds the control bar and keeps its look in step with a state that others own. A click on pause
 * or resume swaps the two buttons at once, and UpdateSeqCtrl later overwrites that guess with the
 * real state of the sequence. The layout picker is created hidden with the bar, opens above its
 * button and closes whenever the bar is hidden.
 */
#include "live_playctrl.h"

#include "video/playctrl_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePlayCtrl"));
    resize(824, 42);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frame->setFixedHeight(42);
    pOuter->addWidget(frame);
    auto* pRow = new QHBoxLayout(frame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(2, 0, 2, 0);

    auto button = [&](const char* szName, const QString& strTip) {
        auto* pBtn = new QPushButton(frame);
        pBtn->setObjectName(QLatin1String(szName));
        pBtn->setToolTip(strTip);
        pBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A click on the bar leaves the keyboard focus where it was.
        pBtn->setFocusPolicy(Qt::NoFocus);
        pRow->addWidget(pBtn);
        return pBtn;
    };
    auto divider = [&]() {
        auto* pLabel = new QLabel(frame);
        pLabel->setObjectName(QStringLiteral("PlayCtrlDivider"));
        pRow->addWidget(pLabel);
    };
    // The two expanding spacers share the free width, which keeps the sequence buttons between the
    // left group and the full screen button.
    auto spacer = [&]() { pRow->addItem(new QSpacerItem(108, 18, QSizePolicy::Expanding, QSizePolicy::Minimum)); };

    btnLayout = button("btnLayout", tr("Layout"));
    btnSaveAs = button("SaveViewAs", tr("Save View"));
    divider();
    btnStop = button("CloseAll", tr("Close All Windows"));
    divider();
    btnSnapAll = button("SnapAll", tr("Snapshot All"));
    spacer();
    divider();
    btnPause = button("Pause", tr("Pause"));
    btnResume = button("Resume", tr("Resume"));
    divider();
    btnPrev = button("Previous", tr("Previous"));
    btnNext = button("Next", tr("Next"));
    divider();
    spacer();
    divider();
    btnFull = button("btnFullScreen", tr("Full Screen"));
    // A click flips the check mark by itself; SetFullScreenState then sets it to the page's actual
    // state.
    btnFull->setCheckable(true);

    connect(btnLayout, &QPushButton::clicked, this, &LivePlayCtrl::on_btnLayout_clicked);
    connect(btnPause, &QPushButton::clicked, this, &LivePlayCtrl::on_btnPause_clicked);
    connect(btnResume, &QPushButton::clicked, this, &LivePlayCtrl::on_btnResume_clicked);

    m_pLayout = new PlayCtrlLayout(this, true);
    m_pLayout->hide();
    SetPauseState(false);
    SetFullScreenState(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    // A deleted QObject removes itself from its parent's list, so the base destructor does not
    // delete the picker a second time.
    delete m_pLayout;
}

void LivePlayCtrl::SetPauseState(bool bPaused)
{
    // Exactly one of the two buttons is shown: Pause while running, Resume while paused.
    m_bPaused = bPaused;
    btnPause->setVisible(!bPaused);
    btnResume->setVisible(bPaused);
}

void LivePlayCtrl::SetFullScreenState(bool bFull)
{
    btnFull->setChecked(bFull);
    btnFull->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::UpdateSeqCtrl(bool bEnable, bool bPaused)
{
    // The hidden one of pause and resume is enabled as well, so a later swap needs no further
    // call.
    for (QPushButton* pBtn : {btnNext, btnPrev, btnPause, btnResume})
        pBtn->setEnabled(bEnable);
    SetPauseState(bPaused);
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    // Shown before it is moved, so that height() below is the size after layout.
    m_pLayout->show();
    m_pLayout->raise();
    const QPoint ptBtn = btnLayout->mapToGlobal(QPoint(0, 0));
    // Five pixels above the button: with the button at y = 1000 and a picker 200 high, the top
    // lands at 795.
    m_pLayout->move(ptBtn.x(), ptBtn.y() - m_pLayout->height() - 5);
}

void LivePlayCtrl::on_btnPause_clicked()
{
    SetPauseState(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    SetPauseState(false);
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    // The picker does not reopen when the bar is shown again.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}
