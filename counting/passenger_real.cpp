/*
 * Counts people for the checked channels over the current day and shows the totals.
 * on_btnCount_clicked fixes the channel set and starts the first search; m_pSearchTimer then
 * repeats it every 30 seconds. While a search runs, m_pProgressTimer polls it each second until
 * OnStopSearchData fetches the records, closes the search and hands one sample to the labels and
 * the chart. These steps share m_lSearchId and m_oSearchCond, and at most one search is open at a
 * time. The play bar's signals are wired to the panes and to the tab's full-screen switch.
 */
#include "passenger_real.h"

#include "customplotreal.h"
#include "passenger_panels.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "video/live_video_manager.h"
#include "video/playctrl_layout.h"
#include "video/screen_ids.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void errorNotice(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
}

QFrame* frame(QWidget* parent, const char* styleName)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setObjectName(QLatin1String(styleName));
    return f;
}

} // namespace

// ---- play bar ----

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(42);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    QFrame* pFrame = frame(this, "PlayCtrlPanel");
    pOuter->addWidget(pFrame);
    auto* pGrid = new QHBoxLayout(pFrame);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    btnLayout = new QPushButton(pFrame);
    btnLayout->setObjectName(QStringLiteral("btnLayout"));
    btnLayout->setToolTip(tr("Layout"));
    btnCloseAll = new QPushButton(pFrame);
    btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    btnCloseAll->setToolTip(tr("Close All Windows"));
    auto* pDivider = new QLabel(pFrame);
    pDivider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    btnFullScreen = new QPushButton(pFrame);
    btnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    pGrid->addWidget(btnLayout);
    pGrid->addWidget(btnCloseAll);
    pGrid->addStretch();
    pGrid->addWidget(pDivider);
    pGrid->addWidget(btnFullScreen);
    m_pLayout = new PlayCtrlLayout(this, true);
    m_pLayout->hide();
    btnFullScreen->setCheckable(true);
    btnFullScreen->setToolTip(tr("Full Screen"));
    connect(btnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(btnCloseAll, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    connect(btnFullScreen, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_fullscreen);
}

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    m_pLayout->show();
    m_pLayout->raise();
    // The button's position is relative to pFrame, which fills this bar without margins, so the
    // bar can map it. The chooser's bottom edge lands 5 pixels above the button: with the button
    // at y 900 and a chooser 100 high, it is moved to 795. It is shown first so that its height is
    // laid out by then.
    const QPoint at = mapToGlobal(btnLayout->pos());
    m_pLayout->move(at.x(), at.y() - m_pLayout->height() - 5);
}

// A click toggles the checkable button by itself, but Escape and the panes also switch full
// screen, so the tab sets the real state here. setChecked does not emit clicked, so this starts no
// new switch.
void PassengerRealPlayCtrl::SetFullScreenState(bool bFull)
{
    btnFullScreen->setChecked(bFull);
    btnFullScreen->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

// ---- real-time tab ----

PassengerReal::PassengerReal(QWidget* parent) : QWidget(parent)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    pMain->addWidget(splitter);

    // A QSplitter takes in widgets created as its children, in order of creation. The left frame
    // must therefore be made before the right one, and neither is added by hand.
    frame_left = frame(splitter, "PanelBackgroud");
    auto* pLeft = new QVBoxLayout(frame_left);
    pLeft->setContentsMargins(1, 1, 1, 1);
    pLeft->setSpacing(0);
    auto* btnVideoChn = new QPushButton(tr("Video Channel"), frame_left);
    btnVideoChn->setObjectName(QStringLiteral("PanelCtrl"));
    oGrouppanel = new PassengerRealChnPanel(frame_left);
    oGrouppanel->setObjectName(QStringLiteral("oGrouppanel"));
    auto* btnCount = new QPushButton(tr("Count"), frame_left);
    btnCount->setObjectName(QStringLiteral("btnPublic"));
    auto* pCountRow = new QVBoxLayout;
    pCountRow->setContentsMargins(10, 10, 10, 10);
    pCountRow->addWidget(btnCount);
    pLeft->addWidget(btnVideoChn);
    pLeft->addWidget(oGrouppanel, 1);
    pLeft->addLayout(pCountRow);

    QFrame* frame_right = frame(splitter, "PanelBackgroud");
    auto* pRight = new QVBoxLayout(frame_right);
    pRight->setContentsMargins(0, 0, 0, 0);
    pRight->setSpacing(0);
    oVideoPlay = new LiveVideoManager(frame_right);
    oPassPlayCtrl = new PassengerRealPlayCtrl(frame_right);
    pRight->addWidget(oVideoPlay, 1);
    pRight->addWidget(oPassPlayCtrl);

    QFrame* frame_real = frame(frame_right, "PanelBackgroud3");
    frame_real->setMinimumHeight(240);
    auto* pReal = new QHBoxLayout(frame_real);
    pReal->setContentsMargins(0, 0, 0, 0);
    pReal->setSpacing(0);
    QFrame* real_statics = frame(frame_real, "");
    real_statics->setFixedWidth(350);
    auto* pStatics = new QVBoxLayout(real_statics);
    pStatics->setContentsMargins(0, 0, 0, 0);
    QFrame* frame_remain = frame(real_statics, "PanelBorderRightTop");
    auto* pRemain = new QVBoxLayout(frame_remain);
    pRemain->setSpacing(30);
    pRemain->setContentsMargins(0, 30, 0, 10);
    auto* pRemainTop = new QVBoxLayout;
    pRemainTop->setSpacing(6);
    auto* label_picTop = new QLabel(frame_remain);
    label_picTop->setObjectName(QStringLiteral("RealRemainArea"));
    label_remainValue = new QLabel(frame_remain);
    label_remainValue->setObjectName(QStringLiteral("PeopleRealRemainVaue"));
    label_remainValue->setMinimumSize(48, 48);
    label_remainValue->setAlignment(Qt::AlignCenter);
    auto* btnRemain = new QPushButton(tr("People Remaining"), frame_remain);
    btnRemain->setObjectName(QStringLiteral("PeopleRealRemain"));
    btnRemain->setMaximumWidth(200);
    auto* label_picBottom = new QLabel(frame_remain);
    label_picBottom->setObjectName(QStringLiteral("RealRemainArea"));
    for (QWidget* w : {static_cast<QWidget*>(label_picTop), static_cast<QWidget*>(label_remainValue),
                       static_cast<QWidget*>(btnRemain), static_cast<QWidget*>(label_picBottom)})
        pRemainTop->addWidget(w, 0, Qt::AlignHCenter);
    pRemain->addLayout(pRemainTop);
    auto* pForm = new QFormLayout;
    pForm->setHorizontalSpacing(10);
    pForm->setVerticalSpacing(10);
    auto* btnEnter = new QPushButton(tr("People Entered"), frame_remain);
    btnEnter->setObjectName(QStringLiteral("PeopleRealEnter"));
    auto* btnLeft = new QPushButton(tr("People Left"), frame_remain);
    btnLeft->setObjectName(QStringLiteral("PeopleRealLeft"));
    label_enter = new QLabel(frame_remain);
    label_left = new QLabel(frame_remain);
    for (QLabel* l : {label_enter, label_left}) {
        l->setObjectName(QStringLiteral("CommonLabelColor"));
        l->setMinimumWidth(20);
    }
    pForm->addRow(btnEnter, label_enter);
    pForm->addRow(btnLeft, label_left);
    auto* pFormRow = new QHBoxLayout;
    pFormRow->addSpacing(28);
    pFormRow->addLayout(pForm);
    pFormRow->addStretch();
    pRemain->addLayout(pFormRow);
    pStatics->addWidget(frame_remain);
    pReal->addWidget(real_statics);

    QFrame* frame_chart = frame(frame_real, "PanelBorderLeft");
    auto* pChart = new QVBoxLayout(frame_chart);
    pChart->setContentsMargins(10, 10, 10, 10);
    pChart->setSpacing(0);
    auto* pChartRow = new QHBoxLayout;
    pChartRow->setSpacing(0);
    auto* pYLabels = new QVBoxLayout;
    pYLabels->setContentsMargins(0, 10, 0, 10);
    label_yMax = new QLabel(QStringLiteral("10"), frame_chart);
    label_yZero = new QLabel(QStringLiteral("0"), frame_chart);
    for (QLabel* l : {label_yMax, label_yZero}) {
        l->setObjectName(QStringLiteral("CommonLabelColor"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    label_yMax->setMinimumWidth(80);
    pYLabels->addWidget(label_yMax);
    pYLabels->addStretch();
    pYLabels->addWidget(label_yZero);
    real_chart = new CustomPlotReal(frame_chart);
    real_chart->setObjectName(QStringLiteral("PanelBackgroud"));
    pChartRow->addLayout(pYLabels);
    pChartRow->addWidget(real_chart, 1);
    auto* pXLabels = new QHBoxLayout;
    pXLabels->setContentsMargins(60, 0, 0, 0);
    label_xBegin = new QLabel(frame_chart);
    label_xEnd = new QLabel(frame_chart);
    label_xBegin->setObjectName(QStringLiteral("CommonLabelColor1"));
    label_xEnd->setObjectName(QStringLiteral("CommonLabelColor1"));
    pXLabels->addWidget(label_xBegin);
    pXLabels->addStretch();
    pXLabels->addWidget(label_xEnd);
    pChart->addLayout(pChartRow, 1);
    pChart->addLayout(pXLabels);
    pReal->addWidget(frame_chart, 1);
    pRight->addWidget(frame_real);
    // These act as weights: the splitter shares out its real width at about 130 to 400.
    splitter->setSizes({130, 400});

    oVideoPlay->Init(ScreenId::kCounting, true, 0);
    m_pSearchTimer = new QTimer(this);
    m_pSearchTimer->setInterval(30000);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setInterval(1000);
    connect(m_pSearchTimer, &QTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
    connect(btnCount, &QPushButton::clicked, this, &PassengerReal::on_btnCount_clicked);
    connect(oGrouppanel, &LiveVideoBasePanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGrouppanel, &LiveVideoBasePanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::sel_chn, oGrouppanel, &DevicePanel::OnSetSelectChn);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(oPassPlayCtrl->LayoutChooser(), &PlayCtrlLayout::OnClickLayout, oVideoPlay, &VideoManager::SetPaneLayout);
    connect(oPassPlayCtrl, &PassengerRealPlayCtrl::sig_closeall, oVideoPlay, &VideoManager::OnCloseAllInThread);
    connect(oPassPlayCtrl, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    connect(real_chart, &CustomPlotReal::update_axislabel, this, &PassengerReal::OnUpdateXYlabels);
    for (QLabel* l : {label_remainValue, label_enter, label_left})
        l->setText(QStringLiteral("--"));
    oVideoPlay->SetSelPane(0);
}

PassengerReal::~PassengerReal() = default;

// The progress timer runs from a successful search start until that search is fetched or dropped,
// so while it is active m_lSearchId names an open search.
bool PassengerReal::IsSearching() const
{
    return m_pProgressTimer->isActive();
}

// Stays true between two searches, and after a failed one, until StopCounting.
bool PassengerReal::IsCounting() const
{
    return m_pSearchTimer->isActive();
}

QString PassengerReal::RemainText() const { return label_remainValue->text(); }
QString PassengerReal::EnterText() const { return label_enter->text(); }
QString PassengerReal::LeftText() const { return label_left->text(); }
QString PassengerReal::XBeginText() const { return label_xBegin->text(); }
QString PassengerReal::XEndText() const { return label_xEnd->text(); }
QString PassengerReal::YMaxText() const { return label_yMax->text(); }

void PassengerReal::ResetPage()
{
    oGrouppanel->ResetTree();
}

// The end is the next local midnight and is itself outside the day. It is taken from the calendar
// and not as start plus 86400, so a day on which the clocks change by an hour comes out as 23 or
// 25 hours. For 5 March 14:30 the result is 5 March 00:00 to 6 March 00:00.
void PassengerReal::DayOf(N_TIME_T nNow, N_TIME_T& nStart, N_TIME_T& nEnd)
{
    const QDate day = QDateTime::fromSecsSinceEpoch(nNow, Qt::LocalTime).date();
    nStart = QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    nEnd = QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

CPassengerRealData PassengerReal::MakeSample(const std::list<CTrafficStatisticsData>& records,
                                             const std::string& strTime)
{
    quint32 entered = 0, left = 0;
    for (const CTrafficStatisticsData& rec : records) {
        const quint32 n = std::min<quint32>(rec.nCount, 24);
        for (quint32 i = 0; i < n; ++i) {
            entered += rec.nEnterNum[i];
            left += rec.nLeftNum[i];
        }
    }
    CPassengerRealData sample;
    sample.nEnterCount = entered;
    // The numbers are unsigned: without this cap, 10 entered and 12 left would wrap to a huge
    // remainder. As it is, left becomes 10 and remaining 0. With 7 entered and 3 left nothing is
    // capped and 4 remain.
    sample.nLeftCount = std::min(left, entered);
    sample.nRemainCount = entered - sample.nLeftCount;
    sample.strTime = strTime;
    return sample;
}

void PassengerReal::on_btnCount_clicked()
{
    QList<qint64> ids;
    oGrouppanel->GetCheckedChnIds(ids, false, true);
    // Sets compare without regard to order. The same channels again change nothing, so the running
    // count keeps its samples.
    const QSet<qint64> set(ids.begin(), ids.end());
    if (set == m_setCountChnId)
        return;
    // The old count is stopped while m_lSearchId still belongs to it, and its samples are dropped,
    // so that two channel sets do not share a chart.
    StopCounting();
    real_chart->ClearSamples();
    oGrouppanel->SetCountingChannels(ids);
    m_setCountChnId = set;
    // With nothing checked the click was only a stop: neither timer runs and the counting list is
    // empty.
    if (ids.isEmpty())
        return;
    m_oSearchCond = CTrafficStatisticsCond();
    m_oSearchCond.lstChnId.assign(ids.begin(), ids.end());
    m_oSearchCond.nStatMode = 2;
    m_oSearchCond.nReportType = ReportType::kByDay;
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    DayOf(now, m_oSearchCond.nStartTime, m_oSearchCond.nEndTime);
    // The first search runs now rather than after 30 seconds. The timer starts even if that search
    // fails, which makes the next tick a retry.
    OnSearchPassengerReal();
    m_pSearchTimer->start();
}

void PassengerReal::OnSearchPassengerReal()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // A search still unfinished at the next tick is given up without a sample. It is stopped
    // before the new one starts, because m_lSearchId is then handed over for the new search.
    if (m_pProgressTimer->isActive()) {
        m_pProgressTimer->stop();
        pSvc->AvStopTrafficSearch(m_lSearchId);
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "passenger_real",
                                __LINE__, QStringLiteral("Stop last searching"));
    }
    const int rc = pSvc->AvSearchPassengerFlow(m_oSearchCond, m_lSearchId);
    if (rc == 0)
        m_pProgressTimer->start();
    else
        errorNotice(rc);
}

void PassengerReal::OnGetSearchProgress()
{
    if (!IsSearching())
        return; // a late read: the sample is in already
    unsigned progress = 0;
    const int rc = CServiceManager::GetInstance()->AvGetTreafficSearchPro(m_lSearchId, progress);
    // A failed read ends the search as well. OnStopSearchData then tries the fetch, and its result
    // decides between a sample and an error message.
    if (rc != 0 || progress == 100)
        OnStopSearchData();
}

void PassengerReal::OnStopSearchData()
{
    m_pProgressTimer->stop();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CTrafficStatisticsData> list;
    // The records are fetched before the search is closed, and it is closed whatever the fetch
    // returned, so none of the returns below leaves it open.
    const int rc = pSvc->AvGetTrafficData(m_lSearchId, list);
    pSvc->AvStopTrafficSearch(m_lSearchId);
    if (rc != 0) {
        errorNotice(rc);
        return;
    }
    // Without records the labels and the chart keep the last sample.
    if (list.empty())
        return;
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    const CPassengerRealData sample = MakeSample(list, CCommonUtil::GetLocalTimeString(now));
    label_remainValue->setText(QString::number(sample.nRemainCount));
    label_enter->setText(QString::number(sample.nEnterCount));
    label_left->setText(QString::number(sample.nLeftCount));
    real_chart->AddSample(sample);
    real_chart->SetupAxes();
    real_chart->DrawSeries();
}

void PassengerReal::StopCounting()
{
    m_pSearchTimer->stop();
    // If the progress timer is off, no search is open: none was started, or the last one has
    // already been fetched and closed.
    if (m_pProgressTimer->isActive()) {
        m_pProgressTimer->stop();
        CServiceManager::GetInstance()->AvStopTrafficSearch(m_lSearchId);
    }
}

void PassengerReal::OnSearchTimeout()
{
    // Today, however long the pause: the day that holds now.
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    // The end is exclusive, so a tick at exactly midnight moves to the new day. A count begun at
    // 23:50 covers the next day from its first tick at or after 00:00. A clock set back to before
    // the start moves the range too.
    if (now >= m_oSearchCond.nEndTime || now < m_oSearchCond.nStartTime)
        DayOf(now, m_oSearchCond.nStartTime, m_oSearchCond.nEndTime);
    OnSearchPassengerReal();
}

void PassengerReal::ClosePage()
{
    oVideoPlay->CloseAllPanes();
    // Cleared before ResetTree, so that the reset tree finds no counting channels to mark.
    oGrouppanel->ClearCountingChannels();
    oGrouppanel->ResetTree();
    StopCounting();
    // Without this, the next Count on the same channels would be taken as unchanged and start
    // nothing.
    m_setCountChnId.clear();
    real_chart->ClearSamples();
    real_chart->DrawSeries();
    for (QLabel* l : {label_remainValue, label_enter, label_left})
        l->setText(QStringLiteral("--"));
    OnUpdateXYlabels(QString(), QString(), 0, 10);
}

void PassengerReal::OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, uint ulYMinValue, uint ulYMaxValue)
{
    label_xBegin->setText(strXlabel1);
    label_xEnd->setText(strXlabel2);
    label_yZero->setText(QString::number(ulYMinValue));
    label_yMax->setText(QString::number(ulYMaxValue));
}

void PassengerReal::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        frame_left->hide();
        // Qt::Window makes the tab a top-level window, though its parent stays set. Changing the
        // flags hides the widget, and OnFullScreenTimeout shows it again 100 ms later.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PassengerReal::OnFullScreenTimeout);
    } else {
        m_bFullScreen = false;
        // Qt::SubWindow is not a top-level type, so the tab sits inside its parent again. The flag
        // change hides it here too, hence showNormal.
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        emit real_full_screen(TAB_PAGE_PASSENGER, false);
        frame_left->show();
    }
    // Whichever side asked for the switch, the play bar and the panes are both told the result.
    oPassPlayCtrl->SetFullScreenState(m_bFullScreen);
    oVideoPlay->SetFullScreen(m_bFullScreen);
}

void PassengerReal::OnFullScreenTimeout()
{
    // A second switch within the 100 ms has already put the tab back, and the late timer must not
    // enlarge it again.
    if (!m_bFullScreen)
        return;
    showFullScreen();
    // The tab is a window of its own now, but its parent still tells which screen the page is on,
    // so the tab covers that screen and not simply the primary one.
    QScreen* pScreen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        setGeometry(pScreen->geometry());
    emit real_full_screen(TAB_PAGE_PASSENGER, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    // Accepted for every key, so releases do not go on to the parent widget.
    event->accept();
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}
