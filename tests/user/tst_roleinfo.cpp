// The role editor and its tabs: resources collected and revoked with their
// 64-bit ids, system groups written in both states, a refused change keeps
// the editor open, default roles read-only, copying another role.
#include "user/role_respermission.h"
#include "user/role_syspermission.h"
#include "user/roleinfo.h"

#include "user_test_site.h"

#include "tests/notices_capture.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/session/session_testseam.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using user_test::Site;

namespace {

// The tests grant kChnA themselves; kChnB is the channel that the stored "Guards" role already
// holds.
const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);

// The stored role of the name; an empty record when there is none.
CRoleBean storedRole(const QString& strName)
{
    std::list<CRoleBean> roles;
    CServiceManager::GetInstance()->getRoleList(roles);
    CRoleBean stored;
    for (const CRoleBean& r : roles) {
        // The list gives the id, and the full record is then read by it. Without a match the
        // default record is returned, whose nRoleId of 0 tells the callers that nothing was
        // stored.
        if (r.strRoleName == strName)
            CServiceManager::GetInstance()->getRoleBeanByID(r.nRoleId, stored);
    }
    return stored;
}

// Sets the mark through the model's setData(), so the model's own handling of a check runs rather
// than the item being altered behind it.
void check(TreeModel* pModel, TreeItem* pItem, bool bChecked)
{
    pModel->setData(pModel->IndexOf(pItem), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

} // namespace

// Every test and data row starts its own site with one extra role, "Guards", which holds wall
// management and kChnB. The tabs and the editor are driven through their object names and slots,
// and the results are read from the record they fill or from the service.
class tst_RoleInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resourcesCollectedAndRevoked();
    void inputNodeChannelsListedOnce();
    void systemGroupsWrittenBothWays();
    void offersEveryRightTheServiceAsks();
    void rightsWrittenBothWays();
    void refusedChangeKeepsEditorOpen();
    void defaultRoleReadOnly();
    void systemTreeDrawnDisabled();
    void copyRoleFillsTabs();
    void copiedDemoRoleStoredWithItsRights();
    void returnInKeywordBoxFilters_data();
    void returnInKeywordBoxFilters();
    void addedRoleStored();

private:
    Site m_site;
    qint64 m_role = 0;
};

void tst_RoleInfo::init()
{
    QVERIFY(m_site.Start());
    CRoleBean r;
    r.strRoleName = QStringLiteral("Guards");
    r.nWallManage = 1;
    r.mapChnPermission = {{kChnB, 1}};
    QCOMPARE(CServiceManager::GetInstance()->addRoleElement(r), 0);
    // addRoleElement() writes the new id into the record it was given, so it is read only after
    // the call.
    m_role = r.nRoleId;
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
}

void tst_RoleInfo::cleanup()
{
    m_site.Stop();
}

void tst_RoleInfo::resourcesCollectedAndRevoked()
{
    CRoleResPermission tab;
    TreeItem* pCam = tab.ResModel()->FindItem(QVariant(kChnA), TREE_NODE_CAMERA);
    QVERIFY(pCam);
    // The id as its 64-bit value (above 2^32), not cut through int.
    QVERIFY(kChnA > Q_INT64_C(0xffffffff));
    QCOMPARE(pCam->Record().varId.toLongLong(), kChnA);
    // Checking alone selects nothing: the import slot takes the checked resources over into the
    // selected tree, and GetRoleBean() reports them from there.
    check(tab.ResModel(), pCam, true);
    QMetaObject::invokeMethod(&tab, "on_btnImport_clicked");
    CRoleBean out;
    tab.GetRoleBean(&out);
    QCOMPARE(out.mapChnPermission[kChnA], 1);
    QCOMPARE(out.mapChnPermission[kChnB], 0);
    // The two lookups above can have added at most two entries by themselves, as operator[]
    // inserts missing keys. More than two therefore proves that GetRoleBean() wrote the channels
    // that are not selected too, each with its 0.
    QVERIFY(out.mapChnPermission.size() > 2);   // every channel of the tree
    TreeItem* pSel = tab.SelModel()->FindItem(QVariant(kChnA), TREE_NODE_CAMERA);
    QVERIFY(pSel);
    // The way back: checked in the selected tree and exported, the camera leaves that tree.
    check(tab.SelModel(), pSel, true);
    QMetaObject::invokeMethod(&tab, "on_btnExport_clicked");
    QVERIFY(!tab.SelModel()->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
    // The same record is filled again on purpose. Its 1 for kChnA must be overwritten with 0, or a
    // revoked channel would stay granted.
    tab.GetRoleBean(&out);
    QCOMPARE(out.mapChnPermission[kChnA], 0);
}

// The input-node channels of the decoders, each once with its icon, as the
// device lists name them; the decoders' own local inputs are not among
// them.
void tst_RoleInfo::inputNodeChannelsListedOnce()
{
    CRoleResPermission tab;
    TreeItem* pEncode = tab.ResModel()->FindItem(QVariant(1), TREE_NODE_CATEGORY);
    QVERIFY(pEncode);
    QCOMPARE(pEncode->GetText(), QStringLiteral("Encode"));
    QStringList names;
    QSet<qint64> ids;
    for (TreeItem* pInput : pEncode->Children()) {
        names << pInput->GetText();
        // Collected as a set, so a channel listed twice makes the set smaller than the list of
        // names.
        ids.insert(pInput->Record().varId.toLongLong());
        QCOMPARE(pInput->Record().lNodeType, int(TREE_NODE_PERMISSION_CHN));
        QVERIFY2(!pInput->GetIcon().isEmpty(), qPrintable(pInput->GetText()));
    }
    // Compared as a list: the order of the tree counts, and any further entry, such as a decoder's
    // local input, fails the test.
    QCOMPARE(names, (QStringList{"Decoder 1 Input HDMI", "Decoder 1 Input VGA", "Decoder 2 Input DVI",
                                 "Decoder 2 Input SDI"}));
    QCOMPARE(ids.size(), names.size());
    QVERIFY(ids.contains(MakeChnId(201, 301)));
}

void tst_RoleInfo::systemGroupsWrittenBothWays()
{
    CRoleSysPermission tab;
    CRoleBean all;
    // All four groups set; the sum of 4 below stands for four flags of 1.
    all.nDevManage = all.nUserManage = all.nWallManage = all.nOperatorManage = 1;
    tab.SetRoleBean(all);
    CRoleBean out;
    tab.GetRoleBean(&out);
    QCOMPARE(out.nDevManage + out.nUserManage + out.nWallManage + out.nOperatorManage, 4);
    CRoleBean some;
    // Any value other than 0 counts as set and comes back as 1, so 5 is read as 1 below.
    some.nDevManage = 5;
    tab.SetRoleBean(some);
    CRoleBean stale = all;   // flags left from another role are cleared
    tab.GetRoleBean(&stale);
    QCOMPARE(stale.nDevManage, 1);
    QCOMPARE(stale.nUserManage, 0);
    QCOMPARE(stale.nWallManage, 0);
    QCOMPARE(stale.nOperatorManage, 0);
}

void tst_RoleInfo::offersEveryRightTheServiceAsks()
{
    QSet<int> offered;
    for (const CRoleSysPermission::Right& right : CRoleSysPermission::Rights()) {
        // A right offered twice would have two check boxes that could contradict each other.
        QVERIFY(!offered.contains(right.nRight));
        offered.insert(right.nRight);
    }
    for (const svc_test::OperationRow& row : svc_test::OperationRows()) {
        // An operation can ask up to two rights; a negative number means that there is none to
        // look for.
        for (int nRight : {row.right, row.second}) {
            if (nRight >= 0)
                QVERIFY2(offered.contains(nRight), qPrintable(QStringLiteral("%1 %2").arg(row.op).arg(nRight)));
        }
    }
    // The rights the module buttons and pages ask.
    for (int nRight : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 32, 33, 36, 38})
        QVERIFY(offered.contains(nRight));
}

void tst_RoleInfo::rightsWrittenBothWays()
{
    CRoleSysPermission tab;
    CRoleBean role;
    // Given as single rights, not as group flags. The tab returns the same list and works out the
    // four flags from it: these two rights set nDevManage and nOperatorManage and leave the other
    // two at 0.
    role.lstRights = {0, 32};
    tab.SetRoleBean(role);
    CRoleBean out;
    out.nWallManage = 1;    // left from another role: cleared
    tab.GetRoleBean(&out);
    QCOMPARE(out.nRightsSet, 1);
    QCOMPARE(out.lstRights, (std::list<int>{0, 32}));
    QCOMPARE(out.nDevManage, 1);
    QCOMPARE(out.nOperatorManage, 1);
    QCOMPARE(out.nWallManage, 0);
    QCOMPARE(out.nUserManage, 0);
    // Every right withheld: a role without rights.
    TreeItem* pLive = tab.Model()->FindItem(QVariant(CRoleSysPermission::RightNode(0)), TREE_NODE_CATEGORY);
    // RightNode() turns the number of a right into the id its node has in the tree.
    TreeItem* pDev = tab.Model()->FindItem(QVariant(CRoleSysPermission::RightNode(32)), TREE_NODE_CATEGORY);
    QVERIFY(pLive && pDev);
    check(tab.Model(), pLive, false);
    check(tab.Model(), pDev, false);
    // The record still holds the rights of the first call, so this also shows that the list is
    // replaced and not added to.
    tab.GetRoleBean(&out);
    QVERIFY(out.lstRights.empty());
    // Stays 1 with the empty list, which sets a role with every right withheld apart from one
    // whose rights were not given.
    QCOMPARE(out.nRightsSet, 1);
    QCOMPARE(out.nDevManage + out.nUserManage + out.nWallManage + out.nOperatorManage, 0);
}

void tst_RoleInfo::refusedChangeKeepsEditorOpen()
{
    test_notices::Notices notices;
    CRoleBean role;
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(m_role, role), 0);
    CRoleInfo dlg;
    dlg.SetRoleBean(role);
    // The site already has a role named "Operator", so the service refuses the change.
    dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QStringLiteral("Operator"));
    // The slot runs inside click(), so the outcome can be checked on the next line without
    // waiting.
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QVERIFY(dlg.result() != QDialog::Accepted);
    QVERIFY(notices.Texts().contains(QStringLiteral("The name already exists.")));
    CRoleBean again;
    // Read afresh from the service: the refused name must not have been stored either.
    CServiceManager::GetInstance()->getRoleBeanByID(m_role, again);
    QCOMPARE(again.strRoleName, QStringLiteral("Guards"));
}

void tst_RoleInfo::defaultRoleReadOnly()
{
    CRoleBean role;
    // Role 2 is one of the default roles.
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(2, role), 0);
    CRoleInfo dlg;
    dlg.SetRoleBean(role);
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->isEnabled());
    QVERIFY(!dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->isEnabled());
    QVERIFY(!dlg.findChild<QRadioButton*>(QStringLiteral("radioBtnCopyRole"))->isEnabled());
    // The resource tree is locked through its model, the system tree through its widget being
    // disabled.
    QVERIFY(!dlg.ResTab()->ResModel()->IsEditable());
    QVERIFY(!dlg.SysTab()->findChild<QWidget*>(QStringLiteral("treeView"))->isEnabled());
}

// The system tab is shown, never changed by a click: its check boxes are
// drawn as disabled ones and a click on one changes no mark.
void tst_RoleInfo::systemTreeDrawnDisabled()
{
    CRoleSysPermission tab;
    CRoleBean role;
    // Only right 0 is held, so the row of right 0 shows the checked picture and the row of right 1
    // the unchecked one.
    role.lstRights = {0};
    tab.SetRoleBean(role);
    tab.resize(400, 1400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* pView = tab.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(pView);
    TreeModel* pModel = tab.Model();
    struct Case
    {
        int nRight;
        bool bChecked;
        const char* pszPicture;
    };
    for (const Case& c : {Case{0, true, ":/pic/widget/checkbox_checked_disabled.png"},
                          Case{1, false, ":/pic/widget/checkbox_unchecked_disabled.png"}}) {
        const QModelIndex index = pModel->IndexOf(pModel->FindItem(QVariant(CRoleSysPermission::RightNode(c.nRight)),
                                                                   TREE_NODE_CATEGORY));
        QVERIFY(index.isValid());
        QCOMPARE(index.data(Qt::CheckStateRole).toInt() == Qt::Checked, c.bChecked);
        // The row has to be in the visible part before its rectangle can be grabbed and clicked.
        pView->scrollTo(index);
        const QRect rcCell = pView->visualRect(index);
        QVERIFY(rcCell.isValid());
        const QImage expected = QImage(QLatin1String(c.pszPicture)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        // Where the check box is drawn: 3 pixels from the left edge of the cell and centred in its
        // height. A picture 16 pixels high in a row of 30 would start 7 pixels down.
        const QRect rcCheck(rcCell.left() + 3, rcCell.top() + (rcCell.height() - expected.height()) / 2,
                            expected.width(), expected.height());
        // Both images are brought to one format, so that their pixels can be compared directly.
        const QImage shown = pView->viewport()->grab(rcCheck).toImage().convertToFormat(QImage::Format_ARGB32);
        // The picture's opaque middle, where no background shows through.
        for (int y = 2; y < expected.height() - 2; ++y) {
            // name() gives the colour as #rrggbb, so the alpha value does not take part in the
            // comparison.
            for (int x = 2; x < expected.width() - 2; ++x)
                QCOMPARE(QColor(shown.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
        // The click goes to the middle of the box just compared, where an enabled one would change
        // its mark.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rcCheck.center());
        QCOMPARE(index.data(Qt::CheckStateRole).toInt() == Qt::Checked, c.bChecked);
    }
}

void tst_RoleInfo::copyRoleFillsTabs()
{
    CRoleInfo dlg;
    // Typed before the role to copy is chosen, so that the last check can tell whether copying
    // replaces the name.
    dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QStringLiteral("Typed"));
    auto* pRadio = dlg.findChild<QRadioButton*>(QStringLiteral("radioBtnCopyRole"));
    pRadio->click();
    auto* pCombo = dlg.findChild<QComboBox*>(QStringLiteral("comboBox"));
    // Roles 1 and 2 are not offered as a source, while role 3 is, though it is a default role too.
    QVERIFY(pCombo->findData(1) < 0 && pCombo->findData(2) < 0);
    QVERIFY(pCombo->findData(3) >= 0);
    // Choosing the entry is enough to fill both tabs; nothing has been saved when they are read.
    pCombo->setCurrentIndex(pCombo->findData(static_cast<int>(m_role)));
    CRoleBean out;
    // Both tabs write into the same record, each its own part: the channels come from the first,
    // the group flags from the second.
    dlg.ResTab()->GetRoleBean(&out);
    dlg.SysTab()->GetRoleBean(&out);
    QCOMPARE(out.mapChnPermission[kChnB], 1);
    QCOMPARE(out.nWallManage, 1);
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->text(), QStringLiteral("Typed"));
}

// The demo site's role "Lobby Watch" is offered to copy from: a new role
// made from it holds its rights (live view, playback, wall operation, ...),
// cameras and wall, which the system tab alone cannot grant.
void tst_RoleInfo::copiedDemoRoleStoredWithItsRights()
{
    CRoleBean demo;
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(4, demo), 0);
    QCOMPARE(demo.strRoleName, QStringLiteral("Lobby Watch"));
    CRoleInfo dlg;
    dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QStringLiteral("Night Watch"));
    dlg.findChild<QRadioButton*>(QStringLiteral("radioBtnCopyRole"))->click();
    auto* pCombo = dlg.findChild<QComboBox*>(QStringLiteral("comboBox"));
    // Found by the name the user sees, which also proves that the demo role is on offer.
    const int nIndex = pCombo->findText(QStringLiteral("Lobby Watch"));
    QVERIFY(nIndex >= 0);
    pCombo->setCurrentIndex(nIndex);
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CRoleBean stored = storedRole(QStringLiteral("Night Watch"));
    QVERIFY(stored.nRoleId > 0);
    QCOMPARE(stored.lstRights, demo.lstRights);
    // Two empty lists would be equal as well; right 0 must really be among the copied ones.
    QVERIFY(std::find(stored.lstRights.begin(), stored.lstRights.end(), 0) != stored.lstRights.end());
    QCOMPARE(stored.mapChnPermission, demo.mapChnPermission);
    QCOMPARE(stored.mapWallPermission, demo.mapWallPermission);
}

void tst_RoleInfo::returnInKeywordBoxFilters_data()
{
    // The object name of the keyword box, and the index of the tab that holds it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::newRow("system permissions") << "oSearchEidit" << 0;
    QTest::newRow("resources") << "oResPermission" << 1;
    QTest::newRow("selected resources") << "oSearchSelResource" << 1;
}

// OK is the editor's default button; Return in a keyword box filters its
// tree and neither saves nor closes.
void tst_RoleInfo::returnInKeywordBoxFilters()
{
    QFETCH(QString, box);
    QFETCH(int, tab);
    CRoleInfo dlg;
    dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QStringLiteral("Typed"));
    // A box on a tab that is not current cannot take the focus, so its tab is brought to the front
    // first.
    dlg.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    // open() shows the dialog and returns, where exec() would block the test here.
    dlg.open();
    QApplication::setActiveWindow(&dlg);
    // Keyboard focus is given only within the active window, so the test waits for that before it
    // types.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* pSearch = dlg.findChild<SearchEdit*>(box);
    QVERIFY(pSearch);
    auto* pBox = pSearch->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    pBox->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(pBox->hasFocus());
    QTest::keyClicks(pBox, QStringLiteral("Lobby"));
    QTest::keyClick(pBox, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    // Rejected is 0, the result a dialog has from the start, so this only says that it was not
    // accepted; that it is still open is the check before.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // If Return had pressed OK, a role named "Typed" would now be stored.
    QCOMPARE(storedRole(QStringLiteral("Typed")).nRoleId, 0);
    // Each box filters a tree of its own, so the keyword is looked for in the model that belongs
    // to the box.
    TreeModel* pModel = box == QLatin1String("oSearchEidit")     ? dlg.SysTab()->Model()
                        : box == QLatin1String("oResPermission") ? dlg.ResTab()->ResModel()
                                                                 : dlg.ResTab()->SelModel();
    QCOMPARE(pModel->FilterKey(), QStringLiteral("Lobby"));
}

void tst_RoleInfo::addedRoleStored()
{
    CRoleInfo dlg;
    dlg.findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QStringLiteral("Night shift"));
    TreeItem* pCam = dlg.ResTab()->ResModel()->FindItem(QVariant(kChnA), TREE_NODE_CAMERA);
    QVERIFY(pCam);
    check(dlg.ResTab()->ResModel(), pCam, true);
    // The camera has to be taken over into the selected tree; a mark in the resource tree alone
    // would not be saved.
    QMetaObject::invokeMethod(dlg.ResTab(), "on_btnImport_clicked");
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CRoleBean stored = storedRole(QStringLiteral("Night shift"));
    QVERIFY(stored.nRoleId > 0);
    // The tab reports each channel that is not selected with 0, yet the stored role holds exactly
    // the one granted: channels without permission are not kept.
    QCOMPARE(stored.mapChnPermission, (std::map<qint64, int>{{kChnA, 1}}));
}

QTEST_MAIN(tst_RoleInfo)
#include "tst_roleinfo.moc"
