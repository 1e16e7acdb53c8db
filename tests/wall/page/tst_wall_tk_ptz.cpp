// The wall PTZ pop-up: what each control sends to the service (hold and
// release, continuous rotation, auxiliary pairs, speed), aiming at a channel
// (no speed written back, pairs reset, device-ID rule, refused ids), the
// pairs kept and the error shown when a command is refused, and dragging by
// the head strip only.

#include "wall/page/wall_tk_ptz.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "../../demo_service.h"
#include "../../notices_capture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Presses the pop-up's own buttons, moves its slider and sends it mouse events, then reads back
// the calls that the PTZ test seam recorded. Before each test the service is started, the pop-up
// is built and aimed at the first channel, and the call list is cleared, so a test sees only what
// it caused itself. Most checks compare the whole list for one channel, in order, so an extra,
// missing or swapped command fails too. Refusals are arranged through the seam before the control
// is used, and the resulting message is read from captured notices.
const CHN_ID kPtzA = MakeChnId(1, 201);
const CHN_ID kPtzB = MakeChnId(5, 102);

// What the pop-up sent: (operation, value) of the channel's calls.
QList<QPair<QString, int>> SentFor(CHN_ID lChnId)
{
    // Keeps the order of the calls, because the tests compare the lists position by position.
    QList<QPair<QString, int>> lst;
    for (const svc_test::PtzCall& oCall : svc_test::PtzCalls())
        if (oCall.lChnId == lChnId)
            lst << qMakePair(oCall.op, oCall.nValue);
    return lst;
}

// Builds an expected entry in the form SentFor() returns, so Cmd(0x0908) equals a recorded
// PtzSetCommand call with that value.
QPair<QString, int> Cmd(int nCmd)
{
    return qMakePair(QStringLiteral("PtzSetCommand"), nCmd);
}

CDeviceBean DeviceWithId(const char* pszId)
{
    CDeviceBean oDev;
    oDev.strDevId = pszId;
    return oDev;
}

} // namespace

class tst_WallTkPtz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void holdSendsCommandThenStop_data();
    void holdSendsCommandThenStop();
    void rotationAlternatesDirection();
    void directionWhileRotating();
    void auxPairs_data();
    void auxPairs();
    void aimingShowsSpeedWithoutWritingIt();
    void speedSlider();
    void aimingResetsPairsAndDeviceIdRule();
    void negativeChannelChangesNothing();
    void dragOnlyFromHead_data();
    void dragOnlyFromHead();
    void closeClearsShowFlag();

private:
    // The control by its style name (and tool tip where names repeat).
    QPushButton* Btn(const char* pszStyle, const char* pszTip = nullptr) const;
    // Looked up at each use, so it follows the pop-up that init() builds anew for each test.
    QSlider* Slider() const { return m_pPtz->findChild<QSlider*>(QStringLiteral("sldSpeed")); }
    // Sends a press and a release at the button's centre. On a hold button that makes two
    // commands, the move and its stop; on the checkable stop button it makes one toggle.
    void Click(QPushButton* pBtn) { QTest::mouseClick(pBtn, Qt::LeftButton, {}, pBtn->rect().center()); }

    demo_service::Fixture m_oSvc;
    std::unique_ptr<WallTkPtz> m_pPtz;
};

void tst_WallTkPtz::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    // Clears PTZ state before the pop-up exists, so that aiming it below starts from the reset
    // state.
    svc_test::ResetPtz();
    m_pPtz.reset(new WallTkPtz(nullptr));
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), CDeviceBean(), kPtzA);
    // Has to follow the aiming above: whatever the setup itself records must not show up in the
    // lists the tests compare.
    svc_test::ClearPtzCalls();
}

void tst_WallTkPtz::cleanup()
{
    // The pop-up goes before the service stops, so it does not outlive the service it calls.
    m_pPtz.reset();
    svc_test::ResetPtz();
    m_oSvc.Stop();
}

// Returns the first button with the style name, or null when none matches. The tip is needed where
// a name repeats: "PtzIncrease" is used for both "Zoom +" and "Focus +", and without a tip the
// first one found would be returned.
QPushButton* tst_WallTkPtz::Btn(const char* pszStyle, const char* pszTip) const
{
    for (QPushButton* pBtn : m_pPtz->findChildren<QPushButton*>(QLatin1String(pszStyle)))
        if (!pszTip || pBtn->toolTip() == QLatin1String(pszTip))
            return pBtn;
    return nullptr;
}

void tst_WallTkPtz::holdSendsCommandThenStop_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("pressCmd");
    QTest::addColumn<int>("releaseCmd");
    // The eight directions differ in the press command but share the release command 0x0908. An
    // empty tip means that the style name alone finds the button.
    QTest::newRow("up") << "North" << QString() << 0x0402 << 0x0908;
    QTest::newRow("up right") << "NorthEast" << QString() << 0x0802 << 0x0908;
    QTest::newRow("right") << "East" << QString() << 0x0502 << 0x0908;
    QTest::newRow("down right") << "SouthEast" << QString() << 0x0804 << 0x0908;
    QTest::newRow("down") << "South" << QString() << 0x0404 << 0x0908;
    QTest::newRow("down left") << "SouthWest" << QString() << 0x0704 << 0x0908;
    QTest::newRow("left") << "West" << QString() << 0x0504 << 0x0908;
    QTest::newRow("up left") << "NorthWest" << QString() << 0x0702 << 0x0908;
    // Zoom and focus have release commands of their own, 0x0909 and 0x0201, so a release has to
    // know which kind of button was held.
    QTest::newRow("zoom +") << "PtzIncrease" << "Zoom +" << 0x0302 << 0x0909;
    QTest::newRow("zoom -") << "PtzDecrease" << "Zoom -" << 0x0304 << 0x0909;
    QTest::newRow("focus +") << "PtzIncrease" << "Focus +" << 0x0204 << 0x0201;
    QTest::newRow("focus -") << "PtzDecrease" << "Focus -" << 0x0202 << 0x0201;
}

void tst_WallTkPtz::holdSendsCommandThenStop()
{
    QFETCH(QString, style);
    QFETCH(QString, tip);
    QFETCH(int, pressCmd);
    QFETCH(int, releaseCmd);
    // Kept in a variable so that the character pointer passed to Btn() stays valid during the
    // search. For an empty tip a null pointer is passed instead, which turns the tip check off.
    const QByteArray aTip = tip.toLatin1();
    QPushButton* pBtn = Btn(style.toLatin1().constData(), tip.isEmpty() ? nullptr : aTip.constData());
    QVERIFY(pBtn);
    QTest::mousePress(pBtn, Qt::LeftButton, {}, pBtn->rect().center());
    // Checked while the button is still down: the command must go out on the press, not on the
    // finished click.
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(pressCmd)}));
    QTest::mouseRelease(pBtn, Qt::LeftButton, {}, pBtn->rect().center());
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(pressCmd), Cmd(releaseCmd)}));
    // Both hold flags must be down after the release, whichever button was held.
    QVERIFY(!m_pPtz->IsFocusHeld());
    QVERIFY(!m_pPtz->IsZoomHeld());
}

void tst_WallTkPtz::rotationAlternatesDirection()
{
    QPushButton* pStop = Btn("PtzStop");
    QVERIFY(pStop && pStop->isCheckable());
    // Six clicks make three on and off rounds: left 0x0504, stop, right 0x0502, stop, left 0x0504,
    // stop.
    for (int n = 0; n < 6; ++n)
        Click(pStop);
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(0x0504), Cmd(0x0908), Cmd(0x0502), Cmd(0x0908),
                                                         Cmd(0x0504), Cmd(0x0908)}));
    // A new channel does not reset the direction.
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), CDeviceBean(), kPtzB);
    // The last start on the first channel went left, so this one goes right although the channel
    // is new.
    Click(pStop);
    QCOMPARE(SentFor(kPtzB), (QList<QPair<QString, int>>{Cmd(0x0502)}));
}

void tst_WallTkPtz::directionWhileRotating()
{
    QPushButton* pStop = Btn("PtzStop");
    Click(pStop);
    // The click sends 0x0502 on the press and 0x0908 on the release, but leaves the rotation
    // button checked.
    Click(Btn("East"));
    QVERIFY(pStop->isChecked());
    // Since the button is still checked, this click switches it off and sends a second 0x0908,
    // which is why the expected list ends with two stops.
    Click(pStop);
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(0x0504), Cmd(0x0502), Cmd(0x0908), Cmd(0x0908)}));
}

void tst_WallTkPtz::auxPairs_data()
{
    QTest::addColumn<QString>("onStyle");
    QTest::addColumn<QString>("offStyle");
    QTest::addColumn<int>("onCmd");
    QTest::addColumn<int>("offCmd");
    QTest::addColumn<int>("failure");
    // The button that sends the on command has the style name ending in "Off": a click on
    // TkLightOff sends 0x0B01, and TkLightOn then takes its place to send 0x0B02.
    const struct
    {
        const char* name;
        const char* on;
        const char* off;
        int onCmd;
        int offCmd;
    } aPairs[] = {
        {"light", "TkLightOff", "TkLightOn", 0x0B01, 0x0B02},
        {"wiper", "TkWiperOff", "TkWiperOn", 0x0A01, 0x0A02},
        {"heater", "TkHeatOff", "TkHeatOn", 0x0C01, 0x0C02},
        {"snow removal", "TkWipeSnowOff", "TkWipeSnowOn", 0x1301, 0x1302},
    };
    // Each pair gives two rows, one where the command is accepted (0) and one where the service
    // refuses it with 2035.
    for (const auto& oPair : aPairs) {
        QTest::newRow(oPair.name) << oPair.on << oPair.off << oPair.onCmd << oPair.offCmd << 0;
        QTest::newRow(QByteArray(oPair.name).append(" refused").constData())
            << oPair.on << oPair.off << oPair.onCmd << oPair.offCmd << 2035;
    }
}

void tst_WallTkPtz::auxPairs()
{
    QFETCH(QString, onStyle);
    QFETCH(QString, offStyle);
    QFETCH(int, onCmd);
    QFETCH(int, offCmd);
    QFETCH(int, failure);
    // Needed for the checks below, since isVisible() is false for a child of a hidden window.
    m_pPtz->show();
    QPushButton* pOn = Btn(onStyle.toLatin1().constData());
    QPushButton* pOff = Btn(offStyle.toLatin1().constData());
    QVERIFY(pOn && pOff);
    QVERIFY(pOn->isVisible());
    QVERIFY(!pOff->isVisible());
    test_notices::Notices oNotices;

    // Arranged just before the click, so that the on command is the call that meets the failure.
    if (failure)
        svc_test::FailOperation("PtzSetCommand", failure, 1);
    Click(pOn);
    // Holds for the refused rows as well: the seam records the call even though the service
    // answers with an error.
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(onCmd)}));
    if (failure) {
        // The camera did not switch: the pair still offers "on", and says why.
        QVERIFY(pOn->isVisible());
        QVERIFY(!pOff->isVisible());
        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(failure)});
        return;
    }
    QVERIFY(!pOn->isVisible());
    QVERIFY(pOff->isVisible());
    Click(pOff);
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(onCmd), Cmd(offCmd)}));
    QVERIFY(pOn->isVisible());
    QVERIFY(!pOff->isVisible());
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallTkPtz::aimingShowsSpeedWithoutWritingIt()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->PtzSetSpeed(kPtzA, 7), 0);
    QCOMPARE(pSvc->PtzSetSpeed(kPtzB, 3), 0);
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), CDeviceBean(), kPtzA);
    QCOMPARE(Slider()->value(), 7);
    // The two speeds set above were recorded as calls of the test itself and would hide whether
    // aiming writes one.
    svc_test::ClearPtzCalls();

    // Moving to another camera shows its speed and leaves both cameras' speeds alone.
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), CDeviceBean(), kPtzB);
    // Moving the slider from 7 to 3 changes its value, which must not be taken for an operator's
    // change and sent on.
    QCOMPARE(Slider()->value(), 3);
    QCOMPARE(Slider()->toolTip(), QStringLiteral("3"));
    // Checks the unfiltered list, so a write to either camera would fail here.
    QVERIFY(svc_test::PtzCalls().isEmpty());
    CChannelBean oChn;
    QCOMPARE(pSvc->GetChnInfo(kPtzB, oChn), 0);
    QCOMPARE(m_pPtz->findChild<QLabel*>(QStringLiteral("Name"))->text(), QString::fromStdString(oChn.strName));
    QCOMPARE(m_pPtz->GetChnId(), kPtzB);
}

void tst_WallTkPtz::speedSlider()
{
    test_notices::Notices oNotices;
    // QSlider reports only real changes. Starting from 6 it goes to 2 and the next line brings it
    // back to 6; starting from 4 it goes to 6 at once and the next line does nothing. Either way
    // at least one change to 6 is reported.
    Slider()->setValue(Slider()->value() == 6 ? 2 : 6);
    Slider()->setValue(6);
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kPtzA, oChn), 0);
    QCOMPARE(oChn.nPtzSpeed, 6);
    QCOMPARE(SentFor(kPtzA).last(), qMakePair(QStringLiteral("PtzSetSpeed"), 6));
    QCOMPARE(Slider()->toolTip(), QStringLiteral("6"));

    svc_test::FailOperation("PtzSetSpeed", 2035, 1);
    // The slider moves to 8 but the service refuses, so the tool tip keeps 6, the last speed
    // accepted.
    Slider()->setValue(8);
    // Exactly one notice is expected, so the accepted changes before it must have shown none.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2035)});
    QCOMPARE(Slider()->toolTip(), QStringLiteral("6"));
}

void tst_WallTkPtz::aimingResetsPairsAndDeviceIdRule()
{
    m_pPtz->show();
    // Brings the heater pair into its switched state, so that the aiming below has something to
    // reset.
    Click(Btn("TkHeatOff"));
    QVERIFY(Btn("TkHeatOn")->isVisible());
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), DeviceWithId("IPC00000201"), kPtzB);
    QVERIFY(Btn("TkHeatOff")->isVisible());
    QVERIFY(!Btn("TkHeatOn")->isVisible());
    // The heater command already sent is not undone.
    QCOMPARE(SentFor(kPtzA), (QList<QPair<QString, int>>{Cmd(0x0C01)}));

    // With this device ID the light, heater and snow pairs are disabled, both buttons of each. The
    // wiper pair stays usable.
    const char* aNoAux[] = {"TkLightOff", "TkLightOn", "TkHeatOff", "TkHeatOn", "TkWipeSnowOff", "TkWipeSnowOn"};
    for (const char* pszName : aNoAux)
        QVERIFY2(!Btn(pszName)->isEnabled(), pszName);
    QVERIFY(Btn("TkWiperOff")->isEnabled());
    QVERIFY(Btn("TkWiperOn")->isEnabled());

    // Aiming again must enable the buttons once more; the disabled state does not stick to the
    // pop-up.
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), DeviceWithId(""), kPtzA);
    for (const char* pszName : aNoAux)
        QVERIFY2(Btn(pszName)->isEnabled(), pszName);
}

void tst_WallTkPtz::negativeChannelChangesNothing()
{
    // Puts the button in a known state, so that the check at the end can tell whether the refused
    // aiming touched it.
    Btn("TkLightOff")->setEnabled(true);
    const QString strTitle = m_pPtz->findChild<QLabel*>(QStringLiteral("Name"))->text();
    svc_test::StartLogCapture();
    // The text and the device differ from those in use, so anything taken over before the id is
    // refused could show.
    m_pPtz->SetPtzChannel(QStringLiteral("Other"), DeviceWithId("X"), -1);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // Stopped before the first check, because a failing check returns from the test at once and
    // would leave the capture running.
    svc_test::StopLogCapture();
    bool bLogged = false;
    // One matching line among those captured is enough, but it must have level 3, this source and
    // the exact text with the refused id.
    for (const svc_test::LogLine& oLine : lstLog)
        bLogged = bLogged
                  || (oLine.level == 3 && oLine.source.contains(QLatin1String("wall_tk_ptz"))
                      && oLine.text == QLatin1String("Invalid Chn [-1]"));
    QVERIFY(bLogged);
    QCOMPARE(m_pPtz->GetChnId(), kPtzA);
    QCOMPARE(m_pPtz->findChild<QLabel*>(QStringLiteral("Name"))->text(), strTitle);
    QVERIFY(Btn("TkLightOff")->isEnabled());
    QVERIFY(svc_test::PtzCalls().isEmpty());
}

void tst_WallTkPtz::dragOnlyFromHead_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("drags");
    // The rows at height 10 differ only in x: 50 drags, while 400, over the close button, and 0,
    // at the left edge, do not. The body row keeps x at 50 and goes down to 60.
    QTest::newRow("title") << QPoint(50, 10) << true;
    QTest::newRow("over the close button") << QPoint(400, 10) << false;
    QTest::newRow("body") << QPoint(50, 60) << false;
    QTest::newRow("left edge") << QPoint(0, 10) << false;
}

void tst_WallTkPtz::dragOnlyFromHead()
{
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    m_pPtz->move(100, 100);
    m_pPtz->show();
    // Read back instead of assumed, since the window system may place the window elsewhere than
    // asked.
    const QPoint ptStart = m_pPtz->pos();
    const QPoint ptDelta(30, 20);
    QMouseEvent oPress(QEvent::MouseButtonPress, press, m_pPtz->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(m_pPtz.get(), &oPress);
    // As Qt reports a drag, the move itself has no button, and the held left button is only in the
    // button state.
    QMouseEvent oMove(QEvent::MouseMove, press + ptDelta, m_pPtz->mapToGlobal(press + ptDelta), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pPtz.get(), &oMove);
    // Starting at (100, 100), a drag by (30, 20) must end at (130, 120); the other rows must not
    // move at all.
    QCOMPARE(m_pPtz->pos(), drags ? ptStart + ptDelta : ptStart);
    QMouseEvent oRelease(QEvent::MouseButtonRelease, press + ptDelta, m_pPtz->mapToGlobal(press + ptDelta),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_pPtz.get(), &oRelease);
    // After the release a move drags nothing.
    const QPoint ptAfter = m_pPtz->pos();
    QApplication::sendEvent(m_pPtz.get(), &oMove);
    QCOMPARE(m_pPtz->pos(), ptAfter);
}

void tst_WallTkPtz::closeClearsShowFlag()
{
    // The show flag is set apart from the widget's visibility, so the close button has to clear
    // both, and both are checked.
    m_pPtz->SetShow(true);
    m_pPtz->show();
    Click(Btn("CloseBtn4"));
    QVERIFY(!m_pPtz->IsShow());
    QVERIFY(m_pPtz->isHidden());
}

QTEST_MAIN(tst_WallTkPtz)
#include "tst_wall_tk_ptz.moc"
