// The camera and recorder list page on the demo installation: its load, the
// notices it follows, add, edit, delete, synchronisation and channel
// renaming through their dialogs and workers, and the failures it shows.

#include "devmgr/devaddinfo.h"
#include "devmgr/devchannel_edit.h"
#include "devmgr/devinfo.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanage_tk_threads.h"

#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Tests the page against a demo service that is started and stopped around each test slot, so
// changes made by one slot do not reach the next. The tests call the page's button slots directly,
// and ModalAnswer or MessageBoxWatcher, created beforehand, answers what opens. The work itself
// runs in a background task, so a test calls WaitIdle before it reads the list, the captured
// notices or the service. Devices are addressed by id through RowOf and Check, as a reload may
// change their rows.
int RowOf(const DevManageTKForm& page, qint64 lDevId)
{
    for (int i = 0; i < page.Devices().size(); ++i) {
        if (page.Devices().at(i).lDevId == lDevId)
            return i;
    }
    return -1;
}

// Ticks the row through the model's check role, as a selection for the next button call. The id
// must be listed, because RowOf's -1 makes no valid index.
void Check(DevManageTKForm& page, qint64 lDevId)
{
    DevManageTKModel* pModel = page.Model();
    pModel->setData(pModel->index(RowOf(page, lDevId), 0), Qt::Checked, Qt::CheckStateRole);
}

// Takes the expected text from the error table by code, so the tests do not depend on the wording.
QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

class tst_DevManageTKForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsCamerasAndRecorders();
    void noticeBurstReloadsOnce();
    void statusNotices();
    void deleteShowsFailureThenDeletes();
    void syncFailureShown();
    void addRangeThroughDialog();
    void editUnreadableRecordStops();
    void editKeepsStoredPassword();
    void renameByChannelId();
    void renameStopsAtFirstFailure();

private:
    void WaitIdle();

    demo_service::Fixture m_oSvc;
    // Declared after the service fixture, so it is destroyed first even if cleanup did not run.
    // The page uses the service and must not outlive it.
    std::unique_ptr<DevManageTKForm> m_pPage;
};

// Qt Test calls this before each test slot. The order matters: the service must run before the
// login, and the login must be done before the page is built. The list is filled when this
// returns, since loadsCamerasAndRecorders reads it without waiting.
void tst_DevManageTKForm::init()
{
    // Set before Start, so that the delay already holds when the service comes up.
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pPage.reset(new DevManageTKForm);
    m_pPage->UpdateRights();
}

void tst_DevManageTKForm::cleanup()
{
    // The page goes before the service stops, so it is not left listening to a stopped service.
    m_pPage.reset();
    svc_test::SetDevConnectDelay(-1);
    m_oSvc.Stop();
}

// Waits in two steps: first for the page's task to end, then for the service's pending events to
// be delivered. A reload set off by such an event may come later still, so callers poll the list
// where they expect a change.
void tst_DevManageTKForm::WaitIdle()
{
    QTRY_VERIFY(!m_pPage->IsTaskRunning());
    QVERIFY(svc_test::WaitForEvents());
}

void tst_DevManageTKForm::loadsCamerasAndRecorders()
{
    // Five recorders and four cameras; the decoders are not listed.
    QCOMPARE(m_pPage->Devices().size(), 9);
    QCOMPARE(m_pPage->CountLabel()->text(), QStringLiteral("Added Device(9)"));
    for (const CDeviceBean& dev : m_pPage->Devices())
        QVERIFY(dev.nDevType == 1 || dev.nDevType == 2);
    QVERIFY(RowOf(*m_pPage, 301) < 0);
}

void tst_DevManageTKForm::noticeBurstReloadsOnce()
{
    // The page has already loaded during init, so loads are counted from here and not from zero.
    const int nLoads = m_pPage->LoadCount();
    for (int i = 0; i < 3; ++i)
        svc_test::InjectEvent(CEventBean(EVENT_DEVICES_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(m_pPage->LoadCount(), nLoads + 1);
    // The poll above ends at the first match and would miss a second reload. The count is compared
    // again after 800 ms of quiet to show that three notices gave one load.
    test_wait::StaysStill(800);
    QCOMPARE(m_pPage->LoadCount(), nLoads + 1);
}

void tst_DevManageTKForm::statusNotices()
{
    const int nLoads = m_pPage->LoadCount();
    const int nRow = RowOf(*m_pPage, 103);
    QCOMPARE(m_pPage->Devices().at(nRow).nStatus, 0);
    // More text follows the bracket, so only the start is compared.
    QVERIFY(m_pPage->Model()->index(nRow, 6).data().toString().startsWith(QLatin1String("Offline(")));
    // An id that is not listed changes nothing.
    svc_test::InjectEvent(CEventBean(EVENT_DEVICE_STATUS, 999999, 1, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    // Nothing happening cannot be polled for, so the page gets 50 ms to react wrongly before the
    // old status is checked again.
    test_wait::StaysStill(50);
    QCOMPARE(m_pPage->Devices().at(nRow).nStatus, 0);
    // The device comes online: its row reads the new record.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(m_pPage->Model()->index(RowOf(*m_pPage, 103), 6).data().toString(), QStringLiteral("Online"));
    // The status change also leads to a full reload. The count is only required to grow, because
    // the number of loads is not fixed here.
    QTRY_VERIFY(m_pPage->LoadCount() > nLoads);
}

void tst_DevManageTKForm::deleteShowsFailureThenDeletes()
{
    test_notices::Notices oNotices;
    MessageBoxWatcher oYes(true);
    Check(*m_pPage, 101);
    // Makes the next DevDelElements call fail with 1001. The count of 1 covers a single call, so
    // the second press below goes through.
    svc_test::FailOperation("DevDelElements", 1001, 1);
    m_pPage->on_btnDel_clicked();
    WaitIdle();
    // Comparing the whole list also proves that there was exactly one notice.
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1001)});
    QVERIFY(RowOf(*m_pPage, 101) >= 0);
    // The check survives a failed delete, so the second press works on device 101 without
    // selecting it again.
    QCOMPARE(m_pPage->Model()->CheckedIds(), QList<qint64>{101});

    m_pPage->on_btnDel_clicked();
    WaitIdle();
    QTRY_VERIFY(RowOf(*m_pPage, 101) < 0);
    QVERIFY(m_pPage->Model()->CheckedIds().isEmpty());
    // Both presses asked for confirmation, the failing one and the one that deleted.
    QCOMPARE(oYes.texts.size(), 2);
    CDeviceBean dev;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(101, dev), 8);
}

void tst_DevManageTKForm::syncFailureShown()
{
    test_notices::Notices oNotices;
    MessageBoxWatcher oYes(true);
    // With nothing checked the page answers at once and starts no task, so no WaitIdle is needed
    // before the notice is read.
    m_pPage->on_btnSyncChannel_clicked();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select one or more devices.")});
    // No failure is injected here: synchronising device 103, which statusNotices finds offline in
    // the demo data, ends in 2035 by itself.
    Check(*m_pPage, 103);
    m_pPage->on_btnSyncChannel_clicked();
    WaitIdle();
    QCOMPARE(oNotices.Texts().last(), ErrText(2035));
}

void tst_DevManageTKForm::addRangeThroughDialog()
{
    test_notices::Notices oNotices;
    ModalAnswer oAnswer("DevInFo", [](QDialog* pDlg) {
        auto* pInfo = static_cast<DevInFo*>(pDlg);
        pInfo->Fields().pName->setText(QStringLiteral("Dome"));
        pInfo->TypeCombo()->setCurrentIndex(1);    // NVR: four cameras
        pInfo->Fields().pIp->setText(QStringLiteral("192.0.2.80"));
        // Turns the single address into a range. Both ends are included, so 80 to 82 adds three
        // recorders and the list grows from 9 to 12.
        pInfo->RangeCheck()->setChecked(true);
        pInfo->EndIp()->setText(QStringLiteral("192.0.2.82"));
        pInfo->Fields().pPort->setText(QStringLiteral("8000"));
        pInfo->Fields().pUser->setText(QStringLiteral("admin"));
        pInfo->Fields().pPassword->setText(QStringLiteral("Secret#1"));
        // Row 1 is the second camera. This works only after the type was chosen above, since the
        // table needs that camera's row.
        qobject_cast<QCheckBox*>(pInfo->ChannelTable()->cellWidget(1, 1))->setChecked(true);
        pInfo->OkButton()->click();
    });
    m_pPage->on_btnAdd_clicked();
    QCOMPARE(oAnswer.Shown(), 1);
    WaitIdle();
    QTRY_COMPARE(m_pPage->Devices().size(), 12);
    QVERIFY(oNotices.Texts().isEmpty());
    for (const CDeviceBean& dev : m_pPage->Devices()) {
        // Compares text, which agrees with the numeric order here because both ends have two
        // digits in the last part.
        if (dev.strIp < "192.0.2.80" || dev.strIp > "192.0.2.82")
            continue;
        // Each added recorder has PTZ on its second camera only.
        CChannelBean chn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(2, dev.lDevId), chn), 0);
        QCOMPARE(chn.bPtz, 1);
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, dev.lDevId), chn), 0);
        QCOMPARE(chn.bPtz, 0);
    }
    QCOMPARE(m_pPage->CountLabel()->text(), QStringLiteral("Added Device(12)"));
}

void tst_DevManageTKForm::editUnreadableRecordStops()
{
    test_notices::Notices oNotices;
    m_pPage->on_oModifyEncDevBtn_clicked();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select one devices.")});
    Check(*m_pPage, 102);
    // Fails one read of the record, the one the edit makes before it would open its dialog.
    svc_test::FailOperation("DevGetElement", 1001, 1);
    // Should the dialog open after all, this closes it, so the test fails on the count instead of
    // hanging in a modal loop.
    ModalAnswer oAnswer("DevAddInFo", [](QDialog* pDlg) { pDlg->reject(); });
    m_pPage->on_oModifyEncDevBtn_clicked();
    test_wait::StaysStill(50);
    QCOMPARE(oAnswer.Shown(), 0);
    QCOMPARE(oNotices.Texts().last(), ErrText(1001));
}

void tst_DevManageTKForm::editKeepsStoredPassword()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CDeviceBean> lst(1);
    lst.front().strName = "Gate";
    lst.front().strIp = "192.0.2.90";
    lst.front().nPort = 80;
    lst.front().strUser = "admin";
    lst.front().strPassword = "Secret#1";
    QCOMPARE(pSvc->DevAddElement(lst), 0);
    // DevAddElement writes the new id back into the list element it was given.
    const qint64 lId = lst.front().lDevId;
    // The device was added behind the page's back, so the page lists it only after the service's
    // notice has led to a reload.
    QTRY_VERIFY(RowOf(*m_pPage, lId) >= 0);
    Check(*m_pPage, lId);
    QString strShownPassword;
    ModalAnswer oAnswer("DevAddInFo", [&strShownPassword](QDialog* pDlg) {
        auto* pInfo = static_cast<DevAddInFo*>(pDlg);
        strShownPassword = pInfo->Fields().pPassword->text();
        pInfo->Fields().pName->setText(QStringLiteral("Gate West"));
        pInfo->Fields().pPort->clear();
        // The refused entry leaves the dialog open, so the same lambda can correct the port and
        // press OK again.
        pInfo->OkButton()->click();     // an empty port is refused
        pInfo->Fields().pPort->setText(QStringLiteral("8080"));
        pInfo->OkButton()->click();
    });
    test_notices::Notices oNotices;
    m_pPage->on_oModifyEncDevBtn_clicked();
    WaitIdle();
    // One notice in all, so the second OK raised none.
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please enter a port from 1 to 65535.")});
    QVERIFY(strShownPassword != QLatin1String("Secret#1"));
    CDeviceBean dev;
    QCOMPARE(pSvc->DevGetElement(lId, dev), 0);
    QCOMPARE(dev.strName, std::string("Gate West"));
    QCOMPARE(dev.nPort, 8080);
    std::string strClear;
    // The record holds the password encrypted, so it is decrypted before the comparison. The test
    // left the password field alone, and the edit must still keep the old password.
    QCOMPARE(CCommonUtil::ClearTextDecrypt(dev.strPassword, strClear), 0);
    QCOMPARE(strClear, std::string("Secret#1"));
}

void tst_DevManageTKForm::renameByChannelId()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The device and channel records are read before the rename, to show afterwards that the other
    // fields did not change.
    CDeviceBean before;
    QCOMPARE(pSvc->DevGetElement(101, before), 0);
    CChannelBean chnBefore;
    QCOMPARE(pSvc->GetChnInfo(MakeChnId(3, 101), chnBefore), 0);
    Check(*m_pPage, 101);
    ModalAnswer oAnswer("DevChannelEdit", [](QDialog* pDlg) {
        auto* pEdit = static_cast<DevChannelEdit*>(pDlg);
        QCOMPARE(pEdit->windowTitle(), QStringLiteral("Channel Edit"));
        // Table rows count from 0 and channels from 1, so row 2 is channel 3.
        pEdit->Table()->item(2, 1)->setText(QStringLiteral("Stairs"));
        pEdit->OkButton()->click();
    });
    m_pPage->OnChnNameEdit();
    QCOMPARE(oAnswer.Shown(), 1);
    WaitIdle();
    CChannelBean chn;
    QCOMPARE(pSvc->GetChnInfo(MakeChnId(3, 101), chn), 0);
    QCOMPARE(chn.strName, std::string("Stairs"));
    // Only the name changed: the rest of the channel and the device stay.
    QCOMPARE(chn.ulAbility, chnBefore.ulAbility);
    QCOMPARE(chn.nPrivilege, chnBefore.nPrivilege);
    CDeviceBean after;
    QCOMPARE(pSvc->DevGetElement(101, after), 0);
    QCOMPARE(after.strName, before.strName);
}

void tst_DevManageTKForm::renameStopsAtFirstFailure()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean third;
    QCOMPARE(pSvc->GetChnInfo(MakeChnId(3, 101), third), 0);
    // The empty second name is the failure. The third entry is valid in itself, so its unchanged
    // name shows that the task stopped.
    std::list<CDeviceResource> lst{{MakeChnId(1, 101), true, "One"},
                                   {MakeChnId(2, 101), true, ""},
                                   {MakeChnId(3, 101), true, "Three"}};
    DevTKRenameThread oTask(lst);
    oTask.start();
    // The results are read only after the thread has ended; wait gives false if that takes more
    // than ten seconds.
    QVERIFY(oTask.wait(10000));
    // The task passes on the failed entry's code, and Renamed counts the one name saved before it.
    // That first rename is not taken back.
    QCOMPARE(oTask.GetResult(), 2);
    QCOMPARE(oTask.Renamed(), 1);
    CChannelBean chn;
    QCOMPARE(pSvc->GetChnInfo(MakeChnId(1, 101), chn), 0);
    QCOMPARE(chn.strName, std::string("One"));
    QCOMPARE(pSvc->GetChnInfo(MakeChnId(3, 101), chn), 0);
    QCOMPARE(chn.strName, third.strName);
}

QTEST_MAIN(tst_DevManageTKForm)
#include "tst_devmanage_tk_form.moc"
