// The status strip of a sub-window pane: its children after construction,
// the four-item switch with its width rule, and the close button's cursor.

#include "wall/canvas/wall_panestatus.h"

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

namespace {

// Reaches the strip's event filter.
class ProbeStrip : public WallPaneStatus
{
public:
    using WallPaneStatus::eventFilter;
};

} // namespace

class tst_WallPaneStatus : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QWidget oOwner;
        WallPaneStatus oStrip(&oOwner);
        QCOMPARE(oStrip.size(), QSize(94, 16));
        QCOMPARE(oStrip.maximumHeight(), 16);
        QVERIFY(oStrip.testAttribute(Qt::WA_NativeWindow));

        QCOMPARE(oStrip.GetAlarmButton()->objectName(), QStringLiteral("AlarmChannel"));
        QCOMPARE(oStrip.GetCloseButton()->objectName(), QStringLiteral("CloseBtn3"));
        QVERIFY(oStrip.GetAlarmButton()->text().isEmpty());
        QVERIFY(oStrip.GetCloseButton()->text().isEmpty());
        QCOMPARE(oStrip.GetFrame()->maximumHeight(), 16);
        QCOMPARE(oStrip.GetFrame()->frameShape(), QFrame::NoFrame);

        const QList<QWidget*> lstItems{oStrip.GetAlarmingLabel(), oStrip.GetAlarmButton(), oStrip.GetAudioOutLabel(),
                                       oStrip.GetStatusLabel(), oStrip.GetCloseButton()};
        for (QWidget* pItem : lstItems) {
            QVERIFY(pItem->isHidden());
            QCOMPARE(pItem->minimumSize(), QSize(16, 16));
            QCOMPARE(pItem->maximumSize(), QSize(16, 16));
        }
        QVERIFY(oStrip.GetAudioOutLabel()->styleSheet().contains(
            QStringLiteral("url(:/pic/status/wall_audioout_status.png)")));

        // The alarm animation runs only while its label shows.
        QMovie* pMovie = oStrip.GetAlarmMovie();
        QVERIFY(pMovie);
        QVERIFY(pMovie->isValid());
        QCOMPARE(pMovie->state(), QMovie::NotRunning);
        QCOMPARE(oStrip.GetAlarmingLabel()->movie(), pMovie);
    }

    void setStatus_data()
    {
        QTest::addColumn<bool>("bClose");
        QTest::addColumn<bool>("bStatus");
        QTest::addColumn<bool>("bAlarming");
        QTest::addColumn<bool>("bAudioOut");
        QTest::addColumn<int>("nExpCount");
        QTest::addColumn<int>("nExpWidth");

        QTest::newRow("nothing: one pixel") << false << false << false << false << 0 << 1;
        QTest::newRow("close only") << true << false << false << false << 1 << 16;
        QTest::newRow("state icon only") << false << true << false << false << 1 << 16;
        QTest::newRow("state and audio") << false << true << false << true << 2 << 32;
        QTest::newRow("state, alarm and audio") << false << true << true << true << 3 << 48;
        QTest::newRow("all four") << true << true << true << true << 4 << 64;
    }

    void setStatus()
    {
        QFETCH(bool, bClose);
        QFETCH(bool, bStatus);
        QFETCH(bool, bAlarming);
        QFETCH(bool, bAudioOut);
        QFETCH(int, nExpCount);
        QFETCH(int, nExpWidth);

        QWidget oOwner;
        oOwner.resize(300, 200);
        WallPaneStatus oStrip(&oOwner);
        oOwner.show();
        // The alarm button is the owner's business: shown before, kept.
        oStrip.GetAlarmButton()->show();
        // From a different state, so that every item has to change.
        oStrip.SetStatus(!bClose, !bStatus, !bAlarming, !bAudioOut);

        QCOMPARE(oStrip.SetStatus(bClose, bStatus, bAlarming, bAudioOut), nExpCount);
        QCOMPARE(oStrip.width(), nExpWidth);
        QCOMPARE(oStrip.height(), 16);
        QCOMPARE(!oStrip.GetCloseButton()->isHidden(), bClose);
        QCOMPARE(!oStrip.GetStatusLabel()->isHidden(), bStatus);
        QCOMPARE(!oStrip.GetAlarmingLabel()->isHidden(), bAlarming);
        QCOMPARE(!oStrip.GetAudioOutLabel()->isHidden(), bAudioOut);
        QVERIFY(!oStrip.GetAlarmButton()->isHidden());
    }

    // Entering the close button gives the strip the arrow cursor; no event
    // is taken from the button.
    void closeButtonCursor()
    {
        QWidget oOwner;
        ProbeStrip oStrip;
        oStrip.setParent(&oOwner);
        oStrip.setCursor(Qt::SizeAllCursor);

        QEvent oMove(QEvent::MouseMove);
        QVERIFY(!oStrip.eventFilter(oStrip.GetCloseButton(), &oMove));
        QCOMPARE(oStrip.cursor().shape(), Qt::SizeAllCursor);

        QEvent oEnter(QEvent::Enter);
        QVERIFY(!oStrip.eventFilter(oStrip.GetCloseButton(), &oEnter));
        QCOMPARE(oStrip.cursor().shape(), Qt::ArrowCursor);

        // Installed on the close button: an enter sent to it does the same.
        oStrip.setCursor(Qt::SizeAllCursor);
        QCoreApplication::sendEvent(oStrip.GetCloseButton(), &oEnter);
        QCOMPARE(oStrip.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(tst_WallPaneStatus)
#include "tst_wall_panestatus.moc"
