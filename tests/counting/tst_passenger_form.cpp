// The people counting page on the demo service: the real-time tree and
// "Count" with its refreshes, the report by "Today", its table orders, a
// refused range that keeps the report on show, the export and ClosePage.

#include "counting/customplotreal.h"
#include "counting/passenger_form.h"
#include "counting/passenger_panels.h"
#include "counting/passenger_real.h"
#include "counting/customplotex.h"
#include "counting/passenger_report.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/counting/beans_counting.h"
#include "svc/counting/counting_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "widgets/time/customdatetimeedit.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The time the service sees. Tests move it forward to stand for waiting, and init sets it back to
// 10:30 before each test, so one test's jump does not reach the next.
N_TIME_T g_now = 0;

// Builds local time, so its results depend on the time zone; initTestCase sets that before the
// first call.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

const qint64 kAEntrance = MakeChnId(1, 101); // "Remote Domain"
const qint64 kBEntrance = MakeChnId(1, 102); // "Remote Domain"
// Checked in both trees on purpose: the real-time tree has to leave it out, while the report
// accepts it and gets a second channel to order by.
const qint64 kALobby = MakeChnId(2, 101);    // "Building A" only

} // namespace

// One demo service with its login serves the whole run, while each test gets a new page from init.
// Checked channels, report type and counts therefore start fresh, and the tests do not depend on
// one another's order.
class TestPassengerForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_oDir;
    // Owned here and destroyed after each test; it has to be gone before the service is dropped.
    std::unique_ptr<PassengerForm> m_pPage;

    // Polls a tab's search to its end (the timers are not waited for).
    template <typename Tab>
    static bool finish(Tab* tab)
    {
        // Reads at most 200 times with 5 ms between, about one second of waiting. msleep does not
        // run the event loop, so the page's timers stay silent and the progress reads are the ones
        // made here. A search still running at the end gives false.
        for (int i = 0; i < 200 && tab->IsSearching(); ++i) {
            QThread::msleep(5);
            tab->OnGetSearchProgress();
        }
        return !tab->IsSearching();
    }

private slots:
    void initTestCase()
    {
        // A fixed zone makes the expected local midnights the same on any machine. It is set, and
        // tzset called, before at() is first used, since the C library may hold on to the old
        // zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        g_now = at(2024, 3, 13, 10, 30).toSecsSinceEpoch();
        // Clock and history are in place before the service starts and the login is made, so
        // neither runs on the real time.
        svc_test::SetClock([] { return g_now; });
        svc_test::SeedCountingHistory(true, 3);
        QVERIFY(m_oDir.isValid());
        QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        // Teardown runs from user to used: the page goes first, then the service, and the seeded
        // history and clock last.
        m_pPage.reset();
        demo_service::Drop();
        svc_test::SeedCountingHistory(false);
        svc_test::SetClock(nullptr);
    }
    void init()
    {
        g_now = at(2024, 3, 13, 10, 30).toSecsSinceEpoch();
        m_pPage.reset(new PassengerForm);
        m_pPage->resize(1400, 900);
        m_pPage->InitPage();
    }
    // Runs after a failed test too, where QVERIFY has left the function early, so a page with a
    // search under way does not live on into the next test.
    void cleanup() { m_pPage.reset(); }

    // The report tab is there at once; its report is built when the tab is
    // first made current, or when the report is asked for.
    void reportBuiltOnFirstVisit_data()
    {
        QTest::addColumn<bool>("clickTab");
        QTest::newRow("tab made current") << true;
        QTest::newRow("report asked for") << false;
    }
    void reportBuiltOnFirstVisit()
    {
        QFETCH(bool, clickTab);
        QTabWidget* pTabs = m_pPage->Tabs();
        QCOMPARE(pTabs->count(), 2);
        QCOMPARE(pTabs->tabText(1), QStringLiteral("Report Statistics"));
        m_pPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
        // Ten rounds of events give a postponed build the chance to happen, so the next check
        // would catch a report that is built without being asked for.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // The tab already has its title, but the widget in it is not yet a PassengerReport.
        QVERIFY(!qobject_cast<PassengerReport*>(pTabs->widget(1)));
        if (clickTab) {
            pTabs->setCurrentIndex(1);
            QVERIFY(qobject_cast<PassengerReport*>(pTabs->widget(1)));
        }
        PassengerReport* pReport = m_pPage->Report();
        QVERIFY(pReport);
        // The report has to take the place of the first widget, not join it: the same object sits
        // at index 1 and there are still two tabs.
        QCOMPARE(pTabs->widget(1), pReport);
        QCOMPARE(pTabs->count(), 2);
        QCOMPARE(pTabs->tabText(0), QStringLiteral("Realtime Statistics"));
        QCOMPARE(pTabs->tabText(1), QStringLiteral("Report Statistics"));
        // Swapping the widget must not move the user: after merely asking for the report, the
        // real-time tab stays current.
        QCOMPARE(pTabs->currentIndex(), clickTab ? 1 : 0);
        // Built after the page's start: it starts as the page did.
        QCOMPARE(pReport->TypeBox()->currentData().toInt(), int(ReportType::kByDay));
    }

    void realTreeListsTheDomainsCountingChannels()
    {
        PassengerRealChnPanel* panel = m_pPage->Real()->Panel();
        // Three channels are asked for and two come back: an id the tree does not hold is passed
        // over without upsetting the others.
        panel->SetCheckedIds({kAEntrance, kBEntrance, kALobby}, TREE_NODE_CAMERA);
        QList<qint64> ids;
        panel->GetCheckedChnIds(ids, false, true);
        // Sorted so that the comparison does not depend on the order in which the tree is walked.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{kAEntrance, kBEntrance}));
    }

    void countAndSevenRefreshes()
    {
        PassengerReal* real = m_pPage->Real();
        real->Panel()->SetCheckedIds({kAEntrance, kBEntrance}, TREE_NODE_CAMERA);
        real->on_btnCount_clicked();
        QVERIFY(real->IsCounting());
        QCOMPARE(real->CountingSet(), (QSet<qint64>{kAEntrance, kBEntrance}));
        // The range is the whole local day, from midnight to the next midnight, although the clock
        // stands at 10:30.
        QCOMPARE(real->Cond().nStartTime, at(2024, 3, 13).toSecsSinceEpoch());
        QCOMPARE(real->Cond().nEndTime, at(2024, 3, 14).toSecsSinceEpoch());
        QVERIFY(finish(real));
        bool ok = false;
        const uint first = real->EnterText().toUInt(&ok);
        QVERIFY(ok && first > 0);
        // The counts have to add up: those remaining and those who left make up those who entered.
        QCOMPARE(real->RemainText().toUInt() + real->LeftText().toUInt(), first);
        // The same set again changes nothing.
        real->on_btnCount_clicked();
        QVERIFY(!real->IsSearching());
        for (int i = 1; i < 7; ++i) {
            // Six steps of 30 minutes take the clock from 10:30 to 13:30. With the first search
            // that makes seven samples, and the later time is why more people have entered at the
            // end than at first.
            g_now += 30 * 60;
            real->OnSearchTimeout();
            QVERIFY(finish(real));
        }
        QCOMPARE(real->Chart()->Samples().size(), 7);
        QVERIFY(!real->XEndText().isEmpty());
        QVERIFY(real->EnterText().toUInt() > first);
        // Nothing checked: counting stops, the counts stay on show.
        real->Panel()->UncheckAll();
        real->on_btnCount_clicked();
        // An empty selection is how counting is stopped. The chart's samples go, but the last
        // numbers stay and do not fall back to "--".
        QVERIFY(!real->IsCounting());
        QVERIFY(real->Chart()->Samples().isEmpty());
        QVERIFY(real->EnterText() != QLatin1String("--"));
    }

    // A long pause: the next refresh counts today, not the day after the old one.
    void refreshAfterLongPauseJumpsToToday()
    {
        PassengerReal* real = m_pPage->Real();
        real->Panel()->SetCheckedIds({kAEntrance}, TREE_NODE_CAMERA);
        real->on_btnCount_clicked();
        QVERIFY(finish(real));
        // Jumps from the 13th to the 16th. Moving the old range on by one day would give the 14th;
        // the range has to be taken from the clock, so it runs from the 16th to the 17th.
        g_now = at(2024, 3, 16, 9).toSecsSinceEpoch();
        real->OnSearchTimeout();
        QVERIFY(finish(real));
        QCOMPARE(real->Cond().nStartTime, at(2024, 3, 16).toSecsSinceEpoch());
        QCOMPARE(real->Cond().nEndTime, at(2024, 3, 17).toSecsSinceEpoch());
    }

    void closePageResets()
    {
        PassengerReal* real = m_pPage->Real();
        real->Panel()->SetCheckedIds({kAEntrance}, TREE_NODE_CAMERA);
        real->on_btnCount_clicked();
        // Makes sure the page is closed in the middle of a search, which is the harder case: the
        // search has to end along with the counting.
        QVERIFY(real->IsSearching());
        m_pPage->OnPageClose();
        QVERIFY(!real->IsCounting());
        QVERIFY(!real->IsSearching());
        QVERIFY(real->CountingSet().isEmpty());
        QVERIFY(real->Panel()->CountingChannels().isEmpty());
        // The texts go back to those of an empty page, unlike stopping with nothing checked, which
        // leaves the counts on show.
        QCOMPARE(real->EnterText(), QStringLiteral("--"));
        QCOMPARE(real->YMaxText(), QStringLiteral("10"));
        QVERIFY(real->XBeginText().isEmpty());
        QCOMPARE(m_pPage->Report()->TypeBox()->currentData().toInt(), int(ReportType::kByDay));
    }

    // A unit's text is the chart's long text of its position (index + 1);
    // a type the chart has no texts for leaves the text as it was.
    void unitTextsFollowTheChart_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("minute, first unit ends at 00:01") << 0 << 0 << "2024/03/13 00:01";
        // Index 4 is position 5. Minutes and hours are named by their end, so the fifth hour,
        // 04:00 to 05:00, reads 05.
        QTest::newRow("hour, fifth unit") << 1 << 4 << "2024/03/13 05";
        QTest::newRow("day, first unit begins the day") << 2 << 0 << "2024/03/13";
        // Days and months are named by the unit itself: counted from March, index 2 is the third
        // month, May.
        QTest::newRow("month, third unit") << 3 << 2 << "2024/05";
        QTest::newRow("no such type") << 7 << 0 << "kept";
    }
    void unitTextsFollowTheChart()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QString, text);
        PassengerReport* report = m_pPage->Report();
        const N_TIME_T start = N_TIME_T(at(2024, 3, 13, 0).toSecsSinceEpoch());
        // The same one-day range serves each row. The month row reaches past its end and still
        // gets a text, so the text follows from the start and the position.
        report->Chart()->SetTimeRange(start, start + 86400);
        // A marker that shows whether GetUnitText wrote to the string; for type 7 it has to come
        // back unchanged.
        QString strText = QStringLiteral("kept");
        report->GetUnitText(type, index, strText);
        QCOMPARE(strText, text);
    }

    void reportTodayTableAndExport()
    {
        // Created before the first action, so that the notices of the refusal and of the export
        // are both caught.
        test_notices::Notices notices;
        PassengerReport* report = m_pPage->Report();
        report->Panel()->SetCheckedIds({kAEntrance, kALobby}, TREE_NODE_CAMERA);
        report->OnBtnTodayClicked();
        QVERIFY(report->IsSearching());
        QVERIFY(finish(report));
        QCOMPARE(report->Sums().nCount, 24u);
        // 24 hours for each of two channels. At first the rows go channel by channel, so rows 0 to
        // 23 belong to "A Entrance".
        QCOMPARE(report->Rows().size(), 48);
        QCOMPARE(report->ShownCond().nReportType, 1);
        // The 24 units fit the chart without scrolling; the 45 of the report by minute do not.
        QVERIFY(report->ScrollBar()->isHidden());
        QCOMPARE(QString::fromStdString(report->Rows().at(0).strChnName), QStringLiteral("A Entrance"));
        // The hour from 00:00 to 01:00 is named by its end, hence 01 in the first row.
        QCOMPARE(QString::fromStdString(report->Rows().at(0).strStatTime), QStringLiteral("2024/03/13 01"));
        // Within the first channel the row number is also the unit's index, so the table's time
        // can be held against the chart's text at the start, the middle and the end.
        for (int i : {0, 11, 23}) {
            QString strUnit;
            report->GetUnitText(1, i, strUnit);
            QCOMPARE(QString::fromStdString(report->Rows().at(i).strStatTime), strUnit);
        }
        // Column 1 orders by time, which puts the second channel's first hour in row 1.
        report->onHeaderClicked(1);
        QCOMPARE(QString::fromStdString(report->Rows().at(1).strChnName), QStringLiteral("A Lobby"));
        // A refused range leaves the report on show, and its condition.
        report->TypeBox()->setCurrentIndex(report->TypeBox()->findData(0));
        // Two hours by minute are 120 units, twice the limit of 60, so the request is turned down
        // before a search starts.
        report->BeginEdit()->setDateTime(at(2024, 3, 13, 10));
        report->EndEdit()->setDateTime(at(2024, 3, 13, 12));
        report->on_btn_Statistics_clicked();
        QVERIFY(!report->IsSearching());
        QVERIFY(notices.Texts().contains(
            QStringLiteral("The counting time should not exceed 60 time units (min/hour/day/month).")));
        // Ordering again works on the rows already held. That there are still 48 with hourly times
        // shows that the refused request replaced nothing.
        report->onHeaderClicked(0);
        QCOMPARE(report->Rows().size(), 48);
        QCOMPARE(QString::fromStdString(report->Rows().at(0).strStatTime), QStringLiteral("2024/03/13 01"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("today.csv"));
        // The type box and the time fields now hold the refused values, yet the file has to be
        // named "By Hour" with the day's range: the export goes by the report on show, not by the
        // fields.
        report->ExportTo(file);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        // The byte order mark, then the report's name before the header.
        QVERIFY(lines.at(0).startsWith("\xEF\xBB\xBF" "By Hour_2024-03-13 00_2024-03-14 00"));
        // Neither the group nor others may read the exported file.
        QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QVERIFY(lines.at(2).startsWith("A Entrance,2024/03/13 01,"));
        QVERIFY(notices.Texts().contains(QStringLiteral("People counting statistics exported successfully.")));
    }

    void minuteReportShowsTheScrollBar()
    {
        PassengerReport* report = m_pPage->Report();
        report->Panel()->SetCheckedIds({kAEntrance}, TREE_NODE_CAMERA);
        report->TypeBox()->setCurrentIndex(report->TypeBox()->findData(0));
        report->BeginEdit()->setDateTime(at(2024, 3, 13, 9));
        // 45 minutes keep below the limit of 60 units, yet are too many to show at once.
        report->EndEdit()->setDateTime(at(2024, 3, 13, 9, 45));
        report->on_btn_Statistics_clicked();
        QVERIFY(finish(report));
        QCOMPARE(report->Sums().nCount, 45u);
        QVERIFY(!report->ScrollBar()->isHidden());
        // The bar's end is how far the chart can move, not the number of units, so 45 minutes give
        // 15.
        QCOMPARE(report->ScrollBar()->maximum(), 15);
    }

    // A progress read after the search ended (the page's timer and a caller
    // both reading) keeps the report and its export.
    void lateProgressReadKeepsTheReport()
    {
        test_notices::Notices notices;
        PassengerReport* report = m_pPage->Report();
        report->Panel()->SetCheckedIds({kAEntrance}, TREE_NODE_CAMERA);
        report->TypeBox()->setCurrentIndex(report->TypeBox()->findData(0));
        report->BeginEdit()->setDateTime(at(2024, 3, 13, 9));
        report->EndEdit()->setDateTime(at(2024, 3, 13, 9, 45));
        report->on_btn_Statistics_clicked();
        QVERIFY(finish(report));
        QCOMPARE(report->Rows().size(), 45);
        // The search has already ended, so this read finds nothing new. It must neither empty the
        // rows nor add them a second time: one channel of 45 minutes stays at 45 rows.
        report->OnGetSearchProgress();
        QCOMPARE(report->Rows().size(), 45);
        QCOMPARE(report->Sums().nCount, 45u);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("minutes.csv"));
        // The export draws on the result of the search, so it would fail here if the late read had
        // thrown that away.
        report->ExportTo(file);
        QVERIFY(QFile::exists(file));
        QVERIFY(notices.Texts().contains(QStringLiteral("People counting statistics exported successfully.")));
    }
};

QTEST_MAIN(TestPassengerForm)
#include "tst_passenger_form.moc"
