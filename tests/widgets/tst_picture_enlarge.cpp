/*
 * Checks a picture widget that shows a reduced copy on its label, the full-screen viewer it opens
 * and the scene view that draws a pixmap. The widget keeps the full picture apart from the copy on
 * the label, and the viewer is filled from the kept one; many checks here compare those two. The
 * pictures are plain coloured areas, so sizes and single pixels are enough to judge a result. "No
 * picture" is written as QSize() in the data, and the helpers translate to and from it.
 */
#include "widgets/pictures/mapscene.h"
#include "widgets/pictures/picture_enlarge.h"
#include "widgets/pictures/picturefullscreen.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

QPixmap filled(const QSize& size, const QColor& color = Qt::blue)
{
    // Lets a data row ask for a null pixmap by giving QSize().
    if (!size.isValid() || size.isEmpty())
        return QPixmap();
    QPixmap pix(size);
    // The pixels of a new QPixmap are undefined until it is filled.
    pix.fill(color);
    return pix;
}

void hover(QWidget* pWidget, bool bEnter)
{
    // sendEvent delivers the event before it returns, so the effect can be checked on the next
    // line without moving a real pointer.
    QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

QSize shownSize(const PictureEnlarge& view)
{
    const QPixmap shown = view.Label()->pixmap(Qt::ReturnByValue);
    // A null pixmap has size 0 x 0 while QSize() is -1 x -1, so without this the rows that expect
    // nothing would fail.
    return shown.isNull() ? QSize() : shown.size();
}

} // namespace

class tst_PictureEnlarge : public QObject
{
    Q_OBJECT

private slots:
    void fixedWidth_data();
    void fixedWidth();
    void fixedHeight_data();
    void fixedHeight();
    void frameIsDrawnOnTheShownCopy();
    void disabledShowsNoButtonAndIgnoresDoubleClick();
    void buttonSitsBottomRight();
    void clearKeepsPictureForEnlarging();
    void enlargeBeforeAnyPicture();
    void fullScreenStretchesFromKeptPicture_data();
    void fullScreenStretchesFromKeptPicture();
    void smallPhotoFullScreenAtItsSize();
    void onlyEscapeReleaseHides();
    void picViewSceneIsMapScene();
    void viewerOverWindowBypassingManager_data();
    void viewerOverWindowBypassingManager();
};

void tst_PictureEnlarge::fixedWidth_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("shown");
    // The height follows the width: 120 * 80 / 160 = 60.
    QTest::newRow("down") << QSize(160, 120) << 80 << QSize(80, 60);
    // 10 * 2 / 3 is 6.67, which is cut to 6 and not rounded to 7.
    QTest::newRow("integer proportion") << QSize(3, 10) << 2 << QSize(2, 6);
    QTest::newRow("width 0") << QSize(120, 150) << 0 << QSize();
    // filled() turns this into a null pixmap, which has no proportion to scale by; the label has
    // to stay empty.
    QTest::newRow("source of width 0") << QSize() << 80 << QSize();
}

void tst_PictureEnlarge::fixedWidth()
{
    QFETCH(QSize, source);
    QFETCH(int, width);
    QFETCH(QSize, shown);
    PictureEnlarge view;
    const QPixmap pix = filled(source);
    view.SetPixMapFixedWidth(pix, width);
    QCOMPARE(shownSize(view), shown);
    // The kept picture has the size of the source, whatever width was asked for.
    QCOMPARE(view.Picture().size(), pix.size());
}

void tst_PictureEnlarge::fixedHeight_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("down") << QSize(160, 120) << 60 << QSize(80, 60);
    // The same cut as for widths: 10 * 2 / 3 gives a width of 6.
    QTest::newRow("integer proportion") << QSize(10, 3) << 2 << QSize(6, 2);
    QTest::newRow("height 0") << QSize(120, 150) << 0 << QSize();
}

void tst_PictureEnlarge::fixedHeight()
{
    QFETCH(QSize, source);
    QFETCH(int, height);
    QFETCH(QSize, shown);
    PictureEnlarge view;
    view.SetPixMapFixedHeight(filled(source), height);
    QCOMPARE(shownSize(view), shown);
    // The label may not grow above the requested height, even when that is 0, and it is at least
    // as wide as the picture it shows, or 0 wide without one.
    QCOMPARE(view.Label()->maximumHeight(), height);
    QCOMPARE(view.Label()->minimumWidth(), shown.isValid() ? shown.width() : 0);
}

void tst_PictureEnlarge::frameIsDrawnOnTheShownCopy()
{
    PictureEnlarge view;
    const QPixmap shown = filled(QSize(50, 40), Qt::blue);
    const QPixmap full = filled(QSize(500, 400), Qt::red);
    // Two colours tell the pictures apart: blue goes on the label, red is kept for enlarging.
    view.SetPixmapWithBorder(shown, full);
    const QImage image = view.Label()->pixmap(Qt::ReturnByValue).toImage();
    // The corner pixel has the frame's grey; the middle one checked next is still the picture's
    // own blue.
    QCOMPARE(image.pixelColor(0, 0), QColor(210, 210, 210));
    QCOMPARE(image.pixelColor(25, 20), QColor(Qt::blue));
    // The kept picture is the full one, without a frame.
    QCOMPARE(view.Picture().size(), QSize(500, 400));
    QCOMPARE(view.Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
}

void tst_PictureEnlarge::disabledShowsNoButtonAndIgnoresDoubleClick()
{
    PictureEnlarge view;
    view.resize(200, 150);
    view.SetEnlargeEnabled(false);
    view.SetPixMapFixedWidth(filled(QSize(100, 80)), 100);
    view.show();
    // Entering the widget normally brings up the button, so this is the moment at which it must
    // stay hidden.
    hover(&view, true);
    QVERIFY(view.EnlargeButton()->isHidden());
    QSignalSpy spy(&view, &PictureEnlarge::sig_full_screen_opened);
    QTest::mouseDClick(view.Label(), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!view.FullScreen()->isVisible());

    // Allowed again: the next picture brings both back.
    view.SetEnlargeEnabled(true);
    // The picture is set again after the switch, before either way of enlarging is tried.
    view.SetPixMapFixedWidth(filled(QSize(100, 80)), 100);
    hover(&view, true);
    QVERIFY(!view.EnlargeButton()->isHidden());
    QTest::mouseDClick(view.Label(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(view.FullScreen()->isVisible());
    // The viewer is a window of its own, so the tests that open it hide it again.
    view.FullScreen()->hide();
    hover(&view, false);
    QVERIFY(view.EnlargeButton()->isHidden());
}

void tst_PictureEnlarge::buttonSitsBottomRight()
{
    PictureEnlarge view;
    view.resize(200, 150);
    view.show();
    // A known size, set before the hover, makes the expected corner computable: label width - 24
    // and label height - 20.
    view.EnlargeButton()->resize(24, 20);
    hover(&view, true);
    const QRect label = view.Label()->geometry();
    QCOMPARE(view.EnlargeButton()->pos(), QPoint(label.width() - 24, label.height() - 20));
}

void tst_PictureEnlarge::clearKeepsPictureForEnlarging()
{
    PictureEnlarge view;
    view.SetPixMapFixedWidth(filled(QSize(100, 80), Qt::green), 50);
    // Empties the label only. The viewer opened below still gets the kept 100 x 80 picture, not
    // the 50 x 40 copy that was on the label.
    view.Clear();
    QVERIFY(view.Label()->pixmap(Qt::ReturnByValue).isNull());
    view.OnFullScreen();
    QCOMPARE(view.FullScreen()->Picture().size(), QSize(100, 80));
    view.FullScreen()->hide();
}

void tst_PictureEnlarge::enlargeBeforeAnyPicture()
{
    PictureEnlarge view;
    QSignalSpy spy(&view, &PictureEnlarge::sig_full_screen_opened);
    QTest::mouseDClick(view.Label(), Qt::LeftButton);
    // Opening is announced even though there is nothing to show yet; the viewer then holds a null
    // picture.
    QCOMPARE(spy.count(), 1);
    QVERIFY(view.FullScreen()->Picture().isNull());
    view.FullScreen()->hide();
}

void tst_PictureEnlarge::fullScreenStretchesFromKeptPicture_data()
{
    QTest::addColumn<QSize>("kept");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("shown");
    // The room for a picture is the window less 2 in each direction, here 300 x 100. Both sides of
    // 640 x 480 are larger, so both are cut to fit.
    QTest::newRow("stretched, proportions lost") << QSize(640, 480) << QSize(302, 102) << QSize(300, 100);
    QTest::newRow("smaller, own size") << QSize(64, 48) << QSize(302, 102) << QSize(64, 48);
    // Each side is limited by itself: the smaller of 640 and 300, and the smaller of 48 and 100.
    QTest::newRow("wider only, height kept") << QSize(640, 48) << QSize(302, 102) << QSize(300, 48);
    // 2 - 2 leaves no room at all, so the result is a null pixmap; one pixel more in the next row
    // leaves 1 x 1.
    QTest::newRow("2 x 2 is empty") << QSize(64, 48) << QSize(2, 2) << QSize();
    QTest::newRow("3 x 3 is one pixel") << QSize(64, 48) << QSize(3, 3) << QSize(1, 1);
}

void tst_PictureEnlarge::fullScreenStretchesFromKeptPicture()
{
    QFETCH(QSize, kept);
    QFETCH(QSize, window);
    QFETCH(QSize, shown);
    const QPixmap picture = filled(kept);
    // Fitted() needs no window, so the sizes too small for a real one are covered here.
    const QPixmap fitted = PictureFullScreen::Fitted(picture, window);
    QCOMPARE(fitted.isNull() ? QSize() : fitted.size(), shown);
    // Windows this small stay at the platform's minimum; larger ones are
    // checked through a resized window.
    if (window.width() < 100)
        return;
    PictureFullScreen full;
    full.resize(800, 600);
    full.show();
    // Set while the window is still large. The resize that follows has to fit the picture again,
    // starting from the kept one, whose size is checked below.
    full.SetPixmap(picture);
    full.resize(window);
    // A resize may take effect late or be refused by the platform; in the second case the row is
    // skipped instead of failing.
    if (!QTest::qWaitFor([&] { return full.size() == window; }, 1000))
        QSKIP("the platform keeps a larger minimum window");
    QCOMPARE(full.Picture().size(), kept);
    const auto items = full.View()->scene()->items();
    QCOMPARE(items.size(), 1);
    // The cast is unchecked and relies on the picture being the only item in the scene, which the
    // count above confirms.
    QCOMPARE(static_cast<QGraphicsPixmapItem*>(items.first())->pixmap().size(), shown);
}

// A small photo (a door's portrait) opens full screen at its own size in the
// middle, not blown up into blocks.
void tst_PictureEnlarge::smallPhotoFullScreenAtItsSize()
{
    PictureEnlarge view;
    view.resize(200, 150);
    // The label gets an 80 x 100 copy, so 120 x 150 in the viewer proves that the kept picture was
    // used.
    view.SetPixMapFixedWidth(filled(QSize(120, 150), Qt::green), 80);
    view.show();
    view.OnFullScreen();
    PictureFullScreen* pFull = view.FullScreen();
    // The window may reach its full size some time after it is shown, and its viewport later
    // still, so both are waited for before anything is measured.
    QTRY_VERIFY(pFull->isVisible() && pFull->width() > 400);
    QTRY_VERIFY(pFull->View()->viewport()->width() > 400);
    QApplication::processEvents();
    const auto items = pFull->View()->scene()->items();
    QCOMPARE(items.size(), 1);
    auto* pItem = static_cast<QGraphicsPixmapItem*>(items.first());
    QCOMPARE(pItem->pixmap().size(), QSize(120, 150));
    // The item's size alone would not reveal scaling done by the view, so its outline is mapped to
    // viewport pixels and measured there. One pixel is allowed for rounding.
    const QRect onScreen = pFull->View()->mapFromScene(pItem->sceneBoundingRect()).boundingRect();
    QVERIFY(qAbs(onScreen.width() - 120) <= 1);
    const QPoint middle = pFull->View()->viewport()->rect().center();
    // The distance from the middle is the horizontal and vertical offsets added together, 2 pixels
    // at most.
    QVERIFY2((onScreen.center() - middle).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(onScreen.center().x()).arg(onScreen.center().y())
                            .arg(middle.x()).arg(middle.y())));
    pFull->hide();
}

void tst_PictureEnlarge::onlyEscapeReleaseHides()
{
    PictureFullScreen full;
    full.show();
    QVERIFY(QTest::qWaitForWindowExposed(&full));
    // Pressing Escape must not hide the viewer yet; only its release does, and the release of
    // another key does nothing.
    QTest::keyPress(&full, Qt::Key_Escape);
    QVERIFY(full.isVisible());
    QTest::keyRelease(&full, Qt::Key_Space);
    QVERIFY(full.isVisible());
    QTest::keyRelease(&full, Qt::Key_Escape);
    QVERIFY(!full.isVisible());
    // Escape has hidden the window, so it is shown again to try the close button.
    full.show();
    QTest::mouseClick(full.CloseButton(), Qt::LeftButton);
    QVERIFY(!full.isVisible());
}

void tst_PictureEnlarge::picViewSceneIsMapScene()
{
    PicView view;
    // qobject_cast gives null for a scene of another class, which fails the check.
    QVERIFY(qobject_cast<MapScene*>(view.scene()));
    view.ShowPixmap(filled(QSize(30, 20)));
    view.ShowPixmap(filled(QSize(40, 10)));
    QCOMPARE(view.scene()->items().size(), 1);
    // The second picture replaces the first and the scene takes its exact size. A scene that only
    // ever grew would end up at 40 x 20.
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 40, 10));
}

void tst_PictureEnlarge::viewerOverWindowBypassingManager_data()
{
    QTest::addColumn<bool>("bypass");
    QTest::newRow("dialog bypassing the window manager") << true;
    QTest::newRow("managed window") << false;
}

// The program's dialogs bypass the window manager; a managed full-screen
// viewer would open beneath them.
void tst_PictureEnlarge::viewerOverWindowBypassingManager()
{
    QFETCH(bool, bypass);
    QWidget host;
    // Set before show(), because changing the flags of a visible window hides it.
    if (bypass)
        host.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // The host owns the picture widget and is the window it sits in, so the viewer has the host's
    // flags to go by.
    auto* pView = new PictureEnlarge(&host);
    pView->resize(200, 150);
    pView->SetPixMapFixedWidth(filled(QSize(100, 80)), 100);
    host.show();
    pView->OnFullScreen();
    PictureFullScreen* pFull = pView->FullScreen();
    QVERIFY(pFull->isVisible());
    QCOMPARE(pFull->windowFlags().testFlag(Qt::X11BypassWindowManagerHint), bypass);
    // Without a window manager nobody carries out a full-screen request, so the viewer must cover
    // the screen by its own size. A managed viewer uses the full-screen state instead.
    if (bypass)
        QCOMPARE(pFull->size(), host.screen()->geometry().size());
    else
        QVERIFY(pFull->isFullScreen());
    pFull->hide();
}

QTEST_MAIN(tst_PictureEnlarge)
#include "tst_picture_enlarge.moc"
