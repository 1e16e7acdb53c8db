// The generated picture's crossing element: it moves with the picture's
// time at a visible rate, stands still when the time does, always shows in
// part, and each camera crosses its own way; the PTZ scene only on PTZ
// pictures.

#include "svc/video/frame_painter.h"

#include <QImage>
#include <QSet>
#include <QtTest>

class tst_FrameMotion : public QObject
{
    Q_OBJECT
private slots:
    void movesAtVisibleRate_data();
    void movesAtVisibleRate();
    void alwaysPartlyInPicture();
    void eachCameraItsOwnWay();
    void ptzSceneOnlyOnPtzPictures_data();
    void ptzSceneOnlyOnPtzPictures();
};

namespace {

const qint64 kNoon = 1765364400000LL;   // 2025-12-10 11:00 UTC, ms

// Pixels that differ between the pictures, in their middle band.
int Changed(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = a.height() / 5; y < a.height() * 4 / 5; ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

CFrameState State(CHN_ID lChnId, qint64 nMs)
{
    CFrameState st;
    st.lChnId = lChnId;
    st.strName = QStringLiteral("Camera");
    st.strMode = QStringLiteral("LIVE");
    st.resolution = QSize(704, 576);
    st.nPictureMs = nMs;
    return st;
}

} // namespace

void tst_FrameMotion::movesAtVisibleRate_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<qint64>("from");
    QTest::newRow("recorder camera") << MakeChnId(1, 101) << kNoon;
    QTest::newRow("another recorder") << MakeChnId(3, 102) << kNoon + 5000;
    QTest::newRow("IPC") << MakeChnId(1, 204) << kNoon + 123456;
    QTest::newRow("just after midnight") << MakeChnId(2, 104) << kNoon - 11 * 3600000LL + 500;
}

void tst_FrameMotion::movesAtVisibleRate()
{
    QFETCH(qint64, chn);
    QFETCH(qint64, from);
    const QPointF a = CFramePainter::MovingPosition(chn, from);
    const QPointF b = CFramePainter::MovingPosition(chn, from + 1000);
    // A tenth of the width a second at least, unless it wrapped round.
    const double dx = qAbs(b.x() - a.x());
    QVERIFY2(dx >= 0.099 && (dx <= 0.25 || dx >= 0.8), qPrintable(QString::number(dx)));
    QCOMPARE(a.y(), b.y());
    QCOMPARE(CFramePainter::MovingPosition(chn, from), a);
    // The pictures show it: a second apart they differ, at one time not.
    const QSize size(352, 288);
    const QImage p0 = CFramePainter::Picture(State(chn, from), size);
    QVERIFY(Changed(p0, CFramePainter::Picture(State(chn, from + 1000), size)) > 500);
    QCOMPARE(Changed(p0, CFramePainter::Picture(State(chn, from), size)), 0);
    // Off, as the benchmark's baseline: only the clock's second changes.
    CFramePainter::SetMovingScene(false);
    const int nStill = Changed(CFramePainter::Picture(State(chn, from), size),
                               CFramePainter::Picture(State(chn, from + 1000), size));
    CFramePainter::SetMovingScene(true);
    QVERIFY2(nStill < 50, qPrintable(QString::number(nStill)));
}

void tst_FrameMotion::alwaysPartlyInPicture()
{
    const CHN_ID lChn = MakeChnId(5, 101);
    for (qint64 t = 0; t < 30000; t += 250) {
        const double x = CFramePainter::MovingPosition(lChn, kNoon + t).x();
        // The element is 0.16 of the width wide.
        QVERIFY2(x > -0.08 && x < 1.08, qPrintable(QString::number(x)));
    }
}

void tst_FrameMotion::eachCameraItsOwnWay()
{
    QSet<int> setLanes;
    QSet<int> setSpeeds;
    QSet<int> setDirections;
    for (int nDev : {101, 102, 104}) {
        for (int nNo = 1; nNo <= 8; ++nNo) {
            const CHN_ID lChn = MakeChnId(nNo, nDev);
            const QPointF a = CFramePainter::MovingPosition(lChn, kNoon);
            const QPointF b = CFramePainter::MovingPosition(lChn, kNoon + 200);
            setLanes.insert(qRound(a.y() * 100));
            setSpeeds.insert(qRound(qAbs(b.x() - a.x()) * 1000));
            setDirections.insert(b.x() > a.x() ? 1 : -1);
        }
    }
    QVERIFY2(setLanes.size() >= 12, qPrintable(QString::number(setLanes.size())));
    QVERIFY2(setSpeeds.size() >= 6, qPrintable(QString::number(setSpeeds.size())));
    QCOMPARE(setDirections.size(), 2);
}

void tst_FrameMotion::ptzSceneOnlyOnPtzPictures_data()
{
    QTest::addColumn<bool>("ptz");
    QTest::newRow("fixed camera") << false;
    QTest::newRow("PTZ camera") << true;
}

void tst_FrameMotion::ptzSceneOnlyOnPtzPictures()
{
    QFETCH(bool, ptz);
    CFrameState st = State(MakeChnId(2, 101), kNoon);
    CFrameState withPtz = st;
    withPtz.bPtz = true;
    st.bPtz = ptz;
    const QSize size(352, 288);
    const int nDiff = Changed(CFramePainter::Picture(st, size), CFramePainter::Picture(withPtz, size));
    QCOMPARE(nDiff == 0, ptz);
}

QTEST_MAIN(tst_FrameMotion)
#include "tst_frame_motion.moc"
