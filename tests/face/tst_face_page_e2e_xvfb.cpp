// The face library page of the running program on the demo installation,
// in a real X server (xvfb-run): the administrator reaches "Face
// Recognition" from the home page, walks the seeded libraries, the table
// and the portraits, filters and pages, opens a member in use read-only,
// edits a visitor, adds, renames and deletes a library and switches on an
// attribute; the operator (permission 20 alone) gets the one tab. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/face xvfb-run -a build/tests/bin/tests_face tst_face_page_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/lib/customtreemodel.h"
#include "face/lib/face_customproperty.h"
#include "face/lib/face_custompropertydlg.h"
#include "recognition/common/face_libdlg.h"
#include "face/lib/face_liblist.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_libmemberdlg.h"
#include "face/lib/face_libmembermodel.h"
#include "face/lib/face_libmemberview.h"
#include "face/lib/face_showpicturewdt.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/pictablewidget.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

namespace {

// Cuts the count off a node's text: "Staff(36)" gives "Staff". Searching from the end keeps
// brackets within the name, so "Lab (old)(3)" gives "Lab (old)". Text without a bracket comes back
// whole.
QString BaseName(const QString& strText)
{
    const int n = strText.lastIndexOf(QLatin1Char('('));
    return n < 0 ? strText : strText.left(n);
}

// Reads the count behind the last bracket: "Staff(36)" leaves "36)", then "36", then 36. Without a
// bracket the result is -1, which can't be mistaken for an empty library's 0.
int CountOf(const QString& strText)
{
    const int n = strText.lastIndexOf(QLatin1Char('('));
    return n < 0 ? -1 : strText.mid(n + 1).chopped(1).toInt();
}

} // namespace

// The slots run in declaration order on one running program, and the selected library, page size
// and login carry over between them. Staff is selected once and used by the next three slots, then
// Visitors is selected for the edits. Library and attribute changes go through the service, so the
// slots wait for the tree or table to catch up. The operator comes last because that login ends
// the administrator's session.
class tst_FacePageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensFacePage();
    void treeShowsSeededLibraries();
    void staffMembersInTable();
    void staffPortraits();
    void filterAndPaging();
    void staffMemberReadOnly();
    void visitorEdited();
    void libraryAddedRenamedDeleted();
    void attributeSwitchedOnAndRenamed();
    void operatorGetsTheOneTab();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    FaceForm* Page() const;
    // Null while the face page is not open; the helpers below use it unchecked.
    FaceLibForm* Lib() const { return Page() ? Page()->LibForm() : nullptr; }
    TreeItem* LibNode(const QString& strName) const;
    // With nBtn left at -1 the node itself is clicked; otherwise nBtn is one of the FaceLibList
    // button numbers.
    bool Press(const QString& strName, long nBtn = -1);
    void Click(const char* pszName);

    QString m_strRoot;
};

void tst_FacePageE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Qt has to know the type by name before it can carry it through a queued connection.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_FacePageE2e::cleanupTestCase()
{
    EndProgram();
}

Frame* tst_FacePageE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        // A visible frame means that someone is still logged in, and that session must end before
        // the dialog can take another user.
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

FaceForm* tst_FacePageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<FaceForm*>(pFrame->GetPage(TAB_PAGE_FACE)) : nullptr;
}

// Compares names without their count, so a node is still found after members were added or
// removed. Returns null when no node matches, which the slots also use to prove that a library is
// gone.
TreeItem* tst_FacePageE2e::LibNode(const QString& strName) const
{
    QList<TreeItem*> lstItems;
    Lib()->LibList()->Model()->GetAllItems(lstItems);
    for (TreeItem* pItem : lstItems) {
        if (BaseName(pItem->GetText()) == strName)
            return pItem;
    }
    return nullptr;
}

// A press on the library's node (on its button nBtn, or beside the buttons).
bool tst_FacePageE2e::Press(const QString& strName, long nBtn)
{
    TreeItem* pItem = LibNode(strName);
    if (!pItem)
        return false;
    QModelIndex index = Lib()->LibList()->Model()->IndexOf(pItem);
    // Clicks the row itself with a real mouse event. visualRect is in viewport coordinates, hence
    // the viewport as target, and 40 pixels from the left edge keeps the click away from the
    // node's buttons. True means the node was found, not that the click had an effect, so callers
    // wait for the result.
    if (nBtn < 0) {
        TreeViewEx* pTree = Lib()->LibList()->View();
        const QRect rc = pTree->visualRect(index);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 40, rc.center().y()));
        return true;
    }
    // The buttons are not hit with the mouse; their slot is called with the button number and the
    // node's index.
    Lib()->LibList()->on_pushTreeItemButton(nBtn, index);
    return true;
}

// click() does nothing on a disabled button, so the checks after a call also show that the button
// was enabled.
void tst_FacePageE2e::Click(const char* pszName)
{
    auto* pBtn = Lib()->findChild<QPushButton*>(QLatin1String(pszName));
    QVERIFY2(pBtn, pszName);
    pBtn->click();
}

void tst_FacePageE2e::adminOpensFacePage()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_FACE), 1);
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QTabWidget* pTabs = Page()->TabWidget();
    // The administrator's full set; operatorGetsTheOneTab expects just the first of these.
    QCOMPARE(pTabs->count(), 5);
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Face Library Management"));
    QCOMPARE(pTabs->tabText(1), QStringLiteral("Monitoring Task"));
    QCOMPARE(pTabs->tabText(2), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(pTabs->tabText(3), QStringLiteral("Alarm Records"));
    QCOMPARE(pTabs->tabText(4), QStringLiteral("Pass-Thru Records"));
    QTRY_VERIFY(Lib()->isVisible());
}

void tst_FacePageE2e::treeShowsSeededLibraries()
{
    TreeItem* pRoot = LibNode(QStringLiteral("Root Library"));
    QVERIFY(pRoot);
    std::list<CFaceLibInfo> libs;
    QCOMPARE(CServiceManager::GetInstance()->FaceGetAllLib(libs), 0);
    // The service lists the root library first, so front() is the one to compare with the root
    // node.
    QCOMPARE(CountOf(pRoot->GetText()), libs.front().m_nFaceCount);
    // The four libraries below add up to 68 (36 + 20 + 12 + 0), and the root is asked for at least
    // 60.
    QVERIFY(libs.front().m_nFaceCount >= 60);
    const QStringList names{"Staff", "Visitors", "Watch List", "Contractors"};
    // Matched to names by position, as is the test for index 0 or 2 below: Staff and Watch List
    // carry the monitoring sign, the other two must not.
    const QList<int> counts{36, 20, 12, 0};
    for (int i = 0; i < names.size(); ++i) {
        TreeItem* pNode = LibNode(names.at(i));
        QVERIFY2(pNode, qPrintable(names.at(i)));
        QCOMPARE(pNode->Parent(), pRoot);
        QCOMPARE(CountOf(pNode->GetText()), counts.at(i));
        const bool bMonitor = i == 0 || i == 2;
        QCOMPARE(pNode->GetOverlayIcons().contains(QStringLiteral(":/pic/status/monitor_sign.png")), bMonitor);
        // The ids lie above 2147483648 and don't fit a signed 32-bit integer, so code that narrows
        // them would lose the library.
        QVERIFY(pNode->Record().varId.toLongLong() > (Q_INT64_C(1) << 31));
    }
    Shot(QStringLiteral("face_1_tree.png"));
}

void tst_FacePageE2e::staffMembersInTable()
{
    QVERIFY(Press(QStringLiteral("Staff")));
    QTRY_COMPARE(Lib()->TotalNum(), 36);
    // The first page holds 16 of the 36; Members() is the page on display, not the whole library.
    QCOMPARE(Lib()->Members().size(), 16);
    FaceLibMemeberModel* pModel = Lib()->MemberModel();
    int nInUse = 0;
    // Counts over the rows on display. Column 9 is the status, and a member in use needs an icon
    // as well as the text.
    for (int r = 0; r < pModel->rowCount(); ++r) {
        const QModelIndex status = pModel->index(r, 9);
        if (pModel->data(status).toString() == QStringLiteral("In Use")) {
            ++nInUse;
            QVERIFY(!pModel->data(status, Qt::DecorationRole).isNull());
        }
    }
    QVERIFY(nInUse > 0); // the Lobby task monitors the staff
    QCOMPARE(Lib()->findChild<QLabel*>(QStringLiteral("labelTotal"))->text(), QStringLiteral("1 - 16 Total 36"));
    Shot(QStringLiteral("face_2_table.png"));
}

void tst_FacePageE2e::staffPortraits()
{
    Click("btnPic");
    QTRY_VERIFY(Lib()->PicTable()->isVisible());
    auto* pTile = qobject_cast<FaceShowPictrueWdt*>(Lib()->PicTable()->cellWidget(0, 0));
    QVERIFY(pTile);
    QCOMPARE(pTile->NameLabel()->toolTip(), QString::fromStdString(Lib()->Members().first().m_strName));
    // A generated portrait, not the load-failed picture.
    const QImage shown = pTile->PicLabel()->pixmap(Qt::ReturnByValue).toImage();
    // Scaled to the size of the tile's picture because images of different size compare as
    // unequal, which would let the check pass even for the failure picture.
    const QImage failed = QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png")).scaled(154, 186).toImage();
    QVERIFY(shown != failed);
    Shot(QStringLiteral("face_3_tiles.png"), 200);
    // The view stays as it was left, so the table is brought back for the next slots.
    Click("btnTable");
}

void tst_FacePageE2e::filterAndPaging()
{
    auto* pCombo = Lib()->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    // Ends on index 0, whose 16 per page the paging checks below depend on.
    for (int i : {1, 2, 0}) {
        pCombo->setCurrentIndex(i);
        // setCurrentIndex doesn't emit activated(), which is sent for a user's choice, so the slot
        // is called by hand.
        Lib()->on_perPageNumberCombo_activated(i);
        const int nSize = pCombo->currentText().toInt();
        // Division rounded up: with 16 per page, (36 + 15) / 16 is 3 pages.
        QCOMPARE(Lib()->PageCount(), (36 + nSize - 1) / nSize);
        QCOMPARE(Lib()->Members().size(), qMin(36, nSize));
    }
    Click("NextPage");
    QCOMPARE(Lib()->CurrentPage(), 2);
    Click("LastPage");
    QCOMPARE(Lib()->CurrentPage(), 3);
    // Two full pages take 32 of the 36 members, which leaves 4 on the third.
    QCOMPARE(Lib()->Members().size(), 4);
    Lib()->findChild<QRadioButton*>(QStringLiteral("rabtnfemale"))->setChecked(true);
    // Setting the radio button doesn't filter by itself; the query runs on this click.
    Click("btnFirst");
    const int nFemale = Lib()->TotalNum();
    QVERIFY(nFemale > 0 && nFemale < 36);
    for (const CFaceInfo& f : Lib()->Members())
        QCOMPARE(f.m_nGender, 2);
    // Three letters from a woman's name in the current result, so the combined filter has to find
    // at least one member.
    const QString strPart = QString::fromStdString(Lib()->Members().first().m_strName).left(3);
    Lib()->findChild<QLineEdit*>(QStringLiteral("liNameEdit"))->setText(strPart);
    Click("btnFirst");
    // The gender filter is still on, so the name can only narrow the result.
    QVERIFY(Lib()->TotalNum() >= 1 && Lib()->TotalNum() <= nFemale);
    for (const CFaceInfo& f : Lib()->Members())
        QVERIFY(QString::fromStdString(f.m_strName).contains(strPart, Qt::CaseInsensitive));
    Shot(QStringLiteral("face_4_filtered.png"));
    // Clears both filters, as the full 36 after the next query shows. staffMemberReadOnly needs
    // that unfiltered page.
    Click("btnFour");
    Click("btnFirst");
    QCOMPARE(Lib()->TotalNum(), 36);
}

void tst_FacePageE2e::staffMemberReadOnly()
{
    int nRow = -1;
    for (int i = 0; i < Lib()->Members().size(); ++i) {
        // Looks for a member in use on the current page. The index found here is also the row
        // passed to OnEditMember below.
        if (Lib()->Members().at(i).m_nMonitor == 1) {
            nRow = i;
            break;
        }
    }
    QVERIFY(nRow >= 0);
    bool bChecked = false;
    ModalAnswer answer("FaceLibMemberDlg", [&](QDialog* pDlg) {
        auto* pInfo = static_cast<FaceLibMemberDlg*>(pDlg);
        // The checks are gathered into one flag and verified after the dialog has closed. A
        // failing QVERIFY here would leave the lambda before the Close click.
        bChecked = !pInfo->OkButton()->isVisible() && pInfo->CancelButton()->text() == QStringLiteral("Close")
                   && pInfo->NoteLabel()->isVisible() && !pInfo->NameEdit()->isEnabled();
        Shot(pDlg, QStringLiteral("face_5_readonly.png"), 100);
        pInfo->CancelButton()->click();
    });
    Lib()->OnEditMember(nRow);
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(bChecked);
}

void tst_FacePageE2e::visitorEdited()
{
    // "Department" is attribute 1 of the demo installation, switched on.
    QVERIFY(Press(QStringLiteral("Visitors")));
    QTRY_COMPARE(Lib()->TotalNum(), 20);
    // Kept to prove that the edit changed this member in place and did not put another one in the
    // first row.
    const qint64 lId = Lib()->Members().first().m_lFaceId;
    ModalAnswer answer("FaceLibMemberDlg", [&](QDialog* pDlg) {
        auto* pInfo = static_cast<FaceLibMemberDlg*>(pDlg);
        pInfo->NameEdit()->setText(QStringLiteral("Test Visitor Renamed"));
        // Finds the attribute by its label over ids 1 to 5. The edit is tested for null because an
        // attribute may have a label without one.
        for (int id = 1; id <= 5; ++id) {
            if (pInfo->AttributeLabel(id)->text() == QStringLiteral("Department") && pInfo->AttributeEdit(id))
                pInfo->AttributeEdit(id)->setText(QStringLiteral("Front Desk"));
        }
        Shot(pDlg, QStringLiteral("face_6_edit.png"), 100);
        pInfo->OkButton()->click();
    });
    Lib()->OnEditMember(0);
    QCOMPARE(answer.Shown(), 1);
    // The row changes when the service's notice arrives.
    QTRY_COMPARE(QString::fromStdString(Lib()->Members().first().m_strName), QStringLiteral("Test Visitor Renamed"));
    QCOMPARE(Lib()->Members().first().m_lFaceId, lId);
    bool bDepartment = false;
    // Searches the values without regard to their key, so the check doesn't depend on the
    // attribute's number.
    for (const auto& kv : Lib()->Members().first().m_mapCustomValue)
        bDepartment = bDepartment || kv.second == "Front Desk";
    QVERIFY(bDepartment);
    QCOMPARE(Lib()->MemberModel()->data(Lib()->MemberModel()->index(0, 1)).toString(),
             QStringLiteral("Test Visitor Renamed"));
}

void tst_FacePageE2e::libraryAddedRenamedDeleted()
{
    // Adding asks for no name: the library appears under a default one, and the next step renames
    // it.
    QVERIFY(Press(QStringLiteral("Root Library"), FaceLibList::BTN_ADD));
    QTRY_VERIFY(LibNode(QStringLiteral("New Library1")));
    ModalAnswer rename("FaceLibDlg", [](QDialog* pDlg) {
        auto* pName = static_cast<FaceLibDlg*>(pDlg);
        pName->NameEdit()->setText(QStringLiteral("Night Shift"));
        pName->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QVERIFY(Press(QStringLiteral("New Library1"), FaceLibList::BTN_EDIT));
    QTRY_VERIFY(LibNode(QStringLiteral("Night Shift")));
    // Together with the line above this shows a rename, not a second library beside the first.
    QVERIFY(!LibNode(QStringLiteral("New Library1")));
    Shot(QStringLiteral("face_7_renamed.png"));
    // Answers the confirmation that deleting opens; without it the delete would not go ahead.
    ModalAnswer yes("MyMessagBox", [](QDialog* pDlg) {
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QVERIFY(Press(QStringLiteral("Night Shift"), FaceLibList::BTN_DELETE));
    QTRY_VERIFY(!LibNode(QStringLiteral("Night Shift")));
    // After the delete no library is selected, which the form expresses as -1.
    QCOMPARE(Lib()->CurrentLibId(), COMMON_ID(-1));
    QVERIFY(!Lib()->LibList()->View()->currentIndex().isValid()); // no node looks current
}

void tst_FacePageE2e::attributeSwitchedOnAndRenamed()
{
    FaceCustomProperty* pPanel = Lib()->PropertyPanel();
    CustomTreeModel* pModel = pPanel->Model();
    QModelIndex index;
    // Finds attribute 4 by its record id, since its row in the panel is not given.
    for (int r = 0; r < pModel->rowCount(); ++r) {
        if (TreeModel::ItemOf(pModel->index(r, 0))->Record().varId.toLongLong() == 4)
            index = pModel->index(r, 0);
    }
    QVERIFY(index.isValid());
    QCOMPARE(TreeModel::ItemOf(index)->Record().nState, 0);
    pPanel->on_pushTreeItemButton(FaceCustomProperty::BTN_ENABLE, index);
    // The index is made again from its row number each time, because a model that was refilled
    // after the change leaves old indexes stale. Only the row is taken from the old one.
    QTRY_COMPARE(TreeModel::ItemOf(pModel->index(index.row(), 0))->Record().nState, 1);
    ModalAnswer rename("FaceCustomPropertyDlg", [](QDialog* pDlg) {
        static_cast<FaceCustomPropertyDlg*>(pDlg)->NameEdit()->setText(QStringLiteral("Plate No."));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    index = pModel->index(index.row(), 0);
    pPanel->on_pushTreeItemButton(FaceCustomProperty::BTN_EDIT, index);
    QTRY_COMPARE(TreeModel::ItemOf(pModel->index(index.row(), 0))->GetText(), QStringLiteral("Plate No."));
    Shot(QStringLiteral("face_8_attributes.png"));
    QVERIFY(Press(QStringLiteral("Visitors")));
    QTRY_COMPARE(Lib()->TotalNum(), 20);
    bool bShown = false;
    ModalAnswer answer("FaceLibMemberDlg", [&](QDialog* pDlg) {
        auto* pInfo = static_cast<FaceLibMemberDlg*>(pDlg);
        int nRow = 0;
        int nColumn = 0;
        // The row and column are filled in but not needed; what counts is that attribute 4 has a
        // cell and carries its new label.
        bShown = pInfo->AttributeCell(4, nRow, nColumn) && pInfo->AttributeLabel(4)->text() == QStringLiteral("Plate No.");
        Shot(pDlg, QStringLiteral("face_9_attribute4.png"), 100);
        pInfo->CancelButton()->click();
    });
    Lib()->OnEditMember(1);
    // Stays false if the dialog never opened, so this covers that case too.
    QVERIFY(bShown);
}

void tst_FacePageE2e::operatorGetsTheOneTab()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    // Access to the module is the same as the administrator's; the difference lies in the tabs.
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_FACE), 1);
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QCOMPARE(Page()->TabWidget()->count(), 1);
    QCOMPARE(Page()->TabWidget()->tabText(0), QStringLiteral("Face Library Management"));
    // The tree may fill after the page has opened, so the seeded library is waited for.
    QTRY_VERIFY(LibNode(QStringLiteral("Staff")));
    Shot(QStringLiteral("face_10_operator.png"));
}

QTEST_MAIN(tst_FacePageE2e)
#include "tst_face_page_e2e_xvfb.moc"
