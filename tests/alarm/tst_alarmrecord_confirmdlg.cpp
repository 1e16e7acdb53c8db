// The acknowledgement dialog: accepted only when the service took the whole
// list; a user that cannot be read still leaves the ids to acknowledge;
// failures are shown and keep the dialog open; remarks of 128 characters.

#include "alarm/alarmrecord_confirmdlg.h"
#include "widgets/inputs/mulitlineedit.h"

#include "alarm_test_util.h"
#include "tests/wall/page/modal_answer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace alarm_test;

namespace {

// Runs the acknowledgement dialog against a demo service that stays up for the whole class. fire()
// raises an alarm and gives its id, or -1 when that failed; a test hands the ids to SetAlarmIds(),
// presses a button and reads the records back with confirmed(). Tests that need the modal loop arm
// a ModalAnswer before exec(), since exec() returns only once the dialog is closed. The others use
// show(), so the dialog can be examined while it is still open.
qint64 fire()
{
    svc_test::AlarmSpec spec;
    spec.lSourceId = kA1;
    qint64 lId = 0;
    return svc_test::FireAlarm(spec, &lId) == 0 ? lId : -1;
}

bool confirmed(qint64 lId, CAlarmBean& oAlarm)
{
    // A record that cannot be read counts as not confirmed. After a true result oAlarm holds the
    // stored record, so a caller can go on to check its user and remark.
    return CServiceManager::GetInstance()->AlarmGetElement(lId, oAlarm) == 0 && oAlarm.bConfirmed;
}

} // namespace

class tst_AlarmRecordConfirmDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanup()
    {
        // Runs after each test, also a failed one, so an injected failure that was not used up
        // cannot hit the next test's calls.
        svc_test::ClearFailures();
        PopInfo::ReleaseInstance();
    }
    void cleanupTestCase() { m_oService.Stop(); }

    void acknowledgesSeveralInOneCall()
    {
        const qint64 a = fire();
        const qint64 b = fire();
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({a, b});
        QCOMPARE(oDlg.UserEdit()->text(), QStringLiteral("admin"));
        QVERIFY(!oDlg.UserEdit()->isEnabled());
        QSignalSpy spyRemove(&oDlg, &AlarmRecordConfirmDlg::removeData_sig);
        QSignalSpy spyAdd(&oDlg, &AlarmRecordConfirmDlg::addData_sig);
        ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) {
            static_cast<AlarmRecordConfirmDlg*>(pDlg)->OkButton()->click();
        });
        QCOMPARE(oDlg.exec(), int(QDialog::Accepted));
        // One signal of each kind for the whole list of two ids, not one per id.
        QCOMPARE(spyRemove.count(), 1);
        QCOMPARE(spyAdd.count(), 1);
        CAlarmBean oAlarm;
        QVERIFY(confirmed(a, oAlarm));
        QVERIFY(oAlarm.strConfirmDesc.empty());
        QVERIFY(confirmed(b, oAlarm));
    }

    void userLookupFailureStillAcknowledges()
    {
        const qint64 a = fire();
        NoticeLog log;
        // Armed before the dialog is built, because the user has already been looked up when
        // SetAlarmIds() returns: the empty box and the notice are checked before exec().
        svc_test::FailOperation("SessionQueryUserInfo", 13, 1);
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({a});
        QVERIFY(oDlg.UserEdit()->text().isEmpty());
        QCOMPARE(log.lstKind, QList<int>{0});
        ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) {
            static_cast<AlarmRecordConfirmDlg*>(pDlg)->OkButton()->click();
        });
        QCOMPARE(oDlg.exec(), int(QDialog::Accepted));
        CAlarmBean oAlarm;
        QVERIFY(confirmed(a, oAlarm));
        // The service names the session's user.
        QCOMPARE(oAlarm.strConfirmUser, std::string("admin"));
    }

    void failureIsShownAndTheDialogStays()
    {
        const qint64 a = fire();
        NoticeLog log;
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({a});
        svc_test::FailOperation("AlarmCheck", 13, 1);
        oDlg.show();
        QSignalSpy spyRemove(&oDlg, &AlarmRecordConfirmDlg::removeData_sig);
        oDlg.OkButton()->click();
        QVERIFY(oDlg.isVisible());
        // 0 is also the result of a dialog that was not closed yet, so the visibility check above
        // is what proves that it stayed open.
        QCOMPARE(oDlg.result(), 0);
        QCOMPARE(spyRemove.count(), 0);
        QCOMPARE(log.lstKind, QList<int>{0});
        CAlarmBean oAlarm;
        QVERIFY(!confirmed(a, oAlarm));
        // Again, now the service takes it.
        oDlg.OkButton()->click();
        // The injected failure covered one call, so the second click succeeds with the ids the
        // dialog still holds.
        QVERIFY(!oDlg.isVisible());
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        QVERIFY(confirmed(a, oAlarm));
    }

    void emptyListIsAFailure()
    {
        NoticeLog log;
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({});
        oDlg.show();
        oDlg.OkButton()->click();
        QVERIFY(oDlg.isVisible());
        QCOMPARE(log.lstKind, QList<int>{0});
    }

    void remarksOf128Characters()
    {
        const qint64 a = fire();
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({a});
        oDlg.show();
        oDlg.DescriptionEdit()->setFocus();
        // 129 keys are typed and 128 characters remain: the last one is dropped, and the service
        // stores the 128 in full.
        QTest::keyClicks(oDlg.DescriptionEdit(), QString(129, QLatin1Char('r')));
        QCOMPARE(oDlg.DescriptionEdit()->toPlainText().size(), 128);
        oDlg.OkButton()->click();
        CAlarmBean oAlarm;
        QVERIFY(confirmed(a, oAlarm));
        QCOMPARE(oAlarm.strConfirmDesc, std::string(128, 'r'));
    }

    void cancelAcknowledgesNothing()
    {
        const qint64 a = fire();
        AlarmRecordConfirmDlg oDlg;
        oDlg.SetAlarmIds({a});
        ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) {
            static_cast<AlarmRecordConfirmDlg*>(pDlg)->OnCloseWindow();
        });
        // 0 is QDialog::Rejected. The record is read again to show that closing sent no
        // acknowledgement.
        QCOMPARE(oDlg.exec(), 0);
        CAlarmBean oAlarm;
        QVERIFY(!confirmed(a, oAlarm));
    }

private:
    DemoService m_oService;
};

QTEST_MAIN(tst_AlarmRecordConfirmDlg)
#include "tst_alarmrecord_confirmdlg.moc"
