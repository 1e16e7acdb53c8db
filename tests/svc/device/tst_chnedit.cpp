// Editing a channel's record and its audio source; what channel records and
// the wall capability say about favourites, input configuration and preview.

#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/wall/page/chnpanel_site.h"

#include <QTemporaryDir>
#include <QtTest>

using chnpanel_site::Chn;
using chnpanel_site::EncChn;

// Runs channel edits against one service instance that initTestCase starts once on the site from
// chnpanel_site. The _data functions supply rows of input and expected result code, and the test
// of the same name makes the edit, reads the record back and compares. All tests and rows share
// one store, so a successful edit is undone before the function ends. Rows that name the same
// channel again rely on this.
class tst_ChnEdit : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the folder is still there when cleanupTestCase drops
    // the service.
    QTemporaryDir m_dir;
    CServiceManager* m_svc = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void modifyChecks_data();
    void modifyChecks();
    void modifyWritesTheRecord();
    void audioSource_data();
    void audioSource();
    void recordFlags();
    void previewCapability();
};

void tst_ChnEdit::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so none of them runs with m_svc null.
    QVERIFY(m_dir.isValid());
    QCOMPARE(chnpanel_site::Start(m_dir), 0);
    m_svc = CServiceManager::GetInstance();
}

void tst_ChnEdit::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_ChnEdit::modifyChecks_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");

    QTest::newRow("empty") << Chn(3, 101) << QString() << 2;
    QTest::newRow("blanks") << Chn(3, 101) << QStringLiteral("   ") << 2;
    QTest::newRow("65 characters") << Chn(3, 101) << QString(65, QLatin1Char('x')) << 2;
    // Each of these characters takes three bytes in UTF-8, so the name is 192 bytes long and still
    // accepted: the limit of 64 counts characters, not bytes.
    QTest::newRow("64 characters") << Chn(3, 101) << QString(64, QChar(0x4E2D)) << 0;
    QTest::newRow("unknown channel") << Chn(99, 101) << QStringLiteral("x") << 8;
    // The bare number of an existing device, not built with Chn, gets the same 8 as an unknown
    // channel.
    QTest::newRow("a device id") << qint64(101) << QStringLiteral("x") << 8;
}

void tst_ChnEdit::modifyChecks()
{
    QFETCH(qint64, chn);
    QFETCH(QString, name);
    QFETCH(int, result);
    CChannelBean rec;
    // The result is left unchecked because the rows with an unknown id fail here; id and name are
    // filled in below for every row.
    m_svc->GetChnInfo(chn, rec);
    const std::string strOld = rec.strName;
    rec.lChnId = chn;
    rec.strName = name.toStdString();
    QCOMPARE(m_svc->ModifyChnInfo(rec), result);
    CChannelBean after;
    // An id that cannot be read has no stored name to compare or put back.
    if (m_svc->GetChnInfo(chn, after) != 0)
        return;
    // A refused edit must leave the old name in place, not a shortened or emptied one.
    QCOMPARE(QString::fromStdString(after.strName), result == 0 ? name : QString::fromStdString(strOld));
    if (result == 0) {
        after.strName = strOld;
        QCOMPARE(m_svc->ModifyChnInfo(after), 0);
    }
}

void tst_ChnEdit::modifyWritesTheRecord()
{
    const qint64 id = Chn(1, 101);
    CChannelBean before;
    QCOMPARE(m_svc->GetChnInfo(id, before), 0);
    // Both values must be nonzero at the start, or the comparisons with 0 below would prove
    // nothing.
    QVERIFY(before.bPtz && before.nPrivilege != 0);
    // A record holding only the id and a name replaces what it leaves out.
    CChannelBean bare;
    bare.lChnId = id;
    bare.strName = "Bare";
    QCOMPARE(m_svc->ModifyChnInfo(bare), 0);
    CChannelBean after;
    QCOMPARE(m_svc->GetChnInfo(id, after), 0);
    QCOMPARE(after.bPtz, 0);
    QCOMPARE(after.nPrivilege, 0);
    // Kind and states are the device's.
    QCOMPARE(after.nChnType, before.nChnType);
    QCOMPARE(after.nStatus, before.nStatus);
    // Writing the complete earlier record back restores the fields that the bare one cleared.
    QCOMPARE(m_svc->ModifyChnInfo(before), 0);
    QCOMPARE(m_svc->GetChnInfo(id, after), 0);
    QCOMPARE(after.strName, before.strName);
    QCOMPARE(after.bPtz, before.bPtz);
    QCOMPARE(after.nPrivilege, before.nPrivilege);
    QCOMPARE(after.ulAbility, before.ulAbility);
}

void tst_ChnEdit::audioSource_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");   // afterwards; -1 unknown channel

    QTest::newRow("independent to HDMI") << EncChn(1) << 2 << 0 << 2;
    QTest::newRow("HDMI to independent") << EncChn(2) << 1 << 0 << 1;
    QTest::newRow("no choice") << EncChn(3) << 1 << 4 << 0;
    // This row and the next expect EncChn(1) to hold 1, which is true only because the first row's
    // change to 2 was undone.
    QTest::newRow("source 0") << EncChn(1) << 0 << 2 << 1;
    QTest::newRow("source 3") << EncChn(1) << 3 << 2 << 1;
    QTest::newRow("unknown channel") << EncChn(9) << 1 << 8 << -1;
}

void tst_ChnEdit::audioSource()
{
    QFETCH(qint64, chn);
    QFETCH(int, source);
    QFETCH(int, result);
    QFETCH(int, stored);
    tagAudioSourceType eBefore = AUDIO_SOURCE_NONE;
    m_svc->GetChnAudioSourceInfo(chn, eBefore);
    QCOMPARE(m_svc->SetChnAudioSourceInfo(chn, tagAudioSourceType(source)), result);
    // Starts at a value other than the expected one: for the unknown channel the call must return
    // 8 and also set the output to 0.
    tagAudioSourceType eAfter = AUDIO_SOURCE_HDMI;
    QCOMPARE(m_svc->GetChnAudioSourceInfo(chn, eAfter), stored < 0 ? 8 : 0);
    QCOMPARE(int(eAfter), stored < 0 ? 0 : stored);
    if (result == 0)
        QCOMPARE(m_svc->SetChnAudioSourceInfo(chn, eBefore), 0);
}

void tst_ChnEdit::recordFlags()
{
    CChannelBean chn;
    // Filed in a favourite sub-folder, in the favourites root, in none.
    QCOMPARE(m_svc->GetChnInfo(Chn(7, 101), chn), 0);
    QCOMPARE(int(chn.bCollect), 1);
    QCOMPARE(m_svc->GetChnInfo(Chn(1, 201), chn), 0);
    QCOMPARE(int(chn.bCollect), 1);
    QCOMPARE(m_svc->GetChnInfo(Chn(3, 101), chn), 0);
    QCOMPARE(int(chn.bCollect), 0);
    // Lists say the same.
    std::list<CChannelBean> lst;
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, lst), 0);
    // The flag is 0 or 1, so its sum over the list is the number of favourites.
    int nFavourites = 0;
    for (const CChannelBean& c : lst)
        nFavourites += c.bCollect;
    QCOMPARE(nFavourites, 2);   // 1 (Entrances) and 7 (Server Rooms)
    QCOMPARE(m_svc->GetChnInfo(chnpanel_site::kInputWithheld, chn), 0);
    QCOMPARE(chn.nInputCfgOff, 1);
    QCOMPARE(m_svc->GetChnInfo(chnpanel_site::kInputOnline, chn), 0);
    QCOMPARE(chn.nInputCfgOff, 0);
}

void tst_ChnEdit::previewCapability()
{
    CVideoWallInfo wall;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bChnPreview), 1);
    QCOMPARE(int(cap.bLocalInPreview), 1);
    QCOMPARE(cap.nPreviewOverride, 0);
    QCOMPARE(cap.nInputCfg, 1);
    // The site starts with 1, 1, 0, 1 in the four fields; setting 0, 0, 1, 0 flips each one, so a
    // field that ignores the setting shows up.
    QCOMPARE(svc_test::SetWallPreviewCap(0, 0, 1, 0), 0);
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bChnPreview), 0);
    QCOMPARE(int(cap.bLocalInPreview), 0);
    QCOMPARE(cap.nPreviewOverride, 1);
    QCOMPARE(cap.nInputCfg, 0);
    QCOMPARE(svc_test::SetWallPreviewCap(1, 1, 0, 1), 0);
}

QTEST_MAIN(tst_ChnEdit)
#include "tst_chnedit.moc"
