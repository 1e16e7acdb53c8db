// Face libraries and members through the service: the demo data, library
// and member operations, queries and paging, attributes and tasks.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_test_util.h"

#include "svc/commonutil.h"
#include "svc/face/face_seed.h"
#include "svc/face/face_testseam.h"
#include "svc/site/sitegenerator.h"
#include "svc/resultcode.h"
#include "svc/site/sitefile.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace face_test;

// Drives the face calls against the demo site and checks the effect of each change by reading back
// through other calls. Since init prepares the site anew for each row, a test may delete or rename
// freely, and the expected counts start from the same 68 members.
class tst_FaceLibs : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    QList<qint64> queryIds(qint64 lib, const CAlarmQueryCond& cond, int* total = nullptr)
    {
        // A failed query comes back as a list holding the negative code, for example {-8} for an
        // unknown library. Ids are positive, so this cannot be taken for a page of members. total
        // is written on success alone.
        int n = -1;
        std::list<CFaceInfo> page;
        const int rc = m_svc->FaceQueryLib(lib, cond, n, page);
        if (rc != 0)
            return {-rc};
        if (total)
            *total = n;
        return IdsOf(page);
    }

private slots:
    // The site is chosen before the service starts and the login follows. Tests that need
    // different site data have to leave this one and repeat the sequence.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // The limits are set through a test hook, so they are reset here together with leaving the
        // site.
        svc_test::SetFaceLimits(0, 0);
        LeaveDemoSite();
    }

    void demoLibraries()
    {
        std::list<CFaceLibInfo> libs;
        QCOMPARE(m_svc->FaceGetAllLib(libs), 0);
        QList<QString> names;
        QList<int> counts;
        QList<bool> monitored;
        QList<qint64> ids;
        for (const CFaceLibInfo& l : libs) {
            ids << l.m_lLibId;
            names << l.m_strLibName;
            counts << l.m_nFaceCount;
            monitored << l.m_bMonitor;
        }
        // The lists are compared as a whole, so the order counts too: the root first, then the
        // libraries by rising id.
        QCOMPARE(ids, (QList<qint64>{kRoot, kStaff, kVisitors, kWatch, kContractors}));
        QCOMPARE(names, (QList<QString>{"Root Library", "Staff", "Visitors", "Watch List", "Contractors"}));
        // The root counts each person once: 36 staff, 20 visitors, 10 who are on the Watch List
        // alone and 2 in no other library make 68. The Watch List's 12 include visitors 52 and 55.
        QCOMPARE(counts, (QList<int>{68, 36, 20, 12, 0}));
        // A library counts as monitored while a task in use watches it, which
        // clearRootRefusedWhileMembersAreMonitored shows by switching the tasks off. The flag in
        // the list and isFaceLibMonitor have to agree.
        QCOMPARE(monitored, (QList<bool>{false, true, false, true, false}));
        QVERIFY(m_svc->isFaceLibMonitor(kWatch));
        QVERIFY(!m_svc->isFaceLibMonitor(kVisitors));
    }

    // Reads members that stand for the different cases: one library, two libraries, an unmonitored
    // library and no picture.
    void demoMembers()
    {
        CFaceInfo staff, visitor, both, noPicture;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(1), staff), 0);
        QCOMPARE(staff.m_strName, std::string("Adrian Testwood"));
        QCOMPARE(staff.m_strIdNo, std::string("TEST000101"));
        QCOMPARE(staff.m_nMonitor, 1);
        // The root is part of each member's library list and comes first, although nobody is
        // assigned to it explicitly.
        QCOMPARE(staff.m_listLibId, (std::list<qint64>{kRoot, kStaff}));
        QCOMPARE(staff.m_mapCustomValue.at(1), std::string("Security"));
        QVERIFY(CCommonUtil::GetDateByStr(staff.m_strBirthday).isValid());
        QImage picture;
        QVERIFY(picture.loadFromData(staff.m_byPicData, "JPG"));
        QCOMPARE(picture.size(), QSize(300, 370));
        quint64 identity = 0, rendering = 0;
        // The seed comment survives storage, so the picture handed out is still recognised as a
        // generated portrait.
        QVERIFY(FacePortrait::ReadComment(staff.m_byPicData, identity, rendering));
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), visitor), 0);
        QCOMPARE(visitor.m_nMonitor, 0);
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(52), both), 0);
        QCOMPARE(both.m_listLibId, (std::list<qint64>{kRoot, kVisitors, kWatch}));
        // One monitored library is enough: Visitors is not monitored, but the Watch List is, so
        // member 52 is.
        QCOMPARE(both.m_nMonitor, 1);
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(45), noPicture), 0);
        // Without a picture the array is null and not just empty; the same null value in an edit
        // means that the picture is unchanged.
        QVERIFY(noPicture.m_byPicData.isNull());
        // Ids are 64-bit: the low 32 bits name nobody.
        CFaceInfo none;
        // The mask turns 4294967401 into 105. A service that compared 32 bits would find member 1
        // under it.
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(1) & 0xffffffff, none), int(SVC_ERR_NOT_FOUND));
        QVERIFY(none.m_strName.empty());
        std::list<CCustomProperty> props;
        QCOMPARE(m_svc->GetAllCustomProperty(props), 0);
        QStringList labels;
        QList<int> enabled;
        for (const CCustomProperty& p : props) {
            labels << QString::fromStdString(p.m_strName);
            enabled << p.m_nEnable;
        }
        // Disabled attributes are listed as well, so the order of ids has no gaps and a page has
        // to look at m_nEnable itself.
        QCOMPARE(labels, (QStringList{"Department", "Employee No.", "Attribute3", "Vehicle", "Remarks"}));
        QCOMPARE(enabled, (QList<int>{1, 1, 0, 0, 1}));
    }

    // A task watches either a whole library or chosen members. VIP Faces is of the second kind:
    // its library is 0 and its four members stand in m_mapFace, while the Watch List task names a
    // library.
    void demoTasks()
    {
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(m_svc->FaceGetTaskListAll(tasks), 0);
        QCOMPARE(int(tasks.size()), 3);
        CFaceTaskInfo vip;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip, vip), 0);
        QCOMPARE(vip.m_strTaskName, std::string("VIP Faces"));
        QCOMPARE(vip.m_nStatus, 0);
        QCOMPARE(vip.m_lLibId, qint64(0));
        QCOMPARE(int(vip.m_mapFace.size()), 4);
        QCOMPARE(vip.m_mapFace.at(Member(17)), std::string("Quentin Mockery"));
        QCOMPARE(vip.m_listDevId, (std::list<qint64>{102}));
        CFaceTaskInfo watch;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskWatch, watch), 0);
        QCOMPARE(watch.m_lLibId, kWatch);
        QCOMPARE(watch.m_nAlarmType, 0);
        QCOMPARE(watch.m_nStatus, 1);
        CFaceTaskInfo none;
        // Keeping the low 16 bits turns 2147484003 into 355, which must not lead to the VIP task.
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip & 0xffff, none), int(SVC_ERR_NOT_FOUND));
    }

    // Checks how the members of a task stand on its devices: the query gives the number of members
    // and the get call gives a page of them.
    void taskDeploymentStates()
    {
        int total = 0;
        QCOMPARE(m_svc->FaceTaskConfigQueryElement(Cond(0, 32), MONITOR_TYPE_FACE, kTaskWatch, total), 0);
        QCOMPARE(total, 12);
        std::list<CFaceTaskConfigMemberInfo> members;
        QCOMPARE(m_svc->FaceTaskConfigGetElement(0, 32, MONITOR_TYPE_FACE, kTaskWatch, members), 0);
        QCOMPARE(int(members.size()), 12);
        QList<qint64> ids;
        int active = 0;
        for (const CFaceTaskConfigMemberInfo& m : members) {
            ids << m.m_lMemberId;
            QCOMPARE(int(m.m_listDevInfo.size()), 1);
            QCOMPARE(m.m_listDevInfo.front().m_lDevId, qint64(101));
            QCOMPARE(m.m_listDevInfo.front().m_strDevName, std::string("NVR Building A"));
            // m_nStatus is 1 for a member that is active on the device and 0 otherwise, so the sum
            // is the number of active ones: 12 members less the two failures make 10.
            active += m.m_nStatus;
        }
        QVERIFY(std::is_sorted(ids.begin(), ids.end()));
        // Two poor pictures (58 and 61) failed on the device.
        QCOMPARE(active, 10);
        QCOMPARE(m_svc->FaceTaskConfigGetElement(0, 32, MONITOR_TYPE_FACE, kTaskVip, members), 0);
        // The same list is passed again and holds 4 afterwards, not 16: the call replaces its
        // contents and does not append.
        QCOMPARE(int(members.size()), 4);
        QCOMPARE(members.front().m_strMemberName, std::string("Quentin Mockery"));
        // VIP Faces is not in use, so its members are listed but not active.
        QCOMPARE(members.front().m_nStatus, 0);
        QCOMPARE(m_svc->FaceTaskConfigGetElement(10, 32, MONITOR_TYPE_FACE, kTaskStaff, members), 0);
        // Starting at 10 leaves 26 of the 36 staff, fewer than the 32 asked for, so the last page
        // is simply shorter.
        QCOMPARE(int(members.size()), 26);
        QCOMPARE(m_svc->FaceTaskConfigQueryElement(Cond(0, 32), MONITOR_TYPE_FACE, kTaskVip + 100, total),
                 int(SVC_ERR_NOT_FOUND));
    }

    // The name is trimmed first and checked afterwards, so blanks neither make a name valid nor
    // hide that it is taken. Up to 20 characters are allowed; an empty or longer name gives 1 and
    // a taken one 2033.
    void libraryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Guests" << 0 << "Guests";
        QTest::newRow("trimmed") << "  Guests  " << 0 << "Guests";
        QTest::newRow("twenty") << QString(20, QLatin1Char('x')) << 0 << QString(20, QLatin1Char('x'));
        QTest::newRow("twenty-one") << QString(21, QLatin1Char('x')) << 1 << QString();
        QTest::newRow("empty") << "" << 1 << QString();
        QTest::newRow("blanks") << "   " << 1 << QString();
        QTest::newRow("taken") << "Staff" << 2033 << QString();
        QTest::newRow("taken, blanks around") << " Watch List " << 2033 << QString();
        // A quote and a percent sign have to be stored as they are, which they would not be if the
        // name became part of an SQL text.
        QTest::newRow("quote and percent") << "O'Neil 100%" << 0 << "O'Neil 100%";
    }
    void libraryNames()
    {
        QFETCH(QString, name);
        QFETCH(int, rc);
        QFETCH(QString, stored);
        CFaceLibInfo lib;
        lib.m_strLibName = name;
        QCOMPARE(m_svc->FaceAddLib(lib), rc);
        std::list<CFaceLibInfo> libs;
        QCOMPARE(m_svc->FaceGetAllLib(libs), 0);
        // Five libraries exist before the call; a refused name must not leave a sixth behind.
        QCOMPARE(int(libs.size()), rc == 0 ? 6 : 5);
        if (rc == 0) {
            // New ids lie above 2^31, so callers have to keep them in 64 bits. FaceAddLib writes
            // the id into the structure it was given.
            QVERIFY(lib.m_lLibId > (qint64(1) << 31));
            CFaceLibInfo read;
            QCOMPARE(m_svc->FaceGetLibInfo(lib.m_lLibId, read), 0);
            QCOMPARE(read.m_strLibName, stored);
            QCOMPARE(read.m_nFaceCount, 0);
            // Renamed with the same rules.
            read.m_strLibName = QStringLiteral("Visitors");
            // The refused edits reuse one structure, whose id stays that of the new library. The
            // last edit succeeds and reads back without its blanks, so the refusals before it did
            // no harm.
            QCOMPARE(m_svc->FaceEditLib(read), int(SVC_ERR_NAME_EXISTS));
            read.m_strLibName = QStringLiteral("  ");
            QCOMPARE(m_svc->FaceEditLib(read), int(SVC_ERR_FAILED));
            read.m_strLibName = QStringLiteral(" Renamed ");
            QCOMPARE(m_svc->FaceEditLib(read), 0);
            QCOMPARE(m_svc->FaceGetLibInfo(lib.m_lLibId, read), 0);
            QCOMPARE(read.m_strLibName, QStringLiteral("Renamed"));
        }
    }

    // The root exists but may not be renamed, hence an invalid parameter; an id without a library
    // is not found. Both get a free and valid name, so the name is not the reason.
    void renameRootOrUnknownRefused()
    {
        CFaceLibInfo root;
        QCOMPARE(m_svc->FaceGetLibInfo(kRoot, root), 0);
        root.m_strLibName = QStringLiteral("Everyone");
        QCOMPARE(m_svc->FaceEditLib(root), int(SVC_ERR_INVALID_PARAM));
        CFaceLibInfo unknown;
        unknown.m_lLibId = kStaff + 100;
        unknown.m_strLibName = QStringLiteral("Nobody");
        QCOMPARE(m_svc->FaceEditLib(unknown), int(SVC_ERR_NOT_FOUND));
    }

    // Deleting Visitors with its 20 members leaves 48 in the root, 10 of 12 on the Watch List and
    // 2 of 4 faces in the VIP task. Without the members all three counts stay. A monitored library
    // is refused with 2109 whichever flag is given.
    void deleteLibrary_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("withFaces");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("rootCount");
        QTest::addColumn<int>("watchCount");
        QTest::addColumn<int>("vipFaces");
        QTest::newRow("empty library") << kContractors << 0 << 0 << 68 << 12 << 4;
        QTest::newRow("in use") << kWatch << 1 << 2109 << 68 << 12 << 4;
        QTest::newRow("in use, members kept") << kStaff << 0 << 2109 << 68 << 12 << 4;
        QTest::newRow("members stay") << kVisitors << 0 << 0 << 68 << 12 << 4;
        // Visitors 52 and 55 leave the Watch List, 37 and 44 the VIP task.
        QTest::newRow("members go everywhere") << kVisitors << 1 << 0 << 48 << 10 << 2;
        QTest::newRow("unknown") << kContractors + 10 << 1 << 8 << 68 << 12 << 4;
    }
    void deleteLibrary()
    {
        QFETCH(qint64, lib);
        QFETCH(int, withFaces);
        QFETCH(int, rc);
        QFETCH(int, rootCount);
        QFETCH(int, watchCount);
        QFETCH(int, vipFaces);
        QCOMPARE(m_svc->FaceDeleteLib(lib, withFaces), rc);
        CFaceLibInfo info;
        // After a successful deletion the library can no longer be read, just like one that never
        // existed, so both expect 8. After a refusal it must still be there.
        QCOMPARE(m_svc->FaceGetLibInfo(lib, info), rc == 0 || rc == 8 ? 8 : 0);
        QCOMPARE(CountOf(m_svc, kRoot), rootCount);
        QCOMPARE(CountOf(m_svc, kWatch), watchCount);
        CFaceTaskInfo vip;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip, vip), 0);
        QCOMPARE(int(vip.m_mapFace.size()), vipFaces);
        CFaceInfo visitor;
        // Member 40 is a visitor, so it is gone exactly when the members were deleted too, which
        // the table shows by a root count below 68.
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), visitor), rootCount == 68 ? 0 : 8);
        // When the library goes and its members stay, the assignment has to go with it: member 40
        // is left with the root alone.
        if (rootCount == 68 && lib == kVisitors)
            QCOMPARE(visitor.m_listLibId, (std::list<qint64>{kRoot}));
    }

    // Deleting the root means deleting everyone in it. This is refused as long as a task in use
    // watches some of them, so the two tasks are switched off one after the other.
    void clearRootRefusedWhileMembersAreMonitored()
    {
        QCOMPARE(m_svc->FaceDeleteLib(kRoot, 1), int(SVC_ERR_MEMBERS_IN_USE));
        QCOMPARE(CountOf(m_svc, kRoot), 68);
        // With one task still in use, still refused.
        QCOMPARE(svc_test::SetFaceTaskStatus(kTaskStaff, 0), 0);
        QCOMPARE(m_svc->FaceDeleteLib(kRoot, 1), int(SVC_ERR_MEMBERS_IN_USE));
        QCOMPARE(svc_test::SetFaceTaskStatus(kTaskWatch, 0), 0);
        QVERIFY(!m_svc->isFaceLibMonitor(kWatch));
        // The flag 0 keeps members when another library is deleted, but not here: a member cannot
        // exist outside the root, so clearing it empties Staff too.
        QCOMPARE(m_svc->FaceDeleteLib(kRoot, 0), 0);
        QCOMPARE(CountOf(m_svc, kRoot), 0);
        QCOMPARE(CountOf(m_svc, kStaff), 0);
        // The libraries stay, the tasks lose their faces.
        std::list<CFaceLibInfo> libs;
        QCOMPARE(m_svc->FaceGetAllLib(libs), 0);
        QCOMPARE(int(libs.size()), 5);
        CFaceTaskInfo vip;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip, vip), 0);
        QVERIFY(vip.m_mapFace.empty());
    }

    // A batch is not all or nothing: the valid items are stored and each refused one gets its own
    // code. The call returns the first failure, here 1 for the blank name and not 2107 for the
    // duplicate.
    void batchAddResults()
    {
        std::list<CFaceInfo> faces{Person("New One", "NEW0001"), Person("  ", "NEW0002"),
                                   Person("Dup", "TEST000101", 1, 7, 0), Person("New Two", "NEW0003", 2, 9)};
        qint64 index = 10;
        for (CFaceInfo& f : faces)
            f.m_lIndex = index++;
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kContractors, faces, results), int(SVC_ERR_FAILED));
        QCOMPARE(CodesOf(results), (QList<int>{0, 1, 2107, 0}));
        QList<qint64> indexes;
        for (const CBatchTaskResult& r : results)
            indexes << r.lIndex;
        // Each result carries the index that the caller gave its item, and the order is kept.
        // Starting at 10 shows that the index is passed through and not counted anew.
        QCOMPARE(indexes, (QList<qint64>{10, 11, 12, 13}));
        const qint64 first = results.front().lResultId;
        const qint64 second = results.back().lResultId;
        // New ids are given above the highest demo member and rise in the order of adding. For an
        // addition lId and lResultId both hold the new id.
        QVERIFY(first > Member(68));
        QCOMPARE(results.front().lId, first);
        QVERIFY(second > first);
        QCOMPARE(CountOf(m_svc, kContractors), 2);
        // The two stored members count in Contractors and in the root, 68 + 2 = 70; the two
        // refused ones count nowhere.
        QCOMPARE(CountOf(m_svc, kRoot), 70);
        CFaceInfo read;
        QCOMPARE(m_svc->FaceGetMemberInfo(second, read), 0);
        QCOMPARE(read.m_listLibId, (std::list<qint64>{kRoot, kContractors}));
        QCOMPARE(read.m_nGender, 2);
        QCOMPARE(read.m_nMonitor, 0);
        // Added to the root: in no other library.
        std::list<CFaceInfo> rootOnly{Person("Root Only", "NEW0004")};
        QCOMPARE(m_svc->BatchAddFace(kRoot, rootOnly, results), 0);
        QCOMPARE(m_svc->FaceGetMemberInfo(results.front().lResultId, read), 0);
        QCOMPARE(read.m_listLibId, (std::list<qint64>{kRoot}));
        // An unknown library: every item refused.
        QCOMPARE(m_svc->BatchAddFace(kContractors + 10, rootOnly, results), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(CodesOf(results), (QList<int>{8}));
    }

    // The library in the call does not limit the deletion: member 52 leaves the Watch List too and
    // member 37 the VIP task. Use FaceWipeFaceCancel to take someone out of one library and keep
    // them.
    void batchDeleteEverywhere()
    {
        // The third id equals member 52 except for a bit far above the 32nd, so it is unknown
        // unless the high bits are dropped on the way.
        std::list<qint64> ids{Member(52), Member(37), Member(52) + (qint64(1) << 40)};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchFaceDelete(kVisitors, ids, results), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, 8}));
        // Visitors goes from 20 to 18, the Watch List loses member 52 and has 11, and the root
        // goes from 68 to 66. The unknown id does not undo the two deletions.
        QCOMPARE(CountOf(m_svc, kVisitors), 18);
        QCOMPARE(CountOf(m_svc, kWatch), 11);
        QCOMPARE(CountOf(m_svc, kRoot), 66);
        CFaceTaskInfo vip;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip, vip), 0);
        QCOMPARE(int(vip.m_mapFace.count(Member(37))), 0);
        QCOMPARE(int(vip.m_mapFace.size()), 3);
    }

    // Despite their names, FaceWipeFaceInfo assigns members to a library and FaceWipeFaceCancel
    // takes them out of it. Neither changes the number of members in the root.
    void assignAndRemove()
    {
        std::list<qint64> ids{Member(1), Member(2), Member(200)};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->FaceWipeFaceInfo(ids, kContractors, results), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, 8}));
        QCOMPARE(CountOf(m_svc, kContractors), 2);
        // Assigning adds a library and does not move the member, so Staff keeps its 36.
        QCOMPARE(CountOf(m_svc, kStaff), 36);
        // Again: nothing doubles.
        std::list<qint64> again{Member(1)};
        QCOMPARE(m_svc->FaceWipeFaceInfo(again, kContractors, results), 0);
        QCOMPARE(CountOf(m_svc, kContractors), 2);
        // Removed from one library only.
        QCOMPARE(m_svc->FaceWipeFaceCancel(again, kStaff, results), 0);
        CFaceInfo read;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(1), read), 0);
        QCOMPARE(read.m_listLibId, (std::list<qint64>{kRoot, kContractors}));
        QCOMPARE(CountOf(m_svc, kRoot), 68);
        // Leaving the root is a deletion, not a removal.
        QCOMPARE(m_svc->FaceWipeFaceCancel(again, kRoot, results), int(SVC_ERR_INVALID_PARAM));
        // The refusal appears in the item's result as well as in the return value, so a caller
        // that reads the results alone still sees it.
        QCOMPARE(CodesOf(results), (QList<int>{2}));
        QCOMPARE(CountOf(m_svc, kRoot), 68);
    }

    // An edit writes name, attributes and picture, while type and number of the ID document stay
    // as they were entered. The changed values are ignored without an error, so the call returns
    // 0.
    void editKeepsIdentityDocument()
    {
        CFaceInfo f;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), f), 0);
        const QByteArray picture = f.m_byPicData;
        f.m_strName = "Daria Renamed";
        f.m_strIdNo = "CHANGED01";
        f.m_nIdType = 3;
        // Attribute 9 does not exist, and its value is dropped while 1 and 5 are stored.
        f.m_mapCustomValue = {{1, "Guests"}, {5, "Edited"}, {9, "ignored"}};
        // A null picture in an edit means no change; it does not remove the stored one.
        f.m_byPicData = QByteArray();
        QCOMPARE(m_svc->FaceEditInfo(f), 0);
        CFaceInfo read;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), read), 0);
        QCOMPARE(read.m_strName, std::string("Daria Renamed"));
        QCOMPARE(read.m_strIdNo, std::string("DEMOP0040"));
        QCOMPARE(read.m_nIdType, 2);
        QCOMPARE(read.m_mapCustomValue, (std::map<qint64, std::string>{{1, "Guests"}, {5, "Edited"}}));
        QCOMPARE(read.m_byPicData, picture);
        // A new picture is checked and kept.
        read.m_byPicData = FacePortrait::Render(99, 2, 2);
        QCOMPARE(m_svc->FaceEditInfo(read), 0);
        CFaceInfo again;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), again), 0);
        // The new picture is handed out with the same bytes that were submitted.
        QCOMPARE(again.m_byPicData, read.m_byPicData);
        again.m_byPicData = QByteArray("not a picture");
        QCOMPARE(m_svc->FaceEditInfo(again), int(SVC_ERR_PICTURE_LOAD));
        // The picture is set back to null first, so that the blank name is the one thing wrong
        // with this edit.
        again.m_byPicData = QByteArray();
        again.m_strName = " ";
        QCOMPARE(m_svc->FaceEditInfo(again), int(SVC_ERR_FAILED));
        // The copy gets a valid name again, which leaves the unknown id as the reason for the
        // refusal.
        CFaceInfo unknown = again;
        unknown.m_strName = "Nobody";
        unknown.m_lFaceId = Member(300);
        QCOMPARE(m_svc->FaceEditInfo(unknown), int(SVC_ERR_NOT_FOUND));
    }

    // Key 1 searches in the name, 15 in the ID number, 16 compares the gender and 24 the library.
    // Several items must all hold: the name part finds 4 and together with female 3. A negative
    // total stands for the expected error code.
    void query_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("total");
        QTest::newRow("staff, all") << kStaff << QList<int>{} << QStringList{} << 36;
        QTest::newRow("name part, any case") << kStaff << QList<int>{1} << QStringList{"TEST"} << 4;
        QTest::newRow("name part and female") << kStaff << QList<int>{1, 16} << QStringList{"test", "1"} << 3;
        // The three gender values divide Staff without a rest: 18 + 16 + 2 = 36.
        QTest::newRow("female") << kStaff << QList<int>{16} << QStringList{"1"} << 18;
        QTest::newRow("male") << kStaff << QList<int>{16} << QStringList{"0"} << 16;
        QTest::newRow("unidentified") << kStaff << QList<int>{16} << QStringList{"2"} << 2;
        QTest::newRow("ID number part") << kStaff << QList<int>{15} << QStringList{"DEMOP"} << 4;
        QTest::newRow("Chinese name part") << kRoot << QList<int>{1} << QStringList{"访客"} << 5;
        QTest::newRow("library key in the root") << kRoot << QList<int>{24} << QStringList{QString::number(kWatch)} << 12;
        // The library of the call and the one in the item both apply, which leaves visitors 52 and
        // 55, who are on the Watch List too.
        QTest::newRow("library key and own library") << kVisitors << QList<int>{24} << QStringList{QString::number(kWatch)} << 2;
        QTest::newRow("percent is literal") << kRoot << QList<int>{1} << QStringList{"%"} << 0;
        QTest::newRow("underscore is literal") << kRoot << QList<int>{1} << QStringList{"_"} << 0;
        // The text has to be searched for as it stands. If it ended the SQL string, the condition
        // would be true for everyone and the total would be 68.
        QTest::newRow("quote") << kRoot << QList<int>{1} << QStringList{"' OR 1=1 --"} << 0;
        QTest::newRow("closing item ignored") << kWatch << QList<int>{5} << QStringList{""} << 12;
        QTest::newRow("bad gender") << kStaff << QList<int>{16} << QStringList{"7"} << -2;
        QTest::newRow("unknown library") << kContractors + 1 << QList<int>{} << QStringList{} << -8;
    }
    void query()
    {
        QFETCH(qint64, lib);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, values);
        QFETCH(int, total);
        std::list<CAlarmQueryCondItem> items;
        // keys and values run in parallel and must be of equal length. Operator 5 looks for a part
        // of the text and goes with name and ID number; the closing item with key 5 takes operator
        // 7 and the others 0.
        for (int i = 0; i < keys.size(); ++i)
            items.push_back(Item(keys[i], keys[i] == 1 || keys[i] == 15 ? 5 : (keys[i] == 5 ? 7 : 0),
                                 values[i].toStdString()));
        int counted = -1;
        const int rc = m_svc->FaceQueryElement(lib, Cond(0, 32, items), counted);
        if (total < 0) {
            QCOMPARE(rc, -total);
            // counted starts at -1, so the 0 shows that a refused query resets its output and does
            // not leave an old number there.
            QCOMPARE(counted, 0);
            return;
        }
        QCOMPARE(rc, 0);
        QCOMPARE(counted, total);
        int pageTotal = -1;
        const QList<qint64> ids = queryIds(lib, Cond(0, 32, items), &pageTotal);
        QCOMPARE(pageTotal, total);
        // The page ends at 32 while the total does not: all of Staff gives 32 ids and a total of
        // 36. FaceQueryElement and FaceQueryLib have to report the same total.
        QCOMPARE(ids.size(), std::min(total, 32));
        QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    }

    // In an SQL LIKE pattern % and _ stand for other characters, so a search has to escape them.
    // Here names with and without them lie side by side.
    void wildcardsMatchThemselves()
    {
        std::list<CFaceInfo> faces{Person("100% Sure", "W0001"), Person("100 Sure", "W0002"), Person("a_b", "W0003"),
                                   Person("axb", "W0004")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kContractors, faces, results), 0);
        int total = 0;
        // Taken literally, 0% occurs in "100% Sure" alone. As a wildcard it would match "100 Sure"
        // too and give 2; in the same way a_b would find axb.
        QCOMPARE(m_svc->FaceQueryElement(kContractors, Cond(0, 10, {Item(1, 5, "0%")}), total), 0);
        QCOMPARE(total, 1);
        QCOMPARE(m_svc->FaceQueryElement(kContractors, Cond(0, 10, {Item(1, 5, "a_b")}), total), 0);
        QCOMPARE(total, 1);
        QCOMPARE(m_svc->FaceQueryElement(kContractors, Cond(0, 10, {Item(1, 5, "Sure")}), total), 0);
        QCOMPARE(total, 2);
    }

    // Pages of 16 from 36 members hold 16, 16 and 4. Joined they must be sorted and free of
    // repeats, so nobody is skipped or shown twice at a page border.
    void pagingIsStable()
    {
        QList<qint64> all;
        for (int start = 0; start < 36; start += 16) {
            std::list<CFaceInfo> page;
            QCOMPARE(m_svc->FaceGetElement(kStaff, start, 16, page), 0);
            QCOMPARE(int(page.size()), std::min(16, 36 - start));
            all << IdsOf(page);
        }
        QCOMPARE(all.size(), 36);
        QVERIFY(std::is_sorted(all.begin(), all.end()));
        QCOMPARE(QSet<qint64>(all.begin(), all.end()).size(), 36);
        QCOMPARE(all.first(), Member(1));
        // The same pages through the query, whatever the page the total.
        int total = 0;
        // The last page starts at 32 and has 4 members, and the one at 36 has none. The total is
        // 36 for both, since it does not depend on the window.
        QCOMPARE(queryIds(kStaff, Cond(32, 16), &total), all.mid(32));
        QCOMPARE(total, 36);
        QCOMPARE(queryIds(kStaff, Cond(36, 16), &total), QList<qint64>{});
        QCOMPARE(total, 36);
        // Past the end: an empty page; bad windows refused.
        std::list<CFaceInfo> page;
        QCOMPARE(m_svc->FaceGetElement(kStaff, 36, 32, page), 0);
        QVERIFY(page.empty());
        QCOMPARE(m_svc->FaceGetElement(kStaff, 5000, 32, page), 0);
        QVERIFY(page.empty());
        QCOMPARE(m_svc->FaceGetElement(kStaff, -1, 32, page), int(SVC_ERR_INVALID_PARAM));
        // A count of 0 is a valid request for nothing, unlike the negative start above, which is
        // refused.
        QCOMPARE(m_svc->FaceGetElement(kStaff, 0, 0, page), 0);
        QVERIFY(page.empty());
    }

    // One call hands out at most 1000 members however many are asked for, so a caller has to go on
    // paging by what it received and not by what it requested.
    void largePagesAreClamped()
    {
        QCOMPARE(svc_test::SeedFaceMembers(kContractors, 1200, 5), 0);
        QCOMPARE(CountOf(m_svc, kContractors), 1200);
        std::list<CFaceInfo> page;
        QCOMPARE(m_svc->FaceGetElement(kContractors, 0, 5000, page), 0);
        QCOMPARE(int(page.size()), 1000);
        // The clamp applies to the count and not to the end of the list: from 1100 on, the
        // remaining 100 are returned.
        QCOMPARE(m_svc->FaceGetElement(kContractors, 1100, 5000, page), 0);
        QCOMPARE(int(page.size()), 100);
        int total = 0;
        // 0xffffffff is the largest 32-bit count and would be -1 as a signed int. It has to be
        // clamped like 5000, and the total still tells that there are 1200.
        QCOMPARE(queryIds(kContractors, Cond(0, 0xffffffffu), &total).size(), 1000);
        QCOMPARE(total, 1200);
        QCOMPARE(svc_test::SeedFaceMembers(kContractors + 1, 1, 5), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(svc_test::SeedFaceMembers(kContractors, -1, 5), int(SVC_ERR_INVALID_PARAM));
    }

    // An attribute's name and its switch are edited together. A blank name and one of 21
    // characters are refused, and an edit cannot create an attribute.
    void attributes()
    {
        CCustomProperty p;
        QCOMPARE(m_svc->FaceGetPropertyInfo(4, p), 0);
        QCOMPARE(p.m_strName, std::string("Vehicle"));
        p.m_nEnable = 1;
        p.m_strName = "Car Plate";
        QCOMPARE(m_svc->FaceEditProperty(p), 0);
        QCOMPARE(m_svc->FaceGetPropertyInfo(4, p), 0);
        QCOMPARE(p.m_strName, std::string("Car Plate"));
        QCOMPARE(p.m_nEnable, 1);
        p.m_strName = "  ";
        QCOMPARE(m_svc->FaceEditProperty(p), int(SVC_ERR_FAILED));
        p.m_strName = std::string(21, 'a');
        QCOMPARE(m_svc->FaceEditProperty(p), int(SVC_ERR_FAILED));
        p.m_lPropertyId = 6;
        // The name is made valid again, so the missing id 6 is what causes the refusal.
        p.m_strName = "Six";
        QCOMPARE(m_svc->FaceEditProperty(p), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(m_svc->FaceGetPropertyInfo(6, p), int(SVC_ERR_NOT_FOUND));
    }

    // InitCustomProperty is called with all five default names each time, so it may add but must
    // not overwrite. Otherwise "Badge" would turn back into "Attribute2" and be enabled again.
    void initKeepsRenamedAttributes()
    {
        const std::list<CCustomProperty> defaults = DefaultAttributes({1, 2, 3, 4, 5});
        CCustomProperty renamed;
        QCOMPARE(m_svc->FaceGetPropertyInfo(2, renamed), 0);
        renamed.m_strName = "Badge";
        renamed.m_nEnable = 0;
        QCOMPARE(m_svc->FaceEditProperty(renamed), 0);
        // The page resets: every id is there, nothing changes.
        QCOMPARE(m_svc->InitCustomProperty(defaults), 0);
        std::list<CCustomProperty> props;
        QCOMPARE(m_svc->GetAllCustomProperty(props), 0);
        QCOMPARE(int(props.size()), 5);
        QCOMPARE(m_svc->FaceGetPropertyInfo(2, renamed), 0);
        QCOMPARE(renamed.m_strName, std::string("Badge"));
        QCOMPARE(renamed.m_nEnable, 0);
        CCustomProperty first;
        QCOMPARE(m_svc->FaceGetPropertyInfo(1, first), 0);
        QCOMPARE(first.m_strName, std::string("Department"));
    }

    void initAddsOnlyMissingIds()
    {
        // An installation without face data: the first reset stores the five.
        LeaveDemoSite();
        // init has already started the service on the full demo data. Leaving and entering again
        // allows a second start that reads the changed file.
        QVERIFY(UseDemoSite());
        QJsonObject site = demo_service::SiteJson();
        site.remove(QStringLiteral("faces"));
        const QString file = m_dir->filePath(QStringLiteral("site.json"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(site).toJson());
        // Closing writes the buffered text to disk. This has to happen before StartupService reads
        // the file, and SetSiteFile has to come before that start as well.
        out.close();
        svc_test::SetSiteFile(file);
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        std::list<CCustomProperty> props;
        QCOMPARE(m_svc->GetAllCustomProperty(props), 0);
        QVERIFY(props.empty());
        std::list<CFaceLibInfo> libs;
        QCOMPARE(m_svc->FaceGetAllLib(libs), 0);
        // Even without face data there is one library, and it is empty.
        QCOMPARE(int(libs.size()), 1);
        QCOMPARE(libs.front().m_nFaceCount, 0);
        // Of 2, 9 and 4 just two are stored: 9 is no possible attribute and is skipped without an
        // error, so the call still returns 0.
        QCOMPARE(m_svc->InitCustomProperty(DefaultAttributes({2, 9, 4})), 0);
        QCOMPARE(m_svc->GetAllCustomProperty(props), 0);
        QCOMPARE(int(props.size()), 2);
        CCustomProperty p;
        QCOMPARE(m_svc->FaceGetPropertyInfo(4, p), 0);
        p.m_strName = "Plate";
        QCOMPARE(m_svc->FaceEditProperty(p), 0);
        // Ids 2 and 4 are present, so 1, 3 and 5 are added. The renamed attribute 4 keeps "Plate".
        QCOMPARE(m_svc->InitCustomProperty(DefaultAttributes({1, 2, 3, 4, 5})), 0);
        QCOMPARE(m_svc->GetAllCustomProperty(props), 0);
        QCOMPARE(int(props.size()), 5);
        QCOMPARE(m_svc->FaceGetPropertyInfo(4, p), 0);
        QCOMPARE(p.m_strName, std::string("Plate"));
    }

    // A site's member numbers are one number however they are spelt.
    void siteIdNumbersBySpelling_data()
    {
        // Letter case, full-width characters and hyphens make no difference when numbers are
        // compared. The first row, a truly different number, shows that the rest of the copied
        // member is acceptable.
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("valid");
        QTest::newRow("another number") << QStringLiteral("TEST000199") << true;
        QTest::newRow("small letters") << QStringLiteral("test000101") << false;
        QTest::newRow("full width") << QStringLiteral("ＴＥＳＴ０００１０１") << false;
        QTest::newRow("hyphen") << QStringLiteral("TEST-000101") << false;
    }

    void siteIdNumbersBySpelling()
    {
        QFETCH(QString, second);
        QFETCH(bool, valid);
        QJsonObject site = demo_service::SiteJson();
        QJsonObject faces = site.value(QStringLiteral("faces")).toObject();
        QJsonArray members = faces.value(QStringLiteral("members")).toArray();
        QVERIFY(!members.isEmpty());
        // The rows are variants of this very number. If the demo data changed, they would no
        // longer collide and the test would prove nothing.
        QCOMPARE(members.at(0).toObject().value(QStringLiteral("idNo")).toString(), QStringLiteral("TEST000101"));
        QJsonObject twin = members.at(0).toObject();
        // The copy needs an id of its own, or the site would be refused for that instead. JSON
        // numbers are doubles here, which hold integers exactly up to 2^53, far above these ids.
        twin.insert(QStringLiteral("id"), twin.value(QStringLiteral("id")).toDouble() + 9000);
        twin.insert(QStringLiteral("idNo"), second);
        // Qt's JSON classes hand out copies, so the longer array has to be put back into faces and
        // that object back into site.
        members.append(twin);
        faces.insert(QStringLiteral("members"), members);
        site.insert(QStringLiteral("faces"), faces);
        QString error;
        QCOMPARE(CSiteFile::Validate(site, error), valid);
        // Checking the end of the message makes sure that the number is the reason and not some
        // other rule broken by the copy.
        if (!valid)
            QVERIFY2(error.endsWith(QStringLiteral(".idNo is used twice")), qPrintable(error));
    }

    void generatedSite()
    {
        // The site generator's face members, seeded in one go.
        LeaveDemoSite();
        QVERIFY(UseDemoSite());
        // Replaces the face section of a generated site by 1500 generated members. Save must
        // succeed before the service is pointed to the file and started.
        QJsonObject site = CSiteGenerator::Generate(2, 2, 7);
        site.insert(QStringLiteral("faces"), FaceSeed::SiteSection(1500, 7));
        const QString file = m_dir->filePath(QStringLiteral("faces.json"));
        QString error;
        QVERIFY2(CSiteFile::Save(site, file, error, false), qPrintable(error));
        svc_test::SetSiteFile(file);
        QCOMPARE(m_svc->StartupService(), 0);
        std::list<CFaceLibInfo> libs;
        QCOMPARE(m_svc->FaceGetAllLib(libs), 0);
        QCOMPARE(int(libs.size()), 2);
        // Each of the 1500 is in the root and in the one generated library, so both report the
        // same number.
        QCOMPARE(libs.front().m_nFaceCount, 1500);
        QCOMPARE(libs.back().m_nFaceCount, 1500);
        QCOMPARE(libs.back().m_strLibName, QStringLiteral("Generated 1"));
        std::list<CFaceInfo> page;
        // Starting at 1480 leaves 20 of 1500, so the end of the list is reached and the last
        // members were stored too.
        QCOMPARE(m_svc->FaceGetElement(libs.back().m_lLibId, 1480, 32, page), 0);
        QCOMPARE(int(page.size()), 20);
        QVERIFY(page.front().m_lFaceId > (qint64(1) << 32));
        QImage picture;
        QVERIFY(picture.loadFromData(page.front().m_byPicData, "JPG"));
        QCOMPARE(picture.width(), 300);
    }

    // Goes through the life of one member and compares the complete log of it. Libraries are
    // logged by name when they are added, members by id alone, so a person's name or number must
    // not appear.
    void operationLogNamesMembersById()
    {
        CFaceLibInfo lib;
        lib.m_strLibName = QStringLiteral("Log Lib");
        QCOMPARE(m_svc->FaceAddLib(lib), 0);
        // The second addition uses the same structure. Its refusal has to leave m_lLibId as the
        // first call set it, since the rest of the test works with that id.
        QCOMPARE(m_svc->FaceAddLib(lib), int(SVC_ERR_NAME_EXISTS));
        std::list<CFaceInfo> faces{Person("Secret Person", "SECRET01")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(lib.m_lLibId, faces, results), 0);
        const qint64 id = results.front().lResultId;
        CFaceInfo f;
        QCOMPARE(m_svc->FaceGetMemberInfo(id, f), 0);
        f.m_strName = "Secret Renamed";
        QCOMPARE(m_svc->FaceEditInfo(f), 0);
        std::list<qint64> ids{id};
        QCOMPARE(m_svc->BatchFaceDelete(lib.m_lLibId, ids, results), 0);
        unsigned count = 0;
        // The query sets the condition and comes first; LogGetElement takes no condition of its
        // own and then reads the records. With 0 and 0 it is not held to a page.
        QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'admin' ", &count), 0);
        std::list<CLogBean> records;
        QCOMPARE(m_svc->LogGetElement(0, 0, records), 0);
        QStringList lines;
        for (const CLogBean& r : records) {
            // Other records of the same user are passed over. Of the range from 170 to 189 this
            // test expects 170, 174, 175 and 176.
            if (r.nLogCode < 170 || r.nLogCode > 189)
                continue;
            QVERIFY(r.strParam1.find("Secret") == std::string::npos);
            QVERIFY(r.strParam2.find("Secret") == std::string::npos);
            // The log lists the newest record first, so prepending restores the order of the
            // calls. The two texts are filled in by one arg call, so a percent sign in the first
            // cannot be taken for a place to insert the second.
            lines.prepend(QStringLiteral("%1 %2 %3 %4")
                              .arg(r.nLogCode)
                              .arg(r.nResult)
                              .arg(QString::fromStdString(r.strParam1), QString::fromStdString(r.strParam2)));
        }
        const QString libId = QString::number(lib.m_lLibId);
        // 170 adds a library, 174 adds members, 175 edits one and 176 deletes. A refused call is
        // logged with its code, here 2033. A missing second parameter leaves a blank at the end of
        // the line.
        QCOMPARE(lines, (QStringList{"170 0 Log Lib ", "170 2033 Log Lib ", QStringLiteral("174 0 %1 %2").arg(id).arg(libId),
                                     QStringLiteral("175 0 %1 ").arg(id), QStringLiteral("176 0 %1 ").arg(id)}));
    }

    // The line of an add: its ids and 0 when any was added, else the code of
    // the first refusal (or of the call) and no ids.
    void operationLogOfAdds_data()
    {
        // rc is what the call returns and logged is what the log shows, and they can differ: with
        // one of two refused the call returns 2107 while the record says 0, because a member was
        // added.
        QTest::addColumn<QStringList>("idNos");
        QTest::addColumn<bool>("missingLibrary");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("logged");
        QTest::newRow("all added") << QStringList{"ADDLOG1", "ADDLOG2"} << false << 0 << 2 << 0;
        QTest::newRow("one of two refused") << QStringList{"ADDLOG1", "TEST000101"} << false << 2107 << 1 << 0;
        // The second item lacks a number and would give 2106, but the first refusal decides, so
        // both the return value and the record show 2107.
        QTest::newRow("all refused") << QStringList{"TEST000101", ""} << false << 2107 << 0 << 2107;
        QTest::newRow("no such library") << QStringList{"ADDLOG1"} << true << int(SVC_ERR_NOT_FOUND) << 0
                                         << int(SVC_ERR_NOT_FOUND);
    }
    void operationLogOfAdds()
    {
        QFETCH(QStringList, idNos);
        QFETCH(bool, missingLibrary);
        QFETCH(int, rc);
        QFETCH(int, added);
        QFETCH(int, logged);
        const qint64 libId = missingLibrary ? qint64(2147489999) : kContractors;
        std::list<CFaceInfo> faces;
        // Type 0 is needed for the collision: TEST000101 is taken under that type and would be
        // accepted under Person's default of 99.
        for (const QString& idNo : idNos)
            faces.push_back(Person("Log Add", idNo.toStdString(), 1, 7, 0));
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(libId, faces, results), rc);
        QStringList ids;
        // Collects the ids from the results in their order, since the record lists them in the
        // same order, separated by commas.
        for (const CBatchTaskResult& r : results) {
            if (r.nResult == 0)
                ids << QString::number(r.lResultId);
        }
        QCOMPARE(ids.size(), added);
        unsigned count = 0;
        QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'admin' ", &count), 0);
        std::list<CLogBean> records;
        QCOMPARE(m_svc->LogGetElement(0, 0, records), 0);
        QStringList lines;
        for (const CLogBean& r : records) {
            if (r.nLogCode == 174)
                lines << QStringLiteral("%1 %2 %3").arg(r.nResult).arg(QString::fromStdString(r.strParam1),
                                                                      QString::fromStdString(r.strParam2));
        }
        // A batch makes one record however many members it has. When nothing was added the id part
        // is empty and two blanks remain, as in "2107  2147483704".
        QCOMPARE(lines, QStringList{QStringLiteral("%1 %2 %3").arg(logged).arg(ids.join(QLatin1Char(',')))
                                        .arg(libId)});
    }

    // Accepts eight digits, or year, month and day separated by slashes or by hyphens, with one or
    // two digits for month and day. The separators must be the same, and anything else gives a
    // null date.
    void dateOfBirth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("yyyyMMdd") << "19850412" << QDate(1985, 4, 12);
        QTest::newRow("yyyy/M/d") << "1985/4/2" << QDate(1985, 4, 2);
        QTest::newRow("yyyy/MM/dd") << "1985/04/02" << QDate(1985, 4, 2);
        QTest::newRow("yyyy-M-d") << "2001-12-3" << QDate(2001, 12, 3);
        QTest::newRow("blanks around") << " 20000101 " << QDate(2000, 1, 1);
        QTest::newRow("leap day") << "20000229" << QDate(2000, 2, 29);
        // 1900 was no leap year and 2000 was, so the same day is valid in the row above and
        // refused here: the calendar decides and not just the digits.
        QTest::newRow("no leap day") << "19000229" << QDate();
        QTest::newRow("month 13") << "19851301" << QDate();
        QTest::newRow("mixed separators") << "1985/4-2" << QDate();
        QTest::newRow("seven digits") << "1985041" << QDate();
        QTest::newRow("dotted") << "12.04.1985" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("text") << "yesterday" << QDate();
    }
    void dateOfBirth()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // The two overloads, for QString and for std::string, have to agree. A null QDate equals
        // another null QDate, so the refused rows can use the same comparison.
        QCOMPARE(CCommonUtil::GetDateByStr(text), date);
        QCOMPARE(CCommonUtil::GetDateByStr(text.toStdString()), date);
    }
};

// Loading JPEG data into a QImage needs no display, so these tests run under a core application.
QTEST_GUILESS_MAIN(tst_FaceLibs)
#include "tst_face_libs.moc"
