// Face members found by their ID number's key: the member search reads the
// keys as a set (a whole number through an index), or, for a part of a
// number in a library, with the library's own members; never one key per
// member it walks. The record search by a whole number reads the keys
// through an index too.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_test_util.h"
#include "tests/svc/store_statements.h"

#include "svc/core/idkey.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/resultcode.h"

#include <QtTest>

using namespace face_test;
using store_statements::Statements;

namespace face_member_keys {

constexpr N_TIME_T kInstant = 1800000000;

// Whether a plan line reads the keys by their number through an index.
bool ByNumberIndex(const QString& line)
{
    return QRegularExpression(QStringLiteral("^\\s*SEARCH (k|face_member_keys) USING (COVERING )?INDEX \\w+ \\(id_key=\\?\\)"))
        .match(line)
        .hasMatch();
}

} // namespace face_member_keys

using namespace face_member_keys;

class tst_FaceMemberKeys : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        svc_test::SetClock([] { return kInstant; });
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        LeaveDemoSite();
        svc_test::SetClock(nullptr);
    }

    void memberSearch_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("number");
        QTest::newRow("root, whole number") << kRoot << 0 << "TEST000101";
        QTest::newRow("root, another spelling") << kRoot << 0 << "test-000101";
        QTest::newRow("root, part of numbers") << kRoot << 5 << "DEMOP";
        QTest::newRow("library, whole number") << kStaff << 0 << "TEST000101";
        QTest::newRow("library, number of another library") << kVisitors << 0 << "TEST000101";
        QTest::newRow("library, part of numbers") << kStaff << 5 << "DEMOP";
    }
    void memberSearch()
    {
        QFETCH(qint64, lib);
        QFETCH(int, op);
        QFETCH(QString, number);
        // What the search must find, from every member of the library.
        QList<qint64> expected;
        int all = 0;
        std::list<CFaceInfo> members;
        QCOMPARE(m_svc->FaceQueryLib(lib, Cond(0, 1000), all, members), 0);
        QCOMPARE(int(members.size()), all);
        const QString key = IdKey::Key(number);
        for (const CFaceInfo& f : members) {
            const QString memberKey = IdKey::Key(QString::fromStdString(f.m_strIdNo));
            if (op == 0 ? memberKey == key : memberKey.contains(key))
                expected << f.m_lFaceId;
        }
        int rc = -1, found = -1;
        std::list<CFaceInfo> page;
        const Statements watched = svc_test::WatchStoreStatements(
            [&] { rc = m_svc->FaceQueryLib(lib, Cond(0, 32, {Item(15, op, number.toStdString())}), found, page); });
        QCOMPARE(rc, 0);
        QCOMPARE(found, expected.size());
        QCOMPARE(IdsOf(page), expected);
        const Statements searches = store_statements::Naming(watched, QStringLiteral("face_member_keys"));
        QCOMPARE(searches.size(), expected.isEmpty() ? 1 : 2);  // the count, and the page when there is one
        const QStringList walked{"m", "face_members", "lm", "face_lib_members"};
        const QStringList keys{"k", "ik", "face_member_keys"};
        for (const svc_test::StoreStatement& s : searches) {
            const QString text = store_statements::Describe({s});
            for (const QString& line : s.plan)
                QVERIFY2(!store_statements::Scans(line, walked), qPrintable(text));
            QVERIFY2(store_statements::ReadsPerRow(s.plan, keys).isEmpty(), qPrintable(text));
            if (op == 0)
                QVERIFY2(std::any_of(s.plan.begin(), s.plan.end(), ByNumberIndex), qPrintable(text));
        }
    }

    // Match alarms of a whole number: its members through the keys' index.
    void recordSearchByNumber()
    {
        CAlarmQueryCond cond;
        cond.nStart = 0;
        cond.nCount = 100;
        cond.lstItem = {{6, 0, "911"}, {15, 0, "TEST000101"}, {5, 7, std::string()}};
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> page;
        int rc = -1;
        const Statements watched = svc_test::WatchStoreStatements(
            [&] { rc = m_svc->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, total, page); });
        QCOMPARE(rc, 0);
        QVERIFY(total > 0);
        for (const CFaceRecordLogInfo& r : page)
            QCOMPARE(r.strIdNo, std::string("TEST000101"));
        const Statements searches = store_statements::Naming(watched, QStringLiteral("face_member_keys"));
        QVERIFY(!searches.isEmpty());
        for (const svc_test::StoreStatement& s : searches)
            QVERIFY2(std::any_of(s.plan.begin(), s.plan.end(), ByNumberIndex), qPrintable(store_statements::Describe({s})));
    }
};

QTEST_GUILESS_MAIN(tst_FaceMemberKeys)
#include "tst_face_member_keys.moc"
