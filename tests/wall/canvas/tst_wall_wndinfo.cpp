// The window decoding status dialog and its opener on the sub-window pane:
// the form, how each value is written, the split selector of windows with a
// sequence, Refresh and selection changes against the service, and their
// failures.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_wndinfo.h"
#include "framework/dialogtitle.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/notices_capture.h"
#include "tests/popup_picker.h"
#include "tests/svc/wall/wall_decode_record.h"
#include "tests/wall/wall_test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

using wall_decode_test::FullRecord;
using wall_test::DemoCamera;
using wall_test::kRoamingWall;

namespace {

// Object names of the 17 value labels, used both to look the labels up and as keys in the maps the
// tests compare. form() checks that each name exists in the dialog. A value label missing from
// this list would escape the whole-form comparisons in ValuesOf() and FilledOf().
const char* const kValueLabels[] = {
    "lWindowID",   "lScreenID",        "lTaskID",       "lStreamStatus", "lStreamSource",  "lTransmissionPro",
    "lSourcePort", "lDestinationPort", "lEnCodeDevice", "lDeCodeDevice", "lEnCodeChannel", "lAudio",
    "lResolution", "lVideo",           "lFrameRate",    "lStreamType",   "lPacketLossRate"};

typedef QMap<QString, QString> Labels;

// A missing label gives a marker such as "<no lAudio>" instead of a null dereference, so a failed
// comparison tells an absent label from one that is there but empty.
QString Text(const QWidget* pDlg, const char* pszName)
{
    const QLabel* pLabel = pDlg->findChild<QLabel*>(QLatin1String(pszName));
    return pLabel ? pLabel->text() : QStringLiteral("<no %1>").arg(QLatin1String(pszName));
}

// Every value label's text by object name.
Labels ValuesOf(const QWidget* pDlg)
{
    Labels values;
    for (const char* pszName : kValueLabels)
        values.insert(QLatin1String(pszName), Text(pDlg, pszName));
    return values;
}

// The value labels that are not empty.
Labels FilledOf(const QWidget* pDlg)
{
    Labels values = ValuesOf(pDlg);
    // erase() already returns the following entry, so the iterator is advanced only for an entry
    // that is kept. The marker of a missing label is not empty and therefore stays in the result,
    // where it upsets an exact comparison.
    for (auto it = values.begin(); it != values.end();)
        it = it->isEmpty() ? values.erase(it) : std::next(it);
    return values;
}

// Gives null when the dialog has no such child. The tests use the result without a check, so the
// object name has to match the form.
QComboBox* Selector(const QWidget* pDlg)
{
    return pDlg->findChild<QComboBox*>(QStringLiteral("comboBox"));
}

QPushButton* RefreshButton(const QWidget* pDlg)
{
    return pDlg->findChild<QPushButton*>(QStringLiteral("RefreshInfo"));
}

// Describes a sub-window, counted from 0, as the pane would hand it to the dialog. The channel is
// demo camera 1 even for WALL_PLAY_NONE, so a test that passes that type varies the play type
// alone.
CVideoWallSceneSubWndInfo Playing(int nSubWnd, int nPlayType = WALL_PLAY_LIVE)
{
    CVideoWallSceneSubWndInfo sub;
    sub.nSubWndId = nSubWnd;
    sub.lChnId = DemoCamera(1);
    sub.nPlayType = nPlayType;
    return sub;
}

} // namespace

// Most tests build a wall window with MakeScreen(), then construct the dialog directly with a
// made-up record and the pane as parent, without showing it. The last ones go through
// WallPane::OnWndInfo() instead, where a runner set by the test receives the finished dialog and
// decides what happens while it is up. init() and cleanup() surround each data row, so changes to
// the service or the runner do not carry over.
class tst_WallWndInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void formats_data();
    void formats();
    void textsAsTheyStand();
    void nothingPlaysShowsIdsOnly();
    void withoutWallWindow();
    void selector_data();
    void selector();
    void selectionQueriesThatSubWindow();
    void refreshShowsServiceRecord();
    void refreshFailureKeepsValues_data();
    void refreshFailureKeepsValues();
    void selectionFailureShowsNoRecord();
    void paneOpensDialog();
    void paneFailureOpensNothing_data();
    void paneFailureOpensNothing();
    void windowClosedWhileDialogShows_data();
    void windowClosedWhileDialogShows();

private:
    // Window nWnd of the roaming wall as the canvas builds it (with that
    // sequence binding when given); false when the service has no such window.
    bool MakeScreen(int nWnd, std::optional<qint64> oSeqId = std::nullopt);
    WallPane* Pane(int nSubWnd) const;
    // Plays a demo camera in a sub-window of the roaming wall.
    static int Play(int nWnd, int nSubWnd, int nCamera, int nStream);
    // The next dialog shown is kept in pShown and a wall notice closes the
    // window while it shows.
    void CloseWindowWhenShown(QPointer<WallWndInfo>& pShown);

    wall_test::PaneFixture m_oFix;
};

// Installs a runner that holds a reference to the caller's pShown, so that pointer has to live
// until the runner is replaced or has run for the last time.
void tst_WallWndInfo::CloseWindowWhenShown(QPointer<WallWndInfo>& pShown)
{
    WallWndInfo::SetRunner([this, &pShown](WallWndInfo* pDlg) {
        // The pointer is taken before the window is deleted, because the dialog is a child of the
        // pane and goes with it. After DeleteScreen() pDlg must not be touched; the QPointer turns
        // null by itself, which is what the caller checks.
        pShown = pDlg;
        m_oFix.DeleteScreen();
        return 0;
    });
}

void tst_WallWndInfo::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallWndInfo::init()
{
    QCOMPARE(m_oFix.Start(), 0);
}

void tst_WallWndInfo::cleanup()
{
    // The runner is static and outlives the test that set it, while its lambda refers to locals of
    // that test. Setting an empty one here, which also happens after a failed test, keeps a later
    // OnWndInfo() from calling into dead variables.
    WallWndInfo::SetRunner(WallWndInfo::Runner());
    m_oFix.Stop();
}

bool tst_WallWndInfo::MakeScreen(int nWnd, std::optional<qint64> oSeqId)
{
    return m_oFix.MakeScreen(nWnd, 1, oSeqId);
}

// Needs a screen from MakeScreen() first. An index past the last pane gives null: window 1 has
// panes 0 to 3, but with a sequence binding only pane 0.
WallPane* tst_WallWndInfo::Pane(int nSubWnd) const
{
    const QList<WallPane*>& lstPane = m_oFix.Screen()->GetPaneList();
    return nSubWnd < lstPane.size() ? lstPane.at(nSubWnd) : nullptr;
}

// Goes straight to the service and needs no screen, so it can run before or after MakeScreen().
// Returns the service's code, 0 for success. Stream 1 later reads "Sub Stream" in the dialog and
// stream 0 "Main Stream".
int tst_WallWndInfo::Play(int nWnd, int nSubWnd, int nCamera, int nStream)
{
    CVideoWallLiveParam oParam = wall_test::LiveRequest(nWnd, nSubWnd, DemoCamera(nCamera), nStream);
    return CServiceManager::GetInstance()->VideoWallRealPlay(oParam);
}

void tst_WallWndInfo::form()
{
    QVERIFY(MakeScreen(1));
    WallWndInfo oDlg(Playing(0), FullRecord(), Pane(0));
    QCOMPARE(oDlg.size(), QSize(600, 482));
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Window Info"));
    QVERIFY(!oDlg.CanMaximize());
    QPushButton* pRefresh = RefreshButton(&oDlg);
    QVERIFY(pRefresh);
    QCOMPARE(pRefresh->text(), QStringLiteral("Refresh"));
    QVERIFY(pRefresh->isDefault());
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("PanelBackgroud")));
    // No OK or Cancel: below the title bar Refresh is the only button.
    QList<QPushButton*> lstFormButtons;
    for (QPushButton* pButton : oDlg.findChildren<QPushButton*>()) {
        // findChildren() searches the whole tree, so the buttons of the title bar turn up too and
        // have to be left out before the count means anything.
        if (!oDlg.Title()->isAncestorOf(pButton))
            lstFormButtons << pButton;
    }
    QCOMPARE(lstFormButtons, QList<QPushButton*>{pRefresh});
    for (const char* pszName : kValueLabels)
        QVERIFY2(oDlg.findChild<QLabel*>(QLatin1String(pszName)), pszName);
}

// Each row overrides nine fields of an otherwise full record and lists the eight texts they lead
// to. An absent value is given as -1, but the labels treat it differently: ids fall back to those
// of the pane, most others go empty, and the destination port is written as it is.
void tst_WallWndInfo::formats_data()
{
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("splitId");
    QTest::addColumn<int>("taskId");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("loss");
    QTest::addColumn<int>("srcPort");
    QTest::addColumn<int>("destPort");
    QTest::addColumn<int>("state");
    // lWindowID, lScreenID, lTaskID, lResolution, lPacketLossRate, lSourcePort, lDestinationPort, lStreamStatus
    QTest::addColumn<QStringList>("expected");

    // The task id is written as eight lower-case hex digits, so 255 becomes 0x000000ff. The ids 7
    // and 2 come from the record, although the pane is sub-window 0 of window 1.
    QTest::newRow("all present") << 0 << 7 << 2 << 255 << 1920 << 1080 << 0.0f << 554 << 10128 << 1
                                 << QStringList{"7", "2", "0x000000ff", "1920X1080", "0.00%", "554", "10128",
                                                "Established"};
    // The loss is already a percentage: 0.25 reads 0.25% and is not multiplied by 100.
    QTest::newRow("task 31, quarter percent") << 0 << 7 << 2 << 31 << 704 << 576 << 0.25f << 554 << 10128 << 2
                                              << QStringList{"7", "2", "0x0000001f", "704X576", "0.25%", "554",
                                                             "10128", "Establishing"};
    QTest::newRow("large task id") << 0 << 7 << 2 << 0x7fffffff << 1920 << 1080 << 1.0f << 554 << 10128 << 3
                                   << QStringList{"7", "2", "0x7fffffff", "1920X1080", "1.00%", "554", "10128",
                                                  "Reestablishing"};
    // With both ids at -1 the window id comes from the wall window the pane sits in, here 1, and
    // the split id from the sub-window given at opening, here 0.
    QTest::newRow("window and split absent, index 0")
        << 0 << -1 << -1 << 255 << 1920 << 1080 << 0.0f << 554 << 10128 << 4
        << QStringList{"1", "0", "0x000000ff", "1920X1080", "0.00%", "554", "10128", "Failed"};
    // The fallback split id is counted from 0 and gets no offset: sub-window 3 reads 3, not 4.
    QTest::newRow("split absent, index 3 unchanged")
        << 3 << -1 << -1 << 255 << 1920 << 1080 << 0.0f << 554 << 10128 << 5
        << QStringList{"1", "3", "0x000000ff", "1920X1080", "0.00%", "554", "10128",
                       "Insufficient decoding capacity"};
    // One missing dimension empties the whole resolution, even with width 1920 known. The source
    // port goes empty at -1 while the destination port shows "-1". State 6 lies past the last
    // state with a text, 5, and reads empty.
    QTest::newRow("values absent") << 0 << 7 << 2 << -1 << 1920 << -1 << -1.0f << -1 << -1 << 6
                                   << QStringList{"7", "2", "", "", "", "", "-1", ""};
    // Here the height is known and the width is not, with the same empty result. A loss below -1
    // counts as absent as well, destination port 0 is printed, and state -1 has no text.
    QTest::newRow("width absent") << 0 << 7 << 2 << -1 << -1 << 1080 << -1.5f << -1 << 0 << -1
                                  << QStringList{"7", "2", "", "", "", "", "0", ""};
    // Not every negative loss is absent: -0.5 is above -1 and is written with two decimals like
    // any other value.
    QTest::newRow("loss just above -1") << 0 << 7 << 2 << 1 << 1920 << 1080 << -0.5f << 554 << 10128 << 0
                                        << QStringList{"7", "2", "0x00000001", "1920X1080", "-0.50%", "554",
                                                       "10128", "No Stream"};
}

void tst_WallWndInfo::formats()
{
    QFETCH(int, subIndex);
    QFETCH(int, wndId);
    QFETCH(int, splitId);
    QFETCH(int, taskId);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, loss);
    QFETCH(int, srcPort);
    QFETCH(int, destPort);
    QFETCH(int, state);
    QFETCH(QStringList, expected);

    QVERIFY(MakeScreen(1));
    CVideoWallWndDeCodeInfo info = FullRecord();
    info.nWndId = wndId;
    info.nSplitId = splitId;
    info.nTaskId = taskId;
    info.nWidth = width;
    info.nHeight = height;
    info.fPacketLossRate = loss;
    info.nSourcePort = srcPort;
    info.nDestPort = destPort;
    info.nStreamState = state;
    // Both arguments use the same index, so the fallback id belongs to the pane the dialog hangs
    // on. Index 3 works because window 1 is split four ways.
    WallWndInfo oDlg(Playing(subIndex), info, Pane(subIndex));

    QStringList shown;
    // The order here has to match the order of the texts in the expected column, since the two
    // lists are compared position by position.
    for (const char* pszName : {"lWindowID", "lScreenID", "lTaskID", "lResolution", "lPacketLossRate", "lSourcePort",
                                "lDestinationPort", "lStreamStatus"})
        shown << Text(&oDlg, pszName);
    QCOMPARE(shown, expected);
}

// Compares the entire map, so a value written into the wrong label fails as surely as a wrong
// text. The Chinese names check that device and channel names reach the labels unchanged.
void tst_WallWndInfo::textsAsTheyStand()
{
    QVERIFY(MakeScreen(1));
    WallWndInfo oDlg(Playing(0), FullRecord(), Pane(0));
    const Labels expected{{"lWindowID", "7"},
                          {"lScreenID", "2"},
                          {"lTaskID", "0x000000ff"},
                          {"lStreamStatus", "Established"},
                          {"lStreamSource", "192.0.2.14"},
                          {"lTransmissionPro", "TCP"},
                          {"lSourcePort", "554"},
                          {"lDestinationPort", "10128"},
                          {"lEnCodeDevice", QStringLiteral("北京录像机")},
                          {"lDeCodeDevice", "Decoder 2"},
                          {"lEnCodeChannel", QStringLiteral("大门")},
                          {"lAudio", "G.711A"},
                          {"lResolution", "1920X1080"},
                          {"lVideo", "H.265"},
                          {"lFrameRate", "25"},
                          {"lStreamType", "Sub Stream"},
                          {"lPacketLossRate", "0.25%"}};
    QCOMPARE(ValuesOf(&oDlg), expected);
}

// With WALL_PLAY_NONE the dialog leaves out everything but the ids and the status, even though the
// record passed in is full. The status reads "No Stream" against the record's own "Established".
void tst_WallWndInfo::nothingPlaysShowsIdsOnly()
{
    // Window 2 shows nothing in the demo site.
    QVERIFY(MakeScreen(2));
    WallWndInfo oDlg(Playing(0, WALL_PLAY_NONE), FullRecord(), Pane(0));
    const Labels idsOnly{{"lWindowID", "7"}, {"lScreenID", "2"}, {"lStreamStatus", "No Stream"}};
    QCOMPARE(FilledOf(&oDlg), idsOnly);

    // The play type given at opening counts, not what plays now.
    QCOMPARE(Play(2, 0, 1, 0), 0);
    test_notices::Notices oNotices;
    RefreshButton(&oDlg)->click();
    QCOMPARE(oNotices.Count(), 0);
    const Labels serviceIds{{"lWindowID", "2"}, {"lScreenID", "0"}, {"lStreamStatus", "No Stream"}};
    QCOMPARE(FilledOf(&oDlg), serviceIds);
}

// The dialog finds its wall window through the pane's grandparent. Without one it cannot say which
// window it describes, so both ids stay empty although the record carries 7 and 2, while the
// stream values are still written.
void tst_WallWndInfo::withoutWallWindow()
{
    QVERIFY(MakeScreen(1));
    // A pane whose grandparent is no wall window.
    QWidget oOuter;
    // The parents are declared before their children, so the locals are destroyed from the inside
    // out and no parent tries to delete a child that lives on the stack.
    QWidget oMiddle(&oOuter);
    QWidget oPane(&oMiddle);
    WallWndInfo oDlg(Playing(0), FullRecord(), &oPane);

    Labels expected = ValuesOf(&oDlg);
    QCOMPARE(expected.value("lWindowID"), QString());
    QCOMPARE(expected.value("lScreenID"), QString());
    QCOMPARE(expected.value("lEnCodeChannel"), QStringLiteral("大门"));
    QCOMPARE(expected.value("lStreamStatus"), QStringLiteral("Established"));
    QCOMPARE(Selector(&oDlg)->count(), 0);
    // isVisibleTo() tells whether the widget would show if the dialog did. isVisible() would be
    // false for everything here, because the dialog itself is never shown. Without a wall window
    // neither the selector nor the split label is hidden in favour of the other.
    QVERIFY(Selector(&oDlg)->isVisibleTo(&oDlg));
    QVERIFY(oDlg.findChild<QLabel*>(QStringLiteral("lScreenID"))->isVisibleTo(&oDlg));

    // Refresh asks nothing: a failing service would show a notice.
    svc_test::FailOperation("VideoWallGetWndDecodeInfo", 9);
    test_notices::Notices oNotices;
    RefreshButton(&oDlg)->click();
    QCOMPARE(oNotices.Count(), 0);
    QCOMPARE(ValuesOf(&oDlg), expected);
}

void tst_WallWndInfo::selector_data()
{
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<int>("pane");

    QTest::newRow("no sequence, first pane") << false << 0;
    QTest::newRow("no sequence, third pane") << false << 2;
    // A window running a sequence shows its first pane alone.
    QTest::newRow("sequence") << true << 0;
}

// The selector and the split label stand for each other: a window with a sequence shows the
// selector, one without shows the label. The items are filled in both cases, one for each
// sub-window.
void tst_WallWndInfo::selector()
{
    QFETCH(bool, sequence);
    QFETCH(int, pane);

    // Window 1 has a four-way split.
    QVERIFY(MakeScreen(1, sequence ? std::optional<qint64>(5) : std::nullopt));
    QVERIFY(Pane(pane));
    CVideoWallWndDeCodeInfo info = FullRecord();
    // Without a split id in the record the label has to use the pane's index, which the last check
    // relies on.
    info.nSplitId = -1;
    WallWndInfo oDlg(Playing(pane), info, Pane(pane));

    QComboBox* pSelector = Selector(&oDlg);
    QLabel* pSplit = oDlg.findChild<QLabel*>(QStringLiteral("lScreenID"));
    QStringList items;
    for (int i = 0; i < pSelector->count(); ++i)
        items << pSelector->itemText(i);
    QCOMPARE(items, (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(pSelector->isVisibleTo(&oDlg), sequence);
    QCOMPARE(pSplit->isVisibleTo(&oDlg), !sequence);
    // The selector starts on its first item whichever pane was opened. Its texts count from 1 and
    // the label from 0, so the third pane reads "2" in the label while item "3" is not selected.
    QCOMPARE(pSelector->currentIndex(), 0);
    QCOMPARE(pSplit->text(), QString::number(pane));
}

void tst_WallWndInfo::selectionQueriesThatSubWindow()
{
    QCOMPARE(Play(1, 2, 3, 1), 0);     // "A Corridor 1F"
    QVERIFY(MakeScreen(1, 5));
    WallWndInfo oDlg(Playing(0), FullRecord(), Pane(0));

    test_notices::Notices oNotices;
    // QComboBox signals a change only when the index really differs; moving from 0 to 2 does and
    // sets off the query. Item index 2 is sub-window 2, where camera 3 was started above.
    Selector(&oDlg)->setCurrentIndex(2);
    QCOMPARE(Text(&oDlg, "lEnCodeChannel"), QStringLiteral("A Corridor 1F"));
    QCOMPARE(Text(&oDlg, "lStreamType"), QStringLiteral("Sub Stream"));
    QCOMPARE(Text(&oDlg, "lScreenID"), QStringLiteral("2"));
    QCOMPARE(Text(&oDlg, "lWindowID"), QStringLiteral("1"));
    // The clicked pane's record no longer shows.
    QCOMPARE(Text(&oDlg, "lVideo"), QStringLiteral("H.264"));

    // Refresh asks for the selected sub-window as well.
    QCOMPARE(Play(1, 2, 5, 0), 0);     // "A Stairs"
    RefreshButton(&oDlg)->click();
    QCOMPARE(Text(&oDlg, "lEnCodeChannel"), QStringLiteral("A Stairs"));
    QCOMPARE(Text(&oDlg, "lStreamType"), QStringLiteral("Main Stream"));
    QCOMPARE(oNotices.Count(), 0);
}

// The expected values come from a second dialog built on the record the service itself returns, so
// the test checks that Refresh writes a record the same way the constructor does, without
// repeating the texts.
void tst_WallWndInfo::refreshShowsServiceRecord()
{
    QCOMPARE(Play(1, 1, 3, 1), 0);     // "A Corridor 1F", no audio
    QVERIFY(MakeScreen(1));
    WallWndInfo oDlg(Playing(1), FullRecord(), Pane(1));
    // Makes sure there is an audio value to lose; otherwise the empty text after Refresh would
    // prove nothing.
    QCOMPARE(Text(&oDlg, "lAudio"), QStringLiteral("G.711A"));

    CVideoWallWndDeCodeInfo service;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(kRoamingWall, 1, 1, service), 0);
    RefreshButton(&oDlg)->click();

    WallWndInfo oExpected(Playing(1), service, Pane(1));
    QCOMPARE(ValuesOf(&oDlg), ValuesOf(&oExpected));
    // Values the service leaves out are emptied, not kept from before.
    QCOMPARE(Text(&oDlg, "lAudio"), QString());
    QCOMPARE(Text(&oDlg, "lEnCodeChannel"), QStringLiteral("A Corridor 1F"));
}

void tst_WallWndInfo::refreshFailureKeepsValues_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("known code") << 8 << QStringLiteral("Object not found.");
    QTest::newRow("unknown code") << 98765 << QStringLiteral("Unknown error(98765).");
}

void tst_WallWndInfo::refreshFailureKeepsValues()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    QVERIFY(MakeScreen(1));
    WallWndInfo oDlg(Playing(0), FullRecord(), Pane(0));
    const Labels before = ValuesOf(&oDlg);

    // The last argument limits the failure to one call, as selectionFailureShowsNoRecord() shows,
    // where the query after the failed one succeeds.
    svc_test::FailOperation("VideoWallGetWndDecodeInfo", code, 1);
    test_notices::Notices oNotices;
    RefreshButton(&oDlg)->click();

    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().lType, 0);
    QCOMPARE(lstMsg.first().strMsg, text);
    // The literal in the data row pins the wording, and this line pins its source: the notice uses
    // the shared error table, including its fallback for codes it does not know.
    QCOMPARE(lstMsg.first().strMsg, TxtErrCode::GetInstance()->GetErrText(code));
    QCOMPARE(ValuesOf(&oDlg), before);
}

// Unlike a failed Refresh, a failed selection must not keep the old values: they describe the
// sub-window shown before, not the one now selected.
void tst_WallWndInfo::selectionFailureShowsNoRecord()
{
    QVERIFY(MakeScreen(1, 5));
    WallWndInfo oDlg(Playing(0), FullRecord(), Pane(0));
    // Guards against a dialog that was nearly empty from the start, in which case the check after
    // the failure would pass for nothing.
    QVERIFY(FilledOf(&oDlg).size() > 10);

    svc_test::FailOperation("VideoWallGetWndDecodeInfo", 8, 1);
    test_notices::Notices oNotices;
    Selector(&oDlg)->setCurrentIndex(1);

    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().lType, 0);
    QCOMPARE(lstMsg.first().strMsg, QStringLiteral("Object not found."));
    // Only which window is shown stays; no value of the failed call (its
    // empty record would read destination port -1).
    const Labels ids{{"lWindowID", "1"}, {"lScreenID", "0"}};
    // The ids are those of the pane, window 1 and sub-window 0, not the record's 7 and 2 and not
    // the selected item index 1.
    QCOMPARE(FilledOf(&oDlg), ids);

    // The next selection that succeeds fills the values again.
    Selector(&oDlg)->setCurrentIndex(0);
    QCOMPARE(Text(&oDlg, "lEnCodeChannel"), QStringLiteral("A Entrance"));
    QCOMPARE(oNotices.Count(), 1);
}

// Follows the pane's own path: query the service, build the dialog with the pane as parent, hand
// it to the runner once. The values are therefore the service's for window 1, sub-window 0, not
// those of FullRecord().
void tst_WallWndInfo::paneOpensDialog()
{
    QVERIFY(MakeScreen(1));
    WallPane* pPane = Pane(0);
    QVERIFY(pPane);
    int nRuns = 0;
    Labels shown;
    QWidget* pParent = nullptr;
    WallWndInfo::SetRunner([&](WallWndInfo* pDlg) {
        ++nRuns;
        pParent = pDlg->parentWidget();
        // The texts are copied while the runner has the dialog, because it no longer exists once
        // OnWndInfo() returns.
        shown = FilledOf(pDlg);
        return 0;
    });
    test_notices::Notices oNotices;
    pPane->OnWndInfo();

    QCOMPARE(nRuns, 1);
    QCOMPARE(pParent, static_cast<QWidget*>(pPane));
    QCOMPARE(oNotices.Count(), 0);
    QCOMPARE(shown.value("lWindowID"), QStringLiteral("1"));
    QCOMPARE(shown.value("lScreenID"), QStringLiteral("0"));
    QCOMPARE(shown.value("lEnCodeChannel"), QStringLiteral("A Entrance"));
    QCOMPARE(shown.value("lDeCodeDevice"), QStringLiteral("Decoder 2"));
    QCOMPARE(shown.value("lStreamStatus"), QStringLiteral("Established"));
}

void tst_WallWndInfo::paneFailureOpensNothing_data()
{
    QTest::addColumn<bool>("decoderOff");
    QTest::addColumn<QString>("text");

    // Qt Test calls this function before init() runs for a row, so the lookup in the error table
    // happens without the fixture started.
    QTest::newRow("decoder offline") << true << TxtErrCode::GetInstance()->GetErrText(2059);
    QTest::newRow("query fails") << false << QStringLiteral("Failed.");
}

void tst_WallWndInfo::paneFailureOpensNothing()
{
    QFETCH(bool, decoderOff);
    QFETCH(QString, text);

    QVERIFY(MakeScreen(1));
    if (decoderOff)
        QCOMPARE(svc_test::SetDeviceStatus(wall_test::kRoamingDecoder, 0), 0);
    else
        svc_test::FailOperation("VideoWallGetWndDecodeInfo", 1, 1);
    int nRuns = 0;
    // The runner only counts. A count of 0 afterwards shows that the failure was reported before a
    // dialog got this far, not that one opened and closed again.
    WallWndInfo::SetRunner([&](WallWndInfo*) { return ++nRuns; });
    test_notices::Notices oNotices;
    Pane(0)->OnWndInfo();

    QCOMPARE(nRuns, 0);
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().lType, 0);
    QCOMPARE(lstMsg.first().strMsg, text);
}

void tst_WallWndInfo::windowClosedWhileDialogShows_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("called on the pane") << false;
    QTest::newRow("chosen in the pane's menu") << true;
}

void tst_WallWndInfo::windowClosedWhileDialogShows()
{
    // A wall notice closes the window while the dialog shows: the pane (and
    // the menu the dialog came from) go without a fault.
    QFETCH(bool, fromMenu);
    QVERIFY(MakeScreen(1));
    // Both pointers are QPointers because the objects are deleted during the call below; a raw
    // pointer could not be asked afterwards whether its object is gone.
    QPointer<WallPane> pPane = Pane(0);
    QVERIFY(pPane);
    QPointer<WallWndInfo> pShown;
    CloseWindowWhenShown(pShown);
    if (fromMenu) {
        // The picker has to exist before the event is sent: sendEvent() is synchronous, so the
        // menu, the dialog and the deletion of the window all happen before it returns.
        test_popup::PopupPicker oPicker(QStringLiteral("Window Info"));
        QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(5, 5), pPane->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pPane, &oEvent);
        QVERIFY(oPicker.Picked());
        QVERIFY(!oPicker.Menu());
    } else {
        pPane->OnWndInfo();
    }
    QVERIFY(pPane.isNull());
    QVERIFY(pShown.isNull());

    // With the window alive the dialog is gone once the call returns.
    QVERIFY(MakeScreen(1));
    // Replaces the runner that deletes the window. Now only the end of OnWndInfo() can destroy the
    // dialog, so a null pShown shows that the pane does not collect old dialogs as children.
    WallWndInfo::SetRunner([&](WallWndInfo* pDlg) {
        pShown = pDlg;
        return 0;
    });
    Pane(0)->OnWndInfo();
    QVERIFY(pShown.isNull());
}

QTEST_MAIN(tst_WallWndInfo)
#include "tst_wall_wndinfo.moc"
