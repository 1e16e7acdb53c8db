// Map building in the whole program, in a real X server, as the
// administrator in edit mode: a floor plan added in "Picture Management"
// (through the file picker) and listed, an own "PTZ Camera" icon added and
// made the default, a hot zone on "Building A" with the plan, a zone icon
// and "Blue", a PTZ camera and a channel group dropped on the new plan, the
// alarm inputs (with the alarm host's zones) and doors offered, a spot
// edited, and the plan deleted with its hot zone. The operator is offered
// none of it and the service refuses. With WC_SHOT_DIR set, each step
// leaves a picture.
#include "emap/map_iconcfg.h"
#include "emap/map_iconmanage.h"
#include "emap/map_icontiles.h"
#include "emap/map_picmanage.h"
#include "emap/mapform.h"
#include "emap/mapchnpanel.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapmanagedlg.h"
#include "emap/mappointedit.h"
#include "emap/maptreewdt.h"
#include "emap/mapwidget.h"
#include "emap/mapzoneedit.h"

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// Dropped on its own, so the icon check after the drop expects the service to hand this channel
// the PTZ default set in the first test.
const CHN_ID kPtzCamera = MakeChnId(1, 201);

// Flattens column 0 of the whole tree depth first, each parent ahead of its children, so a test
// can ask for a name without knowing its level or row.
QStringList treeTexts(QAbstractItemModel* pModel)
{
    QStringList lst;
    // The walk calls itself, which a plain auto lambda cannot do by name, hence the std::function
    // captured by reference.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < pModel->rowCount(parent); ++r) {
            const QModelIndex idx = pModel->index(r, 0, parent);
            lst << idx.data(Qt::DisplayRole).toString();
            walk(idx);
        }
    };
    walk(QModelIndex());
    return lst;
}

// Looks among the direct children of lParent for an exact, case-sensitive name; the first match
// wins. Gives -1 when nothing matches, which is why callers test for an id above 0.
qint64 childNamed(qint64 lParent, const std::string& strName)
{
    std::list<CEmapPointBean> lst;
    CServiceManager::GetInstance()->EmapGetHotZone(lParent, lst);
    for (const CEmapPointBean& p : lst) {
        if (p.strName == strName)
            return p.lId;
    }
    return -1;
}

// Asks the service rather than the dialog's list, so a hit means the picture is really stored. The
// -1 for no match also serves as the proof of deletion later on.
qint64 pictureNamed(const QString& strName)
{
    std::list<CEmapPic> lst;
    CServiceManager::GetInstance()->PicQueryElement(lst);
    for (const CEmapPic& p : lst) {
        if (p.strName == strName)
            return p.lId;
    }
    return -1;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and each builds on what the earlier ones
// left behind: picture, icon, zone and spot ids, and the map on view. A slot run alone stops at
// its opening id check.
class tst_EmapEditE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void planAndIconInPictureManagement();
    void hotZoneWithTheNewPlan();
    void camerasDroppedOnThePlan();
    void alarmInputsAndDoorsOffered();
    void spotEdited();
    void planDeletedWithItsZone();
    void operatorOfferedNoEditing();

private:
    MapForm* Page();
    QString MakePlan();
    QString MakeIcon();
    // Kept across the slots so that login and page opening happen once. It has to be cleared after
    // a logout, or Page() would hand out the page of the ended session.
    MapForm* m_pPage = nullptr;
    // This id and the three below stay -1 until the slot that creates the object has succeeded;
    // later slots check for a value above 0 before using them.
    qint64 m_lPlanPic = -1;
    qint64 m_lOwnIcon = -1;
    qint64 m_lZone = -1;
    qint64 m_lPtzSpot = -1;
};

void tst_EmapEditE2e::initTestCase()
{
    // A skip here skips every test of the class, since Qt Test runs none of them after
    // initTestCase was skipped.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // The generated plan and icon are written to this directory, so nothing else is worth starting
    // without it.
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_EmapEditE2e::cleanupTestCase()
{
    FileDialogs::SetHook(nullptr);
    EndProgram();
}

// Logs in as administrator if no frame is showing, opens the map page on first use and returns the
// same page afterwards. Returns null when login fails, so each caller verifies the pointer.
MapForm* tst_EmapEditE2e::Page()
{
    if (!m_pPage) {
        Frame* pFrame = m_pDlg->GetFrame();
        if (!pFrame || !pFrame->isVisible()) {
            if (!app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")))
                return nullptr;
            pFrame = m_pDlg->GetFrame();
        }
        m_pPage = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    }
    // Done for the remembered page too, because its tab need not be the current one.
    if (m_pPage)
        m_pDlg->GetFrame()->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    return m_pPage;
}

// A floor plan: rooms, a corridor and doors.
QString tst_EmapEditE2e::MakePlan()
{
    QImage img(1600, 1000, QImage::Format_RGB32);
    img.fill(QColor(0xf4, 0xf1, 0xe8));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 10));
    p.drawRect(40, 40, 1520, 920);
    p.drawLine(40, 460, 1560, 460);
    p.drawLine(40, 560, 1560, 560);
    // Walls at x = 420, 800 and 1180; 1560 fails the test, as the outer wall is already there.
    // That makes four rooms of 380 on each side of the corridor.
    for (int x = 420; x < 1560; x += 380) {
        p.drawLine(x, 40, x, 460);
        p.drawLine(x, 560, x, 960);
    }
    // Doors are gaps painted in the background colour. The pen is 12 wide against 10 for the
    // walls, so no edge of the wall is left showing.
    p.setPen(QPen(QColor(0xf4, 0xf1, 0xe8), 12));
    // Door gaps start at x = 200, 580, 960 and 1340, one for each room, on both sides of the
    // corridor.
    for (int x = 200; x < 1560; x += 380) {
        p.drawLine(x, 460, x + 80, 460);
        p.drawLine(x, 560, x + 80, 560);
    }
    p.setPen(QColor(0x30, 0x30, 0x38));
    QFont oFont = p.font();
    oFont.setPixelSize(48);
    p.setFont(oFont);
    p.drawText(QRect(40, 470, 1520, 80), Qt::AlignCenter, QStringLiteral("Floor 3 corridor"));
    // Painting has to be finished before the image is saved.
    p.end();
    // The base name matters: the picture is later looked up as "Floor 3 plan", without the
    // extension.
    const QString strPath = m_oDir.filePath(QStringLiteral("Floor 3 plan.jpg"));
    return img.save(strPath, "JPG") ? strPath : QString();
}

// A green ring on a transparent ground, both circles centred on (12, 12). PNG keeps the
// transparency, which JPG would lose. Gives an empty path when saving fails.
QString tst_EmapEditE2e::MakeIcon()
{
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x20, 0xa0, 0x60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 20, 20);
    p.setBrush(Qt::white);
    p.drawEllipse(8, 8, 8, 8);
    p.end();
    const QString strPath = m_oDir.filePath(QStringLiteral("Green dome.png"));
    return img.save(strPath, "PNG") ? strPath : QString();
}

void tst_EmapEditE2e::planAndIconInPictureManagement()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    pPage->EditButton()->click();
    QVERIFY(pPage->PicManageButton()->isVisible());
    const QString strPlan = MakePlan();
    const QString strIcon = MakeIcon();
    QVERIFY(!strPlan.isEmpty() && !strIcon.isEmpty());
    // Filled in by the handler and checked once the dialog is closed, since a failed check inside
    // a lambda leaves only the lambda and not the test.
    bool bListed = false;
    bool bMarked = false;
    // Set up before the button is clicked, because the click does not come back until the modal
    // dialog is closed, and the handler is what closes it.
    ModalAnswer oAnswer("MapManageDlg", [&](QDialog* pDlg) {
        auto* pManage = static_cast<MapManageDlg*>(pDlg);
        QCOMPARE(pManage->Tabs()->currentIndex(), 0);
        QCOMPARE(pManage->Tabs()->tabText(0), QStringLiteral("Map"));
        QCOMPARE(pManage->Tabs()->tabText(1), QStringLiteral("Icon"));
        MapPicManage* pPics = pManage->PicPage()->PicList();
        // Answers the file picker with the plan's path, so no picker has to be operated.
        FileDialogs::SetHook([strPlan](const FileDialogs::Request&) { return QStringList{strPlan}; });
        // The last entry of the list is the one that adds a picture; clicking it asks the hook for
        // a file.
        pPics->onItemClicked(pPics->List()->item(pPics->List()->count() - 1));
        m_lPlanPic = pictureNamed(QStringLiteral("Floor 3 plan"));
        const int nRow = pPics->RowOf(m_lPlanPic);
        bListed = nRow >= 0 && !pPics->List()->item(nRow)->icon().isNull()
                  && pPics->List()->item(nRow)->text() == QStringLiteral("Floor 3 plan");
        Shot(pDlg, QStringLiteral("01_picture_management_plan_added.png"));

        pManage->Tabs()->setCurrentIndex(1);
        // List 1 is the PTZ one: the default set here is read back below under
        // PIC_TYPE_PTZ_CAMERA.
        MapIconManage* pPtz = pManage->IconPage()->IconList(1);
        FileDialogs::SetHook([strIcon](const FileDialogs::Request&) { return QStringList{strIcon}; });
        pPtz->onItemClicked(pPtz->List()->item(pPtz->List()->count() - 1));
        // The icon just added is expected to be the selected one, which is how its id is learned.
        m_lOwnIcon = pPtz->GetSelectedIconId();
        pManage->IconPage()->DefaultButton(1)->click();
        bMarked = m_lOwnIcon > 0 && pPtz->MarkedDefaultId() == m_lOwnIcon;
        Shot(pDlg, QStringLiteral("02_icon_tab_default_set.png"));
        FileDialogs::SetHook(nullptr);
        pDlg->reject();
    });
    pPage->PicManageButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(m_lPlanPic > 0);
    QVERIFY(bListed);
    QVERIFY(bMarked);
    // Second look at the default, this time outside the dialog: it is read for the logged-in user
    // and comes back as the icon id in decimal text.
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    QString strDefault;
    CCommonUtil::GetDefaultIconList(PIC_TYPE_PTZ_CAMERA, oUser, strDefault);
    QCOMPARE(strDefault, QString::number(m_lOwnIcon));
}

void tst_EmapEditE2e::hotZoneWithTheNewPlan()
{
    MapForm* pPage = Page();
    QVERIFY(pPage && m_lPlanPic > 0);
    MapWidget* pView = pPage->MapView();
    // Parent 0 asks for the top level, where the campus is found; its id then leads to "Building
    // A".
    std::list<CEmapPointBean> lstTop;
    CServiceManager::GetInstance()->EmapGetHotZone(0, lstTop);
    qint64 lCampus = -1;
    for (const CEmapPointBean& o : lstTop)
        if (o.strName == "Headquarters Campus")
            lCampus = o.lId;
    const qint64 lBuildingA = childNamed(lCampus, "Building A");
    QVERIFY(lBuildingA > 0);
    // The new zone is placed on the map being shown, so the building must be open before the add
    // button is clicked.
    pView->goToSelfMap(lBuildingA);
    QCOMPARE(pView->CurrentMap().lId, lBuildingA);
    bool bFilled = false;
    ModalAnswer oAnswer("MapZoneEdit", [&](QDialog* pDlg) {
        auto* pEdit = static_cast<MapZoneEdit*>(pDlg);
        if (pEdit->TitleText() != QStringLiteral("Add Hot Zone"))
            return;
        pEdit->NameEdit()->setText(QStringLiteral("Floor 3"));
        MapPicManage* pPics = pEdit->PicList();
        pPics->List()->setCurrentRow(pPics->RowOf(m_lPlanPic));
        pEdit->IconList()->onItemClicked(pEdit->IconList()->List()->item(0));
        pEdit->ColorBox()->setCurrentIndex(pEdit->ColorBox()->findText(QStringLiteral("Blue")));
        // Read before OK is clicked, while the dialog still holds the choices.
        bFilled = pPics->GetCurrentPicId() == m_lPlanPic && pEdit->IconList()->GetSelectedIconId() > 0;
        Shot(pDlg, QStringLiteral("03_add_hot_zone_dialog.png"));
        pEdit->OkButton()->click();
    });
    pPage->AddAreaButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(bFilled);
    m_lZone = childNamed(lBuildingA, "Floor 3");
    QVERIFY(m_lZone > 0);
    // The zone appears after the map notice.
    QTRY_VERIFY_WITH_TIMEOUT(pView->ItemOf(m_lZone), 3000);
    CEmapPointBean oZone = pView->ItemOf(m_lZone)->GetPointBean();
    // 4 is what the service keeps for "Blue", as 2 is for "Red" in the spot test.
    QCOMPARE(oZone.nColor, 4);
    // For a zone the link id is the picture it opens, so the same id turns up below as lPicId of
    // the opened map. For a camera spot it is the channel.
    QCOMPARE(oZone.lLinkId, m_lPlanPic);
    Shot(QStringLiteral("04_hot_zone_on_building_a.png"));
    // It opens its empty plan.
    pView->goToSelfMap(m_lZone);
    QCOMPARE(pView->CurrentMap().lId, m_lZone);
    QCOMPARE(pView->CurrentMap().lPicId, m_lPlanPic);
    // The next test counts items from zero, so the plan must start empty.
    QVERIFY(pView->Items().isEmpty());
    Shot(QStringLiteral("05_empty_plan_opened.png"));
}

void tst_EmapEditE2e::camerasDroppedOnThePlan()
{
    MapForm* pPage = Page();
    QVERIFY(pPage && m_lZone > 0);
    MapWidget* pView = pPage->MapView();
    // Usually still open from the test before; opened again only when another map is showing.
    if (pView->CurrentMap().lId != m_lZone)
        pView->goToSelfMap(m_lZone);
    QVERIFY(pPage->ChannelTree()->VideoButton()->isChecked());
    QVERIFY(treeTexts(pPage->ChannelTree()->Tree()->GetModel()).contains(QStringLiteral("A Entrance")));
    // Calls the drop directly with a position and a node instead of dragging with the mouse.
    QVERIFY(pView->DropNode(QPointF(-300, -200), 3, kPtzCamera));
    QTRY_VERIFY_WITH_TIMEOUT(pView->Items().size() == 1, 3000);
    // Taking the front item is right only because the wait above has seen exactly one.
    const CEmapPointBean oSpot = pView->Items().front()->GetPointBean();
    m_lPtzSpot = oSpot.lId;
    // The default PTZ icon chosen in "Picture Management".
    QCOMPARE(oSpot.nIconId, m_lOwnIcon);
    // A channel group: its cameras 50 units apart.
    std::list<CCameraBean> lstGroup;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetCameraList(1003, lstGroup, 1), 0);
    // With a single camera the spacing below would not be tested at all.
    QVERIFY(lstGroup.size() >= 2);
    QVERIFY(pView->DropNode(QPointF(-600, 200), 0, 1003));
    // One more than the group, for the PTZ camera already there: a group of 3 gives 4 items.
    QTRY_VERIFY_WITH_TIMEOUT(pView->Items().size() == int(lstGroup.size()) + 1, 3000);
    // Positions are taken from the stored plan, not from the view, so this also shows that they
    // were saved.
    CEmapBean oPlan;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lZone, oPlan), 0);
    // Keyed by channel, because the stored points need not come in the group's order. The PTZ spot
    // is in here as well but does not disturb the lookups.
    QHash<qint64, double> hashX;
    for (const CEmapPointBean& p : oPlan.lstPoints)
        hashX.insert(p.lLinkId, p.dPosX);
    // The first camera lands at the drop point and the rest follow in group order: -600, -550,
    // -500 and so on.
    double dX = -600;
    for (const CCameraBean& oCam : lstGroup) {
        QVERIFY(hashX.contains(oCam.lChnId));
        QCOMPARE(hashX.value(oCam.lChnId), dX);
        dX += 50;
    }
    Shot(QStringLiteral("06_cameras_dropped_on_plan.png"));
}

void tst_EmapEditE2e::alarmInputsAndDoorsOffered()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapTreeWdt* pTree = pPage->ChannelTree();
    pTree->AlarmButton()->click();
    // The tree may fill after the click, so its rows are waited for before the texts are read.
    QTRY_VERIFY_WITH_TIMEOUT(pTree->Tree()->GetModel()->rowCount() > 0, 3000);
    const QStringList lstAlarm = treeTexts(pTree->Tree()->GetModel());
    for (const char* psz : {"B Door Contact", "B Window Contact", "Zone 1 Front Door", "Zone 2 Window"})
        QVERIFY2(lstAlarm.contains(QLatin1String(psz)), psz);
    Shot(QStringLiteral("07_alarm_inputs_offered.png"));
    pTree->DoorButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(pTree->Tree()->GetModel()->rowCount() > 0, 3000);
    const QStringList lstDoor = treeTexts(pTree->Tree()->GetModel());
    QVERIFY(lstDoor.contains(QStringLiteral("Main Entrance")));
    // An alarm zone name among the doors would mean that the two kinds are mixed.
    QVERIFY(!lstDoor.contains(QStringLiteral("Zone 1 Front Door")));
    Shot(QStringLiteral("08_doors_offered.png"));
    // Puts the tree back to cameras, the state in which the page was found.
    pTree->VideoButton()->click();
}

void tst_EmapEditE2e::spotEdited()
{
    MapForm* pPage = Page();
    QVERIFY(pPage && m_lPtzSpot > 0);
    MapWidget* pView = pPage->MapView();
    QVERIFY(pView->ItemOf(m_lPtzSpot));
    // The edit button works on the selected item, so the spot is selected first.
    pView->selectOneSlot(pView->ItemOf(m_lPtzSpot));
    qint64 lOtherIcon = -1;
    ModalAnswer oAnswer("MapPointEdit", [&](QDialog* pDlg) {
        auto* pEdit = static_cast<MapPointEdit*>(pDlg);
        pEdit->NameEdit()->setText(QStringLiteral("Floor 3 dome"));
        pEdit->ColorBox()->setCurrentIndex(pEdit->ColorBox()->findText(QStringLiteral("Red")));
        MapIconManage* pIcons = pEdit->IconList();
        // Stops short of the last entry, which adds an icon instead of choosing one. Takes the
        // first icon that differs from the spot's present one; if there is none, lOtherIcon stays
        // -1 and the check after the dialog fails.
        for (int i = 0; i < pIcons->List()->count() - 1; ++i) {
            auto* pEntry = static_cast<IconListItem*>(pIcons->List()->item(i));
            if (pEntry->m_nId != m_lOwnIcon) {
                pIcons->onItemClicked(pEntry);
                lOtherIcon = pEntry->m_nId;
                break;
            }
        }
        Shot(pDlg, QStringLiteral("09_hot_spot_info.png"));
        pEdit->OkButton()->click();
    });
    pPage->EditItemButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(lOtherIcon > 0);
    // The stored spot is checked first, then the view, which catches up a little later.
    CEmapPointBean oStored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lPtzSpot, oStored), 0);
    QCOMPARE(oStored.strName, std::string("Floor 3 dome"));
    QCOMPARE(oStored.nColor, 2);
    QCOMPARE(oStored.nIconId, lOtherIcon);
    // The item is looked up anew on each try and may be absent for a moment while the map is
    // refreshed; an empty name then stands in and the wait goes on.
    QTRY_COMPARE_WITH_TIMEOUT(pView->ItemOf(m_lPtzSpot) ? pView->ItemOf(m_lPtzSpot)->GetPointBean().strName
                                                        : std::string(),
                              std::string("Floor 3 dome"), 3000);
    Shot(QStringLiteral("10_spot_edited.png"));
}

void tst_EmapEditE2e::planDeletedWithItsZone()
{
    MapForm* pPage = Page();
    QVERIFY(pPage && m_lPlanPic > 0);
    QString strAsked;
    ModalAnswer oAnswer("MapManageDlg", [&](QDialog* pDlg) {
        auto* pManage = static_cast<MapManageDlg*>(pDlg);
        MapPicManage* pPics = pManage->PicPage()->PicList();
        const int nRow = pPics->RowOf(m_lPlanPic);
        // Closing the dialog lets the click return, and the test then fails on the missing
        // question instead of hanging.
        if (nRow < 0) {
            pDlg->reject();
            return;
        }
        pPics->List()->item(nRow)->setSelected(true);
        // The question opens on top of the manager dialog while its handler is still running, so a
        // second answer has to be ready before the delete button is clicked.
        ModalAnswer oYes("MyMessagBox", [&](QDialog* pBox) {
            // Joins the text of all labels in the box, so the check does not depend on which one
            // carries the question.
            for (QLabel* pLabel : pBox->findChildren<QLabel*>())
                strAsked += pLabel->text();
            Shot(pBox, QStringLiteral("11_delete_question.png"));
            pBox->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        pManage->PicPage()->DeleteButton()->click();
        Shot(pDlg, QStringLiteral("12_plan_deleted.png"));
        pDlg->reject();
    });
    pPage->PicManageButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(strAsked.contains(QStringLiteral("Deleting the picture will also remove all the related maps. Continue?")));
    QCOMPARE(pictureNamed(QStringLiteral("Floor 3 plan")), qint64(-1));
    // The hot zone went with it, and the view follows.
    CEmapPointBean oGone;
    // Zero is success elsewhere in these tests; any other code here means the zone can no longer
    // be read.
    QVERIFY(CServiceManager::GetInstance()->EmapGetElement(m_lZone, oGone) != 0);
    QTRY_VERIFY_WITH_TIMEOUT(pPage->MapView()->CurrentMap().lId != m_lZone, 3000);
    Shot(QStringLiteral("13_after_plan_deleted.png"));
}

void tst_EmapEditE2e::operatorOfferedNoEditing()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    // From here Page() must not be used either: it would log in as administrator whenever no frame
    // is visible.
    m_pPage = nullptr;
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    auto* pPage = app_test::OpenFromHome<MapForm>(m_pDlg->GetFrame(), PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    QVERIFY(pPage);
    QVERIFY(!pPage->EditButton()->isVisible());
    QVERIFY(!pPage->PicManageButton()->isVisible());
    QVERIFY(!pPage->AddAreaButton()->isVisible());
    QVERIFY(!pPage->ChannelTree()->isVisible());
    // The hidden buttons are only half of it. The calls below go straight to the service, which
    // has to refuse by itself, with the same code each time.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CEmapPic> lstPics;
    pSvc->PicQueryElement(lstPics);
    // The refused calls name a picture that exists, so the refusal cannot come from an unknown id.
    QVERIFY(!lstPics.empty());
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = lstPics.front().lId;
    QCOMPARE(pSvc->PicDelElements(lstDel), 5070);
    CUserBean oUser;
    pSvc->SessionQueryUserInfo(oUser);
    QString strEmpty;
    QCOMPARE(pSvc->EmapSetDefaultIcon(PIC_TYPE_HOTZONE, oUser, strEmpty), 5070);
    CEmapPointBean oMap;
    // Describes a map entry linked to a picture, the same kind of object the administrator could
    // add.
    oMap.bMap = 1;
    oMap.strName = "Refused plan";
    oMap.lLinkId = lstPics.front().lId;
    QCOMPARE(pSvc->EmapAddElement(oMap), 5070);
    Shot(QStringLiteral("14_operator_no_editing.png"));
}

// Supplies main() with the application object. The test class is declared in this source file, so
// its moc output has to be included here as well.
QTEST_MAIN(tst_EmapEditE2e)
#include "tst_emap_edit_e2e_xvfb.moc"
