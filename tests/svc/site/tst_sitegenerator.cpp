/*
 * Checks that generated sites pass the site validator and have the requested shape, and that the
 * validator refuses broken maps with a message naming the place. The generator tests build a site
 * as JSON from a device count, a channel count and a seed, may add a keyboard or maps to that same
 * object, then validate it and count what it holds. The refusal tests work the other way: they
 * load the demo site, make one change in the first zone of its first map, put the zone back and
 * expect validation to fail. No service is started; everything passes through JSON objects and an
 * error string.
 */
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

class tst_SiteGenerator : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void deterministicForSeed();
    void realisticTree();
    void netKeyboard_data();
    void netKeyboard();
    void mapSpots();
    void demoMapsRefused_data();
    void demoMapsRefused();
};

void tst_SiteGenerator::netKeyboard_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("onKeyboard");
    // The site below has 30 devices of 4 channels, 120 in all. So 25 requested cameras fit, 500
    // are cut to 120, and 0 leaves an empty keyboard while the single group still takes every
    // channel.
    QTest::newRow("some of them") << 25 << 4 << 25;
    QTest::newRow("more than there are") << 500 << 3 << 120;
    QTest::newRow("none") << 0 << 1 << 0;
}

// Groups share the video channels out in order; the keyboard numbers the
// first ones from 1; the site stays valid.
void tst_SiteGenerator::netKeyboard()
{
    QFETCH(int, cameras);
    QFETCH(int, groups);
    QFETCH(int, onKeyboard);
    QJsonObject site = CSiteGenerator::Generate(30, 4, 5);
    CSiteGenerator::AddNetKeyboard(site, cameras, groups);
    QString error;
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    const QJsonArray lstGroup = site.value(QStringLiteral("groups")).toArray();
    QCOMPARE(lstGroup.size(), groups);
    // Adds up the members over all groups. The total must be 120 for each row, because the groups
    // divide all the channels however many cameras the keyboard gets.
    int nMembers = 0;
    for (const QJsonValue& g : lstGroup)
        nMembers += g.toObject().value(QStringLiteral("channels")).toArray().size();
    QCOMPARE(nMembers, 120);
    const QJsonArray lstKb =
        site.value(QStringLiteral("netKeyboard")).toObject().value(QStringLiteral("cameras")).toArray();
    QCOMPARE(lstKb.size(), onKeyboard);
    // Checks position as well as number: the entry at index 0 must carry 1, the one at index 24
    // must carry 25, with no gaps.
    for (int i = 0; i < lstKb.size(); ++i)
        QCOMPARE(lstKb.at(i).toObject().value(QStringLiteral("no")).toInt(), i + 1);
}

void tst_SiteGenerator::sizes_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("kind");
    // The expected kind goes with the channel count: the rows with one channel per device expect
    // 2, the row with eight expects 1.
    QTest::newRow("one ipc") << 1 << 1 << 2;
    QTest::newRow("recorders") << 120 << 8 << 1;
    QTest::newRow("cameras") << 57 << 1 << 2;
}

void tst_SiteGenerator::sizes()
{
    QFETCH(int, devices);
    QFETCH(int, channels);
    QFETCH(int, kind);
    const QJsonObject site = CSiteGenerator::Generate(devices, channels, 3);
    QString error;
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    const QJsonArray list = site.value(QStringLiteral("devices")).toArray();
    QCOMPARE(list.size(), devices);
    for (const QJsonValue& v : list) {
        const QJsonObject d = v.toObject();
        QCOMPARE(d.value(QStringLiteral("channels")).toArray().size(), channels);
        QCOMPARE(d.value(QStringLiteral("kind")).toInt(), kind);
    }
    QCOMPARE(site.value(QStringLiteral("users")).toArray().size(), 2);
}

void tst_SiteGenerator::deterministicForSeed()
{
    // Compares the serialised text, so any difference in names, ids or order counts. Seed 7 twice
    // must give equal bytes, and seed 8 must give others.
    const QByteArray a = QJsonDocument(CSiteGenerator::Generate(40, 4, 7)).toJson();
    const QByteArray b = QJsonDocument(CSiteGenerator::Generate(40, 4, 7)).toJson();
    const QByteArray c = QJsonDocument(CSiteGenerator::Generate(40, 4, 8)).toJson();
    QCOMPARE(a, b);
    QVERIFY(a != c);
}

void tst_SiteGenerator::realisticTree()
{
    // The site has to be large for the checks below: at about twenty devices each, 2000 devices
    // need around a hundred organisations, enough for a full tree.
    const QJsonObject site = CSiteGenerator::Generate(2000, 2, 11);
    const QJsonArray orgs = site.value(QStringLiteral("organisations")).toArray();
    QHash<qint64, qint64> parent;
    bool latin = false, chinese = false;
    for (const QJsonValue& v : orgs) {
        const QJsonObject o = v.toObject();
        // JSON numbers are read as doubles here, then cast to 64-bit ids. A parent of 0 marks a
        // top organisation.
        parent.insert(qint64(o.value(QStringLiteral("id")).toDouble()), qint64(o.value(QStringLiteral("parent")).toDouble()));
        const QString name = o.value(QStringLiteral("name")).toString();
        for (QChar ch : name) {
            // isLetter() keeps digits and punctuation from counting as Latin text. The range on
            // the next line is the basic block of CJK ideographs. One hit of each kind anywhere in
            // the tree is enough.
            latin |= ch.isLetter() && ch.unicode() < 0x80;
            chinese |= ch.unicode() >= 0x4e00 && ch.unicode() <= 0x9fff;
        }
    }
    QVERIFY(latin);
    QVERIFY(chinese);
    int depth = 0;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        // Climbs from each organisation to the top, counting itself as 1: a top one has depth 1,
        // its child 2. An id missing from the hash yields 0 and ends the climb, but the loop
        // relies on the parent links having no cycle.
        int d = 1;
        for (qint64 p = it.value(); p != 0; p = parent.value(p))
            ++d;
        depth = qMax(depth, d);
    }
    QCOMPARE(depth, 4);
    // About twenty devices per organisation, not all in one.
    QHash<qint64, int> perOrg;
    for (const QJsonValue& v : site.value(QStringLiteral("devices")).toArray())
        ++perOrg[qint64(v.toObject().value(QStringLiteral("org")).toDouble())];
    // Loose bounds around the expected hundred or so organisations, so that an uneven spread
    // passes but one crowded organisation does not.
    QVERIFY(perOrg.size() > 50);
    for (int n : perOrg)
        QVERIFY(n < 200);
}

void tst_SiteGenerator::mapSpots()
{
    // 50 devices of 10 channels give 500, enough for 400 spots without using a channel twice.
    QJsonObject site = CSiteGenerator::Generate(50, 10, 1);
    QString error;
    QVERIFY(CSiteGenerator::AddMaps(site, 400, 7, 1, error));
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    const QJsonObject first = site.value(QStringLiteral("emap")).toObject().value(QStringLiteral("elements"))
                                  .toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("spots")).toArray().size(), 400);
    QCOMPARE(first.value(QStringLiteral("zones")).toArray().size(), 7);
    // Each channel once.
    QSet<QString> seen;
    // A spot is identified by device and channel number together, since the number alone repeats
    // across devices. A duplicate would collapse in the set and leave fewer than 400.
    for (const QJsonValue& v : first.value(QStringLiteral("spots")).toArray())
        seen.insert(QStringLiteral("%1/%2").arg(v.toObject().value(QStringLiteral("device")).toInt())
                        .arg(v.toObject().value(QStringLiteral("no")).toInt()));
    QCOMPARE(seen.size(), 400);
    // More spots than channels.
    QJsonObject small = CSiteGenerator::Generate(2, 2, 1);
    QVERIFY(!CSiteGenerator::AddMaps(small, 5, 0, 1, error));
    QVERIFY(error.contains(QStringLiteral("4")));
}

namespace {

QJsonObject demoSite()
{
    QFile f(QStringLiteral(SVC_DEMO_SITE));
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The first hot zone of the demo's first map ("Building A").
QJsonObject firstZone(const QJsonObject& site)
{
    return site.value(QStringLiteral("emap")).toObject().value(QStringLiteral("elements")).toArray().at(0)
        .toObject().value(QStringLiteral("zones")).toArray().at(0).toObject();
}

// Returns the site with its first zone replaced. Qt's JSON objects and arrays are values, so
// changing a nested copy does not touch its container; each level has to be inserted back, from
// the zones outwards to the site. The site is taken by value, so the caller's object stays
// unchanged.
QJsonObject withFirstZone(QJsonObject site, const QJsonObject& zone)
{
    QJsonObject emap = site.value(QStringLiteral("emap")).toObject();
    QJsonArray elements = emap.value(QStringLiteral("elements")).toArray();
    QJsonObject campus = elements.at(0).toObject();
    QJsonArray zones = campus.value(QStringLiteral("zones")).toArray();
    zones.replace(0, zone);
    campus.insert(QStringLiteral("zones"), zones);
    elements.replace(0, campus);
    emap.insert(QStringLiteral("elements"), elements);
    site.insert(QStringLiteral("emap"), emap);
    return site;
}

} // namespace

void tst_SiteGenerator::demoMapsRefused_data()
{
    // Column "which" selects the case in the switch of demoMapsRefused(), so the two must stay in
    // step. Column "names" is a part of the error text, tying each refusal to its own cause.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("names");
    QTest::newRow("unknown channel") << 0 << "zones[0].spots[0] names no channel";
    QTest::newRow("channel twice on a map") << 1 << "the channel is on this map already";
    QTest::newRow("unknown plan") << 2 << "zones[0].map names no plan";
    QTest::newRow("spot off the plan") << 3 << "zones[0].spots[0].pos";
    QTest::newRow("colour 7") << 4 << "zones[0].color";
    QTest::newRow("seven layers below the top") << 5 << "deeper than 6 levels";
    QTest::newRow("unknown icon") << 6 << "zones[0].spots[0].icon";
    QTest::newRow("zoom 500") << 7 << "zones[0].view";
}

void tst_SiteGenerator::demoMapsRefused()
{
    QFETCH(int, which);
    QFETCH(QString, names);
    const QJsonObject site = demoSite();
    QString error;
    // The untouched demo has to pass first; only then can the refusal at the end be put down to
    // the one change made in the switch.
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    QJsonObject zone = firstZone(site);
    QJsonArray spots = zone.value(QStringLiteral("spots")).toArray();
    QJsonObject spot = spots.at(0).toObject();
    switch (which) {
    case 0: spot.insert(QStringLiteral("no"), 77); break;
    // The first spot becomes a copy of the second, so both name the same channel on one map.
    case 1: spot = spots.at(1).toObject(); break;
    case 2: zone.insert(QStringLiteral("map"), QStringLiteral("nowhere")); break;
    case 3: spot.insert(QStringLiteral("pos"), QJsonArray{100000, 5}); break;
    case 4: zone.insert(QStringLiteral("color"), 7); break;
    case 5: {
        // Building A is one level down; six more zones make seven.
        QJsonObject deepest{{QStringLiteral("name"), QStringLiteral("Deep")}, {QStringLiteral("map"), QStringLiteral("building_a")},
                            {QStringLiteral("pos"), QJsonArray{10, 10}}};
        // One zone wrapped five times makes a chain of six. Hung below Building A at level 1, the
        // innermost lands on level 7, one past the limit of 6.
        for (int i = 0; i < 5; ++i)
            deepest = QJsonObject{{QStringLiteral("name"), QStringLiteral("Level")}, {QStringLiteral("map"), QStringLiteral("building_a")},
                                  {QStringLiteral("pos"), QJsonArray{10, 10}}, {QStringLiteral("zones"), QJsonArray{deepest}}};
        zone.insert(QStringLiteral("zones"), QJsonArray{deepest});
        break;
    }
    case 6: spot.insert(QStringLiteral("icon"), QStringLiteral("nothing")); break;
    case 7: zone.insert(QStringLiteral("view"), QJsonArray{0, 0, 500}); break;
    }
    // Runs for every case. Where only the zone was changed, it puts back the same spot and has no
    // effect.
    spots.replace(0, spot);
    zone.insert(QStringLiteral("spots"), spots);
    QVERIFY(!CSiteFile::Validate(withFirstZone(site, zone), error));
    QVERIFY2(error.contains(names), qPrintable(error));
}

QTEST_APPLESS_MAIN(tst_SiteGenerator)
#include "tst_sitegenerator.moc"
