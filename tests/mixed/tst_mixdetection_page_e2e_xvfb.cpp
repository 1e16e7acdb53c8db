// The mixed-traffic page of the running program on the demo installation,
// in a real X server (xvfb-run): the administrator reaches "Mixed-Traffic
// Detection" from the home page, finds the five mixed-traffic cameras in
// "Video Channel", plays 朝阳前门 and Roof Overview side by side, watches
// persons, non-motor vehicles, vehicles and faces arrive from the service,
// opens "Details" from a card of each kind and steps along the row,
// enlarges the snapshot, goes full screen and back, plays a group of five
// (the first two play) and closes the page's tab, which stops its panes and
// leaves the other pages' subscriptions. The operator (permission 30 only)
// gets the same tab and no "Detection Records". With WC_SHOT_DIR set it
// saves pictures.
//
//   WC_SHOT_DIR=/work/shots/mixlive xvfb-run -a build/tests/bin/tests_mixed tst_mixdetection_page_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"

#include "mixed/live/mixdetectlive_snapdetail.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_liveform_faceinfo.h"
#include "mixed/live/mixdetection_liveform_info.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "svc/mixed/mixed_testseam.h"
#include "svc/servicemanager.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/picture_enlarge.h"
#include "widgets/pictures/picturefullscreen.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/mixed/mix_test_util.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QLabel>
#include <QtTest>

namespace {

// Drives one running program through test functions that Qt Test calls in declaration order, and
// most of them build on the ones before: the admin's login, the open page and the cards gathered
// while two cameras play are still there when the details and full-screen functions need them.
// Page() and Live() look the page up through the login dialog's frame on each call, because the
// tab is closed and opened again in between. Subscribed() reads the service's own lists, so starts
// and stops are checked at the service and not just on screen. cardTextsFit stands apart, with its
// own form and made-up reports.
const CHN_ID kChaoyang = MakeChnId(1, 203);
const CHN_ID kRoof = MakeChnId(1, 204);
// Not a real window: the value serves only as the subscriber's key, and the same one must go to
// SmartSubscribe and SmartUnsubscribe.
const N_HWND kFacePageWnd = reinterpret_cast<N_HWND>(quintptr(0x7001));

// The channel names of a tree, depth first.
void ChannelNames(const QAbstractItemModel* pModel, const QModelIndex& parent, QStringList& out)
{
    for (int r = 0; r < pModel->rowCount(parent); ++r) {
        const QModelIndex index = pModel->index(r, 0, parent);
        // A row without children is taken for a channel, so a group with nothing in it would be
        // listed by its own name.
        if (pModel->rowCount(index) == 0)
            out << index.data(Qt::DisplayRole).toString();
        // Runs for leaves too, where the loop has no rows and ends the recursion. Names are
        // appended, so the caller clears the list before a second walk.
        ChannelNames(pModel, index, out);
    }
}

// Returns a copy of the list at this moment, so a wait has to call it again on each poll. The
// tests read kind 0 for the face subscription and kind 2 for those that follow this page's panes.
QList<qint64> Subscribed(int kind)
{
    std::list<qint64> lst;
    CServiceManager::GetInstance()->SmartSubscribeGetList(static_cast<tagSmartSubscribeInfo>(kind), lst);
    return QList<qint64>(lst.begin(), lst.end());
}

// Clicks a card where the operator would: on the card, which leaves the
// press to the table or list under it.
void ClickCard(QWidget* pCard)
{
    // The point is in the card's own coordinates. The card must exist, as its size is read before
    // the click is sent.
    QTest::mouseClick(pCard, Qt::LeftButton, Qt::NoModifier, QPoint(pCard->width() / 2, pCard->height() / 2));
}

} // namespace

class tst_MixDetectionPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensMixedPage();
    void twoCamerasPlayAndCardsArrive();
    void detailsOfEveryKindAndStepping();
    void fullScreenAndBack();
    void groupOfFivePlaysTheFirstTwo();
    void closingTheTabStopsOnlyItsPanes();
    void operatorGetsTheLiveTabOnly();
    void cardTextsFit_data();
    void cardTextsFit();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    MixDetectionForm* Page() const;
    // Null until the page is open, so a test that uses the result without a check has to come
    // after OpenPage().
    MixDetectionLiveForm* Live() const { return Page() ? Page()->LiveForm() : nullptr; }
    bool OpenPage(Frame* pFrame);
};

void tst_MixDetectionPageE2e::initTestCase()
{
    // A skip in initTestCase skips the test functions as well, so none of them runs without the
    // started program.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_MixDetectionPageE2e::cleanupTestCase()
{
    // Qt Test calls this after a skipped or failed initTestCase too, so EndProgram() can be
    // reached when no program was started.
    EndProgram();
}

Frame* tst_MixDetectionPageE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    // A visible frame means someone is still logged in, so that session ends first; at the first
    // login the frame may be null or hidden and this step falls away. Null comes back when either
    // the logout or the login fails.
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

MixDetectionForm* tst_MixDetectionPageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    // qobject_cast gives null both for a missing page and for one of another class, so callers
    // have a single case to check.
    return pFrame ? qobject_cast<MixDetectionForm*>(pFrame->GetPage(TAB_PAGE_MIX_DETECTION)) : nullptr;
}

bool tst_MixDetectionPageE2e::OpenPage(Frame* pFrame)
{
    return app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION)
           != nullptr;
}

void tst_MixDetectionPageE2e::adminOpensMixedPage()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QCOMPARE(ModuleBtn::GetPageText(TAB_PAGE_MIX_DETECTION), QStringLiteral("Mixed-Traffic Detection"));
    QVERIFY(OpenPage(pFrame));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(pTabs->currentIndex(), 0);
    QTRY_VERIFY(Live()->isVisible());
    // "Video Channel" lists the five mixed-traffic cameras only.
    QAbstractItemModel* pModel = Live()->ChnPanel()->findChild<QAbstractItemView*>()->model();
    QStringList names;
    // The tree may still be filling, so it is walked again on each poll. The clear inside the
    // comma expression matters: without it the names of earlier polls would pile up and reach five
    // by repetition.
    QTRY_VERIFY_WITH_TIMEOUT((names.clear(), ChannelNames(pModel, QModelIndex(), names), names.size() >= 5), 10000);
    // A channel that hangs under several groups counts once. The sort goes by code point, which
    // puts the Latin names first and 上 (U+4E0A) before 朝 (U+671D), the order of the expected list.
    names.removeDuplicates();
    names.sort();
    QCOMPARE(names, (QStringList{"B Loading Bay", "Parking Ramp", "Roof Overview", "上海大门", "朝阳前门"}));
}

void tst_MixDetectionPageE2e::twoCamerasPlayAndCardsArrive()
{
    MixDetectionLiveForm* pLive = Live();
    // The demo's 朝阳前门 camera starts offline: brought online first.
    QCOMPARE(svc_test::SetDeviceStatus(203, 1), 0);
    // A face page's subscription that must outlive this page.
    QVERIFY(CServiceManager::GetInstance()->SmartSubscribe(SMART_SUBSCRIBE_FACE, MakeChnId(1, 101), kFacePageWnd) != 0);
    // A pane is selected before each play, so that the two cameras go to different panes. The
    // panel's signal is raised directly in place of a click in the tree.
    pLive->Video()->SetSelPane(0);
    emit pLive->ChnPanel()->play_stream(kChaoyang, 0);
    pLive->Video()->SetSelPane(1);
    emit pLive->ChnPanel()->play_stream(kRoof, 0);
    // The subscription and the playing stream are separate results of one request and neither is
    // there at once, so each gets its own wait.
    QTRY_VERIFY_WITH_TIMEOUT(Subscribed(2).contains(kChaoyang) && Subscribed(2).contains(kRoof), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(MixDetectionLiveForm::IsPlaying(kChaoyang) && MixDetectionLiveForm::IsPlaying(kRoof),
                             10000);
    // Within seconds: persons and non-motor vehicles, vehicles, faces.
    QTRY_VERIFY_WITH_TIMEOUT(pLive->FiledCount(MIXDETECTION_TYPE_PERSON) >= 2
                                 && pLive->FiledCount(MIXDETECTION_TYPE_NONMOTOR) >= 1
                                 && pLive->FiledCount(MIXDETECTION_TYPE_VEHICLE) >= 1
                                 && pLive->FiledCount(MIXDETECTION_TYPE_FACE) >= 1,
                             60000);
    QTableWidget* pTable = pLive->Table();
    // Row 0 holds persons and non-motor vehicles together, row 1 holds vehicles, and faces have a
    // list outside the table.
    QVERIFY(qobject_cast<MixDetectionLiveFormInfo*>(pTable->cellWidget(0, 0)));
    QVERIFY(qobject_cast<MixDetectionLiveFormInfo*>(pTable->cellWidget(1, 0)));
    QVERIFY(pLive->FaceList()->count() >= 1);
    // Newest left: the first entry of row 0 is the key of column 0.
    QCOMPARE(pTable->item(0, 0)->data(Qt::UserRole).toString(), pLive->PersonsNonMotor().first().strKey);
    // nType decides which of the entry's two infos is the one to read.
    for (const CMixSnapItem& item : pLive->PersonsNonMotor()) {
        const QString strCamera = item.nType == MIXDETECTION_TYPE_PERSON ? item.oPersonInfo.cameraName
                                                                         : item.oNonMotorInfo.cameraName;
        QVERIFY2(strCamera == QStringLiteral("朝阳前门") || strCamera == QStringLiteral("Roof Overview"),
                 qPrintable(strCamera));
    }
    // Wait for a row with both kinds and several faces for the picture.
    const bool bEveryKind = QTest::qWaitFor([pLive] {
        bool bPerson = false, bNonMotor = false;
        // Both branches of the conditional below are bool variables, so it yields the variable
        // itself and the assignment sets the matching flag. A person followed by a non-motor
        // vehicle leaves both true; the flags start at false again on each poll.
        for (const CMixSnapItem& item : pLive->PersonsNonMotor())
            (item.nType == MIXDETECTION_TYPE_PERSON ? bPerson : bNonMotor) = true;
        return bPerson && bNonMotor && pLive->FaceList()->count() >= 3 && pLive->Vehicles().size() >= 3;
    }, 30000);
    QVERIFY(bEveryKind);
    QTest::qWait(800); // the picture reaches the screen; no signal says so
    Shot(QStringLiteral("mix_1_live_tab.png"));
    // No caption or value of a card is cut: each label has the width its
    // text needs and lies inside its card.
    int checked = 0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < pTable->columnCount(); ++col) {
            auto* pCard = qobject_cast<MixDetectionLiveFormInfo*>(pTable->cellWidget(row, col));
            if (!pCard)
                continue;
            for (QLabel* pLabel : pCard->findChildren<QLabel*>()) {
                if (!pLabel->isVisible() || pLabel->text().isEmpty())
                    continue;
                // Measured with the label's own font and compared with the contents rectangle,
                // which leaves out frame and margins. A text that needs 64 px fails in a label
                // with 60 px of room.
                const int need = pLabel->fontMetrics().horizontalAdvance(pLabel->text());
                QVERIFY2(pLabel->contentsRect().width() >= need,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(pLabel->text()).arg(pLabel->width()).arg(need)));
                // A label can be wide enough and still stick out over the card's edge, so its
                // rectangle is mapped into the card's coordinates and has to lie inside.
                QVERIFY2(pCard->rect().contains(QRect(pLabel->mapTo(pCard, QPoint(0, 0)), pLabel->size())),
                         qPrintable(pLabel->text()));
                ++checked;
            }
        }
    }
    // Empty cells and hidden or empty labels are skipped above, so without a lower bound the loop
    // would pass on a table with no cards at all.
    QVERIFY(checked >= 12);
}

void tst_MixDetectionPageE2e::detailsOfEveryKindAndStepping()
{
    MixDetectionLiveForm* pLive = Live();
    // One dialog serves all four kinds: the later clicks find it open and only change what it
    // shows, which ShowType() tells.
    MixDetectLiveFormSnapDetail* pDialog = pLive->SnapDetail();
    QTableWidget* pTable = pLive->Table();
    int nPersonCol = -1;
    for (int c = 0; c < pLive->PersonsNonMotor().size(); ++c) {
        if (pLive->PersonsNonMotor().at(c).nType == MIXDETECTION_TYPE_PERSON) {
            nPersonCol = c;
            break;
        }
    }
    QVERIFY(nPersonCol >= 0);
    // The list index is also the column. New entries come in on the left and shift the rest, so
    // the click follows the search with no wait in between.
    ClickCard(pTable->cellWidget(0, nPersonCol));
    QTRY_VERIFY(pDialog->isVisible());
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_PERSON));
    QCOMPARE(pDialog->windowTitle(), QStringLiteral("Details"));
    QVERIFY(!pDialog->SceneView()->Picture().isNull());
    QVERIFY(!pDialog->SnapValue(0)->text().isEmpty());
    // A dialog of its own, placed over the page inside the screen.
    const QRect rcAvailable = pLive->screen()->availableGeometry();
    QVERIFY(rcAvailable.contains(pDialog->frameGeometry()));
    // The live form is a child widget here, so its position is mapped to the screen before it is
    // compared with the dialog's frame.
    const QRect rcLive(pLive->mapToGlobal(QPoint(0, 0)), pLive->size());
    // manhattanLength() adds the horizontal and vertical distance: 2 px across and 2 px down give
    // 4 and pass, 3 and 2 give 5 and fail. The small allowance takes up rounding when the dialog
    // is centred.
    QVERIFY((pDialog->frameGeometry().center() - rcLive.center()).manhattanLength() <= 4);
    Shot(pDialog, QStringLiteral("mix_2_details_person.png"), 400);

    // Next and Previous step along row 0.
    if (pDialog->NextButton()->isVisible()) {
        pDialog->NextButton()->click();
        // After one step forward there is a card behind, so Previous has to show.
        QVERIFY(pDialog->PreButton()->isVisible());
        pDialog->PreButton()->click();
    } else {
        // Without a Next button the card is the last of the row, so the round trip goes the other
        // way.
        pDialog->PreButton()->click();
        pDialog->NextButton()->click();
    }
    // Both branches end on the card they started from, so the type is person again even if the
    // neighbour was a non-motor vehicle.
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_PERSON));

    // A non-motor vehicle card.
    for (int c = 0; c < pLive->PersonsNonMotor().size(); ++c) {
        if (pLive->PersonsNonMotor().at(c).nType == MIXDETECTION_TYPE_NONMOTOR) {
            ClickCard(pTable->cellWidget(0, c));
            break;
        }
    }
    // If the row held no such card, nothing was clicked and the dialog still shows the person, so
    // this comparison fails then as well.
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_NONMOTOR));
    Shot(pDialog, QStringLiteral("mix_3_details_nonmotor.png"), 400);

    // A vehicle card with its make name.
    int nNamed = -1;
    for (int c = 0; c < pLive->Vehicles().size(); ++c) {
        QString strName;
        // Zero means the logo code has a name. A vehicle without one is passed over, because the
        // value checked after the click must not be empty.
        if (CServiceManager::GetInstance()->VehicleGetCarLogoName(pLive->Vehicles().at(c).logoCode, strName) == 0) {
            nNamed = c;
            break;
        }
    }
    QVERIFY(nNamed >= 0);
    ClickCard(pTable->cellWidget(1, nNamed));
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_VEHICLE));
    QVERIFY(!pDialog->VehicleValue(4)->text().isEmpty());
    Shot(pDialog, QStringLiteral("mix_4_details_vehicle.png"), 400);

    // A face card.
    QListWidget* pFaces = pLive->FaceList();
    ClickCard(pFaces->itemWidget(pFaces->item(0)));
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_FACE));
    QVERIFY(!pDialog->SnapValue(0)->text().isEmpty());
    Shot(pDialog, QStringLiteral("mix_5_details_face.png"), 400);

    // The snapshot enlarges full screen.
    pDialog->SceneView()->OnFullScreen();
    // The pointer is read once, after the view was asked for; the wait below is for its
    // visibility, and a null pointer makes it fail.
    PictureFullScreen* pFull = pDialog->SceneView()->FullScreen();
    QTRY_VERIFY(pFull && pFull->isVisible());
    Shot(pFull, QStringLiteral("mix_6_snapshot_full_screen.png"), 300);
    // The key goes to the full-screen view and not to the dialog, which stays open and is closed
    // by its own button.
    QTest::keyClick(pFull, Qt::Key_Escape);
    QTRY_VERIFY(!pFull->isVisible());
    pDialog->CloseButton()->click();
    QTRY_VERIFY(!pDialog->isVisible());
}

void tst_MixDetectionPageE2e::fullScreenAndBack()
{
    MixDetectionLiveForm* pLive = Live();
    // The spy has to exist before the switch. One signal is expected for each direction, so the
    // count is 1 in full screen and 2 after the return.
    QSignalSpy spy(Page(), &PageForm::sig_full_screen);
    pLive->OnFullScreen();
    QTRY_VERIFY(pLive->isFullScreen());
    QVERIFY(!pLive->LeftFrame()->isVisible());
    QCOMPARE(spy.size(), 1);
    QTest::qWait(300); // the window manager takes in the full screen; no signal says so
    QTest::keyClick(pLive, Qt::Key_Escape);
    QTRY_VERIFY(!pLive->IsFullScreen());
    // IsFullScreen() is the form's own state, while isWindow() turning false shows that the form
    // is a child widget inside the page again.
    QTRY_VERIFY(!pLive->isWindow());
    QTRY_VERIFY(pLive->LeftFrame()->isVisible());
    QCOMPARE(spy.size(), 2);
}

void tst_MixDetectionPageE2e::groupOfFivePlaysTheFirstTwo()
{
    MixDetectionLiveForm* pLive = Live();
    std::list<CHN_ID> five{MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(1, 103), MakeChnId(1, 104),
                           MakeChnId(1, 105)};
    emit pLive->ChnPanel()->play_group(five);
    QTRY_VERIFY_WITH_TIMEOUT(MixDetectionLiveForm::IsPlaying(MakeChnId(1, 101))
                                 && MixDetectionLiveForm::IsPlaying(MakeChnId(1, 102)), 10000);
    QVERIFY(!MixDetectionLiveForm::IsPlaying(MakeChnId(1, 103)));
    // The group takes over the panes, so the camera that played there before has to stop; that may
    // take a moment and is polled.
    QTRY_VERIFY(!MixDetectionLiveForm::IsPlaying(kChaoyang));
    // Back to the two mixed-traffic cameras for the rest.
    pLive->Video()->SetSelPane(0);
    emit pLive->ChnPanel()->play_stream(kChaoyang, 0);
    pLive->Video()->SetSelPane(1);
    emit pLive->ChnPanel()->play_stream(kRoof, 0);
    // The next function closes the tab and expects these two cameras to stop, which would prove
    // nothing if they had not been running.
    QTRY_VERIFY_WITH_TIMEOUT(Subscribed(2).contains(kChaoyang) && Subscribed(2).contains(kRoof), 10000);
}

void tst_MixDetectionPageE2e::closingTheTabStopsOnlyItsPanes()
{
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_MIX_DETECTION);
    QTRY_VERIFY_WITH_TIMEOUT(Subscribed(2).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!MixDetectionLiveForm::IsPlaying(kChaoyang) && !MixDetectionLiveForm::IsPlaying(kRoof),
                             10000);
    // The group played channel 101 too, yet the face subscription under the other window key must
    // remain. A close that dropped entries by channel alone would leave this list empty.
    QCOMPARE(Subscribed(0), QList<qint64>{MakeChnId(1, 101)});
    // No window stands behind this key, so the test ends the subscription itself.
    CServiceManager::GetInstance()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, kFacePageWnd);
}

void tst_MixDetectionPageE2e::operatorGetsTheLiveTabOnly()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    QVERIFY(OpenPage(pFrame));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->count(), 1);
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Realtime Monitoring"));
    for (int i = 0; i < pTabs->count(); ++i)
        QVERIFY(pTabs->tabText(i) != QStringLiteral("Detection Records"));
    // Fetched again after OpenPage(), since the pointer the earlier functions used belongs to the
    // tab that was closed.
    MixDetectionLiveForm* pLive = Live();
    QTRY_VERIFY(pLive->isVisible());
    pLive->Video()->SetSelPane(0);
    emit pLive->ChnPanel()->play_stream(kRoof, 0);
    QTRY_VERIFY_WITH_TIMEOUT(Subscribed(2).contains(kRoof), 10000);
    // Which kind comes first is open with a single camera, so one card of any of the three kinds
    // is enough.
    QTRY_VERIFY_WITH_TIMEOUT(pLive->FiledCount(MIXDETECTION_TYPE_PERSON) + pLive->FiledCount(MIXDETECTION_TYPE_VEHICLE)
                                 + pLive->FiledCount(MIXDETECTION_TYPE_NONMOTOR) > 0, 60000);
    pFrame->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_MIX_DETECTION);
    QTRY_VERIFY_WITH_TIMEOUT(Subscribed(2).isEmpty(), 10000);
}

// Expands to main(), which needs only the class declaration, so member functions may still be
// defined below it.
QTEST_MAIN(tst_MixDetectionPageE2e)
// Every caption and value of the live cards shows whole, in both languages,
// for every value the attributes can take (a value that is cut has its whole
// text as tool tip).
void tst_MixDetectionPageE2e::cardTextsFit_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("English") << "Eng";
    QTest::newRow("Chinese") << "Chs";
}

void tst_MixDetectionPageE2e::cardTextsFit()
{
    QFETCH(QString, lang);
    // Loaded before the form is built, so that texts set in its constructor are already in the
    // language under test.
    QVERIFY(LoadTranslator(lang));
    MixDetectionLiveForm form;
    form.resize(1600, 900);
    form.show();
    // Labels in a window that is not shown count as invisible, and check() would skip them all and
    // find nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Aims the pointer 20 px beyond the lower right corner, at (1620, 920) for a form of 1600 by
    // 900, so that no card is hovered while it is measured.
    QCursor::setPos(form.mapToGlobal(QPoint(form.width() + 20, form.height() + 20)));
    QStringList cut;
    auto check = [&](QWidget* pCard, const QString& strWhat) {
        for (QLabel* pLabel : pCard->findChildren<QLabel*>()) {
            if (!pLabel->isVisible() || pLabel->text().isEmpty())
                continue;
            const int need = pLabel->fontMetrics().horizontalAdvance(pLabel->text());
            const QRect inCard(pLabel->mapTo(pCard, QPoint(0, 0)), pLabel->size());
            const bool whole = pLabel->contentsRect().width() >= need && pCard->rect().contains(inCard);
            // A label that needs 80 px and has 60 passes if its tool tip equals its text;
            // otherwise it is noted as "60 of 80 px". Noting instead of failing lets one run list
            // every cut text.
            if (!whole && pLabel->toolTip() != pLabel->text())
                cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)").arg(strWhat, pLabel->text()).arg(pLabel->width()).arg(need);
        }
    };
    for (int code = 0; code < 18; ++code) {
        CStructDataInfo data;
        // Each kind counts from its own thousand, 1000 to 1017 for faces and 2000 to 2017 for
        // persons, so no number is used twice.
        CStructFaceInfo face = mix_test::Face(1000 + code);
        face.ageGroup = code % 6;
        face.gender = code % 3;
        face.glasses = code % 4;
        face.nation = code % 3;
        data.faces << face;
        CStructPersonInfo person = mix_test::Person(2000 + code, code % 3);
        person.ageGroup = code % 6;
        person.upperColor = code;
        // Runs against the upper colour: code 0 pairs 0 with 17 and code 17 pairs 17 with 0, so
        // the two values on a card always differ.
        person.lowerColor = 17 - code;
        person.sleeve = code % 3;
        person.trousers = code % 3;
        person.shoes = code;
        person.hair = code;
        person.bag = code;
        data.persons << person;
        CStructNonMotorVehicleInfo nonMotor = mix_test::NonMotor(3000 + code);
        nonMotor.nonMotorType = code;
        nonMotor.speedLevel = code;
        nonMotor.direction = code;
        data.nonMotorVehicles << nonMotor;
        CStructVehicleInfo vehicle = mix_test::Vehicle(4000 + code);
        vehicle.vehicleType = code;
        vehicle.vehicleColor = code;
        vehicle.speedLevel = code;
        vehicle.direction = code;
        vehicle.plateType = code;
        vehicle.plateColor = code;
        data.vehicles << vehicle;
        form.FileReport(data);
        // Lets the new cards be laid out; before that their labels may not have their final sizes.
        QApplication::processEvents();
        QListWidget* pFaces = form.FaceList();
        for (int row = 0; row < pFaces->count(); ++row) {
            // Only the face of this pass is measured, found by the id stored in its list item.
            if (pFaces->item(row)->data(Qt::UserRole).toLongLong() == face.id)
                check(pFaces->itemWidget(pFaces->item(row)), QStringLiteral("face %1").arg(code));
        }
        QTableWidget* pTable = form.Table();
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < pTable->columnCount(); ++col) {
                // Cells without a card give null. Cards of earlier passes are measured again, so
                // the number in the message is the pass that found the cut and not the column.
                if (QWidget* pCard = pTable->cellWidget(row, col))
                    check(pCard, QStringLiteral("row %1 card %2").arg(row).arg(code));
            }
        }
    }
    // The translator holds for the whole process, so English is put back. This comes before the
    // final check, which leaves the function when it fails.
    if (lang != QLatin1String("Eng"))
        QVERIFY(LoadTranslator(QStringLiteral("Eng")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

#include "tst_mixdetection_page_e2e_xvfb.moc"
