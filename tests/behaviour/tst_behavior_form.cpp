// The behaviour page, its channel panel and its export against a fake
// search service (the demo site for the devices): the search lifecycle,
// pages fetched on the pool, leaving the page during a search, empty and
// failed answers, the panel's filter and notices, the export's batches,
// offline and stopped exports, names and quoting.

#include "behaviour/behavior_common.h"
#include "behaviour/behavior_form.h"
#include "behaviour/behaviorexportthread.h"
#include "behaviour/behaviorpanel.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/tables/commonpagecontrolwdt.h"

#include "tests/demo_service.h"
#include "tests/picture_inputs.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QComboBox>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <map>

namespace {

// A search service of n records with a fixed progress sequence.
class FakeApi : public BehaviorSearchApi
{
public:
    // Hands out the handles 100, 101 and so on, and does so even when startCode refuses the
    // search. A page must go by the code and not by the handle.
    int Start(int type, const CBehaviorStartCond& cond, unsigned& handle) override
    {
        QMutexLocker lock(&mutex);
        handle = next++;
        lastType = type;
        lastCond = cond;
        polls[handle] = 0;
        ++starts;
        return startCode;
    }
    int Progress(int, unsigned handle, unsigned& progress) override
    {
        QMutexLocker lock(&mutex);
        // A handle that was never given out or was already stopped answers 8, so a poll after a
        // stop shows up as an error.
        if (!polls.count(handle) || stopped.count(handle))
            return 8;
        static const unsigned steps[] = {30, 70, 100};
        // Polls one, two and three of a handle give 30, 70 and 100. The clamp keeps all later
        // polls at 100 and the index inside the table.
        progress = steps[qMin(polls[handle]++, 2)];
        return 0;
    }
    int Data(int, const CBehaviorSearchInfo& info, CBehaviorSearchResult& result) override
    {
        QMutexLocker lock(&mutex);
        // Noted before the wait below, so a held fetch is already on record.
        dataThreads << QThread::currentThread();
        if (info.ulStart > 0 && hold) {
            // The lock must be given up while waiting, or Stop couldn't take it and the test would
            // hang. It is taken again before the shared members are read.
            lock.unlock();
            held.release();
            release.acquire();
            lock.relock();
        }
        // Checked after the wait, so a search stopped during a held fetch answers 8.
        if (stopped.count(info.ulHandle) || !polls.count(info.ulHandle))
            return 8;
        // The first page is spared from errors, which lets a test load page 1 and fail on a later
        // one.
        if (info.ulStart > 0 && pageCode)
            return pageCode;
        result.nTotal = total;
        // Stops at the total: a start of 24 and a count of 12 with 30 records give 24 to 29, that
        // is 6.
        for (unsigned i = info.ulStart; i < info.ulStart + info.ulCount && int(i) < total; ++i) {
            // The total is reported though no record follows, as if the records had gone since the
            // search.
            if (info.ulStart > 0 && emptyPages)
                break;
            CBehaviorPicData pic;
            // Spreads the records over the four channels of device 101 that the tests tick. Record
            // 24 lands on channel 1.
            pic.lChnId = MakeChnId(1 + i % 4, 101);
            pic.nAlarmTime = 1773150000 + i;
            pic.strPicName = names.value(int(i), QStringLiteral("pic%1").arg(i));
            pic.baPicData = picture_inputs::Jpeg(16 + int(i % 4), 12);
            result.lstPicData.push_back(pic);
        }
        return 0;
    }
    int Stop(int, unsigned handle) override
    {
        QMutexLocker lock(&mutex);
        // Counts the calls, so a test can demand exactly one stop per handle.
        ++stopped[handle];
        return 0;
    }
    std::string ChannelName(qint64 chnId) override { return "Chn " + std::to_string(ChnNoOfChn(chnId)); }

    // Data runs on a pool thread while the GUI thread starts, polls and stops, so these methods
    // take the lock first.
    QMutex mutex;
    unsigned next = 100;
    int starts = 0;
    int startCode = 0;
    int pageCode = 0;
    bool emptyPages = false;
    // 30 records make pages of 12, 12 and 6.
    int total = 30;
    int lastType = 0;
    CBehaviorStartCond lastCond;
    std::map<unsigned, int> polls;
    // The presence of a key marks a handle as stopped, and the value counts the calls. Look up a
    // handle that may be running with count, as the [] operator would insert it and so stop it.
    std::map<unsigned, int> stopped;
    QList<QThread*> dataThreads;
    QMap<int, QString> names;
    // With hold, a fetch after the first page waits for release.
    bool hold = false;
    // The two semaphores form a handshake: Data releases held once it waits, and the test releases
    // the other to let it go on.
    QSemaphore held;
    QSemaphore release;
};

// A panel over given devices and channels.
class FakePanel : public BehaviorPanel
{
public:
    QList<CDeviceBean> devices;
    std::map<qint64, std::list<CChannelBean>> channels;
    // Each device whose channels were requested, in order. The filter test reads from it that
    // offline devices are left alone.
    QList<qint64> asked;

protected:
    int QueryDevices(QList<CDeviceBean>& lst) override
    {
        lst = devices;
        return 0;
    }
    int QueryChannels(qint64 devId, std::list<CChannelBean>& lst) override
    {
        asked << devId;
        // A device without an entry gets an empty list.
        lst = channels[devId];
        return 0;
    }
};

// The defaults describe a device that passes the panel's filter and is online; a test names only
// what it changes. Login state 2 stands for offline.
CDeviceBean device(qint64 id, const char* name, int login = 1, int protocol = 0, int access = 0)
{
    CDeviceBean d;
    d.lDevId = id;
    d.strName = name;
    d.nLoginState = login;
    d.nProtocol = protocol;
    d.nAccessKind = access;
    return d;
}

// The two analysis values decide whether the panel lists the channel: both 0 leaves it out, and
// one above 0 is enough.
CChannelBean channel(qint64 devId, int no, int vcaA, int vcaB)
{
    CChannelBean c;
    c.lChnId = MakeChnId(no, devId);
    c.strName = "C" + std::to_string(no);
    c.nStatus = 1;
    c.nVcaAbilityA = vcaA;
    c.nVcaAbilityB = vcaB;
    return c;
}

} // namespace

// The demo service runs once for the class, while the fake search service and the page are new for
// each test. Counts such as starts therefore begin at 0 each time.
class tst_BehaviorForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void searchLifecycle();
    void pageChangeDuringSearch();
    void leavingDuringAPageFetch();
    void emptyFirstPage();
    void failedAndEmptyPageFetch_data();
    void failedAndEmptyPageFetch();
    void startRefused();
    void panelFilter_data();
    void panelFilter();
    void panelTenNoticesOneReload();
    void panelSameNameKeepsTheDeviceById();
    void exportOnlineBatches();
    void exportOffline();
    void exportStopped();
    void exportNamesAndQuoting();

private:
    BehaviorForm* NewPage();
    void CheckChannels(BehaviorForm* pPage);
    void SearchToFirstPage(BehaviorForm* pPage);
    bool Export(BehaviorExportThread& thread, QList<int>* pProgress, int* pResult, bool bStop = false);

    QTemporaryDir m_oDir;
    std::shared_ptr<FakeApi> m_pApi;
    std::unique_ptr<BehaviorForm> m_pPage;
};

void tst_BehaviorForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_BehaviorForm::cleanupTestCase()
{
    // The fake is taken out of use before the service goes down.
    BehaviorSearchApi::SetCurrent(nullptr);
    demo_service::Drop();
}

// Qt Test calls this before each test function and again before each row of its data.
void tst_BehaviorForm::init()
{
    m_pApi = std::make_shared<FakeApi>();
    BehaviorSearchApi::SetCurrent(m_pApi);
}

void tst_BehaviorForm::cleanup()
{
    // The page goes first, while the service it searched on is still the current one.
    m_pPage.reset();
    BehaviorSearchApi::SetCurrent(nullptr);
    m_pApi.reset();
}

// The page belongs to m_pPage and the returned pointer is borrowed. It is valid until the next
// call or until cleanup. The page type is what OnTabChanged is later given to mean coming back.
BehaviorForm* tst_BehaviorForm::NewPage()
{
    m_pPage.reset(new BehaviorForm(nullptr));
    m_pPage->SetPageType(TAB_PAGE_BEHAVIOR);
    m_pPage->resize(1400, 800);
    return m_pPage.get();
}

// Ticks channels 1 to 4 of device 101 through the model, as a click in the tree would. Without a
// ticked channel a search has nothing to look for.
void tst_BehaviorForm::CheckChannels(BehaviorForm* pPage)
{
    TreeModel* pModel = pPage->Panel()->Model();
    for (int no = 1; no <= 4; ++no) {
        TreeItem* pItem = pModel->FindItem(QVariant(MakeChnId(no, 101)), 4);
        QVERIFY(pItem);
        QVERIFY(pModel->setData(pModel->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole));
    }
}

// Calls the poll slot three times by hand and doesn't wait for the page's timer. The fake answers
// 30, 70 and 100, and the third call loads the first page before it returns.
void tst_BehaviorForm::SearchToFirstPage(BehaviorForm* pPage)
{
    CheckChannels(pPage);
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
}

// Follows one search from its start through a later page to a second search, a reset and the end
// of the page, and checks at each step which handle is still open.
void tst_BehaviorForm::searchLifecycle()
{
    BehaviorForm* pPage = NewPage();
    CheckChannels(pPage);
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QCOMPARE(m_pApi->starts, 1);
    QCOMPARE(m_pApi->lastType, 905);
    // One entry for each of the four ticked channels.
    QCOMPARE(m_pApi->lastCond.lstChnId.size(), 4);
    const unsigned first = pPage->Handle();
    QVERIFY(pPage->IsPolling());
    QVERIFY(pPage->IsWaiting());
    QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    // At 30 and 70 the page must show nothing and go on polling.
    QVERIFY(pPage->Records().isEmpty());
    QVERIFY(pPage->IsPolling());
    QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    QVERIFY(!pPage->IsPolling());
    QVERIFY(!pPage->IsWaiting());
    // The page size is 12, while the bar gets the total of 30.
    QCOMPARE(pPage->Records().size(), 12);
    QCOMPARE(pPage->PageBar()->GetTotalNum(), 30u);
    // The first page is fetched within the poll itself, on the GUI thread; only the later pages go
    // to the pool.
    QCOMPARE(m_pApi->dataThreads.last(), QThread::currentThread());
    // The handle stays for the other pages.
    QCOMPARE(pPage->Handle(), first);
    // Page 3 on the pool: 6 records; the rows change on the GUI thread.
    QMetaObject::invokeMethod(pPage, "OnPageChangeSearch", Q_ARG(uint, 24), Q_ARG(uint, 12));
    QVERIFY(pPage->IsWaiting());
    // The old rows stay on display until the new ones have arrived.
    QCOMPARE(pPage->Records().size(), 12);
    QTRY_VERIFY(!pPage->IsFetching());
    // Page 3 starts at record 24 of 30, which leaves 6.
    QTRY_COMPARE(pPage->Records().size(), 6);
    QVERIFY(m_pApi->dataThreads.last() != QThread::currentThread());
    // Record 24 belongs to channel 1 + 24 % 4 = 1, and its name was looked up through the service.
    QCOMPARE(pPage->Records().first().lChnId, MakeChnId(1, 101));
    QCOMPARE(pPage->Records().first().strChnName, std::string("Chn 1"));
    QVERIFY(!pPage->IsWaiting());
    // A new search stops the old handle once; reset stops the new one.
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    const unsigned second = pPage->Handle();
    QVERIFY(second != first);
    // The count of 1 rules out both a forgotten stop and a double one.
    QCOMPARE(m_pApi->stopped[first], 1);
    pPage->findChild<QPushButton*>(QStringLiteral("btnFour"))->click();
    QCOMPARE(m_pApi->stopped[second], 1);
    QVERIFY(!pPage->IsPolling());
    // Both searches are over by now, so destroying the page must not stop them again.
    m_pPage.reset();
    QCOMPARE(m_pApi->stopped[first], 1);
    QCOMPARE(m_pApi->stopped[second], 1);
}

// Leaves the page once during a search and once after it. The unfinished search starts over in
// view of the user, the finished one without a sign.
void tst_BehaviorForm::pageChangeDuringSearch()
{
    test_notices::Notices notices;
    BehaviorForm* pPage = NewPage();
    CheckChannels(pPage);
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    const unsigned handle = pPage->Handle();
    pPage->OnTabChanged(TAB_PAGE_HOME);
    // The search was at 30 and is stopped as soon as another page becomes current.
    QCOMPARE(m_pApi->stopped[handle], 1);
    QVERIFY(!pPage->IsPolling());
    QVERIFY(!pPage->IsWaiting());
    // No poll on a stopped handle, no error notice.
    test_wait::StaysStill(1200);
    QCOMPARE(notices.Count(), 0);
    // Back: the unfinished search runs again.
    pPage->OnTabChanged(TAB_PAGE_BEHAVIOR);
    // Coming back is a new start with a new handle, not a continuation, so the progress begins at
    // 30 again and takes three polls.
    QCOMPARE(m_pApi->starts, 2);
    QVERIFY(pPage->IsPolling());
    QVERIFY(pPage->IsWaiting());
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    QCOMPARE(pPage->Records().size(), 12);
    // Leaving a finished search ends it; back, it restarts silently and
    // keeps the records on display.
    const unsigned done = pPage->Handle();
    pPage->OnTabChanged(TAB_PAGE_LOG);
    QCOMPARE(m_pApi->stopped[done], 1);
    pPage->OnTabChanged(TAB_PAGE_BEHAVIOR);
    QCOMPARE(m_pApi->starts, 3);
    // The records are already there, so the restart must not show the waiting state.
    QVERIFY(!pPage->IsWaiting());
    // The restart is only to get a handle for paging. Reaching 100 must not fetch the first page
    // again.
    const int fetches = m_pApi->dataThreads.size();
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(pPage, "OnGetSearchProgress");
    QCOMPARE(m_pApi->dataThreads.size(), fetches);
    QCOMPARE(pPage->Records().size(), 12);
    QCOMPARE(notices.Count(), 0);
}

// Stops the search while a pool thread is inside Data. The late answer must change neither the
// rows nor the page number and must raise no notice.
void tst_BehaviorForm::leavingDuringAPageFetch()
{
    test_notices::Notices notices;
    // The first page starts at 0 and isn't held, so only the page change below gets stuck.
    m_pApi->hold = true;
    BehaviorForm* pPage = NewPage();
    SearchToFirstPage(pPage);
    const unsigned handle = pPage->Handle();
    QMetaObject::invokeMethod(pPage, "OnPageChangeSearch", Q_ARG(uint, 12), Q_ARG(uint, 12));
    // From here on the fetch is known to be inside Data and waiting, with the lock free for Stop.
    QVERIFY(m_pApi->held.tryAcquire(1, 5000));
    // Another page made current: the search ends under the fetch.
    pPage->OnTabChanged(TAB_PAGE_HOME);
    QCOMPARE(m_pApi->stopped[handle], 1);
    QVERIFY(!pPage->IsWaiting());
    // The fetch now finds its handle stopped and returns 8, an error the page has to swallow.
    m_pApi->release.release();
    QTRY_VERIFY(!pPage->IsFetching());
    // Leaves time for a late notice or change of rows that is still queued.
    test_wait::StaysStill(50);
    QCOMPARE(notices.Count(), 0);
    QCOMPARE(pPage->Records().size(), 12);
    // Page 2 was requested but never came, so the bar must still say 1.
    QCOMPARE(pPage->PageBar()->GetCurrentPage(), 1u);
}

// A search that finds nothing gives its handle back, as there are no pages left to fetch, and
// tells the user once.
void tst_BehaviorForm::emptyFirstPage()
{
    test_notices::Notices notices;
    m_pApi->total = 0;
    BehaviorForm* pPage = NewPage();
    SearchToFirstPage(pPage);
    QVERIFY(pPage->Records().isEmpty());
    QCOMPARE(pPage->Handle(), Behavior::kNoHandle);
    const QList<PopMsg> all = notices.All();
    QCOMPARE(all.size(), 1);
    // In these tests 1 goes with "No records found." and 0 with a failed fetch.
    QCOMPARE(all.first().lType, 1);
    QCOMPARE(all.first().strMsg, QStringLiteral("No records found."));
}

// Code 0 stands for an answer that succeeds but holds no records; the test turns it into the
// fake's emptyPages flag.
void tst_BehaviorForm::failedAndEmptyPageFetch_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("kind");
    QTest::newRow("failed") << 8 << "Object not found." << 0;
    QTest::newRow("empty answer") << 0 << "No records found." << 1;
}

void tst_BehaviorForm::failedAndEmptyPageFetch()
{
    QFETCH(int, code);
    QFETCH(QString, notice);
    QFETCH(int, kind);
    test_notices::Notices notices;
    // Both settings act only on fetches past the first page, so page 1 loads as usual.
    m_pApi->pageCode = code;
    m_pApi->emptyPages = code == 0;
    BehaviorForm* pPage = NewPage();
    SearchToFirstPage(pPage);
    // Copied before the page change, to compare with the rows afterwards.
    const std::string first = pPage->Records().first().strPicName.toStdString();
    QMetaObject::invokeMethod(pPage, "OnPageChangeSearch", Q_ARG(uint, 12), Q_ARG(uint, 12));
    // The fetch ends on the pool and the page leaves its waiting state on the GUI thread, so each
    // is waited for.
    QTRY_VERIFY(!pPage->IsFetching());
    QTRY_VERIFY(!pPage->IsWaiting());
    // The rows and the paging position stay those of page 1.
    QCOMPARE(pPage->Records().size(), 12);
    QCOMPARE(pPage->Records().first().strPicName.toStdString(), first);
    QCOMPARE(pPage->PageBar()->GetCurrentPage(), 1u);
    const QList<PopMsg> all = notices.All();
    // One notice, not one from the fetch and another from the page.
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().strMsg, notice);
    QCOMPARE(all.first().lType, kind);
}

// The fake hands out a handle even here. The page must start neither its polling nor its waiting
// display and must report the refusal once.
void tst_BehaviorForm::startRefused()
{
    test_notices::Notices notices;
    m_pApi->startCode = 5070;
    BehaviorForm* pPage = NewPage();
    CheckChannels(pPage);
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QVERIFY(!pPage->IsPolling());
    QVERIFY(!pPage->IsWaiting());
    QCOMPARE(notices.All().size(), 1);
}

// One row changes one property against the first. Protocol 2 and access kinds 1 and 2 drop the
// device from the box, access kind 3 keeps it, and an offline device is listed without channels.
void tst_BehaviorForm::panelFilter_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("login");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("channelsShown");
    QTest::newRow("online ONVIF") << 0 << 0 << 1 << true << 2;
    QTest::newRow("GB28181") << 2 << 0 << 1 << false << 0;
    QTest::newRow("access kind 1") << 0 << 1 << 1 << false << 0;
    QTest::newRow("access kind 2") << 0 << 2 << 1 << false << 0;
    QTest::newRow("access kind 3") << 0 << 3 << 1 << true << 2;
    QTest::newRow("offline asks for no channels") << 0 << 0 << 2 << true << 0;
}

void tst_BehaviorForm::panelFilter()
{
    QFETCH(int, protocol);
    QFETCH(int, access);
    QFETCH(int, login);
    QFETCH(bool, listed);
    QFETCH(int, channelsShown);
    FakePanel panel;
    panel.devices = {device(7, "Dev", login, protocol, access)};
    // Two of three channels analyse; one has no analysis at all.
    panel.channels[7] = {channel(7, 1, 1, 0), channel(7, 2, 0, 0), channel(7, 3, 0, 5)};
    panel.ReloadDevices();
    QCOMPARE(panel.DeviceBox()->count(), listed ? 1 : 0);
    // 2004 is the state reported when the box holds no device.
    QCOMPARE(panel.GetSelDevState(), listed ? login : 2004);
    // Channels are requested only for a device that is both listed and online.
    QCOMPARE(panel.asked.contains(7), listed && login == 1);
    TreeModel* pModel = panel.Model();
    const QModelIndex dev = pModel->index(0, 0);
    QCOMPARE(dev.isValid(), listed);
    QCOMPARE(listed ? pModel->rowCount(dev) : 0, channelsShown);
    QVERIFY(!pModel->FindItem(QVariant(MakeChnId(2, 7)), 4));
    QList<qint64> lst;
    // Nothing is ticked, so the call must report false, with or without channels in the tree.
    QVERIFY(!panel.GetCheckedChannels(lst));
}

// Notices come in bursts. Ten of them must lead to one reload, and that reload must keep the
// picked device and the ticked channel.
void tst_BehaviorForm::panelTenNoticesOneReload()
{
    FakePanel panel;
    panel.devices = {device(7, "Dev A"), device(9, "Dev B")};
    panel.channels[9] = {channel(9, 1, 1, 1), channel(9, 2, 1, 1)};
    panel.ReloadDevices();
    // The second device picked, a channel ticked.
    panel.DeviceBox()->setCurrentIndex(1);
    // The slot is called directly as well, so the tree holds device 9's channels before one is
    // ticked.
    panel.OnVCAChanged(1);
    TreeModel* pModel = panel.Model();
    TreeItem* pItem = pModel->FindItem(QVariant(MakeChnId(2, 9)), 4);
    QVERIFY(pItem);
    pModel->setData(pModel->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole);
    const int before = panel.ReloadCount();
    for (int i = 0; i < 10; ++i) {
        // Even turns send code 34 and odd ones 33, five of each, so the two codes share one
        // reload. The event dies at the end of each turn, so Update must take what it needs during
        // the call.
        CEventBean ev(i % 2 ? 33 : 34, 0, 0, 0);
        panel.Update(&ev);
    }
    CEventBean other(0, 7, 1, 0);
    // A notice of another kind at the end of the burst must neither cancel the reload nor add one.
    panel.Update(&other);
    QTRY_COMPARE_WITH_TIMEOUT(panel.ReloadCount(), before + 1, 5000);
    QCOMPARE(panel.ReloadCount(), before + 1);
    QCOMPARE(panel.GetSelDevId(), 9);
    QList<qint64> lst;
    // The tree was rebuilt, so a tick that is still there was carried over by the panel.
    QVERIFY(panel.GetCheckedChannels(lst));
    QCOMPARE(lst, QList<qint64>{MakeChnId(2, 9)});
    // A code of another kind alone causes none.
    panel.Update(&other);
    // Gives an unwanted reload 700 ms to show itself before the count is compared.
    test_wait::StaysStill(700);
    QCOMPARE(panel.ReloadCount(), before + 1);
}

// Two devices share a name, so a choice kept by name alone would jump from 9 to 7 on a reload. The
// id decides, and the name is only the fallback when the id is gone.
void tst_BehaviorForm::panelSameNameKeepsTheDeviceById()
{
    FakePanel panel;
    panel.devices = {device(7, "Twin"), device(9, "Twin"), device(11, "Other")};
    panel.channels[7] = {channel(7, 1, 1, 1)};
    panel.channels[9] = {channel(9, 1, 1, 1)};
    panel.ReloadDevices();
    QCOMPARE(panel.GetSelDevId(), 7);
    panel.DeviceBox()->setCurrentIndex(1);
    panel.OnVCAChanged(1);
    QCOMPARE(panel.GetSelDevId(), 9);
    panel.ReloadDevices();
    // The box and the tree both hold the device picked, not the first twin.
    QCOMPARE(panel.GetSelDevId(), 9);
    // The box carries the device id as item data, which tells the twins apart.
    QCOMPARE(panel.DeviceBox()->currentData().toLongLong(), 9);
    QVERIFY(panel.Model()->FindItem(QVariant(MakeChnId(1, 9)), 4));
    // Gone: the name picks its twin.
    panel.devices = {device(7, "Twin"), device(11, "Other")};
    panel.ReloadDevices();
    // Device 9 has left the list. Device 7 bears the same name and is taken, not the device called
    // Other.
    QCOMPARE(panel.GetSelDevId(), 7);
}

// Runs an export to its end and collects its progress and result. False means that it ran past 20
// seconds or didn't finish with exactly one signal; the outputs may then be incomplete.
bool tst_BehaviorForm::Export(BehaviorExportThread& thread, QList<int>* pProgress, int* pResult, bool bStop)
{
    QSignalSpy progress(&thread, &SuperExportThread::sig_progress);
    QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
    // The stop is set before the start, so the result doesn't depend on how far the thread gets.
    if (bStop)
        thread.OnSetExportStop(true);
    thread.start();
    if (!thread.wait(20000))
        return false;
    // Delivers what the thread queued for this one, such as notices.
    QCoreApplication::processEvents();
    for (const QList<QVariant>& a : progress)
        *pProgress << a.at(0).toInt();
    if (finished.size() != 1)
        return false;
    *pResult = finished.at(0).at(3).toInt();
    return true;
}

// Exports from a running search: the thread fetches the records from the service itself, so the
// list passed in is empty.
void tst_BehaviorForm::exportOnlineBatches()
{
    m_pApi->total = 25;
    unsigned handle = 0;
    // Data refuses handles it doesn't know, so the search has to be opened first. It needs no
    // polling.
    m_pApi->Start(904, CBehaviorStartCond(), handle);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Behavior Records.csv"));
    BehaviorExportThread thread;
    QVERIFY(thread.SetExportFile(file));
    thread.SetSearchInfo(handle, 904, 1, QStringLiteral("NVR Building A"), {});
    QList<int> progress;
    int result = -1;
    QVERIFY(Export(thread, &progress, &result));
    // 25 records in batches of 12, 12 and 1: 12 of 25 is 48 percent, 24 of 25 is 96, and the last
    // one makes 100.
    QCOMPARE(progress, (QList<int>{0, 48, 96, 100}));
    QCOMPARE(result, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(thread.Written(), 25u);
    // Three batches of the search's pages.
    QCOMPARE(m_pApi->dataThreads.size(), 3);
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The first three bytes are the UTF-8 byte order mark and would otherwise stick to the first
    // heading.
    const QStringList lines = QString::fromUtf8(csv.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading and 25 records.
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.first(), QStringLiteral("Device,Channel,Alarm Time,Alarm Type,Image Path"));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("NVR Building A,Chn 1,")));
    QVERIFY(lines.at(1).contains(QStringLiteral(",Intrusion Detection,")));
    // The last column holds the full path of the picture with the platform's separators.
    QVERIFY(lines.at(1).endsWith(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Image/pic0.jpg")))));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), 25);
}

void tst_BehaviorForm::exportOffline()
{
    QList<CBehaviorBean> shown;
    for (int i = 0; i < 3; ++i) {
        CBehaviorBean r;
        r.strDevName = "NVR Parking";
        r.strChnName = "Gate";
        r.strAlarmTime = "2026-03-10 14:00:0" + std::to_string(i);
        r.nAlarmType = 905;
        r.strPicName = QStringLiteral("shown%1").arg(i);
        r.baPicData = picture_inputs::Jpeg(16, 12);
        shown << r;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Behavior Records.csv"));
    BehaviorExportThread thread;
    QVERIFY(thread.SetExportFile(file));
    // Without a handle the export writes the records it is given. They carry their own pictures,
    // so the service isn't asked.
    thread.SetSearchInfo(Behavior::kNoHandle, 905, 2, QStringLiteral("NVR Parking"), shown);
    // Must exist before the export starts, or the notice would be missed.
    QSignalSpy notice(&thread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg));
    QList<int> progress;
    int result = -1;
    QVERIFY(Export(thread, &progress, &result));
    // No batches here, so there are no steps between the two ends.
    QCOMPARE(progress, (QList<int>{0, 100}));
    QCOMPARE(result, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(thread.Written(), 3u);
    QVERIFY(m_pApi->dataThreads.isEmpty());
    QCOMPARE(notice.size(), 1);
    QCOMPARE(notice.at(0).at(0).value<PopMsg::Kind>(), PopMsg::Kind::Info);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Image/shown2.jpg"))));
}

void tst_BehaviorForm::exportStopped()
{
    test_notices::Notices notices;
    m_pApi->total = 40;
    unsigned handle = 0;
    m_pApi->Start(904, CBehaviorStartCond(), handle);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Behavior Records.csv"));
    BehaviorExportThread thread;
    QVERIFY(thread.SetExportFile(file));
    thread.SetSearchInfo(handle, 904, 1, QStringLiteral("NVR"), {});
    QList<int> progress;
    int result = -1;
    QVERIFY(Export(thread, &progress, &result, true));
    QCOMPARE(result, int(SuperExportThread::EXPORT_STOPPED));
    // 100 would tell the user that the export was complete.
    QVERIFY(!progress.contains(100));
    // A stopped export must leave no half-written table behind.
    QVERIFY(!QFileInfo::exists(file));
    // The page's reaction: no "Export finished." notice.
    QVERIFY(!SuperExportThread::ShowFinishedNotice(file, dir.path(), dir.path(), result));
    QVERIFY(!notices.Texts().join(QLatin1Char('|')).contains(QStringLiteral("Export finished.")));
}

// The names and texts come from outside the program, so they may hold path parts, separators or a
// formula. None of these may leave the picture folder or break the table.
void tst_BehaviorForm::exportNamesAndQuoting()
{
    QList<CBehaviorBean> shown;
    const char* names[] = {"../../outside", "ends.jpg", "upper.JPG"};
    for (const char* name : names) {
        CBehaviorBean r;
        r.strDevName = "NVR, Building \"A\"";
        r.strChnName = "=HYPERLINK(\"x\")";
        r.strAlarmTime = "2026-03-10 14:00:00";
        r.nAlarmType = 904;
        r.strPicName = QString::fromLatin1(name);
        r.baPicData = picture_inputs::Jpeg(16, 12);
        shown << r;
    }
    QTemporaryDir dir;
    // The export goes one level down, so that a picture written outside it would still land in the
    // temporary directory and be seen.
    const QString sub = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(sub));
    const QString file = QDir(sub).filePath(QStringLiteral("Behavior Records.csv"));
    BehaviorExportThread thread;
    QVERIFY(thread.SetExportFile(file));
    thread.SetSearchInfo(Behavior::kNoHandle, 904, 0, QString(), shown);
    QList<int> progress;
    int result = -1;
    QVERIFY(Export(thread, &progress, &result));
    QCOMPARE(result, int(SuperExportThread::EXPORT_SUCCEEDED));
    const QStringList files = QDir(QDir(sub).filePath(QStringLiteral("Image"))).entryList(QDir::Files);
    // The path before "outside" is cut off. "ends.jpg" gets no second ending, but the check minds
    // case, so "upper.JPG" becomes "upper.JPG.jpg".
    QCOMPARE(files, (QStringList{"ends.jpg", "outside.jpg", "upper.JPG.jpg"}));
    // From out/Image, "../../outside" would point right here, so this directory must hold no file.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The byte order mark tells spreadsheet programs that the text is UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // The comma and the quotes force the field into quotes, and each quote inside is doubled.
    QVERIFY2(text.contains(QStringLiteral("\"NVR, Building \"\"A\"\"\",")), qPrintable(text));
    // The formula stays text.
    QVERIFY2(text.contains(QStringLiteral(",\"'=HYPERLINK(\"\"x\"\")\",")), qPrintable(text));
}

QTEST_MAIN(tst_BehaviorForm)
#include "tst_behavior_form.moc"
