// The camera information overlay and its text helpers.

#include "video/video_camerainfo.h"

#include "video_svc_fixture.h"
#include "svc/ptz/ptz_testseam.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

// Checks the camera information overlay in two ways: its static text helpers against tables of
// inputs and expected strings, and the dialog itself on hidden, idle and playing panes. One demo
// service, started in initTestCase, serves the whole class, and the channel id and name read there
// are shared by the tests. A test that needs a picture gives StartLive a widget of its own, passes
// that widget's window to SetPane and stops the session at the end. Injected failures live in the
// service, not in the overlay, so cleanup clears them after each test.
class TestVideoCameraInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void bitRateText_data();
    void bitRateText();
    void packetLossText_data();
    void packetLossText();
    void encodeTypeName_data();
    void encodeTypeName();
    void formNames();
    void hiddenChangesNothing();
    void idlePane();
    void refreshStopsWhenHidden();
    void playingPane();
    void failedReads_data();
    void failedReads();
    void resetPacketLoss();
    void closeButtons();

private:
    // Returns true only once the session is live and its picture size can be read; the caller
    // keeps the widget alive and stops the play.
    bool StartLive(QWidget& video);

    video_test::DemoSite m_oSite;
    CHN_ID m_lChn = -1;
    QString m_strChnName;
};

void TestVideoCameraInfo::initTestCase()
{
    QVERIFY(m_oSite.Start());
    const CChannelBean oCamera = video_test::DemoSite::FirstCamera();
    QVERIFY(oCamera.lChnId != -1);
    m_lChn = oCamera.lChnId;
    m_strChnName = QString::fromStdString(oCamera.strName);
    // The title tests tell the channel name from the "Window N" text, so an empty name would make
    // them meaningless.
    QVERIFY(!m_strChnName.isEmpty());
}

void TestVideoCameraInfo::cleanupTestCase()
{
    svc_test::ResetVideo();
    m_oSite.Stop();
}

void TestVideoCameraInfo::cleanup()
{
    // A failing check leaves the test function at once and skips its own ClearFailures; cleanup
    // still runs, so the next test starts without injected errors.
    svc_test::ClearFailures();
}

bool TestVideoCameraInfo::StartLive(QWidget& video)
{
    video.setAttribute(Qt::WA_NativeWindow);
    video.resize(320, 240);
    video.show();
    if (!QTest::qWaitForWindowExposed(&video))
        return false;
    N_HWND hWnd = reinterpret_cast<N_HWND>(video.winId());
    CServiceManager::GetInstance()->AvPlayLive(m_lChn, hWnd, 0);
    CPlayStatusBean st;
    // Live status alone is not enough: the resolution label needs a picture size, so both are
    // polled for up to five seconds. The result of AvPlayLive is not looked at, since this wait
    // decides.
    return QTest::qWaitFor([&] {
        int w = 0;
        int h = 0;
        return CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, st) == 0 && st.nPlayType == PLAYTYPE_LIVE
            && CServiceManager::GetInstance()->AvVideoGetPictureSize(hWnd, w, h) == 0;
    }, 5000);
}

void TestVideoCameraInfo::bitRateText_data()
{
    QTest::addColumn<qint64>("bps");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0kbps";
    // Whole kilobits are cut, not rounded: 999 bps gives 0.
    QTest::newRow("below 1 kbps") << qint64(999) << "0kbps";
    QTest::newRow("512 kbps") << qint64(512000) << "512kbps";
    QTest::newRow("exactly 1000 kbps") << qint64(1000000) << "1000kbps";
    // The switch to Mbps comes above 1000 whole kilobits. 1000999 bps cuts to 1000 and stays in
    // kbps, while 1001000 gives 1001 and becomes 1.00Mbps.
    QTest::newRow("1000 kbps and some bits") << qint64(1000999) << "1000kbps";
    QTest::newRow("1001 kbps") << qint64(1001000) << "1.00Mbps";
    QTest::newRow("2500 kbps") << qint64(2500000) << "2.50Mbps";
    QTest::newRow("4.1 Mbps") << qint64(4100000) << "4.10Mbps";
    // 4105000 bps is 4.105 Mbps, and the second decimal is rounded up to 4.11, unlike the cut used
    // for kilobits.
    QTest::newRow("rounded") << qint64(4105000) << "4.11Mbps";
    // 3000000000 does not fit a signed 32-bit integer, so the rate has to stay 64-bit all the way
    // to the text.
    QTest::newRow("above 2^31") << qint64(3000000000LL) << "3000.00Mbps";
}

void TestVideoCameraInfo::bitRateText()
{
    QFETCH(qint64, bps);
    QFETCH(QString, text);
    QCOMPARE(VideoCameraInfo::BitRateText(bps), text);
}

void TestVideoCameraInfo::packetLossText_data()
{
    // The rate counts hundredths of a percent: 125 is 1.25% and 10000 is 100.00%. Any negative
    // value means there is no reading.
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0.00%";
    QTest::newRow("1.25") << 125 << "1.25%";
    QTest::newRow("small") << 7 << "0.07%";
    QTest::newRow("all") << 10000 << "100.00%";
    QTest::newRow("not available") << -1 << "--";
    QTest::newRow("negative") << -250 << "--";
}

void TestVideoCameraInfo::packetLossText()
{
    QFETCH(int, rate);
    QFETCH(QString, text);
    QCOMPARE(VideoCameraInfo::PacketLossText(rate), text);
}

void TestVideoCameraInfo::encodeTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("mjpeg") << 0 << "MJPEG";
    QTest::newRow("h264") << 1 << "H.264";
    QTest::newRow("h265") << 2 << "H.265";
    // Types outside 0 to 2 give an empty name rather than a default codec.
    QTest::newRow("unset") << 3 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestVideoCameraInfo::encodeTypeName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(VideoCameraInfo::GetEncodeTypeName(type), name);
}

void TestVideoCameraInfo::formNames()
{
    VideoCameraInfo info;
    QCOMPARE(info.objectName(), QStringLiteral("WidgetBK"));
    QCOMPARE(info.btnResetPLR->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(info.btnCloseDlg->objectName(), QStringLiteral("btnCancel"));
    QVERIFY(info.findChild<QWidget*>(QStringLiteral("PanelBackgroud2_4")));
    QVERIFY(info.findChild<QWidget*>(QStringLiteral("PanelBackgroud5")));
    QVERIFY(info.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(info.windowType(), Qt::Dialog);
    QCOMPARE(info.btnResetPLR->text(), QStringLiteral("Reset"));
    QCOMPARE(info.btnCloseDlg->text(), QStringLiteral("Close"));
    QCOMPARE(info.minimumSize(), QSize(360, 220));
    for (QLabel* p : {info.labFrameRate, info.labResolution, info.labBitRate, info.labEncForm, info.labPLR})
        QVERIFY(p->text().isEmpty());
}

void TestVideoCameraInfo::hiddenChangesNothing()
{
    VideoCameraInfo info;
    // The handle is invented, and index 2 differs from the initial 0, so an overlay that accepted
    // the pane while hidden would show it in the checks below.
    info.SetPane(m_lChn, reinterpret_cast<N_HWND>(quintptr(0x1234)), 2, 2);
    QCOMPARE(info.GetPaneIndex(), 0);
    QCOMPARE(info.GetChnId(), CHN_ID(-1));
    QVERIFY(info.labFrameRate->text().isEmpty());
    QVERIFY(info.GetTitle().isEmpty());
    QVERIFY(!info.GetTimer()->isActive());
}

void TestVideoCameraInfo::idlePane()
{
    VideoCameraInfo info;
    info.show();
    info.SetPane(-1, nullptr, 2, 0);
    // Without a channel the title falls back to the pane number counted from one, so index 2 reads
    // "Window 3".
    QCOMPARE(info.GetTitle(), QStringLiteral("Window 3"));
    for (QLabel* p : {info.labFrameRate, info.labResolution, info.labBitRate, info.labEncForm, info.labPLR})
        QCOMPARE(p->text(), QStringLiteral("--"));
    QVERIFY(info.GetTimer()->isActive());
    QCOMPARE(info.GetTimer()->interval(), 2000);
    // Each tick refreshes and starts the next one.
    info.OnUpdateTimeout();
    QVERIFY(info.GetTimer()->isActive());
    QCOMPARE(info.GetTitle(), QStringLiteral("Window 3"));
}

void TestVideoCameraInfo::refreshStopsWhenHidden()
{
    VideoCameraInfo info;
    info.show();
    info.SetPane(-1, nullptr, 0, 0);
    QVERIFY(info.GetTimer()->isActive());
    info.close();
    QVERIFY(!info.GetTimer()->isActive());
    // Stands for a tick that arrives after closing: it must not start the timer again.
    info.OnUpdateTimeout();
    QVERIFY(!info.GetTimer()->isActive());
}

void TestVideoCameraInfo::playingPane()
{
    QWidget video;
    QVERIFY(StartLive(video));
    const N_HWND hWnd = reinterpret_cast<N_HWND>(video.winId());
    VideoCameraInfo info;
    info.show();
    // The overlay has to be visible first, because SetPane is ignored while it is hidden. The
    // labels are filled before the call returns.
    info.SetPane(m_lChn, hWnd, 4, PLAYTYPE_LIVE);
    QCOMPARE(info.GetTitle(), m_strChnName);
    // The live figures vary from run to run, so only the form of each text is checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+fps$")).match(info.labFrameRate->text()).hasMatch(),
             qPrintable(info.labFrameRate->text()));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+x\\d+$")).match(info.labResolution->text()).hasMatch(),
             qPrintable(info.labResolution->text()));
    QVERIFY2(QRegularExpression(QStringLiteral("^(\\d+kbps|\\d+\\.\\d\\dMbps)$"))
                 .match(info.labBitRate->text())
                 .hasMatch(),
             qPrintable(info.labBitRate->text()));
    QVERIFY(QStringList({"MJPEG", "H.264", "H.265"}).contains(info.labEncForm->text()));
    QVERIFY(info.labPLR->text() == QLatin1String("--") || info.labPLR->text().endsWith(QLatin1Char('%')));

    // The helpers give the same texts the library reports.
    QString strSize;
    QCOMPARE(VideoCameraInfo::GetResolutionText(hWnd, strSize), 0);
    QCOMPARE(strSize, info.labResolution->text());
    int w = 0;
    int h = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvVideoGetPictureSize(hWnd, w, h), 0);
    QCOMPARE(strSize, QStringLiteral("%1x%2").arg(w).arg(h));
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
}

void TestVideoCameraInfo::failedReads_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("title");        // "name" or "window"
    QTest::addColumn<QStringList>("values");   // frame rate, resolution, bit rate, compression, loss; "?" any
    QTest::newRow("channel unknown") << "GetChnInfo" << "window" << QStringList{"--", "--", "--", "--", "--"};
    // The statistics read governs all five values: when it fails, even resolution and compression
    // show "--", but the title still comes from the channel.
    QTest::newRow("statistics") << "AvVideoGetStatistics" << "name" << QStringList{"--", "--", "--", "--", "--"};
    QTest::newRow("picture size") << "AvVideoGetPictureSize" << "name" << QStringList{"?", "--", "?", "?", "?"};
    // A failed read of the compression must not pass for MJPEG.
    QTest::newRow("encode type") << "AvVideoGetEncodeType" << "name" << QStringList{"?", "?", "?", "", "?"};
}

void TestVideoCameraInfo::failedReads()
{
    QFETCH(QString, operation);
    QFETCH(QString, title);
    QFETCH(QStringList, values);

    QWidget video;
    QVERIFY(StartLive(video));
    const N_HWND hWnd = reinterpret_cast<N_HWND>(video.winId());
    VideoCameraInfo info;
    info.show();
    // Set after StartLive, which itself reads the picture size and would time out in that row, and
    // before SetPane, which does the reads under test.
    svc_test::FailOperation(operation.toLatin1().constData(), 16);
    info.SetPane(m_lChn, hWnd, 1, PLAYTYPE_LIVE);
    svc_test::ClearFailures();
    QCOMPARE(info.GetTitle(), title == QLatin1String("name") ? m_strChnName : QStringLiteral("Window 2"));
    const QList<QLabel*> labels{info.labFrameRate, info.labResolution, info.labBitRate, info.labEncForm,
                                info.labPLR};
    for (int i = 0; i < labels.size(); ++i) {
        // "?" accepts any text except "--". Index 4, the packet loss, may be "--" even on a
        // healthy stream.
        if (values.at(i) == QLatin1String("?"))
            QVERIFY2(labels.at(i)->text() != QLatin1String("--") || i == 4, qPrintable(labels.at(i)->text()));
        else
            QCOMPARE(labels.at(i)->text(), values.at(i));
    }
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
}

void TestVideoCameraInfo::resetPacketLoss()
{
    QWidget video;
    QVERIFY(StartLive(video));
    const N_HWND hWnd = reinterpret_cast<N_HWND>(video.winId());
    VideoCameraInfo info;
    info.show();
    info.SetPane(m_lChn, hWnd, 0, PLAYTYPE_LIVE);

    // A planted non-zero text shows the difference: a refused reset must leave it alone, and only
    // a successful one may write 0.00%.
    info.labPLR->setText(QStringLiteral("3.00%"));
    svc_test::FailOperation("AvVideoResetLostPacketRate", 16);
    QTest::mouseClick(info.btnResetPLR, Qt::LeftButton);
    QCOMPARE(info.labPLR->text(), QStringLiteral("3.00%"));
    svc_test::ClearFailures();
    QTest::mouseClick(info.btnResetPLR, Qt::LeftButton);
    QCOMPARE(info.labPLR->text(), QStringLiteral("0.00%"));
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
}

void TestVideoCameraInfo::closeButtons()
{
    VideoCameraInfo info;
    QSignalSpy spy(&info, &VideoCameraInfo::wdtClosed);
    info.show();
    QTest::mouseClick(info.btnCloseDlg, Qt::LeftButton);
    QVERIFY(info.isHidden());
    QCOMPARE(spy.count(), 1);
    info.show();
    // The slot has to act as the button does, hiding the overlay and emitting wdtClosed once more.
    info.closeWdtSlot();
    QVERIFY(info.isHidden());
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(TestVideoCameraInfo)
#include "tst_video_camerainfo.moc"
