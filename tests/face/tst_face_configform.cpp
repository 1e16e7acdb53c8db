// The monitoring task tab on the service: paging of a task's members,
// check-all, folding, the deployment follow-up (one result dialog at 100,
// a failed poll, Esc and reuse, the stall limit), deletion without a
// follow-up when the call fails, and the result dialog's rows and retry.
#include "face/task/face_configform.h"
#include "face/task/face_configresult.h"
#include "face/task/taskconinfo_view.h"
#include "framework/progressbardialog.h"

#include "tests/face/face_test_site.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <atomic>

using namespace face_test;

namespace {

// Runs the monitoring task form against a test service whose clock the tests control. init()
// starts a fresh service and form for each test and closes result dialogs as they open, keeping
// their texts in m_lstResults; cleanup() takes both down again. Each reading of the clock adds a
// second while g_ticking is set, which lets a deployment move on, and a stopped clock holds it
// where it is. Follow-ups block in a dialog of their own, so whatever must happen during one is
// queued with a timer before it starts. FailOperation() makes a named service call fail until
// ClearFailures().
constexpr qint64 kNvrA = 101, kNvrB = 102;
// Above 2^31 (2147483648), as is the task id below, so an id squeezed into a signed 32-bit number
// on its way through the form would no longer match.
constexpr qint64 kVisitorsLib = 2147483702;
constexpr qint64 kTaskStaff = 2147484002;

// Atomic, so the clock may be read from another thread while a test changes it.
std::atomic<qint64> g_now{1800000000};
std::atomic<bool> g_ticking{true};

// Observer of group 21 keeping the codes.
class Codes : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        QMutexLocker lock(&m_mutex);
        m_codes << p->nType;
    }
    QList<int> Take()
    {
        QMutexLocker lock(&m_mutex);
        QList<int> out;
        out.swap(m_codes);
        return out;
    }

private:
    QMutex m_mutex;
    QList<int> m_codes;
};

// Adds a task that is in use and runs its deployment to the end, so the caller starts with
// finished results. Returns the id the service filled in, or -1 if either step failed. Tests that
// want to watch the deployment itself add the task directly instead.
qint64 addTask(qint64 lib, std::list<qint64> devs, const std::string& name = "Paged")
{
    CFaceTaskInfo t;
    t.m_nStatus = 1;
    t.m_strTaskName = name;
    t.m_lLibId = lib;
    t.m_listDevId = std::move(devs);
    if (Svc()->FaceAddTaskInfo(t) != 0 || svc_test::CompleteFaceDeployment() != 0)
        return -1;
    return t.m_lTaskId;
}

// Finds a task by the id stored under Qt::UserRole in column 1, not by its text; rows without that
// item are passed over, and -1 means not found.
int rowOf(QTableWidget* table, qint64 taskId)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 1) && table->item(r, 1)->data(Qt::UserRole).toLongLong() == taskId)
            return r;
    }
    return -1;
}

} // namespace

class tst_FaceConfigForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        // Five milliseconds between polls keep the follow-ups short; the setting is static and
        // applies to the forms created later in init().
        FaceConfigForm::SetPollInterval(5);
    }
    void init()
    {
        g_now = 1800000000;
        g_ticking = true;
        // Each reading of the clock is a second later while ticking.
        svc_test::SetClock([] { return N_TIME_T(g_ticking ? g_now++ : g_now.load()); });
        // The clock is replaced before the service starts, and the form is created last because it
        // reads its tasks from the service.
        QCOMPARE(m_site.Start(), 0);
        m_pForm = new FaceConfigForm;
        m_pForm->resize(1400, 700);
        m_pForm->ResetPage();
        // Result dialogs are closed as soon as they run.
        connect(m_pForm, &FaceConfigForm::result_dialog, this, [this](QWidget* dlg) {
            // The text is taken first, since the dialog may be gone afterwards. The zero timer
            // fires once the dialog runs its event loop and ends it there; with dlg as its context
            // it is dropped if the dialog is deleted before that.
            m_lstResults << qobject_cast<FaceConfigResult*>(dlg)->ResultLabel()->text();
            QTimer::singleShot(0, dlg, [dlg]() { static_cast<QDialog*>(dlg)->reject(); });
        });
        Settle();
    }
    void cleanup()
    {
        // The form goes before the service it works on, and the clock is reset only after the
        // service has stopped.
        delete m_pForm;
        m_pForm = nullptr;
        m_lstResults.clear();
        m_site.Stop();
        svc_test::SetClock(nullptr);
    }

    void paging_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("backEnabled");
        QTest::addColumn<bool>("forwardEnabled");
        // 65 members at 30 a page make three pages: 1 to 30, 31 to 60 and 61 to 65. Back is off on
        // the first page and forward on the last.
        QTest::newRow("first") << 1 << "1 - 30 Total 65" << false << true;
        QTest::newRow("middle") << 2 << "31 - 60 Total 65" << true << true;
        QTest::newRow("last") << 3 << "61 - 65 Total 65" << true << false;
    }
    void paging()
    {
        QFETCH(int, page);
        QFETCH(QString, total);
        QFETCH(bool, backEnabled);
        QFETCH(bool, forwardEnabled);
        const qint64 lib = AddLib(QStringLiteral("Sixty-five"));
        QCOMPARE(svc_test::SeedFaceMembers(lib, 65, 3), 0);
        const qint64 task = addTask(lib, {kNvrA});
        QVERIFY(task > (qint64(1) << 31));
        // The task was added behind the form's back, so the table has to be read again before its
        // row can be found.
        m_pForm->RefreshTaskList();
        const int row = rowOf(m_pForm->TaskTable(), task);
        QVERIFY(row >= 0);
        m_pForm->OnSetTableDetails(row, 1);
        QVERIFY(!m_pForm->DetailPanel()->isHidden());
        QCOMPARE(m_pForm->CurrentTask(), task);
        QCOMPARE(m_pForm->PageCountLabel()->text(), QStringLiteral("/3"));
        for (int p = 1; p < page; ++p)
            m_pForm->on_nextBtn_clicked();
        QCOMPARE(m_pForm->TotalLabel()->text(), total);
        QCOMPARE(m_pForm->Button("FirstPage")->isEnabled(), backEnabled);
        QCOMPARE(m_pForm->Button("PrevPage")->isEnabled(), backEnabled);
        QCOMPARE(m_pForm->Button("NextPage")->isEnabled(), forwardEnabled);
        QCOMPARE(m_pForm->Button("LastPage")->isEnabled(), forwardEnabled);
        // The last page holds the remainder: 65 - 2 * 30 = 5.
        QCOMPARE(m_pForm->Rows().size(), page == 3 ? 5 : 30);
        // A typed page beyond the last is clamped.
        m_pForm->PageEdit()->setText(QStringLiteral("9"));
        m_pForm->setCurrentPage();
        QCOMPARE(m_pForm->PageEdit()->text(), QStringLiteral("3"));
        m_pForm->PageEdit()->setText(QStringLiteral("0"));
        m_pForm->setCurrentPage();
        QCOMPARE(m_pForm->PageEdit()->text(), QStringLiteral("1"));
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("1 - 30 Total 65"));
    }

    void checkAll_data()
    {
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("after");
        // The header acts on the state as a whole: it unchecks when every row is checked and
        // checks everything otherwise. A click on a column other than 0 leaves the boxes as they
        // were, and "after" is then not looked at.
        QTest::newRow("all checked: uncheck") << QList<bool>{true, true, true} << 0 << false;
        QTest::newRow("one unchecked: check") << QList<bool>{true, false, true} << 0 << true;
        QTest::newRow("none checked: check") << QList<bool>{false, false, false} << 0 << true;
        QTest::newRow("another column: nothing") << QList<bool>{true, false, true} << 1 << false;
    }
    void checkAll()
    {
        QFETCH(QList<bool>, before);
        QFETCH(int, column);
        QFETCH(bool, after);
        QTableWidget* t = m_pForm->TaskTable();
        QCOMPARE(t->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            qobject_cast<QCheckBox*>(t->cellWidget(r, 0))->setChecked(before.at(r));
        m_pForm->checkAll(column);
        for (int r = 0; r < 3; ++r) {
            // For column 0 the rows must agree with each other; for another column each row is
            // compared with its own earlier state.
            const bool expected = column == 0 ? after : before.at(r);
            QCOMPARE(qobject_cast<QCheckBox*>(t->cellWidget(r, 0))->isChecked(), expected);
        }
    }

    void statusTexts()
    {
        QTableWidget* t = m_pForm->TaskTable();
        QStringList texts;
        for (int r = 0; r < t->rowCount(); ++r)
            texts << t->item(r, 5)->text();
        QCOMPARE(texts, (QStringList{"In Use", "In Use", "Not In Use"}));
        QVERIFY(t->item(0, 1)->data(Qt::UserRole).toLongLong() > (qint64(1) << 31));
    }

    void foldUnfold()
    {
        const qint64 task = addTask(kVisitorsLib, {kNvrA, kNvrB}, "Visitors");
        m_pForm->RefreshTaskList();
        m_pForm->OnSetTableDetails(rowOf(m_pForm->TaskTable(), task), 1);
        // Folded, the list has one row per member. Opening one adds a row for each of the task's
        // two devices right below it, so 20 becomes 22 and the second member moves from index 1 to
        // 3.
        QCOMPARE(m_pForm->Rows().size(), 20);
        const qint64 first = m_pForm->Rows().at(0).m_lMemberId;
        // Member ids go beyond 2^32, so they do not fit into 32 bits even without a sign.
        QVERIFY(first > (qint64(1) << 32));
        m_pForm->OnExpandRow(0);
        QCOMPARE(m_pForm->Rows().size(), 22);
        QCOMPARE(m_pForm->Rows().at(1).m_lDevId, kNvrA);
        QCOMPARE(m_pForm->Rows().at(2).m_lDevId, kNvrB);
        QCOMPARE(QString::fromStdString(m_pForm->Rows().at(2).m_strDevName), QStringLiteral("NVR Building B"));
        QCOMPARE(m_pForm->Rows().at(3).m_bMemberRow, 1);
        // The table must show as many rows as Rows() holds, or a click would land on the wrong
        // entry.
        QCOMPARE(m_pForm->DetailTable()->model()->rowCount(), 22);
        // A device row does not fold.
        m_pForm->OnExpandRow(1);
        QCOMPARE(m_pForm->Rows().size(), 22);
        m_pForm->OnExpandRow(0);
        QCOMPARE(m_pForm->Rows().size(), 20);
        QCOMPARE(m_pForm->Rows().at(1).m_bMemberRow, 1);
        // Out of range: nothing.
        m_pForm->OnExpandRow(99);
        QCOMPARE(m_pForm->Rows().size(), 20);
    }

    void followUpOpensResultOnce()
    {
        Codes codes;
        Svc()->AttachServiceEvent(&codes, EVENT_GROUP_FACE_TASK);
        std::list<CFaceTaskConfigMemberInfo> none;
        CFaceTaskInfo t;
        t.m_nStatus = 1;
        t.m_strTaskName = "Visitors";
        t.m_lLibId = kVisitorsLib;
        t.m_listDevId = {kNvrA, kNvrB};
        // Added without completing the deployment, so there is still progress for the form to
        // follow.
        QCOMPARE(Svc()->FaceAddTaskInfo(t), 0);
        // Events of the adding itself are waited for and thrown away, so the counts below cover
        // the follow-up alone.
        svc_test::WaitForEvents();
        codes.Take();
        // Returns after the progress and result dialogs have closed; the ticking clock is what
        // brings the deployment to its end.
        m_pForm->OnStartProgress(QStringLiteral("Visitors"), t.m_lTaskId);
        QCOMPARE(m_pForm->ResultDialogsShown(), 1);
        QCOMPARE(m_lstResults, QStringList{"Operations to the following devices failed."});
        QVERIFY(!m_pForm->ProgressTimer()->isActive());
        QVERIFY(!m_pForm->ProgressDialog());
        svc_test::WaitForEvents();
        const QList<int> got = codes.Take();
        // The service's end (95, 88), then the page's own (88, 95).
        QCOMPARE(got.count(88), 2);
        QCOMPARE(got.count(95), 2);
        // The observer lives on the stack and must be detached before it goes out of scope.
        Svc()->DetachServiceEvent(&codes, EVENT_GROUP_FACE_TASK);
    }

    void failedPoll()
    {
        test_notices::Notices notices;
        // The poll for progress fails, so the follow-up has to end with a notice and without a
        // result dialog.
        svc_test::FailOperation("FaceGetTaskProgress", 1);
        m_pForm->OnStartProgress(QString(), kTaskStaff);
        svc_test::ClearFailures();
        QCOMPARE(m_pForm->ResultDialogsShown(), 0);
        QVERIFY(!m_pForm->ProgressDialog());
        QVERIFY(notices.Texts().contains(QStringLiteral("Failed.")));
    }

    void escapeKeepsDialogForReuse()
    {
        // With the clock stopped, the changed task below never finishes deploying, which keeps the
        // progress dialog open until it is dismissed.
        g_ticking = false;
        CFaceTaskInfo t;
        QCOMPARE(Svc()->FaceGetTaskInfo(kTaskStaff, t), 0);
        t.m_nStatus = 0;
        QCOMPARE(Svc()->FaceModifyTaskInfo(t), 0);
        // Queued beforehand because OnStartProgress() blocks. reject() is what QDialog does on
        // Esc.
        QTimer::singleShot(50, this, [this]() { m_pForm->ProgressDialog()->reject(); });
        m_pForm->OnStartProgress(QString(), kTaskStaff);
        ProgressBarDialog* kept = m_pForm->ProgressDialog();
        QVERIFY(kept);
        QVERIFY(!m_pForm->ProgressTimer()->isActive());
        QCOMPARE(m_pForm->ResultDialogsShown(), 0);
        // The next follow-up shows the same dialog with the new task id.
        g_ticking = true;
        // 4294967297, which would shrink to 1 if it passed through 32 bits.
        const qint64 next = (qint64(1) << 32) + 1;
        // Fires inside the second follow-up, while the dialog is running, and sees the new id on
        // the very object kept from the first.
        QTimer::singleShot(0, this, [this, kept, next]() { QCOMPARE(kept->GetTaskId(), next); });
        m_pForm->OnStartProgress(QString(), next);
        // The count covers both follow-ups: the dismissed one opened no result dialog, the second
        // opened one.
        QCOMPARE(m_pForm->ResultDialogsShown(), 1);
    }

    void stallLimit()
    {
        test_notices::Notices notices;
        // The stopped clock holds the deployment at the same progress, so the follow-up can end
        // only by giving up.
        g_ticking = false;
        CFaceTaskInfo t;
        QCOMPARE(Svc()->FaceGetTaskInfo(kTaskStaff, t), 0);
        t.m_nStatus = 0;
        QCOMPARE(Svc()->FaceModifyTaskInfo(t), 0);
        m_pForm->OnStartProgress(QString(), kTaskStaff);
        QCOMPARE(m_pForm->ResultDialogsShown(), 0);
        // Unlike after Esc, the progress dialog is not kept for another run.
        QVERIFY(!m_pForm->ProgressDialog());
        QCOMPARE(notices.Texts().size(), 1);
        QVERIFY(notices.Texts().first().contains(QStringLiteral("two minutes")));
    }

    void refusedDeletionStartsNoFollowUp()
    {
        test_notices::Notices notices;
        // Has to exist before the button is pressed, since the confirmation box blocks
        // on_btnDel_clicked() until it is answered.
        MessageBoxWatcher yes(true);
        QSignalSpy starts(m_pForm, &FaceConfigForm::task_start);
        // The service refuses with code 5070, which the form turns into the permission text
        // checked below.
        svc_test::FailOperation("FaceDeleteTaskInfoList", 5070);
        qobject_cast<QCheckBox*>(m_pForm->TaskTable()->cellWidget(0, 0))->setChecked(true);
        m_pForm->on_btnDel_clicked();
        svc_test::ClearFailures();
        QCOMPARE(starts.count(), 0);
        QVERIFY(notices.Texts().contains(QStringLiteral("You do not have permission.")));
        // Nothing checked: the hint, no call.
        qobject_cast<QCheckBox*>(m_pForm->TaskTable()->cellWidget(0, 0))->setChecked(false);
        m_pForm->on_btnDel_clicked();
        QVERIFY(notices.Texts().contains(QStringLiteral("Please select at least one monitoring task.")));
        // A deletion that runs is followed, task id -1 (no Retry).
        qobject_cast<QCheckBox*>(m_pForm->TaskTable()->cellWidget(2, 0))->setChecked(true);
        m_pForm->on_btnDel_clicked();
        // Still a single start over three presses: neither the refused deletion nor the one with
        // nothing checked began a follow-up.
        QCOMPARE(starts.count(), 1);
        QCOMPARE(starts.at(0).at(1).toLongLong(), qint64(-1));
        QCOMPARE(m_pForm->ResultDialogsShown(), 1);
        // Lets outstanding work finish before the table is counted; it had three tasks and one is
        // deleted.
        Settle();
        QCOMPARE(m_pForm->TaskTable()->rowCount(), 2);
    }

    void resultRowsAndRetry()
    {
        const qint64 task = addTask(kVisitorsLib, {kNvrA, kNvrB}, "Visitors");
        FaceConfigResult dlg(task);
        QCOMPARE(dlg.ResultLabel()->text(), QStringLiteral("Operations to the following devices failed."));
        QVERIFY(!dlg.RetryButton()->isHidden());
        // One row per failed device: device A took every member, so only B is listed. Opening it
        // adds its four failed members, 1 + 4 = 5 rows.
        QCOMPARE(dlg.Rows().size(), 1);
        QCOMPARE(dlg.Rows().at(0).m_lDevId, kNvrB);
        dlg.OnExpandRow(0);
        QCOMPARE(dlg.Rows().size(), 5);
        QCOMPARE(QString::fromStdString(dlg.Rows().at(1).m_strErrInfo),
                 QStringLiteral("The number of faces has reached the upper limit on the selected monitoring device."));
        dlg.OnExpandRow(1);     // a member row: nothing
        QCOMPARE(dlg.Rows().size(), 5);
        dlg.OnExpandRow(0);
        QCOMPARE(dlg.Rows().size(), 1);
        QSignalSpy retry(&dlg, &FaceConfigResult::sig_MonitorFaliedList);
        // Here the failures are grouped the other way round, by member: four entries, each naming
        // device B alone.
        const auto failed = dlg.FailedList();
        QCOMPARE(int(failed.size()), 4);
        for (const CFaceTaskConfigMemberInfo& m : failed) {
            QCOMPARE(int(m.m_listDevInfo.size()), 1);
            QCOMPARE(m.m_listDevInfo.front().m_lDevId, kNvrB);
        }
        dlg.on_btnReMonitor_clicked();
        // The signal carries the id of the task the dialog was opened with, which tells the
        // receiver what to deploy again.
        QCOMPARE(retry.count(), 1);
        QCOMPARE(retry.at(0).at(0).toLongLong(), task);
    }

    void resultWithoutTaskOrFailure()
    {
        // Deployed to device A alone, where nothing fails, so the result that follows has no
        // failed device to list.
        addTask(kVisitorsLib, {kNvrA}, "Visitors A");
        // -1 stands for "no task", as after a deletion, and leaves nothing to retry.
        FaceConfigResult ok(-1);
        QCOMPARE(ok.ResultLabel()->text(), QStringLiteral("Operation succeeded."));
        QVERIFY(ok.RetryButton()->isHidden());
        QCOMPARE(ok.size(), QSize(400, 200));
        // A failed read is not "Success".
        svc_test::FailOperation("FaceGetTaskResult", 1);
        FaceConfigResult failed(kTaskStaff);
        svc_test::ClearFailures();
        QCOMPARE(failed.ResultLabel()->text(), QStringLiteral("Failed."));
        QVERIFY(failed.RetryButton()->isHidden());
    }

    void retryRedeploysOnlyListed()
    {
        const qint64 task = addTask(kVisitorsLib, {kNvrA, kNvrB}, "Visitors");
        m_pForm->RefreshTaskList();
        m_pForm->OnSetTableDetails(rowOf(m_pForm->TaskTable(), task), 1);
        // The last member failed on B: its activate button asks for B alone.
        const int last = m_pForm->Rows().size() - 1;
        QCOMPARE(m_pForm->Rows().at(last).m_nStatus, 0);
        m_pForm->OnGetMonitor(last);
        QCOMPARE(m_pForm->ResultDialogsShown(), 1);
        std::list<CFaceTaskDevResultInfo> res;
        QCOMPARE(Svc()->FaceGetTaskResult(res), 0);
        // The earlier deployment left four failures on B. A result with one device and one member
        // shows that just the requested pair was deployed again.
        QCOMPARE(int(res.size()), 1);
        QCOMPARE(res.front().m_lDevId, kNvrB);
        QCOMPARE(int(res.front().m_listResult.size()), 1);
    }

private:
    Site m_site;
    FaceConfigForm* m_pForm = nullptr;
    // Texts of the result dialogs in the order they opened; emptied in cleanup() so that no test
    // sees those of another.
    QStringList m_lstResults;
};

QTEST_MAIN(tst_FaceConfigForm)
#include "tst_face_configform.moc"
