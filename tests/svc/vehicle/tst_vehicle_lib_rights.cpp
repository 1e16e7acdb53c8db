// Rights of the vehicle library operations: changes need permission 25,
// reads any of 25 to 29; a refusal answers 5070, changes nothing and sends
// no notice.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/vehicle/vehiclelib_test_util.h"
#include "tests/svc/video/av_test_util.h"

#include "svc/resultcode.h"
#include "svc/session/session_testseam.h"
#include "tests/rights_matrix.h"

#include <QtTest>
#include <functional>

using namespace vehiclelib_test;

namespace {

// One row of the rights table. The call returns the operation's own code, so a refusal can be
// compared directly, or -1 when the code was 0 but the answer did not fit the demo data.
struct Operation
{
    const char* name;
    // Selects the rights the operation needs and, when it succeeds, whether the store must differ
    // and a notice must arrive.
    bool change;
    std::function<int(CServiceManager*)> call;
};

// A batch's code when every item carries it, else -1.
int batchCode(int rc, const std::list<CBatchTaskResult>& results, size_t items)
{
    // -1 equals no expected code, so a refused batch with missing items fails the test even if the
    // call itself returned 5070.
    if (results.size() != items)
        return -1;
    for (const CBatchTaskResult& r : results)
        if (r.nResult != rc)
            return -1;
    return rc;
}

// Built once, so a position in the list means the same operation in rights_data(), which makes the
// rows, and in rights(), which runs them.
const QList<Operation>& operations()
{
    static const QList<Operation> ops = {
        {"VehicleAddLib", true, [](CServiceManager* s) {
             CVehicleLibInfo lib;
             lib.strLibName = "Rights";
             return s->VehicleAddLib(lib);
         }},
        {"VehicleEditLib", true, [](CServiceManager* s) {
             CVehicleLibInfo lib;
             lib.lLibId = kStaff;
             lib.strLibName = "Renamed";
             return s->VehicleEditLib(lib);
         }},
        {"VehicleDeleteLib", true, [](CServiceManager* s) { return s->VehicleDeleteLib(kStaff, 1); }},
        {"VehicleDeleteLib (root)", true, [](CServiceManager* s) { return s->VehicleDeleteLib(kRoot, 0); }},
        {"BatchAddVehicle", true, [](CServiceManager* s) {
             std::list<CVehicleInfo> v{Vehicle("京R00001", 4, 1, 0), Vehicle("京R00002", 4, 1, 1)};
             std::list<CBatchTaskResult> results;
             const int rc = s->BatchAddVehicle(kVisitors, v, results);
             return batchCode(rc, results, 2);
         }},
        {"VehicleEditMemberInfo", true, [](CServiceManager* s) {
             CVehicleInfo v;
             // The result is not looked at: without any vehicle right this read is refused too and
             // v stays at its defaults, yet the edit still has to answer with the refusal code.
             // With 26 or 29 the read works and only the edit is refused.
             s->VehicleGetMemberInfo(Member(9), v);
             v.strPlateNo = "京R99999";
             return s->VehicleEditMemberInfo(v);
         }},
        {"BatchVehicleDelete", true, [](CServiceManager* s) {
             std::list<qint64> ids{Member(9)};
             std::list<CBatchTaskResult> results;
             const int rc = s->BatchVehicleDelete(ids, results);
             return batchCode(rc, results, 1);
         }},
        {"VehicleWipeVehicleInfo", true, [](CServiceManager* s) {
             std::list<qint64> ids{Member(9)};
             std::list<CBatchTaskResult> results;
             const int rc = s->VehicleWipeVehicleInfo(ids, kEmpty, results);
             return batchCode(rc, results, 1);
         }},
        {"VehicleWipeInfoCancel", true, [](CServiceManager* s) {
             std::list<qint64> ids{Member(9)};
             std::list<CBatchTaskResult> results;
             // Member 9 belongs to "Suspects". Removing it from a library without it would also
             // answer 0 but change nothing, and the check for a changed store would fail.
             const int rc = s->VehicleWipeInfoCancel(ids, kSuspects, results);
             return batchCode(rc, results, 1);
         }},
        {"VehicleGetAllLib", false, [](CServiceManager* s) {
             std::list<CVehicleLibInfo> libs;
             const int rc = s->VehicleGetAllLib(libs);
             // The content is judged only on success, so a refusal code passes through unchanged.
             return rc == 0 && libs.size() != 6 ? -1 : rc;
         }},
        {"VehicleGetLibInfo", false, [](CServiceManager* s) {
             CVehicleLibInfo lib;
             const int rc = s->VehicleGetLibInfo(kStaff, lib);
             return rc == 0 && lib.nVehicleCount != 50 ? -1 : rc;
         }},
        {"VehicleQueryLib", false, [](CServiceManager* s) {
             int total = 0;
             std::list<CVehicleInfo> page;
             const int rc = s->VehicleQueryLib(Cond(0, 16), kRoot, total, page);
             return rc == 0 && (total != 200 || page.size() != 16) ? -1 : rc;
         }},
        {"VehicleQueryElement", false, [](CServiceManager* s) {
             int total = 0;
             const int rc = s->VehicleQueryElement(Cond(0, 16), kStolen, total);
             return rc == 0 && total != 50 ? -1 : rc;
         }},
        {"VehicleGetElement", false, [](CServiceManager* s) {
             std::list<CVehicleInfo> page;
             const int rc = s->VehicleGetElement(0, 1, kStolen, page);
             return rc == 0 && page.size() != 1 ? -1 : rc;
         }},
        {"VehicleGetMemberInfo", false, [](CServiceManager* s) {
             CVehicleInfo v;
             return s->VehicleGetMemberInfo(Member(9), v);
         }},
    };
    return ops;
}

} // namespace

// Runs each operation as the operator under different permission sets and compares code, stored
// data and notices. The recorder is shared by all rows.
class tst_VehicleLibRights : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    PlayEventRecorder m_events;

private slots:
    // No login here: rights() first sets the role's permissions and then logs in with them.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
    }
    // Detaches before clearing, so that no late notice lands in the emptied recorder. Notices left
    // from one row would make the next refused row look like a change.
    void cleanup()
    {
        m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_VEHICLE_LIB);
        m_events.Clear();
        LeaveDemoSite();
    }

    void rights_data()
    {
        // Changes need 25, reads any vehicle right.
        const QList<rights_matrix::Op> ops =
            rights_matrix::ChangesAndReads(operations(), {{25}, {}}, {{}, rights_matrix::Span(25, 29)});
        // 24 and 30 lie just outside the range 25 to 29; 26 and 29 are the two ends of the part
        // that may read but not change.
        rights_matrix::AddRows({{QStringLiteral("library management"), {25}},
                                {QStringLiteral("vehicle monitoring and records"), {26, 29}},
                                {QStringLiteral("no vehicle right"), {0, 1, 20, 24, 30}}},
                               ops);
    }
    void rights()
    {
        const rights_matrix::Row row = rights_matrix::Fetch();
        const int op = row.op;
        const int rc = row.rc;
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(row.permissions.begin(), row.permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // Lets the notices of the steps so far run out before the recorder is attached, so that it
        // sees those of the operation alone.
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_VEHICLE_LIB), 0);
        // Taken after the role change and the login, which leaves only the operation between the
        // two fingerprints.
        const QByteArray before = svc_test::StoreFingerprint();
        QCOMPARE(operations().at(op).call(m_svc), rc);
        // Notices may arrive after the call has returned; without the wait the check for an empty
        // recorder could come too early.
        QVERIFY(svc_test::WaitForEvents());
        // A permitted read and a refused change both count as unchanged, so reads are also shown
        // to leave the store alone.
        const bool changed = rc == 0 && operations().at(op).change;
        QCOMPARE(svc_test::StoreFingerprint() != before, changed);
        QCOMPARE(!m_events.Events().isEmpty(), changed);
    }
};

QTEST_GUILESS_MAIN(tst_VehicleLibRights)
#include "tst_vehicle_lib_rights.moc"
