// The timeline's row painter, painting into an image the way the view lays
// out its rows: bar colours by record type, the 5-pixel minimum width, bars
// clipped to the row, unset times skipped, rows by source, tags and locks on
// the centre row, the clip on the playing row, the play position on every
// row and the hover line.

#include "timeline_test_util.h"

#include "video/timeline/playbacktimelinedelegate.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace timeline_test;

namespace {

const int kW = 600;
// Pixels are matched against these colours exactly, so a blended pixel would count neither as bar
// nor as background.
const QColor kBackground(0x19, 0x19, 0x19);
const QColor kPlayingBackground(0x11, 0x11, 0x11);
const QColor kBlue(0x4D, 0x97, 0xE4);
const QColor kOrange(0xFF, 0x99, 0x00);

// A painter over its own data, window 00:00 .. 24:00 of the test day.
struct Painter
{
    // The model and the delegate get the addresses of the members, not their values. A test can
    // therefore change a time or a list after construction and the next Paint() shows it, as long
    // as the Painter stays where it is.
    Painter()
        : oModel(nullptr, &mapRecord, &lChnId, &nPlayTime, &nClipBegin)
    {
        oDelegate.SetData(&mapRecord, &lChnId, &nPlayTime, &nClipBegin);
        oDelegate.SetTagList(&lstTags);
        oDelegate.SetLockTimes(&nLockBegin, &nLockEnd);
        // The window is given as its centre and its length in seconds: noon less 43200 is 00:00,
        // noon plus 43200 is 24:00.
        oDelegate.SetTimeWindow(timeline_test::At(Day(), 12), 86400);
    }

    // The three rows painted top to bottom, as the view does.
    QImage Paint()
    {
        // The 18 lines beyond the three rows leave room for anything painted under the last one.
        QImage oImage(kW, 3 * 26 + 18, QImage::Format_RGB32);
        // Black is none of the row colours, so a pixel that is still black shows that not even a
        // background was painted there.
        oImage.fill(Qt::black);
        QPainter oPainter(&oImage);
        for (int r = 0; r < 3; ++r)
        {
            QStyleOptionViewItem oOption;
            oOption.rect = QRect(0, r * 26, kW, 26);
            oDelegate.paint(&oPainter, oOption, oModel.index(r, 0));
        }
        return oImage;
    }
    // Colour in the middle of row r at x.
    QColor Pixel(const QImage& oImage, int r, int x) const { return oImage.pixelColor(x, r * 26 + 13); }
    // Columns of row r painted in the colour.
    QList<int> Columns(const QImage& oImage, int r, const QColor& clr) const
    {
        QList<int> lst;
        // Columns are gathered left to right, so first() and last() of the result are the edges of
        // what was painted. The list is empty when nothing matches, and a caller that takes
        // first() or last() relies on at least one hit.
        for (int x = 0; x < kW; ++x)
            if (Pixel(oImage, r, x) == clr)
                lst << x;
        return lst;
    }

    QMap<RECORD_SRC_E, RECORD_LIST> mapRecord;
    RECORDTAG_LIST lstTags;
    CHN_ID lChnId = 1;
    // -1 stands for an unset time in all four of these fields. The lock end also knows 0, which
    // means that the lock is still being chosen.
    N_TIME_T nPlayTime = -1;
    N_TIME_T nClipBegin = -1;
    N_TIME_T nLockBegin = -1;
    N_TIME_T nLockEnd = -1;
    // The model and the delegate are declared after the data they point to, so they are built
    // after it and destroyed before it.
    RecordResultModel oModel;
    PlayBackTimelineDelegate oDelegate;
};

// Both ends are included, so Range(50, 74) has 25 entries; b below a gives an empty list.
QList<int> Range(int a, int b)
{
    QList<int> lst;
    for (int i = a; i <= b; ++i)
        lst << i;
    return lst;
}

// x of a second of the test day in a 600-pixel day window: 144 s a pixel.
int X(int nSecond)
{
    // The fraction is cut off, not rounded: second 50001 gives 347.2 and so column 347. An hour is
    // 25 columns.
    return int(double(nSecond) / 86400 * kW);
}

} // namespace

class tst_PlayBackTimelineDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void colourByRecordType_data();
    void colourByRecordType();
    void barExtent_data();
    void barExtent();
    void unsetTimesNotDrawn_data();
    void unsetTimesNotDrawn();
    void rowsBySource();
    void missingDataPaintsNothing();
    void tagsAndLockOnCentreRowOnly();
    void lockRunsToPlayPosition();
    void clipOnPlayingRow();
    void playPositionAndHoverLine_data();
    void playPositionAndHoverLine();
};

void tst_PlayBackTimelineDelegate::initialState()
{
    PlayBackTimelineDelegate oDelegate;
    QCOMPARE(oDelegate.GetPlayingRow(), -1);
    QCOMPARE(oDelegate.GetTimeTip(), -1.0);
    QCOMPARE(oDelegate.GetRecordType(), 20);
    QStyleOptionViewItem oOption;
    // The height of 40 differs from the row height on purpose of the check below: the hint takes
    // its width from the option but keeps 26 as its height.
    oOption.rect = QRect(0, 0, 321, 40);
    QCOMPARE(oDelegate.sizeHint(oOption, QModelIndex()), QSize(321, 26));
    const RECORD_SRC_E arrSrc[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP, RECORD_SRC_LOCAL};
    // Local recordings have no row of their own and give -1, the same answer as no source at all.
    const int arrRow[] = {0, 1, 2, -1};
    for (int i = 0; i < 4; ++i)
    {
        oDelegate.SetPlayingSrc(&arrSrc[i]);
        QCOMPARE(oDelegate.GetPlayingRow(), arrRow[i]);
    }
    oDelegate.SetPlayingSrc(nullptr);
    QCOMPARE(oDelegate.GetPlayingRow(), -1);
}

void tst_PlayBackTimelineDelegate::colourByRecordType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    const QColor clrRed(0xC3, 0x33, 0x33);
    for (int nType : {1, 6, 8, 9})
        QTest::addRow("type %d", nType) << nType << clrRed;
    QTest::newRow("smart") << 5 << QColor(0x8B, 0xD8, 0x6D);
    QTest::newRow("analysis") << 10 << QColor(0x7A, 0x5A, 0xE0);
    // Every type without a colour of its own falls back to blue; 0, 11 and 20 stand for values
    // around and beyond the special ones.
    for (int nType : {0, 2, 3, 4, 7, 11, 20})
        QTest::addRow("type %d", nType) << nType << kBlue;
}

void tst_PlayBackTimelineDelegate::colourByRecordType()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    QCOMPARE(PlayBackTimelineDelegate::RecordColor(type), colour);
    Painter oPainter;
    // The end second still belongs to the recording, so the bar stops before the column of end +
    // 1. Here 39600 .. 43199 gives X(39600) = 275 and X(43200) = 300, hence columns 275 to 299.
    oPainter.mapRecord[RECORD_SRC_CENTER] = RECORD_LIST{Record(At(Day(), 11), At(Day(), 12) - 1, type)};
    const QImage oImage = oPainter.Paint();
    QCOMPARE(oPainter.Columns(oImage, 0, colour), Range(X(11 * 3600), X(12 * 3600) - 1));
    // The column just left of the bar is checked as well, because Columns() only tells where the
    // bar colour is, not what lies beside it.
    QCOMPARE(oPainter.Pixel(oImage, 0, X(11 * 3600) - 1), kBackground);
}

void tst_PlayBackTimelineDelegate::barExtent_data()
{
    QTest::addColumn<int>("begin");   // seconds after 00:00 of the test day
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("first");   // first and last painted column
    QTest::addColumn<int>("last");
    // Short recordings are 5 pixels wide and end where their end falls.
    QTest::newRow("10 s at noon") << 43200 << 43209 << 295 << 299;
    // The end edge is X(50001) = 347, and the minimum width is taken to the left of it, which
    // gives 342 to 346.
    QTest::newRow("one second") << 50000 << 50000 << X(50001) - 5 << X(50001) - 1;
    // Exactly at the minimum: 720 s are 5 columns, so the bar starts at its true begin, column
    // 300, and nothing is widened. The next row is one pixel longer and shows the same from above
    // the limit.
    QTest::newRow("5 px") << 43200 << 43200 + 5 * 144 - 1 << 300 << 304;
    QTest::newRow("6 px") << 43200 << 43200 + 6 * 144 - 1 << 300 << 305;
    QTest::newRow("an hour") << 3600 << 7199 << 25 << 49;
    // Clipped to one pixel inside the row.
    QTest::newRow("from the day before") << -7200 << 3599 << 1 << 24;
    // 82800 / 144 is 575; the right edge is held at 598, which leaves column 599 free just as
    // column 0 is left free on the other side.
    QTest::newRow("into the next day") << 82800 << 90000 << 575 << kW - 2;
    QTest::newRow("whole window") << -100000 << 200000 << 1 << kW - 2;
}

void tst_PlayBackTimelineDelegate::barExtent()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, first);
    QFETCH(int, last);
    Painter oPainter;
    oPainter.mapRecord[RECORD_SRC_CENTER] =
        RECORD_LIST{Record(DayStart() + begin, DayStart() + end)};
    const QImage oImage = oPainter.Paint();
    // Comparing with the whole range, not only its edges, also catches a gap inside the bar.
    QCOMPARE(oPainter.Columns(oImage, 0, kBlue), Range(first, last));
    // Full row height below the top line, and into the strip under the cell.
    QCOMPARE(oImage.pixelColor(first, 2), kBlue);
    QCOMPARE(oImage.pixelColor(first, 25), kBlue);
}

void tst_PlayBackTimelineDelegate::unsetTimesNotDrawn_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::newRow("begin unset") << -1 << At(Day(), 12);
    QTest::newRow("end unset") << At(Day(), 11) << -1;
    // Hours outside 0 .. 24 reach into the neighbouring days: -3 is 21:00 of the day before, 25 is
    // 01:00 of the next day.
    QTest::newRow("wholly before") << At(Day(), -3) << At(Day(), -2);
    QTest::newRow("wholly after") << At(Day(), 25) << At(Day(), 26);
}

void tst_PlayBackTimelineDelegate::unsetTimesNotDrawn()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    Painter oPainter;
    oPainter.mapRecord[RECORD_SRC_CENTER] = RECORD_LIST{Record(begin, end)};
    const QImage oImage = oPainter.Paint();
    QCOMPARE(oPainter.Columns(oImage, 0, kBlue), QList<int>());
    // All 600 columns must be background, so a recording outside the window may not leave a
    // 5-pixel stub at the edge either.
    QCOMPARE(oPainter.Columns(oImage, 0, kBackground).size(), kW);
}

void tst_PlayBackTimelineDelegate::rowsBySource()
{
    Painter oPainter;
    // The fourth argument is the source value that goes with the map key: 2 for device, 4 for
    // backup, 8 for local.
    oPainter.mapRecord[RECORD_SRC_DEVICE] = RECORD_LIST{Record(At(Day(), 2), At(Day(), 3) - 1, 0, 2)};
    oPainter.mapRecord[RECORD_SRC_BACKUP] = RECORD_LIST{Record(At(Day(), 4), At(Day(), 5) - 1, 5, 4)};
    // At 06:00 this would fill columns 150 to 174. The exact comparisons of rows 0 and 1 and the
    // search for blue in row 2 show that it appears nowhere.
    oPainter.mapRecord[RECORD_SRC_LOCAL] = RECORD_LIST{Record(At(Day(), 6), At(Day(), 7) - 1, 0, 8)};
    const QImage oImage = oPainter.Paint();
    QCOMPARE(oPainter.Columns(oImage, 0, kBackground).size(), kW);
    QCOMPARE(oPainter.Columns(oImage, 1, kBlue), Range(50, 74));
    QCOMPARE(oPainter.Columns(oImage, 2, QColor(0x8B, 0xD8, 0x6D)), Range(100, 124));
    QCOMPARE(oPainter.Columns(oImage, 2, kBlue), QList<int>());
}

void tst_PlayBackTimelineDelegate::missingDataPaintsNothing()
{
    Painter oPainter;
    oPainter.mapRecord[RECORD_SRC_CENTER] = RECORD_LIST{Record(At(Day(), 2), At(Day(), 3))};
    // Only the delegate loses its channel here; the model keeps its own pointers, so the rows
    // still exist and are still asked to paint.
    oPainter.oDelegate.SetData(&oPainter.mapRecord, nullptr, &oPainter.nPlayTime, &oPainter.nClipBegin);
    QImage oImage = oPainter.Paint();
    // Column 60 is 02:24, inside the recording. Black means that the row was left alone
    // altogether, background included.
    QCOMPARE(oImage.pixelColor(60, 13), QColor(Qt::black));
    oPainter.oDelegate.SetData(nullptr, &oPainter.lChnId, &oPainter.nPlayTime, &oPainter.nClipBegin);
    oImage = oPainter.Paint();
    QCOMPARE(oImage.pixelColor(60, 13), QColor(Qt::black));
    // Without a tag list the rows are still painted.
    oPainter.oDelegate.SetData(&oPainter.mapRecord, &oPainter.lChnId, &oPainter.nPlayTime, &oPainter.nClipBegin);
    oPainter.oDelegate.SetTagList(nullptr);
    oImage = oPainter.Paint();
    QCOMPARE(oPainter.Pixel(oImage, 0, 60), kBlue);
}

void tst_PlayBackTimelineDelegate::tagsAndLockOnCentreRowOnly()
{
    Painter oPainter;
    CPlaybackTagInfo oTag;
    oTag.lTagTime = At(Day(), 8);
    oPainter.lstTags.push_back(oTag);
    // The tag is copied into the list, so the same object can be reused for a second, unset tag,
    // which must not add a white column.
    oTag.lTagTime = -1;
    oPainter.lstTags.push_back(oTag);
    // The play position falls on column 500, clear of the tag at 200 and the lock at 400 to 425,
    // so its line hides neither.
    oPainter.nPlayTime = At(Day(), 20);
    oPainter.nLockBegin = At(Day(), 16);
    oPainter.nLockEnd = At(Day(), 17);
    const QImage oImage = oPainter.Paint();
    QCOMPARE(oPainter.Columns(oImage, 0, Qt::white), QList<int>{X(8 * 3600)});
    QCOMPARE(oPainter.Columns(oImage, 1, Qt::white), QList<int>());
    const QList<int> lstLock = oPainter.Columns(oImage, 0, QColor(0xFF, 0, 0));
    // The lock's first column, 400, has the edge colour checked below, so the plain red begins at
    // 401 and ends at 424.
    QCOMPARE(lstLock.first(), X(16 * 3600) + 1);
    QCOMPARE(lstLock.last(), X(17 * 3600) - 1);
    QCOMPARE(oPainter.Pixel(oImage, 0, X(16 * 3600)), QColor(0xFF, 0x66, 0x00));
    QCOMPARE(oPainter.Columns(oImage, 1, QColor(0xFF, 0, 0)), QList<int>());
    QCOMPARE(oPainter.Columns(oImage, 2, QColor(0xFF, 0, 0)), QList<int>());
}

void tst_PlayBackTimelineDelegate::lockRunsToPlayPosition()
{
    // A lock being chosen (end 0) runs to the play position, also backwards.
    Painter oPainter;
    oPainter.nLockBegin = At(Day(), 16);
    // 0 is not the same as -1 here: -1 means no lock, while 0 leaves the end open and lets the
    // play position stand in for it.
    oPainter.nLockEnd = 0;
    oPainter.nPlayTime = At(Day(), 14);
    QImage oImage = oPainter.Paint();
    QList<int> lstLock = oPainter.Columns(oImage, 0, QColor(0xFF, 0, 0));
    // Its left edge lies under the play position's 2-pixel line.
    QVERIFY(lstLock.first() > X(14 * 3600) && lstLock.first() <= X(14 * 3600) + 2);
    // With playback at 14:00 and the lock begun at 16:00 the ends swap: the red runs from about
    // column 351 to 399, the last column before X(57600) = 400.
    QCOMPARE(lstLock.last(), X(16 * 3600) - 1);
    // Nothing while nothing plays.
    oPainter.nPlayTime = -1;
    oImage = oPainter.Paint();
    QCOMPARE(oPainter.Columns(oImage, 0, QColor(0xFF, 0, 0)), QList<int>());
}

void tst_PlayBackTimelineDelegate::clipOnPlayingRow()
{
    Painter oPainter;
    const RECORD_SRC_E enSrc = RECORD_SRC_DEVICE;
    // Device is row 1. The clip is looked for there alone, and the two other rows must stay free
    // of its colour.
    oPainter.oDelegate.SetPlayingSrc(&enSrc);
    oPainter.nClipBegin = At(Day(), 6);
    oPainter.nPlayTime = At(Day(), 9);
    const QImage oImage = oPainter.Paint();
    const QColor clrClip(0x0A, 0x7E, 0xA2);
    const QList<int> lstClip = oPainter.Columns(oImage, 1, clrClip);
    // The clip begins at X(21600) = 150 with an edge column that is not in the clip colour, and
    // ends before the play position at column 225.
    QCOMPARE(lstClip.first(), X(6 * 3600) + 1);
    QVERIFY(lstClip.last() < X(9 * 3600));
    QCOMPARE(oPainter.Columns(oImage, 0, clrClip), QList<int>());
    QCOMPARE(oPainter.Columns(oImage, 2, clrClip), QList<int>());
    // The playing row's background is the darker one.
    QCOMPARE(oPainter.Pixel(oImage, 1, 10), kPlayingBackground);
    QCOMPARE(oPainter.Pixel(oImage, 0, 10), kBackground);
}

void tst_PlayBackTimelineDelegate::playPositionAndHoverLine_data()
{
    QTest::addColumn<int>("play");    // seconds after 00:00; -1 none
    QTest::addColumn<double>("tip");
    QTest::addColumn<QList<int>>("columns");   // orange columns in every row
    // The line is two columns wide and starts on the column of the time itself: 36000 / 144 = 250,
    // so 250 and 251 are orange.
    const int xPlay = X(10 * 3600) + 1;
    QTest::newRow("play position") << 10 * 3600 << -1.0 << QList<int>{xPlay - 1, xPlay};
    QTest::newRow("no play position") << -1 << -1.0 << QList<int>();
    QTest::newRow("hover") << -1 << 200.5 << QList<int>{200};
    // The hover line is drawn only strictly inside the row: 0 and the full width give nothing,
    // just like the initial -1.
    QTest::newRow("hover at 0") << -1 << 0.0 << QList<int>();
    QTest::newRow("hover at the width") << -1 << double(kW) << QList<int>();
}

void tst_PlayBackTimelineDelegate::playPositionAndHoverLine()
{
    QFETCH(int, play);
    QFETCH(double, tip);
    QFETCH(QList<int>, columns);
    Painter oPainter;
    // -1 is passed on as it is. Added to DayStart() it would become a real time, one second before
    // midnight, instead of "none".
    oPainter.nPlayTime = play == -1 ? -1 : DayStart() + play;
    // Despite its name this call takes a position: the x at which the hover line is to stand.
    oPainter.oDelegate.GettimeTipPos(tip);
    const QImage oImage = oPainter.Paint();
    // No playing source is set, so both lines must appear on all three rows without depending on
    // one.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(oPainter.Columns(oImage, r, kOrange), columns);
}

QTEST_MAIN(tst_PlayBackTimelineDelegate)
#include "tst_playbacktimelinedelegate.moc"
