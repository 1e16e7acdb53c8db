// The device status window on the demo installation: the devices it lists,
// expanding and collapsing their cameras, and the reload on a channel
// notice.

#include "devmgr/statuswindow_tk.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/demo_service.h"
#include "tests/stays_still.h"

#include <QtTest>

// Checks the status window's row list and the model over it, with a new window and a newly started
// service in each case. The window fills itself when constructed, one collapsed row per device;
// expanding a device puts its camera rows directly below it in the same flat list. Row numbers
// therefore shift, and the cases find a device by id through RowOfDevice() just before they use
// its row. The last three cases expand device 101 first, because a reload collapses it and so
// shows up in the row count.
class tst_StatusWindowTK : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsRecordersAndCameras();
    void expandAndCollapse();
    void channelNoticeReloadsCollapsed();
    void otherNoticesLeaveTable();
    void failedMapKeepsRows();

private:
    static int RowOfDevice(const StatusWindowTK& wnd, qint64 lDevId);

    demo_service::Fixture m_oSvc;
};

void tst_StatusWindowTK::init()
{
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_StatusWindowTK::cleanup()
{
    svc_test::SetDevConnectDelay(-1);
    m_oSvc.Stop();
}

// Checks bDevice first because camera rows stand in the same list. Gives -1 when the device has no
// row.
int tst_StatusWindowTK::RowOfDevice(const StatusWindowTK& wnd, qint64 lDevId)
{
    for (int i = 0; i < wnd.ShownRows().size(); ++i) {
        if (wnd.ShownRows().at(i).bDevice && wnd.ShownRows().at(i).oDevice.lDevId == lDevId)
            return i;
    }
    return -1;
}

void tst_StatusWindowTK::listsRecordersAndCameras()
{
    StatusWindowTK wnd;
    QCOMPARE(wnd.windowTitle(), QStringLiteral("Status"));
    QCOMPARE(wnd.ShownRows().size(), 9);
    DevStatusTKModel* pModel = wnd.Model();
    const int nRow = RowOfDevice(wnd, 103);
    QCOMPARE(pModel->index(nRow, 1).data().toString(), QStringLiteral("NVR"));
    QCOMPARE(pModel->index(nRow, 2).data().toString(), QStringLiteral("192.0.2.13"));
    // Column 3 gives the status as a bool, false for this recorder.
    QCOMPARE(pModel->index(nRow, 3).data().toBool(), false);
    // The expand role is 1 for a collapsed device and 2 for an expanded one, as
    // expandAndCollapse() checks.
    QCOMPARE(pModel->index(nRow, 0).data(DevStatusTKModel::ExpandRole).toInt(), 1);
    QCOMPARE(pModel->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Status"));
}

void tst_StatusWindowTK::expandAndCollapse()
{
    StatusWindowTK wnd;
    const int nRow = RowOfDevice(wnd, 101);
    const int nOther = RowOfDevice(wnd, 102);
    // Device 102 is opened first and stays open, so nRows already includes its cameras and the end
    // of the case can tell that collapsing 101 left them alone.
    wnd.OnExpandRow(nOther);
    const int nRows = wnd.ShownRows().size();
    wnd.OnExpandRow(RowOfDevice(wnd, 101));
    // Device 101 has eight cameras, each adding one row.
    QCOMPARE(wnd.ShownRows().size(), nRows + 8);
    std::list<CChannelBean> lstChn;
    CServiceManager::GetInstance()->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, lstChn);
    // The first camera row is the one right below the device, and the cameras must follow in the
    // order the service lists them.
    int i = RowOfDevice(wnd, 101) + 1;
    for (const CChannelBean& c : lstChn) {
        // The index moves on here, so the model check below uses i - 1 for the same row.
        const CDevStatusBeanTK& r = wnd.ShownRows().at(i++);
        QVERIFY(!r.bDevice);
        QCOMPARE(r.lParentDevId, qint64(101));
        QCOMPARE(r.oCamera.strName, c.strName);
        QCOMPARE(wnd.Model()->index(i - 1, 1).data().toString(), QStringLiteral("Camera"));
    }
    QCOMPARE(wnd.Model()->index(RowOfDevice(wnd, 101), 0).data(DevStatusTKModel::ExpandRole).toInt(), 2);
    wnd.OnExpandRow(RowOfDevice(wnd, 101));
    QCOMPARE(wnd.ShownRows().size(), nRows);
    // The other expanded device keeps its cameras.
    QCOMPARE(wnd.ShownRows().at(RowOfDevice(wnd, 102)).bExpanded, true);
    Q_UNUSED(nRow);
}

void tst_StatusWindowTK::channelNoticeReloadsCollapsed()
{
    StatusWindowTK wnd;
    wnd.OnExpandRow(RowOfDevice(wnd, 101));
    QVERIFY(wnd.ShownRows().size() > 9);
    // A list of one device; the service writes the new id into it, which the row lookup below
    // uses.
    std::list<CDeviceBean> lst(1);
    lst.front().strName = "Gate";
    lst.front().strIp = "192.0.2.50";
    lst.front().nPort = 80;
    lst.front().nDevType = 2;
    QCOMPARE(CServiceManager::GetInstance()->DevAddElement(lst), 0);
    QVERIFY(svc_test::WaitForEvents());
    // Ten rows are the nine devices plus the new one, all collapsed. Had 101 stayed expanded, its
    // eight cameras would make it 18.
    QTRY_COMPARE(wnd.ShownRows().size(), 10);
    const int nRow = RowOfDevice(wnd, lst.front().lDevId);
    QVERIFY(nRow >= 0);
    // Tried repeatedly, as the device may turn online only after its row has appeared.
    QTRY_VERIFY(wnd.Model()->index(nRow, 3).data().toBool());
}

void tst_StatusWindowTK::otherNoticesLeaveTable()
{
    StatusWindowTK wnd;
    wnd.OnExpandRow(RowOfDevice(wnd, 101));
    const int nRows = wnd.ShownRows().size();
    // Neither of these device notices may reload the table: a reload would collapse 101 and the
    // row count would drop.
    svc_test::InjectEvent(CEventBean(EVENT_DEVICES_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    svc_test::InjectEvent(CEventBean(EVENT_DEVICE_STATUS, 101, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    // An unchanged count proves nothing if read too early, so a late reload is given some time to
    // show.
    test_wait::StaysStill(50);
    QCOMPARE(wnd.ShownRows().size(), nRows);
}

void tst_StatusWindowTK::failedMapKeepsRows()
{
    StatusWindowTK wnd;
    wnd.OnExpandRow(RowOfDevice(wnd, 101));
    const int nRows = wnd.ShownRows().size();
    // The failure is set after the window has filled and 101 is expanded, so it hits the reload
    // below and not the first load.
    svc_test::FailOperation("DevGetAllDevAndCameraMap", 1001, 1);
    wnd.LoadDevStatus();
    // The count still includes the cameras of 101, so the failed load neither emptied the table
    // nor collapsed it.
    QCOMPARE(wnd.ShownRows().size(), nRows);
}

QTEST_MAIN(tst_StatusWindowTK)
#include "tst_statuswindow_tk.moc"
