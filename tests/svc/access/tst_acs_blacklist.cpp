// The blacklist in the service: numbers in their normal form and checked,
// a second entry of one type and number refused, unknown types kept, 64-bit
// ids through modify and delete, notice 87 after each change only, rights and log lines
// without document numbers.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/access/access_testseam.h"

#include <QtTest>

namespace {

// The first id a test gets, 2^32 + 7. Its low 32 bits are 7, so an id cut to 32 bits on the way
// names no entry and the lookup fails visibly.
constexpr qint64 kBig = (qint64(1) << 32) + 7;

// Flattens the list to "type:number" strings such as "3:C3", so one comparison covers count,
// order, type and stored number. The ids are left out and checked separately.
QStringList entries(const QList<CAcsBlackListInfo>& lst)
{
    QStringList out;
    for (const CAcsBlackListInfo& b : lst)
        out << QStringLiteral("%1:%2").arg(b.nIdType).arg(QString::fromStdString(b.strIdNo));
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with admin signed in
// and an empty blacklist. Tests that count notices call WaitForEvents() before they read or clear
// m_events.
class tst_AcsBlackList : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        svc_test::StartLogCapture();
        StartListening(EVENT_GROUP_ACCESS);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // With the last id set to kBig - 1, the next entry gets kBig. The deletion below must not
        // set the counter back, since add() expects exactly kBig.
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_blacklist"), kBig - 1), 0);
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        std::list<CBatchTaskResult> items;
        for (const CAcsBlackListInfo& b : lst) {
            CBatchTaskResult r;
            r.lId = b.uId;
            items.push_back(r);
        }
        if (!items.empty())
            QCOMPARE(m_svc->AcsDeletePersonBlackList(items), 0);
        // The deletion may raise a notice of its own. Waiting first and clearing afterwards keeps
        // it out of the test's counts; in the other order a late one could slip in.
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
    }
    void cleanup()
    {
        StopListening();
        svc_test::StopLogCapture();
    }

    // rc is the expected answer and stored the number expected in the list. Rows that expect a
    // refusal leave stored empty, because add() returns before comparing it.
    void add_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << 0 << "123" << 0 << "123";
        QTest::newRow("spaces trimmed") << 0 << " 123 " << 0 << "123";
        QTest::newRow("tab trimmed") << 2 << "\tP77\t" << 0 << "P77";
        QTest::newRow("inner space removed") << 3 << "AB 12" << 0 << "AB12";
        QTest::newRow("lower case raised") << 3 << "ab12" << 0 << "AB12";
        QTest::newRow("unknown type kept") << 7 << "X1" << 0 << "X1";
        QTest::newRow("32 characters") << 0 << QString(32, 'a') << 0 << QString(32, 'A');
        // 35 characters as typed, but 32 once the three inner spaces are gone: the length limit
        // applies to the normal form.
        QTest::newRow("32 characters with spaces") << 0 << QString(16, 'a') + "   " + QString(16, 'b') << 0
                                                   << QString(16, 'A') + QString(16, 'B');
        QTest::newRow("33 characters") << 0 << QString(33, 'a') << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("empty") << 0 << "" << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("one space") << 0 << " " << int(SVC_ERR_INVALID_PARAM) << "";
        // The literal is split because a hex escape swallows every hex digit that follows, so an
        // unsplit 3 would become part of the control character. The Chinese row is split for the
        // same reason.
        QTest::newRow("control character") << 0 << "12\x01" "3" << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("chinese") << 0 << QString::fromUtf8("\xe4\xb8\xad" "12") << 0 << QString::fromUtf8("\xe4\xb8\xad" "12");
    }
    void add()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(int, rc);
        QFETCH(QString, stored);
        CAcsBlackListInfo info;
        info.uId = 5; // ignored on add
        info.nIdType = type;
        info.strIdNo = number.toStdString();
        // info is passed by reference: on success the service overwrites the 5 with the new id,
        // which is compared with kBig further down.
        QCOMPARE(m_svc->AcsAddPersonBlackList(info), rc);
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        QVERIFY(svc_test::WaitForEvents());
        if (rc != 0) {
            QVERIFY(lst.isEmpty());
            QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 0);
            return;
        }
        QCOMPARE(entries(lst), QStringList{QStringLiteral("%1:%2").arg(type).arg(stored)});
        QCOMPARE(info.uId, kBig);
        QCOMPARE(lst.first().uId, kBig);
        QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 1);
    }

    // Each row is tried as the second entry, after type 0 with number 123. Type and number count
    // together: 123 under type 2 is accepted, and so is 1234 under type 0.
    void duplicate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("rc");
        QTest::newRow("same") << 0 << "123" << int(SVC_ERR_ALREADY_BLACKLISTED);
        QTest::newRow("same after trimming") << 0 << " 123" << int(SVC_ERR_ALREADY_BLACKLISTED);
        QTest::newRow("other type") << 2 << "123" << 0;
        QTest::newRow("other number") << 0 << "1234" << 0;
    }
    void duplicate()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(int, rc);
        CAcsBlackListInfo first;
        first.strIdNo = "123";
        QCOMPARE(m_svc->AcsAddPersonBlackList(first), 0);
        CAcsBlackListInfo second;
        second.nIdType = type;
        second.strIdNo = number.toStdString();
        QCOMPARE(m_svc->AcsAddPersonBlackList(second), rc);
        // A change onto the first entry's document is refused as well.
        if (rc == 0) {
            // The successful add gave second its own id, so this change addresses its own row and
            // fails only because type 0 with "123 ", trimmed to 123, already belongs to first.
            second.nIdType = 0;
            second.strIdNo = "123 ";
            QCOMPARE(m_svc->AcsModifyPersonBlackList(second), int(SVC_ERR_ALREADY_BLACKLISTED));
        }
        // Changing an entry onto itself is no conflict.
        first.strIdNo = " 123";
        QCOMPARE(m_svc->AcsModifyPersonBlackList(first), 0);
    }

    void modifyAndDelete()
    {
        CAcsBlackListInfo a, b;
        a.strIdNo = "A1";
        b.nIdType = 99;
        b.strIdNo = "B2";
        QCOMPARE(m_svc->AcsAddPersonBlackList(a), 0);
        QCOMPARE(m_svc->AcsAddPersonBlackList(b), 0);
        QVERIFY(a.uId > qint64(0xFFFFFFFF));
        QCOMPARE(b.uId, a.uId + 1);
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
        // A fresh object that borrows only the id of b. Type and number are replaced together, so
        // 99:B2 becomes 3:C3.
        CAcsBlackListInfo change;
        change.uId = b.uId;
        change.nIdType = 3;
        change.strIdNo = " C3 ";
        QCOMPARE(m_svc->AcsModifyPersonBlackList(change), 0);
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        QCOMPARE(entries(lst), (QStringList{"0:A1", "3:C3"}));
        // The low 32 bits name no entry.
        change.uId = b.uId & 0xFFFFFFFF;
        QCOMPARE(m_svc->AcsModifyPersonBlackList(change), int(SVC_ERR_NOT_FOUND));
        change.uId = 0;
        QCOMPARE(m_svc->AcsModifyPersonBlackList(change), int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        // Three changes were tried and one succeeded; the two refused ones add no notice.
        QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 1);
        m_events.Clear();

        std::list<CBatchTaskResult> items(3);
        items.front().lId = a.uId;
        std::next(items.begin())->lId = qint32(a.uId); // narrowed: no entry
        items.back().lId = b.uId;
        // The batch answers 0 although its middle item fails, so a caller has to read nResult of
        // each item to learn what happened to it.
        QCOMPARE(m_svc->AcsDeletePersonBlackList(items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(std::next(items.begin())->nResult, int(SVC_ERR_NOT_FOUND));
        QCOMPARE(items.back().nResult, 0);
        m_svc->AcsGetBlackListList(lst);
        QVERIFY(lst.isEmpty());
        QVERIFY(svc_test::WaitForEvents());
        // Two entries went in this call but one notice came: it is raised per call, not per entry.
        QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 1);
        // Nothing deleted, no notice.
        m_events.Clear();
        QCOMPARE(m_svc->AcsDeletePersonBlackList(items), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 0);
    }

    void rightsAndLog()
    {
        // Lines of this test only: the demo site's entries were deleted before.
        auto blacklistLines = [this] {
            unsigned count = 0;
            m_svc->LogQueryElement("", &count);
            std::list<CLogBean> logs;
            m_svc->LogGetElement(0, 0, logs);
            int n = 0;
            for (const CLogBean& b : logs)
                n += b.nLogCode >= 310 && b.nLogCode <= 312;
            return n;
        };
        // Log lines outlive the entries they tell of, so the earlier ones are counted here and cut
        // off later by mid(before).
        const int before = blacklistLines();
        CAcsBlackListInfo kept;
        kept.strIdNo = "SECRET-4711";
        QCOMPARE(m_svc->AcsAddPersonBlackList(kept), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        QVERIFY(lst.isEmpty());
        CAcsBlackListInfo info;
        info.strIdNo = "999";
        QCOMPARE(m_svc->AcsAddPersonBlackList(info), int(SVC_ERR_NO_PERMISSION));
        // The id of an existing entry, so that the refusal must come from the missing right and
        // not from an unknown id.
        info.uId = kept.uId;
        QCOMPARE(m_svc->AcsModifyPersonBlackList(info), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kept.uId;
        QCOMPARE(m_svc->AcsDeletePersonBlackList(items), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        m_svc->AcsGetBlackListList(lst);
        // The entry is as admin left it: none of the operator's three calls had an effect.
        QCOMPARE(entries(lst), QStringList{"0:SECRET-4711"});

        unsigned count = 0;
        m_svc->LogQueryElement("", &count);
        std::list<CLogBean> logs;
        m_svc->LogGetElement(0, 0, logs);
        QList<QPair<int, int>> lines;
        for (const CLogBean& b : logs) {
            if (b.nLogCode >= 310 && b.nLogCode <= 312) {
                // The log arrives newest first. Prepending turns it into call order, which
                // mid(before) needs to drop the older lines from the front: with before at 2 and
                // six lines, the last four stay.
                lines.prepend({b.nLogCode, b.nResult});
                QVERIFY(!QString::fromStdString(b.strParam1 + b.strParam2).contains(QLatin1String("SECRET")));
            }
        }
        lines = lines.mid(before);
        // The codes follow the calls above: 310 for add, 311 for change, 312 for delete. Refused
        // calls are logged too, with their error as the result.
        QCOMPARE(lines, (QList<QPair<int, int>>{{310, 0}, {310, int(SVC_ERR_NO_PERMISSION)},
                                                {311, int(SVC_ERR_NO_PERMISSION)}, {312, int(SVC_ERR_NO_PERMISSION)}}));
        for (const auto& l : svc_test::CapturedLog())
            QVERIFY2(!l.text.contains(QLatin1String("SECRET")), qPrintable(l.text));
    }
};

QTEST_MAIN(tst_AcsBlackList)
#include "tst_acs_blacklist.moc"
