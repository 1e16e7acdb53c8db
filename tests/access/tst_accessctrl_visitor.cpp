// Visitor management: the basic-information form round trip, the search for
// the person to visit, the wizard's failure and retry flows, the permission
// step's checks, the delivery states, sign-out by checked rows, the
// read-only permissions and the CSV export. Person ids beyond 32 bits.

#include "access/accessctrl_visitorappoint.h"
#include "access/accessctrl_visitorbasic.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessctrl_visitorpermission.h"
#include "access/accessctrl_visitorpermissionstatusdisplay.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/access/passages_of.h"
#include "tests/chinese_texts.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/cbxidtype.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/inputs/customedit.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/pictures/image_addwdt.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Equals 4294967303. Cut to 32 bits it would become 7, so an id narrowed anywhere between table,
// form and service no longer matches and the comparison fails.
constexpr qint64 kBig = (qint64(1) << 32) + 7;
const N_TIME_T kNow = QDateTime(QDate(2026, 3, 3), QTime(10, 0)).toSecsSinceEpoch();
// The service reads its time from here through the function set in initTestCase. Cases move it
// forward to let deliveries finish or passages happen; init() puts it back to kNow before the next
// one.
N_TIME_T g_now = kNow;

// A small picture whose red part is the shade. The same shade encodes to the same bytes, so a case
// can build the picture again to compare, while two shades give two pictures that can be told
// apart.
QByteArray jpeg(int shade)
{
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(QColor(shade, 100, 200));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return out;
}

// Runs fn on the next modal dialog of type T once it shows, for as long as
// the returned watch lives (a case whose dialog never comes leaves nothing
// behind for the next one).
template <class T>
[[nodiscard]] std::unique_ptr<QTimer> onModal(std::function<void(T*)> fn)
{
    // The caller owns the timer and must keep the result in a variable: dropped at once, the timer
    // would be destroyed before it ever ticked. The lambda holds the plain pointer, since
    // ownership moves out on return.
    auto pTimer = std::make_unique<QTimer>();
    pTimer->setInterval(10);
    QTimer* pRaw = pTimer.get();
    QObject::connect(pRaw, &QTimer::timeout, [pRaw, fn] {
        auto* p = qobject_cast<T*>(QApplication::activeModalWidget());
        // Another modal window, or one not shown yet, is passed over and looked at again 10 ms
        // later.
        if (!p || !p->isVisible())
            return;
        // Stopped first, because fn may run an event loop of its own and would otherwise be
        // entered again for the same dialog.
        pRaw->stop();
        fn(p);
    });
    pTimer->start();
    return pTimer;
}

// Lists the registered visitors straight from the service, so results can be checked apart from
// the widgets. An empty name adds no condition; otherwise the match is "contains". The count asked
// for is 100, well above the 24 that the largest case registers. The return code is dropped, so a
// failed search looks like an empty list.
std::list<CAcsPersonRegisterRecord> visitors(const std::string& name = std::string())
{
    CAlarmQueryCond cond;
    cond.nCount = 100;
    if (!name.empty()) {
        CAlarmQueryCondItem item;
        item.nKey = ACS_KEY_NAME;
        item.nOperator = ACS_OP_CONTAINS;
        item.strValue = name;
        cond.lstItem.push_back(item);
    }
    std::list<CAcsPersonRegisterRecord> lst;
    unsigned total = 0;
    CServiceManager::GetInstance()->AcsFindPersonRegisterRecord(cond, lst, total);
    return lst;
}

// Gives every case, and every data row, a site without visitors. The demo's own visitors go as
// well at the first call, which is why initTestCase reads them beforehand.
void signOutAll()
{
    std::list<CBatchTaskResult> items;
    for (const CAcsPersonRegisterRecord& r : visitors()) {
        CBatchTaskResult b;
        b.lId = r.nPersonId;
        items.push_back(b);
    }
    if (!items.empty())
        CServiceManager::GetInstance()->AcsBatchDeletePerson(items);
}

// Returns the id that the service writes into the record it was given, or -1 if the group was
// refused. Template 1 is used throughout.
qint64 addGroup(const QString& name, const QList<qint64>& doors)
{
    CAcsPermissionGroupInfo g;
    g.strGroupName = name;
    g.uTemplateId = 1;
    g.lstChnId = doors;
    return CServiceManager::GetInstance()->AcsAddPermissionGroup(g) == 0 ? g.lGroupId : -1;
}

// A registered visitor with the given groups; its id.
qint64 register_(const std::string& name, const std::string& phone, const QList<qint64>& groups)
{
    CAcsPersonInfo p;
    p.strName = name;
    // Made from the name, so visitors with different names also have different document numbers.
    p.strIdNumber = "ID-" + name;
    p.strPhone = phone;
    p.strOrganization = "Acme";
    CPicFile pic;
    pic.baData = jpeg(50);
    p.listPictures << pic;
    if (CServiceManager::GetInstance()->AcsAddPersonInfo(p) != 0)
        return -1;
    CAcsPersonPermissionInfo perm;
    perm.lPersonId = p.lPersonId;
    // An hour to either side of kNow: the validity is in force at the start of the case, and its
    // start is a value that permissionDisplayReadOnly can check.
    perm.uStartTime = kNow - 3600;
    perm.uEndTime = kNow + 3600;
    for (qint64 id : groups) {
        CAcsPermissionGroup g;
        g.lGroupId = id;
        perm.listGroups << g;
    }
    // The person has already been added at this point. A refusal here returns -1 but leaves the
    // visitor registered until the next signOutAll.
    if (CServiceManager::GetInstance()->AcsSetPersonPermission(perm) != 0)
        return -1;
    return p.lPersonId;
}

// Finds a node by its shown text, the first one if several share it. Null if there is none, which
// checkGroup allows for.
TreeItem* groupNode(TreeModel* pModel, const QString& name)
{
    QList<TreeItem*> all;
    pModel->GetAllItems(all);
    for (TreeItem* p : all) {
        if (p->GetText() == name)
            return p;
    }
    return nullptr;
}

void checkGroup(TreeModel* pModel, const QString& name)
{
    TreeItem* p = groupNode(pModel, name);
    // The groups already checked are collected first and handed back together with the new one, so
    // a check made earlier goes along. The edit rows of registrationFailures need this: their
    // visitor starts with "Remote Test" checked. A name not found changes nothing.
    QList<qint64> ids;
    pModel->GetCheckedIds(ids, AccessCtrlVisitorPermissionInfo::kGroupNode, false, true);
    if (p)
        ids << p->Record().varId.toLongLong();
    pModel->SetCheckedIds(ids, AccessCtrlVisitorPermissionInfo::kGroupNode);
}

// Fills step one of a wizard and moves to step two, validity set.
void fillWizard(AccessCtrlVisitorAppointDetail& dlg, const QString& name, const QString& group)
{
    AccessCtrlVisitorBasicInfo* pBasic = dlg.BasicInfo();
    pBasic->NameEdit()->setText(name);
    pBasic->IdNumberEdit()->setText(QStringLiteral("P-") + name);
    // Next runs the checks of step one, so name and number must be filled before it. With them in
    // place the wizard moves on, and only then are the validity and the group entered.
    dlg.NextButton()->click();
    AccessCtrlVisitorPermissionInfo* pPerm = dlg.PermissionInfo();
    // From a minute before kNow to two hours after it, 09:59 to 12:00. wizardStepsKeepInput
    // compares the start with kNow - 60 after going back and forth.
    pPerm->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kNow - 60));
    pPerm->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kNow + 7200));
    if (!group.isEmpty())
        checkGroup(pPerm->Model(), group);
}

} // namespace

// One service runs for the whole class. initTestCase starts it and records the demo data, init()
// then clears the visitors before each case, and the two groups made at the start stay until the
// end. A case that adds other groups or blacklist entries has to remove them itself, since init()
// does not.
class tst_AccessctrlVisitor : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The demo site as it starts: groups, blacklist, visitors.
    QStringList m_demoGroups;
    int m_demoBlackList = 0;
    QStringList m_demoVisitors; // "name:photos:groups"
    int m_demoPassages = 0;     // of the visitor signed in today
    // Both hold group ids, as returned by addGroup, not door ids. They stay valid for the whole
    // run.
    qint64 m_lobby = 0;  // doors of the online controller
    qint64 m_remote = 0; // doors of the offline controller

    // Only records; demoSite compares later. It runs from initTestCase because the first init()
    // signs the demo's visitors out, after which nothing would be left to look at.
    void readDemoSite()
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        QList<CAcsPermissionGroupInfo> groups;
        pSvc->AcsGetPermissionGroupList(groups);
        // Name, template and number of doors in one string: "Visitors Lobby/1/2" is template 1
        // with two doors.
        for (const CAcsPermissionGroupInfo& g : groups)
            m_demoGroups << QStringLiteral("%1/%2/%3").arg(g.strGroupName).arg(g.uTemplateId).arg(g.lstChnId.size());
        QList<CAcsBlackListInfo> barred;
        pSvc->AcsGetBlackListList(barred);
        m_demoBlackList = barred.size();
        for (const CAcsPersonRegisterRecord& r : visitors()) {
            CAcsPersonInfo info;
            info.lPersonId = r.nPersonId;
            CAcsPersonPermissionInfo perm;
            // The id put into info selects the person, and the call fills in the rest. A visitor
            // that cannot be read is left out, so the count of five in demoSite would no longer
            // match.
            if (pSvc->AcsGetPersonInfo(info) != 0 || pSvc->AcsGetPersonPermission(r.nPersonId, perm) != 0)
                continue;
            QStringList names;
            for (const CAcsPermissionGroup& g : perm.listGroups)
                names << g.strGroupName;
            int decoded = 0;
            // Only pictures that really decode as JPEG are counted. A damaged or empty one adds 0,
            // so the number is of usable photos and not of records.
            for (const CPicFile& pic : info.listPictures)
                decoded += QImage::fromData(pic.baData, "JPG").isNull() ? 0 : 1;
            m_demoVisitors << QStringLiteral("%1:%2:%3").arg(r.strName.c_str()).arg(decoded).arg(names.join(QLatin1Char('+')));
            // Only a visitor with a group is asked for passages, and a second such visitor would
            // overwrite the number. demoSite makes sure there is just one by filtering on
            // "Visitors Lobby".
            if (!perm.listGroups.isEmpty()) {
                CAlarmQueryCond cond;
                cond.nCount = 50;
                CAlarmQueryCondItem item;
                item.nKey = ACS_KEY_NAME;
                item.nOperator = ACS_OP_CONTAINS;
                item.strValue = r.strName;
                cond.lstItem.push_back(item);
                std::list<CAcsPersonInoutRrecord> passages;
                unsigned total = 0;
                pSvc->AcsFindInoutRecord(cond, passages, total);
                m_demoPassages = int(total);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the service starts, so that whatever it stamps or lays out while starting
        // already uses the fixed time.
        svc_test::SetClock([] { return g_now; });
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        readDemoSite();
        // Persons added from here on get ids beyond 32 bits.
        QCOMPARE(svc_test::SetAcsPersonId(QStringLiteral("E0001"), kBig), 0);
        // Groups have their own counter, moved in the same way. The next group gets an id above
        // kBig, which the checks on m_lobby and m_remote confirm.
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_groups"), kBig), 0);
        // The two groups take their doors from different controllers. statusDialog depends on it:
        // deliveries to the first succeed and those to the second fail.
        m_lobby = addGroup(QStringLiteral("Lobby Test"), {MakeChnId(1, 601), MakeChnId(2, 601)});
        m_remote = addGroup(QStringLiteral("Remote Test"), {MakeChnId(1, 602), MakeChnId(2, 602)});
        QVERIFY(m_lobby > kBig);
        QVERIFY(m_remote > kBig);
    }
    void cleanupTestCase()
    {
        // The service goes first and the clock after it, so it does not see the time jump to the
        // real one while still running.
        demo_service::Drop();
        svc_test::SetClock({});
    }
    void init()
    {
        // Runs before each case and each data row. Signing out needs the admin's session, so a
        // case that logs in as somebody else has to log the admin in again before it ends.
        g_now = kNow;
        signOutAll();
    }
    // A failure ordered with count -1 goes on until it is cleared, and one ordered for a single
    // call may be left over when a case stops early. Neither may reach the next case.
    void cleanup() { svc_test::ClearFailures(); }

    void demoSite()
    {
        // Sorted, so the comparison does not depend on the order in which the service lists its
        // groups.
        m_demoGroups.sort();
        QCOMPARE(m_demoGroups, (QStringList{"Server Room/2/1", "Staff All Doors/2/6", "Visitors Lobby/1/2"}));
        QCOMPARE(m_demoBlackList, 2);
        QCOMPARE(m_demoVisitors.size(), 5);
        QCOMPARE(m_demoVisitors.filter(QStringLiteral("Visitors Lobby")),
                 QStringList{QStringLiteral("Lena Berg:2:Visitors Lobby")});
        for (const QString& v : m_demoVisitors) {
            // The middle part of "name:photos:groups", so "name:2:Visitors Lobby" gives 2. The
            // whole string is the failure message.
            const int photos = v.section(QLatin1Char(':'), 1, 1).toInt();
            QVERIFY2(photos >= 1 && photos <= 3, qPrintable(v));
        }
        // Signed in today at 00:00, the clock at 10:00: her entry and exit.
        QCOMPARE(m_demoPassages, 2);
    }

    // The operator holds neither right 17 nor 19: the service refuses.
    void operatorRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("add visitor") << "add";
        QTest::newRow("sign out") << "signout";
        QTest::newRow("permissions") << "permission";
        QTest::newRow("add group") << "group";
        QTest::newRow("add blacklist entry") << "blacklist";
    }
    void operatorRefused()
    {
        QFETCH(QString, operation);
        // Registered while the admin is still logged in, since the operator could not do it. It
        // serves as the target for the sign-out and permission rows, and as the record that must
        // come through unchanged in all of them.
        const qint64 id = register_("Kept Visitor", "8", {m_lobby});
        QVERIFY(id > kBig);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        CServiceManager* pSvc = CServiceManager::GetInstance();
        int rc = 0;
        if (operation == QLatin1String("add")) {
            CAcsPersonInfo p;
            p.strName = "Intruder";
            p.strIdNumber = "X";
            rc = pSvc->AcsAddPersonInfo(p);
        } else if (operation == QLatin1String("signout")) {
            std::list<CBatchTaskResult> items(1);
            items.front().lId = id;
            rc = pSvc->AcsBatchDeletePerson(items);
        } else if (operation == QLatin1String("permission")) {
            CAcsPersonPermissionInfo perm;
            perm.lPersonId = id;
            perm.uStartTime = kNow;
            perm.uEndTime = kNow + 60;
            rc = pSvc->AcsSetPersonPermission(perm);
        } else if (operation == QLatin1String("group")) {
            CAcsPermissionGroupInfo g;
            g.strGroupName = QStringLiteral("Sneaky");
            g.uTemplateId = 1;
            g.lstChnId = {MakeChnId(1, 601)};
            rc = pSvc->AcsAddPermissionGroup(g);
        } else {
            CAcsBlackListInfo b;
            b.strIdNo = "999";
            rc = pSvc->AcsAddPersonBlackList(b);
        }
        // Back to the admin before the code is judged. A failing comparison leaves the case at
        // once, and the operator's session would then spoil every case after it.
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(rc), QStringLiteral("You do not have permission."));
        // A refusal code alone would not show that nothing happened. The stored visitor must still
        // have its one group, where the permission row sent an empty list, and no "Intruder" may
        // be registered.
        CAcsPersonPermissionInfo stored;
        QCOMPARE(pSvc->AcsGetPersonPermission(id, stored), 0);
        QCOMPARE(stored.listGroups.size(), 1);
        QCOMPARE(int(visitors("Intruder").size()), 0);
    }

    void basicRoundTrip_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("idType");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("countShown");
        QTest::newRow("male, passport, 3") << 0 << int(ACS_ID_PASSPORT) << 3 << "3";
        QTest::newRow("female, other, none") << 1 << int(ACS_ID_OTHER) << 0 << "";
        QTest::newRow("gender 255 keeps the buttons") << 255 << int(ACS_ID_CARD) << 2 << "2";
        QTest::newRow("unknown document type kept") << 0 << 42 << 1 << "1";
    }
    void basicRoundTrip()
    {
        QFETCH(int, gender);
        QFETCH(int, idType);
        QFETCH(int, count);
        QFETCH(QString, countShown);
        AccessCtrlVisitorBasicInfo form;
        CAcsPersonInfo in;
        in.lPersonId = kBig + 100;
        in.strName = "Zoe Fischer";
        in.nGender = gender;
        in.nIdType = idType;
        in.strIdNumber = "X123";
        in.strPhone = "+49 30 1234";
        in.nVisitorCount = count;
        in.strOrganization = "Fischer GmbH";
        in.uIntervieweeId = kBig + 1;
        in.strIntervieweeName = "Alice Wang";
        in.strIntervieweeDept = "Sales";
        in.strRemarks = "line one\nline two";
        // Two different pictures with the second as the main one. A form that swapped them, or
        // fell back to index 0, would be noticed.
        CPicFile a, b;
        a.baData = jpeg(10);
        b.baData = jpeg(90);
        in.listPictures << a << b;
        in.nMajorPicIndex = 1;
        form.SetPersonInfo(in);
        QCOMPARE(form.GetPersonId(), kBig + 100);
        QCOMPARE(form.CountEdit()->text(), countShown);
        // Male is checked at construction; 255 leaves it so.
        QCOMPARE(form.MaleButton()->isChecked(), gender != 1);
        // Type 42 has no entry in the box, so nothing is selected there. The form must still give
        // 42 back below, or opening and saving such a visitor would change the document type.
        QCOMPARE(form.IdTypeBox()->currentIndex() < 0, idType == 42);
        CAcsPersonInfo out;
        form.GetPersonInfo(out);
        QCOMPARE(out.lPersonId, in.lPersonId);
        QCOMPARE(out.strName, in.strName);
        // 255 stands for neither button. Male, checked from the start, stays checked, and so 255
        // is read back as 0 while 0 and 1 come back as they are.
        QCOMPARE(out.nGender, gender == 255 ? 0 : gender);
        QCOMPARE(out.nIdType, idType);
        QCOMPARE(out.strPhone, in.strPhone);
        QCOMPARE(out.nVisitorCount, count);
        QCOMPARE(out.uIntervieweeId, in.uIntervieweeId);
        QCOMPARE(out.strIntervieweeName, in.strIntervieweeName);
        QCOMPARE(out.strIntervieweeDept, in.strIntervieweeDept);
        QCOMPARE(out.strRemarks, in.strRemarks);
        QCOMPARE(out.listPictures.size(), 2);
        QCOMPARE(out.listPictures.at(1).baData, b.baData);
        QCOMPARE(out.nMajorPicIndex, 1);
        // Reset: a new person without gender.
        form.ResetData();
        // Id 0 marks a new person. A form still holding the old id after a reset would have the
        // next visitor saved over the previous one.
        QCOMPARE(form.GetPersonId(), 0);
        CAcsPersonInfo cleared;
        form.GetPersonInfo(cleared);
        QCOMPARE(cleared.nGender, int(ACS_GENDER_NONE));
        QVERIFY(cleared.listPictures.isEmpty());
        QVERIFY(cleared.strIntervieweeName.empty());
    }

    void countTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("refused");
        // Keys are judged one at a time. For "123456" the first four give 1234; a further 5 would
        // make 12345, above 9999, so it is refused and 6 likewise. For "-5" the minus is refused
        // and the 5 stays.
        QTest::newRow("digits") << "12" << 12 << false;
        QTest::newRow("letters are refused") << "abc" << -1 << true; // untouched
        QTest::newRow("no minus") << "-5" << 5 << true;
        QTest::newRow("at most 9999") << "123456" << 1234 << true;
        QTest::newRow("9999 itself") << "9999" << 9999 << false;
    }
    void countTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(bool, refused);
        AccessCtrlVisitorBasicInfo form;
        auto* pEdit = qobject_cast<CustomEdit*>(form.CountEdit());
        QVERIFY(pEdit);
        QSignalSpy spy(pEdit, &CustomEdit::sigInputRefused);
        // Typed as single key events, because the refusal happens per key. Setting the text from
        // code would go past the field's input check.
        QTest::keyClicks(form.CountEdit(), typed);
        CAcsPersonInfo out;
        // -1 is a mark no input can produce. With "abc" every key is refused, the field stays
        // empty and GetPersonInfo leaves the count alone, so the mark is still there. A start
        // value of 0 could not be told from a typed 0.
        out.nVisitorCount = -1;
        form.GetPersonInfo(out);
        QCOMPARE(out.nVisitorCount, count);
        // A refused key says the range.
        QCOMPARE(!spy.isEmpty(), refused);
        if (refused)
            QCOMPARE(spy.first().first().toString(), QStringLiteral("Enter a number from 0 to 9999."));
    }

    void intervieweeTypedWithoutSearch()
    {
        AccessCtrlVisitorBasicInfo form;
        // The name is typed but not searched, so no person stands behind it: the text is saved
        // with id 0.
        form.IntervieweeBox()->setEditText(QStringLiteral("Somebody Else"));
        CAcsPersonInfo out;
        form.GetPersonInfo(out);
        QCOMPARE(out.uIntervieweeId, 0);
        QCOMPARE(out.strIntervieweeName, std::string("Somebody Else"));
        // Empty combo: nothing written.
        AccessCtrlVisitorBasicInfo empty;
        CAcsPersonInfo none;
        none.strIntervieweeName = "kept";
        empty.GetPersonInfo(none);
        QCOMPARE(none.strIntervieweeName, std::string("kept"));
    }

    void personSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("dept"); // after the search
        QTest::addColumn<QStringList>("notices");
        // The department column uses "*" for "any text, but not empty". The last two notices
        // differ in cause: "a" matches more people than the 20 listed and asks for a fuller name,
        // while an empty field is turned away with no items.
        QTest::newRow("none") << "Nobody Here" << 0 << "" << QStringList{"No matches found."};
        QTest::newRow("one") << "Liam" << 1 << "*" << QStringList();
        QTest::newRow("two") << "Omar" << 2 << "" << QStringList();
        QTest::newRow("more than 20") << "a" << 20 << ""
                                      << QStringList{"Please enter a full name to narrow down search results."};
        QTest::newRow("empty") << "" << 0 << "" << QStringList{"The name cannot be empty."};
    }
    void personSearch()
    {
        QFETCH(QString, typed);
        QFETCH(int, items);
        QFETCH(QString, dept);
        QFETCH(QStringList, notices);
        // The demo's names are all different: two of one name are made here.
        const QString twin = items == 2 ? QStringLiteral("Omar Zhou") : QStringLiteral("Olga Ivanova");
        // Set on every row, not just on the one that needs two of a name. A row therefore never
        // inherits the twin from the row before it, and each can be run alone or in another order.
        QCOMPARE(svc_test::SetAcsPersonName(QStringLiteral("E0035"), twin), 0);
        test_notices::Notices oNotices;
        AccessCtrlVisitorBasicInfo form;
        form.show();
        form.IntervieweeBox()->setEditText(typed);
        form.SearchButton()->click();
        // Closes the list in case the search opened it, so that no popup is left over the form for
        // the steps that follow.
        form.IntervieweeBox()->hidePopup();
        QCOMPARE(oNotices.Texts(), notices);
        QCOMPARE(form.IntervieweeBox()->count(), items);
        if (dept == QLatin1String("*"))
            QVERIFY(!form.DepartmentEdit()->text().isEmpty());
        else
            QCOMPARE(form.DepartmentEdit()->text(), dept);
        if (items == 2) {
            // Picking one fills its department; its 64-bit id is saved.
            form.IntervieweeBox()->setCurrentIndex(1);
            // Changing the index from code does not emit the signal Qt sends for a user's pick, so
            // the slot is called directly.
            form.OnCbxItemSelect(1);
            QVERIFY(!form.DepartmentEdit()->text().isEmpty());
            CAcsPersonInfo out;
            form.GetPersonInfo(out);
            QCOMPARE(out.uIntervieweeId, form.IntervieweeBox()->itemData(1).toLongLong());
            QVERIFY(out.uIntervieweeId != 0);
            // Two of one name read apart in the list by their departments;
            // the name saved is the person's own.
            const QString first = form.IntervieweeBox()->itemText(0);
            // The list shows "Omar Zhou (" followed by the department, to tell the two apart. The
            // addition belongs to the list alone and must not end up in the saved name, as the
            // last check here confirms.
            const QString second = form.IntervieweeBox()->itemText(1);
            QVERIFY2(first != second, qPrintable(first));
            QVERIFY(second.startsWith(QStringLiteral("Omar Zhou (")));
            QCOMPARE(out.strIntervieweeName, std::string("Omar Zhou"));
        }
    }

    void checkValidOrder_data()
    {
        QTest::addColumn<int>("span"); // end - start, seconds
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("hideByFilter");
        QTest::addColumn<QString>("notice"); // empty: valid
        const QString time = QStringLiteral("The start time should be earlier than the end time.");
        const QString grp = QStringLiteral("Please select a permission group.");
        // Both faults are present in this row, equal times and no group, yet only the time notice
        // is expected. That fixes the order of the two checks, and that the first fault ends the
        // checking.
        QTest::newRow("equal times before groups") << 0 << false << false << time;
        QTest::newRow("reversed with a group") << -60 << true << false << time;
        QTest::newRow("no group") << 60 << false << false << grp;
        QTest::newRow("valid") << 60 << true << false << QString();
        QTest::newRow("hidden group still counts") << 60 << true << true << QString();
    }
    void checkValidOrder()
    {
        QFETCH(int, span);
        QFETCH(bool, group);
        QFETCH(bool, hideByFilter);
        QFETCH(QString, notice);
        test_notices::Notices oNotices;
        AccessCtrlVisitorPermissionInfo w;
        w.BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kNow));
        w.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kNow + span));
        if (group)
            checkGroup(w.Model(), QStringLiteral("Lobby Test"));
        // "Remote" does not match "Lobby Test", so the checked group disappears from view. It must
        // still count, both for the check below and in the permission that is read out; filtering
        // is not unchecking.
        if (hideByFilter)
            w.on_Filter(QStringLiteral("Remote"));
        QCOMPARE(w.CheckValid(), notice.isEmpty());
        // One notice at most, and none when the input is valid.
        QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
        CAcsPersonPermissionInfo p;
        w.GetPermission(p);
        QCOMPARE(p.listGroups.size(), group ? 1 : 0);
        if (group)
            QCOMPARE(p.listGroups.first().lGroupId, m_lobby);
        // A flat list: no drag and drop.
        QCOMPARE(w.Tree()->dragDropMode(), QAbstractItemView::NoDragDrop);
    }

    // Code 86 reloads the group list and keeps the checks; code 87 does not.
    void groupNoticeReloads()
    {
        AccessCtrlVisitorPermissionInfo w;
        checkGroup(w.Model(), QStringLiteral("Lobby Test"));
        // Compared with a count taken here and not with a fixed number, since the demo's groups
        // are in the list too.
        const int before = w.Model()->rowCount();
        CAcsBlackListInfo b;
        b.strIdNo = "NOTICE-87";
        QCOMPARE(CServiceManager::GetInstance()->AcsAddPersonBlackList(b), 0);
        // The notice first has to leave the service, then be delivered to the widget by the event
        // loop. Only after both does an unchanged row count say anything.
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        QCOMPARE(w.Model()->rowCount(), before);
        const qint64 added = addGroup(QStringLiteral("Notice Group"), {MakeChnId(3, 601)});
        QVERIFY(added > 0);
        QVERIFY(svc_test::WaitForEvents());
        QTRY_COMPARE(w.Model()->rowCount(), before + 1);
        QVERIFY(groupNode(w.Model(), QStringLiteral("Notice Group")));
        // The rebuilt list must have taken over the check, still on the same group, although the
        // user did nothing.
        CAcsPersonPermissionInfo p;
        w.GetPermission(p);
        QCOMPARE(p.listGroups.size(), 1);
        QCOMPARE(p.listGroups.first().lGroupId, m_lobby);
        // Both additions are taken back, because the site is shared with the cases that follow.
        // The ids come from the records the service filled in when adding, and the wait makes sure
        // the removal has been noticed as well.
        std::list<CBatchTaskResult> items(1);
        items.front().lId = added;
        QCOMPARE(CServiceManager::GetInstance()->AcsDeleteAcsPermissionGroup(items), 0);
        items.front().lId = b.uId;
        QCOMPARE(CServiceManager::GetInstance()->AcsDeletePersonBlackList(items), 0);
        QVERIFY(svc_test::WaitForEvents());
        QTRY_COMPARE(w.Model()->rowCount(), before);
    }

    void wizardStepsKeepInput()
    {
        test_notices::Notices oNotices;
        AccessCtrlVisitorAppointDetail dlg;
        // A click toggles the step button by itself. As the empty name stops the change of step,
        // the wizard has to set both buttons back, which the next checks look at.
        dlg.SecondStepButton()->click();
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please enter the visitor's name.")});
        QVERIFY(dlg.FirstStepButton()->isChecked());
        QVERIFY(!dlg.SecondStepButton()->isChecked());
        // The wizard is not shown in this case, so isVisible() would be false for every part of
        // it. isVisibleTo asks whether the part would be visible if the wizard were.
        QVERIFY(!dlg.PermissionInfo()->isVisibleTo(&dlg));
        fillWizard(dlg, QStringLiteral("Step Tester"), QStringLiteral("Lobby Test"));
        QVERIFY(dlg.OkButton()->isVisibleTo(&dlg));
        QVERIFY(dlg.OkButton()->isDefault());
        dlg.PreviousButton()->click();
        dlg.BasicInfo()->NameEdit()->setText(QStringLiteral("Renamed"));
        dlg.NextButton()->click();
        // The second step shows a copy of the name, which must be brought up to date on each Next
        // and not just the first time. Validity and group, entered before going back, must be
        // kept.
        QCOMPARE(dlg.PermissionInfo()->NameEdit()->text(), QStringLiteral("Renamed"));
        CAcsPersonPermissionInfo p;
        dlg.PermissionInfo()->GetPermission(p);
        QCOMPARE(p.uStartTime, kNow - 60);
        QCOMPARE(p.listGroups.size(), 1);
    }

    void registrationFailures_data()
    {
        QTest::addColumn<QString>("failing");  // operation failing once
        QTest::addColumn<bool>("edit");        // wizard opened for an existing visitor
        QTest::addColumn<int>("personsAfterFirst");
        QTest::newRow("add refused") << "AcsAddPersonInfo" << false << 0;
        // The person is added before the permissions are set, so a failure in the second call
        // leaves one visitor behind. When the add itself is refused there is none.
        QTest::newRow("permissions refused after add") << "AcsSetPersonPermission" << false << 1;
        QTest::newRow("modify refused") << "AcsModifyPersonInfo" << true << 1;
        QTest::newRow("permissions refused after modify") << "AcsSetPersonPermission" << true << 1;
        QTest::newRow("nothing refused") << "" << false << 1;
    }
    void registrationFailures()
    {
        QFETCH(QString, failing);
        QFETCH(bool, edit);
        QFETCH(int, personsAfterFirst);
        const std::string name = "Retry Visitor";
        AccessCtrlVisitorAppointDetail dlg;
        qint64 existing = 0;
        if (edit) {
            existing = register_(name, "1", {m_remote});
            QVERIFY(existing > kBig);
            CAcsPersonInfo info;
            info.lPersonId = existing;
            QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonInfo(info), 0);
            CAcsPersonPermissionInfo perm;
            QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonPermission(existing, perm), 0);
            dlg.SetData(info, perm);
            QCOMPARE(dlg.BasicInfo()->GetPersonId(), existing);
            dlg.NextButton()->click();
            // The stored "Remote Test" check is loaded by SetData; this adds a second group, so
            // the saved result differs from what was registered.
            checkGroup(dlg.PermissionInfo()->Model(), QStringLiteral("Lobby Test"));
        } else {
            fillWizard(dlg, QString::fromStdString(name), QStringLiteral("Lobby Test"));
        }
        test_notices::Notices oNotices;
        // Ordered only now, right before saving. register_ also calls AcsSetPersonPermission, and
        // an order placed earlier would be used up by the preparation instead of the wizard.
        if (!failing.isEmpty())
            svc_test::FailOperation(failing.toLatin1().constData(), 1001, 1);
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        dlg.OkButton()->click();
        // Saving goes on after the click has returned. The flag must be up at once and come down
        // when the answer is in; only then are the result and the visitors settled.
        QVERIFY(dlg.IsSaving());
        QTRY_VERIFY(!dlg.IsSaving());
        QCOMPARE(int(visitors(name).size()), personsAfterFirst);
        if (failing.isEmpty()) {
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(dlg.LastResult(), 0);
            return;
        }
        // The code is reported and the wizard stays open with its input.
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(dlg.LastResult(), 1001);
        QCOMPARE(oNotices.Count(), 1);
        // After the add has succeeded the form must hold the new person's id, even though the
        // permissions failed. Without it the retry would add a second visitor. Where the add was
        // refused, 0 is allowed.
        QVERIFY(dlg.BasicInfo()->GetPersonId() != 0 || failing == QLatin1String("AcsAddPersonInfo"));
        // The retry modifies the person it added: still one visitor.
        dlg.OkButton()->click();
        QTRY_VERIFY(!dlg.IsSaving());
        QCOMPARE(accepted.count(), 1);
        const std::list<CAcsPersonRegisterRecord> after = visitors(name);
        QCOMPARE(int(after.size()), 1);
        if (edit)
            QCOMPARE(after.front().nPersonId, existing);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonPermission(after.front().nPersonId, perm), 0);
        QList<qint64> groups;
        for (const CAcsPermissionGroup& g : perm.listGroups)
            groups << g.lGroupId;
        // Asks only that "Lobby Test" is among the groups, since the edited visitor can have
        // "Remote Test" as well.
        QVERIFY(groups.contains(m_lobby));
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("reason");
        // 0 and 2 have texts of their own and no reason. The other codes tried read "Failed" and
        // differ in the reason: 3 and 19 have no text of their own and fall back to "Unknown
        // Error." The property words are compared exactly as spelt here.
        QTest::newRow("0") << 0 << "Succeeded" << "successed" << "";
        QTest::newRow("2") << 2 << "Configuring" << "sending" << "";
        QTest::newRow("1") << 1 << "Failed" << "failed" << "General execute failed.";
        QTest::newRow("3") << 3 << "Failed" << "failed" << "Unknown Error.";
        QTest::newRow("7") << 7 << "Failed" << "failed" << "Failed to decode JPEG image.";
        QTest::newRow("19") << 19 << "Failed" << "failed" << "Unknown Error.";
    }
    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, property);
        QFETCH(QString, reason);
        QCOMPARE(AccessCtrlVisPerStaDisplay::StatusText(status), text);
        QCOMPARE(AccessCtrlVisPerStaDisplay::StatusProperty(status), property);
        QCOMPARE(AccessCtrlVisPerStaDisplay::FailureReason(status), reason);
    }

    void statusDialog()
    {
        const qint64 id = register_("Status Visitor", "2", {m_lobby, m_remote});
        QVERIFY(id > kBig);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonPermission(id, perm), 0);
        {
            AccessCtrlVisPerStaDisplay dlg;
            dlg.SetPermission(id, perm);
            QCOMPARE(dlg.Model()->rowCount(), 2);
            QCOMPARE(dlg.QueryCond().lstItem.size(), size_t(1));
            // The id is passed as decimal text. Comparing it with the full 64-bit value shows that
            // it was not narrowed on the way into the condition.
            QCOMPARE(dlg.QueryCond().lstItem.front().strValue, std::to_string(id));
            QCOMPARE(dlg.Table()->rowCount(), 2);
            for (int row = 0; row < 2; ++row) {
                auto* pLabel = dlg.Table()->cellWidget(row, 2)->findChild<QLabel*>(QStringLiteral("Lab_PermissionStatusColor"));
                QVERIFY(pLabel);
                QCOMPARE(pLabel->text(), QStringLiteral("Configuring"));
            }
        }
        // A minute later the deliveries have been decided. A second dialog is opened for that,
        // because the first has already read its states at kNow.
        g_now = kNow + 60;
        AccessCtrlVisPerStaDisplay dlg;
        dlg.SetPermission(id, perm);
        // Looks the label up anew on each call, as choosing another group fills the table again
        // and labels found earlier may be gone.
        auto stateOf = [&dlg](int row) {
            return dlg.Table()->cellWidget(row, 2)->findChild<QLabel*>(QStringLiteral("Lab_PermissionStatusColor"))->text();
        };
        const qint64 first = dlg.CurrentGroup();
        // Which group the dialog opens with is not taken for granted. The states are sorted to
        // lobby and remote afterwards, so either order passes.
        const bool lobbyFirst = first == m_lobby;
        QVERIFY(lobbyFirst || first == m_remote);
        // Click the other group: its 64-bit id is searched.
        QModelIndex other = dlg.Model()->index(1, 0);
        long btn = 0;
        // Read before the other group is chosen, since the table then shows that group's doors.
        // Two doors per group give two states joined together, for example "SucceededSucceeded".
        QString firstStates = stateOf(0) + stateOf(1);
        dlg.slotLeftButtonClick(btn, other);
        QVERIFY(dlg.CurrentGroup() != first);
        QString secondStates = stateOf(0) + stateOf(1);
        const QString lobbyStates = lobbyFirst ? firstStates : secondStates;
        const QString remoteStates = lobbyFirst ? secondStates : firstStates;
        QCOMPARE(lobbyStates, QStringLiteral("SucceededSucceeded"));
        QCOMPARE(remoteStates, QStringLiteral("FailedFailed"));
        // The table now shows the group chosen second. If the lobby came first this is the remote
        // one, whose failed rows carry a second label besides the state; succeeded rows have only
        // the state.
        QCOMPARE(dlg.Table()->cellWidget(0, 2)->findChildren<QLabel*>().size(), lobbyFirst ? 2 : 1);
        QCOMPARE(dlg.PageBar()->GetTotalNum(), 2u);
    }

    void statusWithoutGroups()
    {
        const qint64 id = register_("No Group Visitor", "3", {});
        QVERIFY(id > 0);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonPermission(id, perm), 0);
        QVERIFY(perm.listGroups.isEmpty());
        test_notices::Notices oNotices;
        // Any query would fail and show a notice.
        svc_test::FailOperation("AcsSearchVisitorPermissionStatus", 1001, -1);
        AccessCtrlVisPerStaDisplay dlg;
        dlg.SetPermission(id, perm);
        QCOMPARE(oNotices.Count(), 0);
        QCOMPARE(dlg.Table()->rowCount(), 0);
        QCOMPARE(dlg.PageBar()->GetTotalNum(), 0u);
        QVERIFY(!dlg.HasGroup());
    }

    // The passages made for a new visitor carry the photo given at sign-in
    // and never come before the sign-in, whatever the validity's start.
    void passagesOfNewVisitor()
    {
        // Signed in at 10:00 with a validity from 09:00; the door is read at 13:00.
        CAcsPersonInfo p;
        p.strName = "Fresh Visitor";
        p.strIdNumber = "ID-Fresh";
        CPicFile pic;
        pic.baData = jpeg(70);
        p.listPictures << pic;
        QCOMPARE(CServiceManager::GetInstance()->AcsAddPersonInfo(p), 0);
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.uStartTime = kNow - 3600;
        perm.uEndTime = kNow + 5 * 3600;
        CAcsPermissionGroup g;
        g.lGroupId = m_lobby;
        perm.listGroups << g;
        // Moved only after the person was added, so the sign-in remains at 10:00. The permissions
        // are set at 13:00 and start at 09:00, before the sign-in, which is the situation where a
        // passage could be dated too early.
        g_now = kNow + 3 * 3600;
        QCOMPARE(CServiceManager::GetInstance()->AcsSetPersonPermission(perm), 0);
        std::list<CAcsPersonInoutRrecord> passages;
        unsigned total = 0;
        QCOMPARE(PassagesOf("Fresh Visitor", passages, total), 0);
        QCOMPARE(total, 2u);
        for (const CAcsPersonInoutRrecord& r : passages) {
            QCOMPARE(r.lPersonId, p.lPersonId);
            QCOMPARE(r.baRegisteredPhoto, jpeg(70));
            // Later than the sign-in and not after the present, so the offset printed on failure
            // should lie between 1 and 10800 seconds.
            QVERIFY2(r.uTime > kNow && r.uTime <= g_now, qPrintable(QString::number(qint64(r.uTime - kNow))));
        }
    }

    void signOut_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("none checked") << QList<int>{} << true;
        QTest::newRow("one checked, signed out") << QList<int>{1} << true;
        QTest::newRow("one checked, cancelled") << QList<int>{0} << false;
        QTest::newRow("two checked") << QList<int>{0, 2} << true;
    }
    void signOut()
    {
        QFETCH(QList<int>, checked);
        QFETCH(bool, confirm);
        for (const char* n : {"Sign A", "Sign B", "Sign C"})
            QVERIFY(register_(n, "4", {m_lobby}) > kBig);
        AccessCtrlVisitorInfo tab;
        tab.OnBtnSearch();
        QCOMPARE(tab.Table()->rowCount(), 3);
        for (int row : checked)
            tab.Table()->SetRowChecked(row, true);
        // Kept from before the sign-out, because the rows move up afterwards. With none or two
        // checked there is no single target and 0 takes its place.
        const qint64 target = checked.size() == 1 ? tab.RowPersonId(checked.first()) : 0;
        QVERIFY(checked.size() != 1 || target > kBig);
        bool bShown = false;
        bool bCancelDefault = false;
        qint64 shownId = 0;
        // Must exist before the button is clicked, as the confirmation blocks that click until it
        // is closed. The checks made inside it are noted in locals and judged afterwards.
        const auto watch = onModal<AccessctrlVisitorBasicInfoDisplay>([&](AccessctrlVisitorBasicInfoDisplay* p) {
            bShown = true;
            bCancelDefault = p->CancelButton()->isDefault() && !p->OkButton()->isDefault();
            shownId = p->BasicInfo()->GetPersonId();
            // Read-only: no name search, inputs off.
            QVERIFY(!p->BasicInfo()->NameEdit()->isEnabled());
            (confirm ? p->OkButton() : p->CancelButton())->click();
        });
        test_notices::Notices oNotices;
        tab.SignoutButton()->click();
        // None and two are treated alike: one notice, no confirmation, and all three visitors
        // still there. The confirm column has no effect in these rows.
        if (checked.size() != 1) {
            QCoreApplication::processEvents();
            QVERIFY(!bShown);
            QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select one item.")});
            QCOMPARE(int(visitors().size()), 3);
            return;
        }
        QVERIFY(bShown);
        QVERIFY(bCancelDefault);
        // The confirmation must show the visitor of the checked row, with the full 64-bit id, and
        // not just the first one in the table.
        QCOMPARE(shownId, target);
        QCOMPARE(tab.Table()->rowCount(), confirm ? 2 : 3);
        // The pager counts the visitors left, as the rows do.
        QCOMPARE(tab.PageBar()->GetTotalNum(), confirm ? 2u : 3u);
        const std::list<CAcsPersonRegisterRecord> left = visitors();
        QCOMPARE(int(left.size()), confirm ? 2 : 3);
        bool bStill = false;
        for (const CAcsPersonRegisterRecord& r : left)
            bStill = bStill || r.nPersonId == target;
        // The count alone would also be right if somebody else had been signed out. This looks for
        // the chosen person: gone after OK, still present after Cancel.
        QCOMPARE(bStill, !confirm);
    }

    // Signing out the only visitor of the last page shows the page before.
    void signOutLastOnPage()
    {
        for (int i = 0; i < 21; ++i)
            QVERIFY(register_("Leaving " + std::to_string(i), "7", {}) > 0);
        AccessCtrlVisitorInfo tab;
        tab.OnBtnSearch();
        QCOMPARE(tab.PageBar()->GetTotalNum(), 21u);
        // Pages hold 20, so a start of 20 shows the 21st visitor alone. After the sign-out 20 are
        // left and that page is empty; the tab must go back to start 0 and show 20 rows.
        tab.OnPageChangeSearch(20, 20);
        QCOMPARE(tab.Table()->rowCount(), 1);
        tab.Table()->SetRowChecked(0, true);
        const auto watch = onModal<AccessctrlVisitorBasicInfoDisplay>(
            [](AccessctrlVisitorBasicInfoDisplay* p) { p->OkButton()->click(); });
        tab.SignoutButton()->click();
        QCOMPARE(int(visitors().size()), 20);
        QCOMPARE(tab.Table()->rowCount(), 20);
        QCOMPARE(tab.PageBar()->GetTotalNum(), 20u);
        QCOMPARE(tab.QueryCond().nStart, 0u);
    }

    void searchKeysAndPaging()
    {
        for (int i = 0; i < 23; ++i)
            QVERIFY(register_("Page " + std::to_string(i), "5", {}) > 0);
        QVERIFY(register_("Other Person", "6", {}) > 0);
        AccessCtrlVisitorInfo tab;
        tab.OnBtnSearch();
        QVERIFY(tab.QueryCond().lstItem.empty());
        QCOMPARE(tab.Table()->rowCount(), 20);
        // 23 named "Page" and one other make 24 in the pager, while the table holds just the first
        // 20. The pager shows the total of the search, not the rows on display.
        QCOMPARE(tab.PageBar()->GetTotalNum(), 24u);
        tab.NameEdit()->setText(QStringLiteral("Page"));
        tab.OnBtnSearch();
        QCOMPARE(tab.QueryCond().lstItem.size(), size_t(1));
        QCOMPARE(tab.QueryCond().lstItem.front().nKey, 1);
        QCOMPARE(tab.PageBar()->GetTotalNum(), 23u);
        // Paging keeps the condition of the last search, not the field.
        tab.NameEdit()->setText(QStringLiteral("Other"));
        // From start 20 the condition "Page" leaves rows 21 to 23. Had the newly typed "Other"
        // been used, its single match would lie before the start and the table would be empty.
        tab.OnPageChangeSearch(20, 20);
        QCOMPARE(tab.Table()->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QVERIFY(tab.Table()->item(row, 1)->text().startsWith(QStringLiteral("Page")));
        // A failed search empties the table.
        test_notices::Notices oNotices;
        // The table is full of the previous result at this point. Leaving it there after a failure
        // would pass old rows off as the answer to the new search.
        svc_test::FailOperation("AcsFindPersonRegisterRecord", 1001, 1);
        tab.OnBtnSearch();
        QCOMPARE(tab.Table()->rowCount(), 0);
        QCOMPARE(oNotices.Count(), 1);
    }

    void permissionDisplayReadOnly()
    {
        const qint64 id = register_("Shown Visitor", "7", {m_remote});
        AccessCtrlVisitorInfo tab;
        tab.OnBtnSearch();
        QCOMPARE(tab.Table()->rowCount(), 1);
        bool bShown = false;
        // ShowPermissions returns only when the dialog is closed, so the OK click at the end of
        // this function is what lets the case go on.
        const auto watch = onModal<AccessCtrlVisitorPermissionDisplay>([&](AccessCtrlVisitorPermissionDisplay* p) {
            bShown = true;
            AccessCtrlVisitorPermissionInfo* pInfo = p->PermissionInfo();
            QCOMPARE(pInfo->NameEdit()->text(), QStringLiteral("Shown Visitor"));
            QVERIFY(!pInfo->TopFrame()->isEnabled());
            CAcsPersonPermissionInfo shown;
            pInfo->GetPermission(shown);
            QCOMPARE(shown.listGroups.size(), 1);
            QCOMPARE(shown.listGroups.first().lGroupId, m_remote);
            QCOMPARE(shown.uStartTime, kNow - 3600);
            p->OkButton()->click();
        });
        tab.ShowPermissions(0);
        // Without this the case would pass even if no dialog came, as the checks inside would just
        // not have run.
        QVERIFY(bShown);
        CAcsPersonPermissionInfo stored;
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonPermission(id, stored), 0);
        // OK in the display closes it and leaves the stored permission with its one group.
        QCOMPARE(stored.listGroups.size(), 1);
    }

    void exportCsv()
    {
        // The names and numbers are picked for the file format: a leading "=" and "+" that a
        // spreadsheet would take for a formula, and a comma that would split the field.
        QVERIFY(register_("=SUM(A1)", "+49 30 555", {}) > 0);
        QVERIFY(register_("Plain, Name", "123", {}) > 0);
        AccessCtrlVisitorInfo tab;
        test_notices::Notices oNotices;
        // Before the first search there is no condition to export by, so a notice is given instead
        // of a file.
        tab.OnExportVisitorRecord();
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please search first.")});
        tab.OnBtnSearch();
        const QString file = m_dir.filePath(QStringLiteral("visitors.csv"));
        // Connected before the export starts, so that the signal cannot be missed however quickly
        // the export ends.
        QSignalSpy finished(tab.Exporter(), &AccessExportRunner::finished);
        tab.StartExport(file);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QList<QByteArray> lines = bytes.trimmed().split('\n');
        // The header and one line for each of the two visitors; trimming takes off the last line
        // break, which would otherwise count as an empty fourth line.
        QCOMPARE(lines.size(), 3);
        // Byte order mark, header first, the owner's alone, as every export.
        QCOMPARE(lines.at(0).trimmed(),
                 QByteArray("\xEF\xBB\xBFVisitor's Name,Organization,Phone No.,Person to Visit,Department"));
        QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                    | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Formula characters neutralised, commas quoted.
        QVERIFY(bytes.contains("'=SUM(A1)"));
        // The phone number gets the apostrophe too, so the treatment covers more than the name
        // column and more than the equals sign.
        QVERIFY(bytes.contains("'+49 30 555"));
        QVERIFY(bytes.contains("\"Plain, Name\""));
    }

    // A number on the blacklist stops the sign-in in every spelling a reader
    // takes for it (letters for the digits 0 and 1), whatever the program's
    // language; the refusal is told in that language. Last: the Chinese
    // rows leave the module path at the program folder.
    void blacklistedLookAlike_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("typed");
        QTest::newRow("English, capital O for zero") << false << "AB1O2O3O";
        QTest::newRow("Chinese, capital O for zero") << true << "AB1O2O3O";
        // Reads as AB102030 once l is taken for 1, the last o for 0 and small letters for
        // capitals. In the rows above each capital O stands for a 0.
        QTest::newRow("Chinese, small l and o") << true << "abl0203o";
    }
    void blacklistedLookAlike()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, typed);
        std::unique_ptr<test_lang::Chinese> pChinese;
        if (chinese) {
            pChinese = std::make_unique<test_lang::Chinese>();
            QVERIFY(pChinese->Installed());
        }
        // The result codes' texts are translated when they are first read.
        TxtErrCode::ReleaseInstance();
        // Takes the translation away first and then drops the texts read under it, so they are
        // read again in English. Being a guard it also runs when a check ends the case early, and
        // later cases do not get Chinese texts.
        auto restore = qScopeGuard([&pChinese] {
            pChinese.reset();
            TxtErrCode::ReleaseInstance();
        });
        CServiceManager* pSvc = CServiceManager::GetInstance();
        AccessCtrlVisitorAppointDetail dlg;
        CAcsBlackListInfo entry;
        // Taken from the wizard's own box, so entry and typed number have the same document type
        // and only the spelling differs.
        entry.nIdType = dlg.BasicInfo()->IdTypeBox()->GetIdType();
        entry.strIdNo = "AB102030";
        QCOMPARE(pSvc->AcsAddPersonBlackList(entry), 0);
        // Declared after the first guard and therefore run before it. The entry's id was filled in
        // when it was added; left behind, it would go on barring this number for other cases.
        auto unlist = qScopeGuard([pSvc, &entry] {
            std::list<CBatchTaskResult> items(1);
            items.front().lId = entry.uId;
            pSvc->AcsDeletePersonBlackList(items);
        });
        test_notices::Notices oNotices;
        dlg.BasicInfo()->NameEdit()->setText(QStringLiteral("Look-alike Visitor"));
        dlg.BasicInfo()->IdNumberEdit()->setText(typed);
        dlg.NextButton()->click();
        const QString refused = chinese ? QString::fromUtf8("\xe8\xaf\xa5\xe8\xae\xbf\xe5\xae\xa2\xe5\x9c\xa8"
                                                            "\xe9\xbb\x91\xe5\x90\x8d\xe5\x8d\x95\xe4\xb8\xad"
                                                            "\xef\xbc\x8c\xe4\xb8\x8d\xe8\x83\xbd\xe6\xb7\xbb"
                                                            "\xe5\x8a\xa0\xe3\x80\x82")     // 该访客在黑名单中，不能添加。
                                        : QStringLiteral("The visitor is on the blacklist and cannot be added.");
        QCOMPARE(oNotices.Texts(), QStringList{refused});
        QVERIFY(dlg.FirstStepButton()->isChecked());
        QVERIFY(!dlg.PermissionInfo()->isVisibleTo(&dlg));
        // The same person is offered to the service without the wizard. The refusal must come from
        // there as well, and neither attempt may leave a visitor registered.
        CAcsPersonInfo direct;
        direct.strName = "Look-alike Visitor";
        direct.nIdType = entry.nIdType;
        direct.strIdNumber = typed.toStdString();
        QCOMPARE(pSvc->AcsAddPersonInfo(direct), int(SVC_ERR_BLACKLISTED));
        QCOMPARE(int(visitors("Look-alike Visitor").size()), 0);
    }
};

QTEST_MAIN(tst_AccessctrlVisitor)
#include "tst_accessctrl_visitor.moc"
