// The alarm history in the whole program, in a real X server (xvfb-run):
// after a login through the login dialog page 11 opens from its home tile;
// the device history search for today (the library clock's day) finds the
// alarms the generator raised, a record's pictures open beside the table
// and one of them full screen, 500 records export to a CSV file that reads
// back as 501 RFC 4180 records; the system history tab searches too.
//
//   WC_SHOT_DIR=/work/shots/h42 xvfb-run -a tst_alarm_history_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "alarm/alarmrecord_form.h"
#include "alarm/history/alarmhistory_model.h"
#include "alarm/history/alarmhistory_view.h"
#include "alarm/history/alarmrecord_history.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"
#include "alarm/history/alarmrecord_server.h"
#include "alarm/picture/alarmrecord_linkaction.h"
#include "alarm/picture/alarmrecord_linkpicture.h"
#include "alarm/picture/alarmrecord_linkpicturepanel.h"
#include "framework/popinfo.h"
#include "framework/superexportthread.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches, opens and exports alarms whose times the tests choose through a clock of their own.
// The slots share one program session and run in declared order, each building on the last: the
// login opens the page, 12 alarms of the day are raised, one with pictures follows, and 487 stored
// ones make up 500. Each alarm is dated by setting m_now before it is fired, and m_now goes back
// to kNoon before the next search. Results are read only after WaitResults has seen the query end.
const N_TIME_T kNoon = 1797076800; // the test clock's day

// Counts line feeds outside quotes, so a line break within a quoted field does not end a record,
// and text after the last line feed is not counted. fields returns the field count shared by all
// records, -1 if no record ended, or -2 if the counts differ. For example, a,"b,""c""" and a line
// feed give 1 record of 2 fields, since the second comma is inside quotes.
int CountCsvRecords(const QString& text, int& fields)
{
    int records = 0;
    // Fields are one more than the commas between them, so each record starts at 1.
    int inRecord = 1;
    bool quoted = false;
    fields = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted; // a doubled quote toggles twice
        else if (!quoted && c == QLatin1Char(','))
            ++inRecord;
        else if (!quoted && c == QLatin1Char('\n')) {
            // The first record sets the count to match. Once it is -2 it stays so, as no later
            // record can equal it or bring back -1.
            if (fields == -1)
                fields = inRecord;
            else if (fields != inRecord)
                fields = -2;
            ++records;
            inRecord = 1;
        }
    }
    return records;
}

} // namespace

class tst_AlarmHistoryE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void homeOpensAlarmCenter();
    void searchTodayFindsGeneratedAlarms();
    void pictureOpensInViewer();
    void exportReadsBack();
    void systemHistorySearches();

private:
    AlarmRecordForm* Page() const;
    bool WaitResults(AlarmRecordHistoryRecordInfo* pInfo);

    // The clock lambda reads this at every call, so an assignment takes effect at once.
    N_TIME_T m_now = kNoon;
};

// The clock is set before the program starts, so that start-up already runs on the test's day.
// Rate 0 then keeps the generator from adding alarms that would upset the exact totals checked
// later.
void tst_AlarmHistoryE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    svc_test::SetClock([this] { return m_now; });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
}

// The program ends first, so it never sees the clock jump back to real time. The clock must be
// reset because its lambda holds a pointer to this object.
void tst_AlarmHistoryE2e::cleanupTestCase()
{
    EndProgram();
    svc_test::SetAlarmRate(-1);
    svc_test::SetClock(nullptr);
}

// Gives null while there is no frame or the page is of another type. The later slots use the
// result unchecked, so they depend on homeOpensAlarmCenter having opened the page.
AlarmRecordForm* tst_AlarmHistoryE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<AlarmRecordForm*>(pFrame->GetPage(TAB_PAGE_ALARM_RECORD)) : nullptr;
}

// Returns false if the query still runs after 10 seconds, or if another one is running once the
// layout pause is over.
bool tst_AlarmHistoryE2e::WaitResults(AlarmRecordHistoryRecordInfo* pInfo)
{
    if (!QTest::qWaitFor([pInfo] { return !pInfo->IsQuerying(); }, 10000))
        return false;
    QTest::qWait(50); // the view lays out the rows it was given; no signal says so
    return !pInfo->IsQuerying();
}

void tst_AlarmHistoryE2e::homeOpensAlarmCenter()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<AlarmRecordForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    QVERIFY(pPage);
    QCOMPARE(pPage->GetTabWidget()->count(), 3);
    QCOMPARE(pPage->GetTabWidget()->tabText(1), QStringLiteral("Device History Alarm"));
    QCOMPARE(pPage->GetTabWidget()->tabText(2), QStringLiteral("System History Alarm"));
    pPage->SetCurrentTab(1);
    QTRY_VERIFY(pPage->GetHistoryForm()->isVisible());
}

void tst_AlarmHistoryE2e::searchTodayFindsGeneratedAlarms()
{
    AlarmRecordHistory* pForm = Page()->GetHistoryForm();
    // Alarms of the generator during the morning, and yesterday's one.
    m_now = kNoon - 24 * 3600;
    // Dated a full day before kNoon, this one must be left out by the search for today: the total
    // below is 12, not 13.
    QCOMPARE(svc_test::FireRandomAlarm(), 0);
    for (int i = 0; i < 12; ++i) {
        // One alarm a minute, from 60 down to 49 minutes before kNoon, so each has its own time
        // and the order can be checked.
        m_now = kNoon - 3600 + i * 60;
        QCOMPARE(svc_test::FireRandomAlarm(), 0);
    }
    m_now = kNoon;
    pForm->TodayButton()->click();
    pForm->QueryButton()->click();
    AlarmRecordHistoryRecordInfo* pInfo = pForm->Results();
    QVERIFY(WaitResults(pInfo));
    QCOMPARE(pInfo->Total(), 12u);
    QCOMPARE(pInfo->Alarms().size(), 12);
    // Newest first.
    QCOMPARE(QString::fromStdString(pInfo->Alarms().first().strAlarmTime),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(kNoon - 3600 + 11 * 60)));
    Shot(m_pDlg->GetFrame(), QStringLiteral("history_search_today.png"));
}

void tst_AlarmHistoryE2e::pictureOpensInViewer()
{
    // A camera alarm with pictures.
    svc_test::AlarmSpec spec;
    spec.nAlarmType = ALARM_TYPE_INTRUSION;
    spec.nLevel = 1;
    spec.lSourceId = MakeChnId(1, 101);
    spec.bLinkLive = false;
    spec.bLinkSound = false;
    // 30 seconds before kNoon is later than the 12 earlier alarms, so this one comes first in the
    // newest-first list and is row 0 for the click.
    m_now = kNoon - 30;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    m_now = kNoon;
    AlarmRecordHistory* pForm = Page()->GetHistoryForm();
    AlarmRecordHistoryRecordInfo* pInfo = pForm->Results();
    pForm->QueryButton()->click();
    QVERIFY(WaitResults(pInfo));
    QCOMPARE(pInfo->Alarms().first().nAlarmType, int(ALARM_TYPE_INTRUSION));
    QVERIFY(pInfo->Alarms().first().bHasPicture);
    // A click on the row's picture icon.
    AlarmRecordHistoryViewEx* pView = pInfo->View();
    const QRect cell = pView->visualRect(pInfo->Model()->index(0, 10));
    QVERIFY(cell.isValid());
    // update() only queues a repaint; the wait after it runs the event loop, so the cell is
    // painted before the click.
    pView->viewport()->update();
    QTest::qWait(100); // the repaint of the cell has no signal
    AlarmRecordLinkPicture* pPics = pInfo->LinkAction()->PicturePage();
    // The spy is attached before the click so that a quick load cannot be missed.
    QSignalSpy loaded(pPics, &AlarmRecordLinkPicture::sigPicturesLoaded);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 8, cell.center().y()));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.first().first().toInt(), 0);
    QTRY_VERIFY(pInfo->LinkFrame()->isVisible());
    QCOMPARE(pPics->Files().size(), 3);
    QVERIFY(pPics->Viewer(0)->HasPicture());
    Shot(m_pDlg->GetFrame(), QStringLiteral("history_pictures.png"));

    AlarmRecordLinkPicturePanel* pViewer = pPics->Viewer(0);
    // The same call enters and leaves full screen, hence the second one at the end.
    pViewer->OnFullScreen();
    QVERIFY(pViewer->IsFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(pViewer, 5000));
    pViewer->OnZoomInPicture();
    pViewer->OnZoomInPicture();
    Shot(pViewer, QStringLiteral("viewer_fullscreen_zoom2.png"));
    pViewer->OnFullScreen();
    QVERIFY(!pViewer->IsFullScreen());
}

void tst_AlarmHistoryE2e::exportReadsBack()
{
    // With the 13 of today, 500 records.
    QCOMPARE(svc_test::StoreAlarms(487, kNoon - 7200, kNoon - 3700), 0);
    AlarmRecordHistory* pForm = Page()->GetHistoryForm();
    AlarmRecordHistoryRecordInfo* pInfo = pForm->Results();
    pForm->QueryButton()->click();
    QVERIFY(WaitResults(pInfo));
    QCOMPARE(pInfo->Total(), 500u);
    // 500 records on 25 pages means 20 to a page.
    QCOMPARE(pInfo->PageCount(), 25);
    // Going to another page runs a query too, so the results have to be waited for again.
    pInfo->LastButton()->click();
    QVERIFY(WaitResults(pInfo));
    QCOMPARE(pInfo->ShownPage(), 25);
    Shot(m_pDlg->GetFrame(), QStringLiteral("history_last_page.png"));

    const QString file = m_oDir.filePath(QStringLiteral("alarms.csv"));
    QSignalSpy done(pInfo, &AlarmRecordHistoryRecordInfo::sigExportFinished);
    pInfo->StartExport(file);
    QVERIFY(done.wait(20000));
    QCOMPARE(done.first().first().toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(f.readAll());
    int fields = 0;
    // The header line and 500 alarms make 501; the 8 below also proves that no record has a
    // different number of fields.
    QCOMPARE(CountCsvRecords(text, fields), 501);
    QCOMPARE(fields, 8);
    QVERIFY(text.startsWith(QStringLiteral("Alarm Time,Alarm Source,Alarm Type,Alarm Level,")));
    if (!m_strShots.isEmpty()) {
        // QFile::copy does not overwrite, so a file left by an earlier run is removed first. Its
        // absence is no error, so the result is not checked.
        QFile::remove(QDir(m_strShots).filePath(QStringLiteral("alarms_export.csv")));
        QVERIFY(QFile::copy(file, QDir(m_strShots).filePath(QStringLiteral("alarms_export.csv"))));
    }
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    Shot(PopInfo::GetInstance(), QStringLiteral("export_finished_notice.png"));
}

void tst_AlarmHistoryE2e::systemHistorySearches()
{
    Page()->GetTabWidget()->setCurrentIndex(2);
    AlarmRecordServer* pServer = Page()->GetServerForm();
    QTRY_VERIFY(pServer->isVisible());
    pServer->ResetButton()->click();
    QVERIFY(WaitResults(pServer->Results()));
    // The demo installation's server raised no alarms of its own.
    QCOMPARE(pServer->Results()->Total(), 0u);
    // This tab has its own results widget, so the pictures opened on the device tab must not show
    // here.
    QVERIFY(!pServer->Results()->LinkFrame()->isVisible());
    Shot(m_pDlg->GetFrame(), QStringLiteral("system_history.png"));
}

QTEST_MAIN(tst_AlarmHistoryE2e)
#include "tst_alarm_history_e2e_xvfb.moc"
