/*
 * Drives a module tile with synthetic events and checks its look, its three states and its drag.
 * Enter, click and leave events move the state, which the painted colours follow. A move with the
 * left button held that crosses the top or bottom edge emits drag_start, whose connected slot
 * OnDragStart runs the drag. Most tests need no shown window; the one that runs a real drag shows
 * one and has to end the drag loop itself.
 */
#include "widgets/buttons/iconbtn.h"

#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QColor kNormal(0x14, 0x15, 0x1b);
const QColor kHover(0xd4, 0xea, 0xf4);
const QColor kPressed(0xb6, 0xd9, 0xe9);
const QColor kBorder(75, 144, 222);

// The measure the tile's minimum width is checked against: the default font at 12 pixels. If the
// tile's name label took another font or size, the expected widths would no longer fit.
int NameWidth(const QString& name)
{
    QFont font;
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(name);
}

// Sends the move straight to the widget, so pos may lie outside it, as it does in a real drag
// while the pressed widget holds the mouse. A move has no button of its own, hence NoButton; the
// held ones go in buttons.
void SendMove(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class tst_IconBtn : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void minimumWidth();
    void states();
    void paintedColours_data();
    void paintedColours();
    void dragStartsOnlyAcrossTopOrBottom_data();
    void dragStartsOnlyAcrossTopOrBottom();
    void dragData();
    void dragRunsAndEnds();
};

void tst_IconBtn::construction()
{
    IconBtn tile(PAGE_BTN_LIVE, nullptr);
    QCOMPARE(tile.objectName(), QStringLiteral("IconBtn"));
    QCOMPARE(tile.GetModule(), PAGE_BTN_LIVE);
    QCOMPARE(tile.GetState(), int(IconBtn::kStateNormal));
    QVERIFY(tile.hasMouseTracking());
    QCOMPARE(tile.minimumHeight(), 100);
    QCOMPARE(tile.width(), 96);
    auto* label = tile.findChild<QLabel*>(QStringLiteral("lblName"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Live View"));
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    auto* icon = tile.findChild<QFrame*>(QStringLiteral("icon"));
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(80, 80));
    // Compared as literal text, so a change of spacing or order in the style sheet fails here too.
    QCOMPARE(tile.styleSheet(),
             QStringLiteral("QLabel#name{font-weight:bold; color: #000000;} QLabel#desc{color: #000000;} "
                            "QPushButton #icon{border-image: url(:/pic/control_panel/live.png); "
                            "background-color: #55a1f2; border-radius: 12px;}"));
}

void tst_IconBtn::minimumWidth()
{
    // "Control Panel" and the other names: the wider of 80 and name + 10.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        const PAGE_BTN_E module = static_cast<PAGE_BTN_E>(i);
        IconBtn tile(module, nullptr);
        // A name 75 pixels wide gives 85; one of 60 gives 70, which is raised to 80.
        QCOMPARE(tile.minimumWidth(), qMax(80, NameWidth(ModuleBtn::GetBtnText(module)) + 10));
    }
    // A short name gives 80, below the form's 96.
    IconBtn lpr(PAGE_BTN_VEHICLE, nullptr);
    // Makes sure that the font in use leaves this name under the limit, so that the next line
    // really tests the lower bound of 80.
    QVERIFY(NameWidth(QStringLiteral("LPR")) + 10 < 80);
    QCOMPARE(lpr.minimumWidth(), 80);
}

void tst_IconBtn::states()
{
    IconBtn tile(PAGE_BTN_PLAYBACK, nullptr);
    QSignalSpy clicked(&tile, &QPushButton::clicked);
    // Sent by hand, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tile, &enter);
    QCOMPARE(tile.GetState(), int(IconBtn::kStateHover));
    QTest::mouseClick(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    // The release keeps the pressed look until the pointer leaves.
    QCOMPARE(tile.GetState(), int(IconBtn::kStatePressed));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tile, &leave);
    QCOMPARE(tile.GetState(), int(IconBtn::kStateNormal));
    // Entering again gives hover, not pressed: the leave has cleared the pressed look for good.
    QApplication::sendEvent(&tile, &enter);
    QCOMPARE(tile.GetState(), int(IconBtn::kStateHover));
}

void tst_IconBtn::paintedColours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("border");
    QTest::newRow("normal") << 0 << kNormal << false;
    QTest::newRow("hover") << 1 << kHover << true;
    QTest::newRow("pressed") << 2 << kPressed << true;
}

void tst_IconBtn::paintedColours()
{
    QFETCH(int, state);
    QFETCH(QColor, fill);
    QFETCH(bool, border);

    IconBtn tile(PAGE_BTN_WALL, nullptr);
    // The size is fixed because the sampled pixels below are counted from it.
    tile.resize(120, 100);
    QEvent enter(QEvent::Enter);
    // The state is reached as a user would reach it: pressed (2) takes the enter and then a click,
    // hover (1) the enter alone.
    if (state >= 1)
        QApplication::sendEvent(&tile, &enter);
    if (state == 2)
        QTest::mouseClick(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(tile.GetState(), state);

    const QImage image = tile.grab().toImage();
    // Beside the icon frame, above the name.
    QCOMPARE(image.pixelColor(8, 40), fill);
    // One point on the left edge and one on the top edge. Without a border the fill runs out to
    // both.
    QCOMPARE(image.pixelColor(0, 40), border ? kBorder : fill);
    QCOMPARE(image.pixelColor(10, 0), border ? kBorder : fill);
}

void tst_IconBtn::dragStartsOnlyAcrossTopOrBottom_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<bool>("starts");

    // Has the column's exact type; Qt::LeftButton alone is a single button, which would not match
    // a Qt::MouseButtons column.
    const Qt::MouseButtons left = Qt::LeftButton;
    QTest::newRow("inside") << QPoint(40, 50) << left << false;
    // At height 100 the rows run from 0 to 99, so y = 99 is still inside and y = 100 is the first
    // one outside. At the top, -1 is.
    QTest::newRow("bottom row inside") << QPoint(40, 99) << left << false;
    QTest::newRow("above top") << QPoint(40, -1) << left << true;
    QTest::newRow("below bottom") << QPoint(40, 100) << left << true;
    QTest::newRow("left side") << QPoint(-5, 50) << left << false;
    QTest::newRow("right side") << QPoint(130, 50) << left << false;
    QTest::newRow("above, right button") << QPoint(40, -10) << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("above, no button") << QPoint(40, -10) << Qt::MouseButtons() << false;
}

void tst_IconBtn::dragStartsOnlyAcrossTopOrBottom()
{
    QFETCH(QPoint, pos);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(bool, starts);

    IconBtn tile(PAGE_BTN_VIEW, nullptr);
    tile.resize(120, 100);
    // The drag itself is run by dragRunsAndEnds.
    QVERIFY(disconnect(&tile, &IconBtn::drag_start, &tile, &IconBtn::OnDragStart));
    // The signal is still emitted with its slot cut off, so the spy can count it without a drag
    // loop that would block the test.
    QSignalSpy spy(&tile, &IconBtn::drag_start);
    SendMove(&tile, pos, buttons);
    QCOMPARE(spy.count(), starts ? 1 : 0);
    if (starts)
        QCOMPARE(spy.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_VIEW);
}

void tst_IconBtn::dragData()
{
    QFrame frame;
    frame.setObjectName(QStringLiteral("frameCommon"));
    auto* tile = new IconBtn(PAGE_BTN_ALARM_RECORD, &frame);
    // No QDrag takes this data over here, so the test has to free it.
    std::unique_ptr<QMimeData> data(tile->CreateMimeData());
    // What is dragged travels as the properties "type" (the parent's object name) and "id" (the
    // module's number), not as a format. Renumbering the modules changes the id that a drop target
    // reads.
    QVERIFY(data->formats().isEmpty());
    QCOMPARE(data->property("type").toString(), QStringLiteral("frameCommon"));
    QCOMPARE(data->property("id").toInt(), 7);

    // Without a parent the drag still has its data.
    IconBtn orphan(PAGE_BTN_LOG, nullptr);
    std::unique_ptr<QMimeData> orphanData(orphan.CreateMimeData());
    QCOMPARE(orphanData->property("type").toString(), QString());
    QCOMPARE(orphanData->property("id").toInt(), 19);

    const QPixmap pixmap = tile->DragPixmap();
    const QPixmap icon = tile->findChild<QFrame*>(QStringLiteral("icon"))->grab();
    // The drag picture is the icon at half size: 80 x 80 becomes 40 x 40 at a pixel ratio of 1.
    QCOMPARE(pixmap.size(), icon.size() / 2);
}

void tst_IconBtn::dragRunsAndEnds()
{
    QWidget window;
    window.setObjectName(QStringLiteral("frameBasic"));
    window.resize(200, 200);
    auto* tile = new IconBtn(PAGE_BTN_EMAP, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Escape ends the drag loop without a drop.
    QTimer::singleShot(50, [&window] { QTest::keyClick(&window, Qt::Key_Escape); });
    // If the first Escape does not end the drag, this one tries again after 3 seconds and sets
    // timedOut, so the test fails rather than hangs.
    QTimer watchdog;
    bool timedOut = false;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&timedOut, &window] {
        timedOut = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    watchdog.start(3000);
    QSignalSpy started(tile, &IconBtn::drag_start);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Moves above the top edge and returns after the drag loop has ended, so both timers have to
    // be running by now.
    SendMove(tile, QPoint(20, -20), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    QVERIFY(!timedOut);
    // No drag object may stay behind as a child of the tile, or they would pile up with each drag.
    QVERIFY(tile->findChildren<QDrag*>().isEmpty());
}

QTEST_MAIN(tst_IconBtn)
#include "tst_iconbtn.moc"
