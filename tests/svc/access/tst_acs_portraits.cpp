// The portraits of the persons the demo site or the generator seeds, made
// when first read: every person ends up with the photos the site gives it,
// the same bytes on every read; the start, the login and the seeding draw
// none; a read draws only what it returns, never on the application's
// thread; a read whose portraits were not written answers the failure and
// leaves none half-written, the next read writes them; a store an earlier
// version left with its portraits noted still gets them all.

#include "tests/svc/demosite_fixture.h"

#include "svc/access/accessstore.h"
#include "svc/access/access_testseam.h"
#include "svc/access/beans_access.h"
#include "svc/resultcode.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSet>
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

    // Runs the statements on the store's file apart from the service; the
    // first column of the last one's rows, empty with "error" first when
    // one fails.
    QVariantList raw(const QStringList& statements)
    {
        const QString connection = QStringLiteral("tst_acs_portraits_raw");
        QVariantList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
            if (!db.open())
                out << QStringLiteral("error");
            for (const QString& sql : statements) {
                QSqlQuery q(db);
                if (!q.exec(sql)) {
                    out = {QStringLiteral("error"), sql};
                    break;
                }
                out.clear();
                while (q.next())
                    out << q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return out;
    }

    // The portraits written in the store: persons with a registered photo
    // plus stored visitor photos; -1 when it cannot be read.
    qint64 storedPortraits()
    {
        const QVariantList v = raw({QStringLiteral("SELECT (SELECT COUNT(*) FROM acs_persons WHERE photo IS NOT NULL)"
                                                   " + (SELECT COUNT(*) FROM acs_person_photos)")});
        return v.size() == 1 ? v.front().toLongLong() : -1;
    }

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
    }
    void cleanup()
    {
        svc_test::ClearFailures();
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

    // The start and the login draw nothing; a read draws what it returns,
    // on the portrait workers, and stores it: the next read draws nothing.
    void drawnWhenFirstRead()
    {
        const int asked = svc_test::AcsPortraitsAsked();
        const int askedHere = svc_test::AcsPortraitsAsked(true);
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(svc_test::AcsPortraitsAsked(), asked);
        QCOMPARE(storedPortraits(), qint64(0));
        const QHash<QString, qint64> ids = personIds();
        QList<QByteArray> first, again;
        QCOMPARE(photosOf(ids.value(QStringLiteral("E0001")), first), int(SVC_OK));
        QCOMPARE(first.size(), 1);
        QCOMPARE(svc_test::AcsPortraitsAsked(), asked + 1);
        QCOMPARE(svc_test::AcsPortraitsAsked(true), askedHere);
        QCOMPARE(storedPortraits(), qint64(1));
        QCOMPARE(photosOf(ids.value(QStringLiteral("E0001")), again), int(SVC_OK));
        QCOMPARE(again, first);
        QCOMPARE(svc_test::AcsPortraitsAsked(), asked + 1);
        verifyWhole();
        m_svc->CleanupService();
        // each written once
        QCOMPARE(storedPortraits(), expectedPortraits());
    }

    // Generated persons get no portrait until a page of passages shows
    // theirs: the one of their name and department, drawn off this thread.
    void generatedPersonsDrawnWhenShown()
    {
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        const int persons = 3000;
        const int asked = svc_test::AcsPortraitsAsked();
        const int askedHere = svc_test::AcsPortraitsAsked(true);
        QCOMPARE(svc_test::GenerateAcsPassages(persons, 500, 10, 1800000000), int(SVC_OK));
        QCOMPARE(svc_test::AcsPortraitsAsked(), asked);
        QCOMPARE(storedPortraits(), qint64(0));
        CAlarmQueryCond cond;
        cond.nCount = 20;
        std::list<CAcsPersonInoutRrecord> page;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindInoutRecord(cond, page, total), int(SVC_OK));
        QCOMPARE(total, 500u);
        QCOMPARE(int(page.size()), 20);
        QSet<qint64> shown;
        for (const CAcsPersonInoutRrecord& r : page) {
            if (r.lPersonId > 0)
                shown.insert(r.lPersonId);
        }
        QVERIFY(!shown.isEmpty());
        QCOMPARE(svc_test::AcsPortraitsAsked(), asked + shown.size());
        QCOMPARE(svc_test::AcsPortraitsAsked(true), askedHere);
        QCOMPARE(storedPortraits(), qint64(shown.size()));
        QVariantList depts = raw({QStringLiteral("SELECT id FROM acs_departments ORDER BY id")});
        if (depts.isEmpty())
            depts << 0;
        for (const CAcsPersonInoutRrecord& r : page) {
            if (r.lPersonId <= 0) {
                QVERIFY(r.baRegisteredPhoto.isEmpty());
                continue;
            }
            const int n = QString::fromStdString(r.strPersonNo).mid(1).toInt();
            QVERIFY(n >= 1 && n <= persons);
            const QByteArray expected = AcsPhotos::Portrait(QString::fromStdString(r.strName),
                                                            depts.at((n - 1) % depts.size()).toLongLong());
            QVERIFY2(r.baRegisteredPhoto == expected, r.strPersonNo.c_str());
        }
    }

    // A read whose portraits were not written answers the failure with no
    // photo and leaves none of them behind; the next read writes them.
    void unwrittenPortraitsAreRedone()
    {
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        svc_test::FailOperation("AcsFillPortraits", SVC_ERR_DB_OPERATE);
        QList<QByteArray> photos;
        QCOMPARE(photosOf(personIds().value(QStringLiteral("E0001")), photos), int(SVC_ERR_DB_OPERATE));
        QVERIFY(photos.isEmpty());
        QCOMPARE(storedPortraits(), qint64(0));
        svc_test::ClearFailures();
        verifyWhole();
        m_svc->CleanupService();
        QCOMPARE(storedPortraits(), expectedPortraits());
    }

    // A store an earlier version left with the portraits noted in its
    // settings, none drawn: each person gets its own when read.
    void notedPortraitsOfAnEarlierVersion()
    {
        QCOMPARE(m_svc->StartupService(), 0);
        m_svc->CleanupService();
        // the note as that version wrote it, from the seed rows
        const QVariantList made = raw(
            {QStringLiteral("INSERT INTO settings (key, value) SELECT 'acs_portraits_pending',"
                            " json_group_array(json_array(p.number, s.pos, s.name, s.seed))"
                            " FROM acs_portrait_seeds s JOIN acs_persons p ON p.id = s.person_id"),
             QStringLiteral("DROP TABLE acs_portrait_seeds"), QStringLiteral("PRAGMA user_version = 145"),
             QStringLiteral("SELECT json_array_length(value) FROM settings WHERE key = 'acs_portraits_pending'")});
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.front().toLongLong(), expectedPortraits());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(storedPortraits(), qint64(0));
        verifyWhole();
        m_svc->CleanupService();
        QCOMPARE(storedPortraits(), expectedPortraits());
        QCOMPARE(raw({QStringLiteral("SELECT COUNT(*) FROM settings WHERE key = 'acs_portraits_pending'")}),
                 QVariantList{0});
    }
};

QTEST_GUILESS_MAIN(tst_AcsPortraits)
#include "tst_acs_portraits.moc"
