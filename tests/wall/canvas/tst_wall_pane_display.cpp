// What a sub-window pane shows on the demo site's roaming wall: the label,
// the border and background, the status icons and their places,
// hover, the close button, the split lines of a window that runs a sequence
// and the frame of the context menu.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_panestatus.h"
#include "wall/canvas/wall_screen.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include "framework/txt_errcode.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Roaming wall 2: window 1 (layout 3, sub-window 0 plays camera 1 of
// recorder 101 live), window 2 (one empty sub-window).
const qint64 kWall = wall_test::kRoamingWall;
const int kBusyWnd = 1;
const int kFreeWnd = 2;

CHN_ID CameraA()
{
    return wall_test::DemoCamera(1);
}

// Local inputs of the wall's decoder: 201 (type 10) has no signal, 202
// (type 10) has one.
CHN_ID InputNoSignal()
{
    return wall_test::DecoderInput(201);
}

CHN_ID InputWithSignal()
{
    return wall_test::DecoderInput(202);
}

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The style of a 16 x 16 status icon of the native strip over a preview.
QString IconStyle(const QString& strPicture)
{
    const QString strGap = Blanks(36);
    return "QLabel{max-height:16px;" + strGap + "min-height:16px;" + strGap + "min-width:16px;" + strGap
           + "max-width: 16px;" + strGap + "background-image: url(:/pic/status/" + strPicture + ");" + strGap
           + "color: #FFFFFF;" + strGap + "border:0px;}";
}

// The pane's border and background, as the pane paints them.
QString GridStyle(int nBorder, const char* pBack)
{
    return QStringLiteral("border %1, background %2").arg(nBorder).arg(QColor(QLatin1String(pBack)).name());
}

QString LookOf(const WallPane& oPane)
{
    return QStringLiteral("border %1, background %2").arg(oPane.GetBorder()).arg(oPane.GetBackColor().name());
}

const int kBlack = WallPane::BORDER_PLAIN;       // 1 px black
const int kSelected = WallPane::BORDER_SELECTED; // 2 px #FF9933
const int kRelated = WallPane::BORDER_RELATED;   // 2 px dotted rgb(255, 153, 51)

QString ChannelName(CHN_ID lChnId)
{
    CChannelBean oChn;
    CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
    return QString::fromStdString(oChn.strName);
}

QString Sentence(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
}

void Enter(QWidget* pWidget)
{
    QEvent oEvent(QEvent::Enter);
    QCoreApplication::sendEvent(pWidget, &oEvent);
}

void Leave(QWidget* pWidget)
{
    QEvent oEvent(QEvent::Leave);
    QCoreApplication::sendEvent(pWidget, &oEvent);
}

} // namespace

class tst_WallPaneDisplay : public QObject
{
    Q_OBJECT

private:
    // A window of the wall as the canvas builds it (lSeqId > 0: the window
    // runs that sequence) and one pane of it with the sub-window's record.
    std::unique_ptr<WallPane> MakePane(int nWnd, int nSubWnd, int nSceneMode, qint64 lSeqId = -1)
    {
        return m_oFixture.MakePane(nWnd, nSubWnd, nSceneMode, lSeqId);
    }

    // Gives the pane a record with that channel, play type and audio output.
    static void SetRecord(WallPane& oPane, CHN_ID lChnId, int nPlayType, qint64 lAudioOut = 0)
    {
        CVideoWallSceneSubWndInfo oSub = oPane.GetSubWndInfo();
        oSub.lChnId = lChnId;
        oSub.nPlayType = nPlayType;
        oSub.nChnType = lChnId == InputNoSignal() || lChnId == InputWithSignal() ? 10 : 0;
        oSub.oAudioOut.lChnId = lAudioOut;
        oPane.SetSubWndInfo(&oSub);
    }

    static QString LabelText(WallPane& oPane)
    {
        return oPane.GetText();
    }

    wall_test::PaneFixture m_oFixture;

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        // The timing traces of the refreshes would drown the output.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        QCOMPARE(m_oFixture.Start(), 0);
        CChannelBean oChn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(InputNoSignal(), oChn), 0);
        QCOMPARE(oChn.nChnType, 10);
        QCOMPARE(oChn.bHasSignal, 0);
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(InputWithSignal(), oChn), 0);
        QCOMPARE(oChn.bHasSignal, 1);
    }

    void cleanup()
    {
        m_oFixture.Stop();
    }

    void construction()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        // One widget: label, border, lines and icons are painted.
        QVERIFY(pPane->findChildren<QWidget*>().isEmpty());
        QVERIFY(!pPane->GetIndicatorStrip());
        QVERIFY(pPane->GetCloseStrip());
        QCOMPARE(pPane->GetCloseStrip()->parentWidget(), pPane.get());
        QVERIFY(pPane->GetCloseStrip()->isHidden());
        // The live sub-window shows its name, style and icon at once.
        QCOMPARE(LabelText(*pPane), ChannelName(CameraA()));
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#1F2F44"));
        QCOMPARE(pPane->GetStateIcon(), QStringLiteral("wall-live-status.png"));
    }

    void labelText_data()
    {
        QTest::addColumn<qint64>("lChnId");
        QTest::addColumn<int>("nCode");
        QTest::addColumn<QString>("strExp");   // "%n" stands for the channel's name

        QTest::newRow("plain") << qint64(CameraA()) << 0 << "%n";
        QTest::newRow("error") << qint64(CameraA()) << 2059 << "%n:" + Sentence(2059);
        QTest::newRow("12413 on a second line") << qint64(CameraA()) << 12413 << "%n:\n" + Sentence(12413);
        QTest::newRow("no live right") << qint64(CameraA()) << 2026 << "%n:" + Sentence(2026);
        QTest::newRow("input without signal") << qint64(InputNoSignal()) << 0 << QString("%n:NoSignal");
        QTest::newRow("input without signal, error hidden") << qint64(InputNoSignal()) << 2059 << QString("%n:NoSignal");
        QTest::newRow("input with signal, error") << qint64(InputWithSignal()) << 2059 << "%n:" + Sentence(2059);
        QTest::newRow("nothing bound") << qint64(0) << 0 << QString();
        QTest::newRow("nothing bound, error") << qint64(0) << 8 << ":" + Sentence(8);
        QTest::newRow("unknown channel, error") << qint64(MakeChnId(77, 999)) << 2059 << ":" + Sentence(2059);
    }

    void labelText()
    {
        QFETCH(qint64, lChnId);
        QFETCH(int, nCode);
        QFETCH(QString, strExp);
        strExp.replace(QLatin1String("%n"), ChannelName(lChnId));

        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        SetRecord(*pPane, lChnId, 0);
        pPane->SetErrCode(nCode);
        QCOMPARE(pPane->GetErrCode(), nCode);
        QCOMPARE(LabelText(*pPane), strExp);
        QCOMPARE(pPane->toolTip(), strExp);

        // The kept code shows again after a refresh.
        pPane->SetLabel(QString());
        QCOMPARE(LabelText(*pPane), QString());
        pPane->RefreshErrText();
        QCOMPARE(LabelText(*pPane), strExp);
    }

    // The rules of the pane's look, situation by situation.
    void style_data()
    {
        QTest::addColumn<qint64>("lChnId");
        QTest::addColumn<int>("nPlayType");
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<bool>("bRelated");
        QTest::addColumn<QString>("strExpGrid");
        QTest::addColumn<QString>("strExpIcon");     // empty: no play-state icon
        QTest::addColumn<bool>("bExpTinted");        // the icons lie on the dark playback strip

        const bool bClear = false;
        const bool bRec = true;
        QTest::newRow("empty") << qint64(0) << 0 << false << false << GridStyle(kBlack, "#292929") << QString()
                               << false;
        QTest::newRow("bound, nothing plays")
            << qint64(CameraA()) << 0 << false << false << GridStyle(kBlack, "#15171A") << QString() << false;
        QTest::newRow("live") << qint64(CameraA()) << 2 << false << false << GridStyle(kBlack, "#1F2F44")
                              << "wall-live-status.png" << bClear;
        QTest::newRow("local input live") << qint64(InputWithSignal()) << 11 << false << false
                                          << GridStyle(kBlack, "#1F2F44") << "wall-live-status.png" << bClear;
        QTest::newRow("playback") << qint64(CameraA()) << 4 << false << false << GridStyle(kBlack, "#1F2F44")
                                  << "wall-rec-status.png" << bRec;
        QTest::newRow("alarm-linked live") << qint64(CameraA()) << 10 << false << false
                                           << GridStyle(kBlack, "#1F2F44") << QString() << false;
        QTest::newRow("input without signal") << qint64(InputNoSignal()) << 11 << false << false
                                              << GridStyle(kBlack, "#15171A") << "wall-live-status.png" << bClear;
        QTest::newRow("selected") << qint64(CameraA()) << 2 << true << false << GridStyle(kSelected, "#1F2F44")
                                  << "wall-live-status.png" << bClear;
        QTest::newRow("selected empty") << qint64(0) << 0 << true << false << GridStyle(kSelected, "#292929")
                                        << QString() << false;
        QTest::newRow("related") << qint64(CameraA()) << 2 << false << true << GridStyle(kRelated, "#1F2F44")
                                 << "wall-live-status.png" << bClear;
        QTest::newRow("selected and related: dotted")
            << qint64(CameraA()) << 2 << true << true << GridStyle(kRelated, "#1F2F44") << "wall-live-status.png"
            << bClear;
    }

    void style()
    {
        QFETCH(qint64, lChnId);
        QFETCH(int, nPlayType);
        QFETCH(bool, bSelected);
        QFETCH(bool, bRelated);
        QFETCH(QString, strExpGrid);
        QFETCH(QString, strExpIcon);
        QFETCH(bool, bExpTinted);

        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // From the opposite look, so that each rule has to act.
        SetRecord(*pPane, CameraA(), lChnId == 0 || nPlayType == 0 ? 4 : 0);
        pPane->SetSelected(!bSelected);

        SetRecord(*pPane, lChnId, nPlayType);
        pPane->SetSelected(bSelected);
        QCOMPARE(pPane->IsSelected(), bSelected);
        pPane->RefreshStyle(bRelated);

        QCOMPARE(LookOf(*pPane), strExpGrid);
        QCOMPARE(pPane->IsStateIconShown(), !strExpIcon.isEmpty());
        QCOMPARE(pPane->GetStateIcon(), strExpIcon);
        if (!strExpIcon.isEmpty())
            QCOMPARE(pPane->IsStripTinted(), bExpTinted);
        // Only the play-state icon: neither alarm nor close button.
        QCOMPARE(pPane->GetIndicatorRect().width(), strExpIcon.isEmpty() ? 1 : 16);
        // Neither sequence lines nor the alarm animation here.
        QVERIFY(!pPane->IsDrawingLines());
        QVERIFY(!pPane->IsAlarmShown());
        QVERIFY(!pPane->findChild<QPushButton*>(QStringLiteral("AlarmChannel")));
    }

    // The alarm animation shows while an alarm-linked live runs.
    void alarmLiveAnimation()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        QCOMPARE(pPane->StartLinkLive(CameraA()), 0);
        QVERIFY(pPane->IsAlarmLive());
        QVERIFY(pPane->IsAlarmShown());
        QVERIFY(pPane->GetStateIcon().isEmpty());
        QCOMPARE(pPane->GetIndicatorRect().width(), 16);
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#1F2F44"));

        QCOMPARE(pPane->OnStop(), 0);
        QVERIFY(!pPane->IsAlarmShown());
        QCOMPARE(pPane->GetIndicatorRect().width(), 1);
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#15171A"));
    }

    void audioIcon_data()
    {
        QTest::addColumn<qint64>("lAudioOut");
        QTest::addColumn<qint64>("lSeqId");
        QTest::addColumn<bool>("bExpIcon");
        QTest::newRow("audio output") << qint64(MakeChnId(9, 101)) << qint64(-1) << true;
        QTest::newRow("no audio output") << qint64(0) << qint64(-1) << false;
        QTest::newRow("audio output, sequence runs") << qint64(MakeChnId(9, 101)) << qint64(7) << false;
    }

    void audioIcon()
    {
        QFETCH(qint64, lAudioOut);
        QFETCH(qint64, lSeqId);
        QFETCH(bool, bExpIcon);
        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 1, lSeqId);
        QVERIFY(pPane);
        SetRecord(*pPane, CameraA(), 2, lAudioOut);
        QCOMPARE(pPane->IsAudioIconShown(), bExpIcon);
        // The play-state icon shows in either case (live or sequence).
        QVERIFY(pPane->IsStateIconShown());
        QCOMPARE(pPane->GetIndicatorRect().width(), bExpIcon ? 32 : 16);
    }

    // A window that runs a sequence: the sequence's look and the dotted
    // lines of the window's layout.
    void sequenceWindow()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 1, 1, 7);
        QVERIFY(pPane);
        QVERIFY(pPane->HasContent());
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#1F2F44"));
        QVERIFY(pPane->IsStateIconShown());
        QCOMPARE(pPane->GetStateIcon(), QStringLiteral("wall-seq-status.png"));
        QVERIFY(!pPane->IsStripTinted());
        QVERIFY(pPane->IsDrawingLines());
        QCOMPARE(pPane->GetLinesLayout(), int(m_oFixture.Screen()->GetLayout()));
        QCOMPARE(pPane->GetLinesLayout(), 3);
        // The name comes from the sequence, which is not read here.
        QCOMPARE(LabelText(*pPane), QString());

        // Out of the sequence the lines go.
        CVideoWallSceneWndBean oBean = m_oFixture.Screen()->GetWndBean();
        oBean.m_lSeqId = -1;
        m_oFixture.Screen()->SetWndBean(oBean);
        pPane->RefreshStyle(false);
        QVERIFY(!pPane->IsDrawingLines());
        QCOMPARE(pPane->GetLinesLayout(), 0);
        QVERIFY(!pPane->IsStateIconShown());
    }

    // Hover shows the close strip only over content and outside the picker
    // dialogs (scene mode 0).
    void hover_data()
    {
        QTest::addColumn<int>("nWnd");
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<bool>("bDrawing");
        QTest::addColumn<bool>("bExpClose");
        QTest::newRow("live pane, wall operation") << kBusyWnd << 1 << false << true;
        QTest::newRow("live pane, task editor") << kBusyWnd << 2 << false << true;
        QTest::newRow("live pane, picker dialog") << kBusyWnd << 0 << false << false;
        QTest::newRow("empty pane") << kFreeWnd << 1 << false << false;
        QTest::newRow("live pane while drawing") << kBusyWnd << 1 << true << false;
    }

    void hover()
    {
        QFETCH(int, nWnd);
        QFETCH(int, nSceneMode);
        QFETCH(bool, bDrawing);
        QFETCH(bool, bExpClose);
        std::unique_ptr<WallPane> pPane = MakePane(nWnd, 0, nSceneMode);
        QVERIFY(pPane);
        pPane->resize(240, 180);
        pPane->SetDrawing(bDrawing);
        WallPaneStatus* pClose = pPane->GetCloseStrip();

        Enter(pPane.get());
        QCOMPARE(pPane->IsHover(), bExpClose);
        QCOMPARE(!pClose->isHidden(), bExpClose);
        QCOMPARE(!pClose->GetCloseButton()->isHidden(), bExpClose);
        // The icons hold no close button: the live icon alone, or none.
        QCOMPARE(pPane->GetIndicatorRect().width(), nWnd == kBusyWnd ? 16 : 1);
        if (bExpClose) {
            QCOMPARE(pClose->width(), 16);
            QCOMPARE(pClose->pos(), QPoint(240 - 16, 1));
            QCOMPARE(pPane->GetIndicatorRect().topLeft(), QPoint(240 - 16 - 16, 1));
        }

        Leave(pPane.get());
        QVERIFY(!pPane->IsHover());
        QVERIFY(pClose->isHidden());
        QVERIFY(pClose->GetCloseButton()->isHidden());
        QCOMPARE(pClose->width(), 1);
    }

    // The strips keep to the top-right corner when the window's layout
    // resizes the pane.
    void stripsFollowResize()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        CVideoWallSceneSubWndInfo oSub = pPane->GetSubWndInfo();
        oSub.oAudioOut.lChnId = MakeChnId(9, 101);
        pPane->SetSubWndInfo(&oSub);
        QCOMPARE(pPane->GetIndicatorRect().width(), 32);

        // As the window's builder: resized while hidden, then shown.
        pPane->resize(160, 90);
        pPane->show();
        m_oFixture.Screen()->show();
        QVERIFY(pPane->isVisible());
        QCOMPARE(pPane->GetCloseStrip()->pos(), QPoint(160 - 1, 1));
        QCOMPARE(pPane->GetIndicatorRect().topLeft(), QPoint(160 - 1 - 32, 1));

        // And while shown.
        pPane->resize(300, 200);
        QCOMPARE(pPane->GetCloseStrip()->pos(), QPoint(300 - 1, 1));
        QCOMPARE(pPane->GetIndicatorRect().topLeft(), QPoint(300 - 1 - 32, 1));
    }

    // A pane's strips are no native windows of their own (each would cost
    // one, and its ancestors theirs) until the pane's preview brings a
    // native surface they must show above; a close strip made afterwards is
    // native at once.
    void stripsNativeWithPreview_data()
    {
        QTest::addColumn<bool>("bCloseFirst");
        QTest::newRow("close strip made before the preview") << true;
        QTest::newRow("close strip made after the preview") << false;
    }

    void stripsNativeWithPreview()
    {
        QFETCH(bool, bCloseFirst);
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        pPane->resize(240, 180);
        m_oFixture.Screen()->show();
        pPane->show();
        QVERIFY(pPane->isVisible());
        // The icons are painted: no strip widget at all.
        QVERIFY(!pPane->GetIndicatorStrip());
        QVERIFY(!pPane->internalWinId());
        if (bCloseFirst)
            QVERIFY(!pPane->GetCloseStrip()->testAttribute(Qt::WA_NativeWindow));

        pPane->CreatePreview(true);
        QVERIFY(pPane->GetPreview());
        WallPaneStatus* pStrip = pPane->GetIndicatorStrip();
        QVERIFY(pStrip);
        QVERIFY(pStrip->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(pStrip->internalWinId());
        QVERIFY(pPane->GetCloseStrip()->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!pStrip->isHidden());
        // It shows what the pane painted: the live icon.
        QVERIFY(!pStrip->GetStatusLabel()->isHidden());
        QCOMPARE(pStrip->GetStatusLabel()->styleSheet(), IconStyle("wall-live-status.png"));
        QCOMPARE(pStrip->GetFrame()->styleSheet(), QStringLiteral("QFrame{background: transparent;}"));
        QCOMPARE(pStrip->width(), 16);
        QVERIFY(pStrip->GetCloseButton()->isHidden());
    }

    // Outside a window: no content, the empty look, logged.
    void paneWithoutWindow()
    {
        svc_test::StartLogCapture();
        WallPane oPane(kWall, kBusyWnd, 1, nullptr);
        CVideoWallSceneSubWndInfo oSub;
        oSub.lChnId = CameraA();
        oSub.nPlayType = 2;
        oPane.SetSubWndInfo(&oSub);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();

        QVERIFY(!oPane.HasContent());
        QVERIFY(wall_test::HasLine(lstLog, "wall_pane", 4, QStringLiteral("pScreen is null")));
        QCOMPARE(LookOf(oPane), GridStyle(kBlack, "#292929"));
        QVERIFY(!oPane.IsDrawingLines());
        QVERIFY(!oPane.IsAudioIconShown());
        Enter(&oPane);
        QVERIFY(oPane.GetCloseStrip()->isHidden());
        QVERIFY(!oPane.IsHover());
    }

    // The close button stops and releases the sub-window; the pane shows
    // the empty look and tells the window.
    void closeButton()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QSignalSpy oSelected(pPane.get(), &WallPane::pane_selected);
        Enter(pPane.get());
        QVERIFY(!pPane->GetCloseStrip()->isHidden());

        pPane->GetCloseStrip()->GetCloseButton()->click();
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CHN_ID(0));
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, 0);
        const CVideoWallSceneSubWndInfo oSvc = wall_test::ServiceSubWnd(kWall, kBusyWnd, 0);
        QCOMPARE(oSvc.lChnId, CHN_ID(0));
        QCOMPARE(oSvc.nPlayType, 0);
        QVERIFY(pPane->GetCloseStrip()->isHidden());
        QCOMPARE(LabelText(*pPane), QString());
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#292929"));
        QVERIFY(!pPane->IsStateIconShown());
        QCOMPARE(oSelected.count(), 1);
        QCOMPARE(oSelected.first().at(1).toBool(), false);
    }

    // A close whose stop fails: notice, the channel stays and the pane still
    // shows that it plays.
    void closeButtonStopFails()
    {
        std::unique_ptr<WallPane> pPane = MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        test_notices::Notices oNotices;
        svc_test::FailOperation("VideoWallStopPlay", 2059);
        Enter(pPane.get());
        pPane->OnClose();

        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2059)});
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraA());
        QCOMPARE(wall_test::ServiceSubWnd(kWall, kBusyWnd, 0).lChnId, CameraA());
        QVERIFY(pPane->IsStateIconShown());
        QCOMPARE(pPane->GetStateIcon(), QStringLiteral("wall-live-status.png"));
        QCOMPARE(LookOf(*pPane), GridStyle(kBlack, "#1F2F44"));
        QCOMPARE(LabelText(*pPane), ChannelName(CameraA()));
    }

    // The menu holds what the window adds, after a separator rule (an empty
    // sub-window in the task editor adds no entries of its own).
    void contextMenuEntries_data()
    {
        QTest::addColumn<QStringList>("lstWindow");  // what the window adds
        QTest::addColumn<bool>("bExpEmpty");
        QTest::newRow("window entries") << QStringList{"Top", "Bottom", "Lock", "Full"} << false;
        QTest::newRow("window adds nothing") << QStringList{} << true;
    }

    void contextMenuEntries()
    {
        QFETCH(QStringList, lstWindow);
        QFETCH(bool, bExpEmpty);
        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 2);
        QVERIFY(pPane);
        connect(pPane.get(), &WallPane::screen_contextmenuevent, this, [&lstWindow](QMenu& oMenu) {
            for (const QString& strText : lstWindow)
                oMenu.addAction(strText);
        });
        QMenu oMenu;
        pPane->BuildContextMenu(oMenu);
        QCOMPARE(oMenu.isEmpty(), bExpEmpty);
        QStringList lstTexts;
        for (QAction* pAction : oMenu.actions()) {
            if (!pAction->isSeparator())
                lstTexts << pAction->text();
        }
        QCOMPARE(lstTexts, lstWindow);
        // No separator leads the menu; one closes the window's block.
        QVERIFY(!oMenu.actions().isEmpty());
        QVERIFY(!oMenu.actions().first()->isSeparator() || lstWindow.isEmpty());
        QVERIFY(oMenu.actions().last()->isSeparator());
    }

    // The menu runs only when it holds something (an empty sub-window in the
    // task editor adds nothing of its own).
    void contextMenuRuns_data()
    {
        QTest::addColumn<bool>("bWindowAdds");
        QTest::newRow("window adds entries") << true;
        QTest::newRow("empty menu") << false;
    }

    void contextMenuRuns()
    {
        QFETCH(bool, bWindowAdds);
        std::unique_ptr<WallPane> pPane = MakePane(kFreeWnd, 0, 2);
        QVERIFY(pPane);
        int nShown = 0;
        connect(pPane.get(), &WallPane::screen_contextmenuevent, this, [&](QMenu& oMenu) {
            if (bWindowAdds)
                oMenu.addAction(QStringLiteral("Top"));
            connect(&oMenu, &QMenu::aboutToShow, this, [&nShown] {
                ++nShown;
                QTimer::singleShot(0, [] {
                    if (QWidget* pPopup = QApplication::activePopupWidget())
                        pPopup->close();
                });
            });
        });
        pPane->show();
        QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(10, 10), pPane->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(pPane.get(), &oEvent);
        QCOMPARE(nShown, bWindowAdds ? 1 : 0);

        // While the canvas draws a window no menu comes.
        nShown = 0;
        pPane->SetDrawing(true);
        QCoreApplication::sendEvent(pPane.get(), &oEvent);
        QCOMPARE(nShown, 0);
    }
};

QTEST_MAIN(tst_WallPaneDisplay)
#include "tst_wall_pane_display.moc"
