// The alarm source trees (which devices and cameras may be linked, what a
// click reports), the copy dialog and the linked-source picker (what they
// leave out, what they return).

#include "alarm/config/addalarmsource_dlg.h"
#include "alarm/config/alarmcfg_camerapanel.h"
#include "alarm/config/alarmcfg_devicepanel.h"
#include "alarm/config/copyalarmcfg_dlg.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/notices_capture.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using alarmcfg_test::NodeIds;
using alarmcfg_test::NodeOf;

namespace {

const DEV_ID kNvrB = 102;
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kB1 = MakeChnId(1, kNvrB);
const CHN_ID kB3 = MakeChnId(3, kNvrB);

// The panels with their click handler in reach.
class DevPanel : public AlarmCfgDevicePanel
{
public:
    using AlarmCfgDevicePanel::onTreeItemLeftClicked;
};
class CamPanel : public AlarmCfgCameraPanel
{
public:
    using AlarmCfgCameraPanel::onTreeItemLeftClicked;
};

} // namespace

class tst_AlarmCfgPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }

    void deviceTreeOffersLinkableDevicesOnly()
    {
        DevPanel oPanel;
        // 102 offers device linkage; 101 does not; the alarm host is of category 3.
        QCOMPARE(NodeIds(&oPanel, TREE_NODE_DEVICE), QList<qint64>{kNvrB});
        QVERIFY(NodeIds(&oPanel, TREE_NODE_CAMERA).isEmpty());
        const QModelIndex idx = NodeOf(&oPanel, TREE_NODE_DEVICE, kNvrB);
        QVERIFY(!idx.data(Qt::DisplayRole).toString().contains(QLatin1Char('(')));
    }

    void cameraTreeOffersLinkableCameras()
    {
        CamPanel oPanel;
        const QList<qint64> ids = NodeIds(&oPanel, TREE_NODE_CAMERA);
        QVERIFY(ids.contains(kA1));
        QVERIFY(ids.contains(kB3));
        QVERIFY(!ids.contains(MakeChnId(2, 101)));   // no camera linkage
        QVERIFY(!ids.contains(MakeChnId(1, 201)));
    }

    void clickReportsTheSource_data()
    {
        QTest::addColumn<bool>("bDevice");
        QTest::addColumn<int>("nType");
        QTest::addColumn<qint64>("lId");
        QTest::addColumn<qint64>("lReported");
        QTest::newRow("device node") << true << int(TREE_NODE_DEVICE) << qint64(kNvrB) << qint64(kNvrB);
        QTest::newRow("organisation in the device tree") << true << int(TREE_NODE_ORG) << qint64(-1) << qint64(-1);
        QTest::newRow("camera node") << false << int(TREE_NODE_CAMERA) << qint64(kB3) << qint64(kB3);
    }
    void clickReportsTheSource()
    {
        QFETCH(bool, bDevice);
        QFETCH(int, nType);
        QFETCH(qint64, lId);
        QFETCH(qint64, lReported);
        DevPanel oDev;
        CamPanel oCam;
        DevicePanel* pPanel = bDevice ? static_cast<DevicePanel*>(&oDev) : &oCam;
        QSignalSpy spyDev(&oDev, &AlarmCfgDevicePanel::select_chn);
        QSignalSpy spyCam(&oCam, &AlarmCfgCameraPanel::select_chn);
        // -1: the top node (an organisation).
        QModelIndex idx = lId == -1 ? pPanel->GetModel()->index(0, 0) : NodeOf(pPanel, nType, lId);
        QVERIFY(idx.isValid());
        if (bDevice)
            oDev.onTreeItemLeftClicked(0, idx);
        else
            oCam.onTreeItemLeftClicked(0, idx);
        QSignalSpy& spy = bDevice ? spyDev : spyCam;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toLongLong(), lReported);
        QCOMPARE((bDevice ? spyCam : spyDev).count(), 0);
    }

    void extraFilterJudgesCamerasByDevice()
    {
        CamPanel oPanel;
        oPanel.InitFilterTree(true, false, false, false, [](const CDeviceBean& d) { return d.lDevId != kNvrB; });
        const QList<qint64> ids = NodeIds(&oPanel, TREE_NODE_CAMERA);
        QVERIFY(ids.contains(kA1));
        QVERIFY(!ids.contains(kB3));
    }

    void copyDialogShowsTheSourceKind()
    {
        CopyAlarmCfgDlg oDlg;
        oDlg.SetMode(true);
        QVERIFY(!oDlg.DevicePanel()->isHidden());
        QVERIFY(oDlg.CameraPanel()->isHidden());
        oDlg.SetMode(false);
        QVERIFY(oDlg.DevicePanel()->isHidden());
        QVERIFY(!oDlg.CameraPanel()->isHidden());
    }

    void copyDialogNeedsATarget()
    {
        test_notices::Notices oNotices;
        CopyAlarmCfgDlg oDlg;
        oDlg.SetMode(false);
        oDlg.on_btnOk_clicked();
        QCOMPARE(oDlg.result(), 0);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select at least one record.")});
        QVERIFY(alarmcfg_test::Check(oDlg.CameraPanel(), TREE_NODE_CAMERA, kB3));
        QVERIFY(alarmcfg_test::Check(oDlg.CameraPanel(), TREE_NODE_CAMERA, kA1));
        QList<qint64> lst;
        oDlg.GetSelected(lst);
        QCOMPARE(lst.size(), 2);
        QVERIFY(lst.contains(kB3) && lst.contains(kA1));
    }

    void pickerLeavesOutWhatIsListed()
    {
        // Listed: camera B3 and device 102. B1 stays offered although its
        // device is listed; B3 goes by its own id.
        AddAlarmSourceDlg oDlg({kB3, kNvrB});
        QCOMPARE(oDlg.Tabs()->currentIndex(), 0);
        const QList<qint64> cams = NodeIds(oDlg.CameraPanel(), TREE_NODE_CAMERA);
        QVERIFY(cams.contains(kB1));
        QVERIFY(!cams.contains(kB3));
        QVERIFY(!NodeIds(oDlg.DevicePanel(), TREE_NODE_DEVICE).contains(kNvrB));
    }

    void pickerFilterOnDeviceKindAndState_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<int>("nStatus");
        QTest::addColumn<bool>("bOffered");
        QTest::newRow("online recorder") << 1 << 1 << true;
        QTest::newRow("offline recorder") << 1 << 0 << false;
        QTest::newRow("IPC") << 2 << 1 << false;
        QTest::newRow("kind 36868") << 36868 << 1 << false;
    }
    void pickerFilterOnDeviceKindAndState()
    {
        QFETCH(int, nType);
        QFETCH(int, nStatus);
        QFETCH(bool, bOffered);
        AddAlarmSourceDlg oDlg({104});
        CDeviceBean oDev;
        oDev.lDevId = 105;
        oDev.nDevType = nType;
        oDev.nStatus = nStatus;
        QCOMPARE(oDlg.IsDevSelectable(oDev), bOffered);
        oDev.lDevId = 104;
        QVERIFY(!oDlg.IsDevSelectable(oDev));
    }

    void pickerReturnsCamerasFirstOnce()
    {
        test_notices::Notices oNotices;
        AddAlarmSourceDlg oDlg({});
        oDlg.on_btnOk_clicked();
        QCOMPARE(oDlg.result(), 0);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select at least one record.")});
        QVERIFY(alarmcfg_test::Check(oDlg.DevicePanel(), TREE_NODE_DEVICE, kNvrB));
        QVERIFY(alarmcfg_test::Check(oDlg.CameraPanel(), TREE_NODE_CAMERA, kB3));
        QList<qint64> lst;
        oDlg.GetSelected(lst);
        QCOMPARE(lst, (QList<qint64>{kB3, kNvrB}));
    }

private:
    alarm_test::DemoService m_oService;
};

QTEST_MAIN(tst_AlarmCfgPanels)
#include "tst_alarmcfg_panels.moc"
