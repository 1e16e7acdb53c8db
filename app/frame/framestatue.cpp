/*
 * Fills a strip with login data, the newest alarm and two buttons that toggle download windows. An
 * alarm record goes through ShowLatestAlarm into ShowAlarm, which sets the labels and the badge
 * fields; the badge itself is drawn in paintEvent, so a change to those fields has to be followed
 * by update(). InitStatus wipes the alarm part and reads the user again. The recording download
 * window is built late, so flags meant for it are stored and replayed when it appears.
 */
#include "framestatue.h"
#include "framework/window_front.h"

#include "alarm/alarmrecord_form.h"

#include "framework/shown_movie.h"
#include "playback/multi_downloadchnpanel.h"
#include "playback/multi_downloadwindow.h"
#include "playback/task/task_window.h"
#include "framework/popinfo.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/session/beans_session.h"
#include "svc/servicemanager.h"
#include "ui_framestatue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QThread>

namespace {

// One reader shared by all strips. As a function-local static it exists from the first call on, so
// it can be installed before any strip is built; until then it is empty.
std::function<QString(int, qint64)>& TypeTextReader()
{
    static std::function<QString(int, qint64)> s_fn;
    return s_fn;
}

} // namespace

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::FrameStatue)
{
    // 1.
    m_pUi->setupUi(this);
    // Renaming has to wait until setupUi has run, since setupUi assigns the form's own names. The
    // m_pUi pointers stay valid whatever the object name is.
    m_pUi->downBtn->setObjectName(QStringLiteral("FrameTask"));
    m_pUi->multiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    m_pUi->btnAlarmPage->setObjectName(QStringLiteral("FrameAlarmPage"));
    m_pUi->alarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    m_pUi->InfoBtn->hide();
    m_pUi->widget->hide();

    // 2, 3. The task window and the recording download window, made once and
    // toggled by their buttons.
    connect(m_pUi->downBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    m_pTaskWindow = new TaskWindow(this);
    // The strip is the parent and so frees the window, but without Qt::Window the task list would
    // be drawn inside the strip as a child widget.
    m_pTaskWindow->setWindowFlags(m_pTaskWindow->windowFlags() | Qt::Window);
    m_pTaskWindow->hide();
    m_pUi->downBtn->setIcon(QIcon(QStringLiteral(":/pic/bigbtn/download_play_normal.png")));
    m_pUi->downBtn->setIconSize(QSize(20, 20));
    connect(m_pUi->multiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    m_pUi->multiDownBtn->setIcon(QIcon(QStringLiteral(":/picwhite/button/download_normal.png")));
    m_pUi->multiDownBtn->setIconSize(QSize(20, 20));

    // 4. The downloading animation stands in for the task button.
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/downloading.gif"));
    // Runs only while the label shows.
    ShownMovie::Bind(m_pUi->lblDownloading, m_pMovie);
    m_pUi->lblDownloading->hide();
    // A label has no clicked signal. eventFilter turns a press on it into the task button's
    // action, as that button is hidden while the label shows.
    m_pUi->lblDownloading->installEventFilter(this);

    // 5.
    InitStatus();

    // 6.
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);

    // 7.
    m_pUi->alarmBtn->hide();
    m_pUi->downBtn->show();
    m_pUi->multiDownBtn->show();
    m_pUi->btnAlarmPage->hide();
    m_pUi->user->show();

    // 8.
    m_bBadge = false;
    m_strBadge.clear();
    // eventFilter checks against this same list, so a widget added to AlarmWidgets gets both the
    // filter and the reaction.
    for (QWidget* pWidget : AlarmWidgets())
        pWidget->installEventFilter(this);
}

FrameStatue::~FrameStatue()
{
    // The movie was made without a parent and needs deleting by hand. Deleting m_pUi frees just
    // the struct of pointers; the widgets go with the strip as its children.
    delete m_pMovie;
    delete m_pUi;
}

QList<QWidget*> FrameStatue::AlarmWidgets() const
{
    return {m_pUi->lblevel, m_pUi->widget, m_pUi->lblTime, m_pUi->lblSrc, m_pUi->lblType};
}

QPushButton* FrameStatue::MultiDownloadButton() const
{
    return m_pUi->multiDownBtn;
}

MultiDownloadWindow* FrameStatue::MultiDownloadWin()
{
    if (!m_pMultiDownload) {
        m_pMultiDownload = new MultiDownloadWindow(this);
        m_pMultiDownload->hide();
        // Replays what was told before the window existed. After OnHideCollect(true) the field is
        // 1 and true is passed on; at -1 the window keeps its own default.
        if (m_nHideCollect >= 0)
            m_pMultiDownload->OnHideShowCollectPanel(m_nHideCollect != 0);
        if (m_nHideChnCollect >= 0)
            m_pMultiDownload->GroupPanel()->OnShowColFlag(m_nHideChnCollect != 0);
    }
    return m_pMultiDownload;
}

void FrameStatue::OnHideCollect(bool bHide)
{
    // Stored even when the window exists, so the field holds the latest flag in either case.
    m_nHideCollect = bHide ? 1 : 0;
    if (m_pMultiDownload)
        m_pMultiDownload->OnHideShowCollectPanel(bHide);
}

void FrameStatue::OnHideChnCollectButton(bool bHide)
{
    m_nHideChnCollect = bHide ? 1 : 0;
    if (m_pMultiDownload)
        m_pMultiDownload->GroupPanel()->OnShowColFlag(bHide);
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    // Called for its side effect: it makes sure m_pMultiDownload is set before the lines below use
    // it.
    MultiDownloadWin();
    if (m_pMultiDownload->isHidden()) {
        m_pMultiDownload->show();
        m_pMultiDownload->setWindowState(m_pMultiDownload->windowState() | Qt::WindowActive);
        WindowFront::Activate(m_pMultiDownload);
    } else {
        m_pMultiDownload->hide();
    }
}

QPushButton* FrameStatue::TaskButton() const
{
    return m_pUi->downBtn;
}

void FrameStatue::showDownLoadWin_slot()
{
    // isHidden() is false for a minimized window, so a click then hides it instead of bringing it
    // back up.
    if (m_pTaskWindow->isHidden()) {
        m_pTaskWindow->show();
        WindowFront::Activate(m_pTaskWindow);
        m_pTaskWindow->raise();
    } else {
        m_pTaskWindow->hide();
    }
}

void FrameStatue::OnShowTask(int lTaskType)
{
    // Picks the page before showing, so the window opens on it. Unlike the button's slot this one
    // does not toggle: a second notice leaves the window open.
    m_pTaskWindow->ShowTab(lTaskType);
    m_pTaskWindow->show();
    WindowFront::Activate(m_pTaskWindow);
    m_pTaskWindow->raise();
}

void FrameStatue::OnUpdateDownloadStatus()
{
    const bool bDownloading = m_pTaskWindow->IsDownloading();
    // Swaps just on a change: with downloads running, a repeated notice finds downBtn hidden
    // already and does nothing.
    if (bDownloading && m_pUi->downBtn->isVisible()) {
        m_pUi->downBtn->hide();
        m_pUi->lblDownloading->show();
    } else if (!bDownloading && m_pUi->lblDownloading->isVisible()) {
        m_pUi->downBtn->show();
        m_pUi->lblDownloading->hide();
    }
}

QWidget* FrameStatue::DownloadingLabel() const
{
    return m_pUi->lblDownloading;
}

QPushButton* FrameStatue::AlarmPageButton() const
{
    return m_pUi->btnAlarmPage;
}

QPushButton* FrameStatue::AlarmButton() const
{
    return m_pUi->alarmBtn;
}

void FrameStatue::SetTypeTextReader(std::function<QString(int, qint64)> fnReader)
{
    TypeTextReader() = std::move(fnReader);
}

QString FrameStatue::LevelText(int nLevel)
{
    // Levels count from 0 but are shown from 1: 0 gives "Level 1", 4 gives "Level 5". Anything
    // else, such as 5, is logged and gives an empty text.
    if (nLevel < 0 || nLevel > 4) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "framestatue",
                                __LINE__, QStringLiteral("Invalid alarm level [%1]").arg(nLevel));
        return QString();
    }
    return tr("Level %1").arg(nLevel + 1);
}

QColor FrameStatue::LevelColor(int nLevel)
{
    return AlarmRecordForm::GetAlarmLevelColor(nLevel);
}

void FrameStatue::InitStatus()
{
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    m_pUi->user->setText(tr("Server Address: %1    Device Model: %2    Version: %3")
                             .arg(QString::fromStdString(oUser.strServerIp), QString::fromStdString(oUser.strDevModel),
                                  QString::fromStdString(oUser.strDevVersion)));
    // The alarm on display belongs to the previous login, so badge, labels and square go together.
    m_bBadge = false;
    m_strBadge.clear();
    m_pUi->lblevel->clear();
    m_pUi->lblTime->clear();
    m_pUi->lblSrc->clear();
    m_pUi->lblType->clear();
    m_pUi->widget->hide();
    update();
}

void FrameStatue::ShowLatestAlarm(CAlarmBean* pAlarm)
{
    if (!pAlarm)
        return;
    // Translates the service's record into the strip's own type, so ShowAlarm works without a
    // service record; strings are taken as UTF-8.
    FrameStatueAlarm oAlarm;
    oAlarm.nType = pAlarm->nAlarmType;
    oAlarm.lSubType = static_cast<qint64>(pAlarm->nSubType);
    oAlarm.nLevel = pAlarm->nLevel;
    oAlarm.strTime = QString::fromStdString(pAlarm->strAlarmTime);
    oAlarm.strSource = QString::fromStdString(pAlarm->strSource);
    oAlarm.nCount = pAlarm->nAlarmCount;
    ShowAlarm(oAlarm);
}

void FrameStatue::ShowAlarm(const FrameStatueAlarm& oAlarm)
{
    // Calling an empty std::function throws, so without an installed reader the type text stays
    // empty.
    const QString strType = TypeTextReader() ? TypeTextReader()(oAlarm.nType, oAlarm.lSubType) : QString();
    if (oAlarm.nCount > 0) {
        m_pUi->lblevel->setText(QStringLiteral("%1").arg(LevelText(oAlarm.nLevel)));
        // The two leading spaces separate the labels and are part of the text, so TimeText,
        // SourceText and TypeText return them too.
        m_pUi->lblTime->setText(QStringLiteral("  %1").arg(oAlarm.strTime));
        m_pUi->lblSrc->setText(QStringLiteral("  %1").arg(oAlarm.strSource));
        m_pUi->lblType->setText(QStringLiteral("  %1").arg(strType));
    } else {
        // The last latest alarm was acknowledged: nothing of it stays.
        m_pUi->lblevel->clear();
        m_pUi->lblTime->clear();
        m_pUi->lblSrc->clear();
        m_pUi->lblType->clear();
    }

    // Set even for a count of 0, where the square is hidden again below; LevelColorShown then
    // still reports this level's colour.
    m_oLevelColor = LevelColor(oAlarm.nLevel);
    QPalette oPal = m_pUi->widget->palette();
    oPal.setColor(QPalette::Window, QColor(m_oLevelColor.red(), m_oLevelColor.green(), m_oLevelColor.blue(), 255));
    m_pUi->widget->setPalette(oPal);
    // A child widget does not paint its palette's window colour by itself; without this the square
    // would stay see-through.
    m_pUi->widget->setAutoFillBackground(true);
    m_pUi->widget->show();

    // A count of 99 shows "99", 100 shows "99+", and 0 or less removes both badge and square.
    if (oAlarm.nCount > 99) {
        m_bBadge = true;
        m_strBadge = QStringLiteral("99+");
    } else if (oAlarm.nCount >= 1) {
        m_bBadge = true;
        m_strBadge = QString::number(oAlarm.nCount);
    } else {
        m_pUi->widget->hide();
        m_bBadge = false;
        m_strBadge.clear();
    }
    // The badge is no widget, so changing its text triggers no repaint by itself.
    update();
}

QString FrameStatue::LevelLabelText() const
{
    return m_pUi->lblevel->text();
}

QString FrameStatue::TimeText() const
{
    return m_pUi->lblTime->text();
}

QString FrameStatue::SourceText() const
{
    return m_pUi->lblSrc->text();
}

QString FrameStatue::TypeText() const
{
    return m_pUi->lblType->text();
}

QString FrameStatue::UserText() const
{
    return m_pUi->user->text();
}

bool FrameStatue::IsLevelSquareVisible() const
{
    // isHidden() asks for the square's own flag, so the answer holds even while the strip is not
    // on screen; isVisible() would be false then.
    return !m_pUi->widget->isHidden();
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    // A watched object that is no widget casts to null, which is not in the list. The press is not
    // consumed: the base call below lets it travel on.
    if (event->type() == QEvent::MouseButtonPress && AlarmWidgets().contains(qobject_cast<QWidget*>(watched)))
        emit sigShow_alarm_record();
    else if (event->type() == QEvent::MouseButtonPress && watched == m_pUi->lblDownloading)
        showDownLoadWin_slot();
    return QWidget::eventFilter(watched, event);
}

void FrameStatue::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_bBadge)
        return;
    // The badge hangs on alarmBtn's geometry, which can be read although the constructor hides the
    // button. With the button at (100, 5) the ellipse starts at (122, 6) and the separator line
    // stands at x = 154.
    const int x = m_pUi->alarmBtn->x();
    const int y = m_pUi->alarmBtn->y();
    QPainter p(this);
    p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen oPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(oPen);
    p.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    p.drawEllipse(x + 22, y + 1, 23, 17);
    const QString strText =
        QFontMetrics(QApplication::font()).elidedText(m_strBadge, Qt::ElideRight, m_pUi->alarmBtn->width() + 36);
    p.drawText(QRect(x + 25, y, 18, 18), Qt::AlignCenter, strText);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(x + 54, y + 3, x + 54, y + 30);
}
