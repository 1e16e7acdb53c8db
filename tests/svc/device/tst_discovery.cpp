// Device discovery on the simulated network: what a search finds by class,
// kind mask and address range, the answer times on the injected wait, the
// "Added" marks, the proposed names, address changes with their checks and
// rights, and the groups found devices are put into.

#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/demo_service.h"

#include <QMutex>
#include <QtTest>

namespace {

// Keeps the order of the list, so a comparison with the result also checks the order in which the
// devices were reported.
QStringList IpsOf(const std::list<CDiscoveryBean>& lst)
{
    QStringList out;
    for (const CDiscoveryBean& b : lst)
        out << QString::fromStdString(b.strIp);
    return out;
}

// The pointer leads into the caller's list and is good only while that element exists. Filling the
// list again with another search ends its life, and a null return means that no entry has this
// address.
const CDiscoveryBean* Find(const std::list<CDiscoveryBean>& lst, const char* ip)
{
    for (const CDiscoveryBean& b : lst) {
        if (b.strIp == ip)
            return &b;
    }
    return nullptr;
}

// The default "0" at both ends stands for a search without an address range.
DevSearchCond Cond(int nClass, int nMask, const char* start = "0", const char* end = "0")
{
    DevSearchCond c;
    c.nDevClass = nClass;
    c.nSubTypeMask = nMask;
    c.strStartIp = start;
    c.strEndIp = end;
    return c;
}

} // namespace

// init replaces the two sources of delay, starts the service and logs in as administrator; the
// tests then reach it through CServiceManager::GetInstance(). A search does not sleep but reports
// each wait to the hook, which collects them in m_waits.
class tst_Discovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void search_data();
    void search();
    void answersComeOverTheWindow();
    void addedMarksFollowTheStore();
    void proposedNames_data();
    void proposedNames();
    void modifyAddress_data();
    void modifyAddress();
    void modifyAddressNeedsTheRight();
    void newGroupTakesDevices();

private:
    demo_service::Fixture m_fix;
    // The milliseconds of each wait in the order they were asked for. The hook appends to it under
    // m_mutex.
    QList<int> m_waits;
    QMutex m_mutex;
};

void tst_Discovery::init()
{
    svc_test::SetDevConnectDelay(0);
    // The hook is in place before the service starts, and it only notes the time, so a search with
    // a listening window of 2000 ms returns without spending it. It captures this object, so
    // cleanup has to take it out again.
    svc_test::SetDiscoveryWait([this](int ms) {
        QMutexLocker lock(&m_mutex);
        m_waits << ms;
    });
    QCOMPARE(m_fix.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Waits noted during start and login are dropped, because answersComeOverTheWindow compares
    // the whole list.
    m_waits.clear();
}

void tst_Discovery::cleanup()
{
    // The service stops while the hook is still installed; only then is the hook, with its pointer
    // to this object, removed.
    m_fix.Stop();
    svc_test::SetDiscoveryWait(nullptr);
    svc_test::SetDevConnectDelay(-1);
}

void tst_Discovery::search_data()
{
    QTest::addColumn<int>("devClass");
    // The mask is a set of bits, and -1 has all of them set, so it leaves no kind out.
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("ips");

    // Without a range only the local segment answers, quickest first.
    QTest::newRow("encoders, all kinds") << 0 << -1 << "0" << "0" << 0
                                         << QStringList{"192.0.2.21", "192.0.2.41", "192.0.2.11", "192.0.2.42",
                                                        "192.0.2.43", "192.0.2.51", "192.0.2.61", "192.0.2.71"};
    QTest::newRow("IPC and NVR only") << 0 << 2 << "0" << "0" << 0
                                      << QStringList{"192.0.2.21", "192.0.2.41", "192.0.2.11", "192.0.2.42",
                                                     "192.0.2.43", "192.0.2.51", "192.0.2.71"};
    QTest::newRow("input nodes only") << 0 << 16 << "0" << "0" << 0 << QStringList{"192.0.2.61"};
    QTest::newRow("decoders") << 1 << 8 << "0" << "0" << 0
                              << QStringList{"192.0.2.31", "192.0.2.35", "192.0.2.37"};
    // Class and mask must both fit. Finding nothing is a success with an empty list, not an error.
    QTest::newRow("decoders, mask of encoders") << 1 << 2 << "0" << "0" << 0 << QStringList{};
    // A range reaches other segments too.
    QTest::newRow("other segment") << 0 << -1 << "198.51.100.1" << "198.51.100.254" << 0
                                   << QStringList{"198.51.100.11", "198.51.100.21"};
    // Both ends belong to the range: with start equal to end, the one address is still found.
    QTest::newRow("one address") << 0 << -1 << "192.0.2.42" << "192.0.2.42" << 0 << QStringList{"192.0.2.42"};
    // Of the local segment .41, .42 and .43 lie within .40 to .49, while .51 is already outside.
    QTest::newRow("part of the segment") << 0 << -1 << "192.0.2.40" << "192.0.2.49" << 0
                                         << QStringList{"192.0.2.41", "192.0.2.42", "192.0.2.43"};
    // This row and the next two expect code 2 and an empty list: a bad range is refused as a
    // whole, not searched in part.
    QTest::newRow("start after end") << 0 << -1 << "192.0.2.200" << "192.0.2.10" << 2 << QStringList{};
    QTest::newRow("not an address") << 0 << -1 << "192.0.2" << "192.0.2.10" << 2 << QStringList{};
    // Read as a number, 01 would give a proper range from .1 to .10, so it is the spelling alone
    // that is refused.
    QTest::newRow("leading zero") << 0 << -1 << "192.0.2.01" << "192.0.2.10" << 2 << QStringList{};
}

void tst_Discovery::search()
{
    QFETCH(int, devClass);
    QFETCH(int, mask);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, result);
    QFETCH(QStringList, ips);
    std::list<CDiscoveryBean> lst;
    // A left-over entry, so that refused and empty searches must clear the list to pass.
    lst.push_back(CDiscoveryBean());
    // The byte arrays made by toLatin1 live until the end of the whole statement, so the pointers
    // into them hold through the search.
    QCOMPARE(CServiceManager::GetInstance()->DevDiscovery(
                 Cond(devClass, mask, start.toLatin1().constData(), end.toLatin1().constData()), lst),
             result);
    QCOMPARE(IpsOf(lst), ips);
    for (const CDiscoveryBean& b : lst)
        QCOMPARE(b.nDevClass, devClass);
}

void tst_Discovery::answersComeOverTheWindow()
{
    std::list<CDiscoveryBean> lst;
    QCOMPARE(CServiceManager::GetInstance()->DevDiscovery(Cond(1, 8), lst), 0);
    // Decoders answer after 300, 350 and 500 ms; the probe listens 2000 ms.
    QCOMPARE(m_waits, (QList<int>{300, 50, 150, 1500}));
    m_waits.clear();
    QCOMPARE(CServiceManager::GetInstance()->DevDiscovery(Cond(1, 2), lst), 0);
    QVERIFY(lst.empty());
    // With no answer to split it, the window is waited out in one piece.
    QCOMPARE(m_waits, QList<int>{2000});
}

void tst_Discovery::addedMarksFollowTheStore()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CDiscoveryBean> lst;
    QCOMPARE(pSvc->DevDiscovery(Cond(0, -1), lst), 0);
    QStringList added;
    for (const CDiscoveryBean& b : lst) {
        if (b.bAdded)
            added << QString::fromStdString(b.strIp);
    }
    // Before anything is added, just these two of the devices found are already in the store.
    QCOMPARE(added, (QStringList{"192.0.2.21", "192.0.2.11"}));

    // pFound points into lst, so everything needed from it is read before the search further down
    // fills the list again.
    const CDiscoveryBean* pFound = Find(lst, "192.0.2.42");
    QVERIFY(pFound);
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strName = pSvc->MakeupDevCamName(1, tagDevSubType(pFound->nDevSubType), pFound->strDevMark.c_str(),
                                         pFound->strModel.c_str(), pFound->strIp.c_str());
    dev.strIp = pFound->strIp;
    dev.nPort = pFound->nPort;
    dev.nDevType = pFound->nDevSubType;
    dev.strDevId = pFound->strDevMark;
    // The probe carries address and port but no device ID, so the change from 0 to 7 around the
    // adding shows that the address alone is enough for a match.
    CDeviceBean probe;
    probe.strIp = dev.strIp;
    probe.nPort = dev.nPort;
    QCOMPARE(pSvc->DevCheckExist(probe), 0);
    std::list<CDeviceBean> lstAdd{dev};
    QCOMPARE(pSvc->DevAddElement(lstAdd), 0);
    QCOMPARE(pSvc->DevCheckExist(probe), 7);
    // The same device ID at another address is the same device.
    CDeviceBean moved;
    // Nothing is stored at this address. The 7 therefore comes from the device ID, and once that
    // is cleared the same bean gives 0.
    moved.strIp = "192.0.2.99";
    moved.nPort = 80;
    moved.strDevId = pFound->strDevMark;
    QCOMPARE(pSvc->DevCheckExist(moved), 7);
    moved.strDevId.clear();
    QCOMPARE(pSvc->DevCheckExist(moved), 0);
    QCOMPARE(pSvc->DevDiscovery(Cond(0, -1), lst), 0);
    QVERIFY(Find(lst, "192.0.2.42")->bAdded);
}

void tst_Discovery::proposedNames_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("devId");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("name");

    QTest::newRow("model and address") << 2 << "IPC1" << "IPC-DOME-4M" << "192.0.2.41" << "IPC-DOME-4M_192.0.2.41";
    // Without a model the name starts with the kind, here NVR for sub type 1.
    QTest::newRow("no model") << 1 << "NVR1" << "" << "192.0.2.51" << "NVR_192.0.2.51";
    // Without an address the device ID takes its place after the underscore.
    QTest::newRow("no address") << 2 << "34020000001320000071" << "IPC-GB-2M" << ""
                                << "IPC-GB-2M_34020000001320000071";
    // The 70 letters alone pass the limit of 64 characters, so the cut leaves no room for the
    // underscore and the address.
    QTest::newRow("long model") << 2 << "X" << QString(70, QLatin1Char('m')) << "192.0.2.41"
                                << QString(64, QLatin1Char('m'));
}

void tst_Discovery::proposedNames()
{
    QFETCH(int, subType);
    QFETCH(QString, devId);
    QFETCH(QString, model);
    QFETCH(QString, ip);
    QFETCH(QString, name);
    const std::string strName = CServiceManager::GetInstance()->MakeupDevCamName(
        1, tagDevSubType(subType), devId.toStdString().c_str(), model.toStdString().c_str(),
        ip.toStdString().c_str());
    QCOMPARE(QString::fromStdString(strName), name);
}

void tst_Discovery::modifyAddress_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("result");

    QTest::newRow("takes it") << "Admin@123" << "192.0.2.141" << "255.255.255.0" << 0;
    QTest::newRow("wrong password") << "admin" << "192.0.2.141" << "255.255.255.0" << 5013;
    QTest::newRow("no host address") << "Admin@123" << "192.0.2.255" << "255.255.255.0" << 5045;
    QTest::newRow("leading zero") << "Admin@123" << "192.0.2.041" << "255.255.255.0" << 5045;
    // The one bits of a netmask must be contiguous from the left; here a zero byte stands between
    // two full ones.
    QTest::newRow("mask with a hole") << "Admin@123" << "192.0.2.141" << "255.0.255.0" << 5045;
    QTest::newRow("address taken") << "Admin@123" << "192.0.2.42" << "255.255.255.0" << 2032;
}

void tst_Discovery::modifyAddress()
{
    QFETCH(QString, password);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(int, result);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceMarker marker;
    marker.strSerialNo = "IPC00000241";
    marker.strIp = "192.0.2.41";
    marker.nPort = 80;
    CDeviceAddrBean addr;
    addr.strIp = ip.toStdString();
    addr.strMask = mask.toStdString();
    addr.strGateway = "192.0.2.1";
    QCOMPARE(pSvc->DevOnvifModifyIpAddr(marker, "admin", password.toStdString().c_str(), addr), result);
    std::list<CDiscoveryBean> lst;
    QCOMPARE(pSvc->DevDiscovery(Cond(0, 2), lst), 0);
    // A new search shows what the call really did: after a success the device answers at the new
    // address, after a refusal still at the old one. The serial number then proves that it is the
    // same device and not another one at that address.
    const QString strNow = result == 0 ? ip : QStringLiteral("192.0.2.41");
    const CDiscoveryBean* pDev = Find(lst, strNow.toLatin1().constData());
    QVERIFY(pDev);
    QCOMPARE(QString::fromStdString(pDev->strSerialNo), QStringLiteral("IPC00000241"));
}

void tst_Discovery::modifyAddressNeedsTheRight()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // init logged in the administrator; from here on the session is the operator's.
    pSvc->SessionLogout();
    QCOMPARE(pSvc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    CDeviceMarker marker;
    marker.strSerialNo = "IPC00000241";
    CDeviceAddrBean addr{"192.0.2.141", "255.255.255.0", "0.0.0.0"};
    // The device password, new address and mask are those of the row that succeeds for the
    // administrator. Here the answer is 5070, the same code that the new group gets below.
    QCOMPARE(pSvc->DevOnvifModifyIpAddr(marker, "admin", "Admin@123", addr), 5070);
    CGroupBean group;
    group.strName = "Operators";
    QCOMPARE(pSvc->GroupAddElement(group), 5070);
}

void tst_Discovery::newGroupTakesDevices()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CGroupBean group;
    group.strName = "Found Cameras";
    QCOMPARE(pSvc->GroupAddElement(group), 0);
    // The id of the new group is written back into the bean passed in, and the calls below depend
    // on it.
    QVERIFY(group.lGroupId > 0);
    CGroupBean same;
    same.strName = "Found Cameras";
    QCOMPARE(pSvc->GroupAddElement(same), 2033);
    CGroupBean empty;
    // A name of blanks only counts as no name and is refused as an invalid parameter, like the
    // empty device list at the end.
    empty.strName = "  ";
    QCOMPARE(pSvc->GroupAddElement(empty), 2);

    // The call takes device ids, but the group stores channels: 101 brings eight and 201 one,
    // which makes the nine counted below.
    QCOMPARE(pSvc->GroupAddDevices(group.lGroupId, {101, 201}), 0);
    CGroupBean stored;
    QCOMPARE(pSvc->GroupGetElement(group.lGroupId, stored), 0);
    // The NVR's eight cameras, then the IPC's one, in their order.
    QCOMPARE(int(stored.lstChnId.size()), 9);
    // Again: nothing doubles.
    QCOMPARE(pSvc->GroupAddDevices(group.lGroupId, {101}), 0);
    QCOMPARE(pSvc->GroupGetElement(group.lGroupId, stored), 0);
    QCOMPARE(int(stored.lstChnId.size()), 9);
    // An unknown device and an unknown group both give 8. The group id is moved by 100 to get one
    // that is not in use.
    QCOMPARE(pSvc->GroupAddDevices(group.lGroupId, {999}), 8);
    QCOMPARE(pSvc->GroupAddDevices(group.lGroupId + 100, {101}), 8);
    QCOMPARE(pSvc->GroupAddDevices(group.lGroupId, {}), 2);
}

QTEST_GUILESS_MAIN(tst_Discovery)
#include "tst_discovery.moc"
