// A frameless window resized by its edges and corners through the pointer
// over the child widgets that cover them, in a real X server with and
// without a window manager.
#include "framework/window_edge_resizer.h"
#include "tests/stays_still.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

// Covers the whole window, as the title bar, pages and status bar do.
class PressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int nPresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++nPresses;
        event->accept();
    }
};

} // namespace

class tst_WindowEdgeResizer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drag_data();
    void drag();
    void cursorShowsZone();

private:
    QWidget* m_pWindow = nullptr;
    PressCounter* m_pChild = nullptr;
    bool m_bEnabled = true;
};

void tst_WindowEdgeResizer::init()
{
    m_bEnabled = true;
    m_pWindow = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto* pLayout = new QVBoxLayout(m_pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pChild = new PressCounter(m_pWindow);
    pLayout->addWidget(m_pChild);
    m_pWindow->setMinimumSize(300, 200);
    m_pWindow->setGeometry(200, 150, 500, 400);
    new WindowEdgeResizer(m_pWindow, [this] { return m_bEnabled; });
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow, 20000));
    QTRY_COMPARE(m_pWindow->size(), QSize(500, 400));
}

void tst_WindowEdgeResizer::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_WindowEdgeResizer::drag_data()
{
    // Press point (window coordinates; 1 pixel inside an edge is on it; -2
    // counts from the right or bottom), pointer movement, and the expected
    // change of the left, top, right and bottom edges.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("edges");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("left") << QPoint(1, 200) << QPoint(-30, 5) << QRect(-30, 0, 0, 0) << true;
    QTest::newRow("right") << QPoint(-2, 200) << QPoint(40, -5) << QRect(0, 0, 40, 0) << true;
    QTest::newRow("top") << QPoint(250, 1) << QPoint(7, -25) << QRect(0, -25, 0, 0) << true;
    QTest::newRow("bottom") << QPoint(250, -2) << QPoint(0, 35) << QRect(0, 0, 0, 35) << true;
    QTest::newRow("top-left corner") << QPoint(1, 1) << QPoint(-10, -20) << QRect(-10, -20, 0, 0) << true;
    QTest::newRow("bottom-right corner") << QPoint(-2, -2) << QPoint(15, 25) << QRect(0, 0, 15, 25) << true;
    QTest::newRow("top-right corner") << QPoint(-2, 1) << QPoint(20, 30) << QRect(0, 30, 20, 0) << true;
    // Shrinking below the minimum stops at it, the other edges stay.
    QTest::newRow("bottom beyond the minimum") << QPoint(250, -2) << QPoint(0, -350) << QRect(0, 0, 0, -200)
                                               << true;
    // Inside the edges the press belongs to the widgets.
    QTest::newRow("middle") << QPoint(250, 200) << QPoint(30, 30) << QRect() << true;
    QTest::newRow("just inside the zone") << QPoint(6, 200) << QPoint(-30, 0) << QRect() << true;
    // Not resizable now (as while maximised).
    QTest::newRow("disabled") << QPoint(1, 200) << QPoint(-30, 0) << QRect() << false;
}

void tst_WindowEdgeResizer::drag()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, edges);
    QFETCH(bool, enabled);
    m_bEnabled = enabled;
    QWindow* pHandle = m_pWindow->windowHandle();
    QVERIFY(pHandle);
    const QRect rcBefore = m_pWindow->geometry();
    const QPoint pt(press.x() < 0 ? rcBefore.width() + press.x() : press.x(),
                    press.y() < 0 ? rcBefore.height() + press.y() : press.y());

    QTest::mouseMove(pHandle, pt);
    QTest::mousePress(pHandle, Qt::LeftButton, Qt::NoModifier, pt);
    const QPoint ptTarget = pHandle->mapToGlobal(pt + delta);
    QTest::mouseMove(pHandle, pt + delta);
    // Released where the pointer is, wherever the window went meanwhile.
    QTest::mouseRelease(pHandle, Qt::LeftButton, Qt::NoModifier, ptTarget - m_pWindow->geometry().topLeft());

    const QRect rcExpected = rcBefore.adjusted(edges.left(), edges.top(), edges.width(), edges.height());
    QTRY_COMPARE(m_pWindow->geometry(), rcExpected);
    const bool bResized = edges != QRect();
    QCOMPARE(m_pChild->nPresses, bResized ? 0 : 1);
    if (!bResized) {
        // Nothing happens later either.
        test_wait::StaysStill(100);
        QCOMPARE(m_pWindow->geometry(), rcBefore);
    }
    QTest::mouseMove(pHandle, QPoint(m_pWindow->width() / 2, m_pWindow->height() / 2));
}

void tst_WindowEdgeResizer::cursorShowsZone()
{
    QWindow* pHandle = m_pWindow->windowHandle();
    const struct
    {
        QPoint pt;
        Qt::CursorShape shape;
    } cases[] = {{QPoint(1, 100), Qt::SizeHorCursor},   {QPoint(498, 100), Qt::SizeHorCursor},
                 {QPoint(100, 1), Qt::SizeVerCursor},   {QPoint(100, 398), Qt::SizeVerCursor},
                 {QPoint(1, 1), Qt::SizeFDiagCursor},   {QPoint(498, 398), Qt::SizeFDiagCursor},
                 {QPoint(498, 1), Qt::SizeBDiagCursor}, {QPoint(1, 398), Qt::SizeBDiagCursor}};
    for (const auto& c : cases) {
        QTest::mouseMove(pHandle, c.pt);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), c.shape);
    }
    // Away from the edges, and on an edge of a window that may not resize:
    // the widgets' own cursors.
    QTest::mouseMove(pHandle, QPoint(250, 200));
    QVERIFY(!QGuiApplication::overrideCursor());
    m_bEnabled = false;
    QTest::mouseMove(pHandle, QPoint(1, 100));
    QVERIFY(!QGuiApplication::overrideCursor());
    m_bEnabled = true;
    QTest::mouseMove(pHandle, QPoint(2, 100));
    QVERIFY(QGuiApplication::overrideCursor());
    // Hiding the window ends the resize cursor.
    m_pWindow->hide();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_WindowEdgeResizer)
#include "tst_window_edge_resizer.moc"
