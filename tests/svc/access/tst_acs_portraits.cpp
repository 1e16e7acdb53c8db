// The portraits of the persons the demo site seeds, drawn behind the first
// start: every person ends up with the photos the site gives it; a login at
// once needs none of them, and an access read at once has them made; a start
// whose portraits were not written (a failure, a stop in the middle) leaves
// none of them half-written, and the next start writes them all.

#include "tests/svc/demosite_fixture.h"

#include "svc/access/accessstore.h"
#include "svc/access/access_testseam.h"
#include "svc/access/beans_access.h"
#include "svc/resultcode.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>


namespace {

CAlarmQueryCond everything()
{
    CAlarmQueryCond cond;
    cond.nCount = 1000;
    return cond;
}

QJsonObject siteAccess()
{
    return demo_service::SiteJson().value(QStringLiteral("access")).toObject();
}

} // namespace

class tst_AcsPortraits : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    // The id of each person of the site that is no registered visitor, by
    // number; empty when the search fails.
    QHash<QString, qint64> personIds()
    {
        std::list<CAcsPersonBasicInfo> lst;
        unsigned total = 0;
        QHash<QString, qint64> ids;
        if (m_svc->AcsFindPersonList(everything(), total, lst) == SVC_OK) {
            for (const CAcsPersonBasicInfo& p : lst)
                ids.insert(QString::fromStdString(p.strNumber), p.lPersonId);
        }
        return ids;
    }

    // The photos of one person read through the service.
    int photosOf(qint64 personId, QList<QByteArray>& photos)
    {
        CAcsPersonInfo info;
        info.lPersonId = personId;
        const int rc = m_svc->AcsGetPersonInfo(info);
        photos.clear();
        for (const CPicFile& pic : info.listPictures)
            photos << pic.baData;
        return rc;
    }

    // Every person of the site has the portraits the site gives it: its
    // registered photo, and a visitor its photos, as the seeding draws them.
    void verifyWhole()
    {
        const QJsonObject acs = siteAccess();
        const QJsonArray persons = acs.value(QStringLiteral("persons")).toArray();
        const QJsonArray visitors = acs.value(QStringLiteral("visitors")).toArray();
        QVERIFY(!persons.isEmpty());
        QVERIFY(!visitors.isEmpty());
        const QHash<QString, qint64> ids = personIds();
        QCOMPARE(ids.size(), persons.size());
        QHash<QString, qint64> deptOf;
        for (const QJsonValue& v : persons) {
            const QJsonObject p = v.toObject();
            const QString no = p.value(QStringLiteral("no")).toString();
            const QString name = p.value(QStringLiteral("name")).toString();
            const qint64 dept = p.value(QStringLiteral("dept")).toInt();
            deptOf.insert(no, dept);
            QList<QByteArray> photos;
            QCOMPARE(photosOf(ids.value(no), photos), int(SVC_OK));
            QCOMPARE(photos.size(), 1);
            QVERIFY2(photos.front() == AcsPhotos::Portrait(name, dept), qPrintable(no));
        }
        std::list<CAcsPersonRegisterRecord> regs;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(everything(), regs, total), int(SVC_OK));
        QCOMPARE(int(regs.size()), visitors.size());
        QHash<QString, qint64> visitorIds;
        for (const CAcsPersonRegisterRecord& r : regs)
            visitorIds.insert(QString::fromStdString(r.strName), r.nPersonId);
        int pictures = 0;
        for (const QJsonValue& v : visitors) {
            const QJsonObject o = v.toObject();
            const QString name = o.value(QStringLiteral("name")).toString();
            const qint64 dept = deptOf.value(o.value(QStringLiteral("interviewee")).toString());
            const int count = o.value(QStringLiteral("photos")).toInt(1);
            QList<QByteArray> photos;
            QCOMPARE(photosOf(visitorIds.value(name), photos), int(SVC_OK));
            QCOMPARE(photos.size(), count);
            for (int n = 0; n < count; ++n)
                QVERIFY2(photos.at(n) == AcsPhotos::Portrait(name, dept + n + 7), qPrintable(name));
            pictures += count;
        }
        QVERIFY(pictures > visitors.size()); // some visitor has several
    }

    // The portraits the site gives: a registered photo per person, the
    // photos of the visitors.
    static qint64 expectedPortraits()
    {
        const QJsonObject acs = siteAccess();
        qint64 count = acs.value(QStringLiteral("persons")).toArray().size();
        for (const QJsonValue& v : acs.value(QStringLiteral("visitors")).toArray())
            count += v.toObject().value(QStringLiteral("photos")).toInt(1);
        return count;
    }

    // The portraits written in the stopped service's store: persons with a
    // registered photo plus stored visitor photos; -1 when it cannot be read.
    qint64 storedPortraits()
    {
        const QString connection = QStringLiteral("tst_acs_portraits_raw");
        qint64 count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM acs_persons WHERE photo IS NOT NULL)"
                                          " + (SELECT COUNT(*) FROM acs_person_photos)"))
                    && q.next())
                    count = q.value(0).toLongLong();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return count;
    }

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
    }
    void cleanup()
    {
        svc_test::HoldAcsPortraits(false);
        LeaveDemoSite();
    }

    void seededPersonsHaveTheirPortraits()
    {
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        verifyWhole();
        // and keep them over a restart
        QCOMPARE(Restart(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        verifyWhole();
    }

    // The login typed at once works while the portraits are still being
    // drawn; a read of the persons then has them made, never answers without.
    void loginAndReadAtOnce()
    {
        svc_test::HoldAcsPortraits(true);
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        verifyWhole();
        svc_test::HoldAcsPortraits(false);
        m_svc->CleanupService();
        // each written once
        QCOMPARE(storedPortraits(), expectedPortraits());
    }

    // A start whose portraits were not written leaves none of them behind;
    // the next start writes them all.
    void unwrittenPortraitsAreRedone_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("the write fails") << true;
        QTest::newRow("the service stops while they are drawn") << false;
    }
    void unwrittenPortraitsAreRedone()
    {
        QFETCH(bool, failing);
        if (failing)
            svc_test::FailOperation("AcsFillPortraits", SVC_ERR_DB_OPERATE);
        else
            svc_test::HoldAcsPortraits(true);
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        if (failing) {
            // the read answers the failure rather than a person without photo
            QList<QByteArray> photos;
            QCOMPARE(photosOf(personIds().value(QStringLiteral("E0001")), photos), int(SVC_ERR_DB_OPERATE));
            QVERIFY(photos.isEmpty());
        }
        m_svc->CleanupService();
        QCOMPARE(storedPortraits(), qint64(0));
        svc_test::ClearFailures();
        svc_test::HoldAcsPortraits(false);
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        verifyWhole();
        m_svc->CleanupService();
        QCOMPARE(storedPortraits(), expectedPortraits());
    }
};

QTEST_GUILESS_MAIN(tst_AcsPortraits)
#include "tst_acs_portraits.moc"
