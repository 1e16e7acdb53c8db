// The pane's time slider (positions per mille of its width, the preview
// after 750 ms at rest, release positions) and its message label.

#include "video/custom_slider.h"
#include "video/video_label.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// sendEvent delivers the event before it returns, so a caller can check signals and timer state at
// once. No button is held, which makes this a hover and not a drag.
void SendMove(QWidget* pWidget, const QPoint& pt)
{
    QMouseEvent oEvent(QEvent::MouseMove, pt, pWidget->mapToGlobal(pt), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &oEvent);
}

void SendRelease(QWidget* pWidget, const QPoint& pt)
{
    // The left button is named as the one that changed, while the set of held buttons is already
    // empty, as Qt reports a release. No press comes first.
    QMouseEvent oEvent(QEvent::MouseButtonRelease, pt, pWidget->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &oEvent);
}

} // namespace

// QtTest runs the private slots in turn and feeds each row of a _data slot to the test of the same
// name. Each test builds its own widget, so no state passes between them.
class tst_VideoPlaySlider : public QObject
{
    Q_OBJECT
private slots:
    void posOf_data();
    void posOf();
    void restingTheMouseAsksForOnePreview();
    void leavingBeforeThePreviewCancelsIt();
    void releasePosition_data();
    void releasePosition();
    void labelReportsMoves();
};

void tst_VideoPlaySlider::posOf_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pos");
    QTest::newRow("left edge") << 0 << 400 << 0;
    QTest::newRow("middle") << 200 << 400 << 500;
    // 2 * 1000 / 3 is 666.67; rounding would give 667.
    QTest::newRow("truncated, not rounded") << 2 << 3 << 666;
    QTest::newRow("right edge") << 400 << 400 << 1000;
    QTest::newRow("odd width") << 1 << 7 << 142;
    // A width of zero must give 0 and not reach a division.
    QTest::newRow("no width") << 5 << 0 << 0;
}

void tst_VideoPlaySlider::posOf()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, pos);
    QCOMPARE(CustomSlider::PosOf(x, width), pos);
}

void tst_VideoPlaySlider::restingTheMouseAsksForOnePreview()
{
    CustomSlider oSlider(Qt::Horizontal);
    oSlider.setRange(0, 1000);
    oSlider.resize(400, 8);
    QVERIFY(oSlider.HoverTimer()->isSingleShot());
    QCOMPARE(oSlider.HoverTimer()->interval(), int(CustomSlider::HOVER_MS));

    QSignalSpy oPreview(&oSlider, &CustomSlider::sliderTimeout);
    QSignalSpy oMove(&oSlider, &CustomSlider::mousemove);
    // Two moves: the second restarts the wait.
    SendMove(&oSlider, QPoint(40, 4));
    SendMove(&oSlider, QPoint(100, 4));
    QCOMPARE(oMove.count(), 2);
    QVERIFY(oSlider.HoverTimer()->isActive());
    // The wait runs the event loop, which the hover timer needs in order to fire, and returns as
    // soon as the signal comes.
    QVERIFY(oPreview.wait(3000));
    QCOMPARE(oPreview.count(), 1);
    QCOMPARE(oPreview.at(0).at(0).toPoint(), oSlider.mapToGlobal(QPoint(100, 4)));
    // The position belongs to the last move: 100 * 1000 / 400 = 250. The first move, at x = 40,
    // would have given 100.
    QCOMPARE(oPreview.at(0).at(1).toInt(), 250);
    QVERIFY(!oSlider.HoverTimer()->isActive());
}

void tst_VideoPlaySlider::leavingBeforeThePreviewCancelsIt()
{
    CustomSlider oSlider(Qt::Horizontal);
    oSlider.resize(400, 8);
    QSignalSpy oPreview(&oSlider, &CustomSlider::sliderTimeout);
    QSignalSpy oMove(&oSlider, &CustomSlider::mousemove);
    SendMove(&oSlider, QPoint(10, 4));
    QEvent oLeave(QEvent::Leave);
    QCoreApplication::sendEvent(&oSlider, &oLeave);
    // The leave says so with one more mousemove; the single-shot timer that
    // alone sends the preview is stopped.
    QCOMPARE(oMove.count(), 2);
    QVERIFY(!oSlider.HoverTimer()->isActive());
    QCOMPARE(oPreview.count(), 0);

    // Leaving without a pending preview says nothing.
    QCoreApplication::sendEvent(&oSlider, &oLeave);
    // The timer is already stopped at this second leave, so the count stays at one for the move
    // and one for the first leave.
    QCOMPARE(oMove.count(), 2);
}

void tst_VideoPlaySlider::releasePosition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pos");
    QTest::newRow("far right") << 400 << 1000;
    QTest::newRow("left edge") << 0 << 0;
    // 133 * 1000 / 400 is 332.5, cut to 332.
    QTest::newRow("a third") << 133 << 332;
}

void tst_VideoPlaySlider::releasePosition()
{
    QFETCH(int, x);
    QFETCH(int, pos);
    CustomSlider oSlider(Qt::Horizontal);
    oSlider.resize(400, 8);
    QSignalSpy oPos(&oSlider, &CustomSlider::moveToPos);
    SendRelease(&oSlider, QPoint(x, 4));
    QCOMPARE(oPos.count(), 1);
    QCOMPARE(oPos.at(0).at(0).toInt(), pos);
}

void tst_VideoPlaySlider::labelReportsMoves()
{
    VideoLabel oLabel;
    oLabel.resize(100, 40);
    // Qt sends moves without a button only to widgets that track the mouse. SendMove bypasses that
    // filter, so tracking needs its own check.
    QVERIFY(oLabel.hasMouseTracking());
    QSignalSpy oMove(&oLabel, &VideoLabel::mouseMoveSig);
    SendMove(&oLabel, QPoint(12, 30));
    QCOMPARE(oMove.count(), 1);
    QCOMPARE(oMove.at(0).at(0).toPoint(), QPoint(12, 30));
}

QTEST_MAIN(tst_VideoPlaySlider)
#include "tst_video_play_slider.moc"
