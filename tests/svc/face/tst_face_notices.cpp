// The face libraries' notices: codes 88 to 91 (and 95 when tasks lose
// members) with their payloads, each once to an observer of groups 18 and
// 21, the caller's own changes included.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_test_util.h"

#include "svc/face/face_testseam.h"
#include "svc/resultcode.h"

#include <QMutex>
#include <QtTest>

using namespace face_test;

namespace {

// Keeps each notice as text, the id lists of 90 and 91 copied while valid.
class Recorder : public IObserver<CEventBean>
{
public:
    // Turns a notice into one line of text that the test can compare. Codes 90 and 91 become
    // "90[ids](lParam2)", the others "88(lParam1,lParam2)".
    void Update(CEventBean* e) override
    {
        QString text;
        if (e->nType == 90 || e->nType == 91) {
            // Only for codes 90 and 91 is lParam1 the address of an id list. For the others it is
            // a plain number, such as the library id in 88, and must not be read through a
            // pointer.
            const auto* ids = reinterpret_cast<const std::list<qint64>*>(e->lParam1);
            QStringList parts;
            for (qint64 id : *ids)
                parts << QString::number(id);
            text = QStringLiteral("%1[%2](%3)").arg(e->nType).arg(parts.join(QLatin1Char(','))).arg(e->lParam2);
        } else {
            text = QStringLiteral("%1(%2,%3)").arg(e->nType).arg(e->lParam1).arg(e->lParam2);
        }
        // The text is finished before the lock is taken, so Update holds the mutex for the append
        // alone and Take can run on another thread meanwhile.
        QMutexLocker lock(&m_mutex);
        m_notices << text;
    }
    // Hands over the notices and empties the store, so the next comparison sees only what came
    // later. The root case relies on this in the middle of its run.
    QStringList Take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList out = m_notices;
        m_notices.clear();
        return out;
    }

private:
    QMutex m_mutex;
    QStringList m_notices;
};

// Joins ids with commas as the Recorder does. The order given here is the order the notice must
// carry, because the texts are compared as they are.
QString ids(std::initializer_list<qint64> list)
{
    QStringList parts;
    for (qint64 id : list)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// Both ends are included: 37 to 56 gives the 20 ids of the Visitors library.
QString memberRange(int first, int last)
{
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts << QString::number(Member(n));
    return parts.join(QLatin1Char(','));
}

} // namespace

// Each row makes one change, or a few, and puts the texts it expects into a list. The end of
// notices(), common to the rows, then waits for delivery and compares the whole list, so a
// missing, doubled, extra or misplaced notice fails.
class tst_FaceNotices : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    Recorder m_recorder;
    std::list<tagEventGroup> m_groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QVERIFY(svc_test::WaitForEvents());
        // Attached last, after the wait, so that notices from startup and login are not recorded.
        QCOMPARE(m_svc->AttachServiceEvent(&m_recorder, m_groups), 0);
    }
    void cleanup()
    {
        // Detached with the same groups as it was attached. The recorder lives on across the rows,
        // so what a failed row left in it is dropped before the next one starts.
        m_svc->DetachServiceEvent(&m_recorder, m_groups);
        m_recorder.Take();
        LeaveDemoSite();
    }

    // The number selects the case in notices(), so the two must be kept in step.
    void notices_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("library added") << 0;
        QTest::newRow("library renamed") << 1;
        QTest::newRow("empty library deleted") << 2;
        QTest::newRow("library deleted with its members") << 3;
        QTest::newRow("root emptied") << 4;
        QTest::newRow("members added") << 5;
        QTest::newRow("members deleted") << 6;
        QTest::newRow("member edited") << 7;
        QTest::newRow("member assigned") << 8;
        QTest::newRow("member removed from a library") << 9;
        QTest::newRow("attribute edited") << 10;
        QTest::newRow("refused change") << 11;
        QTest::newRow("published by the client") << 12;
    }
    void notices()
    {
        QFETCH(int, which);
        QStringList expected;
        std::list<CBatchTaskResult> results;
        switch (which) {
        // The expected text is built after the call because FaceAddLib fills in the new id. In
        // code 88 the second value is 0 for added, 1 for deleted and 2 for renamed.
        case 0: {
            CFaceLibInfo lib;
            lib.m_strLibName = QStringLiteral("Notices");
            QCOMPARE(m_svc->FaceAddLib(lib), 0);
            expected << QStringLiteral("88(%1,0)").arg(lib.m_lLibId);
            break;
        }
        case 1: {
            CFaceLibInfo lib;
            QCOMPARE(m_svc->FaceGetLibInfo(kContractors, lib), 0);
            lib.m_strLibName = QStringLiteral("Suppliers");
            QCOMPARE(m_svc->FaceEditLib(lib), 0);
            expected << QStringLiteral("88(%1,2)").arg(kContractors);
            break;
        }
        // This library has no members, so 88 stands alone, without 90, 91 or 95.
        case 2:
            QCOMPARE(m_svc->FaceDeleteLib(kContractors, 1), 0);
            expected << QStringLiteral("88(%1,1)").arg(kContractors);
            break;
        // The 20 members go with their library. Code 91 names the root and the Watch List, which
        // shares members with Visitors, but not the deleted library.
        case 3:
            QCOMPARE(m_svc->FaceDeleteLib(kVisitors, 1), 0);
            expected << QStringLiteral("88(%1,1)").arg(kVisitors)
                     << QStringLiteral("90[%1](1)").arg(memberRange(37, 56))
                     << QStringLiteral("91[%1](0)").arg(ids({kRoot, kWatch})) << QStringLiteral("95(-1,0)");
            break;
        // The root is refused while its members are in use (see the refused changes), so both
        // tasks are switched off first. Their two 95 notices are taken out before the real
        // comparison.
        case 4:
            QCOMPARE(svc_test::SetFaceTaskStatus(kTaskWatch, 0), 0);
            QCOMPARE(svc_test::SetFaceTaskStatus(kTaskStaff, 0), 0);
            QVERIFY(svc_test::WaitForEvents());
            QCOMPARE(m_recorder.Take(), (QStringList{"95(-1,0)", "95(-1,0)"}));
            QCOMPARE(m_svc->FaceDeleteLib(kRoot, 1), 0);
            expected << QStringLiteral("88(1,1)") << QStringLiteral("90[%1](1)").arg(memberRange(1, 68))
                     << QStringLiteral("91[%1](0)").arg(ids({kRoot, kStaff, kVisitors, kWatch}))
                     << QStringLiteral("95(-1,0)");
            break;
        // The blank name in the middle is refused and the call answers a failure, yet the other
        // two are stored. Code 90 therefore lists only the first and the last result.
        case 5: {
            std::list<CFaceInfo> faces{Person("Notice A", "NOTE01"), Person("  ", "NOTE02"), Person("Notice C", "NOTE03")};
            QCOMPARE(m_svc->BatchAddFace(kContractors, faces, results), int(SVC_ERR_FAILED));
            expected << QStringLiteral("90[%1](0)").arg(ids({results.front().lResultId, results.back().lResultId}))
                     << QStringLiteral("91[%1](0)").arg(ids({kRoot, kContractors}));
            break;
        }
        // Member(900) makes the call answer "not found", but Member(52) is deleted all the same.
        // It was in the Watch List too, so that library is named and a 95 follows.
        case 6: {
            std::list<qint64> faces{Member(52), Member(900)};
            QCOMPARE(m_svc->BatchFaceDelete(kVisitors, faces, results), int(SVC_ERR_NOT_FOUND));
            expected << QStringLiteral("90[%1](1)").arg(Member(52))
                     << QStringLiteral("91[%1](0)").arg(ids({kRoot, kVisitors, kWatch})) << QStringLiteral("95(-1,0)");
            break;
        }
        // An edit moves no one between libraries, so no 91 is expected.
        case 7: {
            CFaceInfo f;
            QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), f), 0);
            f.m_strName = "Edited";
            QCOMPARE(m_svc->FaceEditInfo(f), 0);
            expected << QStringLiteral("90[%1](1)").arg(Member(40));
            break;
        }
        // The member gains a library and keeps the old ones; only the library joined appears in
        // 91.
        case 8: {
            std::list<qint64> faces{Member(40)};
            QCOMPARE(m_svc->FaceWipeFaceInfo(faces, kContractors, results), 0);
            expected << QStringLiteral("90[%1](1)").arg(Member(40)) << QStringLiteral("91[%1](0)").arg(kContractors);
            break;
        }
        // The member itself stays, so the root is not named, and no 95 is expected, unlike when
        // the same member is deleted.
        case 9: {
            std::list<qint64> faces{Member(52)};
            QCOMPARE(m_svc->FaceWipeFaceCancel(faces, kWatch, results), 0);
            expected << QStringLiteral("90[%1](1)").arg(Member(52)) << QStringLiteral("91[%1](0)").arg(kWatch);
            break;
        }
        case 10: {
            CCustomProperty p;
            QCOMPARE(m_svc->FaceGetPropertyInfo(4, p), 0);
            p.m_nEnable = 1;
            QCOMPARE(m_svc->FaceEditProperty(p), 0);
            expected << QStringLiteral("89(4,0)");
            break;
        }
        // Three refusals in a row leave the expected list empty: a refused change must send
        // nothing.
        case 11: {
            CFaceLibInfo lib;
            lib.m_strLibName = QStringLiteral("Staff");
            QCOMPARE(m_svc->FaceAddLib(lib), int(SVC_ERR_NAME_EXISTS));
            QCOMPARE(m_svc->FaceDeleteLib(kWatch, 1), int(SVC_ERR_LIBRARY_IN_USE));
            QCOMPARE(m_svc->FaceDeleteLib(kRoot, 1), int(SVC_ERR_MEMBERS_IN_USE));
            break;
        }
        case 12:
            CServiceManager::ReportEventW(CEventBean(88, -1, 0, -1), EVENT_GROUP_FACE_TASK);
            CServiceManager::ReportEventW(CEventBean(95, -1, 0, -1), EVENT_GROUP_FACE_TASK);
            expected << QStringLiteral("88(-1,0)") << QStringLiteral("95(-1,0)");
            break;
        }
        // Delivery may come after the call has returned, so the list is read only once the events
        // are through.
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_recorder.Take(), expected);
    }
};

QTEST_GUILESS_MAIN(tst_FaceNotices)
#include "tst_face_notices.moc"
