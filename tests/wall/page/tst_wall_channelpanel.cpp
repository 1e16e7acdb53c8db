/*
 * Drives the wall page's channel tree, and the tool strip that frames it, as an operator would:
 * signals are emitted, menu entries triggered and buttons clicked, then the widgets and the stored
 * service data are compared with the expected state. One service is started on a temporary
 * directory and shared by the whole run, so a case that stores something puts it back at its end.
 * Panels are built fresh inside each case, after the preview capabilities they should see have
 * been set. Failures of service calls are injected by operation name and cleared again before the
 * next case.
 */
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/dialogs/wall_cfgbaseinfo.h"
#include "widgets/inputs/customedit.h"
#include "widgets/panels/groupinfo.h"
#include "video/preview_widget.h"

#include "tests/notices_capture.h"
#include "tests/popup_picker.h"
#include "tests/wall/page/chnpanel_site.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using chnpanel_site::Chn;
using chnpanel_site::EncChn;

namespace {

// The channels under test are spelled out by their ids, so a change to the site's data has to keep
// these ids in their described state or the tables below no longer match.
const qint64 kServerRoom = Chn(7, 101);   // filed in a favourite folder
const qint64 kCorridor = Chn(3, 101);
const qint64 kEntrance = Chn(1, 101);     // PTZ, audio, linkage
const qint64 kOutput = Chn(1, 301);       // decoder output
const qint64 kInputNoSignal = Chn(202, 301);
const qint64 kInputOff = Chn(201, 302);   // offline, no sub-state

// Button ids in the order the node holds them, so comparing with a list checks the order as well
// as the set.
QList<int> ButtonIds(const TreeItem* pItem)
{
    QList<int> lst;
    for (const auto& btn : pItem->GetButtons())
        lst << btn.first;
    return lst;
}

// Answers the next modal name dialog with the text (null: Cancel).
class NameAnswer : public QObject
{
public:
    // Must exist before the entry that opens the dialog is triggered: the trigger returns only
    // once the dialog is closed, so the answer has to come from a timer running inside the
    // dialog's own event loop.
    explicit NameAnswer(const QString& strName)
        : m_strName(strName)
    {
        m_oPoll.setInterval(10);
        connect(&m_oPoll, &QTimer::timeout, this, [this] {
            auto* pDlg = qobject_cast<GroupInfo*>(QApplication::activeModalWidget());
            // Another modal widget, or none yet: keep polling until the name dialog is the active
            // one.
            if (!pDlg)
                return;
            // Stopped before a button is clicked, so that a later tick cannot answer a second
            // time.
            m_oPoll.stop();
            // Read before the text is replaced below, since Shown() reports what the dialog came
            // up with and not the answer.
            m_strShown = pDlg->GetName();
            // Only a null string cancels. An empty but non-null string would be typed in and
            // confirmed with OK.
            if (m_strName.isNull()) {
                pDlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                return;
            }
            pDlg->findChild<CustomEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(m_strName);
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        m_oPoll.start();
    }
    QString Shown() const { return m_strShown; }

private:
    QString m_strName;
    QString m_strShown;
    // A member, so polling ends with the helper even if no dialog ever came up.
    QTimer m_oPoll;
};

} // namespace

class tst_WallChannelPanel : public QObject
{
    Q_OBJECT

private:
    // Holds the service's data for the whole run. It is removed with the test object, after
    // cleanupTestCase() has dropped the service.
    QTemporaryDir m_dir;

    // The node of the channel in the panel's tree (any node type).
    static TreeItem* Node(WallChannelPanel& panel, qint64 id)
    {
        // Organisation nodes are skipped because their ids are not channel ids and could equal one
        // by chance. The first match in the model's order wins; nullptr means the tree lacks the
        // channel.
        QList<TreeItem*> lst;
        panel.GetModel()->GetAllItems(lst);
        for (TreeItem* pItem : lst) {
            if (pItem->GetBean().lNodeType != TREE_NODE_ORG && pItem->GetBean().varId.toLongLong() == id)
                return pItem;
        }
        return nullptr;
    }
    // Opens the "more" menu of the channel and notes its entries.
    static QStringList OpenMore(WallChannelPanel& panel, qint64 id, const QString& strName = QString())
    {
        // Created before the signal, so that it is already in place when the menu pops up during
        // the emit.
        test_popup::PopupPicker picker;
        emit panel.sigEditMoreChange(id, strName);
        return picker.Texts();
    }
    static QAction* MenuAction(WallChannelPanel& panel, const QString& strText)
    {
        // Looks entries up by their visible text in the panel's one context menu, so OpenMore()
        // has to run first to fill it for the wanted channel.
        for (QAction* pAction : panel.ContextMenu()->actions()) {
            if (pAction->text() == strText)
                return pAction;
        }
        return nullptr;
    }
    static CChannelBean Info(qint64 id)
    {
        // Read from the service and not from the panel, so the cases compare what was really
        // stored.
        CChannelBean chn;
        CServiceManager::GetInstance()->GetChnInfo(id, chn);
        return chn;
    }
    static int StoredSource(qint64 id)
    {
        // Starts from a defined value, and is returned as int so that it compares directly with
        // the numbers in the data tables.
        tagAudioSourceType e = AUDIO_SOURCE_NONE;
        CServiceManager::GetInstance()->GetChnAudioSourceInfo(id, e);
        return e;
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void nodeButtons_data();
    void nodeButtons();
    void moreMenu_data();
    void moreMenu();
    void renameKeepsOtherFields();
    void renameCancelledOrFailed_data();
    void renameCancelledOrFailed();
    void audioSource_data();
    void audioSource();
    void timingDialogFindsInputBy64BitId();
    void timingDialogWithoutRecordsOrSignal();
    void previewPlacement_data();
    void previewPlacement();
    void previewMadeOnFirstUse();
    void frameStrip();
    void frameRelaysSignals();
    void frameReadsCapabilityOnAccess();
};

void tst_WallChannelPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(chnpanel_site::Start(m_dir), 0);
}

void tst_WallChannelPanel::init()
{
    // Runs before every data row, not just once per test function, so an injected failure or a
    // changed capability never leaks into the next row.
    svc_test::ClearFailures();
    // The arguments are camera preview, input preview, override and input configuration. This
    // default allows both previews and the resolution entry, without the override.
    QCOMPARE(svc_test::SetWallPreviewCap(1, 1, 0, 1), 0);
}

void tst_WallChannelPanel::cleanupTestCase()
{
    svc_test::ClearFailures();
    demo_service::Drop();
}

void tst_WallChannelPanel::nodeButtons_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<QList<int>>("cap");    // camera preview, input preview, override
    QTest::addColumn<bool>("stars");
    QTest::addColumn<bool>("refresh");       // RefreshWallCap before the rebuild
    QTest::addColumn<QList<int>>("buttons");

    const QList<int> all{1, 1, 0};
    // Button 1 takes the place of 0 when the camera is in a favourite folder; both vanish when the
    // stars are off. Button 4 is the preview and depends on the capability, while 5 is present in
    // every row.
    QTest::newRow("favourite camera") << kServerRoom << all << true << false << QList<int>{1, 4, 5};
    QTest::newRow("other camera") << kCorridor << all << true << false << QList<int>{0, 4, 5};
    QTest::newRow("stars off") << kServerRoom << all << false << false << QList<int>{4, 5};
    QTest::newRow("camera preview off") << kCorridor << QList<int>{0, 1, 0} << true << false << QList<int>{0, 5};
    // The override alone changes nothing on a new panel: with {0, 1, 1} the camera still lacks
    // button 4. The next row differs only in calling RefreshWallCap() before the rebuild, and
    // there button 4 appears.
    QTest::newRow("override before refresh") << kCorridor << QList<int>{0, 1, 1} << true << false
                                             << QList<int>{0, 5};
    QTest::newRow("override after refresh") << kCorridor << QList<int>{0, 1, 1} << true << true
                                            << QList<int>{0, 4, 5};
    QTest::newRow("local input") << chnpanel_site::kInputOnline << all << true << false << QList<int>{0, 4, 5};
    // The camera flag is on here, so the missing button 4 shows that a local input follows its own
    // flag.
    QTest::newRow("input preview off") << chnpanel_site::kInputOnline << QList<int>{1, 0, 0} << true << true
                                       << QList<int>{0, 5};
    QTest::newRow("input, stars off") << chnpanel_site::kInputOnline << all << false << false << QList<int>{4, 5};
    // Both preview flags are on, yet an output gets no preview button.
    QTest::newRow("decoder output") << kOutput << all << true << false << QList<int>{0, 5};
}

void tst_WallChannelPanel::nodeButtons()
{
    QFETCH(qint64, chn);
    QFETCH(QList<int>, cap);
    QFETCH(bool, stars);
    QFETCH(bool, refresh);
    QFETCH(QList<int>, buttons);
    // Set before the panel is built, because a panel reads the camera and input flags without a
    // refresh.
    QCOMPARE(svc_test::SetWallPreviewCap(cap[0], cap[1], cap[2], 1), 0);
    WallChannelPanel panel;
    panel.OnShowColFlag(stars);
    if (refresh)
        panel.RefreshWallCap();
    // The buttons are made while the tree is built, so the star switch and the refreshed
    // capability have to be in place before this call.
    panel.ResetTree();
    const TreeItem* pItem = Node(panel, chn);
    QVERIFY(pItem);
    QCOMPARE(ButtonIds(pItem), buttons);
    // Each button's icon also serves as its hover picture.
    QCOMPARE(pItem->GetHoverIcons().size(), buttons.size());
}

void tst_WallChannelPanel::moreMenu_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("inputCfg");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("audioEnabled");
    QTest::addColumn<int>("tick");          // 0 none, 1 Independent, 2 HDMI audio

    const QString strName = QStringLiteral("Edit Channel Name");
    const QString strRes = QStringLiteral("Configure Resolution");
    const QString strAudio = QStringLiteral("Audio");
    QTest::newRow("camera of a recorder") << kCorridor << 1 << QStringList{strName} << false << 0;
    QTest::newRow("local input") << chnpanel_site::kInputOnline << 1 << QStringList{strName, strRes} << false << 0;
    QTest::newRow("input withheld") << chnpanel_site::kInputWithheld << 1 << QStringList{strName} << false << 0;
    // The same input as two rows above; only the input configuration capability is 0, which
    // removes the resolution entry.
    QTest::newRow("no input configuration") << chnpanel_site::kInputOnline << 0 << QStringList{strName} << false
                                            << 0;
    QTest::newRow("encoder, independent") << EncChn(1) << 1 << QStringList{strName, strAudio} << true << 1;
    QTest::newRow("encoder, HDMI") << EncChn(2) << 1 << QStringList{strName, strAudio} << true << 2;
    // The Audio entry is still listed for an encoder without a source, but its submenu is disabled
    // and neither choice is ticked. Being offline, as in the next row, does not disable it.
    QTest::newRow("encoder, no source") << EncChn(3) << 1 << QStringList{strName, strAudio} << false << 0;
    QTest::newRow("encoder offline, HDMI") << EncChn(4) << 1 << QStringList{strName, strAudio} << true << 2;
}

void tst_WallChannelPanel::moreMenu()
{
    QFETCH(qint64, chn);
    QFETCH(int, inputCfg);
    QFETCH(QStringList, entries);
    QFETCH(bool, audioEnabled);
    QFETCH(int, tick);
    QCOMPARE(svc_test::SetWallPreviewCap(1, 1, 0, inputCfg), 0);
    WallChannelPanel panel;
    QCOMPARE(OpenMore(panel, chn, QStringLiteral("name")), entries);
    QCOMPARE(panel.CurrentChnId(), chn);
    // The other rows have no Audio entry, so the submenu's state means nothing for them.
    if (!entries.contains(QStringLiteral("Audio")))
        return;
    QCOMPARE(panel.AudioMenu()->isEnabled(), audioEnabled);
    QCOMPARE(panel.IndependentAction()->isChecked(), tick == 1);
    QCOMPARE(panel.HdmiAction()->isChecked(), tick == 2);
}

void tst_WallChannelPanel::renameKeepsOtherFields()
{
    const CChannelBean before = Info(kEntrance);
    // The fields must be non-zero beforehand. If they were zero, a rename that wiped them would
    // pass the comparisons below unnoticed.
    QVERIFY(before.bPtz && before.ulAbility != 0 && before.nPrivilege != 0);
    WallChannelPanel panel;
    OpenMore(panel, kEntrance, QStringLiteral("A Entrance"));
    QSignalSpy changed(&panel, &DevicePanel::report_event);
    {
        NameAnswer answer(QStringLiteral("Gate West"));
        MenuAction(panel, QStringLiteral("Edit Channel Name"))->trigger();
        // The dialog came up with the node's text.
        QCOMPARE(answer.Shown(), QStringLiteral("A Entrance"));
    }
    const CChannelBean after = Info(kEntrance);
    QCOMPARE(QString::fromStdString(after.strName), QStringLiteral("Gate West"));
    QCOMPARE(after.ulAbility, before.ulAbility);
    QCOMPARE(after.nPrivilege, before.nPrivilege);
    QCOMPARE(after.bPtz, before.bPtz);
    QCOMPARE(after.nInterfaceType, before.nInterfaceType);
    QCOMPARE(after.nFeature, before.nFeature);
    QCOMPARE(after.nChnType, before.nChnType);
    // Put back for the other cases.
    CChannelBean restore = after;
    // Only the name is put back, on top of the record as it is now stored, and the write goes
    // straight to the service without the panel.
    restore.strName = before.strName;
    QCOMPARE(CServiceManager::GetInstance()->ModifyChnInfo(restore), 0);
}

void tst_WallChannelPanel::renameCancelledOrFailed_data()
{
    QTest::addColumn<QString>("answer");   // null: Cancel
    QTest::addColumn<int>("failure");      // code of ModifyChnInfo, 0 none
    QTest::addColumn<QStringList>("notices");

    // QString() is null, which makes NameAnswer press Cancel; no notice is expected and the name
    // stays.
    QTest::newRow("cancelled") << QString() << 0 << QStringList();
    QTest::newRow("refused") << QStringLiteral("Gate East") << 2059
                             << QStringList{TxtErrCode::GetInstance()->GetErrText(2059)};
}

void tst_WallChannelPanel::renameCancelledOrFailed()
{
    QFETCH(QString, answer);
    QFETCH(int, failure);
    QFETCH(QStringList, notices);
    const CChannelBean before = Info(kCorridor);
    WallChannelPanel panel;
    OpenMore(panel, kCorridor, QStringLiteral("A Corridor 1F"));
    // Starts listening before the rename, so that a notice raised while the entry is being handled
    // is caught.
    test_notices::Notices shown;
    if (failure)
        svc_test::FailOperation("ModifyChnInfo", failure);
    {
        NameAnswer oAnswer(answer);
        MenuAction(panel, QStringLiteral("Edit Channel Name"))->trigger();
    }
    QCOMPARE(shown.Texts(), notices);
    // Holds for both rows: neither a cancelled dialog nor a refused write may change the stored
    // name.
    QCOMPARE(Info(kCorridor).strName, before.strName);
}

void tst_WallChannelPanel::audioSource_data()
{
    QTest::addColumn<int>("encChn");
    QTest::addColumn<int>("pick");        // 1 Independent, 2 HDMI audio
    QTest::addColumn<int>("failure");     // code of SetChnAudioSourceInfo, 0 none
    QTest::addColumn<int>("tick");        // the tick afterwards
    QTest::addColumn<int>("stored");

    QTest::newRow("independent to HDMI") << 1 << 2 << 0 << 2 << 2;
    QTest::newRow("HDMI to independent") << 2 << 1 << 0 << 1 << 1;
    // Encoder 1 starts as Independent (1) and HDMI (2) is picked. The write fails with code 1, so
    // the tick must return to 1 and the stored source stay 1. The menu has to undo the tick that
    // the trigger already moved.
    QTest::newRow("failed, tick back to independent") << 1 << 2 << 1 << 1 << 1;
    QTest::newRow("failed, tick back to HDMI") << 2 << 1 << 2059 << 2 << 2;
}

void tst_WallChannelPanel::audioSource()
{
    QFETCH(int, encChn);
    QFETCH(int, pick);
    QFETCH(int, failure);
    QFETCH(int, tick);
    QFETCH(int, stored);
    const qint64 id = EncChn(encChn);
    // Remembered so that the encoder can be given back its source; the rows rely on encoder 1
    // starting as Independent and encoder 2 as HDMI.
    const int nOriginal = StoredSource(id);
    WallChannelPanel panel;
    OpenMore(panel, id);
    test_notices::Notices shown;
    // Armed only after the menu was opened, so the failure meets the write caused by the pick.
    if (failure)
        svc_test::FailOperation("SetChnAudioSourceInfo", failure);
    (pick == 1 ? panel.IndependentAction() : panel.HdmiAction())->trigger();
    QCOMPARE(panel.IndependentAction()->isChecked(), tick == 1);
    QCOMPARE(panel.HdmiAction()->isChecked(), tick == 2);
    QCOMPARE(StoredSource(id), stored);
    QCOMPARE(shown.Texts(), failure ? QStringList{TxtErrCode::GetInstance()->GetErrText(failure)} : QStringList());
    // The injected failure must go first, or the write that restores the source would be refused
    // too.
    svc_test::ClearFailures();
    QCOMPARE(CServiceManager::GetInstance()->SetChnAudioSourceInfo(id, tagAudioSourceType(nOriginal)), 0);
}

void tst_WallChannelPanel::timingDialogFindsInputBy64BitId()
{
    const qint64 id = chnpanel_site::kInputOnline;
    // The input's number sits in the high 32 bits: a 32-bit lookup would
    // find no record (or another input's).
    QVERIFY(quint64(id) >> 32 != 0);
    // A record that differs from the defaults, so that finding it in the dialog proves the lookup
    // hit this input and did not fall back to an empty record.
    CImgInModeInfo mode;
    mode.nChnId = id;
    mode.nMode = 1;
    mode.nWidth = 1280;
    mode.nHeight = 720;
    mode.nFrameRate = 25;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEditConfig(mode), 0);
    WallChannelPanel panel;
    OpenMore(panel, id);
    MenuAction(panel, QStringLiteral("Configure Resolution"))->trigger();
    // Checked right after the trigger, with no helper to answer it: unlike the name dialog, this
    // one does not block the caller.
    QVERIFY(panel.TimingDialog()->isVisible());
    QCOMPARE(panel.TimingDialog()->ModeInfo(), mode);
    panel.TimingDialog()->hide();
    // A record with only the id set returns the input to the default mode for later cases.
    CImgInModeInfo adaptive;
    adaptive.nChnId = id;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEditConfig(adaptive), 0);
}

void tst_WallChannelPanel::timingDialogWithoutRecordsOrSignal()
{
    WallChannelPanel panel;
    // An offline input without a sub-state: nothing opens.
    OpenMore(panel, kInputOff);
    MenuAction(panel, QStringLiteral("Configure Resolution"))->trigger();
    // The menu entry exists for an offline input as well, so it is the handler behind it that
    // declines to open the dialog.
    QVERIFY(!panel.TimingDialog()->isVisible());
    // An input without a signal opens; lists that lack it give default records.
    svc_test::FailOperation("GetAllImgInModeList", 1);
    OpenMore(panel, kInputNoSignal);
    MenuAction(panel, QStringLiteral("Configure Resolution"))->trigger();
    QVERIFY(panel.TimingDialog()->isVisible());
    // With the list call failing there is no record to find, and the dialog must show a
    // default-built one instead of values left from another input.
    QCOMPARE(panel.TimingDialog()->ModeInfo(), CImgInModeInfo());
}

void tst_WallChannelPanel::previewMadeOnFirstUse()
{
    // Counts the preview windows of the whole application, as the preview is a top-level window.
    // The checks compare with a starting count, so previews made elsewhere do not disturb them.
    auto previews = []() {
        int n = 0;
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            n += qobject_cast<PreviewWidget*>(pWidget) ? 1 : 0;
        return n;
    };
    const int nBefore = previews();
    {
        WallChannelPanel panel;
        // Hiding a preview never shown makes none.
        emit panel.sigHideChnPreview();
        QCOMPARE(previews(), nBefore);
        QModelIndex first = panel.GetModel()->IndexOf(Node(panel, kCorridor));
        QVERIFY(first.isValid());
        emit panel.sigPreviewChange(QPoint(100, 100), first);
        QCOMPARE(previews(), nBefore + 1);
        QVERIFY(!panel.Preview()->IsClosed());
    }
    // The panel left its scope above, and its preview has to go with it.
    QCOMPARE(previews(), nBefore);
}

void tst_WallChannelPanel::previewPlacement_data()
{
    QTest::addColumn<int>("below");   // pixels between the cursor and the screen's bottom
    QTest::addColumn<int>("dy");      // where the preview's top is, from the cursor

    // The two rows sit on either side of the limit. On a screen 600 high, 280 below puts the
    // cursor at 320 and the preview's top at 340. With 279 the cursor is at 321 and the preview
    // flips above it, its top at 161.
    QTest::newRow("room below") << 280 << 20;
    QTest::newRow("near the bottom") << 279 << -160;
}

void tst_WallChannelPanel::previewPlacement()
{
    QFETCH(int, below);
    QFETCH(int, dy);
    WallChannelPanel panel;
    // Measured on the panel's actual screen, so the rows hold for any screen height.
    const int nHeight = panel.screen()->geometry().height();
    const QPoint pos(100, nHeight - below);
    QModelIndex first = panel.GetModel()->IndexOf(Node(panel, kCorridor));
    QModelIndex second = panel.GetModel()->IndexOf(Node(panel, kServerRoom));
    QVERIFY(first.isValid() && second.isValid());
    emit panel.sigPreviewChange(pos, first);
    QCOMPARE(panel.CurrentChnId(), kCorridor);
    QVERIFY(!panel.Preview()->IsClosed());
    const QRect rcShown = panel.Preview()->geometry();
    QCOMPARE(rcShown.topLeft(), QPoint(pos.x() + 20, pos.y() + dy));
    // A second node while the preview runs: the channel changes, the preview stays.
    emit panel.sigPreviewChange(pos + QPoint(0, -50), second);
    QCOMPARE(panel.CurrentChnId(), kServerRoom);
    QCOMPARE(panel.Preview()->geometry(), rcShown);
    emit panel.sigHideChnPreview();
    QVERIFY(panel.Preview()->IsClosed());
    QVERIFY(!panel.Preview()->isVisible());
}

void tst_WallChannelPanel::frameStrip()
{
    WallChnPanel frame;
    // Child widgets report isVisible() only when their window is shown, so the visibility checks
    // below need this.
    frame.show();
    auto* pToSel = frame.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"));
    auto* pToAll = frame.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"));
    auto* pGroup = frame.findChild<QPushButton*>(QStringLiteral("btnGroupManage"));
    auto* pLabel = frame.findChild<QLabel*>(QStringLiteral("labGroupManage"));
    QVERIFY(pToSel && pToAll && pGroup && pLabel);
    QVERIFY(frame.findChild<QFrame*>(QStringLiteral("ScenePanelFrame")));
    // The tree is reachable both by object name and through the getter, and both must give the
    // same widget.
    QCOMPARE(frame.findChild<WallChannelPanel*>(QStringLiteral("oGroup")), frame.GetChannelPanel());
    QCOMPARE(pToSel->toolTip(), QStringLiteral("Play on Screen"));
    QCOMPARE(pToAll->toolTip(), QStringLiteral("Play on Wall"));
    // The buttons carry pictures only, which leaves the tooltips as their only words.
    QVERIFY(pToSel->text().isEmpty() && pToAll->text().isEmpty() && pGroup->text().isEmpty());
    // A fresh strip shows the play buttons only.
    QVERIFY(pToSel->isVisible() && pToAll->isVisible());
    QVERIFY(!pGroup->isVisible() && !pLabel->isVisible());
    QVERIFY(pToSel->x() > pLabel->x());
    frame.ShowGroupManage();
    QVERIFY(pGroup->isVisible() && pLabel->isVisible());
    QCOMPARE(pLabel->text(), QStringLiteral("Group Management"));
    frame.HidePlayBtn();
    QVERIFY(!pToSel->isVisible() && !pToAll->isVisible());
}

void tst_WallChannelPanel::frameRelaysSignals()
{
    WallChnPanel frame;
    frame.resize(400, 600);
    frame.show();
    // The mouse events further down need real row positions, which exist once the window is laid
    // out and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy toSel(&frame, &WallChnPanel::WallToSel);
    QSignalSpy toAll(&frame, &WallChnPanel::WallToAll);
    QSignalSpy group(&frame, &WallChnPanel::WallGroupManage);
    QSignalSpy play(&frame, &WallChnPanel::sigDoublePlayToSelScreen);
    QSignalSpy collect(&frame, &WallChnPanel::open_collect_dialog);
    frame.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"))->click();
    frame.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"))->click();
    // The group button is hidden on a fresh strip. click() works all the same, as it only requires
    // the button to be enabled.
    frame.findChild<QPushButton*>(QStringLiteral("btnGroupManage"))->click();
    QCOMPARE(toSel.count(), 1);
    QCOMPARE(toAll.count(), 1);
    QCOMPARE(group.count(), 1);

    // A double click on a camera node reaches the page with its id.
    WallChannelPanel* pTree = frame.GetChannelPanel();
    auto* pView = pTree->findChild<TreeViewEx*>(QStringLiteral("TreeShowLine"));
    QVERIFY(pView);
    // A node inside a collapsed folder has no visual rectangle, and one outside the viewport could
    // not be hit; hence the expanding here and the scrolling below.
    pView->expandAll();
    TreeItem* pItem = Node(*pTree, kCorridor);
    QVERIFY(pItem);
    const QModelIndex index = pTree->GetModel()->IndexOf(pItem);
    pView->scrollTo(index);
    const QRect rc = pView->visualRect(index);
    QVERIFY(rc.isValid());
    const QPoint pt(rc.left() + 40, rc.center().y());
    // An item view reports a double click only for the index last pressed, so the row is pressed
    // first. The count of 1 below also shows that the single click alone does not play the
    // channel.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toLongLong(), kCorridor);
    // The star of a channel asks for the favourites dialog.
    QModelIndex ix = index;
    // 0 is the star's button id, as in the node button table. The view's signal is emitted
    // directly, so the test does not depend on where the star is drawn.
    emit pView->click_left_button(0, ix);
    QCOMPARE(collect.count(), 1);
    QCOMPARE(collect.at(0).at(0).toLongLong(), kCorridor);

    // The page's star switch reaches the tree at its next build.
    emit frame.hide_chn_col_btn(false);
    // The switch itself leaves existing nodes alone; after the rebuild the camera has 4 and 5
    // where it had 0, 4 and 5.
    pTree->ResetTree();
    QCOMPARE(ButtonIds(Node(*pTree, kCorridor)), (QList<int>{4, 5}));
}

void tst_WallChannelPanel::frameReadsCapabilityOnAccess()
{
    QCOMPARE(svc_test::SetWallPreviewCap(0, 0, 0, 1), 0);
    WallChnPanel frame;
    // Changed after the frame was built with everything off, so the new values can only be seen if
    // GetChannelPanel() reads the capability again.
    QCOMPARE(svc_test::SetWallPreviewCap(0, 1, 1, 1), 0);
    WallChannelPanel* pTree = frame.GetChannelPanel();
    // The camera flag is 0 and only the override is 1, so this also shows that the override is
    // applied on access.
    QVERIFY(pTree->IsChnPreviewAllowed());
    QVERIFY(pTree->IsInputPreviewAllowed());
    // The nodes still carry the buttons of the first build, so the preview button 4 shows up only
    // after this.
    pTree->ResetTree();
    QCOMPARE(ButtonIds(Node(*pTree, kCorridor)), (QList<int>{0, 4, 5}));
}

// Supplies main() with a QApplication, which the widgets need. The moc file included after it is
// required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_WallChannelPanel)
#include "tst_wall_channelpanel.moc"
