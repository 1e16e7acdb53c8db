// The PTZ dialogs: auto guard load and save, the add-preset checks, the
// route editor's loading and previews, image adjustment sends and the
// snapshot gallery's files.

#include "ptz_fixture.h"

#include "ptz/image_enhance.h"
#include "ptz/image_slider.h"
#include "ptz/live_addpreset.h"
#include "ptz/live_patrolroute.h"
#include "ptz/live_watchdlg.h"
#include "ptz/manual_snap.h"
#include "ptz/manual_snapitem.h"
#include "ptz/tablerowdata.h"
#include "ptz/presetcmb_intabwgt.h"
#include "ptz/watchcmb.h"
#include "widgets/inputs/customedit.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace ptz_fixture;

// Drives the PTZ dialogs through their own widgets and handlers, then checks what the dialog
// shows, which notices came up and what the demo service holds afterwards. Every test and every
// data row runs between init(), which starts a new service with one patrol route and one recorded
// patrol, and cleanup(), which drops it, so no row depends on another. Slots ending in _data
// supply the rows that the slot of the same name fetches. The PTZ call log and the call journal
// are shared through the service, so tests that read them rely on their being cleared after the
// setup calls.
class tst_PtzDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void guardLoad_data();
    void guardLoad();
    void guardSave_data();
    void guardSave();
    void guardStateIsPerDialog();
    void addPresetChecks_data();
    void addPresetChecks();
    void routeNameWithBrackets();
    void outsideStopDeletesPreviewedRoute();
    void previewEndsWithEditor();
    void routeSaveChecks_data();
    void routeSaveChecks();
    void imageResetSendsOnce();
    void imageSendsKeepOrder();
    void imageSendsFinishWhenLoopEnds();
    void galleryLayoutAndFormat();
    void galleryKeepsWhatWasSavedInPlace();
    void galleryReportsFailedCopy();

private:
    // Replaced in init(), so each run gets an empty folder and the previous one is removed only
    // after its service has been dropped.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not owned: fetched again in init(), because cleanup() drops the service after each run.
    CServiceManager* m_svc = nullptr;
};

void tst_PtzDialogs::init()
{
    // The comma expression inside the extra parentheses creates the new folder before its path is
    // read.
    QCOMPARE(demo_service::StartOnDemoSite((m_dir.reset(new QTemporaryDir), m_dir->path())), 0);
    m_svc = CServiceManager::GetInstance();
    // Route 4 is the number and "Tour" the name that later rows use as already taken.
    CCruiseBean c = MakeRoute(4, "Tour", {1, 2}, 8);
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), 0);
    CTrackCruiseBean track;
    // Starting and at once stopping a recording is enough to leave a recorded patrol, which the
    // guard dialog lists as 16.
    QCOMPARE(m_svc->PtzRecordCruiseTrackRec(kPtz, track), 0);
    QCOMPARE(m_svc->PtzRecordCruiseTrackRecStop(kPtz, track), 0);
    // Drops the calls made by the setup above, so an empty list for PtzAddCruise later means the
    // dialog sent nothing.
    svc_test::ClearPtzCalls();
}

void tst_PtzDialogs::cleanup()
{
    // Image sends can outlive their dialog, so they are finished here first, while there is still
    // a service to take them.
    ImageEnhance::WaitForSends();
    svc_test::ResetPtz();
    svc_test::ClearFailures();
    demo_service::Drop();
}

void tst_PtzDialogs::guardLoad_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("idle");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("time");
    // Modes 1 and 2 both read "Patrol" in the mode list; only the target tells a route from the
    // recorded patrol. The save check below therefore proves that mode 2 is not written back as 1.
    QTest::newRow("recorded patrol") << 1 << 2 << 16 << 300 << true << "Patrol" << "16[Recorded Patrol]" << "300";
    QTest::newRow("preset") << 0 << 0 << 10 << 60 << false << "Preset" << "10[Main Entrance]" << "60";
    QTest::newRow("route") << 1 << 1 << 4 << 3600 << true << "Patrol" << "4[Tour]" << "3600";
}

void tst_PtzDialogs::guardLoad()
{
    QFETCH(int, enable);
    QFETCH(int, mode);
    QFETCH(int, target);
    QFETCH(int, idle);
    QFETCH(bool, on);
    QFETCH(QString, modeText);
    QFETCH(QString, choice);
    QFETCH(QString, time);
    CWatchBean g{enable, mode, target, idle};
    QCOMPARE(m_svc->PtzSetGuard(kPtz, g), 0);
    LiveWatchDlg dlg(kPtz);
    dlg.LoadGuard();
    QCOMPARE(dlg.radButOn->isChecked(), on);
    QCOMPARE(dlg.cmbMode->currentText(), modeText);
    QCOMPARE(dlg.cmbPreset->currentText(), choice);
    QCOMPARE(dlg.oTime->text(), time);
    // Saved unchanged: the same record.
    svc_test::ClearPtzCalls();
    // OK is pressed with nothing touched, so a difference in the record read back would come from
    // loading or from saving. In the preset row, 0, 0, 10, 60 must return as exactly those four
    // numbers.
    dlg.on_btnOk_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CWatchBean back;
    QCOMPARE(m_svc->PtzGetGuard(kPtz, back), 0);
    QCOMPARE(back.bEnable, enable);
    QCOMPARE(back.nMode, mode);
    QCOMPARE(back.nTargetId, target);
    QCOMPARE(back.nIdleTime, idle);
}

void tst_PtzDialogs::guardSave_data()
{
    QTest::addColumn<int>("modeIndex");
    QTest::addColumn<bool>("noRoutes");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("failRead");
    // Mode index 1 is "Patrol"; with route 4 and the recorded patrol both deleted there is nothing
    // left to choose, so OK has to refuse.
    QTest::newRow("patrol without patrols") << 1 << true << "20" << "Please set preset patrol or recorded patrol first."
                                            << false;
    QTest::newRow("no time") << 0 << false << "" << "Please enter the idle state time." << false;
    // A failed read leaves the dialog without mode, which OK takes as preset.
    QTest::newRow("no mode is preset") << -1 << false << "20" << "Please set preset(s) first." << true;
}

void tst_PtzDialogs::guardSave()
{
    QFETCH(int, modeIndex);
    QFETCH(bool, noRoutes);
    QFETCH(QString, time);
    QFETCH(QString, notice);
    QFETCH(bool, failRead);
    // Set before the dialog loads, so that the failure meets LoadGuard() and not a later read.
    if (failRead)
        svc_test::FailOperation("PtzGetGuard", SVC_ERR_TIMEOUT, 1);
    // Both kinds of patrol have to go, since either one alone would give the patrol list an entry.
    if (noRoutes) {
        QCOMPARE(m_svc->PtzDelCruise(kPtz, 4), 0);
        CTrackCruiseBean track;
        QCOMPARE(m_svc->PtzRecordCruiseTrackDel(kPtz, track), 0);
    }
    test_notices::Notices notices;
    LiveWatchDlg dlg(kPtz);
    dlg.LoadGuard();
    dlg.cmbMode->setCurrentIndex(modeIndex);
    // The mode handler is called directly, so the target list is refreshed without relying on
    // which combo box signal the dialog listens to. Index -1 stands for no choice and gets no such
    // call.
    if (modeIndex >= 0)
        dlg.OnGetModeStatus();
    dlg.oTime->setText(time);
    dlg.on_btnOk_clicked();
    QCOMPARE(notices.Texts().last(), notice);
    // A failed read brings a notice of its own before the one from OK, hence two. That is also why
    // the text check looks at the last notice.
    QCOMPARE(notices.Count(), failRead ? 2 : 1);
    QVERIFY(dlg.result() != QDialog::Accepted);
    // A refused OK must not reach the service; this test sets no guard itself, so a single logged
    // value would be the dialog's.
    QCOMPARE(CallsOf(QStringLiteral("PtzSetGuard")), QList<int>());
}

void tst_PtzDialogs::guardStateIsPerDialog()
{
    CWatchBean g{1, 1, 4, 100};
    QCOMPARE(m_svc->PtzSetGuard(kPtz, g), 0);
    LiveWatchDlg first(kPtz);
    first.LoadGuard();
    QCOMPARE(first.Mode(), 1);
    // Another camera's dialog starts from nothing, whatever the first holds.
    LiveWatchDlg second(MakeChnId(1, 101));
    // -1 means no mode yet, in the dialog and in its preset list alike. If the two dialogs shared
    // this state, the second would report the first one's 1.
    QCOMPARE(second.Mode(), -1);
    QCOMPARE(second.cmbPreset->Mode(), -1);
    // A list reloaded after a route came first keeps the chosen route by id.
    CCruiseBean c = MakeRoute(2, "Early", {1, 10}, 8);
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), 0);
    first.OnGetCruiseList();
    // Route 2 now stands ahead of route 4, so a choice kept by position would have moved to
    // another entry.
    QCOMPARE(first.cmbPreset->currentText(), QStringLiteral("4[Tour]"));
}

void tst_PtzDialogs::addPresetChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("notice");
    // Preset 1 is already called "Reception". Storing it again under its own number is allowed,
    // while the same name under 6 is refused, and "reception" under 6 passes because the
    // comparison heeds case.
    QTest::newRow("same name, same number") << "1" << "Reception" << int(QDialog::Accepted) << QString();
    QTest::newRow("name of another") << "6" << "Reception" << -1 << "The preset name already exists. Please try another one.";
    QTest::newRow("other case") << "6" << "reception" << int(QDialog::Accepted) << QString();
    QTest::newRow("no number") << "" << "" << -1 << "Preset number ranges from 1 to 255.";
    QTest::newRow("no name") << "7" << "" << -1 << "Please enter the preset name.";
}

void tst_PtzDialogs::addPresetChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    LiveAddPreset dlg;
    dlg.SetChannel(kPtz);
    // -1 is neither Rejected (0) nor Accepted (1), so finding it afterwards shows that the dialog
    // was not closed either way.
    dlg.setResult(-1);
    dlg.oNumber->setText(number);
    dlg.oName->setText(name);
    // The slot is called by name through the meta-object, which works whatever its access level.
    // The call is direct within one thread, so the result is ready on the next line.
    QMetaObject::invokeMethod(&dlg, "on_oOkBtn_clicked");
    QCOMPARE(dlg.result(), result);
    // Nothing is told before the opener has stored the preset.
    QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    if (result == QDialog::Accepted) {
        CResourceBean p;
        dlg.GetPreset(p);
        QCOMPARE(p.lId, number.toLongLong());
    }
}

void tst_PtzDialogs::routeNameWithBrackets()
{
    // The name holds brackets itself, while the list text wraps names in brackets too: number 5
    // and this name give "5[Gate [East]]". A name cut at the first closing bracket would lose its
    // last character.
    CCruiseBean c = MakeRoute(5, "Gate [East]", {2, 10, 1}, 8);
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), 0);
    LivePatrolRoute dlg;
    dlg.SetRouteText(QStringLiteral("5[Gate [East]]"));
    // Mode, text and channel are all set before LoadRoute(), which fills the editor from them.
    dlg.SetEditMode(1);
    dlg.SetChannel(kPtz);
    dlg.LoadRoute();
    QCOMPARE(dlg.oName->text(), QStringLiteral("Gate [East]"));
    QCOMPARE(dlg.oNumber->text(), QStringLiteral("5"));
    // While an existing route is edited its number is fixed, so saving cannot turn it into another
    // route.
    QVERIFY(!dlg.oNumber->isEnabled());
    QCOMPARE(dlg.RowCount(), 3);
    // Rows keep the stored order 2, 10, 1 instead of sorting by number, so row 1 holds preset 10.
    QCOMPARE(dlg.Row(1)->m_pPresetCmb->currentData().toInt(), 10);
    // Saved unchanged: same name accepted, route kept.
    QSignalSpy closed(&dlg, &LivePatrolRoute::closeDlg);
    // The name already exists on the service, but under this same route, so the check for taken
    // names must leave it alone.
    dlg.on_btnOk_clicked();
    QCOMPARE(closed.count(), 1);
    CCruiseBean back;
    // The number is the key for the lookup; the name is filled in from the service.
    back.nRouteNo = 5;
    QCOMPARE(m_svc->PtzGetCruise(kPtz, back), 0);
    QCOMPARE(QString::fromStdString(back.strName), QStringLiteral("Gate [East]"));
}

void tst_PtzDialogs::outsideStopDeletesPreviewedRoute()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(kPtz);
    dlg.LoadRoute();
    QList<int> deleted;
    connect(&dlg, &LivePatrolRoute::lDelCruiseId, [&](int n) { deleted << n; });
    // The test plays the editor's owner here: the editor only signals that a route should start,
    // and this connection makes the service start it.
    connect(&dlg, &LivePatrolRoute::lStartCruiseId, [&](int n) { m_svc->PtzStartCruise(kPtz, n); });
    dlg.oNumber->setText(QStringLiteral("9"));
    dlg.oName->setText(QStringLiteral("Try"));
    // Two rows, because a route needs at least two presets.
    dlg.on_btnAddRoute_clicked();
    dlg.on_btnAddRoute_clicked();
    dlg.Row(0)->m_pPresetCmb->setCurrentIndex(0);
    dlg.Row(1)->m_pPresetCmb->setCurrentIndex(1);
    dlg.on_btnPreview_clicked();
    QVERIFY(dlg.IsPreviewing());
    // The patrol ended elsewhere and the state names another route (4).
    dlg.OnStopPreview(4);
    QVERIFY(!dlg.IsPreviewing());
    // The route to delete is the one the editor made for its preview, 9, not the number that comes
    // with the stop. Deleting by that number would lose the stored route 4.
    QCOMPARE(deleted, QList<int>{9});
    QVERIFY(!deleted.contains(4));
}

void tst_PtzDialogs::previewEndsWithEditor()
{
    // On the heap, so that the test can destroy the editor in the middle of a preview and look at
    // the service afterwards.
    auto* dlg = new LivePatrolRoute;
    dlg->SetChannel(kPtz);
    dlg->LoadRoute();
    // Only the start signal is connected. The stop and the deletion checked below must therefore
    // come from the editor itself, not from an owner answering its signals.
    connect(dlg, &LivePatrolRoute::lStartCruiseId, [this](int n) { m_svc->PtzStartCruise(kPtz, n); });
    dlg->oNumber->setText(QStringLiteral("9"));
    dlg->oName->setText(QStringLiteral("Try"));
    dlg->on_btnAddRoute_clicked();
    dlg->on_btnAddRoute_clicked();
    dlg->Row(0)->m_pPresetCmb->setCurrentIndex(0);
    dlg->Row(1)->m_pPresetCmb->setCurrentIndex(2);
    dlg->on_btnPreview_clicked();
    CCruiseStatus st;
    QCOMPARE(m_svc->GetCruiseStatus(kPtz, st), 0);
    // Shows that the preview really runs; without this the checks after the delete could pass with
    // nothing ever started.
    QCOMPARE(st.nCruiseNo, 9);
    QCOMPARE(st.bCruising, 1);
    delete dlg;
    QCOMPARE(m_svc->GetCruiseStatus(kPtz, st), 0);
    QCOMPARE(st.bCruising, 0);
    CCruiseBean gone;
    gone.nRouteNo = 9;
    // The preview route was temporary, so reading it back must fail with exactly this code.
    QCOMPARE(m_svc->PtzGetCruise(kPtz, gone), int(SVC_ERR_ROUTE_NOT_FOUND));
}

void tst_PtzDialogs::routeSaveChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("notice");
    // Each row breaks one rule and meets the others, so its notice can come from that rule alone.
    // Number 6 and name "A" are free; 4 and "Tour" belong to the route made in init().
    QTest::newRow("no number") << "" << "A" << 2 << "Please enter the route number.";
    QTest::newRow("number taken") << "4" << "A" << 2 << "The route number already exists. Please try another one.";
    QTest::newRow("no name") << "6" << "" << 2 << "Please enter the route name.";
    QTest::newRow("name taken") << "6" << "Tour" << 2 << "The route name already exists. Please try another one.";
    QTest::newRow("one row") << "6" << "A" << 1 << "A patrol route must include at least two presets.";
    QTest::newRow("row without preset") << "6" << "A" << 3 << "The preset cannot be empty.";
}

void tst_PtzDialogs::routeSaveChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    LivePatrolRoute dlg;
    dlg.SetChannel(kPtz);
    dlg.LoadRoute();
    dlg.oNumber->setText(number);
    dlg.oName->setText(name);
    for (int i = 0; i < rows; ++i) {
        dlg.on_btnAddRoute_clicked();
        // Only the first two rows get a preset. With three rows the count is sufficient and the
        // third stays empty, which is the case "row without preset" needs.
        if (i < 2)
            dlg.Row(i)->m_pPresetCmb->setCurrentIndex(i);
    }
    QSignalSpy closed(&dlg, &LivePatrolRoute::closeDlg);
    dlg.on_btnOk_clicked();
    // Comparing the whole list also proves that one refusal gives one notice, not a chain of them.
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(closed.count(), 0);
    QCOMPARE(CallsOf(QStringLiteral("PtzAddCruise")), QList<int>());
}

void tst_PtzDialogs::imageResetSendsOnce()
{
    // Four different values, none of them 128, so that each slider has to move on reset.
    CImageEnhanceInfo info{10, 20, 30, 40};
    QCOMPARE(m_svc->SetImageEnhanceInfo(kPtz, info), 0);
    ImageEnhance dlg(kPtz);
    QCOMPARE(dlg.BrightnessSlider->value(), 10);
    QCOMPARE(dlg.Saturation_value->text(), QStringLiteral("30"));
    // Cleared after the dialog has been built and has read its values, so only sends caused by the
    // reset are counted.
    svc_test::ClearCallJournal();
    dlg.on_btndefaultvalue_clicked();
    // Sends are queued, so counting or reading back before they are done would give a chance
    // result.
    ImageEnhance::WaitForSends();
    // The reset changes four values at once but must go out as one send, not one for each slider
    // that moves.
    QCOMPARE(svc_test::CallJournal().filter(QStringLiteral("SetImageEnhanceInfo")).size(), 1);
    CImageEnhanceInfo back;
    QCOMPARE(m_svc->GetImageEnhanceInfo(kPtz, back), 0);
    QCOMPARE(back.nBrightness, 128);
    QCOMPARE(back.nSharpness, 128);
    QCOMPARE(dlg.ContrastSlider->toolTip(), QStringLiteral("128"));
}

void tst_PtzDialogs::imageSendsFinishWhenLoopEnds()
{
    // Nobody waits here: the sends still queued when the application's event
    // loop ends are made before exec() returns to main().
    {
        // The inner block destroys the dialog while sends may still be queued, so they must not
        // depend on it to be completed.
        ImageEnhance dlg(kPtz);
        for (int v = 1; v <= 60; ++v)
            dlg.BrightnessSlider->setValue(v);
    }
    // Calling quit() before exec() would have no effect, so it is put on a zero timer and runs
    // once the loop has started.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    CImageEnhanceInfo back;
    QCOMPARE(m_svc->GetImageEnhanceInfo(kPtz, back), 0);
    QCOMPARE(back.nBrightness, 60);
}

void tst_PtzDialogs::imageSendsKeepOrder()
{
    ImageEnhance dlg(kPtz);
    for (int v = 1; v <= 60; ++v)
        dlg.BrightnessSlider->setValue(v);
    // 300 is typed above the slider's range and applied by SetImageValue(). It follows 60 quick
    // slider changes, so if sends overtook one another, an older value such as 60 could be the one
    // left on the service.
    dlg.Brightness_value->setText(QStringLiteral("300"));
    dlg.SetImageValue();
    ImageEnhance::WaitForSends();
    CImageEnhanceInfo back;
    QCOMPARE(m_svc->GetImageEnhanceInfo(kPtz, back), 0);
    // The last value set stays, 300 brought to the slider's 255.
    QCOMPARE(back.nBrightness, 255);
    QCOMPARE(dlg.Brightness_value->text(), QStringLiteral("255"));
}

void tst_PtzDialogs::galleryLayoutAndFormat()
{
    QTemporaryDir snaps;
    ManualSnap gallery(1);
    // isHidden() is used because the gallery is not shown: isVisible() would be false for its
    // children whatever their own state.
    QVERIFY(!gallery.framedown->isHidden());
    for (int i = 0; i < 4; ++i) {
        QString path = snaps.filePath(QStringLiteral("snap%1.bmp").arg(i));
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(path));
        gallery.OnGetSnapItem(path);
    }
    // Four pictures in rows of three make two rows: the fourth sits at row 1, column 0, and the
    // next cell stays empty.
    QCOMPARE(gallery.tableWidget->rowCount(), 2);
    QVERIFY(gallery.tableWidget->cellWidget(1, 0));
    QVERIFY(!gallery.tableWidget->cellWidget(1, 1));
    // The gallery was handed a .bmp but, opened with format 1, points to a JPEG copy beside it.
    // Switching to BMP below leads back to the file it was given.
    QCOMPARE(gallery.Items().first()->CurrentPath(),
             QDir::toNativeSeparators(snaps.filePath(QStringLiteral("snap0.jpg"))));
    gallery.BMPbutton->setChecked(true);
    QVERIFY(gallery.framedown->isHidden());
    QCOMPARE(gallery.Items().first()->CurrentPath(),
             QDir::toNativeSeparators(snaps.filePath(QStringLiteral("snap0.bmp"))));
    // Select all, then one unchecked: "Select All" goes off, the others stay.
    gallery.SelectAllcheckBox->setChecked(true);
    gallery.Items()[1]->SetChecked(false);
    QVERIFY(!gallery.SelectAllcheckBox->isChecked());
    QVERIFY(gallery.Items()[0]->IsChecked());
    QVERIFY(gallery.Items()[2]->IsChecked());
    // Closing removes both the given pictures and the JPEG copies, since nothing was saved.
    gallery.reject();
    QCOMPARE(QDir(snaps.path()).entryList(QDir::Files), QStringList());
    // The snapshot folder itself stays.
    QVERIFY(QDir(snaps.path()).exists());
}

void tst_PtzDialogs::galleryKeepsWhatWasSavedInPlace()
{
    QTemporaryDir snaps;
    ManualSnap gallery(0);
    QString path = snaps.filePath(QStringLiteral("a.bmp"));
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QVERIFY(img.save(path));
    gallery.OnGetSnapItem(path);
    gallery.Items().first()->SetChecked(true);
    // The result counts the pictures that could not be saved. Source and target are the same file
    // here, and that counts as a success.
    QCOMPARE(gallery.SaveSelected(snaps.path()), 0);
    gallery.reject();
    // The picture saved into its own folder is kept; the gallery's JPEG copy goes.
    QCOMPARE(QDir(snaps.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.bmp")});
}

void tst_PtzDialogs::galleryReportsFailedCopy()
{
    QTemporaryDir snaps, target;
    ManualSnap gallery(1);
    QString path = snaps.filePath(QStringLiteral("b.bmp"));
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::green);
    QVERIFY(img.save(path));
    gallery.OnGetSnapItem(path);
    gallery.Items().first()->SetChecked(true);
    // Puts an empty b.jpg in the target under the name the copy needs. QFile::copy() does not
    // overwrite, so saving this one picture has to fail.
    QVERIFY(QFile(target.filePath(QStringLiteral("b.jpg"))).open(QIODevice::WriteOnly));
    test_notices::Notices notices;
    QCOMPARE(gallery.SaveSelected(target.path()), 1);
    QCOMPARE(notices.Count(), 1);
    // A folder that is gone is logged and counted, not shown.
    QCOMPARE(gallery.SaveSelected(target.filePath(QStringLiteral("missing"))), 1);
    // Still 1 from the first attempt: the second failure adds to the returned count but not to the
    // notices.
    QCOMPARE(notices.Count(), 1);
}

// Builds the QApplication that the widgets need and whose event loop
// imageSendsFinishWhenLoopEnds() runs. The include after it brings in the meta-object code for the
// class, which is declared in this source file and not in a header.
QTEST_MAIN(tst_PtzDialogs)
#include "tst_ptz_dialogs.moc"
