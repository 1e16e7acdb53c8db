// The PTZ panel: the commands its buttons send, binding, presets, patrols,
// the recorded patrol and the patrol status it follows.

#include "ptz_fixture.h"

#include "ptz/live_addpreset.h"
#include "ptz/patrolcombobox_inptz.h"
#include "ptz/presetcombobox_inptz.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptz_form.h"
#include "widgets/inputs/customedit.h"

#include "framework/mymessagbox.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace ptz_fixture;

// Drives the PTZ panel with simulated clicks against a demo service and compares the calls the
// service recorded with what the widgets show. Qt Test runs init and cleanup around each data row,
// so each run starts with a new panel bound to kPtz and an emptied call record. Commands are read
// back in order through CallsOf, widget state through the panel's ui form, and messages through a
// Notices object created before the click that causes them. Two patrol tests store their route
// before btnPatrol opens the list; the notice test stores it afterwards, to see the panel catch
// up.
class tst_VideoPtz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressRelease_data();
    void pressRelease();
    void auxiliaryToggle();
    void speed();
    void refusedChannelUnbinds();
    void presetAddedOnlyWhenStored_data();
    void presetAddedOnlyWhenStored();
    void patrolStartUsesItemData();
    void recordPatrolAddsOneItem();
    void patrolStateFollowsNotices();
    void sizes();

private:
    // Holds the demo site's data. It is replaced in init and not in cleanup, so the folder still
    // exists while cleanup drops the service.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Created without a parent, so no Qt object deletes it and cleanup has to.
    VideoPtz* m_pPtz = nullptr;
};

// A failed check returns from init at once, so the panel is created only after the service has
// started and the login has succeeded.
void tst_VideoPtz::init()
{
    // The comma operator runs reset first, so path() is read from the new directory. The same
    // reset removes the folder of the previous run.
    QCOMPARE(demo_service::StartOnDemoSite((m_dir.reset(new QTemporaryDir), m_dir->path())), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pPtz = new VideoPtz(nullptr);
    QVERIFY(m_pPtz->SetChannel(QStringLiteral("Window1"), kPtz, 0, nullptr));
    // Cleared last, so that calls made while binding do not appear in the lists the tests compare
    // exactly.
    svc_test::ClearPtzCalls();
}

// The panel goes before the service it was bound to. Programmed failures are cleared too, or one
// left unused would hit a call in the next test.
void tst_VideoPtz::cleanup()
{
    delete m_pPtz;
    // Keeps a dangling pointer from being deleted again if the next init returns before it creates
    // a panel.
    m_pPtz = nullptr;
    svc_test::ResetPtz();
    svc_test::ClearFailures();
    demo_service::Drop();
}

void tst_VideoPtz::pressRelease_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("codes");
    // Each row holds the code sent on press and then the code sent on release. The direction
    // buttons share the release code 0x0908, while the zoom rows end with 0x0909.
    QTest::newRow("up") << "btnN" << QList<int>{0x0402, 0x0908};
    QTest::newRow("down-right") << "btnSE" << QList<int>{0x0804, 0x0908};
    QTest::newRow("left") << "btnW" << QList<int>{0x0504, 0x0908};
    QTest::newRow("up-left") << "btnNW" << QList<int>{0x0702, 0x0908};
    QTest::newRow("zoom +") << "btnZoomPlus" << QList<int>{0x0302, 0x0909};
    QTest::newRow("zoom -") << "btnZoomSub" << QList<int>{0x0304, 0x0909};
    // Both focus directions end with the same 0x0201, so the release code depends on the group of
    // the button and not on its direction.
    QTest::newRow("focus +") << "btnFocusPlus" << QList<int>{0x0204, 0x0201};
    QTest::newRow("focus -") << "btnFocusSub" << QList<int>{0x0202, 0x0201};
}

void tst_VideoPtz::pressRelease()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, codes);
    VideoPtz::Form& f = *m_pPtz->ui;
    // Turns the row's text into a widget, because the data function runs before init has created
    // the panel. A new row needs an entry here as well: at() throws for a name it does not find.
    const std::map<QString, QPushButton*> buttons = {
        {"btnN", f.btnN}, {"btnSE", f.btnSE}, {"btnW", f.btnW}, {"btnNW", f.btnNW},
        {"btnZoomPlus", f.btnZoomPlus}, {"btnZoomSub", f.btnZoomSub},
        {"btnFocusPlus", f.btnFocusPlus}, {"btnFocusSub", f.btnFocusSub}};
    QPushButton* b = buttons.at(button);
    // Press and release are separate events, as they are for a user who holds the button while the
    // camera moves. For "up" the press records 0x0402 and the release 0x0908.
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), codes);
    // The centre button stops once.
    svc_test::ClearPtzCalls();
    // A click is a press followed by a release, so a single recorded command means that only one
    // of the two sends.
    QTest::mouseClick(f.btnStop, Qt::LeftButton);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), QList<int>{0x0908});
}

void tst_VideoPtz::auxiliaryToggle()
{
    VideoPtz::Form& f = *m_pPtz->ui;
    test_notices::Notices notices;
    // The failing call is still recorded, which is why 0x0D01 can be checked after the click.
    svc_test::FailOperation("PtzSetCommand", SVC_ERR_TIMEOUT, 1);
    QTest::mouseClick(f.btnIROn_2, Qt::LeftButton);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), QList<int>{0x0D01});
    // Swapped even though the command failed, with the error shown.
    QVERIFY(f.btnIROn_2->isHidden());
    // isHidden() is used because the panel itself is not shown in this test: isVisible() would be
    // false for both buttons, whatever their state.
    QVERIFY(!f.btnIROff_2->isHidden());
    // Counted before the next click, so the one notice belongs to the failed command.
    QCOMPARE(notices.Count(), 1);
    QTest::mouseClick(f.btnIROff_2, Qt::LeftButton);
    // The extra parentheses keep the comma between the two codes from splitting the macro's
    // arguments; a list with one code needs none.
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), (QList<int>{0x0D01, 0x0D02}));
    QTest::mouseClick(f.btnSnowOn_2, Qt::LeftButton);
    QVERIFY(!f.btnSnowOff_2->isHidden());
    // Binding again shows every function as off.
    QVERIFY(m_pPtz->SetChannel(QStringLiteral("Window1"), kPtz, 0, nullptr));
    // The click above left the snow pair in its on state, so the return of the on button comes
    // from SetChannel.
    QVERIFY(!f.btnSnowOn_2->isHidden());
    QVERIFY(f.btnSnowOff_2->isHidden());
}

void tst_VideoPtz::speed()
{
    QSlider* s = m_pPtz->ui->sldSpeed;
    QCOMPARE(s->value(), 5);
    // The new value has to differ from the current 5, since a slider emits valueChanged only on a
    // real change.
    s->setValue(7);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetSpeed")), QList<int>{7});
    QCOMPARE(s->toolTip(), QStringLiteral("7"));
    // Bound again: the stored speed comes back without a second send.
    svc_test::ClearPtzCalls();
    QVERIFY(m_pPtz->SetChannel(QStringLiteral("Window1"), kPtz, 0, nullptr));
    // The record was emptied just before the rebind, so an empty list shows that restoring the
    // slider did not take the same path as a user's change.
    QCOMPARE(CallsOf(QStringLiteral("PtzSetSpeed")), QList<int>());
}

void tst_VideoPtz::refusedChannelUnbinds()
{
    QCOMPARE(m_pPtz->GetChannel(), kPtz);
    // The panel is put on screen first. A top-level widget that was not yet shown also reports
    // isHidden(), so without this the check after the refusal would prove nothing.
    m_pPtz->SetShow(true);
    m_pPtz->show();
    QVERIFY(!m_pPtz->SetChannel(QStringLiteral("Window2"), kNoPtz, 1, nullptr));
    QVERIFY(m_pPtz->isHidden());
    // Never left bound to the previous camera.
    QCOMPARE(m_pPtz->GetChannel(), CHN_ID(-1));
    // The pane index falls back to -1 as well; the 1 passed with the refused channel is not kept.
    QCOMPARE(m_pPtz->GetPaneIndex(), -1);
    svc_test::ClearPtzCalls();
    // The stop button still sends while nothing is bound. The call carries the id -1, so it is not
    // addressed to kPtz.
    QTest::mouseClick(m_pPtz->ui->btnStop, Qt::LeftButton);
    QVERIFY(CallsOf(QStringLiteral("PtzSetCommand")) == QList<int>{0x0908});
    // first() needs a non-empty list. The check before it returns from the test if no command was
    // recorded.
    QCOMPARE(svc_test::PtzCalls().first().lChnId, CHN_ID(-1));
    // A negative id is logged and changes nothing.
    QVERIFY(!m_pPtz->SetChannel(QStringLiteral("Window1"), -2, 0, nullptr));
}

void tst_VideoPtz::presetAddedOnlyWhenStored_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("notice");
    // The new preset 5 comes after 10: the box appends it to the three presets it already lists
    // and does not sort by number. It also becomes the current item.
    QTest::newRow("stored") << 0
                            << QStringList{"1[Reception]", "2[Elevators]", "10[Main Entrance]", "5[Door]"}
                            << "5[Door]" << "Preset added successfully.";
    // An empty current text means that the box has no preset selected after the refusal, just as
    // no item was added.
    QTest::newRow("refused") << int(SVC_ERR_TIMEOUT)
                             << QStringList{"1[Reception]", "2[Elevators]", "10[Main Entrance]"} << QString()
                             << QString();
}

void tst_VideoPtz::presetAddedOnlyWhenStored()
{
    QFETCH(int, failure);
    QFETCH(QStringList, items);
    QFETCH(QString, current);
    QFETCH(QString, notice);
    if (failure)
        svc_test::FailOperation("PtzSetPreset", failure, 1);
    test_notices::Notices notices;
    // The click on btnAddPreset does not return until the modal dialog closes. The lambda is
    // therefore queued beforehand and runs inside the dialog's own event loop, where the dialog is
    // the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<LiveAddPreset*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // The whole channel id reached the dialog.
        QCOMPARE(dlg->GetChannel(), kPtz);
        dlg->oNumber->setText(QStringLiteral("5"));
        dlg->oName->setText(QStringLiteral("Door"));
        // The slot is found by name through the meta-object and, in the same thread, runs before
        // invokeMethod returns. A failed check above it leaves only the lambda.
        QMetaObject::invokeMethod(dlg, "on_oOkBtn_clicked");
    });
    QTest::mouseClick(m_pPtz->ui->btnAddPreset, Qt::LeftButton);
    QStringList shown;
    for (int i = 0; i < m_pPtz->ui->cbxPreset->count(); ++i)
        shown << m_pPtz->ui->cbxPreset->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(m_pPtz->ui->cbxPreset->currentText(), current);
    const QStringList texts = notices.Texts();
    // Both rows expect exactly one notice. The refused row fixes no wording for it and only
    // demands that it is not the success text.
    QCOMPARE(texts.size(), 1);
    if (!notice.isEmpty())
        QCOMPARE(texts.first(), notice);
    else
        QVERIFY(texts.first() != QStringLiteral("Preset added successfully."));
}

void tst_VideoPtz::patrolStartUsesItemData()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The name holds a bracket itself, so the item reads 3[a[b] and its brackets do not pair up.
    // The start and stop calls must carry the number 3 all the same.
    CCruiseBean c = MakeRoute(3, "a[b", {1, 2});
    QCOMPARE(svc->PtzAddCruise(kPtz, c), 0);
    // Opening the patrol tab fills the box, so the route has to be in the service by now.
    QTest::mouseClick(m_pPtz->ui->btnPatrol, Qt::LeftButton);
    PatrolComboBoxInPtz* cbx = m_pPtz->ui->cbxPatrol;
    QCOMPARE(cbx->count(), 1);
    QCOMPARE(cbx->itemText(0), QStringLiteral("3[a[b]"));
    cbx->setCurrentIndex(0);
    svc_test::ClearPtzCalls();
    QTest::mouseClick(m_pPtz->ui->btnStartPatrol, Qt::LeftButton);
    QCOMPARE(CallsOf(QStringLiteral("PtzStartCruise")), QList<int>{3});
    // Asks the service as well as the panel, so the start is known to have taken effect and not
    // just to have changed the buttons.
    CCruiseStatus st;
    QCOMPARE(svc->GetCruiseStatus(kPtz, st), 0);
    QCOMPARE(st.bCruising, 1);
    QVERIFY(!m_pPtz->ui->stopBtn->isHidden());
    QVERIFY(!m_pPtz->ui->btnAddPatrol->isEnabled());
    QTest::mouseClick(m_pPtz->ui->stopBtn, Qt::LeftButton);
    QCOMPARE(CallsOf(QStringLiteral("PtzStopCruise")), QList<int>{3});
    QVERIFY(!m_pPtz->ui->btnStartPatrol->isHidden());
    // The stopped patrol stays selected, so it could be started again without choosing it anew.
    QCOMPARE(cbx->currentText(), QStringLiteral("3[a[b]"));
}

void tst_VideoPtz::recordPatrolAddsOneItem()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CTrackCruiseBean track;
    // Records and finishes a track directly in the service, so that a recorded patrol already
    // exists when the panel opens its list.
    QCOMPARE(svc->PtzRecordCruiseTrackRec(kPtz, track), 0);
    QCOMPARE(svc->PtzRecordCruiseTrackRecStop(kPtz, track), 0);
    QTest::mouseClick(m_pPtz->ui->btnPatrol, Qt::LeftButton);
    PatrolComboBoxInPtz* cbx = m_pPtz->ui->cbxPatrol;
    QCOMPARE(cbx->count(), 1);
    QTest::mouseClick(m_pPtz->ui->btnRec, Qt::LeftButton);
    // Recording again reuses the item that is there: the count stays at 1 and the item becomes the
    // current one.
    QCOMPARE(cbx->count(), 1);
    QCOMPARE(cbx->currentText(), QStringLiteral("16[Recorded Patrol]"));
    // Recording: the finish button shows, preset and zoom are locked, the ring still steers.
    QVERIFY(!m_pPtz->ui->stopRecordBtn->isHidden());
    QVERIFY(!m_pPtz->ui->btnZoomPlus->isEnabled());
    QVERIFY(m_pPtz->ui->btnN->isEnabled());
    // Created only now, so the list compared below holds just what finishing the recording
    // reports.
    test_notices::Notices notices;
    QTest::mouseClick(m_pPtz->ui->stopRecordBtn, Qt::LeftButton);
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Patrol route recorded successfully.")});
    QVERIFY(m_pPtz->ui->btnZoomPlus->isEnabled());
    // The item data carries the same 16 that the text shows, so the number does not have to be
    // parsed from the text.
    QCOMPARE(cbx->currentData().toInt(), 16);
    QVERIFY(!m_pPtz->ui->btnPatrolEdit->isEnabled());
}

void tst_VideoPtz::patrolStateFollowsNotices()
{
    CEventBean ev;
    ev.nType = EVENT_PTZ_CRUISE_STARTED;
    // On the preset tab the notice changes nothing.
    svc_test::InjectEvent(ev, EVENT_GROUP_PTZ_PATROL);
    QVERIFY(svc_test::WaitForEvents());
    // Delivers what the event queued for the panel. Without it the count of 0 could simply mean
    // that the notice had not arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(OpsCalled().count(QStringLiteral("UpdateCruiseStatus")), 0);

    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseBean c = MakeRoute(7, "Night", {1, 10});
    QTest::mouseClick(m_pPtz->ui->btnPatrol, Qt::LeftButton);
    QVERIFY(!m_pPtz->ui->btnStartPatrol->isHidden());
    // Another client adds and starts route 7: the panel hears 84 and follows.
    QCOMPARE(svc->PtzAddCruise(kPtz, c), 0);
    // Emptied between adding and starting, so the refresh counted below is not one that the adding
    // caused.
    svc_test::ClearPtzCalls();
    QCOMPARE(svc->PtzStartCruise(kPtz, 7), 0);
    QVERIFY(svc_test::WaitForEvents());
    // The panel reacts through the event loop, so the macro keeps processing events until the
    // count is 1 or its time runs out.
    QTRY_COMPARE(OpsCalled().count(QStringLiteral("UpdateCruiseStatus")), 1);
    // The tab was opened before route 7 existed, so this text can only come from a list read later
    // than that.
    QCOMPARE(m_pPtz->ui->cbxPatrol->currentText(), QStringLiteral("7[Night]"));
    QVERIFY(!m_pPtz->ui->stopBtn->isHidden());
    QVERIFY(m_pPtz->ui->btnStartPatrol->isHidden());
    // 85: idle again, and the list is read once more.
    svc_test::ClearPtzCalls();
    QCOMPARE(svc->PtzStopCruise(kPtz, 7), 0);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(OpsCalled().count(QStringLiteral("UpdateCruiseStatus")), 1);
    QVERIFY(m_pPtz->ui->stopBtn->isHidden());
    QVERIFY(!m_pPtz->ui->btnStartPatrol->isHidden());
    // The record was emptied before the stop, so this counts the list reads that the stop led to:
    // exactly one.
    QCOMPARE(OpsCalled().count(QStringLiteral("PtzGetCruiseList")), 1);
}

void tst_VideoPtz::sizes()
{
    m_pPtz->show();
    QSignalSpy spy(m_pPtz, &VideoPtz::sizeChanged);
    QCOMPARE(m_pPtz->height(), 153);
    QTest::mouseClick(m_pPtz->ui->btnShowPtz, Qt::LeftButton);
    QCOMPARE(m_pPtz->size(), QSize(411, 243));
    // Growing from 153 to 243 emitted no sizeChanged. After SetShow(true), shrinking back to 153
    // emits it once.
    QCOMPARE(spy.count(), 0);
    m_pPtz->SetShow(true);
    QTest::mouseClick(m_pPtz->ui->btnHidePtz, Qt::LeftButton);
    QCOMPARE(m_pPtz->size(), QSize(411, 153));
    QCOMPARE(spy.count(), 1);
    QSignalSpy closed(m_pPtz, &VideoPtz::ptzClosed);
    QTest::mouseClick(m_pPtz->ui->btnClose, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    // Closing also clears the flag that SetShow(true) set, in addition to emitting ptzClosed once.
    QVERIFY(!m_pPtz->IsShow());
}

// Creates the application object the widgets need and runs the private slots as tests. The moc
// output is included below it because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_VideoPtz)
#include "tst_video_ptz.moc"
