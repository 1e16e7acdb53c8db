// The permission group tab, its editor and door pickers: doors moved between
// the pickers, the checks before saving (a missing time template among
// them), "Copy From" replacing the doors, 64-bit group ids from the table to
// the service and back, deletes of shown checked rows only, reloads on
// notice 86 only.

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_permissiongroup.h"
#include "access/accessctrl_permissiongroup_detail.h"
#include "access/accessctrl_permissiongroup_panel.h"
#include "access/accessctrl_visitorcfg.h"

#include "framework/dialogtitle.h"

#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customtablewdt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// 4294967301, which would become 5 in 32 bits; a group looked up or saved under a narrowed id
// would not be found as kBig.
constexpr qint64 kBig = (qint64(1) << 32) + 5;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QList<CAcsPermissionGroupInfo> groups()
{
    QList<CAcsPermissionGroupInfo> lst;
    svc()->AcsGetPermissionGroupList(lst);
    return lst;
}

// "name:template:doors" of every stored group, doors by their index in doors.
QStringList stored(const QList<qint64>& doors)
{
    QStringList out;
    for (const CAcsPermissionGroupInfo& g : groups()) {
        QStringList idx;
        // A sorted copy. As the tests pass m_doors, itself sorted, the indexes come out ascending
        // whatever order the service returns: doors 1 and 0 read "0,1". An id not in doors would
        // read -1.
        QList<qint64> ids = g.lstChnId;
        std::sort(ids.begin(), ids.end());
        for (qint64 id : ids)
            idx << QString::number(doors.indexOf(id));
        out << QStringLiteral("%1:%2:%3").arg(g.strGroupName).arg(g.uTemplateId).arg(idx.join(','));
    }
    return out;
}

// Groups and blacklist entries go in two separate batches, each sent only if it has items.
void clearAll()
{
    std::list<CBatchTaskResult> items;
    for (const CAcsPermissionGroupInfo& g : groups()) {
        CBatchTaskResult r;
        r.lId = g.lGroupId;
        items.push_back(r);
    }
    if (!items.empty())
        svc()->AcsDeleteAcsPermissionGroup(items);
    // The demo site's blacklist entries too, so that the lists hold only a
    // test's own rows.
    QList<CAcsBlackListInfo> black;
    svc()->AcsGetBlackListList(black);
    std::list<CBatchTaskResult> blackItems;
    for (const CAcsBlackListInfo& info : black) {
        CBatchTaskResult r;
        r.lId = info.uId;
        blackItems.push_back(r);
    }
    if (!blackItems.empty())
        svc()->AcsDeletePersonBlackList(blackItems);
}

// The name has to match exactly, case included. 0 means not found, which initTestCase() rejects.
qint64 templateId(const char* name)
{
    std::list<CPlanTemplateInfo> lst;
    svc()->GetAllAcsTemplate(lst);
    for (const CPlanTemplateInfo& t : lst) {
        if (t.m_strName == name)
            return t.m_lId;
    }
    return 0;
}

// lGroupId is filled in by the service during the call, so it is read only after a result of 0; a
// refusal gives -1.
qint64 addGroup(const QString& name, qint64 tpl, const QList<qint64>& doors)
{
    CAcsPermissionGroupInfo g;
    g.strGroupName = name;
    g.uTemplateId = tpl;
    g.lstChnId = doors;
    return svc()->AcsAddPermissionGroup(g) == 0 ? g.lGroupId : -1;
}

// Both pickers carry the same chosen set: the left one leaves those doors out, the right one shows
// them. If the two sets differ, the result is {-1}, which is no door id, so a comparison with
// expected doors fails.
QSet<qint64> chosen(const AccessctrlPermissionGroupDetail& dlg)
{
    QSet<qint64> left;
    QSet<qint64> right;
    dlg.LeftPanel()->GetChnIds(left);
    dlg.RightPanel()->GetChnIds(right);
    return left == right ? right : QSet<qint64>{-1};
}

// The trees follow a change of the chosen set by a later rebuild. Force it before reading
// ShownDoorIds(); chosen() can be read without it.
void rebuild(const AccessctrlPermissionGroupDetail& dlg)
{
    dlg.LeftPanel()->RebuildNow();
    dlg.RightPanel()->RebuildNow();
}

// For comparing shown doors without regard to their order in the tree.
QSet<qint64> setOf(const QList<qint64>& lst)
{
    return QSet<qint64>(lst.begin(), lst.end());
}

} // namespace

// Most tests drive the editor directly, then read the groups back from the service; the others go
// through the tab or the whole page. The service is shared by the run, so a test that changes more
// than groups and blacklist entries has to undo that itself.
class tst_AccessctrlPermGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // A picker outside any editor, in the mode that lists the doors not yet chosen. Nothing is
        // chosen here, so it yields the full door list.
        AccessCtrlPermissionGroupPanel all;
        all.SetShowMode(false);
        m_doors = all.ShownDoorIds();
        std::sort(m_doors.begin(), m_doors.end());
        // The tests index m_doors up to 3.
        QVERIFY2(m_doors.size() >= 4, "the demo site has door channels");
        m_workDay = templateId("Work Day");
        m_allDay = templateId("All Day");
        QVERIFY(m_workDay > 0 && m_allDay > 0);
    }
    void cleanupTestCase() { demo_service::Drop(); }
    // Failures armed by a test that stopped early are cleared first, so that they cannot hit the
    // calls below. The first group added afterwards gets kBig.
    void init()
    {
        svc_test::ClearFailures();
        clearAll();
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_groups"), kBig - 1), 0);
        QVERIFY(svc_test::WaitForEvents());
    }

    void pickersMoveDoors()
    {
        AccessctrlPermissionGroupDetail dlg;
        // A new editor starts with the doors on the left and none on the right.
        QCOMPARE(setOf(dlg.LeftPanel()->ShownDoorIds()), setOf(m_doors));
        QVERIFY(dlg.RightPanel()->ShownDoorIds().isEmpty());
        {
            test_notices::Notices notices;
            dlg.AddButton()->click();
            QCOMPARE(notices.Texts(), QStringList{"Please select at least one channel."});
            QCOMPARE(chosen(dlg), QSet<qint64>{});
        }
        // Doors 0 and 2 are not neighbours, so moving a range instead of the checked ones would
        // show.
        dlg.LeftPanel()->SetCheckedIds({m_doors[0], m_doors[2]}, 9);
        dlg.AddButton()->click();
        rebuild(dlg);
        QCOMPARE(chosen(dlg), (QSet<qint64>{m_doors[0], m_doors[2]}));
        QCOMPARE(setOf(dlg.RightPanel()->ShownDoorIds()), (QSet<qint64>{m_doors[0], m_doors[2]}));
        QSet<qint64> left = setOf(m_doors);
        left -= QSet<qint64>{m_doors[0], m_doors[2]};
        QCOMPARE(setOf(dlg.LeftPanel()->ShownDoorIds()), left);
        // The moved doors must not stay checked on the left, or the next click on Add would take
        // them again.
        QList<qint64> stillChecked;
        QVERIFY(!dlg.LeftPanel()->GetCheckedChnIds(stillChecked, false, true));
        // Back to the left.
        dlg.RightPanel()->SetCheckedIds({m_doors[2]}, 9);
        // Only door 2 was checked on the right, so door 0 stays chosen.
        dlg.DelButton()->click();
        rebuild(dlg);
        QCOMPARE(chosen(dlg), QSet<qint64>{m_doors[0]});
        QCOMPARE(dlg.RightPanel()->ShownDoorIds(), QList<qint64>{m_doors[0]});
    }

    // A door renamed in device management shows renamed in both pickers
    // without reopening the editor; the chosen set survives the rebuild.
    void pickersFollowChannelNotices()
    {
        AccessctrlPermissionGroupDetail dlg;
        dlg.LeftPanel()->SetCheckedIds({m_doors[1]}, 9);
        dlg.OnBtnAddChns();
        rebuild(dlg);
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(m_doors[1], chn), 0);
        // Kept to rename the door back at the end; init() does not restore channels.
        const std::string oldName = chn.strName;
        chn.strName = "Renamed Door";
        QCOMPARE(svc()->ModifyChnInfo(chn), 0);
        // Looks the door up by id, so the rename cannot hide it. An empty text means that this
        // picker does not list the door.
        const auto shownName = [](AccessCtrlPermissionGroupPanel* pPanel, qint64 id) {
            TreeItem* pItem = pPanel->GetModel()->FindItem(QVariant(id), 9);
            return pItem ? pItem->GetText() : QString();
        };
        dlg.show();
        // The new name arrives by a notice, not with the return of ModifyChnInfo(), so the check
        // polls while events run. It compares the start of the text, which leaves room for
        // anything the tree appends.
        QTRY_VERIFY_WITH_TIMEOUT(shownName(dlg.RightPanel(), m_doors[1]).startsWith(QStringLiteral("Renamed Door")), 5000);
        QVERIFY(shownName(dlg.LeftPanel(), m_doors[1]).isEmpty());
        QCOMPARE(chosen(dlg), QSet<qint64>{m_doors[1]});
        dlg.hide();
        chn.strName = oldName;
        QCOMPARE(svc()->ModifyChnInfo(chn), 0);
    }

    void save_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("templateCase"); // 0 Work Day, 1 none current
        // The first doorCount entries of m_doors are moved to the right; 0 leaves the right picker
        // empty.
        QTest::addColumn<int>("doorCount");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("notice");
        QTest::newRow("saved") << "Front" << 0 << 2 << true << "";
        QTest::newRow("no name") << "" << 0 << 2 << false << "Please enter the permission group name.";
        QTest::newRow("no template") << "Front" << 1 << 2 << false << "Please select a time template.";
        QTest::newRow("no door") << "Front" << 0 << 0 << false << "Please add at least one door channel.";
        // The name also makes save() store a group called "Taken" first.
        QTest::newRow("name taken") << "Taken" << 0 << 1 << false << "The name already exists.";
        // The dialog lets blanks through and the service turns them down. No text is named here,
        // so save() checks that exactly one notice came.
        QTest::newRow("blanks only, refused by the service") << "   " << 0 << 1 << false << "";
    }
    void save()
    {
        QFETCH(QString, name);
        QFETCH(int, templateCase);
        QFETCH(int, doorCount);
        QFETCH(bool, accepted);
        QFETCH(QString, notice);
        // Stays empty unless a group is stored first; a refused save has to leave the service's
        // groups equal to this.
        QStringList before;
        if (name == QLatin1String("Taken")) {
            QVERIFY(addGroup(QStringLiteral("Taken"), m_allDay, {m_doors[3]}) > 0);
            before = stored(m_doors);
        }
        test_notices::Notices notices;
        AccessctrlPermissionGroupDetail dlg;
        dlg.NameEdit()->setText(name);
        if (templateCase == 0)
            dlg.TemplateBox()->setCurrentIndex(dlg.TemplateBox()->findText(QStringLiteral("Work Day")));
        else
            dlg.TemplateBox()->setCurrentIndex(-1);
        if (doorCount > 0) {
            dlg.LeftPanel()->SetCheckedIds(m_doors.mid(0, doorCount), 9);
            dlg.OnBtnAddChns();
        }
        dlg.OkButton()->click();
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        // The expected doors are fixed as "0,1", so an accepted row needs a doorCount of 2.
        if (accepted)
            QCOMPARE(stored(m_doors), QStringList{QStringLiteral("%1:%2:0,1").arg(name).arg(m_workDay)});
        else
            QCOMPARE(stored(m_doors), before);
        // A refused save keeps the input.
        QCOMPARE(dlg.NameEdit()->text(), name);
        QCOMPARE(chosen(dlg).size(), doorCount);
        if (!notice.isEmpty())
            QVERIFY2(notices.Texts().contains(notice), qPrintable(notices.Texts().join('|')));
        else if (!accepted)
            QCOMPARE(notices.Count(), 1);
    }

    // The failure is armed for one call: the first click is refused, and the second goes through
    // without anything being reset.
    void serviceRefusal()
    {
        svc_test::FailOperation("AcsAddPermissionGroup", 5070, 1);
        test_notices::Notices notices;
        // No template is picked in this test; the second save passes with the one a new editor
        // starts on.
        AccessctrlPermissionGroupDetail dlg;
        dlg.NameEdit()->setText(QStringLiteral("Guests"));
        dlg.LeftPanel()->SetCheckedIds({m_doors[1]}, 9);
        dlg.OnBtnAddChns();
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(notices.Texts(), QStringList{"You do not have permission."});
        QVERIFY(groups().isEmpty());
        // The same dialog saves once the service takes it.
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(groups().size(), 1);
    }

    // The id is followed from the table row into the editor, through the save and back out of the
    // service. At each stop it has to be the full kBig.
    void editKeepsTheWideId()
    {
        const qint64 id = addGroup(QStringLiteral("Wide"), m_allDay, {m_doors[0]});
        QCOMPARE(id, kBig);
        AccessctrlPermissionGroupInfo tab;
        tab.ResetList();
        QCOMPARE(tab.RowGroupId(0), kBig);
        QCOMPARE(tab.Table()->item(0, 2)->text(), QStringLiteral("All Day"));
        // The row's edit opens the editor on that group; it changes the template.
        qint64 editId = 0;
        QString title;
        QString name;
        QString shownTemplate;
        bool rowKept = false;
        // EditRow() does not return until the editor closes, so the editor is operated from a
        // timer that fires inside its event loop.
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            // The first ticks may come before the editor is up; they do nothing and the next one,
            // 10 ms later, tries again.
            auto* pDlg = qobject_cast<AccessctrlPermissionGroupDetail*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible())
                return;
            // Stopped before anything is clicked, so that no further tick can run the steps a
            // second time.
            watch.stop();
            // Values are only collected here and compared after EditRow(). A failing QCOMPARE
            // would leave just the lambda, with the editor still open.
            editId = pDlg->EditId();
            title = pDlg->Title()->GetTitle();
            name = pDlg->NameEdit()->text();
            shownTemplate = pDlg->TemplateBox()->currentText();
            pDlg->TemplateBox()->setCurrentIndex(pDlg->TemplateBox()->findText(QStringLiteral("Work Day")));
            pDlg->OkButton()->click();
            // A reload asked for while the row's editor runs waits for its end.
            QWidget* pCell = tab.Table()->cellWidget(0, 3);
            tab.RefreshList();
            // The same cell widget as before means the rows were not rebuilt under the edit that
            // was started from one of them.
            rowKept = tab.Table()->cellWidget(0, 3) == pCell;
            // If the save was refused the editor is still open; closing it lets EditRow() return
            // and the test fail instead of hanging.
            if (pDlg->isVisible())
                pDlg->reject();
        });
        watch.start();
        tab.EditRow(0);
        QCOMPARE(editId, kBig);
        QCOMPARE(title, QStringLiteral("Add Permission Group"));
        QCOMPARE(name, QStringLiteral("Wide"));
        QCOMPARE(shownTemplate, QStringLiteral("All Day"));
        QVERIFY(rowKept);
        // The held back reload comes after the editor has closed, so the new template name is
        // waited for.
        QTRY_COMPARE(tab.Table()->item(0, 2)->text(), QStringLiteral("Work Day"));
        QCOMPARE(stored(m_doors), QStringList{QStringLiteral("Wide:%1:0").arg(m_workDay)});
        CAcsPermissionGroupInfo back;
        // Asked for by the wide id itself, which shows that the save changed this group and did
        // not move it to another id.
        QCOMPARE(svc()->AcsGetPermissionGroupInfo(kBig, back), 0);
        QCOMPARE(back.uTemplateId, m_workDay);
    }

    // The changed template id is in the local copy only; the service still has "All Day". The box
    // finds no match and shows none, so saving is refused until the user picks one, and the stored
    // group stays as it was.
    void editUnlistedTemplate()
    {
        const qint64 id = addGroup(QStringLiteral("Old"), m_allDay, {m_doors[0], m_doors[1]});
        CAcsPermissionGroupInfo info;
        QCOMPARE(svc()->AcsGetPermissionGroupInfo(id, info), 0);
        info.uTemplateId = 987654; // a template since removed
        test_notices::Notices notices;
        AccessctrlPermissionGroupDetail dlg;
        dlg.SetGroupInfo(info);
        QCOMPARE(dlg.TemplateBox()->currentIndex(), -1);
        QCOMPARE(chosen(dlg), (QSet<qint64>{m_doors[0], m_doors[1]}));
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(notices.Texts(), QStringList{"Please select a time template."});
        QCOMPARE(stored(m_doors), QStringList{QStringLiteral("Old:%1:0,1").arg(m_allDay)});
    }

    void copyFrom()
    {
        {
            // init() has removed the groups, so there is nothing to copy from.
            AccessctrlPermissionGroupDetail none;
            QVERIFY(!none.CopyCheck()->isEnabled());
        }
        QVERIFY(addGroup(QStringLiteral("A"), m_allDay, {m_doors[0], m_doors[1]}) > 0);
        const qint64 b = addGroup(QStringLiteral("B"), m_workDay, {m_doors[2]});
        QVERIFY(b > 0);
        AccessctrlPermissionGroupDetail dlg;
        QVERIFY(dlg.CopyCheck()->isEnabled());
        // Each entry carries its group's id as 64-bit data. A is entry 0 and B entry 1, in the
        // order they were added.
        QCOMPARE(dlg.GroupBox()->itemData(1).toLongLong(), b);
        dlg.NameEdit()->setText(QStringLiteral("C"));
        dlg.LeftPanel()->SetCheckedIds({m_doors[3]}, 9);
        dlg.OnBtnAddChns();
        QCOMPARE(chosen(dlg), QSet<qint64>{m_doors[3]});
        // Ticking copies the current group's doors in place of those chosen.
        dlg.CopyCheck()->setChecked(true);
        dlg.OnReuseTemplateCheck(true);
        // isHidden() and not isVisible(): the dialog itself is never shown here, so isVisible()
        // would be false for the box in either state.
        QVERIFY(!dlg.GroupBox()->isHidden());
        QCOMPARE(chosen(dlg), (QSet<qint64>{m_doors[0], m_doors[1]}));
        dlg.GroupBox()->setCurrentIndex(1);
        // Door 2 alone: copying replaces the set, where merging would give doors 0, 1 and 2.
        QCOMPARE(chosen(dlg), QSet<qint64>{m_doors[2]});
        rebuild(dlg);
        QCOMPARE(dlg.RightPanel()->ShownDoorIds(), QList<qint64>{m_doors[2]});
        // Unticking keeps the copied doors; name and template stay.
        dlg.OnReuseTemplateCheck(false);
        QVERIFY(dlg.GroupBox()->isHidden());
        QCOMPARE(chosen(dlg), QSet<qint64>{m_doors[2]});
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("C"));
        // A group gone meanwhile changes nothing.
        std::list<CBatchTaskResult> del(1);
        del.front().lId = b;
        QCOMPARE(svc()->AcsDeleteAcsPermissionGroup(del), 0);
        // The box still lists B, as it was filled before the delete. Going to A first copies doors
        // 0 and 1, so the step back to B is a change of entry and has a set to leave alone.
        dlg.GroupBox()->setCurrentIndex(0);
        QCOMPARE(chosen(dlg), (QSet<qint64>{m_doors[0], m_doors[1]}));
        dlg.GroupBox()->setCurrentIndex(1);
        QCOMPARE(chosen(dlg), (QSet<qint64>{m_doors[0], m_doors[1]}));
    }

    void filterAndDelete_data()
    {
        // The 2 and 1 in the middle of the expected texts stand for "Work Day" and "All Day";
        // filterAndDelete() puts the ids found at start in their place.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no keyword") << "" << QStringList{};
        QTest::newRow("keyword in small letters") << "lobby" << QStringList{"Staff:2:0", "Server:2:1"};
        QTest::newRow("keyword hides all") << "nothing" << QStringList{"Staff:2:0", "LOBBY:1:2", "Server:2:1"};
    }
    void filterAndDelete()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, left);
        QVERIFY(addGroup(QStringLiteral("Staff"), m_workDay, {m_doors[0]}) > 0);
        QVERIFY(addGroup(QStringLiteral("LOBBY"), m_allDay, {m_doors[2]}) > 0);
        QVERIFY(addGroup(QStringLiteral("Server"), m_workDay, {m_doors[1]}) > 0);
        for (QString& s : left)
            s.replace(QStringLiteral(":2:"), QStringLiteral(":%1:").arg(m_workDay))
                .replace(QStringLiteral(":1:"), QStringLiteral(":%1:").arg(m_allDay));
        AccessctrlPermissionGroupInfo tab;
        tab.ResetList();
        QCOMPARE(tab.Table()->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            tab.Table()->SetRowChecked(row, true);
        tab.OnFilterSlot(keyword);
        // Filtering hides rows and does not remove them, so the shown ones have to be counted.
        int shown = 0;
        for (int row = 0; row < 3; ++row)
            shown += tab.Table()->isRowHidden(row) ? 0 : 1;
        // The shown rows are exactly those about to be deleted: with "lobby" 1 is shown and 2
        // groups are left.
        QCOMPARE(shown, 3 - left.size());
        test_notices::Notices notices;
        // Where the keyword hides every row no question comes up, and the watcher has nothing to
        // answer.
        MessageBoxWatcher yes(true);
        tab.OnBtnDelPermissionGroups();
        // Both lists are sorted, as the order of the remaining groups does not matter here.
        QStringList after = stored(m_doors);
        after.sort();
        left.sort();
        QCOMPARE(after, left);
        // With three groups left no shown row was checked, which brings the notice. A delete that
        // succeeds gives none.
        QCOMPARE(notices.Texts(), left.size() == 3 ? QStringList{"Please select at least one item."} : QStringList{});
    }

    void singleDelete_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void singleDelete()
    {
        QFETCH(bool, yes);
        QCOMPARE(addGroup(QStringLiteral("Wide"), m_allDay, {m_doors[0]}), kBig);
        AccessctrlPermissionGroupInfo tab;
        tab.ResetList();
        MessageBoxWatcher answer(yes);
        // The row's buttons sit together in the widget of column 3, so the delete button is found
        // by its object name.
        auto* pCancel = tab.Table()->cellWidget(0, 3)->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Cancel"));
        QVERIFY(pCancel);
        pCancel->click();
        // Compares the whole list, so exactly one question may be asked, whatever the answer.
        QCOMPARE(answer.texts, QStringList{"Are you sure you want to delete it?"});
        QCOMPARE(groups().size(), yes ? 0 : 1);
        // The row stays until the service's notice reloads the list.
        QCOMPARE(tab.Table()->rowCount(), 1);
    }

    void notices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("groupRows");
        QTest::addColumn<int>("blackRows");
        // Two groups against one blacklist entry: the differing counts show which of the lists was
        // reloaded.
        QTest::newRow("86 groups") << 86 << 2 << 0;
        QTest::newRow("87 blacklist") << 87 << 0 << 1;
        QTest::newRow("88") << 88 << 0 << 0;
    }
    void notices()
    {
        QFETCH(int, code);
        QFETCH(int, groupRows);
        QFETCH(int, blackRows);
        AccessctrlVisitorCfg cfg;
        cfg.ResetData();
        QCOMPARE(cfg.Tabs()->count(), 2);
        QCOMPARE(cfg.Tabs()->tabText(0), QStringLiteral("Permission Group"));
        QCOMPARE(cfg.Tabs()->currentIndex(), 0);
        QVERIFY(addGroup(QStringLiteral("N1"), m_allDay, {m_doors[0]}) > 0);
        QVERIFY(addGroup(QStringLiteral("N2"), m_allDay, {m_doors[1]}) > 0);
        // Kept in the test for its uId, which the service fills in and the delete at the end
        // needs.
        CAcsBlackListInfo b;
        b.strIdNo = "N-1";
        QCOMPARE(svc()->AcsAddPersonBlackList(b), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        // Both tables are emptied after the notices of the three adds are through, so rows seen
        // later come from the injected code.
        cfg.Groups()->Table()->setRowCount(0);
        cfg.BlackList()->Table()->setRowCount(0);
        CEventBean e;
        e.nType = code;
        svc_test::InjectEvent(e, EVENT_GROUP_ACCESS);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        QCOMPARE(cfg.Groups()->Table()->rowCount(), groupRows);
        QCOMPARE(cfg.BlackList()->Table()->rowCount(), blackRows);
        std::list<CBatchTaskResult> del(1);
        del.front().lId = b.uId;
        svc()->AcsDeletePersonBlackList(del);
    }

private:
    QTemporaryDir m_dir;
    // Sorted ascending in initTestCase(); tests and expected texts name doors by their index in
    // it.
    QList<qint64> m_doors;
    qint64 m_workDay = 0;
    qint64 m_allDay = 0;
};

QTEST_MAIN(tst_AccessctrlPermGroup)
#include "tst_accessctrl_permgroup.moc"
