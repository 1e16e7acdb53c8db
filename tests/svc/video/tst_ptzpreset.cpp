/*
 * Checks how the service lists the presets of a PTZ channel and moves a camera to one, and which
 * site files with presets are accepted. The slots run on a demo site that init() sets up and
 * cleanup() leaves, but the service itself is started by the tests through start(). That split
 * matters: one test needs the service not yet started, and another has to name its own site file
 * first, because the presets are taken from it at startup. Expected lists are compared as
 * "no:name" texts, so a wrong order fails as well as a wrong entry.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/site/sitefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// "no:name" per preset, in the order listed.
QStringList presetTexts(const std::list<CResourceBean>& list)
{
    // The name is filled in last, so a percent sign in it is not taken for a place marker. Number
    // 3 named "Car Park View" becomes "3:Car Park View", and an empty name leaves just "3:".
    QStringList out;
    for (const CResourceBean& r : list)
        out << QStringLiteral("%1:%2").arg(r.lId).arg(QString::fromStdString(r.strName));
    return out;
}

// Two entries to put into a list before a call. If the call leaves the list alone or appends to
// it, "77:junk" shows up in the comparison, so the tests prove that the list is replaced, or
// emptied on failure.
std::list<CResourceBean> junk()
{
    CResourceBean r;
    r.lId = 77;
    r.strName = "junk";
    return {r, r};
}

// A one-device site whose only channel is the given JSON object.
QJsonObject siteWithChannel(const QJsonObject& channel)
{
    // The ids matter to the callers: the device is 5, so its channel number 1 is reached as
    // MakeChnId(1, 5). With one device and one channel, the error texts expected below all begin
    // with "devices[0].channels[0]".
    QJsonObject org{{QStringLiteral("id"), 1}, {QStringLiteral("parent"), 0}, {QStringLiteral("name"), QStringLiteral("Top")}};
    QJsonObject dev{{QStringLiteral("id"), 5},
                    {QStringLiteral("org"), 1},
                    {QStringLiteral("name"), QStringLiteral("Cam")},
                    {QStringLiteral("kind"), 2},
                    {QStringLiteral("channels"), QJsonArray{channel}}};
    return QJsonObject{{QStringLiteral("format"), QStringLiteral("wallclient-site")},
                       {QStringLiteral("version"), 1},
                       {QStringLiteral("organisations"), QJsonArray{org}},
                       {QStringLiteral("devices"), QJsonArray{dev}}};
}

} // namespace

class tst_PtzPreset : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presetList_data();
    void presetList();
    void beforeStartup();
    void injectedFailure();

    void siteFilePresets_data();
    void siteFilePresets();
    void seededFromOwnSite();
    void gotoPreset_data();
    void gotoPreset();
    void gotoPresetOffline();

private:
    // Returns a bool instead of checking by itself, so that the calling test can stop at its own
    // QVERIFY.
    bool start();
};

void tst_PtzPreset::init()
{
    QVERIFY(UseDemoSite());
}

void tst_PtzPreset::cleanup()
{
    LeaveDemoSite();
}

bool tst_PtzPreset::start()
{
    return CServiceManager::GetInstance()->StartupService() == SVC_OK;
}

void tst_PtzPreset::presetList_data()
{
    QTest::addColumn<qint64>("chnId");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("presets");

    QTest::newRow("listed order, not number order")
        << MakeChnId(1, 101) << int(SVC_OK)
        << QStringList{QStringLiteral("1:Gate"), QStringLiteral("3:Car Park View"), QStringLiteral("2:Front Door")};
    QTest::newRow("UTF-8 names") << MakeChnId(1, 104) << int(SVC_OK)
                                 << QStringList{QStringLiteral("1:门口"), QStringLiteral("5:停车场")};
    QTest::newRow("IPC") << MakeChnId(1, 201) << int(SVC_OK)
                         << QStringList{QStringLiteral("1:Reception"), QStringLiteral("2:Elevators"),
                                        QStringLiteral("10:Main Entrance")};
    // Having no presets is a success with an empty list, while a channel that is not PTZ, in the
    // next row, is an error.
    QTest::newRow("PTZ channel without presets") << MakeChnId(5, 102) << int(SVC_OK) << QStringList();
    QTest::newRow("channel without PTZ") << MakeChnId(2, 101) << int(SVC_ERR_NOT_SUPPORTED) << QStringList();
    QTest::newRow("unknown channel number") << MakeChnId(99, 101) << int(SVC_ERR_NOT_FOUND) << QStringList();
    QTest::newRow("unknown device") << MakeChnId(1, 999) << int(SVC_ERR_NOT_FOUND) << QStringList();
    // A bare device id, with no channel number combined into it, must not be taken for one of the
    // device's channels.
    QTest::newRow("device id") << qint64(101) << int(SVC_ERR_NOT_FOUND) << QStringList();
    QTest::newRow("zero") << qint64(0) << int(SVC_ERR_NOT_FOUND) << QStringList();
    QTest::newRow("negative") << qint64(-1) << int(SVC_ERR_NOT_FOUND) << QStringList();
}

void tst_PtzPreset::presetList()
{
    QFETCH(qint64, chnId);
    QFETCH(int, result);
    QFETCH(QStringList, presets);
    QVERIFY(start());
    // The error rows expect no texts at all, so for them this also checks that the old entries are
    // removed.
    std::list<CResourceBean> list = junk();
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(chnId, list), result);
    QCOMPARE(presetTexts(list), presets);
}

void tst_PtzPreset::beforeStartup()
{
    // start() is left out on purpose: the call has to fail and still empty the list.
    std::list<CResourceBean> list = junk();
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(MakeChnId(1, 101), list), int(SVC_ERR_FAILED));
    QVERIFY(list.empty());
}

void tst_PtzPreset::injectedFailure()
{
    QVERIFY(start());
    // The last argument is the number of calls that fail, so the second call below works again
    // without any reset.
    svc_test::FailOperation("PtzGetPresetList", SVC_ERR_TIMEOUT, 1);
    std::list<CResourceBean> list = junk();
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(MakeChnId(1, 101), list), int(SVC_ERR_TIMEOUT));
    QVERIFY(list.empty());
    // Only the one call fails.
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(MakeChnId(1, 101), list), int(SVC_OK));
    QCOMPARE(int(list.size()), 3);
}

void tst_PtzPreset::siteFilePresets_data()
{
    QTest::addColumn<QJsonObject>("channel");
    QTest::addColumn<QString>("error");

    // The "presets" key is written even for an empty list, so the row without PTZ tests an empty
    // list and not a missing key.
    const auto chn = [](bool ptz, const QJsonArray& presets) {
        QJsonObject c{{QStringLiteral("no"), 1}, {QStringLiteral("name"), QStringLiteral("C1")}, {QStringLiteral("ptz"), ptz}};
        c.insert(QStringLiteral("presets"), presets);
        return c;
    };
    // An undefined name leaves the key out, which is the "name is missing" case. QString() instead
    // gives a name that is present but empty, and that is valid.
    const auto preset = [](const QJsonValue& no, const QJsonValue& name) {
        QJsonObject p{{QStringLiteral("no"), no}};
        if (!name.isUndefined())
            p.insert(QStringLiteral("name"), name);
        return p;
    };

    // Numbers 1 and 255 are the two ends of the allowed range; the rows with 0 and 256 lie just
    // outside it.
    QTest::newRow("valid") << chn(true, {preset(1, QStringLiteral("A")), preset(255, QString())}) << QString();
    QTest::newRow("empty list without PTZ") << chn(false, {}) << QString();
    QTest::newRow("presets without PTZ")
        << chn(false, {preset(1, QStringLiteral("A"))})
        << QStringLiteral("devices[0].channels[0].presets: only a PTZ channel has presets");
    // The error names the second entry, index 1, since the first use of number 2 is still fine.
    QTest::newRow("number twice") << chn(true, {preset(2, QStringLiteral("A")), preset(2, QStringLiteral("B"))})
                                  << QStringLiteral("devices[0].channels[0].presets[1].no 2 is used twice in the channel");
    QTest::newRow("number 0") << chn(true, {preset(0, QStringLiteral("A"))})
                              << QStringLiteral("devices[0].channels[0].presets[0].no must be a whole number from 1 to 255");
    QTest::newRow("number 256") << chn(true, {preset(256, QStringLiteral("A"))})
                                << QStringLiteral("devices[0].channels[0].presets[0].no must be a whole number from 1 to 255");
    QTest::newRow("name missing") << chn(true, {preset(1, QJsonValue(QJsonValue::Undefined))})
                                  << QStringLiteral("devices[0].channels[0].presets[0].name is missing");
    QTest::newRow("not an object") << chn(true, {QJsonValue(3)})
                                   << QStringLiteral("devices[0].channels[0].presets[0] must be an object");
    QJsonObject notList = chn(true, {});
    // insert() replaces the value of the key that chn() already wrote, here with a string in place
    // of the list.
    notList.insert(QStringLiteral("presets"), QStringLiteral("1"));
    QTest::newRow("not a list") << notList << QStringLiteral("devices[0].channels[0].presets must be a list");
}

void tst_PtzPreset::siteFilePresets()
{
    QFETCH(QJsonObject, channel);
    QFETCH(QString, error);
    QString message;
    // An empty expected error means that the file is valid. Validate must then return true and
    // leave the message empty, so both results are checked from one column.
    QCOMPARE(CSiteFile::Validate(siteWithChannel(channel), message), error.isEmpty());
    QCOMPARE(message, error);
}

void tst_PtzPreset::seededFromOwnSite()
{
    // Empty names and quotes survive the round trip through the store.
    const QJsonArray presets{QJsonObject{{QStringLiteral("no"), 4}, {QStringLiteral("name"), QString()}},
                             QJsonObject{{QStringLiteral("no"), 2}, {QStringLiteral("name"), QStringLiteral("O'Brien %_")}}};
    // Number 4 stands before number 2, so the comparison at the end also shows that the file's
    // order is kept and not sorted by number.
    const QJsonObject site = siteWithChannel(QJsonObject{{QStringLiteral("no"), 1},
                                                         {QStringLiteral("name"), QStringLiteral("C1")},
                                                         {QStringLiteral("ptz"), true},
                                                         {QStringLiteral("presets"), presets}});
    const QString file = m_dir->filePath(QStringLiteral("site.json"));
    QString error;
    QVERIFY2(CSiteFile::Save(site, file, error), qPrintable(error));
    // Has to come before start(), as the presets are read from the site file while the service
    // starts.
    svc_test::SetSiteFile(file);
    QVERIFY(start());
    std::list<CResourceBean> list;
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(MakeChnId(1, 5), list), int(SVC_OK));
    QCOMPARE(presetTexts(list), (QStringList{QStringLiteral("4:"), QStringLiteral("2:O'Brien %_")}));
}

void tst_PtzPreset::gotoPreset_data()
{
    QTest::addColumn<qint64>("chnId");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("result");

    QTest::newRow("listed preset") << MakeChnId(1, 101) << 3 << int(SVC_OK);
    // Number 4 is within the allowed range but the channel does not list it, so it is not found; 0
    // in the next row is outside the range and is an invalid parameter.
    QTest::newRow("preset not listed") << MakeChnId(1, 101) << 4 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("preset 0") << MakeChnId(1, 101) << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("channel without PTZ") << MakeChnId(2, 101) << 1 << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown channel") << MakeChnId(99, 101) << 1 << int(SVC_ERR_NOT_FOUND);
}

void tst_PtzPreset::gotoPreset()
{
    QFETCH(qint64, chnId);
    QFETCH(int, preset);
    QFETCH(int, result);
    QVERIFY(start());
    QCOMPARE(CServiceManager::GetInstance()->PtzGotoPreset(chnId, preset), result);
}

void tst_PtzPreset::gotoPresetOffline()
{
    QVERIFY(start());
    // Status 0 takes device 101 offline, after which the service still knows the channel but
    // cannot reach it.
    QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
    QCOMPARE(CServiceManager::GetInstance()->PtzGotoPreset(MakeChnId(1, 101), 1), int(SVC_ERR_NETWORK));
    // The failure is set while the device is offline but meets the first call after it is back
    // online. That call times out and uses it up, so the same call succeeds next.
    svc_test::FailOperation("PtzGotoPreset", SVC_ERR_TIMEOUT, 1);
    QCOMPARE(svc_test::SetDeviceStatus(101, 1), 0);
    QCOMPARE(CServiceManager::GetInstance()->PtzGotoPreset(MakeChnId(1, 101), 1), int(SVC_ERR_TIMEOUT));
    QCOMPARE(CServiceManager::GetInstance()->PtzGotoPreset(MakeChnId(1, 101), 1), int(SVC_OK));
}

QTEST_GUILESS_MAIN(tst_PtzPreset)
#include "tst_ptzpreset.moc"
