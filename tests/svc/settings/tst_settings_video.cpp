// Settings records 0..3: video, audio, snapshots, recordings and downloads.

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/download/beans_download.h"
#include "svc/settings/beans_settings.h"

#include <QtTest>

namespace {

QString describe(const CVideoParam& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(p.nProcessMode)
        .arg(p.nDisplayMode)
        .arg(p.nStreamPolicy)
        .arg(p.nStreamType)
        .arg(p.nTransProtocol)
        .arg(p.bMaxWndMainStream)
        .arg(p.bGpuMode)
        .arg(p.bShowVcaRule)
        .arg(p.bShortPtzCtrl);
}

QString describe(const CAudioParam& p)
{
    return QStringLiteral("%1 %2").arg(p.nAudioCodec).arg(p.nSampleRate);
}

QString describe(const CSnapshotParam& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(p.nPicFormat)
        .arg(p.nSnapCount)
        .arg(p.nSnapInterval)
        .arg(p.nSnapMode)
        .arg(p.strSavePath);
}

QString describe(const CRecordCfgParam& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(p.nLocalRecFormat)
        .arg(p.nDownloadFormat)
        .arg(p.strLocalRecPath, p.strDownloadPath)
        .arg(p.nDownloadSpeed)
        .arg(p.nReserved);
}

} // namespace

class tst_SettingsVideo : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void roundTripAndRestart();
    void reset_data();
    void reset();
    void refused_data();
    void refused();
    void foldersNormalised();
    void mismatch_data();
    void mismatch();
    void damagedStoredRecord();
    void failureInjected();

private:
    bool writeStored(int type, const QString& text);
    QString data() const { return m_dir->path() + QStringLiteral("/"); }
};

void tst_SettingsVideo::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_SettingsVideo::cleanup()
{
    LeaveDemoSite();
}

// Writes a stored record's text behind the service's back.
bool tst_SettingsVideo::writeStored(int type, const QString& text)
{
    return WriteStoredSetting(QStringLiteral("sysconfig.%1").arg(type), text);
}

void tst_SettingsVideo::defaults()
{
    CVideoParam video;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(video.nStreamType, 10);
    QCOMPARE(video.bMaxWndMainStream, 1);
    QVERIFY(video.nTransProtocol == 0 || video.nTransProtocol == 1);

    CAudioParam audio;
    QCOMPARE(video.nProcessMode, 0);
    QCOMPARE(video.nDisplayMode, 0);
    QCOMPARE(video.nStreamPolicy, 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, audio), int(SVC_OK));
    // G.711U at 8 kHz.
    QCOMPARE(audio.nAudioCodec, 2);
    QCOMPARE(audio.nSampleRate, 0);

    // Folders under the service's data folder.
    CSnapshotParam snap;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, &snap), int(SVC_OK));
    QCOMPARE(snap.strSavePath, data() + QStringLiteral("snapshot/"));
    QVERIFY(snap.nSnapCount >= 1);
    QVERIFY(snap.nSnapInterval >= 1);

    CRecordCfgParam rec;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));
    QCOMPARE(rec.strLocalRecPath, data() + QStringLiteral("record/"));
    QCOMPARE(rec.strDownloadPath, data() + QStringLiteral("download/"));
    QCOMPARE(rec.nDownloadSpeed, int(DOWNLOAD_SPEED_NORMAL));
}

void tst_SettingsVideo::roundTripAndRestart()
{
    CVideoParam video;
    video.nStreamType = 1;
    video.nTransProtocol = 0;
    video.bMaxWndMainStream = 0;
    video.bGpuMode = 1;
    video.bShowVcaRule = 1;
    video.bShortPtzCtrl = 1;
    video.nProcessMode = 3;
    video.nDisplayMode = 2;
    video.nStreamPolicy = 1;
    CAudioParam audio;
    audio.nAudioCodec = 6;
    audio.nSampleRate = 1;
    CSnapshotParam snap;
    snap.nPicFormat = 0;
    snap.nSnapCount = 5;
    snap.nSnapInterval = 2;
    snap.nSnapMode = 1;
    snap.strSavePath = data() + QStringLiteral("pictures/");
    CRecordCfgParam rec;
    rec.nLocalRecFormat = 3;
    rec.nDownloadFormat = 0;
    rec.nReserved = 77;
    rec.strLocalRecPath = data() + QStringLiteral("clips/");
    rec.strDownloadPath = data() + QString::fromUtf8("下载/");
    rec.nDownloadSpeed = DOWNLOAD_SPEED_TOP;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_AUDIO, audio), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_SNAPSHOT, &snap), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));

    for (int pass = 0; pass < 2; ++pass) {
        CVideoParam v;
        CAudioParam a;
        CSnapshotParam s;
        CRecordCfgParam r;
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, v), int(SVC_OK));
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, a), int(SVC_OK));
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, s), int(SVC_OK));
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, r), int(SVC_OK));
        QCOMPARE(describe(v), describe(video));
        QCOMPARE(describe(a), describe(audio));
        QCOMPARE(describe(s), describe(snap));
        QCOMPARE(describe(r), describe(rec));
        QCOMPARE(Restart(), int(SVC_OK));
    }
}

void tst_SettingsVideo::reset_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("video") << int(SYSCFG_VIDEO);
    QTest::newRow("snapshot") << int(SYSCFG_SNAPSHOT);
    QTest::newRow("recording") << int(SYSCFG_RECORD);
}

void tst_SettingsVideo::reset()
{
    QFETCH(int, type);
    CVideoParam video, videoDefault;
    CSnapshotParam snap, snapDefault;
    CRecordCfgParam rec, recDefault;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, videoDefault), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, snapDefault), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, recDefault), int(SVC_OK));
    video = videoDefault;
    video.nStreamType = 2;
    snap = snapDefault;
    snap.nSnapCount = 9;
    rec = recDefault;
    rec.nDownloadSpeed = DOWNLOAD_SPEED_HIGH;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_SNAPSHOT, snap), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));

    QCOMPARE(m_svc->ResetSysConfig(type), int(SVC_OK));
    CVideoParam v;
    CSnapshotParam s;
    CRecordCfgParam r;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, v), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, s), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, r), int(SVC_OK));
    // Only the reset record is back to its defaults.
    QCOMPARE(describe(v), describe(type == SYSCFG_VIDEO ? videoDefault : video));
    QCOMPARE(describe(s), describe(type == SYSCFG_SNAPSHOT ? snapDefault : snap));
    QCOMPARE(describe(r), describe(type == SYSCFG_RECORD ? recDefault : rec));
}

void tst_SettingsVideo::refused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fault");
    QTest::newRow("stream 3") << int(SYSCFG_VIDEO) << 0;
    QTest::newRow("transport 2") << int(SYSCFG_VIDEO) << 1;
    QTest::newRow("main stream flag 2") << int(SYSCFG_VIDEO) << 2;
    QTest::newRow("sample rate 8000 (hertz)") << int(SYSCFG_AUDIO) << 0;
    QTest::newRow("codec 0 (old code)") << int(SYSCFG_AUDIO) << 1;
    QTest::newRow("process mode 2") << int(SYSCFG_VIDEO) << 3;
    QTest::newRow("display mode 3") << int(SYSCFG_VIDEO) << 4;
    QTest::newRow("policy 2") << int(SYSCFG_VIDEO) << 5;
    QTest::newRow("picture format 2") << int(SYSCFG_SNAPSHOT) << 0;
    QTest::newRow("no snapshots") << int(SYSCFG_SNAPSHOT) << 1;
    QTest::newRow("interval 0") << int(SYSCFG_SNAPSHOT) << 2;
    QTest::newRow("empty snapshot folder") << int(SYSCFG_SNAPSHOT) << 3;
    QTest::newRow("relative snapshot folder") << int(SYSCFG_SNAPSHOT) << 4;
    QTest::newRow("download speed 3") << int(SYSCFG_RECORD) << 0;
    QTest::newRow("empty download folder") << int(SYSCFG_RECORD) << 1;
    QTest::newRow("folder with a NUL") << int(SYSCFG_RECORD) << 2;
    QTest::newRow("local format 1 (old MP4)") << int(SYSCFG_RECORD) << 3;
}

void tst_SettingsVideo::refused()
{
    QFETCH(int, type);
    QFETCH(int, fault);
    CVideoParam video;
    CAudioParam audio;
    CSnapshotParam snap;
    CRecordCfgParam rec;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, audio), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, snap), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));
    const QString before = describe(video) + describe(audio) + describe(snap) + describe(rec);
    int rc = 0;
    if (type == SYSCFG_VIDEO) {
        CVideoParam p = video;
        switch (fault) {
        case 0: p.nStreamType = 3; break;
        case 1: p.nTransProtocol = 2; break;
        case 2: p.bMaxWndMainStream = 2; break;
        case 3: p.nProcessMode = 2; break;
        case 4: p.nDisplayMode = 3; break;
        default: p.nStreamPolicy = 2; break;
        }
        rc = m_svc->SetSysConfig(type, p);
    } else if (type == SYSCFG_AUDIO) {
        CAudioParam p = audio;
        if (fault == 0)
            p.nSampleRate = 8000;
        else
            p.nAudioCodec = 0;
        rc = m_svc->SetSysConfig(type, p);
    } else if (type == SYSCFG_SNAPSHOT) {
        CSnapshotParam p = snap;
        switch (fault) {
        case 0: p.nPicFormat = 2; break;
        case 1: p.nSnapCount = 0; break;
        case 2: p.nSnapInterval = 0; break;
        case 3: p.strSavePath.clear(); break;
        default: p.strSavePath = QStringLiteral("pictures/today"); break;
        }
        rc = m_svc->SetSysConfig(type, p);
    } else {
        CRecordCfgParam p = rec;
        switch (fault) {
        case 0: p.nDownloadSpeed = 3; break;
        case 1: p.strDownloadPath = QStringLiteral("  "); break;
        case 2: p.strDownloadPath = data() + QStringLiteral("a") + QChar(0) + QStringLiteral("b/"); break;
        default: p.nLocalRecFormat = 1; break;
        }
        rc = m_svc->SetSysConfig(type, p);
    }
    QCOMPARE(rc, int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, audio), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, snap), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));
    QCOMPARE(describe(video) + describe(audio) + describe(snap) + describe(rec), before);
}

void tst_SettingsVideo::foldersNormalised()
{
    CRecordCfgParam rec;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));
    rec.strLocalRecPath = data() + QStringLiteral("a/../clips");
    rec.strDownloadPath = data() + QStringLiteral("dl//x/");
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, rec), int(SVC_OK));
    CRecordCfgParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, read), int(SVC_OK));
    QCOMPARE(read.strLocalRecPath, data() + QStringLiteral("clips/"));
    QCOMPARE(read.strDownloadPath, data() + QStringLiteral("dl/x/"));
}

void tst_SettingsVideo::mismatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("record");    // 0 int, 1 CVideoParam, 2 CSnapshotParam, 3 CRecordCfgParam
    QTest::newRow("video as int") << int(SYSCFG_VIDEO) << 0;
    QTest::newRow("video as snapshot") << int(SYSCFG_VIDEO) << 2;
    QTest::newRow("audio as video") << int(SYSCFG_AUDIO) << 1;
    QTest::newRow("snapshot as video") << int(SYSCFG_SNAPSHOT) << 1;
    QTest::newRow("recording as snapshot") << int(SYSCFG_RECORD) << 2;
    QTest::newRow("start-up as recording") << int(SYSCFG_STARTUP) << 3;
}

void tst_SettingsVideo::mismatch()
{
    QFETCH(int, type);
    QFETCH(int, record);
    int number = 77;
    CVideoParam video;
    video.nStreamType = 2;
    CSnapshotParam snap;
    snap.nSnapCount = 42;
    CRecordCfgParam rec;
    rec.nDownloadSpeed = 2;
    switch (record) {
    case 0:
        QCOMPARE(m_svc->GetSysConfig(type, number), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->SetSysConfig(type, number), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(number, 77);
        break;
    case 1:
        QCOMPARE(m_svc->GetSysConfig(type, video), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->SetSysConfig(type, video), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(video.nStreamType, 2);
        break;
    case 2:
        QCOMPARE(m_svc->GetSysConfig(type, snap), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->SetSysConfig(type, snap), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(snap.nSnapCount, 42);
        break;
    default:
        QCOMPARE(m_svc->GetSysConfig(type, rec), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->SetSysConfig(type, rec), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(rec.nDownloadSpeed, 2);
        break;
    }
    // The unchecked form trusts the caller.
    CVideoParam plain;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, static_cast<void*>(&plain)), int(SVC_OK));
    QCOMPARE(plain.nStreamType, 10);
}

void tst_SettingsVideo::damagedStoredRecord()
{
    CVideoParam defaults;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, defaults), int(SVC_OK));
    QVERIFY(writeStored(SYSCFG_VIDEO, QStringLiteral("{not json")));
    CVideoParam video;
    video.nStreamType = 1;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(describe(video), describe(defaults));

    // A bad field falls back on its own; the good ones stay.
    QVERIFY(writeStored(SYSCFG_SNAPSHOT, QStringLiteral("{\"format\":0,\"count\":-4,\"interval\":7,\"mode\":1,"
                                                        "\"path\":\"relative/path\"}")));
    CSnapshotParam snap;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, snap), int(SVC_OK));
    QCOMPARE(snap.nPicFormat, 0);
    QVERIFY(snap.nSnapCount >= 1);
    QCOMPARE(snap.nSnapInterval, 7);
    QCOMPARE(snap.nSnapMode, 1);
    QCOMPARE(snap.strSavePath, data() + QStringLiteral("snapshot/"));
}

void tst_SettingsVideo::failureInjected()
{
    svc_test::FailOperation("GetSysConfig", int(SVC_ERR_SERVER_BUSY), 1);
    CRecordCfgParam rec;
    rec.strDownloadPath = QStringLiteral("/left/over/");
    rec.nDownloadSpeed = 2;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, rec), int(SVC_ERR_SERVER_BUSY));
    QCOMPARE(describe(rec), describe(CRecordCfgParam()));

    CVideoParam video;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    CVideoParam changed = video;
    changed.nStreamType = 0;
    svc_test::FailOperation("SetSysConfig", int(SVC_ERR_SERVER_BUSY), 1);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, changed), int(SVC_ERR_SERVER_BUSY));
    CVideoParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, read), int(SVC_OK));
    QCOMPARE(describe(read), describe(video));

    m_svc->CleanupService();
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, read), int(SVC_ERR_FAILED));
    QCOMPARE(describe(read), describe(CVideoParam()));
}

QTEST_GUILESS_MAIN(tst_SettingsVideo)
#include "tst_settings_video.moc"
