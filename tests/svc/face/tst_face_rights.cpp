// Rights of the face operations: changes need permission 20, reads any of
// 20 to 24; a refusal answers 5070 and changes nothing.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_test_util.h"

#include "svc/resultcode.h"
#include "svc/session/session_testseam.h"
#include "tests/rights_matrix.h"

#include <QtTest>
#include <functional>

using namespace face_test;

namespace {

// One call to the service with arguments that are valid in the demo store, so that a missing
// permission is the only reason to refuse it. The change flag says whether success must alter the
// store.
struct Operation
{
    const char* name;
    bool change;
    std::function<int(CServiceManager*)> call;
};

// Built once and then kept, because a test row refers to its operation by the position in this
// list.
const QList<Operation>& operations()
{
    static const QList<Operation> ops = {
        {"FaceAddLib", true, [](CServiceManager* s) {
             CFaceLibInfo lib;
             lib.m_strLibName = QStringLiteral("Rights");
             return s->FaceAddLib(lib);
         }},
        {"FaceEditLib", true, [](CServiceManager* s) {
             CFaceLibInfo lib;
             lib.m_lLibId = kContractors;
             lib.m_strLibName = QStringLiteral("Renamed");
             return s->FaceEditLib(lib);
         }},
        {"FaceDeleteLib", true, [](CServiceManager* s) { return s->FaceDeleteLib(kContractors, 0); }},
        {"BatchAddFace", true, [](CServiceManager* s) {
             std::list<CFaceInfo> faces{Person("Rights Test", "RIGHT01")};
             std::list<CBatchTaskResult> results;
             // The single result must repeat the call's own code. If it doesn't, -1 is answered,
             // which is neither success nor the refusal, and the row fails.
             const int rc = s->BatchAddFace(kVisitors, faces, results);
             return results.size() == 1 && results.front().nResult == rc ? rc : -1;
         }},
        {"FaceEditInfo", true, [](CServiceManager* s) {
             CFaceInfo f;
             // A role without any face right is refused this read as well, and its code is not
             // looked at. The id is therefore set by hand, so that the edit always concerns an
             // existing member.
             s->FaceGetMemberInfo(Member(40), f);
             f.m_lFaceId = Member(40);
             f.m_strName = "Edited";
             return s->FaceEditInfo(f);
         }},
        {"BatchFaceDelete", true, [](CServiceManager* s) {
             std::list<qint64> ids{Member(40)};
             std::list<CBatchTaskResult> results;
             const int rc = s->BatchFaceDelete(kVisitors, ids, results);
             return results.size() == 1 && results.front().nResult == rc ? rc : -1;
         }},
        {"FaceWipeFaceInfo", true, [](CServiceManager* s) {
             std::list<qint64> ids{Member(40)};
             std::list<CBatchTaskResult> results;
             const int rc = s->FaceWipeFaceInfo(ids, kContractors, results);
             return results.size() == 1 && results.front().nResult == rc ? rc : -1;
         }},
        {"FaceWipeFaceCancel", true, [](CServiceManager* s) {
             // Member(52) is in the Watch List, so with the right in place there is something to
             // remove.
             std::list<qint64> ids{Member(52)};
             std::list<CBatchTaskResult> results;
             const int rc = s->FaceWipeFaceCancel(ids, kWatch, results);
             return results.size() == 1 && results.front().nResult == rc ? rc : -1;
         }},
        {"FaceEditProperty", true, [](CServiceManager* s) {
             CCustomProperty p;
             p.m_lPropertyId = 4;
             p.m_nEnable = 1;
             p.m_strName = "Plate";
             return s->FaceEditProperty(p);
         }},
        {"FaceGetAllLib", false, [](CServiceManager* s) {
             std::list<CFaceLibInfo> libs;
             const int rc = s->FaceGetAllLib(libs);
             // The five libraries are counted only on success; a refusal must come through as its
             // own code and not as -1.
             return rc == 0 && libs.size() != 5 ? -1 : rc;
         }},
        {"FaceQueryLib", false, [](CServiceManager* s) {
             int total = 0;
             std::list<CFaceInfo> page;
             const int rc = s->FaceQueryLib(kStaff, Cond(0, 32), total, page);
             return rc == 0 && total != 36 ? -1 : rc;
         }},
        {"FaceGetMemberInfo", false, [](CServiceManager* s) {
             CFaceInfo f;
             return s->FaceGetMemberInfo(Member(1), f);
         }},
        {"GetAllCustomProperty", false, [](CServiceManager* s) {
             std::list<CCustomProperty> props;
             return s->GetAllCustomProperty(props);
         }},
        {"InitCustomProperty, nothing missing", false, [](CServiceManager* s) {
             // All five attributes exist already, so nothing is written. That is why the row
             // counts as a read and the store must stay as it was.
             return s->InitCustomProperty(DefaultAttributes({1, 2, 3, 4, 5}));
         }},
        {"FaceGetTaskListAll", false, [](CServiceManager* s) {
             std::list<CFaceTaskInfo> tasks;
             return s->FaceGetTaskListAll(tasks);
         }},
        {"isFaceLibMonitor", false, [](CServiceManager* s) {
             // The answer is only yes or no. The Watch List is monitored in the demo, so a "no"
             // can be taken for the refusal and turned into its code.
             return s->isFaceLibMonitor(kWatch) ? 0 : int(SVC_ERR_NO_PERMISSION);
         }},
    };
    return ops;
}

} // namespace

// Each row is one role with one operation. The rows come from rights_matrix, which also supplies
// the code to expect, and rights() then looks at both the answer and the store.
class tst_FaceRights : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // No one logs in here: the row first sets the permissions and logs in afterwards.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
    }
    void cleanup() { LeaveDemoSite(); }

    void rights_data()
    {
        // Changes need 20, reads any face right.
        const QList<rights_matrix::Op> ops =
            rights_matrix::ChangesAndReads(operations(), {{20}, {}}, {{}, rights_matrix::Span(20, 24)});
        // Role {20} may do everything listed. Roles {21} and {24} may read but not change. In the
        // last role 25 lies just outside the span of 20 to 24, so even the reads are refused.
        rights_matrix::AddRows({{QStringLiteral("library management"), {20}},
                                {QStringLiteral("monitoring tasks only"), {21}},
                                {QStringLiteral("pass-thru records only"), {24}},
                                {QStringLiteral("no face right"), {0, 1, 25}}},
                               ops);
    }
    void rights()
    {
        const rights_matrix::Row row = rights_matrix::Fetch();
        const int op = row.op;
        const int rc = row.rc;
        // Set before the login, so that the operator's session can't have begun under the
        // permissions of an earlier role.
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(row.permissions.begin(), row.permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // Taken after the permissions and the login, so that only the operation itself can account
        // for a difference.
        const QByteArray before = svc_test::StoreFingerprint();
        QCOMPARE(operations().at(op).call(m_svc), rc);
        // Refusals and reads must leave the fingerprint alone. A change that answers 0 must alter
        // it, which catches a call that reports success and does nothing.
        if (rc != 0 || !operations().at(op).change)
            QCOMPARE(svc_test::StoreFingerprint(), before);
        else
            QVERIFY(svc_test::StoreFingerprint() != before);
    }
};

QTEST_GUILESS_MAIN(tst_FaceRights)
#include "tst_face_rights.moc"
