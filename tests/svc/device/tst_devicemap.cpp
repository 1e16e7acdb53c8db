// Devices with their cameras, and the signal sources (decoders' local inputs)
// of an organisation.

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/view/beans_view.h"

#include <QtTest>

namespace {

// A std::map iterates in ascending key order, so the result can be compared with a literal list of
// ascending ids.
QList<qint64> keysOf(const std::map<qint64, std::list<CCameraInfo>>& map)
{
    QList<qint64> out;
    for (const auto& entry : map)
        out << entry.first;
    return out;
}

} // namespace

// QtTest calls init and cleanup around each test function and each data row. init sets up the demo
// site before it starts the service on it; cleanup clears injected failures before it leaves the
// site, so an error armed by one test cannot reach the next.
class tst_DeviceMap : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
    }
    void cleanup()
    {
        svc_test::ClearFailures();
        LeaveDemoSite();
    }

    // Recorders and IPCs by ascending id, decoders left out; each camera
    // with its 64-bit id as text, its name and its state.
    void camerasByDevice()
    {
        std::map<qint64, std::list<CCameraInfo>> map;
        QCOMPARE(m_svc->DevGetAllDevAndCameraMap(map), 0);
        QCOMPARE(keysOf(map), (QList<qint64>{101, 102, 103, 104, 105, 201, 202, 203, 204}));
        QCOMPARE(int(map[101].size()), 8);
        // front() needs a camera in the list. The size check above returns from the test when it
        // fails, so this line is reached with eight.
        const CCameraInfo& first = map[101].front();
        // MakeChnId takes the camera number first and the device id second: camera 1 of device
        // 101.
        QCOMPARE(QString::fromStdString(first.strId), QString::number(MakeChnId(1, 101)));
        QCOMPARE(QString::fromStdString(first.strName), QStringLiteral("A Entrance"));
        QCOMPARE(first.nStatus, 1);
        // An offline recorder's cameras are offline; a dead camera too.
        for (const CCameraInfo& c : map[103])
            QCOMPARE(c.nStatus, 0);
        // The first camera of 101 reports 1 and its last reports 0, so the state is kept per
        // camera and not only copied from the device.
        QCOMPARE(map[101].back().nStatus, 0);
        QCOMPARE(QString::fromStdString(map[201].front().strId), QString::number(MakeChnId(1, 201)));
    }

    void camerasFailure()
    {
        std::map<qint64, std::list<CCameraInfo>> map;
        // The stale entry shows that a failing call empties the map instead of leaving the
        // caller's old content in it.
        map[1].push_back(CCameraInfo());
        // The last argument limits the failure to one call: the next one answers 0 with all nine
        // devices.
        svc_test::FailOperation("DevGetAllDevAndCameraMap", SVC_ERR_DB_OPERATE, 1);
        QCOMPARE(m_svc->DevGetAllDevAndCameraMap(map), int(SVC_ERR_DB_OPERATE));
        QVERIFY(map.empty());
        QCOMPARE(m_svc->DevGetAllDevAndCameraMap(map), 0);
        QCOMPARE(int(map.size()), 9);
    }

    // A recorder that comes back shows its cameras online at the next call.
    void camerasFollowChanges()
    {
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
        std::map<qint64, std::list<CCameraInfo>> map;
        QCOMPARE(m_svc->DevGetAllDevAndCameraMap(map), 0);
        QCOMPARE(map[103].front().nStatus, 1);
    }

    void signalSources_data()
    {
        QTest::addColumn<qint64>("org");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<qint64>>("ids");
        // The lists are compared by position: first the inputs of decoder 301 by number, then
        // those of 302.
        const QList<qint64> all{MakeChnId(101, 301), MakeChnId(102, 301), MakeChnId(201, 301), MakeChnId(202, 301),
                                MakeChnId(101, 302), MakeChnId(201, 302), MakeChnId(202, 302)};
        QTest::newRow("Signal Source: the whole installation") << qint64(1) << 0 << all;
        QTest::newRow("top organisation") << qint64(13) << 0 << all;
        QTest::newRow("the decoders' organisation") << qint64(8) << 0 << all;
        QTest::newRow("no decoder below") << qint64(15) << 0 << QList<qint64>{};
        // Only inputs 201 and 202 are expected here; 101 and 102 of the same decoders must stay
        // out.
        QTest::newRow("the input nodes: what is filed there")
            << qint64(3) << 0
            << QList<qint64>{MakeChnId(201, 301), MakeChnId(202, 301), MakeChnId(201, 302), MakeChnId(202, 302)};
        QTest::newRow("unknown") << qint64(99999) << int(SVC_ERR_NOT_FOUND) << QList<qint64>{};
    }
    void signalSources()
    {
        QFETCH(qint64, org);
        QFETCH(int, code);
        QFETCH(QList<qint64>, ids);
        // One default element to start with, so the rows with an empty result also prove that the
        // call clears the list.
        std::list<CChannelBean> lst(1);
        QCOMPARE(m_svc->OrgGetExtChnList(org, CHANNEL_TYPE_SIGNAL_SOURCE, 0, lst), code);
        QCOMPARE(ChnIdsOf(lst), ids);
        for (const CChannelBean& c : lst) {
            // The type asked for is not the type returned: a query for signal sources yields
            // channels of the two local input types.
            QVERIFY(c.nChnType == CHANNEL_TYPE_LOCAL_INPUT || c.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2);
            QVERIFY(!c.strName.empty());
        }
    }

    // Other channel types still list what is filed in the organisation.
    void otherTypesUnchanged()
    {
        std::list<CChannelBean> lst;
        QCOMPARE(m_svc->OrgGetExtChnList(2, CHANNEL_TYPE_VIDEO, 0, lst), 0);
        QCOMPARE(int(lst.size()), 4);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceMap)
#include "tst_devicemap.moc"
