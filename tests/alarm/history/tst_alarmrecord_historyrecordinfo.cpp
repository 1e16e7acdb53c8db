// The history alarm results over the demo service: counting and paging
// (0, 40, 45 and 50 records), one request per page change, the page
// brought back into range after an acknowledgement recount, a failed page
// that leaves the shown page as it was, details, and the acknowledgement
// that skips acknowledged records.

#include "alarm/alarmrecord_confirmdlg.h"
#include "alarm/history/alarmhistory_model.h"
#include "alarm/history/alarmrecord_historydetaildlg.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Search() stores its alarms in the hour before this time and looks from twelve hours before it.
const N_TIME_T kNoon = 1797076800; // a fixed day of the test clock

} // namespace

class tst_AlarmRecordHistoryRecordInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pagesOfResult_data();
    void pagesOfResult();
    void onePageRequestPerChange();
    void pageTextBroughtIntoRange_data();
    void pageTextBroughtIntoRange();
    void failedPageKeepsShownPage();
    void failedCountLeavesEmpty();
    void acknowledgeSkipsAcknowledgedAndRecounts();
    void detailsOfFirstChecked();

private:
    // n alarms within the test day, then a search over the day.
    void Search(int n);
    // Runs the event loop until no query is under way. Gives false if that takes more than 10
    // seconds or if a new query has started by the end.
    bool WaitIdle();

    alarm_test::ClockedService m_oService{kNoon};
    // Owned by the test: made in init() after the service has started, deleted in cleanup() before
    // it stops.
    AlarmRecordHistoryRecordInfo* m_pInfo = nullptr;
};

void tst_AlarmRecordHistoryRecordInfo::initTestCase()
{
    m_oService.StartCase();
}

void tst_AlarmRecordHistoryRecordInfo::cleanupTestCase()
{
    m_oService.StopCase();
}

void tst_AlarmRecordHistoryRecordInfo::init()
{
    QVERIFY(m_oService.Start());
    m_pInfo = new AlarmRecordHistoryRecordInfo;
    m_pInfo->resize(1000, 600);
}

void tst_AlarmRecordHistoryRecordInfo::cleanup()
{
    // The widget goes first because its queries need the running service. The pointer is cleared
    // so that a cleanup after a failed init() deletes nothing twice.
    delete m_pInfo;
    m_pInfo = nullptr;
    m_oService.Stop();
}

bool tst_AlarmRecordHistoryRecordInfo::WaitIdle()
{
    if (!QTest::qWaitFor([this] { return !m_pInfo->IsQuerying(); }, 10000))
        return false;
    // Events still waiting may start a follow-up query, such as the page after a recount. They are
    // handled here, and the state is read once more afterwards.
    QCoreApplication::processEvents();
    return !m_pInfo->IsQuerying();
}

void tst_AlarmRecordHistoryRecordInfo::Search(int n)
{
    // With n = 0 nothing is stored and the search runs over the alarms already there. Tests use
    // this to search again or to meet a prepared failure.
    if (n > 0)
        QCOMPARE(svc_test::StoreAlarms(n, kNoon - 3600, kNoon), 0);
    CAlarmQueryCond cond;
    CAlarmQueryCondItem from;
    // Key 5 with operator 3 is the start of the time range, the form in which the search form
    // sends it. There is no end entry, so the range stays open.
    from.nKey = 5;
    from.nOperator = 3;
    from.strValue = std::to_string(kNoon - 12 * 3600);
    cond.lstItem.push_back(from);
    m_pInfo->QueryAlarms(cond);
    QVERIFY(WaitIdle());
}

void tst_AlarmRecordHistoryRecordInfo::pagesOfResult_data()
{
    // lastStart is the zero-based offset of the last page and lastCount the number of records on
    // it, both at 20 records a page.
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<int>("lastCount");
    // No record still makes one page, so the label reads "/1" and not "/0".
    QTest::newRow("none") << 0 << 1 << 0 << 0;
    QTest::newRow("40: two full pages") << 40 << 2 << 20 << 20;
    // 45 = 20 + 20 + 5: three pages, the last one starting at offset 40 with 5 records.
    QTest::newRow("45: a short last page") << 45 << 3 << 40 << 5;
    QTest::newRow("50") << 50 << 3 << 40 << 10;
}

void tst_AlarmRecordHistoryRecordInfo::pagesOfResult()
{
    QFETCH(int, records);
    QFETCH(int, pages);
    QFETCH(int, lastStart);
    QFETCH(int, lastCount);
    Search(records);
    QCOMPARE(int(m_pInfo->Total()), records);
    QCOMPARE(m_pInfo->PageCount(), pages);
    QCOMPARE(m_pInfo->TotalLabel()->text(), QStringLiteral("/%1").arg(pages));
    QCOMPARE(m_pInfo->Model()->rowCount(), qMin(records, 20));
    // A search ends on page 1, so there is nothing to go back to, however many records were found.
    QVERIFY(!m_pInfo->HomeButton()->isEnabled());
    QVERIFY(!m_pInfo->PrevButton()->isEnabled());
    QCOMPARE(m_pInfo->NextButton()->isEnabled(), pages > 1);
    QCOMPARE(m_pInfo->LastButton()->isEnabled(), pages > 1);
    // With a single page the button for the last page is disabled, and the steps below could not
    // run.
    if (pages == 1)
        return;
    // Kept as a text of its own, because paging replaces the list it is read from.
    const QString firstTime = m_pInfo->Alarms().first().strAlarmTime.c_str();
    m_pInfo->LastButton()->click();
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->ShownPage(), pages);
    QCOMPARE(m_pInfo->PageEdit()->text(), QString::number(pages));
    // The condition holds the offset, not the page number, and asks only for what is left: for 45
    // records 5 from offset 40, not 20.
    QCOMPARE(int(m_pInfo->Cond().nStart), lastStart);
    QCOMPARE(int(m_pInfo->Cond().nCount), lastCount);
    QCOMPARE(m_pInfo->Model()->rowCount(), lastCount);
    QVERIFY(!m_pInfo->NextButton()->isEnabled());
    QVERIFY(!m_pInfo->LastButton()->isEnabled());
    QVERIFY(m_pInfo->HomeButton()->isEnabled());
    // Newest first: the last page is older than the first.
    QVERIFY(QString(m_pInfo->Alarms().last().strAlarmTime.c_str()) <= firstTime);
    // 30 a page from page 1.
    m_pInfo->PerPageCombo()->setCurrentIndex(1);
    QVERIFY(WaitIdle());
    // The page size changes while the last page is shown. The list goes back to page 1, as the old
    // page number may not exist at 30 a page: 45 records then fill only two.
    QCOMPARE(m_pInfo->ShownPage(), 1);
    QCOMPARE(m_pInfo->Model()->rowCount(), qMin(records, 30));
    // A new search starts again with 20 a page.
    Search(0);
    QCOMPARE(m_pInfo->PerPageCombo()->currentText(), QStringLiteral("20"));
    QCOMPARE(m_pInfo->ShownPage(), 1);
}

void tst_AlarmRecordHistoryRecordInfo::onePageRequestPerChange()
{
    Search(45);
    // Taken after the search, so the requests of the search itself do not count.
    const int before = m_pInfo->RequestCount();
    m_pInfo->NextButton()->click();
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->RequestCount(), before + 1);
    // Setting the text is enough to change the page; no Return key is needed.
    m_pInfo->PageEdit()->setText(QStringLiteral("3"));
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->RequestCount(), before + 2);
    QCOMPARE(m_pInfo->ShownPage(), 3);
    // Asking for the page shown asks nothing.
    m_pInfo->LastButton()->click();
    // On page 3 of 3 the button is disabled, and click() on a disabled button does nothing, so the
    // count must stand still.
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->RequestCount(), before + 2);
}

void tst_AlarmRecordHistoryRecordInfo::pageTextBroughtIntoRange_data()
{
    QTest::addColumn<QString>("typed");
    // shown is the text the field must end up with, page the page really loaded. Both are checked,
    // since one could be corrected without the other.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("page");
    // The 45 alarms of the test make three pages, so the valid range is 1 to 3. Too small,
    // negative and empty become 1, and 9 becomes 3.
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1") << 1;
    QTest::newRow("negative") << QStringLiteral("-4") << QStringLiteral("1") << 1;
    QTest::newRow("empty") << QString() << QStringLiteral("1") << 1;
    QTest::newRow("above the count") << QStringLiteral("9") << QStringLiteral("3") << 3;
    QTest::newRow("in range") << QStringLiteral("2") << QStringLiteral("2") << 2;
}

void tst_AlarmRecordHistoryRecordInfo::pageTextBroughtIntoRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, page);
    Search(45);
    m_pInfo->PageEdit()->setText(typed);
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->PageEdit()->text(), shown);
    QCOMPARE(m_pInfo->ShownPage(), page);
}

void tst_AlarmRecordHistoryRecordInfo::failedPageKeepsShownPage()
{
    Search(45);
    m_pInfo->NextButton()->click();
    QVERIFY(WaitIdle());
    // The ids of page 2 are copied before the failure, to be compared with what the widget holds
    // after it.
    const QList<qint64> shownIds = [this] {
        QList<qint64> ids;
        for (const CAlarmBean& a : m_pInfo->Alarms())
            ids << a.lAlarmId;
        return ids;
    }();
    alarm_test::NoticeLog log;
    // Prepared only after page 2 has been loaded, so that the failure meets the request for page
    // 3.
    svc_test::FailOperation("AlarmQueryElement", 1001, 1);
    // The spy has to exist before the click. Its wait() sees only signals sent while it waits, so
    // the test relies on the answer coming later through the event loop.
    QSignalSpy spy(m_pInfo, &AlarmRecordHistoryRecordInfo::sigQueryFinished);
    m_pInfo->LastButton()->click();
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.first().first().toInt(), 1001);
    QCOMPARE(log.lstKind.value(0), 0);
    // Page 2 is still shown, with its own number and buttons.
    QCOMPARE(m_pInfo->ShownPage(), 2);
    QCOMPARE(m_pInfo->PageEdit()->text(), QStringLiteral("2"));
    // Enabled because page 2 of 3 is still the current page. On page 3 it would be off, and the
    // second try below could not be made.
    QVERIFY(m_pInfo->LastButton()->isEnabled());
    QList<qint64> ids;
    for (const CAlarmBean& a : m_pInfo->Alarms())
        ids << a.lAlarmId;
    QCOMPARE(ids, shownIds);
    // The next try goes through.
    m_pInfo->LastButton()->click();
    QVERIFY(WaitIdle());
    // The failure was used up by the first try, so the same click now brings page 3.
    QCOMPARE(m_pInfo->ShownPage(), 3);
}

void tst_AlarmRecordHistoryRecordInfo::failedCountLeavesEmpty()
{
    // Five alarms that the search would find, so an empty result can only come from the failure.
    QCOMPARE(svc_test::StoreAlarms(5, kNoon - 60, kNoon), 0);
    alarm_test::NoticeLog log;
    // Set before the search, so its very first query is the one that fails.
    svc_test::FailOperation("AlarmQueryElement", 1001, 1);
    Search(0);
    QCOMPARE(m_pInfo->Total(), 0u);
    QCOMPARE(m_pInfo->Model()->rowCount(), 0);
    QVERIFY(!m_pInfo->NextButton()->isEnabled());
    QCOMPARE(log.lstKind.value(0), 0);
}

void tst_AlarmRecordHistoryRecordInfo::acknowledgeSkipsAcknowledgedAndRecounts()
{
    Search(45);
    m_pInfo->LastButton()->click();
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->ShownPage(), 3);
    // Only acknowledged records checked: a remark, no dialog.
    const qint64 firstId = m_pInfo->Alarms().first().lAlarmId;
    std::list<qint64> done{firstId};
    // Acknowledged straight through the service, behind the widget's back: the page shown does not
    // know of it yet.
    QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(done, "earlier"), 0);
    // Page 3 has to be read again to show the new status. Asking for the page already shown sends
    // no request, so the test goes to page 2 and back.
    m_pInfo->PageEdit()->setText(QStringLiteral("2"));
    QVERIFY(WaitIdle());
    m_pInfo->LastButton()->click();
    QVERIFY(WaitIdle());
    {
        alarm_test::NoticeLog log;
        m_pInfo->Model()->setData(m_pInfo->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        m_pInfo->ConfirmButton()->click();
        QCOMPARE(log.lstText.value(0), QStringLiteral("The selected alarm record(s) have been acknowledged."));
        // The remark also takes the check off, so the record does not stay selected for the next
        // command.
        QVERIFY(m_pInfo->Model()->CheckedIds().isEmpty());
    }
    // Over the 44 unacknowledged alarms, the four of page 3 acknowledged
    // leave 40: two pages, and page 3 no longer exists.
    CAlarmQueryCond cond;
    CAlarmQueryCondItem open;
    // Key 9 with operator 0 and value 0 is the entry the search form sends for "not acknowledged".
    open.nKey = 9;
    open.nOperator = 0;
    open.strValue = "0";
    cond.lstItem.push_back(open);
    m_pInfo->QueryAlarms(cond);
    QVERIFY(WaitIdle());
    // 45 stored, less the one acknowledged above.
    QCOMPARE(m_pInfo->Total(), 44u);
    m_pInfo->LastButton()->click();
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->ShownPage(), 3);
    // 44 = 20 + 20 + 4.
    QCOMPARE(m_pInfo->Model()->rowCount(), 4);
    // Nothing is checked on a page just loaded, so one toggle checks all four.
    m_pInfo->Model()->ToggleCheckAll();
    QCOMPARE(m_pInfo->Model()->CheckedIds().size(), 4);
    // Prepared before the click, which returns only after the dialog has closed. Without an answer
    // waiting, the test would hang in the dialog.
    ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) {
        static_cast<AlarmRecordConfirmDlg*>(pDlg)->OkButton()->click();
    });
    m_pInfo->ConfirmButton()->click();
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(WaitIdle());
    QCOMPARE(m_pInfo->Total(), 40u);
    QCOMPARE(m_pInfo->PageCount(), 2);
    // 44 - 4 = 40 records fill two pages. The recount moves the widget from page 3 to the new last
    // page and loads its 20 records, rather than leaving an empty page.
    QCOMPARE(m_pInfo->ShownPage(), 2);
    QCOMPARE(m_pInfo->PageEdit()->text(), QStringLiteral("2"));
    QCOMPARE(m_pInfo->Model()->rowCount(), 20);
    QVERIFY(!m_pInfo->NextButton()->isEnabled());
}

void tst_AlarmRecordHistoryRecordInfo::detailsOfFirstChecked()
{
    Search(3);
    {
        alarm_test::NoticeLog log;
        m_pInfo->DetailButton()->click();
        QCOMPARE(log.lstText.value(0), QStringLiteral("Please select one record."));
    }
    ALarmHistoryModelEx* pModel = m_pInfo->Model();
    // Row 2 is checked before row 0 on purpose: "first" means the order of checking, not the order
    // of the rows, so the details must be those of row 2.
    pModel->setData(pModel->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    pModel->setData(pModel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // A copy, taken before the dialog opens, so that the comparison does not depend on what the
    // widget does afterwards.
    const CAlarmBean expected = m_pInfo->Alarms().at(2);
    QString shownSource;
    QString shownTime;
    ModalAnswer answer("ALarmRecordHistoryDetailInfoDlg", [&](QDialog* pDlg) {
        auto* pDetails = static_cast<ALarmRecordHistoryDetailInfoDlg*>(pDlg);
        // The texts are read while the dialog is open and kept for the checks after it has closed.
        shownSource = pDetails->SourceEdit()->text();
        shownTime = pDetails->TimeEdit()->text();
        QVERIFY(!pDetails->SourceEdit()->isEnabled());
        pDetails->CloseButton()->click();
    });
    m_pInfo->DetailButton()->click();
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(shownSource, QString::fromStdString(expected.strSource));
    QCOMPARE(shownTime, QString::fromStdString(expected.strAlarmTime));
    // Showing the details clears all checks, also that of row 0, which was not shown.
    QVERIFY(pModel->CheckedIds().isEmpty());
}

QTEST_MAIN(tst_AlarmRecordHistoryRecordInfo)
#include "tst_alarmrecord_historyrecordinfo.moc"
