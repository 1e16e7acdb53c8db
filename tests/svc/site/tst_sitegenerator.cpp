#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"

#include <QHash>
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
};

void tst_SiteGenerator::netKeyboard_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("onKeyboard");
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
    int nMembers = 0;
    for (const QJsonValue& g : lstGroup)
        nMembers += g.toObject().value(QStringLiteral("channels")).toArray().size();
    QCOMPARE(nMembers, 120);
    const QJsonArray lstKb =
        site.value(QStringLiteral("netKeyboard")).toObject().value(QStringLiteral("cameras")).toArray();
    QCOMPARE(lstKb.size(), onKeyboard);
    for (int i = 0; i < lstKb.size(); ++i)
        QCOMPARE(lstKb.at(i).toObject().value(QStringLiteral("no")).toInt(), i + 1);
}

void tst_SiteGenerator::sizes_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("kind");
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
    const QByteArray a = QJsonDocument(CSiteGenerator::Generate(40, 4, 7)).toJson();
    const QByteArray b = QJsonDocument(CSiteGenerator::Generate(40, 4, 7)).toJson();
    const QByteArray c = QJsonDocument(CSiteGenerator::Generate(40, 4, 8)).toJson();
    QCOMPARE(a, b);
    QVERIFY(a != c);
}

void tst_SiteGenerator::realisticTree()
{
    const QJsonObject site = CSiteGenerator::Generate(2000, 2, 11);
    const QJsonArray orgs = site.value(QStringLiteral("organisations")).toArray();
    QHash<qint64, qint64> parent;
    bool latin = false, chinese = false;
    for (const QJsonValue& v : orgs) {
        const QJsonObject o = v.toObject();
        parent.insert(qint64(o.value(QStringLiteral("id")).toDouble()), qint64(o.value(QStringLiteral("parent")).toDouble()));
        const QString name = o.value(QStringLiteral("name")).toString();
        for (QChar ch : name) {
            latin |= ch.isLetter() && ch.unicode() < 0x80;
            chinese |= ch.unicode() >= 0x4e00 && ch.unicode() <= 0x9fff;
        }
    }
    QVERIFY(latin);
    QVERIFY(chinese);
    int depth = 0;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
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
    QVERIFY(perOrg.size() > 50);
    for (int n : perOrg)
        QVERIFY(n < 200);
}

QTEST_APPLESS_MAIN(tst_SiteGenerator)
#include "tst_sitegenerator.moc"
