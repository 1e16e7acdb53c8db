// The live mixed-traffic tab: list keeping (newest first, ten each, faces
// without persons, one card per face), subscriptions driven by pane
// reports and the stop that leaves the other kinds, the card clicks
// (empty cells, keys of every kind, stepping), the placement of the
// dialog, the channel panel's filter, the event intake, and the page
// around the tab.

#include "mixed/live/mixdetectlive_snapdetail.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_liveform_faceinfo.h"
#include "mixed/live/mixdetection_liveform_info.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "mixed/record/mixdetection_videostructform.h"
#include "svc/servicemanager.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/live_video_manager.h"
#include "video/playing_channels.h"

#include "tests/demo_service.h"
#include "tests/mixed/mix_test_util.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace mix_test;

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

N_HWND wnd(int n)
{
    return reinterpret_cast<N_HWND>(quintptr(0x2000 + n));
}

QStringList rowKeys(QTableWidget* pTable, int row)
{
    QStringList out;
    for (int c = 0; c < pTable->columnCount(); ++c) {
        const QTableWidgetItem* pItem = pTable->item(row, c);
        out << (pItem ? pItem->data(Qt::UserRole).toString() : QString());
    }
    return out;
}

QList<qint64> faceCardIds(QListWidget* pList)
{
    QList<qint64> out;
    for (int i = 0; i < pList->count(); ++i)
        out << pList->item(i)->data(Qt::UserRole).toLongLong();
    return out;
}

QList<qint64> faceEntryIds(const QList<CMixSnapItem>& list)
{
    QList<qint64> out;
    for (const CMixSnapItem& item : list)
        out << item.oFaceInfo.id;
    return out;
}

QList<qint64> subscribed(int kind)
{
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(static_cast<tagSmartSubscribeInfo>(kind), lst);
    return QList<qint64>(lst.begin(), lst.end());
}

// A report of one person, one face and one vehicle, all numbered n.
CStructDataInfo batch(int n)
{
    CStructDataInfo data;
    data.persons << Person(n);
    data.faces << Face(n);
    data.vehicles << Vehicle(n);
    return data;
}

// Exposes the panel's filter.
class ProbePanel : public MixDetectionLivPanel
{
public:
    using MixDetectionLivPanel::FilterChannel;
};

} // namespace

class tst_MixDetectionLiveForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowZeroNewestFirst();
    void eleventhEntryDropsTheOldest();
    void facesWithoutPersonsAndOneCardPerFace();
    void emptyBatchChangesNothing();
    void cardsReusedOnceTenExist();
    void cardsHoldStillUnderThePointer_data();
    void cardsHoldStillUnderThePointer();
    void subscriptionTable_data();
    void subscriptionTable();
    void twoPanesOnOneChannel();
    void roleWithout30GetsNoSubscription();
    void stopMonitorLeavesOtherKinds();
    void groupPlaysTheFirstTwo();
    void panesSetUpByShowOrFirstPlay_data();
    void panesSetUpByShowOrFirstPlay();
    void emptyCellClickOpensNothing_data();
    void emptyCellClickOpensNothing();
    void cardsOpenTheirEntry();
    void steppingAlongTheRows();
    void dialogCentredOnTheTabInsideTheScreen();
    void panelFilter_data();
    void panelFilter();
    void playingRegistryWrappers();
    void reportIntake();
    void queuedReportOutlivesTheForm();
    void pageTabsByPermission();
    void pageCloseStopsOnlyItsPanes();

private:
    demo_service::Fixture m_fixture;
    MixDetectionLiveForm* m_pForm = nullptr;
};

void tst_MixDetectionLiveForm::initTestCase()
{
    QCOMPARE(m_fixture.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_MixDetectionLiveForm::cleanupTestCase()
{
    Svc()->SmartSubscribeClear();
    m_fixture.Stop();
}

void tst_MixDetectionLiveForm::init()
{
    Svc()->SmartSubscribeClear();
    QCOMPARE(svc_test::SetRolePermissions(1, {22, 26, 30, 31}), 0);
    m_pForm = new MixDetectionLiveForm;
    m_pForm->resize(1200, 800);
}

void tst_MixDetectionLiveForm::cleanup()
{
    delete m_pForm;
    m_pForm = nullptr;
    PlayingChannels::Instance()->ClearAll();
}

void tst_MixDetectionLiveForm::rowZeroNewestFirst()
{
    CStructDataInfo data;
    data.persons << Person(1) << Person(2) << Person(3);         // A, B, C
    data.nonMotorVehicles << NonMotor(4) << NonMotor(5);          // D, E
    m_pForm->FileReport(data);
    QCOMPARE(rowKeys(m_pForm->Table(), 0), (QStringList{"5$2", "4$2", "3$0", "2$0", "1$0"}));
    QCOMPARE(m_pForm->Table()->rowCount(), 2);
    QCOMPARE(m_pForm->Table()->columnCount(), 5);
    QCOMPARE(m_pForm->Table()->rowHeight(0), 155);
    QCOMPARE(m_pForm->Table()->columnWidth(0), 340);
    auto* pCard = qobject_cast<MixDetectionLiveFormInfo*>(m_pForm->Table()->cellWidget(0, 0));
    QVERIFY(pCard);
    QCOMPARE(pCard->Value(5)->text(), QStringLiteral("Electric Scooter"));
}

void tst_MixDetectionLiveForm::eleventhEntryDropsTheOldest()
{
    for (int i = 1; i <= 10; ++i) {
        CStructDataInfo data;
        data.persons << Person(i);
        m_pForm->FileReport(data);
    }
    CStructDataInfo vehicles;
    vehicles.vehicles << Vehicle(100) << Vehicle(101) << Vehicle(102);
    m_pForm->FileReport(vehicles);
    CStructDataInfo eleventh;
    eleventh.persons << Person(11);
    m_pForm->FileReport(eleventh);
    QCOMPARE(m_pForm->PersonsNonMotor().size(), 10);
    QCOMPARE(m_pForm->PersonsNonMotor().first().strKey, QStringLiteral("11$0"));
    QCOMPARE(m_pForm->PersonsNonMotor().last().strKey, QStringLiteral("2$0"));
    // As many columns as the longer row; row 1 fills its first three.
    QCOMPARE(m_pForm->Table()->columnCount(), 10);
    QCOMPARE(rowKeys(m_pForm->Table(), 1).mid(0, 4), (QStringList{"102", "101", "100", ""}));
    QVERIFY(!m_pForm->Table()->cellWidget(1, 3));
}

void tst_MixDetectionLiveForm::facesWithoutPersonsAndOneCardPerFace()
{
    CStructDataInfo faces;
    faces.faces << Face(1) << Face(2);
    m_pForm->FileReport(faces);
    QCOMPARE(faceEntryIds(m_pForm->Faces()), (QList<qint64>{2, 1}));
    QCOMPARE(faceCardIds(m_pForm->FaceList()), (QList<qint64>{2, 1}));
    QCOMPARE(m_pForm->FaceList()->currentRow(), 0);
    for (int i = 3; i <= 12; ++i) {
        CStructDataInfo data;
        data.faces << Face(i);
        data.persons << Person(100 + i);
        m_pForm->FileReport(data);
    }
    QCOMPARE(m_pForm->Faces().size(), 10);
    QCOMPARE(m_pForm->FaceList()->count(), 10);
    QCOMPARE(faceCardIds(m_pForm->FaceList()), faceEntryIds(m_pForm->Faces()));
    QCOMPARE(faceCardIds(m_pForm->FaceList()).first(), qint64(12));
    QCOMPARE(faceCardIds(m_pForm->FaceList()).last(), qint64(3));
    QVERIFY(!m_pForm->FaceList()->isSortingEnabled());
    QCOMPARE(m_pForm->FaceList()->currentRow(), 0);
    QCOMPARE(m_pForm->FiledCount(MIXDETECTION_TYPE_FACE), quint64(12));
}

void tst_MixDetectionLiveForm::emptyBatchChangesNothing()
{
    CStructDataInfo data;
    data.persons << Person(1);
    m_pForm->FileReport(data);
    const QStringList before = rowKeys(m_pForm->Table(), 0);
    m_pForm->FileReport(CStructDataInfo());
    QCOMPARE(rowKeys(m_pForm->Table(), 0), before);
    QCOMPARE(m_pForm->FaceList()->count(), 0);
    QCOMPARE(m_pForm->Vehicles().size(), 0);
}

void tst_MixDetectionLiveForm::cardsReusedOnceTenExist()
{
    for (int i = 1; i <= 10; ++i)
        m_pForm->FileReport(batch(i));
    const int nCards = m_pForm->findChildren<MixDetectionLiveFormInfo*>().size()
                       + m_pForm->findChildren<MixDetectionLiveFormFaceInfo*>().size();
    QCOMPARE(nCards, 30);
    QWidget* pFirst = m_pForm->Table()->cellWidget(0, 0);
    for (int i = 11; i <= 30; ++i)
        m_pForm->FileReport(batch(i));
    QCOMPARE(m_pForm->findChildren<MixDetectionLiveFormInfo*>().size()
                 + m_pForm->findChildren<MixDetectionLiveFormFaceInfo*>().size(),
             nCards);
    QCOMPARE(m_pForm->Table()->cellWidget(0, 0), pFirst);
    QCOMPARE(rowKeys(m_pForm->Table(), 0).first(), QStringLiteral("30$0"));
}

void tst_MixDetectionLiveForm::cardsHoldStillUnderThePointer_data()
{
    QTest::addColumn<bool>("overFaces"); // else over the person and vehicle cards
    QTest::newRow("face list") << true;
    QTest::newRow("card table") << false;
}

// While the pointer rests on the cards nothing moves under it (a click
// lands on the card aimed at); once it leaves, what arrived comes in, newest
// first, and the counts never missed a report.
void tst_MixDetectionLiveForm::cardsHoldStillUnderThePointer()
{
    QFETCH(bool, overFaces);
    m_pForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
    m_pForm->FileReport(batch(1));
    m_pForm->FileReport(batch(2));
    QWidget* pOver = overFaces ? m_pForm->FaceList()->viewport() : m_pForm->Table()->viewport();
    const QPoint over = pOver->mapToGlobal(QPoint(20, 20));
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    m_pForm->FileReport(batch(3));
    m_pForm->FileReport(batch(4));
    QCOMPARE(faceCardIds(m_pForm->FaceList()), (QList<qint64>{2, 1}));
    QCOMPARE(rowKeys(m_pForm->Table(), 0), (QStringList{"2$0", "1$0"}));
    QCOMPARE(rowKeys(m_pForm->Table(), 1), (QStringList{"2", "1"}));
    QCOMPARE(m_pForm->FiledCount(MIXDETECTION_TYPE_FACE), quint64(4));
    QCursor::setPos(m_pForm->mapToGlobal(QPoint(m_pForm->width() + 50, m_pForm->height() + 50)));
    QTRY_COMPARE(faceCardIds(m_pForm->FaceList()), (QList<qint64>{4, 3, 2, 1}));
    QCOMPARE(rowKeys(m_pForm->Table(), 0), (QStringList{"4$0", "3$0", "2$0", "1$0"}));
    QCOMPARE(rowKeys(m_pForm->Table(), 1), (QStringList{"4", "3", "2", "1"}));
}

void tst_MixDetectionLiveForm::subscriptionTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("held");
    QTest::newRow("2 live subscribes") << 2 << true;
    QTest::newRow("0 nothing unsubscribes") << 0 << false;
    QTest::newRow("1 other state keeps") << 1 << true;
    QTest::newRow("5 other state keeps") << 5 << true;
}

void tst_MixDetectionLiveForm::subscriptionTable()
{
    QFETCH(int, state);
    QFETCH(bool, held);
    const CHN_ID lChn = MakeChnId(1, 101);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(1));
    QCOMPARE(subscribed(2), QList<qint64>{lChn});
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(state), lChn, wnd(1));
    QCOMPARE(subscribed(2).contains(lChn), held);
    QCOMPARE(m_pForm->SubscribedWindows().contains(wnd(1)), held);
}

void tst_MixDetectionLiveForm::twoPanesOnOneChannel()
{
    const CHN_ID lChn = MakeChnId(1, 101);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(1));
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(2));
    QCOMPARE(m_pForm->SubscribedWindows().size(), 2);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(0), lChn, wnd(1));
    // The other pane still holds the channel.
    QCOMPARE(subscribed(2), QList<qint64>{lChn});
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(0), lChn, wnd(2));
    QVERIFY(subscribed(2).isEmpty());

    // The playing marks: marked until both windows stop.
    MixDetectionLiveForm::AddPlayingWnd(lChn, wnd(1));
    MixDetectionLiveForm::AddPlayingWnd(lChn, wnd(2));
    MixDetectionLiveForm::RemovePlayingWnd(wnd(1));
    QVERIFY(MixDetectionLiveForm::IsPlaying(lChn));
    MixDetectionLiveForm::RemovePlayingWnd(wnd(2));
    QVERIFY(!MixDetectionLiveForm::IsPlaying(lChn));
}

void tst_MixDetectionLiveForm::roleWithout30GetsNoSubscription()
{
    const CHN_ID lChn = MakeChnId(1, 101);
    QCOMPARE(svc_test::SetRolePermissions(1, {22, 26, 31}), 0);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(1));
    QVERIFY(subscribed(2).isEmpty());
    // The face kind is not the tab's: its permission still counts.
    QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, lChn, wnd(2)) != 0);
    QCOMPARE(svc_test::SetRolePermissions(1, {30}), 0);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(1));
    QCOMPARE(subscribed(2), QList<qint64>{lChn});
}

void tst_MixDetectionLiveForm::stopMonitorLeavesOtherKinds()
{
    const CHN_ID lFaceChn = MakeChnId(1, 101);
    const CHN_ID lMixChn = MakeChnId(2, 101);
    QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, lFaceChn, wnd(10)) != 0);
    QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, lFaceChn, wnd(11)) != 0);
    m_pForm->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lMixChn, wnd(1));
    QCOMPARE(subscribed(2), QList<qint64>{lMixChn});
    m_pForm->StopMonitor();
    QVERIFY(subscribed(2).isEmpty());
    QCOMPARE(subscribed(0), QList<qint64>{lFaceChn});
    QCOMPARE(subscribed(1), QList<qint64>{lFaceChn});
    QVERIFY(m_pForm->SubscribedWindows().isEmpty());
}

void tst_MixDetectionLiveForm::groupPlaysTheFirstTwo()
{
    QSignalSpy spy(m_pForm, &MixDetectionLiveForm::play_group);
    std::list<CHN_ID> none;
    m_pForm->OnPlayGroup(none);
    QCOMPARE(spy.size(), 0);
    std::list<CHN_ID> five{11, 12, 13, 14, 15};
    m_pForm->OnPlayGroup(five);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(five, (std::list<CHN_ID>{11, 12}));
}

void tst_MixDetectionLiveForm::panesSetUpByShowOrFirstPlay_data()
{
    QTest::addColumn<bool>("bShow");
    QTest::newRow("shown") << true;
    QTest::newRow("played before shown") << false;
}

void tst_MixDetectionLiveForm::panesSetUpByShowOrFirstPlay()
{
    QFETCH(bool, bShow);
    auto* pVideo = m_pForm->findChild<LiveVideoManager*>();
    QVERIFY(pVideo);
    if (bShow) {
        m_pForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
    } else {
        std::list<CHN_ID> two{11, 12};
        m_pForm->OnPlayGroup(two);
    }
    // Nobody asked for the panes: they are there all the same, two at most.
    QTRY_COMPARE(pVideo->GetScreen(), int(MixDetectionLiveForm::kScreen));
    QVERIFY(pVideo->GetPaneCount() > 0);
    QCOMPARE(pVideo->GetMaxPaneNum(), int(MixDetectionLiveForm::kMaxPanes));
    QCOMPARE(pVideo->GetSelPaneIndex(), 0);
}

void tst_MixDetectionLiveForm::emptyCellClickOpensNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty key") << "";
    QTest::newRow("id only") << "1";
    QTest::newRow("no id") << "$0";
    QTest::newRow("letters") << "x$0";
    QTest::newRow("vehicle kind in row 0") << "1$3";
    QTest::newRow("face kind in row 0") << "1$1";
    QTest::newRow("id of nothing") << "999$0";
    QTest::newRow("person key of a non-motor id") << "2$0";
}

void tst_MixDetectionLiveForm::emptyCellClickOpensNothing()
{
    QFETCH(QString, key);
    CStructDataInfo data;
    CStructPersonInfo zero = Person(1);
    data.persons << zero;
    data.nonMotorVehicles << NonMotor(2);
    m_pForm->FileReport(data);
    // A cell whose key was damaged; a default record (id 0) never opens.
    auto* pCell = new QTableWidgetItem;
    pCell->setData(Qt::UserRole, key);
    m_pForm->Table()->setItem(0, 0, pCell);
    m_pForm->OnInfoWidDoubleClick(0, 0);
    QVERIFY(!m_pForm->SnapDetail()->isVisible());
    QCOMPARE(m_pForm->SnapDetail()->ShowType(), int(MixDetectLiveFormSnapDetail::kNoKind));
    // A cell without an item, and row 1 without vehicles.
    m_pForm->OnInfoWidDoubleClick(0, 7);
    m_pForm->OnInfoWidDoubleClick(1, 0);
    QCOMPARE(m_pForm->SnapDetail()->ShowType(), int(MixDetectLiveFormSnapDetail::kNoKind));
}

void tst_MixDetectionLiveForm::cardsOpenTheirEntry()
{
    m_pForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
    const qint64 kBig = Q_INT64_C(9000000000);
    CStructDataInfo data;
    data.persons << Person(kBig);
    data.nonMotorVehicles << NonMotor(-7);
    data.vehicles << Vehicle(kBig + 1);
    data.faces << Face(kBig + 2);
    m_pForm->FileReport(data);
    MixDetectLiveFormSnapDetail* pDialog = m_pForm->SnapDetail();

    m_pForm->OnInfoWidDoubleClick(0, 1);      // the person, behind the non-motor vehicle
    QVERIFY(pDialog->isVisible());
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_PERSON));
    QCOMPARE(pDialog->SnapValue(6)->text(), QStringLiteral("No"));
    QVERIFY(pDialog->PreButton()->isVisibleTo(pDialog));
    QVERIFY(!pDialog->NextButton()->isVisibleTo(pDialog));
    const QPoint ptShown = pDialog->pos();

    m_pForm->OnInfoWidDoubleClick(0, 0);      // the non-motor vehicle of id -7
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_NONMOTOR));
    // Shown already: refilled in place (it grows only where the other
    // kind's content needs more room).
    QCOMPARE(pDialog->pos(), ptShown);

    m_pForm->OnInfoWidDoubleClick(1, 0);
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_VEHICLE));
    QVERIFY(!pDialog->PreButton()->isVisibleTo(pDialog));
    QVERIFY(!pDialog->NextButton()->isVisibleTo(pDialog));

    m_pForm->onFaceInfoClicked(m_pForm->FaceList()->item(0));
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_FACE));
    QCOMPARE(pDialog->SnapValue(0)->text(), QStringLiteral("朝阳前门"));
    // The scene is drawn by the service for its key; the view shows it.
    QVERIFY(!pDialog->SceneView()->Picture().isNull());
}

void tst_MixDetectionLiveForm::steppingAlongTheRows()
{
    CStructDataInfo data;
    data.persons << Person(1) << Person(2);
    data.nonMotorVehicles << NonMotor(3);
    data.faces << Face(10) << Face(11) << Face(12);
    m_pForm->FileReport(data);
    // Row 0: 3$2, 2$0, 1$0.
    MixDetectLiveFormSnapDetail* pDialog = m_pForm->SnapDetail();
    m_pForm->OnInfoWidDoubleClick(0, 0);
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_NONMOTOR));
    pDialog->NextButton()->click();
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_PERSON));
    QCOMPARE(pDialog->SnapValue(0)->text(), QStringLiteral("Male"));
    pDialog->NextButton()->click();
    QVERIFY(!pDialog->NextButton()->isVisibleTo(pDialog));
    // Past the end nothing changes.
    m_pForm->OnFaceSnapNext(MIXDETECTION_TYPE_PERSON);
    QVERIFY(pDialog->PreButton()->isVisibleTo(pDialog));
    pDialog->PreButton()->click();
    pDialog->PreButton()->click();
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_NONMOTOR));
    QVERIFY(!pDialog->PreButton()->isVisibleTo(pDialog));

    // Faces: every card row is its entry, so Next reaches the last card.
    m_pForm->onFaceInfoClicked(m_pForm->FaceList()->item(0));
    pDialog->NextButton()->click();
    pDialog->NextButton()->click();
    QCOMPARE(pDialog->ShowType(), int(MIXDETECTION_TYPE_FACE));
    QVERIFY(!pDialog->NextButton()->isVisibleTo(pDialog));
    QVERIFY(pDialog->PreButton()->isVisibleTo(pDialog));
}

void tst_MixDetectionLiveForm::dialogCentredOnTheTabInsideTheScreen()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect rcAvailable = pScreen->availableGeometry();
    m_pForm->resize(qMin(900, rcAvailable.width()), qMin(700, rcAvailable.height()));
    m_pForm->move(rcAvailable.topLeft());
    m_pForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
    CStructDataInfo data;
    data.vehicles << Vehicle(5);
    m_pForm->FileReport(data);
    m_pForm->OnInfoWidDoubleClick(1, 0);
    MixDetectLiveFormSnapDetail* pDialog = m_pForm->SnapDetail();
    QVERIFY(pDialog->isVisible());
    const QRect rcForm(m_pForm->mapToGlobal(QPoint(0, 0)), m_pForm->size());
    const QRect rcDialog = pDialog->frameGeometry();
    const QString strWhere = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                 .arg(rcDialog.x()).arg(rcDialog.y()).arg(rcDialog.width()).arg(rcDialog.height())
                                 .arg(rcAvailable.width()).arg(rcAvailable.height());
    // Inside the screen as far as it fits (the small offscreen screen may be
    // narrower than the dialog's content).
    QVERIFY2(rcAvailable.contains(rcDialog.topLeft()), qPrintable(strWhere));
    if (rcDialog.width() <= rcAvailable.width())
        QVERIFY2(rcDialog.left() >= rcAvailable.left() && rcDialog.right() <= rcAvailable.right(), qPrintable(strWhere));
    if (rcDialog.height() <= rcAvailable.height())
        QVERIFY2(rcDialog.top() >= rcAvailable.top() && rcDialog.bottom() <= rcAvailable.bottom(), qPrintable(strWhere));
    // Centred on the tab where the screen leaves room: not at the tab's
    // position within its parent.
    if (rcAvailable.contains(rcDialog.translated(rcForm.center() - rcDialog.center())))
        QVERIFY2((rcDialog.center() - rcForm.center()).manhattanLength() <= 2, qPrintable(strWhere));
}

void tst_MixDetectionLiveForm::panelFilter_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("marked");
    QTest::newRow("flag 0") << 0 << false << false << false;
    QTest::newRow("flag 1") << 1 << false << true << false;
    QTest::newRow("flag 1 playing") << 1 << true << true << true;
    QTest::newRow("flag 2") << 2 << true << false << false;
    QTest::newRow("flag -1") << -1 << false << false << false;
}

void tst_MixDetectionLiveForm::panelFilter()
{
    QFETCH(int, flag);
    QFETCH(bool, playing);
    QFETCH(bool, shown);
    QFETCH(bool, marked);
    const CHN_ID lChn = MakeChnId(3, 101);
    if (playing)
        MixDetectionLiveForm::AddPlayingWnd(lChn, wnd(1));
    ProbePanel panel;
    CChannelBean chn;
    chn.lChnId = lChn;
    chn.nMixDetect = flag;
    QStringList lstIcons;
    QCOMPARE(panel.FilterChannel(chn, lstIcons), shown);
    QCOMPARE(lstIcons.contains(QStringLiteral(":/pic/status/playing_sign.png")), marked);
}

void tst_MixDetectionLiveForm::playingRegistryWrappers()
{
    const CHN_ID lChn = MakeChnId(4, 101);
    QSignalSpy spy(PlayingChannels::Instance(), &PlayingChannels::changed);
    MixDetectionLiveForm::AddPlayingWnd(lChn, wnd(3));
    QVERIFY(MixDetectionLiveForm::IsPlaying(lChn));
    QVERIFY(m_pForm->ChnPanel()->MarkedPlaying(lChn));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 10);
    // The same window again changes nothing; an unknown window neither.
    MixDetectionLiveForm::AddPlayingWnd(lChn, wnd(3));
    MixDetectionLiveForm::RemovePlayingWnd(wnd(99));
    QCOMPARE(spy.size(), 1);
    MixDetectionLiveForm::RemovePlayingWnd(wnd(3));
    QVERIFY(!MixDetectionLiveForm::IsPlaying(lChn));
    QVERIFY(!m_pForm->ChnPanel()->MarkedPlaying(lChn));
}

void tst_MixDetectionLiveForm::reportIntake()
{
    CStructDataInfo data;
    data.persons << Person(1);
    data.faces << Face(2);
    CEventBean other(105, 0, reinterpret_cast<qint64>(&data), 0);
    m_pForm->Update(&other);
    CEventBean empty(104, 0, 0, 0);
    m_pForm->Update(&empty);
    CEventBean report(104, 0, reinterpret_cast<qint64>(&data), 0);
    m_pForm->Update(&report);
    m_pForm->Update(nullptr);
    // The payload is the caller's only during the call.
    data.persons.clear();
    data.faces.clear();
    QTRY_COMPARE(m_pForm->FiledReports(), quint64(1));
    QTRY_COMPARE(MixDetectionLiveForm::LiveReportCopies(), 0);
    QCOMPARE(rowKeys(m_pForm->Table(), 0), QStringList{"1$0"});
    QCOMPARE(faceCardIds(m_pForm->FaceList()), QList<qint64>{2});
}

void tst_MixDetectionLiveForm::queuedReportOutlivesTheForm()
{
    CStructDataInfo data;
    data.persons << Person(1);
    CEventBean report(104, 0, reinterpret_cast<qint64>(&data), 0);
    const int nBefore = MixDetectionLiveForm::LiveReportCopies();
    for (int i = 0; i < 5; ++i)
        m_pForm->Update(&report);
    QCOMPARE(MixDetectionLiveForm::LiveReportCopies(), nBefore + 5);
    delete m_pForm;
    m_pForm = nullptr;
    // The queued copies go with the form.
    QCOMPARE(MixDetectionLiveForm::LiveReportCopies(), nBefore);
    QCoreApplication::processEvents();
}

void tst_MixDetectionLiveForm::pageTabsByPermission()
{
    MixDetectionForm page;
    QCOMPARE(svc_test::SetRolePermissions(1, {30, 31}), 0);
    page.InitPage();
    page.InitPage();
    QCOMPARE(page.TabWidget()->count(), 2);
    QCOMPARE(page.TabWidget()->tabText(0), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(page.TabWidget()->tabText(1), QStringLiteral("Detection Records"));
    QCOMPARE(page.TabWidget()->currentIndex(), 0);

    // Without 31 the records tab goes.
    QCOMPARE(svc_test::SetRolePermissions(1, {30}), 0);
    page.InitPage();
    QCOMPARE(page.TabWidget()->count(), 1);
    QCOMPARE(page.TabWidget()->tabText(0), QStringLiteral("Realtime Monitoring"));
    QVERIFY(page.RecordForm()->isHidden());
    QCOMPARE(svc_test::SetRolePermissions(1, {30, 31}), 0);
    page.InitPage();

    // Without 30 the tab goes, and what it ran stops.
    page.LiveForm()->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), MakeChnId(1, 101), wnd(5));
    QCOMPARE(subscribed(2).size(), 1);
    QCOMPARE(svc_test::SetRolePermissions(1, {31}), 0);
    page.InitPage();
    QCOMPARE(page.TabWidget()->count(), 1);
    QCOMPARE(page.TabWidget()->tabText(0), QStringLiteral("Detection Records"));
    QVERIFY(page.LiveForm()->isHidden());
    QVERIFY(subscribed(2).isEmpty());
}

void tst_MixDetectionLiveForm::pageCloseStopsOnlyItsPanes()
{
    MixDetectionForm page;
    QSignalSpy full(&page, &PageForm::sig_full_screen);
    page.InitPage();
    const CHN_ID lChn = MakeChnId(1, 101);
    QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, lChn, wnd(20)) != 0);
    page.LiveForm()->OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(2), lChn, wnd(21));
    page.OnPageClose();
    QVERIFY(subscribed(2).isEmpty());
    QCOMPARE(subscribed(0), QList<qint64>{lChn});
    QCOMPARE(page.TabWidget()->count(), 2);
    // The tab's full-screen notice reaches the page's signal.
    emit page.LiveForm()->sig_full_screen(TAB_PAGE_MIX_DETECTION, true);
    QCOMPARE(full.size(), 1);
}

QTEST_MAIN(tst_MixDetectionLiveForm)
#include "tst_mixdetection_liveform.moc"
