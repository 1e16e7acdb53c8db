// The live mixed-traffic tab with both panes playing, receiving 10 batches
// a second per channel (20 a second), each with 3 persons, 2 non-motor
// vehicles with riders, 2 vehicles and 2 faces, pictures included (about
// 180 snapshots a second), from a thread of its own as the library would,
// for five minutes by default. Meanwhile the detail dialog is opened and
// stepped once a second, each step with its scene fetch timed. Figures:
// the longest GUI-thread event, every batch filed (counts checked), card
// widgets made after the first ten of each, resident memory after the first
// minute and at the end. The baseline is the same stream into an observer
// that only frees its copies, measured first in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_mixed_live [seconds]

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "mixed/live/mixdetectlive_snapdetail.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_liveform_faceinfo.h"
#include "mixed/live/mixdetection_liveform_info.h"
#include "svc/mixed/mixed_testseam.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <vector>

// One set of forty generated batches is streamed twice by runStream, first into FreeingObserver
// and then into the live form, and main prints the two Run records against each other. Sender
// paces the batches on its own thread while runStream keeps the GUI event loop turning and, for
// the form only, steps the detail dialog. StallApp times the events handled meanwhile. The service
// must be started and logged in before either pass. The batches are shared by reference, so they
// must outlive both senders.
Q_DECLARE_METATYPE(QSharedPointer<CStructDataInfo>)

namespace {

// Sender alternates between these two channels and the form plays the same two, so both uses must
// stay in step.
const CHN_ID kChannels[] = {MakeChnId(1, 101), MakeChnId(2, 101)};
// The total over both channels: 20 a second is one batch every 50 ms, or 10 a second for each
// channel.
const int kBatchesPerSecond = 20;

// The picture depends only on size and seed, so runs are repeatable. The background hue is seed *
// 37 modulo 360: seed 9 gives 333, seed 10 wraps to 10. Seeds must not be negative.
QByteArray jpeg(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 90, 180));
    QPainter painter(&image);
    painter.setBrush(QColor::fromHsv((seed * 53) % 360, 160, 120));
    painter.drawEllipse(QRect(w / 4, h / 8, w / 2, h / 3));
    painter.drawRect(QRect(w / 5, h / 2, w * 3 / 5, h / 3));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// A batch as the service sends it: 3 persons, 2 non-motor vehicles with 2
// riders, 2 vehicles and 2 faces.
CStructDataInfo makeBatch(int seed)
{
    // The ids are left unset here; stamp fills them in for each sending, as the same batch is sent
    // many times.
    CStructDataInfo data;
    for (int i = 0; i < 3; ++i) {
        CStructPersonInfo p;
        p.cameraName = QStringLiteral("Roof Overview");
        p.gender = 1 + (seed + i) % 2;
        p.upperColor = (seed + i) % 21;
        // The constants added to the seed shift the hues, so the picture kinds of one batch do not
        // all start from the same colour.
        p.personPicture = jpeg(100, 220, seed + i);
        p.facePicture = jpeg(120, 150, seed + i + 7);
        // The scene is only a reference, not picture bytes. Ten numbers are reserved per seed, so
        // they cannot collide between batches: seed 3 uses 31, 32 and 33.
        p.scenePicture.strUrl = "mix:scene:" + std::to_string(seed * 10 + i + 1);
        data.persons << p;
    }
    for (int i = 0; i < 2; ++i) {
        CStructNonMotorVehicleInfo n;
        n.cameraName = QStringLiteral("Parking Ramp");
        n.nonMotorType = 1 + (seed + i) % 5;
        n.riders << PersonAttr() << PersonAttr();
        n.nonMotorPicture = jpeg(220, 160, seed + i + 3);
        data.nonMotorVehicles << n;
    }
    for (int i = 0; i < 2; ++i) {
        CStructVehicleInfo v;
        v.cameraName = QStringLiteral("B Loading Bay");
        // Seed 5 gives the numbers 10005 and 10006, so neighbouring batches share one plate
        // number.
        v.plateNo = QStringLiteral("京A%1").arg(10000 + seed + i);
        v.vehiclePicture = jpeg(260, 180, seed + i + 5);
        v.platePicture = jpeg(140, 40, seed + i + 9);
        data.vehicles << v;
    }
    for (int i = 0; i < 2; ++i) {
        CStructFaceInfo f;
        f.cameraName = QStringLiteral("朝阳前门");
        f.facePicture = jpeg(120, 150, seed + i + 11);
        f.personPicture = jpeg(100, 220, seed + i + 13);
        data.faces << f;
    }
    return data;
}

// Gives every snapshot of the batch a new id (some above 2^31).
void stamp(CStructDataInfo& data, qint64& lNext)
{
    // The counter is the caller's, so numbering runs on from batch to batch. A batch takes nine
    // ids, 3 + 2 + 2 + 2; riders get none, which is why nine snapshots are expected per batch.
    for (auto& p : data.persons)
        p.id = lNext++;
    for (auto& n : data.nonMotorVehicles)
        n.id = lNext++;
    for (auto& v : data.vehicles)
        v.id = lNext++;
    for (auto& f : data.faces)
        f.id = lNext++;
}

// The baseline: copies each report on the sending thread and frees the
// copy on the GUI thread.
class FreeingObserver : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    FreeingObserver()
    {
        // A queued signal stores its argument until delivery, which needs the pointer type
        // registered before the connection is used.
        qRegisterMetaType<QSharedPointer<CStructDataInfo>>();
        connect(this, &FreeingObserver::report, this, &FreeingObserver::OnReport, Qt::QueuedConnection);
    }
    // Runs on the thread that raises the report, so it touches no GUI state and only hands a copy
    // over.
    void Update(CEventBean* pEvent) override
    {
        if (!pEvent || pEvent->nType != 104 || !pEvent->lParam2)
            return;
        // The event carries just the address of the sender's batch, which may be gone once this
        // call returns, so the copy has to be made here.
        emit report(QSharedPointer<CStructDataInfo>::create(*reinterpret_cast<const CStructDataInfo*>(pEvent->lParam2)));
    }
    std::atomic<quint64> nFreed{0};

signals:
    void report(QSharedPointer<CStructDataInfo> pData);

private slots:
    void OnReport(QSharedPointer<CStructDataInfo> pData)
    {
        pData.reset();
        ++nFreed;
    }
};

// Sends kBatchesPerSecond batches a second, alternating the two channels,
// through the seam when the service takes it, else straight to the observer.
class Sender : public QThread
{
public:
    // Neither the observer nor the pool is owned or copied; both must live until the thread has
    // ended, which runStream ensures by waiting.
    Sender(IObserver<CEventBean>* pObserver, const std::vector<CStructDataInfo>& pool, int nSeconds)
        : m_pObserver(pObserver), m_pool(pool), m_nSeconds(nSeconds)
    {
    }
    std::atomic<quint64> nSent{0};
    std::atomic<bool> bViaSeam{false};

protected:
    void run() override
    {
        QElapsedTimer clock;
        clock.start();
        const quint64 nTotal = quint64(m_nSeconds) * kBatchesPerSecond;
        // Starts 50 below 2^31. At nine ids a batch, the first five batches stay below it and the
        // sixth crosses over, so nearly the whole run uses ids that need 64 bits.
        qint64 lNextId = (qint64(1) << 31) - 50;
        for (quint64 n = 0; n < nTotal; ++n) {
            // Due times count from the start, not from the last batch, so delays do not add up:
            // batch 30 is due at 1500 ms. A late batch goes out without a wait until the schedule
            // is caught up.
            const qint64 due = qint64(n) * 1000 / kBatchesPerSecond;
            const qint64 wait = due - clock.elapsed();
            if (wait > 0)
                QThread::msleep(quint64(wait));
            // A copy, because stamping must not change the shared pool. After batch 39 the pool
            // starts over, with new ids.
            CStructDataInfo data = m_pool[n % m_pool.size()];
            stamp(data, lNextId);
            const CHN_ID lChn = kChannels[n % 2];
            // Zero means the service took the report. Anything else sends the batch straight to
            // the observer on this thread, so each batch is delivered by one way only.
            if (svc_test::RaiseMixedReport(lChn, data) == 0) {
                // Stays set once a single batch has gone through the service.
                bViaSeam = true;
            } else {
                CEventBean event(104, 0, reinterpret_cast<qint64>(&data), 0);
                m_pObserver->Update(&event);
            }
            ++nSent;
        }
    }

private:
    IObserver<CEventBean>* m_pObserver;
    const std::vector<CStructDataInfo>& m_pool;
    int m_nSeconds;
};

// Times the GUI thread's events as BenchApp does and keeps the slowest
// ones with their receiver's class and event type.
class StallApp : public bench::BenchApp
{
public:
    using bench::BenchApp::BenchApp;
    bool notify(QObject* receiver, QEvent* event) override
    {
        // An event sent while another is being handled is already part of the outer event's time,
        // so only the outermost one is timed.
        if (QThread::currentThread() != thread() || m_nDepth > 0) {
            ++m_nDepth;
            const bool b = bench::BenchApp::notify(receiver, event);
            --m_nDepth;
            return b;
        }
        // Read before delivery, since handling the event may delete the receiver.
        const QByteArray strClass = receiver->metaObject()->className();
        const int nType = int(event->type());
        QElapsedTimer timer;
        timer.start();
        ++m_nDepth;
        const bool b = bench::BenchApp::notify(receiver, event);
        --m_nDepth;
        const double ms = bench::MsSince(timer);
        // The limit is below the 50 ms target, so near misses are listed too. The first twelve
        // such events are kept in order of arrival, and the list spans set-up and both passes.
        if (ms >= 30 && stalls.size() < 12)
            stalls.push_back(QStringLiteral("%1 ms %2 event %3").arg(ms, 0, 'f', 1).arg(QString::fromLatin1(strClass)).arg(nType));
        return b;
    }
    QStringList stalls;

private:
    int m_nDepth = 0;
};

// The result of one pass. The baseline has no form, so its card counts and step times stay at
// their defaults.
struct Run
{
    double dLongestMs = 0;
    quint64 nSent = 0;
    quint64 nFiled = 0;
    // -1 also tells runStream that the reading has not been taken yet.
    long nKbAfterMinute = -1;
    long nKbEnd = -1;
    int nCardsAfterFirst = 0;
    int nCardsEnd = 0;
    bench::Figures steps;
    bool bViaSeam = false;
};

// The search covers nested children, hidden ones included, so it counts the cards that exist and
// not those on view.
int cardCount(QWidget* pForm)
{
    return pForm->findChildren<MixDetectionLiveFormInfo*>().size()
           + pForm->findChildren<MixDetectionLiveFormFaceInfo*>().size();
}

// Runs on the GUI thread and returns when the sender has ended and its reports are handled. A null
// pForm marks the baseline: no dialog steps and no card counts.
void runStream(IObserver<CEventBean>* pObserver, const std::vector<CStructDataInfo>& pool, int nSeconds,
               MixDetectionLiveForm* pForm, Run& run)
{
    Sender sender(pObserver, pool, nSeconds);
    // Drops what set-up cost, so the longest event belongs to this pass.
    bench::App()->ResetLongest();
    QElapsedTimer clock;
    clock.start();
    sender.start();
    qint64 lNextStep = 1000;
    bool bCardsNoted = false;
    int nStep = 0;
    while (sender.isRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
        const qint64 ms = clock.elapsed();
        // Each batch brings two vehicles and two faces, so ten of each are filed after five
        // batches. The count taken then is the level that the end of the run must not exceed.
        if (pForm && !bCardsNoted && pForm->FiledCount(MIXDETECTION_TYPE_VEHICLE) >= 10
            && pForm->FiledCount(MIXDETECTION_TYPE_FACE) >= 10) {
            run.nCardsAfterFirst = cardCount(pForm);
            bCardsNoted = true;
        }
        // Taken once, after a minute or at half time in runs under two minutes: 300 s reads at 60
        // s, 20 s reads at 10 s.
        if (run.nKbAfterMinute < 0 && ms >= qMin(60000, nSeconds * 500))
            run.nKbAfterMinute = bench::ResidentKb();
        if (pForm && ms >= lNextStep) {
            lNextStep += 1000;
            // Open the first card, then step along row 0.
            QElapsedTimer step;
            step.start();
            // Steps 0, 5, 10 and so on open the first card again; the four between move on to the
            // next person.
            if (nStep++ % 5 == 0)
                pForm->OnInfoWidDoubleClick(0, 0);
            else
                pForm->OnFaceSnapNext(MIXDETECTION_TYPE_PERSON);
            run.steps.Add(bench::MsSince(step));
        }
    }
    sender.wait();
    // Reports may still be queued when the sender ends. Reading the counts before they are handled
    // would show batches as missing.
    bench::Drain();
    run.dLongestMs = bench::App()->Longest();
    run.nSent = sender.nSent;
    run.bViaSeam = sender.bViaSeam;
    run.nKbEnd = bench::ResidentKb();
    if (pForm) {
        run.nFiled = pForm->FiledReports();
        run.nCardsEnd = cardCount(pForm);
    }
}

} // namespace

int main(int argc, char** argv)
{
    StallApp app(argc, argv);
    // At least five seconds; text that is not a number reads as 0 and also becomes 5.
    const int nSeconds = argc > 1 ? qMax(5, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path())) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    svc_test::SetMixedGeneratorManual(true);
    std::vector<CStructDataInfo> pool;
    // The pictures are encoded ahead, so JPEG work does not disturb the pacing or the timings.
    for (int i = 0; i < 40; ++i)
        pool.push_back(makeBatch(i));

    std::printf("bench_mixed_live: %d s, %d batches/s over 2 channels, 9 snapshots each\n", nSeconds,
                kBatchesPerSecond);

    // Baseline: an observer that only frees its copies.
    Run base;
    {
        FreeingObserver observer;
        pSvc->AttachServiceEvent(&observer, EVENT_GROUP_MIXED_LIVE);
        runStream(&observer, pool, nSeconds, nullptr, base);
        // Detached before the observer goes out of scope, so the service keeps no pointer to it.
        pSvc->DetachServiceEvent(&observer, EVENT_GROUP_MIXED_LIVE);
        base.nFiled = observer.nFreed;
    }

    Run live;
    {
        MixDetectionLiveForm form;
        form.resize(1600, 900);
        form.show();
        bench::Drain();
        form.Video()->PlayChannelList({kChannels[0], kChannels[1]});
        // Gives both panes time to start before the first batch is sent.
        bench::RunFor(1500);
        runStream(&form, pool, nSeconds, &form, live);
        // The four snapshot kinds together. A default run sends 300 * 20 = 6000 batches, so 54000
        // snapshots are expected.
        const quint64 nSnaps = form.FiledCount(0) + form.FiledCount(1) + form.FiledCount(2) + form.FiledCount(3);
        std::printf("  snapshots filed          %llu (expected %llu)\n", (unsigned long long)nSnaps,
                    (unsigned long long)(live.nSent * 9));
        form.StopMonitor();
    }

    std::printf("  delivery                 %s\n", live.bViaSeam ? "service seam" : "observer callback (seam not taking reports)");
    std::printf("  batches sent / filed     baseline %llu / %llu   live tab %llu / %llu  %s\n",
                (unsigned long long)base.nSent, (unsigned long long)base.nFiled, (unsigned long long)live.nSent,
                (unsigned long long)live.nFiled, live.nFiled == live.nSent ? "ok" : "MISSING");
    std::printf("  longest GUI event        baseline %.1f ms   live tab %.1f ms  (target < 50)  %s\n", base.dLongestMs,
                live.dLongestMs, live.dLongestMs < 50 ? "ok" : "OVER");
    std::printf("  detail step with scene   median %.1f ms, worst %.1f ms over %zu steps  (target < 100)  %s\n",
                live.steps.Median(), live.steps.Worst(), live.steps.values.size(),
                live.steps.Worst() < 100 ? "ok" : "OVER");
    std::printf("  card widgets             after the first ten %d, at the end %d  %s\n", live.nCardsAfterFirst,
                live.nCardsEnd, live.nCardsEnd == live.nCardsAfterFirst ? "ok" : "GREW");
    std::printf("  resident memory          baseline %ld -> %ld KiB   live tab %ld -> %ld KiB (growth %+ld KiB)\n",
                base.nKbAfterMinute, base.nKbEnd, live.nKbAfterMinute, live.nKbEnd,
                live.nKbEnd - live.nKbAfterMinute);
    for (const QString& strStall : app.stalls)
        std::printf("  slow event               %s\n", qPrintable(strStall));
    std::printf("  ratio longest event      %.2f x baseline\n", base.dLongestMs > 0 ? live.dLongestMs / base.dLongestMs : 0.0);
    pSvc->SessionLogout();
    pSvc->CleanupService();
    return 0;
}

#include "bench_mixed_live.moc"
