// Face libraries and members through the service: libraries, members,
// queries and paging, attributes and tasks.

#include "tests/svc/demosite_fixture.h"

#include "svc/face_testseam.h"
#include "svc/face/face_portrait.h"
#include "svc/resultcode.h"

#include <QtTest>

namespace {

CFaceInfo person(const std::string& name, const std::string& idNo, int gender = 1, quint64 identity = 7)
{
    CFaceInfo f;
    f.m_strName = name;
    f.m_strIdNo = idNo;
    f.m_nGender = gender;
    f.m_nIdType = 99;
    f.m_strPicName = QStringLiteral("p.jpg");
    f.m_byPicData = FacePortrait::Render(identity, 1, gender);
    return f;
}

} // namespace

class tst_FaceLibs : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        svc_test::SetFaceLimits(0, 0);
        LeaveDemoSite();
    }

    void addLibraryAndMember()
    {
        CFaceLibInfo lib;
        lib.m_strLibName = QStringLiteral("  Guests ");
        QCOMPARE(m_svc->FaceAddLib(lib), 0);
        QVERIFY(lib.m_lLibId > (qint64(1) << 31));
        std::list<CFaceInfo> faces{person("Test Person", "TEST0001")};
        faces.front().m_lIndex = 42;
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(lib.m_lLibId, faces, results), 0);
        QCOMPARE(int(results.size()), 1);
        QCOMPARE(results.front().lIndex, qint64(42));
        QVERIFY(results.front().lResultId > (qint64(1) << 32));
        QCOMPARE(results.front().lId, results.front().lResultId);
        CFaceInfo read;
        QCOMPARE(m_svc->FaceGetMemberInfo(results.front().lResultId, read), 0);
        QCOMPARE(read.m_strName, std::string("Test Person"));
        QCOMPARE(read.m_listLibId, (std::list<qint64>{1, lib.m_lLibId}));
        QCOMPARE(read.m_byPicData, faces.front().m_byPicData);
        std::list<CFaceInfo> page;
        QCOMPARE(m_svc->FaceGetElement(lib.m_lLibId, 0, 32, page), 0);
        QCOMPARE(int(page.size()), 1);
        CFaceLibInfo got;
        QCOMPARE(m_svc->FaceGetLibInfo(lib.m_lLibId, got), 0);
        QCOMPARE(got.m_strLibName, QStringLiteral("Guests"));
        QCOMPARE(got.m_nFaceCount, 1);
    }

    void seededMembersPage()
    {
        QCOMPARE(svc_test::SeedFaceMembers(1, 40, 3), 0);
        int total = 0;
        std::list<CFaceInfo> page;
        CAlarmQueryCond cond;
        cond.nStart = 32;
        cond.nCount = 32;
        QCOMPARE(m_svc->FaceQueryLib(1, cond, total, page), 0);
        QVERIFY(total >= 40);
        QVERIFY(!page.empty());
    }
};

QTEST_GUILESS_MAIN(tst_FaceLibs)
#include "tst_face_libs.moc"
