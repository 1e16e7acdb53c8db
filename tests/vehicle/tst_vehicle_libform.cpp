// The vehicle library tab on the demo service: the tree and its node
// buttons, new library names, the tree's and the page's notice tables with
// the deferral during an import, the selection guard, the criteria, the
// paging, the member table's hit zones, the monitoring guards, library
// deletion, the template, an export read back into another library through
// the import worker, the add dialog, and the service's refusal without 25.

#include "vehicle/lib/vehicle_exportmember.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libbatchadddlg.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_liblist.h"
#include "vehicle/lib/vehicle_libmembermodel.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/lib/vehicle_wipeindlg.h"
#include "recognition/common/vehicle_plate.h"

#include "framework/csv_writer.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/labels/clickedlabel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/mappicadd.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Waits for the service's events first and then runs the GUI queue, where their handlers do their
// work. There are three rounds because one handled event can post another; each is capped at 20
// ms, so this part takes about 60 ms at most.
void Settle()
{
    svc_test::WaitForEvents();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The comparison is exact, case included. Tests also use the -1 as proof that a library is gone or
// was never created.
qint64 LibByName(const QString& strName)
{
    std::list<CVehicleLibInfo> lst;
    Svc()->VehicleGetAllLib(lst);
    for (const CVehicleLibInfo& lib : lst) {
        if (QString::fromStdString(lib.strLibName) == strName)
            return lib.lLibId;
    }
    return -1;
}

// Gives -1 for a refused library as well as for one that cannot be found again, so callers need
// just the one check "> 1".
qint64 AddLib(const QString& strName)
{
    CVehicleLibInfo lib;
    lib.strLibName = strName.toStdString();
    return Svc()->VehicleAddLib(lib) == 0 ? LibByName(strName) : -1;
}

// -1 marks a failed lookup; 0 is a real, empty library.
int CountOf(qint64 lLibId)
{
    CVehicleLibInfo lib;
    return Svc()->VehicleGetLibInfo(lLibId, lib) == 0 ? lib.nVehicleCount : -1;
}

// Reads pages of 100 until one is empty or the call fails. For 40 members the page at 0 brings all
// of them and the page at 100 ends the loop. An error half way returns what was read so far, so
// callers compare sizes.
QList<CVehicleInfo> MembersOf(qint64 lLibId)
{
    QList<CVehicleInfo> lst;
    for (int nStart = 0;; nStart += 100) {
        std::list<CVehicleInfo> lstPage;
        if (Svc()->VehicleGetElement(nStart, 100, lLibId, lstPage) != 0 || lstPage.empty())
            break;
        for (const CVehicleInfo& v : lstPage)
            lst << v;
    }
    return lst;
}

// Encodes a one-colour picture in memory. A plain area compresses well, so the result stays small,
// which lets addDialog pad it to an exact file size.
QByteArray Jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray ba;
    QBuffer buf(&ba);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPG");
    return ba;
}

// Counts the page's queries and answers the monitoring question as told.
class ProbeForm : public VehicleLibForm
{
public:
    int nQueries = 0;
    QSet<qint64> setMonitored;

protected:
    // Counts first and then passes the call on, so the form works with real answers from the demo
    // service while a test can tell "asked again" from "not asked". A failing query is counted
    // too.
    int QueryMembers(const CAlarmQueryCond& cond, int& nTotal, std::list<CVehicleInfo>& lstMember) override
    {
        ++nQueries;
        lastCond = cond;
        return VehicleLibForm::QueryMembers(cond, nTotal, lstMember);
    }
    // Answers from the set alone. A test can thus put a library under monitoring without setting
    // up any monitoring task.
    bool IsLibMonitored(COMMON_ID lLibId) override { return setMonitored.contains(lLibId); }

public:
    CAlarmQueryCond lastCond;
};

// Flattens a condition to key/operator/value triples joined by blanks, such as "20/0/4 22/0/1", so
// that a whole condition fits in one cell of a test table. No items give an empty string.
QString CondText(const CAlarmQueryCond& cond)
{
    QStringList lst;
    for (const CAlarmQueryCondItem& item : cond.lstItem)
        lst << QStringLiteral("%1/%2/%3").arg(item.nKey).arg(item.nOperator).arg(QString::fromStdString(item.strValue));
    return lst.join(QLatin1Char(' '));
}

} // namespace

// Each test function, and each row of a data table, gets a freshly started service, a library
// "Forty" with 40 vehicles and a new form. Changes made by one test therefore cannot reach the
// next. The functions named in NoService() run without any of this.
class tst_VehicleLibForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy can record a signal's arguments only when their types are known to the
        // meta-type system, and the query_lib signal carries a COMMON_ID.
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        QVERIFY(m_dir.isValid());
    }
    // The library is filled before the form is made, so that the form's first load already sees
    // it.
    void init()
    {
        // The geometry and naming tables need no service.
        m_bService = !NoService();
        // Returning here leaves m_pForm null, so tests without the service must not touch the
        // form.
        if (!m_bService)
            return;
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        m_lLib = AddLib(QStringLiteral("Forty"));
        QVERIFY(m_lLib > 1);
        // 40 is chosen to fill two pages of 16 and leave a third with 8, which the paging tests
        // rely on.
        QCOMPARE(svc_test::SeedVehicleMembers(m_lLib, 40, 5), 0);
        m_pForm = new ProbeForm;
        m_pForm->resize(1400, 800);
        m_pForm->ResetPage();
        // Takes in the notices caused by the seeding now. Left in the queue, they could cause
        // reloads in the middle of a test that counts queries.
        Settle();
    }
    // The form goes before the service it queries. The hook is cleared because a test's lambda
    // would otherwise go on answering the file dialogs of later tests. Deleting a null form does
    // nothing, so the early return in init() is covered.
    void cleanup()
    {
        FileDialogs::SetHook(nullptr);
        delete m_pForm;
        m_pForm = nullptr;
        if (m_bService)
            m_fixture.Stop();
    }

    // Checks the tree built from the service's libraries: one root with Add and Clear, and below
    // it the libraries with Edit and Delete, each showing its name followed by its vehicle count
    // in brackets.
    void treeNodes()
    {
        TreeModel* pModel = m_pForm->LibList()->Model();
        QCOMPARE(pModel->rowCount(), 1);
        TreeItem* pRoot = TreeModel::ItemOf(pModel->index(0, 0));
        QVERIFY(pRoot->GetText().startsWith(QStringLiteral("Root Library(")));
        QCOMPARE(pRoot->GetText(), QStringLiteral("Root Library(%1)").arg(CountOf(1)));
        QCOMPARE(pRoot->GetButtons().size(), 2);
        QCOMPARE(pRoot->GetButtons().at(0).first, int(VehicleLibList::BTN_ADD));
        QCOMPARE(pRoot->GetButtons().at(1).first, int(VehicleLibList::BTN_CLEAR));
        QStringList lstNames;
        for (const TreeItem* pChild : pRoot->Children()) {
            QCOMPARE(pChild->GetButtons().size(), 2);
            QCOMPARE(pChild->GetButtons().at(0).first, int(VehicleLibList::BTN_EDIT));
            QCOMPARE(pChild->GetButtons().at(1).first, int(VehicleLibList::BTN_DELETE));
            lstNames << pChild->GetText();
        }
        // "Forty" from init() and five libraries the demo service brings along.
        QCOMPARE(lstNames.size(), 6);
        QVERIFY(lstNames.contains(QStringLiteral("Empty(0)")));
        QVERIFY(lstNames.contains(QStringLiteral("Forty(40)")));
        // The keyword box filters: the root stays while a library matches.
        m_pForm->LibList()->onFilter(QStringLiteral("fort"));
        QCOMPARE(pModel->rowCount(), 1);
        // "fort" finds "Forty", so the filter ignores case, and the other five are hidden.
        QCOMPARE(pModel->rowCount(pModel->index(0, 0)), 1);
        m_pForm->LibList()->onFilter(QStringLiteral("no such library"));
        QCOMPARE(pModel->rowCount(), 0);
        // An empty keyword lifts the filter, and all six libraries come back.
        m_pForm->LibList()->onFilter(QString());
        QCOMPARE(pModel->rowCount(pModel->index(0, 0)), 6);
    }

    // The new name takes the lowest free number. The count in brackets is not part of the name:
    // "New Library1(0)" occupies number 1.
    void newLibName_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList{} << "New Library1";
        // 1 is taken, 2 is free, so the gap is filled instead of going on with 4.
        QTest::newRow("1 and 3 taken") << QStringList{"New Library1(0)", "New Library3(2)"} << "New Library2";
        // The order of the nodes in the tree plays no part.
        QTest::newRow("1 and 2 taken") << QStringList{"New Library2(0)", "New Library1(5)"} << "New Library3";
        QTest::newRow("other case is another name") << QStringList{"new library1(0)"} << "New Library1";
        QTest::newRow("name without count") << QStringList{"New Library1"} << "New Library2";
    }
    // Builds a small tree by hand, since the name is worked out from the texts of the root's
    // children alone. That is why this test can do without the service.
    void newLibName()
    {
        QFETCH(QStringList, children);
        QFETCH(QString, name);
        QTreeView view;
        TreeModel model(&view, false);
        TreeItem proto;
        // The returned item is the one inside the model. Children are appended to it, and it is
        // what the naming function reads.
        TreeItem* pRoot = model.AppendItem(&proto, nullptr);
        for (const QString& str : children) {
            CTreeItemBean bean;
            bean.strText = str;
            TreeItem child;
            child.SetBean(bean);
            model.AppendItem(&child, pRoot);
        }
        QCOMPARE(VehicleLibList::MakeNewLibName(pRoot), name);
    }

    void addAndRenameThroughTree()
    {
        TreeModel* pModel = m_pForm->LibList()->Model();
        QModelIndex root = pModel->index(0, 0);
        QSignalSpy query(m_pForm->LibList(), &VehicleLibList::query_lib);
        // Calls the slot the node's button leads to, with the root as its node. The library must
        // exist in the service as soon as the call returns, which the lookup by name below depends
        // on.
        m_pForm->LibList()->on_pushTreeItemButton(VehicleLibList::BTN_ADD, root);
        QCOMPARE(query.size(), 1);
        // After adding, the page is asked to show the root library, id 1.
        QCOMPARE(query.at(0).at(0).value<COMMON_ID>(), COMMON_ID(1));
        const qint64 lNew = LibByName(QStringLiteral("New Library1"));
        QVERIFY(lNew > 1);
        Settle();
        // The tree is rebuilt once the burst of notices is over.
        QVERIFY(m_pForm->LibList()->IsRebuildPending());
        // Looks the root up afresh at each call. The rebuild may replace the tree's items, so an
        // index or pointer kept from before it must not be used here.
        auto found = [pModel] {
            for (const TreeItem* p : TreeModel::ItemOf(pModel->index(0, 0))->Children()) {
                if (p->GetText() == QStringLiteral("New Library1(0)"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(found());
    }

    // In these rows a 92 with kind 1 stands for a deletion and with kind 0 for a renaming. Only a
    // deletion of the current library or a notice on the root makes the list emit query_lib; in
    // the other rows just the tree is rebuilt.
    void treeNotices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("which");    // 0 the current library, 1 the root, 2 another
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("emitted"); // -2 nothing, -3 the current, else the id
        QTest::newRow("92 deletes the current") << 92 << 0 << qint64(1) << qint64(-1);
        // The current library was not deleted, but its contents may have changed, so its own id is
        // emitted again.
        QTest::newRow("92 on the root reloads the current") << 92 << 1 << qint64(1) << qint64(-3);
        QTest::newRow("92 deletes another") << 92 << 2 << qint64(1) << qint64(-2);
        QTest::newRow("92 renames the current") << 92 << 0 << qint64(0) << qint64(-2);
        QTest::newRow("94") << 94 << 0 << qint64(0) << qint64(-2);
        QTest::newRow("100") << 100 << 0 << qint64(0) << qint64(-2);
    }
    void treeNotices()
    {
        QFETCH(int, code);
        QFETCH(int, which);
        QFETCH(qint64, kind);
        QFETCH(qint64, emitted);
        VehicleLibList* pList = m_pForm->LibList();
        QModelIndex root = pList->Model()->index(0, 0);
        QModelIndex first = pList->Model()->index(0, 0, root);
        // Called with -1, which is none of the node buttons, this makes the node's library the
        // current one, as the next check confirms.
        pList->on_pushTreeItemButton(-1, first);
        const qint64 lCur = pList->CurrentLibId();
        QVERIFY(lCur > 1);
        // "Another" library is normally Forty. Should Forty be the current one, id 2 is used, so
        // that the target always differs from the current library.
        const qint64 lTarget = which == 0 ? lCur : which == 1 ? 1 : m_lLib == lCur ? 2 : m_lLib;
        QSignalSpy query(pList, &VehicleLibList::query_lib);
        const int nRowsBefore = TreeModel::ItemOf(root)->ChildCount();
        // The event goes straight to the handler and nothing is deleted in the service. That is
        // why the rebuilt tree must have as many nodes as before.
        pList->OnReportEvent(CEventBean(code, lTarget, kind, 0));
        if (emitted == -2) {
            QCOMPARE(query.size(), 0);
        } else {
            QCOMPARE(query.size(), 1);
            QCOMPARE(query.at(0).at(0).value<COMMON_ID>(), emitted == -3 ? lCur : emitted);
        }
        // The tree is rebuilt in every case, once the burst is over.
        QVERIFY(pList->IsRebuildPending());
        // The rebuild runs later from the event loop, so the pending mark has to be waited out
        // before the tree is read.
        QTRY_VERIFY(!pList->IsRebuildPending());
        QCOMPARE(TreeModel::ItemOf(pList->Model()->index(0, 0))->ChildCount(), nRowsBefore);
        // Only deleting the current library leaves none selected, shown by -1. A rebuild in the
        // other cases must keep the selection.
        QCOMPARE(pList->CurrentLibId(), emitted == -1 ? qint64(-1) : lCur);
    }

    // For code 93 a param2 of 0 means reload whatever the list holds, while 1 means that the list
    // names the changed vehicles and a reload is due only if one of them is on the page. Code 94
    // lists libraries instead.
    void pageNotices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("param2");
        QTest::addColumn<int>("ids");   // 0 none, 1 two of the page, 2 others only, 3 this library, 4 another
        QTest::addColumn<bool>("reload");
        QTest::newRow("93, reload all") << 93 << qint64(0) << 0 << true;
        QTest::newRow("93, two shown") << 93 << qint64(1) << 1 << true;
        QTest::newRow("93, none shown") << 93 << qint64(1) << 2 << false;
        QTest::newRow("94, this library") << 94 << qint64(0) << 3 << true;
        QTest::newRow("94, another library") << 94 << qint64(0) << 4 << false;
        QTest::newRow("100") << 100 << qint64(0) << 0 << true;
        QTest::newRow("92 is not the page's") << 92 << qint64(1) << 0 << false;
    }
    // Sends one notice to the page and counts the queries it leads to. At most one is allowed,
    // even when two of the listed vehicles are on the page.
    void pageNotices()
    {
        QFETCH(int, code);
        QFETCH(qint64, param2);
        QFETCH(int, ids);
        QFETCH(bool, reload);
        m_pForm->OnQueryLib(m_lLib);
        // The first page of 40 with 16 a page. Rows 3 and 9 used below are on it.
        QCOMPARE(m_pForm->Members().size(), 16);
        std::list<CEventRes> lstRes;
        auto add = [&lstRes](qint64 l) {
            CEventRes r;
            r.lId = l;
            lstRes.push_back(r);
        };
        if (ids == 1) {
            add(m_pForm->Members().at(3).lMemberId);
            add(m_pForm->Members().at(9).lMemberId);
        } else if (ids == 2) {
            // An id that no vehicle on the page has.
            add(987654321);
        } else if (ids == 3) {
            // This library comes second on purpose: the page has to search the whole list and not
            // just its first entry.
            add(1);
            add(m_lLib);
        } else if (ids == 4) {
            add(m_lLib + 1000);
        }
        // The list travels as a plain number holding its address, so it is valid only while
        // Update() runs. The page has to read the ids before it returns.
        CEventBean ev(code, reinterpret_cast<qint64>(&lstRes), param2, 0);
        const int nBefore = m_pForm->nQueries;
        m_pForm->Update(&ev);
        lstRes.clear(); // the service's list is gone after the call
        // A reload may be queued instead of done inside Update(), so the queue is run before
        // counting.
        QCoreApplication::processEvents();
        QCOMPARE(m_pForm->nQueries - nBefore, reload ? 1 : 0);
    }

    // While the deferral is on, notices are swallowed. Three notices followed by (false, true)
    // give exactly one query, and (false, false) ends the deferral without any.
    void deferredDuringImport()
    {
        m_pForm->OnQueryLib(m_lLib);
        const int nBefore = m_pForm->nQueries;
        m_pForm->OnRefreshLater(true, true);
        CEventBean ev(100, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            m_pForm->Update(&ev);
        QCoreApplication::processEvents();
        QCOMPARE(m_pForm->nQueries, nBefore);
        m_pForm->OnRefreshLater(false, true);
        // Compared without running the event loop: the reload at the end of the deferral happens
        // inside the call.
        QCOMPARE(m_pForm->nQueries, nBefore + 1);
        m_pForm->OnRefreshLater(true, true);
        m_pForm->OnRefreshLater(false, false);
        QCOMPARE(m_pForm->nQueries, nBefore + 1);
    }

    // Outside management mode the page is used for picking vehicles, and a new query drops the
    // checks. The user is therefore asked first: "No" keeps the page and the checks, "Yes" queries
    // once and clears them.
    void selectionGuard()
    {
        m_pForm->SetManageMode(false);
        QVERIFY(m_pForm->ButtonBar()->isHidden());
        QVERIFY(m_pForm->Table()->isColumnHidden(VehicleLibMemeberModel::COL_OPERATION));
        m_pForm->OnQueryLib(m_lLib);
        // Sets the check state through the model, on column 0 of the row.
        auto check = [this](int nRow) {
            m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole);
        };
        check(0);
        check(1);
        QList<CVehicleInfo> lstChecked;
        m_pForm->GetCheckedMembers(lstChecked);
        QCOMPARE(lstChecked.size(), 2);
        const int nBefore = m_pForm->nQueries;
        {
            // Each answer has a watcher in its own block, so the boxes of the two clicks are
            // counted apart.
            MessageBoxWatcher no(false);
            m_pForm->on_btnQuery_clicked();
            QCOMPARE(no.texts.size(), 1);
        }
        QCOMPARE(m_pForm->nQueries, nBefore);
        m_pForm->GetCheckedMembers(lstChecked);
        QCOMPARE(lstChecked.size(), 2);
        {
            MessageBoxWatcher yes(true);
            m_pForm->on_btnQuery_clicked();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(m_pForm->nQueries, nBefore + 1);
        m_pForm->GetCheckedMembers(lstChecked);
        QCOMPARE(lstChecked.size(), 0);
    }

    // The same situation in management mode, the mode the form is in after init(). Turning the
    // page with a checked row must not ask.
    void managementPagingAsksNothing()
    {
        m_pForm->OnQueryLib(m_lLib);
        m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // Would answer "No". If the page did ask, the box would be recorded and the page would
        // stay at 1, so both checks below would fail.
        MessageBoxWatcher watch(false);
        m_pForm->on_nextBtn_clicked();
        QCOMPARE(watch.texts.size(), 0);
        QCOMPARE(m_pForm->CurPage(), 2);
    }

    // The first two numbers are positions in the combo boxes, where position 0 adds no condition.
    // The last column is the text CondText() gives; %P stands for the name of the first real
    // province.
    void criteria_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("plateColor");
        QTest::addColumn<int>("vehicleColor");
        QTest::addColumn<QString>("cond");
        QTest::newRow("nothing") << 0 << "" << 0 << 0 << "";
        QTest::newRow("province alone") << 1 << "" << 0 << 0 << "18/5/%P";
        QTest::newRow("province and number") << 1 << "A12" << 0 << 0 << "18/5/%PA12";
        QTest::newRow("number alone") << 0 << "B7" << 0 << 0 << "18/5/B7";
        // Position 0 is taken by the entry without a condition, so the stored value is one less:
        // position 5 gives 4 and position 2 gives 1.
        QTest::newRow("colours") << 0 << "" << 5 << 2 << "20/0/4 22/0/1";
    }
    void criteria()
    {
        QFETCH(int, province);
        QFETCH(QString, plate);
        QFETCH(int, plateColor);
        QFETCH(int, vehicleColor);
        QFETCH(QString, cond);
        QVERIFY(m_pForm->ProvinceCombo()->count() > 1);
        QCOMPARE(m_pForm->ProvinceCombo()->itemText(0), QStringLiteral("All"));
        // Set before the plate text, because the choice changes how long that text may be.
        m_pForm->ProvinceCombo()->setCurrentIndex(province);
        // The province name goes in front of the number in the condition, so with a province
        // chosen the edit takes 6 characters instead of 7.
        QCOMPARE(m_pForm->PlateEdit()->maxLength(), province == 0 ? 7 : 6);
        m_pForm->PlateEdit()->setText(plate);
        m_pForm->PlateColorCombo()->setCurrentIndex(plateColor);
        m_pForm->VehicleColorCombo()->setCurrentIndex(vehicleColor);
        CAlarmQueryCond c;
        m_pForm->BuildQueryCond(c);
        // %P is filled in from the combo box itself, so the table does not depend on which
        // province comes first. Rows without %P stay as they are.
        QCOMPARE(CondText(c), QString(cond).replace(QStringLiteral("%P"), m_pForm->ProvinceCombo()->itemText(1)));
        // "Reset" clears the conditions and does not query.
        const int nBefore = m_pForm->nQueries;
        m_pForm->on_btnReset_clicked();
        QCOMPARE(m_pForm->nQueries, nBefore);
        CAlarmQueryCond cleared;
        // Built again into a new object, so that items of the first condition cannot hide a reset
        // that did nothing.
        m_pForm->BuildQueryCond(cleared);
        QVERIFY(cleared.lstItem.empty());
    }

    void domesticPlateRules()
    {
        // isVisibleTo() tells whether the combo would show along with the form. The form itself is
        // not shown here, so isVisible() would be false in any case.
        QVERIFY(m_pForm->ProvinceCombo()->isVisibleTo(m_pForm));
        QLineEdit* pEdit = m_pForm->PlateEdit();
        // Sent as single key presses so that the rules for typing apply. The two lower-case
        // letters are dropped, while the digits after them still get in.
        QTest::keyClicks(pEdit, QStringLiteral("ab12"));
        QCOMPARE(pEdit->text(), QStringLiteral("12"));
        // Provinces stay once each after a second reset.
        const int nCount = m_pForm->ProvinceCombo()->count();
        m_pForm->ResetPage();
        QCOMPARE(m_pForm->ProvinceCombo()->count(), nCount);
    }

    // Walks through 40 vehicles at 16 a page: 1 - 16, 17 - 32 and 33 - 40, thus three pages with 8
    // rows on the last. The paging buttons must be off wherever they would lead nowhere.
    void paging()
    {
        m_pForm->OnQueryLib(m_lLib);
        QCOMPARE(m_pForm->Total(), 40);
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("1 - 16 Total 40"));
        QCOMPARE(m_pForm->PageCountLabel()->text(), QStringLiteral("/3"));
        QVERIFY(!m_pForm->FirstButton()->isEnabled() && !m_pForm->PrevButton()->isEnabled());
        QVERIFY(m_pForm->NextButton()->isEnabled() && m_pForm->LastButton()->isEnabled());
        m_pForm->on_lastBtn_clicked();
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("33 - 40 Total 40"));
        QCOMPARE(m_pForm->Members().size(), 8);
        QVERIFY(!m_pForm->NextButton()->isEnabled() && !m_pForm->LastButton()->isEnabled());
        QVERIFY(m_pForm->FirstButton()->isEnabled());
        // Typed pages are clamped; the page shown is not asked for again.
        int nBefore = m_pForm->nQueries;
        m_pForm->PageEdit()->setText(QStringLiteral("99"));
        m_pForm->OnCurrentPageChanged();
        QCOMPARE(m_pForm->PageEdit()->text(), QStringLiteral("3"));
        // 99 is cut down to 3, the page already shown, so no query may follow.
        QCOMPARE(m_pForm->nQueries, nBefore);
        // Below the range: 0 becomes 1. This page is not the one shown, so it is loaded.
        m_pForm->PageEdit()->setText(QStringLiteral("0"));
        m_pForm->OnCurrentPageChanged();
        QCOMPARE(m_pForm->PageEdit()->text(), QStringLiteral("1"));
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("1 - 16 Total 40"));
        // 24 and 32 a page; a new size goes back to page 1.
        m_pForm->on_nextBtn_clicked();
        for (const auto& size : {std::make_pair(1, 24), std::make_pair(2, 32)}) {
            // Setting the index from code does not emit the combo's activated signal, so the slot
            // is called by hand. 40 vehicles give two pages with 24 a page as well as with 32, and
            // the first page is full in both cases.
            m_pForm->PageSizeCombo()->setCurrentIndex(size.first);
            m_pForm->on_perPageNumberCombo_activated(size.first);
            QCOMPARE(m_pForm->PageEdit()->text(), QStringLiteral("1"));
            QCOMPARE(m_pForm->Members().size(), size.second);
            QCOMPARE(m_pForm->PageCountLabel()->text(), QStringLiteral("/2"));
        }
        // No match: one page, every paging button off.
        m_pForm->PlateEdit()->setText(QStringLiteral("ZZZZZZ9"));
        m_pForm->on_btnQuery_clicked();
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("Total 0"));
        QCOMPARE(m_pForm->PageCountLabel()->text(), QStringLiteral("/1"));
        QVERIFY(!m_pForm->FirstButton()->isEnabled() && !m_pForm->NextButton()->isEnabled());
    }

    // When the first page of a newly chosen library cannot be read, the rows of the library before
    // it must not stay, as they would be shown under the wrong library. The new id is kept, the
    // list is emptied and one notice tells of the failure.
    void failedFirstPageEmptiesList()
    {
        m_pForm->OnQueryLib(m_lLib);
        QCOMPARE(m_pForm->Members().size(), 16);
        test_notices::Notices notices;
        m_pForm->OnQueryLib(987654321); // no such library
        QCOMPARE(m_pForm->LibId(), qint64(987654321));
        QVERIFY(m_pForm->Members().isEmpty());
        QCOMPARE(m_pForm->TotalLabel()->text(), QStringLiteral("Total 0"));
        QCOMPARE(notices.Count(), 1);
    }

    // The root library, id 1, offers assigning but no removing. The form has to be shown, since
    // isVisible() is false for each child of a hidden window.
    void removeHiddenInRoot()
    {
        m_pForm->show();
        m_pForm->OnQueryLib(1);
        QVERIFY(!m_pForm->RemoveButton()->isVisible());
        QVERIFY(m_pForm->AssignButton()->isVisible());
        m_pForm->OnQueryLib(m_lLib);
        QVERIFY(m_pForm->RemoveButton()->isVisible());
    }

    // Expected results: 0 for no icon, 1 for Edit, 2 for Delete. The borders do not belong to the
    // icons: with Edit in (149, 173) the pixels 150 to 172 hit and 149 does not.
    void hitZones_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("hit");
        // Cell left 100, top 40, 150 x 40: Edit x in (149, 173), Delete x in
        // (176, 200), y in (48, 71) for both.
        QTest::newRow("edit left edge") << QPoint(149, 60) << 0;
        QTest::newRow("edit first inside") << QPoint(150, 60) << 1;
        QTest::newRow("edit last inside") << QPoint(172, 60) << 1;
        QTest::newRow("between") << QPoint(174, 60) << 0;
        QTest::newRow("delete first inside") << QPoint(177, 60) << 2;
        QTest::newRow("delete right edge") << QPoint(200, 60) << 0;
        QTest::newRow("above") << QPoint(160, 48) << 0;
        // 48 is the border and misses, so 49 is the first row of pixels that hits.
        QTest::newRow("top inside") << QPoint(160, 49) << 1;
        QTest::newRow("bottom edge") << QPoint(160, 71) << 0;
    }
    void hitZones()
    {
        QFETCH(QPoint, point);
        QFETCH(int, hit);
        // The zones follow from the cell's rectangle and the point alone, so neither a view nor
        // the service is needed.
        QCOMPARE(OpTableViewEx::HitIcon(QRect(100, 40, 150, 40), point), hit);
    }

    // Uses mouse events on a shown table to check that the painted icons, the hover state and the
    // signals agree on the same places.
    void rowButtons()
    {
        m_pForm->show();
        m_pForm->OnQueryLib(m_lLib);
        // Positions and mouse events can be relied on only when the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
        VehicleLibMemberViewEx* pView = m_pForm->Table();
        QCOMPARE(pView->OpColumn(), int(VehicleLibMemeberModel::COL_OPERATION));
        const QModelIndex idx = m_pForm->MemberModel()->index(3, VehicleLibMemeberModel::COL_OPERATION);
        // The operation column may lie outside the visible part, and a click can reach only what
        // is inside the viewport.
        pView->scrollTo(idx);
        QCoreApplication::processEvents();
        const QRect rc = pView->visualRect(idx);
        // The view's own record of the cell may lag behind the layout, so it is polled until both
        // agree.
        QTRY_COMPARE(pView->OperationRect(3), rc);
        QSignalSpy edit(pView, &OpTableViewEx::signalEdit);
        QSignalSpy del(pView, &OpTableViewEx::signalDel);
        // Made before the click, because the delete question comes up while the click is still
        // being handled.
        MessageBoxWatcher no(false);
        QTest::mouseMove(pView->viewport(), OpTableViewEx::EditIconRect(rc).center());
        QCOMPARE(pView->HoverState(3), int(OpTableViewEx::HOVER_EDIT));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, OpTableViewEx::DelIconRect(rc).center());
        QCOMPARE(del.size(), 1);
        // The signal carries the row, which has to be the row clicked and not the current one.
        QCOMPARE(del.at(0).at(0).toInt(), 3);
        QCOMPARE(edit.size(), 0);
        // The row's delete asks first; "No" deletes nothing.
        QCOMPARE(no.texts, QStringList{"Are you sure you want to delete it?"});
        QCOMPARE(CountOf(m_lLib), 40);
        // Two pixels inside the cell's corner, away from both icons. The sum stays at the 1 from
        // the delete click before.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rc.topLeft() + QPoint(2, 2));
        QCOMPARE(del.size() + edit.size(), 1);
        // Rows beyond 32 keep their own hover state.
        QCOMPARE(pView->HoverState(1000), int(OpTableViewEx::HOVER_NONE));
    }

    // The column "boxes" holds the number of questions expected, "deleted" the number of vehicles
    // that leave the library. With the library not monitored, no question is asked at all.
    void guards_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("monitored");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("deleted");
        QTest::newRow("Delete, monitored, No") << "btnDel" << true << false << 1 << 0;
        QTest::newRow("Delete, monitored, Yes") << "btnDel" << true << true << 1 << 3;
        QTest::newRow("Delete, free") << "btnDel" << false << true << 0 << 3;
        QTest::newRow("Remove, monitored, No") << "btnRemove" << true << false << 1 << 0;
        QTest::newRow("Remove, monitored, Yes") << "btnRemove" << true << true << 1 << 3;
        // Import has no way past the box: even with "Yes" given as the answer, the library keeps
        // its 40 vehicles.
        QTest::newRow("Import, monitored") << "btnImport" << true << true << 1 << 0;
        QTest::newRow("Batch Add, monitored, No") << "btnBatchAdd" << true << false << 1 << 0;
    }
    void guards()
    {
        QFETCH(QString, button);
        QFETCH(bool, monitored);
        QFETCH(bool, answer);
        QFETCH(int, boxes);
        QFETCH(int, deleted);
        if (monitored)
            m_pForm->setMonitored.insert(m_lLib);
        m_pForm->OnQueryLib(m_lLib);
        // Three checked rows, the number the table expects in "deleted" when the action goes
        // through.
        for (int i = 0; i < 3; ++i)
            m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(i, 0), Qt::Checked, Qt::CheckStateRole);
        const int nRoot = CountOf(1);
        {
            MessageBoxWatcher watch(answer);
            // Finds the slot by its name, for example on_btnDel_clicked, so one test body serves
            // all the buttons. The slot names are thus part of what the table relies on.
            QMetaObject::invokeMethod(m_pForm, qPrintable(QStringLiteral("on_%1_clicked").arg(button)));
            QCOMPARE(watch.texts.size(), boxes);
            if (boxes)
                QVERIFY(watch.texts.first().contains(QStringLiteral("in use")));
        }
        // Lets the notices and the reload run before the counts are compared.
        Settle();
        QCOMPARE(CountOf(m_lLib), 40 - deleted);
        // Delete takes the vehicles out of the service and so out of the root as well; Remove only
        // takes them out of this library. With three checked rows both leave 37 here, but the root
        // loses three only after Delete.
        QCOMPARE(CountOf(1), nRoot - (button == "btnDel" ? deleted : 0));
    }

    // With no row checked each button ends in a notice and leaves the library as it is. Assign has
    // a wording of its own.
    void nothingChecked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Delete") << "btnDel" << "Please select at least one image.";
        QTest::newRow("Remove") << "btnRemove" << "Please select at least one image.";
        QTest::newRow("Assign") << "btnWipeIn" << "Please select at least one item.";
    }
    void nothingChecked()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        m_pForm->OnQueryLib(m_lLib);
        test_notices::Notices notices;
        QMetaObject::invokeMethod(m_pForm, qPrintable(QStringLiteral("on_%1_clicked").arg(button)));
        QCOMPARE(notices.Texts(), QStringList{text});
        QCOMPARE(CountOf(m_lLib), 40);
    }

    // A vehicle can be in several libraries at once. Assigning adds it to Visitors without taking
    // it from Forty, and removing it from Visitors leaves it in Forty.
    void assignAndRemove()
    {
        const qint64 lVisitors = LibByName(QStringLiteral("Visitors"));
        QVERIFY(lVisitors > 1);
        const int nVisitors = CountOf(lVisitors);
        m_pForm->OnQueryLib(m_lLib);
        const COMMON_ID lId = m_pForm->Members().at(0).lMemberId;
        m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // The assign dialog's form: no vehicles, the page's checks.
        QList<COMMON_ID> lstVehicle, lstLib{lVisitors};
        // With an empty vehicle list the form takes its checked rows instead. The slot takes both
        // lists by reference, hence the named variables.
        m_pForm->slot_OnWipeVehicleLib(lstVehicle, lstLib);
        QCOMPARE(CountOf(lVisitors), nVisitors + 1);
        QCOMPARE(CountOf(m_lLib), 40);
        m_pForm->OnQueryLib(lVisitors);
        m_pForm->on_lastBtn_clicked(); // the newest id comes last
        int nRow = -1;
        // Keeps the row whose id matches. If the vehicle is not on this page, nRow stays at -1 and
        // the next check stops the test.
        for (int i = 0; i < m_pForm->Members().size(); ++i)
            nRow = m_pForm->Members().at(i).lMemberId == lId ? i : nRow;
        QVERIFY(nRow >= 0);
        m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole);
        // Visitors is not in setMonitored, so no question comes up and no watcher is needed.
        m_pForm->on_btnRemove_clicked();
        QCOMPARE(CountOf(lVisitors), nVisitors);
        QCOMPARE(CountOf(m_lLib), 40);
    }

    void assignFailureIsShown()
    {
        m_pForm->OnQueryLib(m_lLib);
        m_pForm->MemberModel()->setData(m_pForm->MemberModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        test_notices::Notices notices;
        // Result items made as (id, 0) still read success: the call's own
        // code is what tells.
        QList<COMMON_ID> lstVehicle, lstLib{987654321};
        m_pForm->slot_OnWipeVehicleLib(lstVehicle, lstLib);
        // The library id does not exist, so the assignment fails and the user must be told once.
        QCOMPARE(notices.Count(), 1);
    }

    void assignFromWorkerThread()
    {
        // The import worker's call: both lists filled, on its own thread;
        // the failure notice is posted to the GUI thread, never waited for.
        m_pForm->OnQueryLib(m_lLib);
        const COMMON_ID lId = m_pForm->Members().at(0).lMemberId;
        test_notices::Notices notices;
        // The caller owns the thread that QThread::create() returns, so it is deleted below, after
        // it has ended.
        QThread* pThread = QThread::create([this, lId] {
            QList<COMMON_ID> lstVehicle{lId}, lstLib{987654321};
            m_pForm->slot_OnWipeVehicleLib(lstVehicle, lstLib);
        });
        pThread->start();
        // The GUI thread is blocked here and runs no events. If the slot waited for the GUI
        // thread, neither could go on and the wait would run out after 5 seconds.
        QVERIFY(pThread->wait(5000));
        delete pThread;
        // The notice is still in the queue, as no event loop has run since. The next line runs it
        // and the notice arrives.
        QCOMPARE(notices.Count(), 0);
        QTRY_COMPARE(notices.Count(), 1);
    }

    // The dialog offers the libraries a vehicle can be assigned to: the six below the root without
    // the one it is opened for, hence five. Their names are shown without counts.
    void assignDialogLists()
    {
        VehicleWipeInDlg dlg(m_lLib);
        QStringList lst;
        for (int i = 0; i < dlg.Model()->rowCount(); ++i)
            lst << TreeModel::ItemOf(dlg.Model()->index(i, 0))->GetText();
        QCOMPARE(lst.size(), 5);
        QVERIFY(!lst.contains(QStringLiteral("Forty")));
        QVERIFY(lst.contains(QStringLiteral("Visitors")));
        // One name takes "is", several take "are" and are joined by commas. Only the start of the
        // sentence is compared.
        QCOMPARE(VehicleWipeInDlg::InUseQuestion({"A"}).left(8), QStringLiteral("A is alr"));
        QCOMPARE(VehicleWipeInDlg::InUseQuestion({"A", "B"}).left(10), QStringLiteral("A, B are a"));
        QSignalSpy spy(&dlg, &VehicleWipeInDlg::sig_BatchWipeIn);
        test_notices::Notices notices;
        // OK with nothing ticked must not emit the signal, as an empty library list would reach
        // the page as a request.
        dlg.on_btnOK_clicked();
        QCOMPARE(spy.size(), 0);
        QCOMPARE(notices.Texts(), QStringList{"Please select at least one item."});
    }

    // The question concerns the vehicles only. The library itself is deleted whatever the answer,
    // and an empty one is deleted without asking.
    void deleteLibrary_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("vehiclesStay");
        QTest::newRow("empty: no question") << 0 << true << 0 << false;
        QTest::newRow("with vehicles, No: vehicles stay") << 5 << false << 1 << true;
        QTest::newRow("with vehicles, Yes: vehicles go") << 5 << true << 1 << false;
    }
    void deleteLibrary()
    {
        QFETCH(int, members);
        QFETCH(bool, answer);
        QFETCH(int, boxes);
        QFETCH(bool, vehiclesStay);
        const qint64 lLib = AddLib(QStringLiteral("Doomed"));
        QVERIFY(lLib > 1);
        if (members)
            QCOMPARE(svc_test::SeedVehicleMembers(lLib, members, 9), 0);
        // Read after the seeding, so the 5 new vehicles are included. "Yes" must bring the root
        // down by 5, while "No" leaves it unchanged.
        const int nRoot = CountOf(1);
        {
            MessageBoxWatcher watch(answer);
            m_pForm->slot_OnDelLib(lLib);
            QCOMPARE(watch.texts.size(), boxes);
            if (boxes)
                QCOMPARE(watch.texts.first(), QStringLiteral("Do you also want to delete all the vehicles in the library?"));
        }
        // -1 from the lookup means that the library is gone.
        QCOMPARE(LibByName(QStringLiteral("Doomed")), qint64(-1));
        QCOMPARE(CountOf(1), vehiclesStay ? nRoot : nRoot - members);
    }

    void templateDownload()
    {
        const QString strFile = m_dir.filePath(QStringLiteral("Template.csv"));
        // The hook takes the place of the file dialog and returns the path as if it had been
        // chosen. The lambda holds its own copy of the path.
        FileDialogs::SetHook([strFile](const FileDialogs::Request&) { return QStringList{strFile}; });
        test_notices::Notices notices;
        m_pForm->on_btnDownload_clicked();
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ba = file.readAll();
        QCOMPARE(ba, VehicleMemberCsv::TemplateBytes());
        // The one line break belongs to the header line: the template has no example rows.
        QCOMPARE(ba.count("\r\n"), 1);
        // Skips the three bytes of the UTF-8 byte order mark. Five commas part the six columns.
        QCOMPARE(ba.mid(3).split(',').size(), 6);
        QCOMPARE(notices.Count(), 1);
    }

    // Exports a library with photos, imports the file into a new library and compares the two
    // lists member by member. Both directions have to agree on the columns, the names of the codes
    // and the places of the pictures.
    void exportImportRoundTrip()
    {
        const qint64 lStaff = LibByName(QStringLiteral("Staff Cars"));
        QVERIFY(lStaff > 1);
        // A member with a photo, so that photos travel too.
        CVehicleInfo car;
        car.nIndex = 1;
        car.strPlateNo = "TEST-77";
        car.nPlateColor = 4;
        car.nPlateType = 1;
        car.nVehicleColor = 8;
        car.strPicName = QStringLiteral("car.jpg");
        car.baPicData = Jpeg(320, 240);
        std::list<CVehicleInfo> lstAdd{car};
        std::list<CBatchTaskResult> lstRes;
        Svc()->BatchAddVehicle(lStaff, lstAdd, lstRes);
        QCOMPARE(int(lstRes.size()), 1);
        // The call returns one result for each vehicle. It is checked here, as a refused car would
        // quietly leave the export without the new photo.
        QCOMPARE(lstRes.front().nResult, 0);
        const QList<CVehicleInfo> lstStaff = MembersOf(lStaff);
        QVERIFY(lstStaff.size() >= 2);

        const QString strOut = m_dir.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(strOut));
        // Here the hook answers the choice of a folder: the export makes its own folder inside it.
        FileDialogs::SetHook([strOut](const FileDialogs::Request&) { return QStringList{strOut}; });
        m_pForm->OnQueryLib(lStaff);
        QSignalSpy done(m_pForm, &WaitTaskWidget::destroyed);
        test_notices::Notices notices;
        m_pForm->on_btnBatchExport_clicked();
        // The export runs in the background, so the event loop is kept going until it ends, for 20
        // seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(!m_pForm->IsTaskRunning(), 20000);
        QCoreApplication::processEvents();
        const QStringList lstFolders = QDir(strOut).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(lstFolders.size(), 1);
        QCOMPARE(lstFolders.first().size(), 14);
        const QString strFolder = strOut + '/' + lstFolders.first();
        // The export holds vehicle data, so neither the group nor other users may read the folder.
        // Masking with both read bits must leave nothing.
        QCOMPARE(QFileInfo(strFolder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        const QString strCsv = strFolder + QStringLiteral("/Vehicle Info.csv");
        QVERIFY(QFileInfo::exists(strCsv));
        QVERIFY(QFileInfo(strFolder + QStringLiteral("/VehicleImage")).isDir());
        QVERIFY(!QDir(strFolder + QStringLiteral("/VehicleImage")).entryList(QDir::Files).isEmpty());
        // A second export within the same second gets its own folder.
        m_pForm->on_btnBatchExport_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!m_pForm->IsTaskRunning(), 20000);
        QCOMPARE(QDir(strOut).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);

        const qint64 lTarget = AddLib(QStringLiteral("Round Trip"));
        QVERIFY(lTarget > 1);
        // The worker is used without a thread of its own, so OnImportFile() below returns only
        // when the whole file has been dealt with. Nothing has to be waited for.
        VehicleImportBackground worker(lTarget);
        // The page's slot does the assigning to the target library. With the direct connection it
        // is finished before the worker goes on.
        connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, m_pForm, &VehicleLibForm::slot_OnWipeVehicleLib,
                Qt::DirectConnection);
        // The signal has several overloads, and qOverload picks the one with a vehicle and a text.
        // A single refused line would show up here.
        QSignalSpy failed(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg));
        worker.OnImportFile(strCsv);
        QCOMPARE(failed.size(), 0);
        const QList<CVehicleInfo> lstCopy = MembersOf(lTarget);
        QCOMPARE(lstCopy.size(), lstStaff.size());
        // Compared by position, which works because the import keeps the order of the file. For
        // photos only their presence is compared.
        for (int i = 0; i < lstCopy.size(); ++i) {
            QCOMPARE(lstCopy.at(i).strPlateNo, lstStaff.at(i).strPlateNo);
            QCOMPARE(lstCopy.at(i).nPlateColor, lstStaff.at(i).nPlateColor);
            QCOMPARE(lstCopy.at(i).nPlateType, lstStaff.at(i).nPlateType);
            QCOMPARE(lstCopy.at(i).nVehicleColor, lstStaff.at(i).nVehicleColor);
            QCOMPARE(lstCopy.at(i).baPicData.isEmpty(), lstStaff.at(i).baPicData.isEmpty());
            // The import makes new vehicles; it does not assign the exported ones to a second
            // library.
            QVERIFY(lstCopy.at(i).lMemberId != lstStaff.at(i).lMemberId);
        }
    }

    void addDialog()
    {
        // The second argument selects adding (true) or editing (false). An empty vehicle makes the
        // combos start at their default codes, checked next.
        VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, m_lLib);
        QCOMPARE(dlg.PlateTypeCombo()->currentData().toInt(), 22);
        QCOMPARE(dlg.PlateColorCombo()->currentData().toInt(), 19);
        QCOMPARE(dlg.VehicleColorCombo()->currentData().toInt(), 19);
        QCOMPARE(dlg.VehicleTypeCombo()->currentData().toInt(), 27);
        // isHidden() reads the widget's own state and works although the dialog is never shown.
        QVERIFY(dlg.VehicleTypeCombo()->isHidden());
        test_notices::Notices notices;
        // No plate: nothing stored.
        dlg.on_btnNext_clicked();
        QCOMPARE(notices.Texts(), QStringList{"The vehicle plate number must not be empty."});
        QCOMPARE(CountOf(m_lLib), 40);
        // Photos: 2 MiB exactly is taken, one byte more refused before decoding.
        QByteArray ba = Jpeg(320, 240);
        const QString strOk = m_dir.filePath(QStringLiteral("two_mib.jpg"));
        const QString strBig = m_dir.filePath(QStringLiteral("big.jpg"));
        // 2 x 1024 x 1024 = 2097152 bytes is the last size accepted.
        for (const auto& f : {std::make_pair(strOk, 2097152), std::make_pair(strBig, 2097153)}) {
            QFile file(f.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Zero bytes after the picture bring the file to the exact size. The decoder stops at
            // the end of the JPEG data, so the accepted file can still be read as a picture.
            file.write(ba + QByteArray(f.second - ba.size(), '\0'));
        }
        QVERIFY(!dlg.LoadPhoto(strBig));
        // A refused file leaves the dialog without a photo.
        QVERIFY(dlg.Photo().baData.isEmpty());
        QVERIFY(dlg.LoadPhoto(strOk));
        // The dialog keeps the bytes of the file as they are, padding included, and does not
        // encode the picture again.
        QCOMPARE(dlg.Photo().baData.size(), 2097152);
        QCOMPARE(dlg.Photo().strFileName, QStringLiteral("two_mib.jpg"));
        // The tile for adding a photo gives way once there is one, and comes back when Next clears
        // it.
        QVERIFY(dlg.AddTile()->isHidden());
        // Next stores and clears plate and photo, keeps the combos.
        dlg.Plate()->Edit()->setText(QStringLiteral("NX1"));
        dlg.PlateColorCombo()->setCurrentIndex(4);
        dlg.on_btnNext_clicked();
        // The 40 from init() and NX1.
        QCOMPARE(CountOf(m_lLib), 41);
        QVERIFY(dlg.Plate()->IsEmpty());
        QVERIFY(dlg.Photo().baData.isEmpty());
        QVERIFY(!dlg.AddTile()->isHidden());
        QCOMPARE(dlg.PlateColorCombo()->currentIndex(), 4);
    }

    // An adding run ends with the counts of the vehicles added and of the
    // plates refused and not saved afterwards.
    void addRunEndsWithCounts()
    {
        test_notices::Notices notices;
        {
            VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, m_lLib);
            // Types a plate and presses Next, as a user entering one vehicle after the other
            // would.
            auto add = [&](const char* pszPlate) {
                dlg.Plate()->Edit()->setText(QString::fromLatin1(pszPlate));
                dlg.on_btnNext_clicked();
            };
            add("NA1");
            add("NA1");
            add("NA2");
            add("NA3");
            // NA1, NA2 and NA3 are stored, 40 + 3 = 43. The second NA1 is refused because the
            // library already has that plate.
            QCOMPARE(CountOf(m_lLib), 43);
            QCOMPARE(dlg.AddedCount(), 3);
            QCOMPARE(dlg.RefusedCount(), 1);
            // Only the refusal gives a notice. Successful additions stay silent until the counts
            // at the end.
            QCOMPARE(notices.Texts().size(), 1);
            // OK on a refused plate keeps the dialog; Cancel ends the run.
            dlg.Plate()->Edit()->setText(QStringLiteral("NA1"));
            dlg.on_btnOk_clicked();
            // An accepted dialog would have the result Accepted, so this shows that OK did not
            // close it with success.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(notices.Texts().size(), 2);
            dlg.on_btnCancel_clicked();
        }
        QStringList lstTexts = notices.Texts();
        QCOMPARE(lstTexts.size(), 3);
        // NA1 was refused twice, once by Next and once by OK, but is counted as one refused plate.
        QCOMPARE(lstTexts.last(), QStringLiteral("3 added, 1 refused."));
        // A dialog closed without adding says nothing more.
        {
            VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, m_lLib);
            dlg.on_btnCancel_clicked();
        }
        // Still the three notices from before: a run that added and refused nothing has no counts
        // to report.
        QCOMPARE(notices.Texts().size(), 3);
    }

    // A code the combo box does not know must survive editing. Otherwise, opening and saving a
    // vehicle would silently change its type, and the user could not notice, since that combo is
    // hidden.
    void editKeepsOutOfRangeCode()
    {
        QList<CVehicleInfo> lst = MembersOf(m_lLib);
        CVehicleInfo info = lst.first();
        info.nVehicleType = 77;     // no entry of the hidden combo
        VehicleLibBatchAddDlg dlg(info, false, m_lLib);
        QVERIFY(dlg.NextButton()->isHidden());
        QVERIFY(dlg.TipLabel()->isHidden());
        // -1 means that no entry is selected. Collected() then has to return the code the vehicle
        // came with.
        QCOMPARE(dlg.VehicleTypeCombo()->currentIndex(), -1);
        QCOMPARE(dlg.Collected().nVehicleType, 77);
        QCOMPARE(dlg.Collected().strPlateNo, info.strPlateNo);
    }

    // The edited member's photo, larger than a thumbnail, is decoded off
    // the GUI thread and shown at the label's width when ready.
    void editPhotoOffGuiThread()
    {
        CVehicleInfo info = MembersOf(m_lLib).first();
        info.baPicData = Jpeg(1280, 720);
        VehicleLibBatchAddDlg dlg(info, false, m_lLib);
        // Read right after the constructor, before any event has run: the label is still empty
        // because the decoding has not been waited for.
        QVERIFY(dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
        QTRY_VERIFY(!dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
        // The picture is scaled to a width of 160 and keeps its proportions: 720 x 160 / 1280 =
        // 90.
        QCOMPARE(dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).size(), QSize(160, 90));
        // A cleared photo stays cleared though a decode was under way.
        VehicleLibBatchAddDlg cleared(info, false, m_lLib);
        // Clears the photo at once, while the decode started by the constructor may still be
        // running.
        emit cleared.PhotoLabel()->sig_Close();
        // Waits until the decode has ended; the next line then delivers its result. Without both
        // steps the check could pass merely because the result had not arrived yet.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(cleared.PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    // Role 2 is left with the permissions 26 and 27 only. Without 25 the service itself must
    // refuse to add or delete a library, whatever the page offers.
    void refusedWithout25()
    {
        // Done while the administrator from init() is still logged in; the next line changes to
        // the restricted user.
        QCOMPARE(svc_test::SetRolePermissions(2, {26, 27}), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        CVehicleLibInfo lib;
        lib.strLibName = "Nope";
        QCOMPARE(Svc()->VehicleAddLib(lib), 5070);
        QCOMPARE(Svc()->VehicleDeleteLib(m_lLib, 1), 5070);
        // A refusal must leave no trace: the new library does not exist and the old one still has
        // its 40 vehicles.
        QCOMPARE(LibByName(QStringLiteral("Nope")), qint64(-1));
        QCOMPARE(CountOf(m_lLib), 40);
    }

private:
    // Compares the name of the running test function. A function listed here under a changed name
    // would simply get the service started again, so the list saves time and decides nothing about
    // the results.
    static bool NoService()
    {
        const QByteArray fn = QTest::currentTestFunction();
        return fn == "hitZones" || fn == "newLibName";
    }

    // Set by init() and read by cleanup(), so that the service is stopped only where it was to be
    // started.
    bool m_bService = false;
    demo_service::Fixture m_fixture;
    QTemporaryDir m_dir;
    // Made by init() and deleted by cleanup(); null in the tests that run without the service.
    ProbeForm* m_pForm = nullptr;
    qint64 m_lLib = -1;
};

// Makes main() with the application object that the widgets and their event loop need. The class
// is declared in this source file, so its moc output is included right after.
QTEST_MAIN(tst_VehicleLibForm)
#include "tst_vehicle_libform.moc"
