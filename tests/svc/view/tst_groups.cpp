// Channel groups, and the site file's lists of groups, views, custom layouts
// and sequences.

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/site/sitefile.h"
#include "svc/view/beans_view.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QString describe(const CGroupBean& g)
{
    QStringList parts;
    parts << QStringLiteral("%1|%2").arg(g.lGroupId).arg(QString::fromStdString(g.strName));
    for (CHN_ID id : g.lstChnId)
        parts << QString::number(id);
    for (const CCameraBean& c : g.lstCamera)
        parts << QStringLiteral("%1=%2").arg(c.lId).arg(QString::fromStdString(c.strName));
    return parts.join(QLatin1Char(' '));
}

QString describe(const std::list<CGroupBean>& groups)
{
    QStringList parts;
    for (const CGroupBean& g : groups)
        parts << describe(g);
    return parts.join(QLatin1Char('\n'));
}

QJsonObject channelRef(int device, int no)
{
    return QJsonObject{{"device", device}, {"no", no}};
}

} // namespace

class tst_Groups : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoGroups();
    void camerasMatchChannels();
    void flags_data();
    void flags();
    void getElement_data();
    void getElement();
    void failureInjected();
    void survivesRestart();
    void beforeStart();

    void siteRefused_data();
    void siteRefused();
};

void tst_Groups::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_Groups::cleanup()
{
    LeaveDemoSite();
}

void tst_Groups::demoGroups()
{
    std::list<CGroupBean> groups;
    QCOMPARE(m_svc->GroupQueryElement(groups, 0), int(SVC_OK));
    QStringList names;
    for (const CGroupBean& g : groups)
        names << QString::fromStdString(g.strName);
    QCOMPARE(names, QStringList({"Building A", "Building B", "Parking", "Entrances"}));

    // Members in the group's own order, not in id order.
    const CGroupBean& entrances = groups.back();
    const std::list<CHN_ID> expected{MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(1, 103),
                                     MakeChnId(1, 104), MakeChnId(1, 105), MakeChnId(1, 201)};
    QVERIFY(entrances.lstChnId == expected);
    const CGroupBean& parking = *std::next(groups.begin(), 2);
    QCOMPARE(int(parking.lstChnId.size()), 9);
    QCOMPARE(parking.lstChnId.back(), MakeChnId(1, 202));

    // The same groups for either flag.
    std::list<CGroupBean> cameraGroups;
    QCOMPARE(m_svc->GroupQueryElement(cameraGroups, 1), int(SVC_OK));
    QCOMPARE(describe(cameraGroups), describe(groups));
}

void tst_Groups::camerasMatchChannels()
{
    std::list<CGroupBean> groups;
    QCOMPARE(m_svc->GroupQueryElement(groups, 1), int(SVC_OK));
    QVERIFY(!groups.empty());
    for (const CGroupBean& g : groups) {
        QCOMPARE(g.lstCamera.size(), g.lstChnId.size());
        auto id = g.lstChnId.begin();
        for (const CCameraBean& camera : g.lstCamera) {
            QCOMPARE(camera.lId, *id++);
            CChannelBean chn;
            QCOMPARE(m_svc->GetChnInfo(camera.lId, chn), int(SVC_OK));
            QCOMPARE(chn.nChnType, int(CHANNEL_TYPE_VIDEO));
            QCOMPARE(camera.strName, chn.strName);
        }
    }
}

void tst_Groups::flags_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << int(SVC_OK);
    QTest::newRow("1") << 1 << int(SVC_OK);
    QTest::newRow("2") << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("-1") << -1 << int(SVC_ERR_INVALID_PARAM);
}

void tst_Groups::flags()
{
    QFETCH(int, flag);
    QFETCH(int, expected);
    std::list<CGroupBean> groups(2);
    QCOMPARE(m_svc->GroupQueryElement(groups, flag), expected);
    QCOMPARE(groups.empty(), expected != SVC_OK);
}

void tst_Groups::getElement_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << qint64(1) << int(SVC_OK);
    QTest::newRow("last") << qint64(4) << int(SVC_OK);
    QTest::newRow("unknown") << qint64(99) << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("zero") << qint64(0) << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("negative") << qint64(-1) << int(SVC_ERR_NOT_FOUND);
}

void tst_Groups::getElement()
{
    QFETCH(qint64, id);
    QFETCH(int, expected);
    CGroupBean group;
    group.strName = "left over";
    group.lstChnId.push_back(7);
    QCOMPARE(m_svc->GroupGetElement(id, group), expected);
    if (expected != SVC_OK) {
        QCOMPARE(describe(group), describe(CGroupBean()));
        return;
    }
    std::list<CGroupBean> all;
    QCOMPARE(m_svc->GroupQueryElement(all, 0), int(SVC_OK));
    bool found = false;
    for (const CGroupBean& g : all) {
        if (g.lGroupId == id) {
            QCOMPARE(describe(group), describe(g));
            found = true;
        }
    }
    QVERIFY(found);
}

void tst_Groups::failureInjected()
{
    svc_test::FailOperation("GroupQueryElement", int(SVC_ERR_SERVER_BUSY), 1);
    std::list<CGroupBean> groups(1);
    QCOMPARE(m_svc->GroupQueryElement(groups, 0), int(SVC_ERR_SERVER_BUSY));
    QVERIFY(groups.empty());
    QCOMPARE(m_svc->GroupQueryElement(groups, 0), int(SVC_OK));
    QVERIFY(!groups.empty());

    svc_test::FailOperation("GroupGetElement", int(SVC_ERR_SERVER_BUSY), 1);
    CGroupBean group;
    QCOMPARE(m_svc->GroupGetElement(1, group), int(SVC_ERR_SERVER_BUSY));
    QCOMPARE(describe(group), describe(CGroupBean()));
}

void tst_Groups::survivesRestart()
{
    std::list<CGroupBean> before, after;
    QCOMPARE(m_svc->GroupQueryElement(before, 0), int(SVC_OK));
    QCOMPARE(Restart(), int(SVC_OK));
    QCOMPARE(m_svc->GroupQueryElement(after, 0), int(SVC_OK));
    QCOMPARE(describe(after), describe(before));
}

void tst_Groups::beforeStart()
{
    m_svc->CleanupService();
    std::list<CGroupBean> groups(1);
    QCOMPARE(m_svc->GroupQueryElement(groups, 0), int(SVC_ERR_FAILED));
    QVERIFY(groups.empty());
}

void tst_Groups::siteRefused_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QJsonValue>("item");
    QTest::addColumn<QString>("where");

    const QJsonArray a1{channelRef(101, 1)};
    QTest::newRow("group of an unknown channel")
        << "groups" << QJsonValue(QJsonObject{{"id", 9}, {"name", "G"}, {"channels", QJsonArray{channelRef(101, 42)}}})
        << "groups[4].channels[0]";
    QTest::newRow("group of a decoder output")
        << "groups" << QJsonValue(QJsonObject{{"id", 9}, {"name", "G"}, {"channels", QJsonArray{channelRef(301, 1)}}})
        << "groups[4].channels[0]";
    QTest::newRow("group id twice") << "groups"
                                    << QJsonValue(QJsonObject{{"id", 1}, {"name", "G"}, {"channels", a1}})
                                    << "groups[4].id";
    QTest::newRow("channel twice in a group")
        << "groups"
        << QJsonValue(QJsonObject{{"id", 9}, {"name", "G"}, {"channels", QJsonArray{channelRef(101, 1), channelRef(101, 1)}}})
        << "groups[4].channels[1]";
    QTest::newRow("group without name") << "groups" << QJsonValue(QJsonObject{{"id", 9}, {"channels", a1}})
                                        << "groups[4].name";
    QTest::newRow("sequence stay 3 s")
        << "sequences" << QJsonValue(QJsonObject{{"id", 9}, {"name", "S"}, {"stay", 3}, {"steps", a1}})
        << "sequences[3].stay";
    QTest::newRow("sequence step stream 5")
        << "sequences"
        << QJsonValue(QJsonObject{{"id", 9}, {"name", "S"}, {"stay", 10},
                                  {"steps", QJsonArray{QJsonObject{{"device", 101}, {"no", 1}, {"stream", 5}}}}})
        << "sequences[3].steps[0].stream";
    QTest::newRow("view of an unknown sequence")
        << "views"
        << QJsonValue(QJsonObject{{"id", 99}, {"name", "V"}, {"kind", 1}, {"layout", 3},
                                  {"windows", QJsonArray{QJsonObject{{"wnd", 0}, {"sequence", 42}}}}})
        << "views[6].windows[0]";
    QTest::newRow("view window 64")
        << "views"
        << QJsonValue(QJsonObject{{"id", 99}, {"name", "V"}, {"kind", 1}, {"layout", 3},
                                  {"windows", QJsonArray{QJsonObject{{"wnd", 64}, {"device", 101}, {"no", 1}}}}})
        << "views[6].windows[0].wnd";
    QTest::newRow("view layout 30") << "views"
                                    << QJsonValue(QJsonObject{{"id", 99}, {"name", "V"}, {"kind", 1}, {"layout", 30}})
                                    << "views[6].layout";
    QTest::newRow("custom layout 21")
        << "customLayouts" << QJsonValue(QJsonObject{{"id", 21}, {"rows", 1}, {"columns", 1}, {"cells", QJsonArray{-1}}})
        << "customLayouts[2].id";
    QTest::newRow("custom layout with too few cells")
        << "customLayouts"
        << QJsonValue(QJsonObject{{"id", 25}, {"rows", 2}, {"columns", 2}, {"cells", QJsonArray{-1, -1}}})
        << "customLayouts[2]";
    QTest::newRow("custom layout with a ragged join")
        << "customLayouts"
        << QJsonValue(QJsonObject{{"id", 25}, {"rows", 2}, {"columns", 2}, {"cells", QJsonArray{0, 0, 0, -1}}})
        << "customLayouts[2]";
}

void tst_Groups::siteRefused()
{
    QFETCH(QString, list);
    QFETCH(QJsonValue, item);
    QFETCH(QString, where);
    QJsonObject site = demo_service::SiteJson();
    QString error;
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    QJsonArray items = site.value(list).toArray();
    QVERIFY(!items.isEmpty());
    items.append(item);
    site.insert(list, items);
    QVERIFY(!CSiteFile::Validate(site, error));
    QVERIFY2(error.startsWith(where), qPrintable(error));

    // Such a site is not seeded: the service does not start on it.
    m_svc->CleanupService();
    LeaveDemoSite();
    QVERIFY(UseDemoSite());
    const QString file = m_dir->path() + QStringLiteral("/bad_site.json");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(site).toJson());
    out.close();
    svc_test::SetSiteFile(file);
    QVERIFY(m_svc->StartupService() != SVC_OK);
}

QTEST_GUILESS_MAIN(tst_Groups)
#include "tst_groups.moc"
