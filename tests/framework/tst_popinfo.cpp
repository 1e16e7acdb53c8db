/*
 * Checks the notice window through its public calls, its child widgets looked up by object name,
 * and slots invoked by name. A notice given to ShowMsg is displayed at once when the window is
 * free and queued otherwise; a timer tick, the Next button or the close button then moves the
 * queue on. init() hooks a recorder to already_show_msg and catches file URLs, so tests can
 * compare what was reported and opened with what the labels show. cleanup() destroys the single
 * instance, so that no queue, timer or connection reaches the next test or data row.
 */
#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include "svc/core/beans_core.h"
#include "svc/commonutil.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

namespace {

const char* const kAlarmIcon = "msg_alarm.png";
const char* const kInfoIcon = "msg_info.png";

// Receives what the file browser would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and emptied by init(), so the count is that of the current test.
    QList<QUrl> m_lstUrls;
public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so it must stay a slot
    // called "open" that takes one QUrl.
    void open(const QUrl& url) { m_lstUrls.append(url); }
};

// Marks what it translates in the notice window's context with "P:".
class PopInfoMark : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so other contexts keep their
        // usual text.
        return qstrcmp(pszContext, "PopInfo") == 0 ? QStringLiteral("P:") + QString::fromUtf8(pszSource) : QString();
    }
    // A translator with no loaded data counts as empty, and installTranslator() then returns false
    // and sends no language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest runs the private slots as tests, with init() and cleanup() around each data row. A slot
// ending in _data fills the table for the test of the same name.
class tst_PopInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowSetup();
    void firstNoticeAtCorner();
    void noticeOverActiveWindow();
    void noticeKinds_data();
    void noticeKinds();
    void queuedNoticeWaitsForTick();
    void nextShowsAtOnceAndRestartsTimer();
    void closeHandsOnQueuedNotices();
    void openButtonShowsTask();
    void openButtonOpensFolder();
    void historyButton();
    void longTextIsElided();
    void wholeTextShows_data();
    void wholeTextShows();
    void timeIsBuildTime();
    void showErrCode_data();
    void showErrCode();
    void showFileMsg_data();
    void showFileMsg();
    void releaseInstance();
    void textsFollowLanguage();

private:
    // GetInstance() makes the window when there is none, so after a release the next call to a
    // helper here works on a new one.
    PopInfo* Info() const { return PopInfo::GetInstance(); }
    // Gives null when no button has that name; windowSetup() relies on this to prove that names
    // are absent.
    QPushButton* Button(const char* pszName) const { return Info()->findChild<QPushButton*>(QLatin1String(pszName)); }
    QList<QLabel*> Labels() const { return Info()->findChildren<QLabel*>(QStringLiteral("Poplabel")); }
    // Both labels share a style name; the text label is the one that wraps.
    QLabel* FindLabel(bool bWrap) const
    {
        // A const list keeps the range loop from detaching the container.
        const QList<QLabel*> lstLabels = Labels();
        for (QLabel* pLabel : lstLabels) {
            if (pLabel->wordWrap() == bWrap)
                return pLabel;
        }
        return nullptr;
    }
    QLabel* TextLabel() const { return FindLabel(true); }
    QLabel* TimeLabel() const { return FindLabel(false); }
    QTimer* Timer() const { return Info()->findChild<QTimer*>(); }
    QString IconStyle() const { return Button("icon")->styleSheet(); }
    // Runs the timer's slot directly, so a test need not wait out the 3 seconds. The name is
    // resolved at run time: after a renaming of the slot this still compiles, but the check fails.
    void Tick() const { QVERIFY(QMetaObject::invokeMethod(Info(), "OnTimeout")); }
    // Top-left position that puts the window flush into the screen's bottom-right corner. On an
    // 800 x 600 screen a 324 x 171 window goes to (476, 429). It uses the window's present size,
    // so call it after the notice is laid out. Width and height are added because QRect::right()
    // and bottom() give the last pixel inside, one less.
    QPoint Corner() const
    {
        const QRect rc = QGuiApplication::primaryScreen()->geometry();
        return QPoint(rc.left() + rc.width() - Info()->width(), rc.top() + rc.height() - Info()->height());
    }

    // Copies of the notices reported through already_show_msg, in order of report. Notices passed
    // on by closing the window are in it too, though their text was never displayed.
    QList<PopMsg> m_lstShown;
    UrlCatcher m_catcher;
};

void tst_PopInfo::init()
{
    m_lstShown.clear();
    m_catcher.m_lstUrls.clear();
    // The connection dies with the window that cleanup() destroys, so connecting again here does
    // not record a notice twice.
    connect(Info(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_lstShown.append(msg); });
    // Without the handler a click on the open button would start the desktop's real file manager.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void tst_PopInfo::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    PopInfo::ReleaseInstance();
}

void tst_PopInfo::windowSetup()
{
    PopInfo* pInfo = Info();
    QVERIFY(pInfo->parent() == nullptr);
    QVERIFY(pInfo->isHidden());
    const Qt::WindowFlags flags = pInfo->windowFlags();
    // windowType() masks the hint bits out, which is why the hints are tested one by one on the
    // full flags.
    QCOMPARE(pInfo->windowType(), Qt::Tool);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::BypassWindowManagerHint);
    QVERIFY(pInfo->testAttribute(Qt::WA_TranslucentBackground));
    // Never takes the keyboard from the field the operator types into.
    QCOMPARE(pInfo->windowModality(), Qt::NonModal);
    QVERIFY(pInfo->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(flags & Qt::WindowDoesNotAcceptFocus);
    // A click on a child that accepts focus could move the keyboard as well, so the children are
    // checked along with the window.
    for (QWidget* pChild : pInfo->findChildren<QWidget*>())
        QCOMPARE(pChild->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pInfo->size(), QSize(324, 171));

    // Style names given after the form was built.
    QVERIFY(pInfo->findChild<QFrame*>(QStringLiteral("InfoBody")));
    QVERIFY(Button("PopFrameClosed"));
    QVERIFY(Button("icon"));
    QCOMPARE(Button("icon")->size(), QSize(32, 32));
    QCOMPARE(Button("PopInfoOpenBtn")->text(), QStringLiteral("Open Folder"));
    QCOMPARE(Button("PopInfoOpenBtn")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Button("btnOk")->text(), QStringLiteral("History"));
    QCOMPARE(Button("btnStep")->text(), QStringLiteral("Next"));
    QVERIFY(Button("btnStep")->minimumSize() == QSize(60, 25));
    QCOMPARE(Labels().size(), 2);
    // The old names must be gone from the widgets, yet two live on in the slot names
    // on_btnNext_clicked and on_btnOpen_clicked, which other tests invoke as strings.
    QVERIFY(!Button("btnClose") && !Button("btnNext") && !Button("btnHistory") && !Button("btnOpen"));

    QCOMPARE(Timer()->interval(), 3000);
    // A repeating timer serves the whole queue: each tick shows the next notice, and the tick that
    // finds nothing waiting hides the window and stops the timer.
    QVERIFY(!Timer()->isSingleShot());
    QVERIFY(!Timer()->isActive());
}

void tst_PopInfo::wholeTextShows_data()
{
    QTest::addColumn<QString>("strText");
    QTest::newRow("one line") << QStringLiteral("Saved.");
    QTest::newRow("rule of an account field")
        << QStringLiteral("Allowed: 1 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                          "hyphens (-), plus signs (+) and dots (.).");
    // 300 characters before PopMsg shortens them to its width limit, so the text shown depends on
    // the font.
    QTest::newRow("longest notice") << QString(QStringLiteral("word ")).repeated(60);
}

void tst_PopInfo::wholeTextShows()
{
    QFETCH(QString, strText);
    // A long notice first, so that a short one must shrink the window again.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QString(QStringLiteral("long ")).repeated(50)));
    // Taken while the long notice is up. The window must change its height by moving its top edge,
    // so this point has to be the same afterwards.
    const QPoint ptCorner = Info()->geometry().bottomRight();
    // The window is in use, so this notice only joins the queue; the Next slot called below brings
    // it up without a tick.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
    QVERIFY(QMetaObject::invokeMethod(Info(), "on_btnNext_clicked"));
    QLabel* pLabel = TextLabel();
    // The expected text goes through PopMsg too, since its constructor may have cut it.
    QCOMPARE(pLabel->text(), PopMsg(PopMsg::Kind::Failure, strText).strMsg);
    // Height the wrapped text takes at the label's real width. The 100000 only keeps the rectangle
    // from limiting it.
    const int nNeeded = pLabel->fontMetrics()
                            .boundingRect(QRect(0, 0, pLabel->width(), 100000), Qt::TextWordWrap, pLabel->text())
                            .height();
    QVERIFY2(pLabel->height() >= nNeeded, qPrintable(QStringLiteral("%1 < %2").arg(pLabel->height()).arg(nNeeded)));
    // Inside the window, above its buttons, and the corner stays.
    const QRect rcLabel(pLabel->mapTo(Info(), QPoint(0, 0)), pLabel->size());
    // The label may sit inside other widgets, so its rectangle was first mapped to window
    // coordinates.
    QVERIFY(Info()->rect().contains(rcLabel));
    // bottom() is the label's last row, hence the strict comparison: a label at y 40 with height
    // 60 ends at 99 and may touch a button at 100.
    QVERIFY(rcLabel.bottom() < Button("btnStep")->mapTo(Info(), QPoint(0, 0)).y());
    QCOMPARE(Info()->geometry().bottomRight(), ptCorner);
    QVERIFY(Info()->height() >= PopInfo::kHeight);
    // Short text must bring the window back to its least height after the long notice. With a line
    // spacing of 15, this holds for text that needs less than 45 pixels.
    if (nNeeded < 3 * pLabel->fontMetrics().lineSpacing())
        QCOMPARE(Info()->height(), int(PopInfo::kHeight));
}

void tst_PopInfo::firstNoticeAtCorner()
{
    const PopMsg msg(PopMsg::Kind::Info, QStringLiteral("Saved."));
    Info()->ShowMsg(msg);

    QVERIFY(Info()->isVisible());
    // No other window of the application is active here, so the screen's corner is used;
    // noticeOverActiveWindow() covers the other case.
    QCOMPARE(Info()->pos(), Corner());
    QCOMPARE(TextLabel()->text(), QStringLiteral("Saved."));
    QCOMPARE(TimeLabel()->text(), msg.strTime);
    QVERIFY(Timer()->isActive());
    QVERIFY(!Button("btnStep")->isEnabled());
    // Nothing waits: no "Next" to press.
    QVERIFY(Button("btnStep")->isHidden());
    QCOMPARE(m_lstShown.size(), 1);
    QCOMPARE(m_lstShown.first().strMsg, QStringLiteral("Saved."));

    // The next tick finds the queue empty.
    Tick();
    QVERIFY(Info()->isHidden());
    QVERIFY(!Timer()->isActive());
    // The closing tick shows nothing new and so must not report the last notice again.
    QCOMPARE(m_lstShown.size(), 1);
}

void tst_PopInfo::noticeKinds_data()
{
    QTest::addColumn<int>("kind");
    // QtTest stores the const char* icon names as QString, so the column must have that type.
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("openShown");
    QTest::addColumn<QString>("openText");
    QTest::newRow("failure") << 0 << kAlarmIcon << false << QString();
    QTest::newRow("information") << 1 << kInfoIcon << false << QString();
    QTest::newRow("file") << 2 << kInfoIcon << true << QStringLiteral("Open Folder");
    QTest::newRow("task") << 3 << kInfoIcon << true << QStringLiteral("View Task");
    // 7 is outside the kinds in the rows above and must fall back to the information icon without
    // an open button.
    QTest::newRow("other") << 7 << kInfoIcon << false << QString();
}

void tst_PopInfo::noticeKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    QFETCH(bool, openShown);
    QFETCH(QString, openText);

    // Each row gets the same folder, task type and file, so that only the kind can decide whether
    // the button shows and with which text.
    Info()->ShowMsg(PopMsg(static_cast<PopMsg::Kind>(kind), QStringLiteral("text"), QStringLiteral("/tmp"), 4, QStringLiteral("/tmp/a")));
    const QString strStyle = IconStyle();
    // The closing bracket belongs to the search, so that the whole file name has to match.
    QVERIFY2(strStyle.contains(QStringLiteral("url(:/pic/status/") + icon + QLatin1Char(')')), qPrintable(strStyle));
    QVERIFY(strStyle.contains(QStringLiteral("background-color: transparent; border: 0px;")));
    QCOMPARE(Button("PopInfoOpenBtn")->isVisible(), openShown);
    if (openShown)
        QCOMPARE(Button("PopInfoOpenBtn")->text(), openText);
}

void tst_PopInfo::queuedNoticeWaitsForTick()
{
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QStringLiteral("first")));
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("second")));
    QCOMPARE(TextLabel()->text(), QStringLiteral("first"));
    // Only waiting notices count; the one on display has already left the queue.
    QCOMPARE(Info()->GetQueueSize(), 1);
    QVERIFY(Button("btnStep")->isEnabled());
    QVERIFY(Button("btnStep")->isVisible());
    QCOMPARE(m_lstShown.size(), 1);

    // One tick takes one notice: the second replaces the first in place, and since nothing waits
    // behind it the Next button goes away.
    Tick();
    QCOMPARE(TextLabel()->text(), QStringLiteral("second"));
    QVERIFY(IconStyle().contains(QLatin1String(kInfoIcon)));
    QVERIFY(!Button("btnStep")->isEnabled());
    QVERIFY(Button("btnStep")->isHidden());
    QCOMPARE(m_lstShown.size(), 2);
    QVERIFY(Info()->isVisible());

    Tick();
    QVERIFY(Info()->isHidden());
    QCOMPARE(m_lstShown.size(), 2);
}

void tst_PopInfo::nextShowsAtOnceAndRestartsTimer()
{
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("first")));
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("second")));
    // A coarse timer may be off by 5% (150 ms) either way.
    QTest::qWait(400); // the display timer itself runs down meanwhile
    // After 400 ms about 2600 ms remain, at most 2750 with the timer's tolerance. A restarted
    // timer has at least 2850 left, so 2800 tells the two cases apart.
    QVERIFY(Timer()->remainingTime() < 2800);

    QTest::mouseClick(Button("btnStep"), Qt::LeftButton);
    QCOMPARE(TextLabel()->text(), QStringLiteral("second"));
    // Next must give the new notice its full time and not just the rest of the previous one's.
    QVERIFY(Timer()->remainingTime() > 2800);
    QVERIFY(!Button("btnStep")->isEnabled());
}

void tst_PopInfo::closeHandsOnQueuedNotices()
{
    const QStringList lstTexts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    for (const QString& strText : lstTexts)
        Info()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
    // Only "a" is displayed; "b", "c" and "d" wait.
    QCOMPARE(m_lstShown.size(), 1);

    // Closing drops the waiting notices from the window but still reports each through
    // already_show_msg, in queue order, so a listener misses none of them.
    QTest::mouseClick(Button("PopFrameClosed"), Qt::LeftButton);
    QVERIFY(Info()->isHidden());
    QVERIFY(!Timer()->isActive());
    QCOMPARE(Info()->GetQueueSize(), 0);
    QStringList lstSeen;
    for (const PopMsg& msg : qAsConst(m_lstShown))
        lstSeen << msg.strMsg;
    QCOMPARE(lstSeen, lstTexts);

    // The next notice reopens the window at the corner.
    Info()->move(10, 10);
    // The window was moved to (10, 10) while hidden, so the corner check below proves that showing
    // places it again.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("e")));
    QVERIFY(Info()->isVisible());
    QCOMPARE(Info()->pos(), Corner());
    QCOMPARE(TextLabel()->text(), QStringLiteral("e"));
}

void tst_PopInfo::noticeOverActiveWindow()
{
    QWidget oWindow;
    // Inside the screen (800 x 600 on the offscreen platform).
    oWindow.setGeometry(40, 40, 600, 400);
    oWindow.show();
    oWindow.activateWindow();
    // The place is chosen from the active window when the notice is shown, so activation must have
    // arrived before ShowMsg.
    QVERIFY(QTest::qWaitForWindowActive(&oWindow));
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("Saved.")));
    QVERIFY(Info()->isVisible());
    // In the window's bottom-right corner (no room beside it on the 800 x
    // 600 offscreen screen), not the screen's.
    const QRect rcWindow = oWindow.frameGeometry();
    // right() and bottom() name the last pixel inside, hence the + 1. For a frame of 600 x 400 at
    // (40, 40) the edges are 640 and 440, so a window of 324 x 171 goes to (316, 269) less the
    // margin on both axes.
    QCOMPARE(Info()->pos(), QPoint(rcWindow.right() + 1 - PopInfo::kAnchorMargin - Info()->width(),
                                   rcWindow.bottom() + 1 - PopInfo::kAnchorMargin - Info()->height()));
    QVERIFY(Info()->pos() != Corner());
}

void tst_PopInfo::openButtonShowsTask()
{
    QSignalSpy spyTask(Info(), &PopInfo::show_task);
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Task, QStringLiteral("Downloading."), QString(), 6, QString()));
    QTest::mouseClick(Button("PopInfoOpenBtn"), Qt::LeftButton);
    QCOMPARE(spyTask.count(), 1);
    // The signal carries the task type from the notice, here 6, as its first argument.
    QCOMPARE(spyTask.first().first().toInt(), 6);
    QVERIFY(m_catcher.m_lstUrls.isEmpty());
}

void tst_PopInfo::openButtonOpensFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strFile = dir.filePath(QStringLiteral("snap.jpg"));
    QString strSelect;
    // Fills strSelect, the second path that a file notice carries beside its folder. The file
    // itself is never created, as only its path matters here.
    CCommonUtil::ConvertFolderPath(strFile, strSelect);
    QSignalSpy spyTask(Info(), &PopInfo::show_task);

    Info()->ShowMsg(PopMsg(PopMsg::Kind::File, QStringLiteral("Saved."), dir.path(), -1, strSelect));
    QTest::mouseClick(Button("PopInfoOpenBtn"), Qt::LeftButton);
    QCOMPARE(m_catcher.m_lstUrls.size(), 1);
    // The folder is opened, not the file. Comparing local absolute paths avoids differences in how
    // the URL is written.
    QCOMPARE(m_catcher.m_lstUrls.first().toLocalFile(), QDir(dir.path()).absolutePath());
    QCOMPARE(spyTask.count(), 0);

    // An information notice hides the button but keeps the stored file.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("Done.")));
    // The "Done." notice was queued behind the file notice, so a tick is needed to display it.
    Tick();
    QCOMPARE(TextLabel()->text(), QStringLiteral("Done."));
    QVERIFY(Button("PopInfoOpenBtn")->isHidden());
    // A hidden button cannot be clicked, so its slot is called by name. The second URL shows that
    // the folder from the earlier notice is still in use.
    QVERIFY(QMetaObject::invokeMethod(Info(), "on_btnOpen_clicked"));
    QCOMPARE(m_catcher.m_lstUrls.size(), 2);
    QCOMPARE(spyTask.count(), 0);
}

void tst_PopInfo::historyButton()
{
    // Nothing keeps a history: the button is not offered.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("x")));
    QVERIFY(Info()->isVisible());
    QVERIFY(Button("btnOk")->isHidden());
    Info()->hide();

    // The spy connects to show_history and so is the receiver that was missing for the first
    // notice. The button is offered only when someone listens, which is decided again as a notice
    // is shown.
    QSignalSpy spyHistory(Info(), &PopInfo::show_history);
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("x")));
    QVERIFY(!Button("btnOk")->isHidden());
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    QCOMPARE(spyHistory.count(), 1);
    // Asking for the history leaves the notice open.
    QVERIFY(Info()->isVisible());
}

void tst_PopInfo::longTextIsElided()
{
    const QString strLong = QString(400, QLatin1Char('W'));
    const PopMsg msg(PopMsg::Kind::Failure, strLong);
    QVERIFY(msg.strMsg.size() < strLong.size());
    // U+2026 is the single ellipsis character. The limit is a width of 720 pixels in the
    // application font, so the number of characters kept varies with the font.
    QVERIFY(msg.strMsg.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(QGuiApplication::font()).horizontalAdvance(msg.strMsg) <= 720);

    const PopMsg shortMsg(PopMsg::Kind::Failure, QStringLiteral("Short text."));
    QCOMPARE(shortMsg.strMsg, QStringLiteral("Short text."));
    // lType holds the kind as a number, 0 for Failure. A task type of -1 stands for no task.
    QCOMPARE(shortMsg.lType, 0);
    QCOMPARE(shortMsg.lTaskType, -1);
    QVERIFY(shortMsg.strPath.isEmpty() && shortMsg.strSelectPath.isEmpty());
}

void tst_PopInfo::timeIsBuildTime()
{
    const PopMsg fresh(PopMsg::Kind::Info, QStringLiteral("x"));
    const QTime built = QTime::fromString(fresh.strTime, QStringLiteral("hh:mm:ss"));
    QVERIFY2(built.isValid(), qPrintable(fresh.strTime));
    // The second condition covers midnight: built at 23:59:59 and compared at 00:00:00, secsTo()
    // gives -86399, whose absolute value passes 86398.
    QVERIFY(qAbs(built.secsTo(QTime::currentTime())) <= 2 || qAbs(built.secsTo(QTime::currentTime())) >= 86398);

    PopMsg old(PopMsg::Kind::Info, QStringLiteral("old"));
    // A fixed time that differs from the clock shows that the label takes the time from the notice
    // and not from the moment of display.
    old.strTime = QStringLiteral("01:02:03");
    Info()->ShowMsg(old);
    QCOMPARE(TimeLabel()->text(), QStringLiteral("01:02:03"));
}

void tst_PopInfo::showErrCode_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("showSuccess");
    QTest::addColumn<QString>("text"); // empty: nothing shown
    QTest::addColumn<QString>("icon");
    QTest::newRow("all ok, shown") << QList<int>{0, 0, 0} << true << QStringLiteral("Operation succeeded.") << kInfoIcon;
    QTest::newRow("all ok, quiet") << QList<int>{0, 0} << false << QString() << QString();
    // An empty list has no failure in it and so counts as success.
    QTest::newRow("empty, shown") << QList<int>{} << true << QStringLiteral("Operation succeeded.") << kInfoIcon;
    // Any code other than 0 is a failure, whatever its value: 0, 0, 2033, 0 gives 3 and 1.
    // Failures are shown even when success is to be kept quiet.
    QTest::newRow("one of four failed") << QList<int>{0, 0, 2033, 0} << false
                                        << QStringLiteral("Result: 3 succeeded, 1 failed.") << kAlarmIcon;
    QTest::newRow("failures, shown") << QList<int>{0, 0, 0, 2, 8} << true
                                     << QStringLiteral("Result: 3 succeeded, 2 failed.") << kAlarmIcon;
}

void tst_PopInfo::showErrCode()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, showSuccess);
    QFETCH(QString, text);
    QFETCH(QString, icon);

    std::list<CBatchTaskResult> lstResult;
    qint64 lId = 100;
    for (int nCode : codes) {
        CBatchTaskResult result;
        result.lId = lId++;
        result.nResult = nCode;
        lstResult.push_back(result);
    }
    Info()->ShowErrCode(lstResult, showSuccess);
    QCOMPARE(lstResult.size(), size_t(codes.size())); // only read

    // In the quiet case there must be neither a window nor a report, and nothing further to
    // compare.
    if (text.isEmpty()) {
        QVERIFY(Info()->isHidden());
        QVERIFY(m_lstShown.isEmpty());
        return;
    }
    QVERIFY(Info()->isVisible());
    QCOMPARE(m_lstShown.size(), 1);
    QCOMPARE(m_lstShown.first().strMsg, text);
    // The kind must agree with the icon: 0 (Failure) with the alarm icon, 1 (Info) with the other.
    QCOMPARE(m_lstShown.first().lType, icon == QLatin1String(kAlarmIcon) ? 0 : 1);
    QVERIFY(IconStyle().contains(icon));
}

void tst_PopInfo::showFileMsg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("export.csv") << QStringLiteral("Export finished")
                           << QStringLiteral("Export finished (export.csv).");
    // A space is put before each dollar sign, in the name as in the text.
    QTest::newRow("dollar in name") << QStringLiteral("a$b$.jpg") << QStringLiteral("Saved")
                                    << QStringLiteral("Saved (a $b $.jpg).");
    // Two spaces are right here: the one already in the text and the one added before the dollar
    // sign.
    QTest::newRow("dollar in text") << QStringLiteral("x.mp4") << QStringLiteral("Cost $5")
                                    << QStringLiteral("Cost  $5 (x.mp4).");
    // A "%2" in the caller's text must survive. Filling the text in first and the name in a second
    // arg() call would give "Clip y.mp4 saved (y.mp4)."
    QTest::newRow("placeholder in text") << QStringLiteral("y.mp4") << QStringLiteral("Clip %2 saved")
                                         << QStringLiteral("Clip %2 saved (y.mp4).");
}

void tst_PopInfo::showFileMsg()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strFile = dir.filePath(name);
    QString strSelect;
    CCommonUtil::ConvertFolderPath(strFile, strSelect);

    Info()->ShowFileMsg(strFile, text);
    QCOMPARE(m_lstShown.size(), 1);
    const PopMsg msg = m_lstShown.first();
    QCOMPARE(msg.lType, 2);
    QCOMPARE(msg.strMsg, expected);
    // Both expected paths come from the helpers in CCommonUtil, so this checks that ShowFileMsg
    // stores their results in the right fields, not the helpers themselves.
    QCOMPARE(msg.strPath, CCommonUtil::GetFilePath(strFile));
    QCOMPARE(msg.strSelectPath, strSelect);
    QCOMPARE(msg.lTaskType, -1);
    QCOMPARE(TextLabel()->text(), expected);
    QVERIFY(Button("PopInfoOpenBtn")->isVisible());
}

void tst_PopInfo::releaseInstance()
{
    // A QPointer turns null when its object is destroyed. No event loop runs between the release
    // and the check, so the deletion has to happen inside ReleaseInstance() and not be deferred.
    QPointer<PopInfo> pFirst = Info();
    QCOMPARE(PopInfo::GetInstance(), pFirst.data());
    pFirst->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("a")));
    // Leaves one notice displayed and one waiting, so the release happens with both a visible
    // window and a filled queue.
    pFirst->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("b")));
    PopInfo::ReleaseInstance();
    QVERIFY(pFirst.isNull());
    PopInfo::ReleaseInstance(); // harmless twice

    // The addresses are not compared, because the allocator may give the new window the old one's
    // memory. Its empty state is the proof.
    PopInfo* pSecond = PopInfo::GetInstance();
    QVERIFY(pSecond->isHidden());
    QCOMPARE(pSecond->GetQueueSize(), 0);
}

void tst_PopInfo::textsFollowLanguage()
{
    // The window is made before the language is chosen, and kept.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Task, QStringLiteral("first")));
    // Stays queued, so the task notice remains on display while the language changes.
    Info()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("second")));
    QCOMPARE(Button("btnStep")->text(), QStringLiteral("Next"));
    PopInfoMark mark;
    QVERIFY(QCoreApplication::installTranslator(&mark));
    // The change reaches the windows as a posted event.
    QTRY_COMPARE(Button("btnStep")->text(), QStringLiteral("P:Next"));
    // No waiting is needed from here on: one language change event renews all the button texts
    // together.
    QCOMPARE(Button("btnOk")->text(), QStringLiteral("P:History"));
    // The open button must keep the wording of the notice on display; falling back to "Open
    // Folder" would be wrong for a task.
    QCOMPARE(Button("PopInfoOpenBtn")->text(), QStringLiteral("P:View Task"));
    // Removing a translator also announces a language change, which brings the source texts back.
    QVERIFY(QCoreApplication::removeTranslator(&mark));
    QTRY_COMPARE(Button("btnStep")->text(), QStringLiteral("Next"));
}

// The moc output is included below because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(tst_PopInfo)
#include "tst_popinfo.moc"
