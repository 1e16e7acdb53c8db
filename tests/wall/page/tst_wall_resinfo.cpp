// The video-wall numbering list over the demo installation: number order,
// keyword and checks across reloads, which notices reload, the edit icon's
// zone on every row, the number editor's refusals and a failed wall query.

#include "wall/page/wall_resinfo.h"
#include "wall/page/wall_resmodelex.h"
#include "wall/page/wall_resviewex.h"

#include "favourites/chnlres_edit.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/searchedit.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Drives the wall numbering list against a demo service that is started before and stopped after
// each test, with three walls numbered 1, 2 and 10. Some helpers change the service or send its
// notices, others read the model, the view and the stored numbers. The usual path is a change or a
// press, the notice that follows, a wait until it is delivered, and then a comparison of rows,
// check marks and error notices. The number editor is modal and blocks the press that opens it, so
// an EditorDriver has to exist before that press and answers from a timer inside the editor's
// event loop.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Wall names of the demo site by id.
const char* const kMain = "Main Wall";
const char* const kLarge = "Large Wall";
const char* const kOperator = "Operator Wall";

// Asks the service directly and not the list under test, so callers compare against what is
// stored.
QList<CVideoWallInfo> serviceWalls()
{
    std::list<CVideoWallInfo> lst;
    svc()->VideoWallGetList(lst);
    return QList<CVideoWallInfo>(lst.begin(), lst.end());
}

// Works on a copy of the wall's record and sends it back whole with only the number changed. An
// unknown name gives -1, so a caller comparing with 0 fails on it as on a refusal. A successful
// change also makes the service send a notice that reloads open lists.
int setNumber(const char* szName, int nResId)
{
    for (CVideoWallInfo oWall : serviceWalls()) {
        if (oWall.strName == szName) {
            oWall.nResId = nResId;
            return svc()->WallResModifylement(oWall);
        }
    }
    return -1;
}

int numberOf(const char* szName)
{
    for (const CVideoWallInfo& oWall : serviceWalls()) {
        if (oWall.strName == szName)
            return oWall.nResId;
    }
    return -1;
}

// Reads the display text in the model's present row order, rows hidden by the keyword included;
// shownNames leaves those out.
QStringList column(const QAbstractItemModel* pModel, int nCol)
{
    QStringList lst;
    for (int r = 0; r < pModel->rowCount(); ++r)
        lst << pModel->index(r, nCol).data().toString();
    return lst;
}

// The keyword hides rows in the view and leaves them in the model, so the view has to be asked
// about each row.
QStringList shownNames(WallResInfo& oList)
{
    QStringList lst;
    for (int r = 0; r < oList.Model()->rowCount(); ++r) {
        if (!oList.View()->isRowHidden(r))
            lst << oList.Model()->index(r, WallResModelEx::kColName).data().toString();
    }
    return lst;
}

// nDx counts from the left edge of the row's operation cell. The row must be laid out and scrolled
// into view first, or the point falls outside the viewport.
QPoint iconPoint(QTableView* pView, int nRow, int nDx)
{
    const QRect rc = pView->visualRect(pView->model()->index(nRow, WallResModelEx::kColOperation));
    return QPoint(rc.left() + nDx, rc.center().y());
}

// The wait and processEvents together let the list react before this returns, so callers can
// compare at once. A failed check in here marks the test as failed but leaves only this helper.
void injectNotice(int nCode, tagEventGroup eGroup)
{
    CEventBean oEvent;
    oEvent.nType = nCode;
    svc_test::InjectEvent(oEvent, eGroup);
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
}

// Types the keyword into the list's keyword box as the operator does.
void typeKeyword(WallResInfo& oList, const QString& strKey)
{
    auto* pBox = oList.Search()->findChild<QLineEdit*>();
    // The focus event is sent by hand, so the box takes it even if the window system has not made
    // the window active.
    QFocusEvent oFocus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(pBox, &oFocus);
    // keyClicks sends a key press per character, so the box reports edits as it does for typing,
    // which setText() would not. For an empty keyword clear() does all the work.
    pBox->clear();
    QTest::keyClicks(pBox, strKey);
}

// Presses five pixels inside the first section. A header is a scroll area, so the click has to go
// to its viewport, and sectionViewportPosition allows for scrolling.
void pressCheckHeader(WallResInfo& oList)
{
    QHeaderView* pHeader = oList.View()->horizontalHeader();
    const QPoint pos(pHeader->sectionViewportPosition(0) + 5, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// Answers the number editor when it opens: types the text, presses OK and
// notes whether the editor stayed open; an editor still open is cancelled.
// With bPressOk false it only notes what the editor shows and cancels.
class EditorDriver
{
public:
    // Starts polling at once. The driver must outlive the click under test, since its timer fires
    // in the event loop that the editor runs during that click. The timer is a member, so the
    // connection that captures this ends with the driver.
    explicit EditorDriver(const QString& strText, bool bPressOk = true) : m_strText(strText), m_bPressOk(bPressOk)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    bool opened = false;
    bool stayedOpen = false;
    QString shownName;
    // Starts as true, so a test that expects a locked name fails unless Poll really saw the
    // editor.
    bool nameEditable = true;

private:
    void Poll()
    {
        // The cast gives null when no modal widget is up or when it is another kind, and the timer
        // simply tries again.
        auto* pDlg = qobject_cast<ChnlResEdit*>(QApplication::activeModalWidget());
        if (!pDlg || !pDlg->isVisible())
            return;
        // Stopped before the editor is touched, so an event loop run by the OK handler cannot
        // enter Poll a second time.
        m_timer.stop();
        opened = true;
        auto* pName = pDlg->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        shownName = pName->text();
        nameEditable = pName->isEnabled();
        if (!m_bPressOk) {
            pDlg->reject();
            return;
        }
        pDlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_2"))->setText(m_strText);
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // An accepted editor has closed by now, while a refused number leaves it up. It must then
        // be rejected here, or its event loop would not end and the test's click would not return.
        stayedOpen = pDlg->isVisible();
        if (stayedOpen)
            pDlg->reject();
    }

    QString m_strText;
    bool m_bPressOk = true;
    QTimer m_timer;
};

} // namespace

class tst_WallResInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numbersSortAsNumbers_data();
    void numbersSortAsNumbers();
    void keywordSurvivesReload();
    void checkHeaderChecksShownWalls();
    void checkHeaderKeepsNumberOrder();
    void reloadClearsChecks();
    void onlyWallNoticesReload_data();
    void onlyWallNoticesReload();
    void failedQueryShowsErrorAndEmptyList();
    void iconZone_data();
    void iconZone();
    void iconZoneOnEveryRow();
    void hoverForgottenOverEmptySpace();
    void destroyedWithFocusedKeywordBox();
    void editNumber_data();
    void editNumber();

private:
    demo_service::Fixture m_svc;
};

// Runs before each test and each data row, so a number stored by one row, such as the 7 in
// editNumber, is set back for the next.
void tst_WallResInfo::init()
{
    QCOMPARE(m_svc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    QCOMPARE(setNumber(kMain, 10), 0);
    QCOMPARE(setNumber(kLarge, 2), 0);
    QCOMPARE(setNumber(kOperator, 1), 0);
    // Lets the notices of the three changes pass now. Arriving later, they could reload a list
    // that a test has just built and clear its check marks.
    QVERIFY(svc_test::WaitForEvents());
}

void tst_WallResInfo::cleanup()
{
    m_svc.Stop();
}

void tst_WallResInfo::numbersSortAsNumbers_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("names");
    // Compared as text the numbers would come out as 1, 10, 2; only a comparison of numbers gives
    // 1, 2, 10.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << QStringList{"1", "2", "10"}
                               << QStringList{kOperator, kLarge, kMain};
    QTest::newRow("descending") << int(Qt::DescendingOrder) << QStringList{"10", "2", "1"}
                                << QStringList{kMain, kLarge, kOperator};
}

void tst_WallResInfo::numbersSortAsNumbers()
{
    QFETCH(int, order);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, names);
    WallResInfo oList;
    oList.Model()->sort(WallResModelEx::kColId, Qt::SortOrder(order));
    QCOMPARE(column(oList.Model(), WallResModelEx::kColId), ids);
    QCOMPARE(column(oList.Model(), WallResModelEx::kColName), names);
    // The panel's walls move with their rows.
    QCOMPARE(QString::fromStdString(oList.Walls().first().strName), names.first());
    // A reload keeps the order.
    injectNotice(EVENT_WALL_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER);
    QCOMPARE(column(oList.Model(), WallResModelEx::kColId), ids);
}

void tst_WallResInfo::keywordSurvivesReload()
{
    WallResInfo oList;
    oList.on_Filter(QStringLiteral("nothing like it"));
    QCOMPARE(shownNames(oList), QStringList());
    // Upper case on purpose: the keyword has to match "Large Wall" whatever the case.
    oList.on_Filter(QStringLiteral("LARGE"));
    QCOMPARE(shownNames(oList), QStringList{kLarge});
    // The 5 still sorts between 1 and 10, so the row keeps its place and the changed number shows
    // that the reload came. The notice arrives on its own time, hence the retry in the next check.
    QCOMPARE(setNumber(kLarge, 5), 0);
    QTRY_COMPARE(column(oList.Model(), WallResModelEx::kColId), (QStringList{"1", "5", "10"}));
    QCOMPARE(shownNames(oList), QStringList{kLarge});
    oList.on_Filter(QString());
    QCOMPARE(shownNames(oList), (QStringList{kOperator, kLarge, kMain}));
}

void tst_WallResInfo::checkHeaderChecksShownWalls()
{
    WallResInfo oList;
    oList.resize(800, 400);
    oList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oList));
    // In number order 1, 2, 10 the second wall is "Large Wall".
    const WALL_ID lLarge = oList.Walls().at(1).lWallId;
    typeKeyword(oList, QStringLiteral("large"));
    QCOMPARE(shownNames(oList), QStringList{kLarge});
    pressCheckHeader(oList);
    QCOMPARE(oList.Model()->CheckedIds(), QList<WALL_ID>{lLarge});
    // The filter does not renumber rows: "Large Wall" is the only one shown and is still model row
    // 1, while hidden row 0 must stay unchecked.
    QCOMPARE(oList.Model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(oList.Model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Every shown wall checked: the next press clears the marks.
    pressCheckHeader(oList);
    QCOMPARE(oList.Model()->CheckedIds().size(), 0);
    pressCheckHeader(oList);
    QCOMPARE(oList.Model()->CheckedIds().size(), 1);
    // Without a keyword every wall; then none.
    typeKeyword(oList, QString());
    pressCheckHeader(oList);
    QCOMPARE(oList.Model()->CheckedIds().size(), 3);
    pressCheckHeader(oList);
    QCOMPARE(oList.Model()->CheckedIds().size(), 0);
}

void tst_WallResInfo::checkHeaderKeepsNumberOrder()
{
    WallResInfo oList;
    oList.resize(800, 400);
    oList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oList));
    pressCheckHeader(oList);
    // In a table that sorts by its headers, a press makes the pressed section the sort column. The
    // press on the check column must not, or the reload below would lose the number order.
    QCOMPARE(oList.Model()->GetSortColumn(), int(WallResModelEx::kColId));
    injectNotice(EVENT_WALL_CHANGED, EVENT_GROUP_WALL);
    QCOMPARE(column(oList.Model(), WallResModelEx::kColId), (QStringList{"1", "2", "10"}));
}

void tst_WallResInfo::reloadClearsChecks()
{
    WallResInfo oList;
    oList.Model()->setData(oList.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    oList.Model()->setData(oList.Model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(oList.Model()->CheckedIds().size(), 2);
    oList.Model()->setData(oList.Model()->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(oList.Model()->CheckedIds(), QList<WALL_ID>{oList.Walls().at(0).lWallId});
    // No wall has changed here, so the reload alone is what drops the remaining mark.
    injectNotice(EVENT_WALL_CHANGED, EVENT_GROUP_WALL);
    QCOMPARE(oList.Model()->CheckedIds().size(), 0);
    QCOMPARE(oList.Model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// A wall query armed to fail tells whether a notice reloaded the list.
void tst_WallResInfo::onlyWallNoticesReload_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("reloads");
    // Each of the two groups has a code that reloads the list and codes that do not, so the list
    // cannot decide by the group alone.
    QTest::newRow("45 wall changed") << int(EVENT_WALL_CHANGED) << int(EVENT_GROUP_WALL) << true;
    QTest::newRow("82 wall numbers") << int(EVENT_WALL_NUMBERS_CHANGED) << int(EVENT_GROUP_RES_NUMBER) << true;
    QTest::newRow("46 other wall notice") << int(EVENT_WALL_CHANGED_2) << int(EVENT_GROUP_WALL) << false;
    QTest::newRow("48 wall audio") << int(EVENT_WALL_AUDIO_CHANGED) << int(EVENT_GROUP_WALL) << false;
    QTest::newRow("81 channel numbers") << int(EVENT_CHANNEL_NUMBERS_CHANGED) << int(EVENT_GROUP_RES_NUMBER)
                                        << false;
    QTest::newRow("83 sequence numbers") << int(EVENT_SEQUENCE_NUMBERS_CHANGED) << int(EVENT_GROUP_RES_NUMBER)
                                         << false;
}

void tst_WallResInfo::onlyWallNoticesReload()
{
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(bool, reloads);
    WallResInfo oList;
    oList.Model()->setData(oList.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    test_notices::Notices notices;
    // Armed only after the list is built, because building it already queries the walls and would
    // meet the failure itself.
    svc_test::FailOperation("VideoWallGetList", SVC_ERR_DB_OPERATE, 1);
    injectNotice(code, tagEventGroup(group));
    // A reload runs into the failure and leaves 0 walls, 0 marks and 1 notice. Without a reload
    // the 3 walls and the mark set above stay, and nothing is shown.
    QCOMPARE(oList.Walls().size(), reloads ? 0 : 3);
    QCOMPARE(oList.Model()->CheckedIds().size(), reloads ? 0 : 1);
    QCOMPARE(notices.Count(), reloads ? 1 : 0);
}

void tst_WallResInfo::failedQueryShowsErrorAndEmptyList()
{
    // The capture has to exist before the list, since the failing query runs while the list is
    // being constructed.
    test_notices::Notices notices;
    svc_test::FailOperation("VideoWallGetList", SVC_ERR_DB_OPERATE, 1);
    WallResInfo oList;
    QCOMPARE(oList.Model()->rowCount(), 0);
    const QList<PopMsg> shown = notices.All();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().lType, 0);
    QCOMPARE(shown.front().strMsg, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE));
    // The next wall notice loads the walls again.
    injectNotice(EVENT_WALL_CHANGED, EVENT_GROUP_WALL);
    QCOMPARE(oList.Model()->rowCount(), 3);
}

void tst_WallResInfo::iconZone_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("hit");
    // Offsets run from the left edge of the operation cell. The edges 100 and 116 miss, so the
    // zone is 101 to 115, 15 pixels wide.
    QTest::newRow("left of the icon") << 50 << false;
    QTest::newRow("icon's left edge") << 100 << false;
    QTest::newRow("just inside left") << 101 << true;
    QTest::newRow("middle") << 108 << true;
    QTest::newRow("just inside right") << 115 << true;
    QTest::newRow("icon's right edge") << 116 << false;
    QTest::newRow("right of the icon") << 150 << false;
}

void tst_WallResInfo::iconZone()
{
    QFETCH(int, dx);
    QFETCH(bool, hit);
    WallResInfo oList;
    oList.resize(800, 400);
    oList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oList));
    WallResViewEx* pView = oList.View();
    QSignalSpy edit(pView, &WallResViewEx::editWallInfo);
    const QPoint pos = iconPoint(pView, 2, dx);
    QMouseEvent oMove(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oMove);
    QCOMPARE(pView->cursor().shape(), hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The right button is tried first, while the count is still zero, and must not open the editor
    // even inside the zone.
    QTest::mouseClick(pView->viewport(), Qt::RightButton, Qt::NoModifier, pos);
    QCOMPARE(edit.count(), 0);
    if (hit) {
        // The row's editor opens; cancelling it changes nothing.
        EditorDriver driver(QString(), false);
        // The click returns only when the editor has closed again, so the driver's fields are
        // filled in by the next line.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QVERIFY(driver.opened);
        QCOMPARE(driver.shownName, QString::fromLatin1(kMain));
    } else {
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    QCOMPARE(edit.count(), hit ? 1 : 0);
    if (hit)
        QCOMPARE(edit.first().at(0).toInt(), 2);
}

// Far more rows than the list once kept icon rectangles for: every row's
// icon answers from the row's own cell.
void tst_WallResInfo::iconZoneOnEveryRow()
{
    // The view stands alone on a plain model, so no editor answers editWallInfo and the clicks
    // need no driver.
    QStandardItemModel oModel(400, WallResModelEx::kColCount);
    WallResViewEx oView;
    oView.setModel(&oModel);
    oView.resize(600, 300);
    oView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oView));
    QSignalSpy edit(&oView, &WallResViewEx::editWallInfo);
    for (int nRow : {0, 299, 300, 399}) {
        // Must come before iconPoint, which takes the cell's present place in the viewport.
        oView.scrollTo(oModel.index(nRow, WallResModelEx::kColOperation));
        const QPoint pos = iconPoint(&oView, nRow, 108);
        QCOMPARE(oView.EditIconRowAt(pos), nRow);
        QTest::mouseClick(oView.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(edit.last().at(0).toInt(), nRow);
        QCOMPARE(oView.EditIconRowAt(iconPoint(&oView, nRow, 90)), -1);
    }
    // One signal for each of the four clicks; the EditIconRowAt calls add none.
    QCOMPARE(edit.count(), 4);
}

void tst_WallResInfo::hoverForgottenOverEmptySpace()
{
    WallResInfo oList;
    oList.resize(800, 400);
    oList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oList));
    WallResViewEx* pView = oList.View();
    oList.mouseEnterTableView(oList.Model()->index(1, 1));
    QCOMPARE(oList.Model()->GetHoverRow(), 1);
    const QRect rcLast = pView->visualRect(oList.Model()->index(2, 1));
    const QPoint below(rcLast.center().x(), rcLast.bottom() + 40);
    // Checks the test's own premise, that the point 40 pixels under the last row belongs to no
    // cell.
    QVERIFY(!pView->indexAt(below).isValid());
    QMouseEvent oMove(QEvent::MouseMove, below, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oMove);
    // Item views do not emit entered() over empty space, so the mouse move itself has to reset the
    // hover row to -1.
    QCOMPARE(oList.Model()->GetHoverRow(), -1);
}

// The keyword box gives up its focus while the list is being destroyed;
// the list must not filter its already deleted model then.
void tst_WallResInfo::destroyedWithFocusedKeywordBox()
{
    auto* pList = new WallResInfo;
    pList->show();
    QVERIFY(QTest::qWaitForWindowExposed(pList));
    // A widget gets the keyboard focus only in the active window. The focus has to be there before
    // the delete, or the box would have none to give up.
    QApplication::setActiveWindow(pList);
    auto* pBox = pList->Search()->findChild<QLineEdit*>();
    pBox->setFocus();
    QTRY_VERIFY(pBox->hasFocus());
    QPointer<WallResInfo> pGuard(pList);
    delete pList;
    // Getting here at all is the real check; the guard only confirms that the list is gone.
    QVERIFY(pGuard.isNull());
}

// Editing the number of "Operator Wall" (number 1, first row).
void tst_WallResInfo::editNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("stayedOpen");
    QTest::addColumn<int>("stored");
    const QString strRefused = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE);
    // 1 is in use, but by the edited wall itself, so it is accepted, while 10 belongs to "Main
    // Wall" and is refused. Each refusal keeps the editor open and leaves 1 stored.
    QTest::newRow("unchanged number") << "1" << false << QStringList() << false << 1;
    QTest::newRow("new number") << "7" << false << QStringList() << false << 7;
    QTest::newRow("empty") << "" << false << QStringList{"The Resource ID cannot be empty."} << true << 1;
    QTest::newRow("another wall's number") << "10" << false << QStringList{"The ID already exists."} << true << 1;
    QTest::newRow("refused by the service") << "7" << true << QStringList{strRefused} << true << 1;
}

void tst_WallResInfo::editNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, refuse);
    QFETCH(QStringList, notices);
    QFETCH(bool, stayedOpen);
    QFETCH(int, stored);
    WallResInfo oList;
    oList.resize(800, 400);
    oList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oList));
    test_notices::Notices shown;
    // Armed after init, whose own number changes go through the same operation.
    if (refuse)
        svc_test::FailOperation("WallResModifylement", SVC_ERR_DB_OPERATE, 1);
    EditorDriver driver(text);
    QTest::mouseClick(oList.View()->viewport(), Qt::LeftButton, Qt::NoModifier, iconPoint(oList.View(), 0, 108));
    QVERIFY(driver.opened);
    QCOMPARE(driver.shownName, QString::fromLatin1(kOperator));
    QVERIFY(!driver.nameEditable);
    QCOMPARE(driver.stayedOpen, stayedOpen);
    QCOMPARE(shown.Texts(), notices);
    QCOMPARE(numberOf(kOperator), stored);
    // The press on the row checked it; a reload would drop the mark.
    if (!stayedOpen) {
        // Saved: the service's notice reloads the list.
        QTRY_COMPARE(oList.Model()->CheckedIds().size(), 0);
        // The wait above covers the unchanged number too: pressing OK on 1 must also lead to a
        // reload.
        QVERIFY(column(oList.Model(), WallResModelEx::kColId).contains(QString::number(stored)));
    } else {
        // Pending events are let through first; otherwise the mark could still be there just
        // because a reload had not arrived yet.
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        QCOMPARE(oList.Model()->CheckedIds().size(), 1);
    }
}

QTEST_MAIN(tst_WallResInfo)
#include "tst_wall_resinfo.moc"
