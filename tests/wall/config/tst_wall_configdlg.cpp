// The wall editor on the card site: default names, size limits, storing an
// edit only after the service took it, operator walls keeping their group,
// and the format choice going back to the previous entry when refused.

#include "wall/config/wall_configdlg.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_wnd.h"
#include "widgets/inputs/customedit.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/notices_capture.h"
#include "tests/wall/wallcfg_test_util.h"

#include "framework/txt_errcode.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include "widgets/buttons/customcheck.h"

#include <QtTest>

#include <memory>

using namespace wallcfg_test;

namespace {

// Answers modal boxes while alive: the question box with OK (or Cancel),
// any other modal dialog (the custom timing) with reject.
class ModalAnswer
{
public:
    // Modal boxes open in a nested event loop while the test function is blocked, so the answer
    // has to come from a timer. Create the object before the action that opens the box; afterwards
    // it is too late.
    explicit ModalAnswer(bool bOk)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, bOk] {
            auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No modal dialog yet, or one that is not shown yet: the next tick, 5 ms later, looks
            // again.
            if (!pBox || !pBox->isVisible())
                return;
            // Boxes are told apart by class name, so renaming either dialog class would leave it
            // unanswered and the test waiting.
            if (pBox->inherits("MyMessagBox"))
            {
                // Counted per tick, so a box that stayed open after its answer would be counted
                // again. The format test expects exactly 1.
                ++questions;
                if (bOk)
                    pBox->accept();
                else
                    pBox->reject();
                if (QPushButton* pBtn = pBox->findChild<QPushButton*>(bOk ? QStringLiteral("btnOk")
                                                                          : QStringLiteral("btnCancel")))
                    pBtn->click();
            }
            else if (pBox->inherits("WallCustomFmt"))
            {
                // The custom timing is cancelled whatever bOk says; bOk concerns the question box
                // only.
                ++customRuns;
                pBox->reject();
            }
        });
        m_timer.start();
    }
    int questions = 0;
    int customRuns = 0;

private:
    QTimer m_timer;
};

// The operator wall with outputs on its two screens.
int BindOperatorWall()
{
    // Starts from the stored record and replaces only the bindings: output 5 on screen 1 and
    // output 6 on screen 2. It writes through the service and not the dialog, so it must run
    // before the dialog is opened on that wall. Returns the service's code, 0 when stored.
    CVideoWallInfo oWall = WallOf(kOperatorWall);
    oWall.mapBind.clear();
    oWall.mapBind[1].lChnId = SpareOutput(5);
    oWall.mapBind[2].lChnId = SpareOutput(6);
    return CServiceManager::GetInstance()->VideoWallEditWall(oWall);
}

// Looks the text up by code, so the tests compare with what the program itself would show for that
// code.
QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

// Ids stay in the order the service lists them. Tests compare whole lists, so both a replaced
// window and a changed order would show.
std::list<int> WindowIds(WALL_ID lWallId)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd);
    std::list<int> lstId;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
        lstId.push_back(oWnd.m_nWndId);
    return lstId;
}

} // namespace

// The cases store real edits, so the service is started and stopped around every data row. A
// dialog is built from the wall's kind, a canvas or null, and a wall id, with -1 for a new wall.
// Most cases never run exec(): they use the widgets directly and read result(), which stays 0
// unless the dialog accepts.
class tst_WallConfigDlg : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;

    static QPushButton* OkButton(WallConfigDlg& dlg) { return dlg.findChild<QPushButton*>(QStringLiteral("btnOk")); }
    static CustomEdit* Edit(WallConfigDlg& dlg, const char* pName)
    {
        return dlg.findChild<CustomEdit*>(QString::fromLatin1(pName));
    }
    static WallWnd* Grid(WallConfigDlg& dlg) { return dlg.findChild<WallWnd*>(); }
    // The operator picks the decoder in the decoder panel's list.
    static bool PickDecoder(WallConfigDlg& dlg, DEV_ID lDevId)
    {
        QComboBox* pCombo = Combo(dlg, "cbxDevType");
        // A missing list and a decoder that is not in it both end as -1, and the caller gets
        // false.
        const int nIndex = pCombo ? pCombo->findData(QVariant::fromValue<qint64>(lDevId)) : -1;
        if (nIndex < 0)
            return false;
        pCombo->setCurrentIndex(nIndex);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // it is emitted here to act as the operator.
        emit pCombo->activated(nIndex);
        return true;
    }
    static QComboBox* Combo(WallConfigDlg& dlg, const char* pName)
    {
        return dlg.findChild<QComboBox*>(QString::fromLatin1(pName));
    }

private slots:
    void init() { QCOMPARE(m_oSvc.Start(), 0); }
    void cleanup() { m_oSvc.Stop(); }

    void defaultName_data();
    void defaultName();
    void sizeLimits_data();
    void sizeLimits();
    void decoderChangeSaysWhySizeChanges();
    void decoderKeepsASizeItDrives_data();
    void decoderKeepsASizeItDrives();
    void decoderWithoutFreeOutputSaysSo();
    void saveRefusals_data();
    void saveRefusals();
    void editStoresThenRewritesWindows();
    void editTakesWindowsOutOfSequences();
    void refusedEditKeepsWall_data();
    void refusedEditKeepsWall();
    void operatorWallKeepsGroup();
    void operatorWallRenumbered();
    void keysDoNotClose();
    void refusedFormatChangeRestoresEntry_data();
    void refusedFormatChangeRestoresEntry();
    void outputLocating_data();
    void outputLocating();
    void outputLocatingFailure();
};

void tst_WallConfigDlg::defaultName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("renameWall1");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first decoder wall") << 0 << QString() << "Video Wall 1";
    QTest::newRow("number 1 taken") << 0 << "Video Wall 1" << "Video Wall 2";
    // Names are compared with case, so "video wall 1" does not take the number 1 away from "Video
    // Wall 1".
    QTest::newRow("case differs") << 0 << "video wall 1" << "Video Wall 1";
    // The name is given to a decoder wall and still pushes the operator wall's default to number
    // 2: names are unique across the kinds of wall.
    QTest::newRow("operator wall") << 3 << "Operator Wall 1" << "Operator Wall 2";
}

void tst_WallConfigDlg::defaultName()
{
    QFETCH(int, kind);
    QFETCH(QString, renameWall1);
    QFETCH(QString, expected);
    // The rename has to be stored before the dialog opens, because the default name is chosen
    // while the dialog is built.
    if (!renameWall1.isEmpty())
    {
        CVideoWallInfo oWall = WallOf(kDecoderWall);
        oWall.strName = renameWall1.toStdString();
        QCOMPARE(CServiceManager::GetInstance()->VideoWallEditWall(oWall), 0);
    }
    test_notices::Notices notices;
    WallConfigDlg dlg(kind, nullptr, -1);
    QCOMPARE(Edit(dlg, "oNameEdit")->text(), expected);
    QCOMPARE(QString::fromStdString(dlg.GetWallInfo().strName), expected);
}

void tst_WallConfigDlg::sizeLimits_data()
{
    // Expected values below zero are markers: -1 means the size stays as it was, -2 means the
    // columns are held to the limit the rows leave.
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("expectRows");
    QTest::addColumn<int>("expectCols");
    // the demo capability limits rows x columns (read in the test)
    QTest::newRow("zero rows changes nothing") << "0" << "" << -1 << -1;
    QTest::newRow("rows beyond the limit") << "999" << "" << -1 << -1;
    QTest::newRow("two by three") << "2" << "3" << 2 << 3;
    // Were nMaxScreens 36, four rows would leave 36 / 4 = 9 columns for the typed 999.
    QTest::newRow("columns clamped by rows") << "4" << "999" << 4 << -2;
}

void tst_WallConfigDlg::sizeLimits()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(int, expectRows);
    QFETCH(int, expectCols);
    CVideoWallInfo oEmpty;
    CRXCCapability oCap;
    // The limits are read from the service for an empty wall record, so the test follows the
    // capability of the demo site and holds no fixed maximum.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetCap(oEmpty, oCap), 0);
    test_notices::Notices notices;
    WallConfigDlg dlg(0, nullptr, -1);
    const CVideoWallInfo oBefore = dlg.GetWallInfo();
    // Rows go in before columns because the column limit is worked out from the rows.
    Edit(dlg, "oRow")->setText(rows);
    if (!columns.isEmpty())
        Edit(dlg, "oColumn")->setText(columns);
    const CVideoWallInfo oAfter = dlg.GetWallInfo();
    QCOMPARE(oAfter.nRows, expectRows == -1 ? oBefore.nRows : expectRows);
    if (expectCols == -2)
    {
        // the limit left by the rows
        const int nLimit = oCap.nMaxScreens != 0 ? oCap.nMaxScreens / expectRows : oCap.nMaxColumns;
        QVERIFY(oAfter.nColumns <= nLimit);
        // The edit's own upper bound must follow the rows as well, not just the value stored in
        // the wall record.
        QCOMPARE(Edit(dlg, "oColumn")->GetUpperBound(), quint64(nLimit));
    }
    else
    {
        QCOMPARE(oAfter.nColumns, expectCols == -1 ? oBefore.nColumns : expectCols);
    }
    // A screen limit of 0 means there is none to check. The product is formed in 64 bits so that
    // large sizes cannot overflow.
    if (oCap.nMaxScreens != 0)
        QVERIFY(qint64(oAfter.nRows) * oAfter.nColumns <= oCap.nMaxScreens);
    // row heights: one per row of the screen height, none while it is unset
    QCOMPARE(oAfter.lstRowHeight.size(), oAfter.szScreen.height() > 0 ? oAfter.nRows : 0);
    for (int nHeight : oAfter.lstRowHeight)
        QVERIFY(nHeight > 0);
}

// Another decoder for a new wall proposes the size its free outputs give;
// a size the operator had typed that changes is explained.
void tst_WallConfigDlg::decoderChangeSaysWhySizeChanges()
{
    WallConfigDlg dlg(1, nullptr, -1);
    // More screens than the decoder's four free outputs.
    Edit(dlg, "oRow")->setText(QStringLiteral("3"));
    Edit(dlg, "oColumn")->setText(QStringLiteral("2"));
    QCOMPARE(dlg.GetWallInfo().nRows, 3);
    // The capture begins after the typing, so only what the decoder change says is counted.
    test_notices::Notices notices;
    dlg.OnRXCDevChanged(301);
    const CVideoWallInfo oAfter = dlg.GetWallInfo();
    // The proposed size is not fixed here; it is read back from the dialog and used to build the
    // expected end of the notice.
    QVERIFY(oAfter.nRows != 3 || oAfter.nColumns != 2);
    const QStringList lstTexts = notices.Texts();
    QCOMPARE(lstTexts.size(), 1);
    QVERIFY2(lstTexts.first().startsWith(QStringLiteral("The decoder has ")), qPrintable(lstTexts.first()));
    QVERIFY(lstTexts.first().endsWith(QStringLiteral("the size is now %1 X %2.").arg(oAfter.nRows).arg(oAfter.nColumns)));
    // The same decoder again keeps the size and says nothing.
    test_notices::Notices quiet;
    dlg.OnRXCDevChanged(301);
    QCOMPARE(dlg.GetWallInfo().nRows, oAfter.nRows);
    QVERIFY(quiet.Texts().isEmpty());
}

void tst_WallConfigDlg::decoderKeepsASizeItDrives_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("kept");
    // The spare decoder has four free outputs.
    QTest::newRow("3 x 1 fits") << 3 << 1 << true;
    // Exactly at the limit: 2 x 2 needs all four outputs, while 3 x 2 in the next row needs six.
    QTest::newRow("2 x 2 fits") << 2 << 2 << true;
    QTest::newRow("3 x 2 does not") << 3 << 2 << false;
}

// A size the decoder's free outputs drive stays when the decoder is
// chosen, bound output by output; a larger one changes, and says why.
void tst_WallConfigDlg::decoderKeepsASizeItDrives()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, kept);
    WallConfigDlg dlg(1, nullptr, -1);
    // Another decoder is chosen first, so that picking the spare one below is a real change made
    // after the size was typed.
    QVERIFY(PickDecoder(dlg, 301));
    Edit(dlg, "oRow")->setText(QString::number(rows));
    Edit(dlg, "oColumn")->setText(QString::number(columns));
    test_notices::Notices notices;
    QVERIFY(PickDecoder(dlg, kSpareDecoder));
    const CVideoWallInfo oAfter = dlg.GetWallInfo();
    if (kept) {
        QCOMPARE(oAfter.nRows, rows);
        QCOMPARE(oAfter.nColumns, columns);
        QCOMPARE(Edit(dlg, "oRow")->text(), QString::number(rows));
        QVERIFY2(notices.Texts().isEmpty(), qPrintable(notices.Texts().join(QLatin1Char('|'))));
    } else {
        // Only the limit is checked, because the dialog is free to choose any size of up to four
        // screens.
        QVERIFY(qint64(oAfter.nRows) * oAfter.nColumns <= 4);
        QCOMPARE(notices.Texts().size(), 1);
        QCOMPARE(notices.Texts().first(), QStringLiteral("The decoder has 4 free outputs: the size is now %1 X %2.")
                                              .arg(oAfter.nRows)
                                              .arg(oAfter.nColumns));
    }
}

// Every output of Decoder 2 drives its wall: a new wall there says so, both
// when it is chosen and on OK, instead of only asking for bindings.
void tst_WallConfigDlg::decoderWithoutFreeOutputSaysSo()
{
    WallConfigDlg dlg(1, nullptr, -1);
    Edit(dlg, "oNameEdit")->setText(QStringLiteral("New"));
    Edit(dlg, "oRow")->setText(QStringLiteral("3"));
    Edit(dlg, "oColumn")->setText(QStringLiteral("1"));
    test_notices::Notices notices;
    QVERIFY(PickDecoder(dlg, 302));
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The decoder has no free output: the size is now 1 X 1.")});
    // With no free output there is nothing the dialog could have bound on its own.
    QVERIFY(Grid(dlg)->GetBoundChannels().empty());
    test_notices::Notices onOk;
    OkButton(dlg)->click();
    // The dialog stayed open: accepting would have set the result to 1.
    QCOMPARE(dlg.result(), 0);
    QVERIFY2(onOk.Texts().contains(QStringLiteral("The decoder has no free output.")),
             qPrintable(onOk.Texts().join(QLatin1Char('|'))));
}

void tst_WallConfigDlg::saveRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unbind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty name") << "" << false << "Please enter the video wall name.";
    QTest::newRow("nothing bound") << "New" << true << "Please bind decoding channel(s).";
}

void tst_WallConfigDlg::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, unbind);
    QFETCH(QString, notice);
    std::list<CVideoWallInfo> lstBefore;
    CServiceManager::GetInstance()->VideoWallGetList(lstBefore);
    test_notices::Notices notices;
    WallConfigDlg dlg(0, nullptr, -1);
    // A format is already chosen in a new wall, so a missing format cannot be what stops the save.
    QVERIFY(Combo(dlg, "cbxResolution")->currentIndex() >= 0);
    Edit(dlg, "oNameEdit")->setText(name);
    Edit(dlg, "oRow")->setText(QStringLiteral("2"));
    Edit(dlg, "oColumn")->setText(QStringLiteral("2"));
    // Unbinding comes after the size is typed, because the dialog binds free outputs on its own.
    // Where nothing is unbound, the check makes sure the empty name is the only thing wrong.
    if (unbind)
        Grid(dlg)->UnbindAll();
    else
        QVERIFY(!Grid(dlg)->GetBoundChannels().empty()); // auto-bind
    OkButton(dlg)->click();
    QCOMPARE(dlg.result(), 0);
    QVERIFY2(notices.Texts().contains(notice), qPrintable(notices.Texts().join(QLatin1Char('|'))));
    std::list<CVideoWallInfo> lstAfter;
    CServiceManager::GetInstance()->VideoWallGetList(lstAfter);
    // The same number of walls before and after shows that the refused save stored nothing.
    QCOMPARE(lstAfter.size(), lstBefore.size());
}

void tst_WallConfigDlg::editStoresThenRewritesWindows()
{
    test_notices::Notices notices;
    WallConfigDlg dlg(2, nullptr, kCardWall);
    Edit(dlg, "oNameEdit")->setText(QStringLiteral("Card Wall B"));
    OkButton(dlg)->click();
    QCOMPARE(notices.Texts(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Read back from the service and not from the dialog, so this is what was really stored.
    const CVideoWallInfo oStored = WallOf(kCardWall);
    QCOMPARE(QString::fromStdString(oStored.strName), QStringLiteral("Card Wall B"));
    // Changing only the name must leave all four bindings in place.
    QCOMPARE(int(oStored.mapBind.size()), 4);
    // one window per bound screen
    QCOMPARE(int(WindowIds(kCardWall).size()), 4);
}

void tst_WallConfigDlg::editTakesWindowsOutOfSequences()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall = WallOf(kRxcWall);
    CRXCCapability oCap;
    QCOMPARE(pSvc->VideoWallGetCap(oWall, oCap), 0);
    WallScene oCanvas(true);
    oCanvas.SetSceneMode(1);
    oCanvas.resize(600, 600);
    // The canvas needs the wall and its capability before it can load the scene. It is also
    // declared before the dialog, which is given a pointer to it, and so outlives it.
    oCanvas.SetWallInfo(oWall, oCap);
    oCanvas.LoadCurScene();
    const std::list<int> lstWnd = WindowIds(kRxcWall);
    QVERIFY(!lstWnd.empty());
    // Makes sure the canvas has really loaded the wall's windows before a sequence is put on one
    // of them.
    QCOMPARE(oCanvas.GetScreenList().size(), int(lstWnd.size()));
    // the canvas runs a sequence on the wall's first window
    CVideoWallScene oScene = oCanvas.GetCurScene();
    CPatrolSceneWndsBindInfo oBind;
    // The binding id 7 is chosen here and serves only to find the binding again. The two counts
    // are kept equal to the lengths of their lists by hand.
    oBind.lBindId = 7;
    oBind.lSeqId = 1;
    oBind.lstWndId = {lstWnd.front()};
    oBind.nWndCount = 1;
    oScene.m_lstPatrol = {oBind};
    oScene.m_nPatrolCount = 1;
    oCanvas.SetScene(oScene);
    // The binding has to be found now; otherwise not finding it after the edit would prove
    // nothing.
    QCOMPARE(oCanvas.GetPatrolBindInfo(7, oBind), 0);

    test_notices::Notices notices;
    WallConfigDlg dlg(1, &oCanvas, kRxcWall);
    // Nothing was edited: pressing OK alone is enough to delete the wall's windows and write new
    // ones.
    OkButton(dlg)->click();
    QCOMPARE(notices.Texts(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // the deleted windows left their binding, which went with its last window
    CPatrolSceneWndsBindInfo oLeft;
    // -1 means the binding is no longer there. The sequence ran on a single window, so deleting
    // that window emptied it.
    QCOMPARE(oCanvas.GetPatrolBindInfo(7, oLeft), -1);
    QCOMPARE(oCanvas.GetCurScene().m_nPatrolCount, 0);
}

void tst_WallConfigDlg::refusedEditKeepsWall_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("code");
    QTest::newRow("edit refused") << "VideoWallEditWall" << 14;
    QTest::newRow("existence check fails") << "VideoWallCheckWallExist" << 8;
}

void tst_WallConfigDlg::refusedEditKeepsWall()
{
    QFETCH(QString, operation);
    QFETCH(int, code);
    const CVideoWallInfo oBefore = WallOf(kRxcWall);
    const std::list<int> lstWndBefore = WindowIds(kRxcWall);
    QVERIFY(!lstWndBefore.empty());
    test_notices::Notices notices;
    WallConfigDlg dlg(1, nullptr, kRxcWall);
    Edit(dlg, "oNameEdit")->setText(QStringLiteral("Renamed"));
    // The failure is switched on only after the dialog has loaded, and off again before the state
    // is read back, so it hits nothing but the save.
    svc_test::FailOperation(operation.toLatin1().constData(), code);
    OkButton(dlg)->click();
    svc_test::ClearFailures();
    QCOMPARE(dlg.result(), 0);
    QVERIFY2(notices.Texts().contains(ErrText(code)), qPrintable(notices.Texts().join('|')));
    // The same ids as before show that no window was deleted or rewritten before the service had
    // agreed to the edit.
    QCOMPARE(WindowIds(kRxcWall), lstWndBefore);
    const CVideoWallInfo oAfter = WallOf(kRxcWall);
    QCOMPARE(oAfter.strName, oBefore.strName);
    QCOMPARE(oAfter.mapBind.size(), oBefore.mapBind.size());
}

void tst_WallConfigDlg::operatorWallKeepsGroup()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The site's operator wall has a screen without output, so both screens are bound first to
    // give the dialog a wall it can save.
    QCOMPARE(BindOperatorWall(), 0);
    // The wall's own id is what gets listed under group 12; the dialog must preselect that group
    // and keep it on saving.
    QCOMPARE(pSvc->AvAddChnsByOrg(12, QSet<qint64>{kOperatorWall}), 0);
    test_notices::Notices notices;
    WallConfigDlg dlg(3, nullptr, kOperatorWall);
    QComboBox* pGroup = Combo(dlg, "cbxGroup");
    // With at least two groups to choose from, showing group 12 is not just the effect of a single
    // entry.
    QVERIFY(pGroup->count() >= 2);
    QCOMPARE(pGroup->currentData().toLongLong(), qint64(12));
    OkButton(dlg)->click();
    QVERIFY2(notices.Texts().isEmpty(), qPrintable(notices.Texts().join(QLatin1Char('|'))));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    qint64 lGroup = 0;
    QCOMPARE(pSvc->VideoWallGetKVMGroup(kOperatorWall, lGroup), 0);
    QCOMPARE(lGroup, qint64(12));
    const CVideoWallInfo oWall = WallOf(kOperatorWall);
    // The wall goes back at its own 1 x 2 size and not at the size of the editing grid.
    QCOMPARE(oWall.nRows, 1);
    QCOMPARE(oWall.nColumns, 2);
    QCOMPARE(int(oWall.mapBind.size()), 2);
}

void tst_WallConfigDlg::operatorWallRenumbered()
{
    // the stored 1 x 2 wall shows on the wider editing grid and is stored
    // back with its own column count
    QCOMPARE(BindOperatorWall(), 0);
    const CVideoWallInfo oBefore = WallOf(kOperatorWall);
    WallConfigDlg dlg(3, nullptr, kOperatorWall);
    const CVideoWallInfo oEdited = dlg.GetWallInfo();
    QCOMPARE(oEdited.nColumns, int(WallWnd::OPERATOR_GRID_COLS));
    QCOMPARE(oEdited.nRows, int(WallWnd::OPERATOR_GRID_ROWS));
    std::map<qint64, CVideoWallBindInfo> mapBind;
    int nRows = 1;
    int nCols = 1;
    Grid(dlg)->GetBindInfo(mapBind, nRows, nCols);
    QCOMPARE(int(mapBind.size()), 2);
    // On the wider grid the two bound screens must still be reported under the stored wall's
    // numbers 1 and 2.
    QVERIFY(mapBind.count(1) && mapBind.count(2));
    OkButton(dlg)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CVideoWallInfo oAfter = WallOf(kOperatorWall);
    QCOMPARE(oAfter.nColumns, 2);
    QCOMPARE(oAfter.mapBind.at(1).lChnId, oBefore.mapBind.at(1).lChnId);
    QCOMPARE(oAfter.mapBind.at(2).lChnId, oBefore.mapBind.at(2).lChnId);
}

void tst_WallConfigDlg::keysDoNotClose()
{
    WallConfigDlg dlg(0, nullptr, -1);
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QTest::keyClick(&dlg, Qt::Key_Return);
        // The extra 20 ms let a close set off by either key take effect first. Only a dialog that
        // is still open gets 7, so any other code means that a key closed it.
        QTimer::singleShot(20, [&] {
            if (dlg.isVisible())
                dlg.done(7);
        });
    });
    QCOMPARE(dlg.exec(), 7);
    // The same dialog is run a second time to show that closing by the title still works and
    // returns 0.
    QTimer::singleShot(0, &dlg, &WallConfigDlg::OnCloseWindow);
    QCOMPARE(dlg.exec(), 0);
}

void tst_WallConfigDlg::refusedFormatChangeRestoresEntry_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("custom");
    QTest::newRow("question refused") << false << false;
    // Here the question is confirmed, and it is the custom timing dialog opened after it that gets
    // cancelled.
    QTest::newRow("custom timing cancelled") << true << true;
}

void tst_WallConfigDlg::refusedFormatChangeRestoresEntry()
{
    QFETCH(bool, confirm);
    QFETCH(bool, custom);
    test_notices::Notices notices;
    // an edited RXC wall on the unit with custom timing: the stored format shows
    WallConfigDlg dlg(1, nullptr, kRxcWall);
    QComboBox* pFmt = Combo(dlg, "cbxResolution");
    const int nStored = pFmt->currentIndex();
    QVERIFY(nStored >= 0);
    // The stored format has to be the entry shown, since both rows expect the list to come back to
    // it.
    QCOMPARE(pFmt->itemData(nStored).toInt(), 20);
    std::map<qint64, CVideoWallBindInfo> mapBefore;
    int nRows = 1;
    int nCols = 1;
    Grid(dlg)->GetBindInfo(mapBefore, nRows, nCols);
    QVERIFY(!mapBefore.empty());

    int nTarget = -1;
    for (int i = 0; i < pFmt->count(); ++i)
    {
        const int nFmt = pFmt->itemData(i).toInt();
        // The custom row needs the entry with value 100, the other row any entry besides it and
        // the stored one. The loop does not stop at a match, so the last one is used.
        if (i != nStored && (custom ? nFmt == 100 : nFmt != 100))
            nTarget = i;
    }
    QVERIFY(nTarget >= 0);
    // Must exist before activated() is emitted below, because that call returns only after the
    // boxes have been answered.
    ModalAnswer answer(confirm);
    // Moves the list to the new entry first, as a real choice would, so that coming back to
    // nStored is the dialog's own doing.
    pFmt->setCurrentIndex(nTarget);
    emit pFmt->activated(nTarget);
    QCOMPARE(answer.questions, 1);
    // Refusing the question must never reach the custom timing, so the count is 0 there and 1 in
    // the other row.
    QCOMPARE(answer.customRuns, custom ? 1 : 0);
    QCOMPARE(pFmt->currentIndex(), nStored);
    std::map<qint64, CVideoWallBindInfo> mapAfter;
    Grid(dlg)->GetBindInfo(mapAfter, nRows, nCols);
    QCOMPARE(mapAfter.size(), mapBefore.size());
    QCOMPARE(dlg.GetWallInfo().nVideoFmt, 20);
}

namespace {

// Whether the device shows the output names now (an enabled kind-29 entry).
bool OutputNamesShown()
{
    auto pContent = std::make_unique<tagOsdContent>();
    pContent->nOsdCount = 1;
    pContent->nQueryType = 29;
    // A read that fails counts as names not shown.
    if (CServiceManager::GetInstance()->DevGetOsdContentInfo(0, *pContent) != 0)
        return false;
    // The count comes back from the service, so it is held between 0 and the array's length before
    // it is used as an index limit.
    for (int i = 0; i < qBound(0, int(pContent->nOsdCount), int(tagOsdContent::MAX_ITEMS)); ++i)
    {
        if (pContent->arrItem[i].nOsdKind == 29 && pContent->arrItem[i].nOsdEnable != 0)
            return true;
    }
    return false;
}

} // namespace

void tst_WallConfigDlg::outputLocating_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("leave"); // 0 Cancel, 1 title close
    QTest::newRow("decoder wall, cancel") << 0 << 0;
    QTest::newRow("card wall, title close") << 2 << 1;
    QTest::newRow("operator wall: no row") << 3 << 0;
}

void tst_WallConfigDlg::outputLocating()
{
    QFETCH(int, kind);
    QFETCH(int, leave);
    tagOsdCapabilities stCap;
    QCOMPARE(CServiceManager::GetInstance()->DecGetOsdCapability(0, stCap), 0);
    // The expectation follows the capability the service reports, so the case fits a site with or
    // without output locating. Operator walls are never offered it.
    const bool bOffered = kind != 3 && stCap.HasKind(29) && stCap.nOsdSupport != 0;
    test_notices::Notices notices;
    WallConfigDlg dlg(kind, nullptr, -1);
    QRadioButton* pOn = dlg.findChild<QRadioButton*>(QStringLiteral("oOutput_ON"));
    QVERIFY(pOn);
    // The dialog is not shown yet, so isVisible() would be false for every child; isHidden() tells
    // whether the button itself was hidden.
    QCOMPARE(!pOn->isHidden(), bOffered);
    if (!bOffered)
        return;
    // The names must be off at the start, or the check after the click would show nothing.
    QVERIFY(!OutputNamesShown());
    pOn->click();
    // The switch works at once on the device, without waiting for OK. That is why leaving the
    // dialog has to undo it.
    QVERIFY(OutputNamesShown());
    QTimer::singleShot(0, [&] {
        if (leave == 0)
            dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        else
            dlg.OnCloseWindow();
    });
    QTimer::singleShot(3000, &dlg, [&] { dlg.done(7); });
    QCOMPARE(dlg.exec(), 0);
    // Both ways out, Cancel and the title close, must have switched the names off again.
    QVERIFY(!OutputNamesShown());
    QCOMPARE(notices.Texts(), QStringList());
}

void tst_WallConfigDlg::outputLocatingFailure()
{
    test_notices::Notices notices;
    WallConfigDlg dlg(0, nullptr, -1);
    QRadioButton* pOn = dlg.findChild<QRadioButton*>(QStringLiteral("oOutput_ON"));
    if (pOn->isHidden())
        QSKIP("the demo decoders offer no output locating");
    svc_test::FailOperation("DevSetOsdContentInfo", 2);
    pOn->click();
    // Clicking a radio button that is already checked changes nothing but still emits clicked(),
    // so the setting is tried again and a second notice appears.
    pOn->click();
    svc_test::ClearFailures();
    QCOMPARE(notices.Texts(), (QStringList{QStringLiteral("Configuration Failed."), QStringLiteral("Configuration Failed.")}));
    QVERIFY(pOn->isChecked()); // the operator's choice stays
}

QTEST_MAIN(tst_WallConfigDlg)
#include "tst_wall_configdlg.moc"
