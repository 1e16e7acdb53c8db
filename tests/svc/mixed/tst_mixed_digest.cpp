// The mixed-traffic record searches over a few thousand stored records of
// each kind answer what the records themselves answer: totals and pages
// against plain SQL on the store, for code, camera, plate and make
// criteria and ranges that do and do not fall on the half hours the
// counts are kept by; and the kept counts stay exact through the cap's
// deletions, writes of other programs and the migration of an older store.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/mixed/mixed_testseam.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Asks each question twice, once of the running service and once as plain SQL on its database
// file, and compares totals and ids. The slots share one service and one store, set up in
// initTestCase, and QtTest runs them in the order they are declared: the searches first, then the
// slots that trim, alter, damage and downgrade that store. agrees() compares one search,
// countsExact() compares the kept counts with the records, and sampleSearches() repeats a few
// searches after a change. Changes made from outside stand between CleanupService and
// StartupService.
constexpr N_TIME_T kNow = 1800000000;
// kNow / 1800 is exactly 1000000 and a day is 48 half hours, so kNow less whole days falls on a
// half-hour boundary. The offsets in the rows below count on that.
constexpr N_TIME_T kDay = 86400;
// Has to stay above the deepest starts of the rows, 2500 and 3000, plus a page of 150; otherwise
// those pages come back short or empty and compare little.
constexpr qint64 kRecords = 4000;

// One criterion in the form the service takes. The value is text for codes too, so "-1" and "05"
// go out as written.
struct Item
{
    int key;
    int op;
    QString value;
};
using Items = QList<Item>;
using Keys = QList<qint64>;

// A kind that is neither face nor non-motor counts as vehicle, here as in search(). The two have
// to be kept alike, or a search would be compared with another kind's table.
const char* tableOf(int kind)
{
    return kind == MIXED_RECORD_FACE ? "mixed_face_records"
                                     : kind == MIXED_RECORD_NONMOTOR ? "mixed_nonmotor_records" : "mixed_vehicle_records";
}

// Adds the time range behind the criteria, with both ends included, as agrees() checks it with >=
// and <=. toStdString gives UTF-8, so a plate part such as 京 goes out as three bytes.
CAlarmQueryCond condOf(const Items& items, N_TIME_T from, N_TIME_T to, quint32 start, quint32 count)
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = count;
    for (const Item& i : items)
        c.lstItem.push_back({i.key, i.op, i.value.toStdString()});
    c.lstItem.push_back({5, 3, std::to_string(from)});
    c.lstItem.push_back({5, 4, std::to_string(to)});
    c.lstItem.push_back({5, 7, std::string()});
    return c;
}

// Reads the store's file beside the running service.
class RawReader
{
public:
    // The connection name is fixed, so two readers must not live at once: a second addDatabase
    // would replace the first one's connection. That is why slots close a reader's block before
    // they call agrees() or countsExact(), which open their own.
    explicit RawReader(const QString& file)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mixed_digest_reader"));
        m_db.setDatabaseName(file);
        m_db.open();
    }
    ~RawReader()
    {
        m_db.close();
        // The member has to let go of its handle first; removeDatabase warns that the connection
        // is still in use while a QSqlDatabase refers to it, closed or not.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("mixed_digest_reader"));
    }
    // The first column of every row of sql.
    Keys Column(const QString& sql)
    {
        Keys out;
        QSqlQuery q(m_db);
        // A failed query is logged with its text and gives an empty list. The query is local, so
        // it is gone before the destructor closes the connection.
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        while (q.next())
            out << q.value(0).toLongLong();
        return out;
    }
    // Gives -1 for no row or a failed query, which no COUNT(*) can be, so an error is not taken
    // for a count of 0.
    qint64 One(const QString& sql)
    {
        const Keys v = Column(sql);
        return v.isEmpty() ? -1 : v.first();
    }

private:
    QSqlDatabase m_db;
};

} // namespace

// Lets a data column carry a list of criteria. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Items)

class tst_MixedDigest : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private:
    QString dbFile() const { return m_dir->filePath(QStringLiteral("wallclient.db")); }

    // The service's total and page of ids.
    int search(int kind, const CAlarmQueryCond& cond, int& total, Keys& ids)
    {
        // The ids keep the order of the service's answer, since agrees() compares the order as
        // well.
        ids.clear();
        int rc = 0;
        if (kind == MIXED_RECORD_FACE) {
            QList<CStructFaceRecordLogInfo> r;
            rc = m_svc->GetFaceRecordByDetail(cond, total, r);
            for (const auto& x : r)
                ids << x.id;
        } else if (kind == MIXED_RECORD_NONMOTOR) {
            QList<CStructNoMotorVheicleRecordLogInfo> r;
            rc = m_svc->GetNonVehicleRecordByDetail(cond, total, r);
            for (const auto& x : r)
                ids << x.id;
        } else {
            QList<CStructVehicleRecordLogInfo> r;
            rc = m_svc->GetVehicleRecordByDetail(cond, total, r);
            for (const auto& x : r)
                ids << x.id;
        }
        return rc;
    }

    // The search agrees with SQL on the records (where: the same criteria).
    void agrees(int kind, const Items& items, const QString& where, N_TIME_T from, N_TIME_T to, quint32 start,
                quint32 count = 20)
    {
        int total = -1;
        Keys ids;
        // A failing QCOMPARE leaves this method, not the slot that called it: the slot is marked
        // as failed and goes on to its next call.
        QCOMPARE(search(kind, condOf(items, from, to, start, count), total, ids), 0);
        RawReader raw(dbFile());
        // The finished text goes through arg() again for the page query, so a criterion must not
        // hold a percent sign followed by a digit: LIKE '%e%' is left alone, LIKE '%1%' would be
        // filled with the page size.
        const QString range = QStringLiteral("FROM %1 WHERE snap_time >= %2 AND snap_time <= %3%4")
                                  .arg(QLatin1String(tableOf(kind)))
                                  .arg(from)
                                  .arg(to)
                                  .arg(where.isEmpty() ? QString() : QStringLiteral(" AND ") + where);
        // The total covers all matches whatever page is asked for, so this query has no LIMIT.
        QCOMPARE(qint64(total), raw.One(QStringLiteral("SELECT COUNT(*) ") + range));
        // Several records can share a second; the id as second sort key fixes their order, without
        // which pages could not be compared.
        QCOMPARE(ids, raw.Column(QStringLiteral("SELECT id %1 ORDER BY snap_time DESC, id DESC LIMIT %2 OFFSET %3")
                                     .arg(range)
                                     .arg(count)
                                     .arg(start)));
    }

    // The kept counts hold every record once, in its half hour.
    void countsExact()
    {
        RawReader raw(dbFile());
        QCOMPARE(raw.One(QStringLiteral("SELECT COUNT(*) FROM mixed_digest_stale")), qint64(0));
        for (int kind : {int(MIXED_RECORD_FACE), int(MIXED_RECORD_NONMOTOR), int(MIXED_RECORD_VEHICLE)}) {
            // Packs a half hour and its count into one number, as Column reads a single column: 25
            // records in half hour 999999 give 99999900025. This needs fewer than 100000 records
            // in a half hour. A kept row with a count of 0 has no partner among the records and
            // fails the comparison.
            const QString kept = QStringLiteral("SELECT bucket * 100000 + SUM(n) FROM mixed_record_digest WHERE kind = %1"
                                                " GROUP BY bucket ORDER BY bucket")
                                     .arg(kind);
            const QString stored = QStringLiteral("SELECT (snap_time / 1800) * 100000 + COUNT(*) FROM %1"
                                                  " GROUP BY snap_time / 1800 ORDER BY snap_time / 1800")
                                       .arg(QLatin1String(tableOf(kind)));
            const Keys k = raw.Column(kept);
            // Two failed queries would give two empty lists, which compare as equal; this rules
            // that out.
            QVERIFY(!k.isEmpty());
            QCOMPARE(k, raw.Column(stored));
        }
    }

    // Samples of each kind's searches against the records.
    void sampleSearches()
    {
        // The range begins 17 s into a half hour and ends 11 s before a boundary, so both ends cut
        // a half hour and whole ones lie between.
        const N_TIME_T from = kNow - 3 * kDay + 17, to = kNow - 11;
        agrees(MIXED_RECORD_FACE, {}, QString(), from, to, 0);
        agrees(MIXED_RECORD_FACE, {{16, 0, "2"}, {35, 0, "2"}}, QStringLiteral("gender = 2 AND glasses = 2"), from, to, 3);
        agrees(MIXED_RECORD_NONMOTOR, {{16, 0, "2"}}, QStringLiteral("r_gender = 2"), from, to, 0);
        agrees(MIXED_RECORD_VEHICLE, {{18, 5, "A"}}, QStringLiteral("instr(plate, 'A') > 0"), from, to, 0);
        agrees(MIXED_RECORD_VEHICLE, {{46, 9, "3,5,12"}}, QStringLiteral("logo_code IN ('3','5','12')"), from, to, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseDemoSite());
        // Set before the start, so the service works with the fixed time from the outset and the
        // ranges built on kNow fit its records.
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_svc->StartupService(), 0);
        for (int kind : {int(MIXED_RECORD_FACE), int(MIXED_RECORD_NONMOTOR), int(MIXED_RECORD_VEHICLE)})
            QCOMPARE(svc_test::StoreMixedRecords(kind, kRecords, kNow - 3 * kDay, kNow, 5 + quint64(kind)), 0);
    }
    void cleanupTestCase()
    {
        // countsKeptByTheCap lifts the cap itself, but a failed comparison there leaves the slot
        // before it gets that far.
        svc_test::SetMixedRecordCap(0);
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    void searches_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Items>("items");
        QTest::addColumn<QString>("where");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("start");
        const int face = MIXED_RECORD_FACE, nonMotor = MIXED_RECORD_NONMOTOR, vehicle = MIXED_RECORD_VEHICLE;
        // odd lies 123 s after a half-hour boundary and oddEnd 77 s before one, so a range between
        // them has a partial half hour at each end.
        const qint64 weekAgo = kNow - 7 * kDay, odd = kNow - 2 * kDay + 123, oddEnd = kNow - kDay / 2 - 77;
        QTest::newRow("faces, the week") << face << Items{} << QString() << weekAgo << qint64(kNow) << 0;
        // Start 40 with pages of 20 is the third page, matches 41 to 60.
        QTest::newRow("faces, odd bounds, page 3") << face << Items{} << QString() << odd << oddEnd << 40;
        // Seconds 123 to 423 of one half hour: no whole half hour lies in the range.
        QTest::newRow("faces, inside half an hour") << face << Items{} << QString() << odd << odd + 300 << 0;
        // 500 s on either side of the boundary at kNow - kDay, so two half hours are touched and
        // neither is whole.
        QTest::newRow("faces, across one boundary")
            << face << Items{} << QString() << kNow - kDay - 500 << kNow - kDay + 500 << 0;
        // The half hour from kNow - kDay on is whole (0 to 1799 s); 500 s before it and 501 s
        // after it (1800 to 2300) are parts.
        QTest::newRow("faces, one half hour and both ends")
            << face << Items{} << QString() << kNow - kDay - 500 << kNow - kDay + 2300 << 3;
        // Both ends are included, so the -1 makes this exactly 48 whole half hours with no part
        // left over.
        QTest::newRow("faces, aligned bounds")
            << face << Items{} << QString() << kNow - 2 * kDay << kNow - kDay - 1 << 0;
        QTest::newRow("faces, female") << face << Items{{16, 0, "2"}} << QStringLiteral("gender = 2") << odd << oddEnd
                                       << 0;
        QTest::newRow("faces, female + sunglasses")
            << face << Items{{16, 0, "2"}, {35, 0, "2"}} << QStringLiteral("gender = 2 AND glasses = 2") << weekAgo
            << qint64(kNow) << 5;
        // Codes outside their table, here and in the next row, must match just the records that
        // hold that very number and not be folded into a neighbour.
        QTest::newRow("faces, a code below the table")
            << face << Items{{16, 0, "-1"}} << QStringLiteral("gender = -1") << weekAgo << qint64(kNow) << 0;
        QTest::newRow("faces, a code far beyond the table")
            << face << Items{{16, 0, "300"}} << QStringLiteral("gender = 300") << weekAgo << qint64(kNow) << 0;
        // Criteria are joined by AND and a record has one gender, so nothing can match; the SQL
        // condition 0 says the same.
        QTest::newRow("faces, two values of one key")
            << face << Items{{16, 0, "1"}, {16, 0, "2"}} << QStringLiteral("0") << weekAgo << qint64(kNow) << 0;
        // SQLite's LIKE ignores case for ASCII letters, so the service's camera match has to
        // ignore it too.
        QTest::newRow("faces, camera part")
            << face << Items{{4, 5, "e"}} << QStringLiteral("camera LIKE '%e%'") << weekAgo << qint64(kNow) << 0;
        QTest::newRow("faces, camera part and colour")
            << face << Items{{4, 5, "a"}, {37, 0, "4"}} << QStringLiteral("camera LIKE '%a%' AND upper_color = 4")
            << weekAgo << qint64(kNow) << 0;
        // A start beyond the last match gives an empty page while the total still counts the
        // matches.
        QTest::newRow("faces, past the last") << face << Items{{43, 0, "1"}} << QStringLiteral("bag = 1") << weekAgo
                                              << qint64(kNow) << 100000;
        QTest::newRow("faces, bounds reversed") << face << Items{} << QString() << qint64(kNow) << weekAgo << 0;
        QTest::newRow("non-motor, the week") << nonMotor << Items{} << QString() << weekAgo << qint64(kNow) << 0;
        QTest::newRow("non-motor, deep page") << nonMotor << Items{} << QString() << weekAgo << qint64(kNow) << 2500;
        // Keys 16 and 37 meant the face's own gender and colour above; for this kind they ask for
        // the rider's columns.
        QTest::newRow("non-motor, rider female + red")
            << nonMotor << Items{{16, 0, "2"}, {37, 0, "4"}} << QStringLiteral("r_gender = 2 AND r_upper_color = 4")
            << odd << oddEnd << 0;
        QTest::newRow("non-motor, direction and type")
            << nonMotor << Items{{33, 0, "3"}, {45, 0, "1"}} << QStringLiteral("direction = 3 AND nonmotor_type = 1")
            << weekAgo << qint64(kNow) << 0;
        // 0 is a value to look for, not the absence of a criterion.
        QTest::newRow("non-motor, rider bag 0") << nonMotor << Items{{43, 0, "0"}} << QStringLiteral("r_bag = 0")
                                                << weekAgo << qint64(kNow) << 10;
        QTest::newRow("vehicles, the week") << vehicle << Items{{47, 5, "1"}} << QString() << weekAgo << qint64(kNow)
                                            << 0;
        QTest::newRow("vehicles, deep page") << vehicle << Items{{47, 5, "1"}} << QString() << weekAgo << qint64(kNow)
                                             << 3000;
        QTest::newRow("vehicles, colour + type")
            << vehicle << Items{{22, 0, "1"}, {19, 0, "2"}} << QStringLiteral("vehicle_color = 1 AND vehicle_type = 2")
            << weekAgo << qint64(kNow) << 0;
        QTest::newRow("vehicles, plate part")
            << vehicle << Items{{18, 5, "A1"}} << QStringLiteral("instr(plate, 'A1') > 0") << odd << oddEnd << 0;
        // instr is case-sensitive, unlike LIKE, so the SQL asks for the capital letter that the
        // service has to match for "a".
        QTest::newRow("vehicles, plate part in small letters")
            << vehicle << Items{{18, 5, "a"}} << QStringLiteral("instr(plate, 'A') > 0") << weekAgo << qint64(kNow) << 7;
        QTest::newRow("vehicles, province") << vehicle << Items{{18, 5, "京"}} << QStringLiteral("instr(plate, '京') > 0")
                                            << weekAgo << qint64(kNow) << 0;
        // An empty part leaves the search unrestricted, hence no SQL condition.
        QTest::newRow("vehicles, empty plate part")
            << vehicle << Items{{18, 5, ""}} << QString() << weekAgo << qint64(kNow) << 0;
        // Unlike two codes, two plate parts can both hold: a plate with 1 somewhere before A
        // matches here, but not the part "A1".
        QTest::newRow("vehicles, two plate parts")
            << vehicle << Items{{18, 5, "A"}, {18, 5, "1"}} << QStringLiteral("instr(plate, 'A') > 0 AND instr(plate, '1') > 0")
            << weekAgo << qint64(kNow) << 0;
        QTest::newRow("vehicles, three makes")
            << vehicle << Items{{46, 9, "3,5,12"}} << QStringLiteral("logo_code IN ('3','5','12')") << weekAgo
            << qint64(kNow) << 0;
        // Makes are compared as text, so "05" does not find records of make "5".
        QTest::newRow("vehicles, a make written with a zero")
            << vehicle << Items{{46, 9, "05,12"}} << QStringLiteral("logo_code IN ('05','12')") << weekAgo
            << qint64(kNow) << 0;
        // The blank after the comma is not part of the second make.
        QTest::newRow("vehicles, makes and plate part")
            << vehicle << Items{{46, 9, "3, 5"}, {18, 5, "B"}}
            << QStringLiteral("logo_code IN ('3','5') AND instr(plate, 'B') > 0") << odd << oddEnd << 0;
    }
    void searches()
    {
        QFETCH(int, kind);
        QFETCH(Items, items);
        QFETCH(QString, where);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(int, start);
        agrees(kind, items, where, from, to, quint32(start));
        // A page that reaches over many half hours.
        agrees(kind, items, where, from, to, quint32(start), 150);
    }

    // The demo's history and the bulk stores.
    void countsKeptByWrites()
    {
        countsExact();
    }

    // The cap deletes the oldest records; their half hours are counted again.
    void countsKeptByTheCap()
    {
        const qint64 before = svc_test::MixedRecordCount(MIXED_RECORD_FACE);
        // With 5000 records before, the cap is 4300; 300 more are stored, and the count of 4300
        // afterwards means that 1000 had to go.
        svc_test::SetMixedRecordCap(before - 700);
        QCOMPARE(svc_test::StoreMixedRecords(MIXED_RECORD_FACE, 300, kNow - kDay, kNow, 99), 0);
        svc_test::SetMixedRecordCap(0);
        QCOMPARE(svc_test::MixedRecordCount(MIXED_RECORD_FACE), before - 700);
        countsExact();
        agrees(MIXED_RECORD_FACE, {}, QString(), kNow - 7 * kDay, kNow, 0);
        agrees(MIXED_RECORD_FACE, {{16, 0, "2"}}, QStringLiteral("gender = 2"), kNow - 7 * kDay, kNow, 0);
    }

    // Records written, changed and deleted by another program: the searches
    // still answer what the records hold, and the counts are built again.
    void otherWritersMarkCountsStale()
    {
        // The service is stopped while the file is changed, so the next start meets a store that
        // it did not write itself.
        m_svc->CleanupService();
        // One whole day, with the end left out. Ranges of a week reach over it on both sides and
        // mix changed with unchanged half hours.
        const QString span = QStringLiteral("snap_time >= %1 AND snap_time < %2").arg(kNow - 2 * kDay).arg(kNow - kDay);
        QVERIFY(RunOnStore(dbFile(), {QStringLiteral("DELETE FROM mixed_face_records WHERE ") + span,
                                      QStringLiteral("UPDATE mixed_vehicle_records SET plate = 'Z' || plate WHERE ") + span,
                                      QStringLiteral("INSERT INTO mixed_nonmotor_records (id, snap_time, chn_id, camera)"
                                                     " VALUES (9000000001, %1, 1, 'Elsewhere')")
                                          .arg(kNow - kDay - 5)}));
        {
            // The insertion shows in the count at the start.
            RawReader raw(dbFile());
            // Deleting faces and updating vehicles has marked kinds 1 and 3. The inserted
            // non-motor record has left no mark.
            QCOMPARE(raw.Column(QStringLiteral("SELECT kind FROM mixed_digest_stale ORDER BY kind")), (Keys{1, 3}));
        }
        QCOMPARE(m_svc->StartupService(), 0);
        agrees(MIXED_RECORD_FACE, {}, QString(), kNow - 7 * kDay, kNow, 0);
        agrees(MIXED_RECORD_VEHICLE, {{18, 5, "Z"}}, QStringLiteral("instr(plate, 'Z') > 0"), kNow - 7 * kDay, kNow, 0);
        agrees(MIXED_RECORD_NONMOTOR, {{4, 5, "Elsewhere"}}, QStringLiteral("camera LIKE '%Elsewhere%'"),
               kNow - 7 * kDay, kNow, 0);
        countsExact();
        sampleSearches();
    }

    // Damaged entries: the records answer, and the next start builds them
    // again.
    void damagedDigestBuiltAgain()
    {
        m_svc->CleanupService();
        // Cuts longer entries to their first three units but leaves n as it was, so the counts
        // still add up while the entries cannot be right.
        QVERIFY(RunOnStore(dbFile(), {QStringLiteral("UPDATE mixed_record_digest SET entries = substr(entries, 1, 3)"
                                                     " WHERE kind = 3 AND length(entries) > 5")}));
        QCOMPARE(m_svc->StartupService(), 0);
        agrees(MIXED_RECORD_VEHICLE, {{18, 5, "A"}}, QStringLiteral("instr(plate, 'A') > 0"), kNow - 7 * kDay, kNow, 0);
        {
            RawReader raw(dbFile());
            // After the search over the damaged entries their kind is listed as stale, which the
            // next start acts on.
            QCOMPARE(raw.Column(QStringLiteral("SELECT kind FROM mixed_digest_stale")), (Keys{3}));
        }
        m_svc->CleanupService();
        QCOMPARE(m_svc->StartupService(), 0);
        sampleSearches();
        countsExact();
        RawReader raw(dbFile());
        // countsExact() looks at n alone and would not notice entries still cut short; this does.
        QCOMPARE(raw.One(QStringLiteral("SELECT COUNT(*) FROM mixed_record_digest WHERE length(entries) < 9")), qint64(0));
    }

    // A store of before the kept counts gets them from its records.
    void olderStoreGetsCounts()
    {
        m_svc->CleanupService();
        QStringList sql;
        // These triggers belong to the record tables, which stay, so dropping the count tables
        // would not remove them.
        for (const char* table : {"mixed_face_records", "mixed_nonmotor_records", "mixed_vehicle_records"})
            for (const char* event : {"update", "delete"})
                sql << QStringLiteral("DROP TRIGGER %1_digest_%2").arg(QLatin1String(table), QLatin1String(event));
        // user_version is SQLite's number for the application's own use; set back to 106, it makes
        // the store pass for an older one at the next start.
        sql << QStringLiteral("DROP TABLE mixed_record_digest") << QStringLiteral("DROP TABLE mixed_digest_stale")
            << QStringLiteral("DROP TABLE mixed_digest_writer") << QStringLiteral("PRAGMA user_version = 106");
        QVERIFY(RunOnStore(dbFile(), sql));
        QCOMPARE(m_svc->StartupService(), 0);
        sampleSearches();
        countsExact();
    }
};

QTEST_MAIN(tst_MixedDigest)
#include "tst_mixed_digest.moc"
