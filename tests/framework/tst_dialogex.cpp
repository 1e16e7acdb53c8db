/*
 * Checks the program's frameless dialog at two levels. The geometry functions are fed rectangles
 * and points from data tables, with no window at all: resize zones, dragged frames, the opening
 * place and the corner for a notice. The dialog itself is then shown and driven with mouse events
 * sent straight to it or to its title bar. A resize needs its steps in order: a hover finds the
 * zone, a press starts the drag, moves with the left button held change the frame, and a release
 * ends it. Points are local to the widget, so they shift along once a drag has moved the window.
 */
#include "framework/dialog_geometry.h"
#include "framework/dialogex.h"
#include "framework/dialogtitle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace DialogGeometry;

// Lets a Zone travel through the QVariant behind addColumn() and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DialogGeometry::Zone)

namespace {

// Sends the event synchronously, so its effect can be checked on the next line. The global
// position is worked out from where the widget is now: after a drag has moved the window, the same
// local point means another place on the screen.
void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& ptLocal, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, ptLocal, pWidget->mapToGlobal(ptLocal), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void Hover(QWidget* pWidget, const QPoint& ptLocal)
{
    // No button is held, which is what sets a hover apart from a drag.
    SendMouse(pWidget, QEvent::MouseMove, ptLocal, Qt::NoButton, Qt::NoButton);
}

void Press(QWidget* pWidget, const QPoint& ptLocal)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, ptLocal, Qt::LeftButton, Qt::LeftButton);
}

void DragTo(QWidget* pWidget, const QPoint& ptLocal)
{
    // A move has no button of its own; the held left button shows only in the button state.
    SendMouse(pWidget, QEvent::MouseMove, ptLocal, Qt::NoButton, Qt::LeftButton);
}

void Release(QWidget* pWidget, const QPoint& ptLocal)
{
    // The button state is the one after the event, so the released button is no longer in it.
    SendMouse(pWidget, QEvent::MouseButtonRelease, ptLocal, Qt::LeftButton, Qt::NoButton);
}

void DoubleClick(QWidget* pWidget, const QPoint& ptLocal)
{
    SendMouse(pWidget, QEvent::MouseButtonDblClick, ptLocal, Qt::LeftButton, Qt::LeftButton);
}

QPushButton* MaxButton(DialogEx& dialog)
{
    // Found by object name; a renamed button gives null here, and the tests that use it without a
    // check would crash.
    return dialog.findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
}

QPushButton* CloseButton(DialogEx& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("DialogClose"));
}

// Closing hides the dialog and counts, instead of rejecting it.
class HidingDialog : public DialogEx
{
public:
    int m_nCloses = 0;
    // The base version is not called, so the dialog is hidden without being rejected.
    void OnCloseWindow() override
    {
        ++m_nCloses;
        hide();
    }
};

} // namespace

class tst_DialogEx : public QObject
{
    Q_OBJECT
private slots:
    void zoneAt_data();
    void zoneAt();
    void draggedGeometry_data();
    void draggedGeometry();
    void openingGeometry_data();
    void openingGeometry();
    void noticeCorner_data();
    void noticeCorner();
    void opensCentredOnParentAndFitsContent();
    void titleShownWithoutExtraBlanks();

    void construction();
    void titleFollowsSize();
    void titleDrag();
    void buttonAreaNeitherDragsNorMaximises();
    void maximiseAndRestore();
    void maximisedDoesNotDragOrResize();
    void fixedSizeCannotMaximise_data();
    void fixedSizeCannotMaximise();
    void setCanMaximizeHidesButton();
    void edgeResize();
    void leftEdgeStopsAtMinimum();
    void bodyDragWithoutZoneDoesNothing();
    void titleTextAtFirstShow();
    void closeButtonRestoresAndRejects();
    void closeReachesOverride();
};

// A zone reaches 3 pixels to either side of its reference line. On the left the line is x 101: 104
// is 3 away and still in, 105 is 4 away and out. On the right it is 498: 495 is in, 494 is out.
void tst_DialogEx::zoneAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<Zone>("zone");
    QTest::addColumn<int>("cursor");

    // Frame (100, 100) .. (499, 399): reference lines x 101 / 498, y 101 / 398.
    QTest::newRow("top-left corner") << QPoint(100, 100) << true << ZoneTopLeft << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left inner") << QPoint(104, 104) << true << ZoneTopLeft << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(499, 399) << true << ZoneBottomRight << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(101, 396) << true << ZoneBottomLeft << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(497, 102) << true << ZoneTopRight << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(100, 250) << true << ZoneLeft << int(Qt::SizeHorCursor);
    QTest::newRow("left, 4 in") << QPoint(104, 250) << true << ZoneLeft << int(Qt::SizeHorCursor);
    QTest::newRow("left, 5 in") << QPoint(105, 250) << true << ZoneNone << int(Qt::ArrowCursor);
    QTest::newRow("right") << QPoint(495, 250) << true << ZoneRight << int(Qt::SizeHorCursor);
    QTest::newRow("right, 5 in") << QPoint(494, 250) << true << ZoneNone << int(Qt::ArrowCursor);
    // Points just outside the frame count too: y 98 is above the frame, but only 3 from the line
    // at 101.
    QTest::newRow("top") << QPoint(300, 98) << true << ZoneTop << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(300, 401) << true << ZoneBottom << int(Qt::SizeVerCursor);
    QTest::newRow("centre") << QPoint(300, 250) << true << ZoneNone << int(Qt::ArrowCursor);
    QTest::newRow("far outside") << QPoint(10, 10) << true << ZoneNone << int(Qt::ArrowCursor);
    // The same point as the first row, so only the flag makes the difference.
    QTest::newRow("not resizable") << QPoint(100, 100) << false << ZoneNone << int(Qt::ArrowCursor);
}

void tst_DialogEx::zoneAt()
{
    QFETCH(QPoint, point);
    QFETCH(bool, resizable);
    QFETCH(Zone, zone);
    QFETCH(int, cursor);
    const QRect rcFrame(100, 100, 400, 300);
    QCOMPARE(ZoneAt(rcFrame, point, resizable), zone);
    // The cursor shape is derived from the expected zone, so this checks the zone-to-cursor
    // mapping apart from ZoneAt().
    QCOMPARE(int(CursorOf(zone)), cursor);
}

// The dragged edge lands one pixel outside the cursor, as the reference lines lie one pixel inside
// the frame. A cursor at x 548 puts the right edge at 549, so the width is 549 - 100 + 1 = 450. A
// cursor at x 81 puts the left edge at 80, and with the right edge still at 499 the width is 420.
void tst_DialogEx::draggedGeometry_data()
{
    QTest::addColumn<Zone>("zone");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QRect>("result");

    const QSize szNoMin(0, 0);
    const QSize szNoMax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Frame (100, 100, 400 x 300), right edge 499, bottom 399.
    QTest::newRow("none") << ZoneNone << QPoint(0, 0) << szNoMin << szNoMax << QRect(100, 100, 400, 300);
    QTest::newRow("right") << ZoneRight << QPoint(548, 0) << szNoMin << szNoMax << QRect(100, 100, 450, 300);
    QTest::newRow("bottom") << ZoneBottom << QPoint(0, 448) << szNoMin << szNoMax << QRect(100, 100, 400, 350);
    // The y of 999 must have no effect: a side zone follows one axis only.
    QTest::newRow("left") << ZoneLeft << QPoint(81, 999) << szNoMin << szNoMax << QRect(80, 100, 420, 300);
    QTest::newRow("top") << ZoneTop << QPoint(999, 131) << szNoMin << szNoMax << QRect(100, 130, 400, 270);
    QTest::newRow("top-left") << ZoneTopLeft << QPoint(91, 91) << szNoMin << szNoMax << QRect(90, 90, 410, 310);
    QTest::newRow("bottom-right") << ZoneBottomRight << QPoint(598, 498) << szNoMin << szNoMax
                                  << QRect(100, 100, 500, 400);
    QTest::newRow("top-right") << ZoneTopRight << QPoint(598, 121) << szNoMin << szNoMax << QRect(100, 120, 500, 280);
    QTest::newRow("bottom-left") << ZoneBottomLeft << QPoint(151, 348) << szNoMin << szNoMax
                                 << QRect(150, 100, 350, 250);
    // Left edge reaching the minimum width: the left edge stays.
    QTest::newRow("left at minimum") << ZoneLeft << QPoint(201, 0) << QSize(300, 0) << szNoMax
                                     << QRect(100, 100, 400, 300);
    QTest::newRow("left past minimum") << ZoneLeft << QPoint(451, 0) << QSize(300, 0) << szNoMax
                                       << QRect(100, 100, 400, 300);
    // The limit itself is refused. Cursor 201 would give left 200 and width 300, equal to the
    // minimum, so the edge stays; cursor 200 gives 301 and is taken.
    QTest::newRow("left above minimum") << ZoneLeft << QPoint(200, 0) << QSize(300, 0) << szNoMax
                                        << QRect(199, 100, 301, 300);
    // Cursor 1 would give left 0 and width 500, equal to the maximum, so the left edge is refused
    // here as well.
    QTest::newRow("left at maximum") << ZoneLeft << QPoint(1, 0) << szNoMin << QSize(500, 1000)
                                     << QRect(100, 100, 400, 300);
    // Right edge beyond the limits: kept within them as resize() does.
    QTest::newRow("right past maximum") << ZoneRight << QPoint(898, 0) << szNoMin << QSize(600, 1000)
                                        << QRect(100, 100, 600, 300);
    // Cursor 150 asks for a width of 52. The right edge is clamped to the minimum of 200, where
    // the left edge would have refused the move.
    QTest::newRow("right past minimum") << ZoneRight << QPoint(150, 0) << QSize(200, 100) << szNoMax
                                        << QRect(100, 100, 200, 300);
    // The cursor is left of the frame, which would make the width negative; it ends at 1 even with
    // a minimum of 0.
    QTest::newRow("right past left") << ZoneRight << QPoint(10, 0) << szNoMin << szNoMax
                                     << QRect(100, 100, 1, 300);
    // Top edge reaching the minimum height: the top stays, the width follows.
    QTest::newRow("top-left at min height") << ZoneTopLeft << QPoint(51, 301) << QSize(0, 100) << szNoMax
                                            << QRect(50, 100, 450, 300);
}

void tst_DialogEx::draggedGeometry()
{
    QFETCH(Zone, zone);
    QFETCH(QPoint, cursor);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QRect, result);
    // The start frame is the same for all rows, so the expected numbers can be read against it.
    QCOMPARE(DraggedGeometry(QRect(100, 100, 400, 300), zone, cursor, minimum, maximum), result);
}

// The dialog is centred on the anchor, then pushed back onto the screen. For the first row x is
// 100 + (800 - 400) / 2 = 300 and y is 100 + (600 - 300) / 2 = 250. An invalid content size asks
// for no growth.
void tst_DialogEx::openingGeometry_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("result");

    // Screen area (0, 0, 1920 x 1040).
    QTest::newRow("centred on anchor") << QRect(100, 100, 800, 600) << QSize(400, 300) << QSize() << QRect(300, 250, 400, 300);
    // An empty anchor falls back to the screen area: (1920 - 400) / 2 = 760 and (1040 - 300) / 2 =
    // 370.
    QTest::newRow("no anchor: screen centre") << QRect() << QSize(400, 300) << QSize() << QRect(760, 370, 400, 300);
    // The size grows before the centring, so x is 100 + (800 - 500) / 2 = 250, not the 300 of the
    // smaller size.
    QTest::newRow("grows to its content") << QRect(100, 100, 800, 600) << QSize(400, 300) << QSize(500, 320)
                                          << QRect(250, 240, 500, 320);
    QTest::newRow("content smaller: keeps its size") << QRect(100, 100, 800, 600) << QSize(400, 300) << QSize(200, 100)
                                                     << QRect(300, 250, 400, 300);
    // Centring gives x 1700 + (400 - 600) / 2 = 1600, but 600 pixels only fit up to 1920 - 600 =
    // 1320.
    QTest::newRow("anchor at the right edge: kept on screen") << QRect(1700, 0, 400, 300) << QSize(600, 200) << QSize()
                                                              << QRect(1320, 50, 600, 200);
    QTest::newRow("anchor above the top: kept on screen") << QRect(0, -500, 400, 300) << QSize(200, 200) << QSize()
                                                          << QRect(100, 0, 200, 200);
    // The size is cut to the screen area first, which leaves (0, 0) as the only place.
    QTest::newRow("larger than the screen: screen-sized") << QRect(100, 100, 800, 600) << QSize(3000, 2000) << QSize()
                                                          << QRect(0, 0, 1920, 1040);
}

void tst_DialogEx::openingGeometry()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, dialog);
    QFETCH(QSize, content);
    QFETCH(QRect, result);
    QCOMPARE(OpeningGeometry(anchor, QRect(0, 0, 1920, 1040), dialog, content), result);
}

void tst_DialogEx::noticeCorner_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("result");

    // A 324 x 171 notice, beside the anchor or 10 pixels inside its corner;
    // screen (0, 0, 1920 x 1040).
    QTest::newRow("beside the window") << QRect(100, 100, 800, 600) << QPoint(900, 519);
    // Beside would need 1800 + 324 = 2124 pixels, more than 1920. Below, y is 700 and x is 1800 -
    // 324 - 10 = 1466.
    QTest::newRow("no room beside: below") << QRect(100, 100, 1700, 600) << QPoint(1466, 700);
    // Below would end at 900 + 171 = 1071, past 1040, so y moves inside: 900 - 171 - 10 = 719.
    QTest::newRow("no room beside nor below: inside") << QRect(100, 100, 1700, 800) << QPoint(1466, 719);
    QTest::newRow("full-screen window: inside") << QRect(0, 0, 1920, 1040) << QPoint(1586, 859);
    // The inside corner would lie off the screen, so the notice is pushed back to 1920 - 324 =
    // 1596 and 1040 - 171 = 869, with no 10 pixel gap.
    QTest::newRow("window past the screen's corner") << QRect(1700, 900, 800, 600) << QPoint(1596, 869);
    // The lower ends cannot line up: 100 - 171 - 10 is -81, so y is held at 0.
    QTest::newRow("window smaller than the notice") << QRect(0, 0, 200, 100) << QPoint(200, 0);
}

void tst_DialogEx::noticeCorner()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, result);
    QCOMPARE(NoticeCorner(anchor, QRect(0, 0, 1920, 1040), QSize(324, 171), 10), result);
}

void tst_DialogEx::opensCentredOnParentAndFitsContent()
{
    QWidget parent;
    // Inside the screen (800 x 600 on the offscreen platform).
    parent.setGeometry(50, 40, 700, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // Sized below its content: a button row that needs 560 pixels.
    DialogEx dialog;
    // The flags are passed again because setParent() with the parent alone clears them, and the
    // dialog would become a plain child widget.
    dialog.setParent(&parent, dialog.windowFlags());
    auto* pLayout = new QHBoxLayout(&dialog);
    // Without this the layout would raise the dialog's minimum size itself, and the small size set
    // below would never reach the show.
    pLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // The extra top margin keeps the content clear of the title bar, which is not part of this
    // layout.
    pLayout->setContentsMargins(10, DialogEx::kTitleHeight + 10, 10, 10);
    auto* pButton = new QPushButton(QStringLiteral("Save"), &dialog);
    pButton->setMinimumSize(540, 40);
    pLayout->addWidget(pButton);
    dialog.setMinimumSize(0, 0);
    dialog.resize(300, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 540 for the button and 10 on either side make 560. The height is likewise 40 + 20 below the
    // title.
    QVERIFY(dialog.width() >= 560);
    QVERIFY(dialog.height() >= DialogEx::kTitleHeight + 60);
    const QPoint ptCentre = dialog.frameGeometry().center();
    const QPoint ptParent = parent.frameGeometry().center();
    // One pixel of slack, because the centre of an even-sized rectangle is rounded to a whole
    // pixel.
    QVERIFY2(qAbs(ptCentre.x() - ptParent.x()) <= 1 && qAbs(ptCentre.y() - ptParent.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(ptCentre.x()).arg(ptCentre.y())));

    // Where the operator (or its code) put it, it opens again.
    dialog.hide();
    dialog.move(20, 30);
    dialog.show();
    // Only the first show centres the dialog; a second one must not undo the move.
    QCOMPARE(dialog.pos(), QPoint(20, 30));
}

// A run of blanks inside the title becomes a single one, and blanks at the end are dropped.
void tst_DialogEx::titleShownWithoutExtraBlanks()
{
    DialogEx dialog;
    dialog.SetTitle(QStringLiteral("Video Wall  Info"));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Video Wall Info"));
    dialog.SetTitle(QStringLiteral("Video Wall Client            "));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Video Wall Client"));
}

void tst_DialogEx::construction()
{
    DialogEx dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogBK"));
    // The exact flags matter: with the window manager bypassed on X11, moving, resizing and
    // maximising are the dialog's own work.
    QCOMPARE(dialog.windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // The one pixel margin is the room for the border; it goes while the dialog is maximised.
    QCOMPARE(dialog.contentsMargins(), QMargins(1, 1, 1, 1));
    QVERIFY(dialog.Title());
    QCOMPARE(dialog.Title()->parentWidget(), &dialog);
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("DialogTitleFrame")));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("LabelTitle")));
    QVERIFY(MaxButton(dialog) && MaxButton(dialog)->isCheckable());
    QVERIFY(CloseButton(dialog));
    QVERIFY(!dialog.IsMaximized());
    QVERIFY(dialog.CanMaximize());
    QCOMPARE(dialog.ResizeZone(), int(ZoneNone));
}

void tst_DialogEx::titleFollowsSize()
{
    DialogEx dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The title lies inside the one pixel border: 400 - 2 = 398 wide, starting at (1, 1).
    QCOMPARE(dialog.Title()->geometry(), QRect(1, 1, 398, 30));
    dialog.resize(500, 200);
    QCOMPARE(dialog.Title()->geometry(), QRect(1, 1, 498, 30));
    dialog.OnMaxWindow();
    // The new size may arrive only after some events, so wait for it before reading the width.
    QTRY_VERIFY(dialog.width() != 500);
    // With no border left when maximised, the title starts at (0, 0) and takes the full width.
    QCOMPARE(dialog.Title()->geometry(), QRect(0, 0, dialog.width(), 30));
}

void tst_DialogEx::titleDrag()
{
    DialogEx dialog;
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read back instead of assuming (100, 100), as the platform may place the window elsewhere.
    const QPoint ptStart = dialog.pos();
    DialogTitle* pTitle = dialog.Title();

    Press(pTitle, QPoint(20, 10));
    DragTo(pTitle, QPoint(50, 30));
    // The dialog moves by the cursor's way from the press point: (50, 30) - (20, 10) = (30, 20).
    QCOMPARE(dialog.pos(), ptStart + QPoint(30, 20));
    // A move without the left button does not drag.
    SendMouse(pTitle, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.pos(), ptStart + QPoint(30, 20));
    Release(pTitle, QPoint(50, 30));
    // The button counts as held here, but the release has ended the drag; only a new press may
    // start another.
    DragTo(pTitle, QPoint(90, 30));
    QCOMPARE(dialog.pos(), ptStart + QPoint(30, 20));
}

void tst_DialogEx::buttonAreaNeitherDragsNorMaximises()
{
    DialogEx dialog;
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DialogTitle* pTitle = dialog.Title();
    const int nWidth = pTitle->width();
    const QPoint ptStart = dialog.pos();

    // The events go to the title itself, not to a button in it, so the title has to tell its
    // rightmost 70 pixels apart on its own. At a width of 398, x 328 belongs to the buttons and x
    // 327 to the title.
    Press(pTitle, QPoint(nWidth - 70, 10));
    DragTo(pTitle, QPoint(nWidth - 40, 20));
    Release(pTitle, QPoint(nWidth - 40, 20));
    QCOMPARE(dialog.pos(), ptStart);

    DoubleClick(pTitle, QPoint(nWidth - 70, 10));
    QVERIFY(!dialog.IsMaximized());
    // One pixel further left is the title's own area.
    DoubleClick(pTitle, QPoint(nWidth - 71, 10));
    QVERIFY(dialog.IsMaximized());
}

void tst_DialogEx::maximiseAndRestore()
{
    DialogEx dialog;
    dialog.setGeometry(120, 110, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken after the window is exposed, since this is the geometry the restore must bring back.
    const QRect rcNormal = dialog.geometry();

    // Maximised through the button and restored through a double click: both ways must work on the
    // same state, and the button's check mark must follow either one.
    MaxButton(dialog)->click();
    QVERIFY(dialog.IsMaximized());
    QVERIFY(dialog.Title()->IsMaximized());
    QVERIFY(MaxButton(dialog)->isChecked());
    QCOMPARE(dialog.contentsMargins(), QMargins(0, 0, 0, 0));
    QTRY_VERIFY(dialog.geometry() != rcNormal);

    DoubleClick(dialog.Title(), QPoint(10, 10));
    QVERIFY(!dialog.IsMaximized());
    QVERIFY(!dialog.Title()->IsMaximized());
    QVERIFY(!MaxButton(dialog)->isChecked());
    QCOMPARE(dialog.contentsMargins(), QMargins(1, 1, 1, 1));
    // The state flips at once, but the geometry may follow later, hence the wait.
    QTRY_COMPARE(dialog.geometry(), rcNormal);
}

void tst_DialogEx::maximisedDoesNotDragOrResize()
{
    DialogEx dialog;
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.OnMaxWindow();
    QTRY_VERIFY(dialog.width() != 400);
    const QRect rcMax = dialog.geometry();

    Press(dialog.Title(), QPoint(20, 10));
    DragTo(dialog.Title(), QPoint(80, 60));
    Release(dialog.Title(), QPoint(80, 60));
    QCOMPARE(dialog.geometry(), rcMax);

    // In a dialog of normal size this point lies on the right reference line and would be a resize
    // zone.
    const QPoint ptEdge(dialog.width() - 2, dialog.height() / 2);
    Hover(&dialog, ptEdge);
    QCOMPARE(dialog.ResizeZone(), int(ZoneNone));
    Press(&dialog, ptEdge);
    DragTo(&dialog, ptEdge - QPoint(100, 0));
    Release(&dialog, ptEdge - QPoint(100, 0));
    // Neither the title drag nor the edge drag may change a maximised dialog.
    QCOMPARE(dialog.geometry(), rcMax);
}

void tst_DialogEx::fixedSizeCannotMaximise_data()
{
    QTest::addColumn<bool>("policy");
    QTest::newRow("min equals max") << false;
    QTest::newRow("fixed horizontal policy") << true;
}

// Both ways of fixing the size, equal limits or a fixed horizontal policy, must switch off
// maximising and edge resizing together.
void tst_DialogEx::fixedSizeCannotMaximise()
{
    QFETCH(bool, policy);
    DialogEx dialog;
    if (policy)
        dialog.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        dialog.setFixedSize(400, 300);
    dialog.setGeometry(100, 100, 400, 300);
    // Still there before the show: the button is taken away as the dialog is shown, when its size
    // limits are known.
    QVERIFY(MaxButton(dialog)->isVisibleTo(&dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!dialog.CanMaximize());
    QVERIFY(!MaxButton(dialog)->isVisible());
    // Hiding the button is not enough; the double click must be refused too.
    DoubleClick(dialog.Title(), QPoint(10, 10));
    QVERIFY(!dialog.IsMaximized());
    QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));

    // This point is in the right edge's zone for a resizable dialog of the same size.
    Hover(&dialog, QPoint(398, 150));
    QCOMPARE(dialog.ResizeZone(), int(ZoneNone));
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

// The call changes the button alone. CanMaximize() stays true, and the double click on the title
// keeps working.
void tst_DialogEx::setCanMaximizeHidesButton()
{
    DialogEx dialog;
    dialog.resize(400, 300);
    dialog.SetCanMaximize(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!MaxButton(dialog)->isVisible());
    QVERIFY(dialog.CanMaximize());
    // Maximising by double click still works.
    DoubleClick(dialog.Title(), QPoint(10, 10));
    QVERIFY(dialog.IsMaximized());

    // The dialog must be shown at this point, since isVisible() is false for a child of a hidden
    // window.
    dialog.SetCloseBtnHidden(true);
    QVERIFY(!CloseButton(dialog)->isVisible());
    dialog.SetCloseBtnHidden(false);
    QVERIFY(CloseButton(dialog)->isVisible());
}

void tst_DialogEx::edgeResize()
{
    DialogEx dialog;
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A hover near the right edge finds the zone and shows it.
    Hover(&dialog, QPoint(397, 150));
    QCOMPARE(dialog.ResizeZone(), int(ZoneRight));
    QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
    Press(&dialog, QPoint(397, 150));
    DragTo(&dialog, QPoint(447, 150));
    // The cursor is at global x 100 + 447 = 547, which puts the right edge at 548 and the width at
    // 449.
    QCOMPARE(dialog.geometry(), QRect(100, 100, 449, 300));
    Release(&dialog, QPoint(447, 150));

    // Bottom-left corner: both edges follow.
    Hover(&dialog, QPoint(1, 298));
    QCOMPARE(dialog.ResizeZone(), int(ZoneBottomLeft));
    QCOMPARE(dialog.cursor().shape(), Qt::SizeBDiagCursor);
    Press(&dialog, QPoint(1, 298));
    DragTo(&dialog, QPoint(21, 318));
    // Global (121, 418) puts the left edge at 120 and the bottom at 419. The right edge stays at
    // 548, so the size is 429 x 320.
    QCOMPARE(dialog.geometry(), QRect(120, 100, 429, 320));
    Release(&dialog, QPoint(21, 318));

    // Back in the middle: the arrow, no zone.
    Hover(&dialog, QPoint(200, 150));
    QCOMPARE(dialog.ResizeZone(), int(ZoneNone));
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

void tst_DialogEx::leftEdgeStopsAtMinimum()
{
    DialogEx dialog;
    dialog.setMinimumWidth(300);
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    Hover(&dialog, QPoint(1, 150));
    QCOMPARE(dialog.ResizeZone(), int(ZoneLeft));
    Press(&dialog, QPoint(1, 150));
    DragTo(&dialog, QPoint(51, 150)); // width 350: follows
    // The window now starts at x 150, so the next local point counts from there and not from 100.
    QCOMPARE(dialog.geometry(), QRect(150, 100, 350, 300));
    DragTo(&dialog, QPoint(52, 150)); // global 202: width 299 <= 300, left stays
    // The edge keeps its last accepted place; it is not moved on to the limit.
    QCOMPARE(dialog.geometry().left(), 150);
    QCOMPARE(dialog.geometry().right(), 499);
    Release(&dialog, QPoint(52, 150));
}

void tst_DialogEx::bodyDragWithoutZoneDoesNothing()
{
    DialogEx dialog;
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Press at the edge with no hover before it: no zone has been found.
    Press(&dialog, QPoint(398, 150));
    DragTo(&dialog, QPoint(450, 150));
    Release(&dialog, QPoint(450, 150));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));

    // A zone found before the pointer left the dialog does not outlive it.
    Hover(&dialog, QPoint(398, 150));
    QCOMPARE(dialog.ResizeZone(), int(ZoneRight));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&dialog, &leave);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    // Pressed with no new hover. Had the right zone been kept, the drag to global x 350 would have
    // cut the width to 252.
    Press(&dialog, QPoint(200, 150));
    DragTo(&dialog, QPoint(250, 150));
    Release(&dialog, QPoint(250, 150));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
}

// The window title is taken over at the first show only. After that SetTitle() is the way to
// change the shown text, and later shows must leave it alone.
void tst_DialogEx::titleTextAtFirstShow()
{
    DialogEx dialog;
    dialog.resize(300, 200);
    dialog.setWindowTitle(QStringLiteral("First"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("First"));

    dialog.hide();
    dialog.setWindowTitle(QStringLiteral("Second"));
    dialog.show();
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("First"));

    dialog.SetTitle(QStringLiteral("Third"));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Third"));
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Third"));
}

void tst_DialogEx::closeButtonRestoresAndRejects()
{
    DialogEx dialog;
    dialog.setGeometry(130, 140, 400, 300);
    dialog.setResult(QDialog::Accepted);
    QRect rcAtClose;
    bool bMaximizedBeforeClose = false;
    // exec() blocks, so the steps are queued and run inside its event loop. The second timer gives
    // the loop a turn between maximising and closing.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.OnMaxWindow();
        bMaximizedBeforeClose = dialog.IsMaximized();
        QTimer::singleShot(0, &dialog, [&] { CloseButton(dialog)->click(); });
    });
    // Captured as the dialog finishes, to prove the normal geometry is already back when
    // finished() is sent.
    connect(&dialog, &QDialog::finished, &dialog, [&] { rcAtClose = dialog.geometry(); });
    const int nResult = dialog.exec();
    QVERIFY(bMaximizedBeforeClose);
    QCOMPARE(nResult, int(QDialog::Rejected));
    QVERIFY(!dialog.IsMaximized());
    QCOMPARE(rcAtClose, QRect(130, 140, 400, 300));
}

void tst_DialogEx::closeReachesOverride()
{
    HidingDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The click must arrive at the virtual OnCloseWindow(), so a derived dialog can decide what
    // closing means, and it must arrive exactly once.
    CloseButton(dialog)->click();
    QCOMPARE(dialog.m_nCloses, 1);
    QVERIFY(!dialog.isVisible());
}

// Widgets need a QApplication, which this macro creates before the slots run.
QTEST_MAIN(tst_DialogEx)
#include "tst_dialogex.moc"
