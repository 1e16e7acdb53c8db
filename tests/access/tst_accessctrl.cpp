// Page 16 on the demo site: the tab set from the rights, the door table of
// each kind of node with its row states, door ids beyond 32 bits reaching
// the service, the partial failure summary, the criteria of the record
// search and the picture view's scaling.

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_attendance_dep.h"
#include "access/accessctrl_attendance_detail.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_inoutrecord.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/buttons/customcentercheck.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/pictures/picture_enlarge.h"
#include "widgets/time/quickrangebuttons.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kMain = MakeChnId(1, 601);
const CHN_ID kLobby = MakeChnId(2, 601);
const CHN_ID kStaff = MakeChnId(4, 601);

QString cellText(CustomTableWdt* t, int row, int col)
{
    if (QTableWidgetItem* p = t->item(row, col))
        return p->text();
    auto* pBtn = qobject_cast<QPushButton*>(t->cellWidget(row, col));
    return pBtn ? pBtn->text() : QString();
}

// "open close" visibility of a row's action buttons, "" without them.
QString actions(CustomTableWdt* t, int row)
{
    QWidget* pCell = t->cellWidget(row, 5);
    if (!pCell)
        return QString();
    auto* pOpen = pCell->findChild<QPushButton*>(QStringLiteral("Action_Open"));
    auto* pClose = pCell->findChild<QPushButton*>(QStringLiteral("Action_Close"));
    return QStringLiteral("%1%2").arg(pOpen->isVisibleTo(pCell) ? "O" : "-", pClose->isVisibleTo(pCell) ? "C" : "-");
}

QStringList items(const CAlarmQueryCond& cond)
{
    QStringList out;
    for (const CAlarmQueryCondItem& i : cond.lstItem)
        out << QStringLiteral("%1/%2").arg(i.nKey).arg(i.nOperator);
    return out;
}

// Ticks the department node of that name.
bool checkDept(CAccessctrlAttendanceDep* pDep, const QString& name, bool on = true)
{
    QList<TreeItem*> all;
    pDep->Model()->GetAllItems(all);
    for (TreeItem* p : all) {
        if (p->GetText() == name)
            return pDep->Model()->setData(pDep->Model()->IndexOf(p), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    return false;
}

QStringList sortedNames(const QString& joined)
{
    QStringList names = joined.split(QLatin1Char(','), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

COrgBean dept(qint64 id, const char* name)
{
    COrgBean o;
    o.lOrgId = id;
    o.strName = name;
    return o;
}

} // namespace

class tst_AccessCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The demo's passages and the quick ranges follow this clock.
        svc_test::SetClock([] { return QDateTime(QDate(2026, 3, 3), QTime(20, 0)).toSecsSinceEpoch(); });
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(svc_test::RolePermissions(1, m_adminRights), 0);
    }
    void cleanupTestCase()
    {
        demo_service::Drop();
        svc_test::SetClock({});
    }
    void cleanup() { QCOMPARE(svc_test::SetRolePermissions(1, m_adminRights), 0); }

    void tabsByRights_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("records only") << QList<int>{SvcOps::kAcsRecords} << QStringList{"Records Search"};
        QTest::newRow("manual and visitor config") << QList<int>{SvcOps::kDoorControl, SvcOps::kVisitorConfig}
                                                   << QStringList{"Manual Control", "Visitor Config"};
        QTest::newRow("visitor config only") << QList<int>{SvcOps::kVisitorConfig} << QStringList{"Visitor Config"};
        QTest::newRow("visitors only") << QList<int>{SvcOps::kVisitor} << QStringList{"Visitor Management"};
        QTest::newRow("none") << QList<int>{} << QStringList{};
        QTest::newRow("all") << QList<int>{SvcOps::kDoorControl, SvcOps::kVisitor, SvcOps::kAcsRecords, SvcOps::kVisitorConfig}
                             << QStringList{"Manual Control", "Records Search", "Visitor Management", "Visitor Config"};
    }
    void tabsByRights()
    {
        QFETCH(QList<int>, rights);
        QFETCH(QStringList, tabs);
        QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(rights.begin(), rights.end())), 0);
        AccessCtrlForm page;
        for (int pass = 0; pass < 2; ++pass) {
            page.InitPage();
            QStringList got;
            for (int i = 0; i < page.Tabs()->count(); ++i)
                got << page.Tabs()->tabText(i);
            QCOMPARE(got, tabs);
            QCOMPARE(page.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        }
        QCOMPARE(page.RecordForm()->Tabs()->tabText(0), QStringLiteral("Entry/Exit Records"));
        QCOMPARE(page.RecordForm()->Tabs()->tabText(1), QStringLiteral("Attendance Statistics"));
        QCOMPARE(page.RecordForm()->Tabs()->count(), 2);
    }

    void fillTable_data()
    {
        QTest::addColumn<qint64>("node");
        QTest::addColumn<QStringList>("rows");   // name device status door actions
        const QStringList a = {"Main Entrance|Access Controller A|Online|Open|-C",
                               "Lobby Gate|Access Controller A|Online|Closed|O-",
                               "Server Room|Access Controller A|Online|--|OC",
                               "Staff Exit|Access Controller A|Offline||"};
        const QStringList b = {"B Entrance|Access Controller B|Offline||", "B Warehouse|Access Controller B|Offline||"};
        QTest::newRow("organisation with a sub-organisation") << qint64(14) << a;
        QTest::newRow("organisation without sub-organisations") << qint64(15) << b;
        QTest::newRow("top-level organisation: every controller") << qint64(13) << (a + b);
        QTest::newRow("organisation without controllers") << qint64(16) << QStringList{};
    }
    void fillTable()
    {
        QFETCH(qint64, node);
        QFETCH(QStringList, rows);
        AccessCtrlChnForm form;
        form.slotSelChanged(node);
        CustomTableWdt* t = form.Table();
        QStringList got;
        for (int r = 0; r < t->rowCount(); ++r)
            got << QStringList{cellText(t, r, 1), cellText(t, r, 2), cellText(t, r, 3), cellText(t, r, 4), actions(t, r)}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, rows);
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->isEnabled(), !rows.isEmpty());
    }

    // Checked rows carry the whole 64-bit door ids to the service; the
    // offline door fails and the summary says so.
    void doorIdsReachTheService()
    {
        AccessCtrlChnForm form;
        form.slotSelChanged(14);
        CustomTableWdt* t = form.Table();
        for (int r : {1, 3})
            qobject_cast<CustomCenterCheck*>(t->cellWidget(r, 0))->setChecked(true);
        const QList<qint64> ids = form.CheckedDoorIds();
        QCOMPARE(ids, (QList<qint64>{kLobby, kStaff}));
        QVERIFY(ids.first() >= (qint64(1) << 32));
        std::list<CBatchTaskResult> results;
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            results.push_back(r);
        }
        QCOMPARE(CServiceManager::GetInstance()->DoorSetCommand(DOOR_ACTION_OPEN, results), 0);
        QCOMPARE(AccessCtrlChnForm::ResultSummary(results), QStringLiteral("Result: 1 succeeded, 1 failed."));
        std::list<CChannelBean> doors;
        QCOMPARE(CServiceManager::GetInstance()->DevGetChannelList(601, CHANNEL_TYPE_DOOR, 0, doors), 0);
        QCOMPARE(std::next(doors.begin())->nDoorState, 0);
        // A row's close button closes that row's door.
        form.slotSelChanged(14);
        auto* pClose = t->cellWidget(1, 5)->findChild<QPushButton*>(QStringLiteral("Action_Close"));
        QVERIFY(pClose->isVisibleTo(t->cellWidget(1, 5)));
        QCOMPARE(form.SendDoorCommand(DOOR_ACTION_CLOSE, {kLobby}), 0);
        form.slotSelChanged(14);
        QCOMPARE(cellText(t, 1, 4), QStringLiteral("Closed"));
        QCOMPARE(form.SendDoorCommand(DOOR_ACTION_OPEN, {}), -1);
    }

    void summary_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("all succeeded") << QList<int>{0, 0} << "";
        QTest::newRow("one of two") << QList<int>{0, 2035} << "Result: 1 succeeded, 1 failed.";
        QTest::newRow("all failed") << QList<int>{8, 2035, 2035} << "Result: 0 succeeded, 3 failed.";
        QTest::newRow("empty") << QList<int>{} << "";
    }
    void summary()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, text);
        std::list<CBatchTaskResult> lst;
        for (int c : codes) {
            CBatchTaskResult r;
            r.nResult = c;
            lst.push_back(r);
        }
        QCOMPARE(AccessCtrlChnForm::ResultSummary(lst), text);
    }

    void inoutCondition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("door");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("all empty") << "" << "" << -1 << -1 << QStringList{"5/3", "5/4", "5/7"};
        QTest::newRow("name and employee") << "Alice" << "" << -1 << 1 << QStringList{"5/3", "5/4", "1/5", "26/0", "5/7"};
        QTest::newRow("everything") << "Alice" << "Main" << 1 << 2
                                    << QStringList{"5/3", "5/4", "4/5", "1/5", "28/0", "26/0", "5/7"};
    }
    void inoutCondition()
    {
        QFETCH(QString, name);
        QFETCH(QString, door);
        QFETCH(int, direction);
        QFETCH(int, type);
        QFETCH(QStringList, items);
        AccessCtrlInoutRecord tab;
        tab.NameEdit()->setText(name);
        tab.DoorEdit()->setText(door);
        tab.DirectionGroup()->button(direction < 0 ? 99 : direction)->setChecked(true);
        tab.PersonTypeGroup()->button(type < 0 ? 99 : type)->setChecked(true);
        CAlarmQueryCond cond;
        tab.BuildQueryCond(cond);
        QCOMPARE(::items(cond), items);
        QCOMPARE(cond.nCount, 20u);
        QCOMPARE(cond.nStart, 0u);
        QCOMPARE(QString::fromStdString(cond.lstItem.back().strValue), QString::fromStdString(std::next(cond.lstItem.begin())->strValue));
    }

    // "More" unfolds the door, name, direction and type conditions and the
    // shrink button folds them; "Reset" leaves no quick range checked; a
    // page holds 20 records.
    void moreConditionsAndReset()
    {
        AccessCtrlInoutRecord tab;
        tab.resize(1200, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.MorePanel()->isVisible());
        QVERIFY(tab.MoreButton()->isVisible());
        tab.ShrinkButton()->click();
        QVERIFY(!tab.MorePanel()->isVisible());
        tab.MoreButton()->click();
        QVERIFY(tab.MorePanel()->isVisible());
        tab.slotBtnTodayClicked();
        QVERIFY(tab.RangeButtons()->Button(1)->isChecked());
        tab.on_btnReset_clicked();
        for (int nDays : {1, 7, 30})
            QVERIFY(!tab.RangeButtons()->Button(nDays)->isChecked());
        QVERIFY(tab.StartEdit()->dateTime() < tab.EndEdit()->dateTime());
        QCOMPARE(tab.PageBar()->GetPerPageNum(), 20u);
        QCOMPARE(tab.NameEdit()->maxLength(), 20);
    }

    void searchAndPaging()
    {
        AccessCtrlInoutRecord tab;
        tab.slotbtnLastSevenClicked();
        tab.on_btnQuery_clicked();
        QCOMPARE(tab.Table()->rowCount(), 20);
        QVERIFY(tab.Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>());
        const QStringList before = ::items(tab.QueryCond());
        tab.OnPageChangeSearch(20, 20);
        QCOMPARE(::items(tab.QueryCond()), before);
        QCOMPARE(tab.QueryCond().nStart, 20u);
        QCOMPARE(tab.Table()->rowCount(), 20);
        // Start equal to end: refused, nothing searched.
        tab.EndEdit()->setDateTime(tab.StartEdit()->dateTime());
        tab.on_btnQuery_clicked();
        QCOMPARE(tab.QueryCond().nStart, 20u);
    }


    void attendanceCondition_data()
    {
        QTest::addColumn<QStringList>("depts");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("all empty") << QStringList{} << "" << "" << QStringList{"5/3", "5/4"};
        QTest::newRow("name and number as typed")
            << QStringList{} << " Alice " << "0012" << QStringList{"5/3", "5/4", "1/5", "25/5"};
        QTest::newRow("spaces only count") << QStringList{} << "  " << "" << QStringList{"5/3", "5/4", "1/5"};
        QTest::newRow("a department with its children")
            << QStringList{"R&D"} << "" << "" << QStringList{"5/3", "5/4", "2/9"};
        QTest::newRow("everything") << QStringList{"Security"} << "Sam" << "E00"
                                    << QStringList{"5/3", "5/4", "2/9", "1/5", "25/5"};
    }
    void attendanceCondition()
    {
        QFETCH(QStringList, depts);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QStringList, items);
        CAccessCtrlAttendance tab;
        tab.DeptPicker()->ReloadTree();
        for (const QString& d : depts)
            QVERIFY(checkDept(tab.DeptPicker(), d));
        tab.NameEdit()->setText(name);
        tab.PersonIdEdit()->setText(number);
        CAlarmQueryCond cond;
        tab.BuildQueryCond(cond);
        QCOMPARE(::items(cond), items);
        QCOMPARE(cond.nCount, 20u);
        QCOMPARE(cond.nStart, 0u);
        for (const CAlarmQueryCondItem& i : cond.lstItem) {
            if (i.nKey == 1)
                QCOMPARE(QString::fromStdString(i.strValue), name);
            if (i.nKey == 25)
                QCOMPARE(QString::fromStdString(i.strValue), number);
        }
        // Today 00:00 to tomorrow 00:00 by the service's clock.
        QCOMPARE(QString::fromStdString(cond.lstItem.front().strValue),
                 QString::number(QDateTime(QDate(2026, 3, 3), QTime(0, 0)).toSecsSinceEpoch()));
        QCOMPARE(QString::fromStdString(std::next(cond.lstItem.begin())->strValue),
                 QString::number(QDateTime(QDate(2026, 3, 4), QTime(0, 0)).toSecsSinceEpoch()));
    }

    void attendanceSearch()
    {
        test_notices::Notices notices;
        CAccessCtrlAttendance tab;
        tab.DeptPicker()->ReloadTree();
        tab.slotbtnLastSevenClicked();
        QVERIFY(checkDept(tab.DeptPicker(), QStringLiteral("R&D")));
        tab.OnQueryClicked();
        QCOMPARE(tab.Records().size(), 20);
        QCOMPARE(tab.Model()->rowCount(), 20);
        const unsigned total = tab.PageBar()->GetTotalNum();
        QVERIFY(total > 20);
        const QSet<QString> rnd{"R&D", "Software", "Hardware"};
        for (const CAttendanceRecord& r : tab.Records())
            QVERIFY2(rnd.contains(r.strDepartment), qPrintable(r.strDepartment));
        QCOMPARE(tab.Model()->index(0, 0).data().toString(), tab.Records().first().strDate);
        QCOMPARE(tab.Model()->index(0, 8).data(), QVariant());
        // A page turn keeps the criteria of the last search.
        const QStringList before = ::items(tab.QueryCond());
        tab.NameEdit()->setText(QStringLiteral("nobody"));
        tab.OnPageChangeSearch(20, 20);
        QCOMPARE(::items(tab.QueryCond()), before);
        QCOMPARE(tab.QueryCond().nStart, 20u);
        QCOMPARE(tab.PageBar()->GetTotalNum(), total);
        // Reset clears criteria and checks but keeps the rows.
        tab.OnResetClicked();
        QCOMPARE(tab.DeptPicker()->GetCheckedDeptNames(), QString());
        QVERIFY(tab.NameEdit()->text().isEmpty());
        QVERIFY(!tab.Records().isEmpty());
        // Begin equal to end: refused, the last search kept.
        tab.EndEdit()->setDateTime(tab.BeginEdit()->dateTime());
        tab.OnQueryClicked();
        QCOMPARE(tab.QueryCond().nStart, 20u);
        QVERIFY(notices.Texts().contains(QStringLiteral("The start time should be earlier than the end time.")));
        // A refused search empties the page.
        svc_test::FailOperation("AcsQueryAttendanceRecord", 5070, 1);
        tab.OnPageChangeSearch(0, 20);
        QVERIFY(tab.Records().isEmpty());
        QCOMPARE(tab.PageBar()->GetTotalNum(), 0u);
        QVERIFY(notices.Texts().contains(QStringLiteral("You do not have permission.")));
        // The detail of a row outside the page does nothing.
        tab.OnShowDetail(0);
        tab.OnShowDetail(-1);
    }

    // The picker answers from the tree at each call: after a reload that
    // deleted and rebuilt every node, and after a rename notice.
    void deptPickerAfterReload()
    {
        CAccessCtrlAttendance tab;
        CAccessctrlAttendanceDep* pDep = tab.DeptPicker();
        pDep->ReloadTree();
        QList<TreeItem*> all;
        pDep->Model()->GetAllItems(all);
        QCOMPARE(all.size(), 6);
        QCOMPARE(pDep->GetCheckedDeptNames(), QString());
        QVERIFY(checkDept(pDep, QStringLiteral("R&D")));
        const QStringList rnd{"Hardware", "R&D", "Software"};
        QCOMPARE(sortedNames(pDep->GetCheckedDeptNames()), rnd);
        pDep->ReloadTree();
        pDep->ReloadTree();
        QCOMPARE(sortedNames(pDep->GetCheckedDeptNames()), rnd);
        QVERIFY(!pDep->GetCheckedDeptNames().endsWith(QLatin1Char(',')));
        // A renamed department: the notice reloads the tree.
        QCOMPARE(svc_test::SetDepartmentName(4, QStringLiteral("Devices")), 0);
        QTRY_COMPARE(sortedNames(pDep->GetCheckedDeptNames()), (QStringList{"Devices", "R&D", "Software"}));
        QCOMPARE(svc_test::SetDepartmentName(4, QStringLiteral("Hardware")), 0);
        QTRY_COMPARE(sortedNames(pDep->GetCheckedDeptNames()), rnd);
        // A name with a comma could never be held by the service; the picker
        // leaves such a name out rather than split it.
        QCOMPARE(svc_test::SetDepartmentName(4, QStringLiteral("A,B")), int(SVC_ERR_INVALID_PARAM));
        pDep->Model()->BeginReload(false, true);
        for (const char* name : {"Ops, North", "Ops"}) {
            CTreeItemBean bean;
            bean.varId = QVariant::fromValue<qlonglong>(qstrlen(name));
            bean.strText = QString::fromLatin1(name);
            bean.lNodeType = 0;
            TreeItem proto;
            proto.SetBean(bean);
            pDep->Model()->AppendItem(&proto, nullptr);
        }
        pDep->Model()->EndReload(false, false);
        QVERIFY(checkDept(pDep, QStringLiteral("Ops, North")));
        QVERIFY(checkDept(pDep, QStringLiteral("Ops")));
        QCOMPARE(pDep->GetCheckedDeptNames(), QStringLiteral("Ops"));
        // The tab's reset unchecks everything.
        tab.OnResetClicked();
        QCOMPARE(pDep->GetCheckedDeptNames(), QString());
    }

    void deptWalk_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("walk");   // name/parent index
        QTest::newRow("root alone") << "alone" << QStringList{"Root/-1"};
        QTest::newRow("tree") << "tree" << QStringList{"Root/-1", "A/0", "B/0", "A1/1"};
        QTest::newRow("cycle back to the root") << "cycle" << QStringList{"Root/-1", "A/0", "B/1"};
        QTest::newRow("a department under itself") << "self" << QStringList{"Root/-1", "A/0"};
    }
    void deptWalk()
    {
        QFETCH(QString, shape);
        QFETCH(QStringList, walk);
        QHash<qint64, std::list<COrgBean>> subs;
        if (shape == QLatin1String("tree")) {
            subs[1] = {dept(2, "A"), dept(3, "B")};
            subs[2] = {dept(4, "A1")};
        } else if (shape == QLatin1String("cycle")) {
            subs[1] = {dept(2, "A")};
            subs[2] = {dept(3, "B")};
            subs[3] = {dept(1, "Root")};
        } else if (shape == QLatin1String("self")) {
            subs[1] = {dept(2, "A")};
            subs[2] = {dept(2, "A")};
        }
        int calls = 0;
        const auto nodes = CAccessctrlAttendanceDep::WalkDepts(dept(1, "Root"), [&](qint64 id) {
            ++calls;
            return subs.value(id);
        });
        QStringList got;
        for (const auto& n : nodes)
            got << QStringLiteral("%1/%2").arg(QString::fromStdString(n.dept.strName)).arg(n.parent);
        QCOMPARE(got, walk);
        QCOMPARE(calls, walk.size());
    }

    void detailCondition_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a day") << "2026-03-02" << true;
        QTest::newRow("not a date") << "02/03/2026" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no such day") << "2026-02-30" << false;
    }
    void detailCondition()
    {
        QFETCH(QString, date);
        QFETCH(bool, valid);
        CAttendanceRecord rec;
        rec.strDate = date;
        rec.strPersonId = QStringLiteral("E0001");
        rec.strName = QStringLiteral("Alice Wang");
        rec.strDepartment = QStringLiteral("Software");
        CAlarmQueryCond cond;
        QCOMPARE(CAccessctrlAttendanceDetail::BuildCondition(rec, cond), valid);
        test_notices::Notices notices;
        CAccessctrlAttendanceDetail dlg(rec);
        if (!valid) {
            QVERIFY(cond.lstItem.empty());
            QVERIFY(dlg.Condition().lstItem.empty());
            QCOMPARE(dlg.Table()->rowCount(), 0);
            QCOMPARE(notices.Count(), 1);
            return;
        }
        QCOMPARE(::items(cond), (QStringList{"5/3", "5/4", "25/0", "5/6"}));
        const QDateTime day(QDate(2026, 3, 2), QTime(0, 0));
        QCOMPARE(QString::fromStdString(cond.lstItem.front().strValue), QString::number(day.toSecsSinceEpoch()));
        QCOMPARE(QString::fromStdString(std::next(cond.lstItem.begin())->strValue),
                 QString::number(day.toSecsSinceEpoch() + 86399));
        QCOMPARE(dlg.Condition().nCount, 20u);
        QCOMPARE(dlg.Condition().nStart, 0u);
        QCOMPARE(notices.Count(), 0);
        // Alice's passages of the day, oldest first, her number only.
        QVERIFY(dlg.Table()->rowCount() >= 1);
        QCOMPARE(dlg.Table()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(dlg.Table()->item(0, 1)->text(), date);
        QCOMPARE(dlg.Table()->item(0, 4)->text(), QStringLiteral("In"));
        QVERIFY(dlg.Table()->item(0, 2)->text().startsWith(date));
        QVERIFY(dlg.Table()->cellWidget(0, 5)->findChild<PictureEnlarge*>());
        QCOMPARE(dlg.ShownName(), rec.strName);
        QCOMPARE(dlg.ShownNumber(), rec.strPersonId);
        QCOMPARE(dlg.ShownDepartment(), rec.strDepartment);
        QVERIFY(!dlg.Photo()->Picture().isNull());
    }

    // Replaces the demo's passages: keep it the last case that reads them.
    // Passages of one person over more than a page: numbering restarts on
    // page 2, the criteria stay and only "E0001" is listed, not "E00010".
    void detailPaging()
    {
        const QDateTime day(QDate(2026, 3, 2), QTime(8, 0));
        std::list<svc_test::AcsPassage> lst;
        for (int i = 0; i < 25; ++i)
            lst.push_back({day.toSecsSinceEpoch() + i * 60, kMain, i % 2, QStringLiteral("E0001")});
        lst.push_back({day.toSecsSinceEpoch() + 30, kMain, 0, QStringLiteral("E0010")});
        QCOMPARE(svc_test::SetAcsPassages(lst), 0);
        CAttendanceRecord rec;
        rec.strDate = QStringLiteral("2026-03-02");
        rec.strPersonId = QStringLiteral("E0001");
        CAccessctrlAttendanceDetail dlg(rec);
        QCOMPARE(dlg.Table()->rowCount(), 20);
        QCOMPARE(dlg.PageBar()->GetTotalNum(), 25u);
        QCOMPARE(dlg.Table()->item(1, 4)->text(), QStringLiteral("Out"));
        const QStringList before = ::items(dlg.Condition());
        dlg.OnPageChangeSearch(20, 20);
        QCOMPARE(::items(dlg.Condition()), before);
        QCOMPARE(dlg.Table()->rowCount(), 5);
        QCOMPARE(dlg.Table()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(dlg.Table()->item(4, 0)->text(), QStringLiteral("5"));
    }

    void pictureScaling_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("down") << QSize(160, 120) << 80 << QSize(80, 60);
        QTest::newRow("up") << QSize(120, 150) << 240 << QSize(240, 300);
        QTest::newRow("width 0") << QSize(120, 150) << 0 << QSize();
        QTest::newRow("negative width") << QSize(120, 150) << -5 << QSize();
        QTest::newRow("no picture") << QSize() << 80 << QSize();
    }
    void pictureScaling()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(QSize, shown);
        QPixmap pix;
        if (source.isValid()) {
            pix = QPixmap(source);
            pix.fill(Qt::blue);
        }
        const QPixmap framed = PictureEnlarge::Framed(pix, width);
        QCOMPARE(framed.isNull() ? QSize() : framed.size(), shown);
        if (!framed.isNull())
            QCOMPARE(framed.toImage().pixelColor(0, 0), QColor(210, 210, 210));
        PictureEnlarge view;
        view.SetPixMapFixedWidth(pix, width);
        QCOMPARE(view.Picture().size(), pix.size());
        view.Clear();
        // Clear empties the label; enlarging still shows the kept picture.
        QVERIFY(view.Label()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(view.Picture().size(), pix.size());
    }

private:
    QTemporaryDir m_dir;
    std::list<int> m_adminRights;
};

QTEST_MAIN(tst_AccessCtrl)
#include "tst_accessctrl.moc"
