/*
 * Tests a combo box that opens a colour dialog in place of its list and shows the current colour
 * in a label used as a swatch. The dialog and the swatch are reached as children of the combo box.
 * Colours come in by two paths: through the dialog, which makes the combo box emit colorChanged,
 * and through SetCurColor, which changes colour and swatch silently. Invalid colours are refused
 * on both. Tests that click or look at visibility show the window first, because init leaves it
 * hidden.
 */
#include "widgets/inputs/colorcombox.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_CColorCombox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void pressByButton_data();
    void pressByButton();
    void pressOnSwatchOpensDialog();
    void choosingEmitsOnce_data();
    void choosingEmitsOnce();
    void cancelChangesNothing();
    void setCurColor_data();
    void setCurColor();
    void invalidColourFromDialogIgnored();
    void swatchGeometry_data();
    void swatchGeometry();
    void swatchShowsColour();

private:
    QColorDialog* Dialog() const;
    QLabel* Swatch() const;

    std::unique_ptr<QWidget> m_window;
    CColorCombox* m_combo = nullptr;
};

void tst_CColorCombox::init()
{
    m_window.reset(new QWidget);
    m_window->resize(400, 200);
    m_combo = new CColorCombox(m_window.get());
    QVERIFY(Dialog());
    QVERIFY(Swatch());
}

void tst_CColorCombox::cleanup()
{
    // The combo box goes with its window, and with it the dialog and the swatch, so m_combo is
    // stale until the next init.
    m_window.reset();
}

QColorDialog* tst_CColorCombox::Dialog() const
{
    return m_combo->findChild<QColorDialog*>();
}

QLabel* tst_CColorCombox::Swatch() const
{
    // Limited to direct children, because the dialog below the combo box contains labels of its
    // own.
    return m_combo->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

void tst_CColorCombox::defaults()
{
    QCOMPARE(m_combo->GetColor(), QColor(0, 0, 0, 255));
    QCOMPARE(m_combo->count(), 0);
    QVERIFY(Dialog()->windowFlags() & Qt::FramelessWindowHint);
    // The dialog is a child of the combo box for ownership, yet still a window of its own.
    QVERIFY(Dialog()->isWindow());
    // Qt's own dialog behaves alike on all platforms, and the tests rely on setting its colour and
    // accepting it from code.
    QVERIFY(Dialog()->testOption(QColorDialog::DontUseNativeDialog));
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(Swatch()->palette().color(QPalette::Window), QColor(0, 0, 0, 255));
}

void tst_CColorCombox::pressByButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");

    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

void tst_CColorCombox::pressByButton()
{
    QFETCH(int, button);
    QFETCH(bool, opens);

    // Even with an entry the list must not open.
    m_combo->addItem(QStringLiteral("entry"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy clicked(m_combo, &CColorCombox::clicked);
    QSignalSpy changed(m_combo, &CColorCombox::colorChanged);

    // Eight pixels from the right edge at half height, a place where an ordinary combo box would
    // drop down its list.
    const QPoint arrow(m_combo->width() - 8, m_combo->height() / 2);
    QTest::mousePress(m_combo, Qt::MouseButton(button), Qt::NoModifier, arrow);
    QTest::mouseRelease(m_combo, Qt::MouseButton(button), Qt::NoModifier, arrow);

    // Press and release together count as one click, and only for the left button.
    QCOMPARE(clicked.count(), opens ? 1 : 0);
    QCOMPARE(Dialog()->isVisible(), opens);
    QVERIFY(!Dialog()->isModal());
    // The combo box's own list never opens.
    QVERIFY(!m_combo->view()->isVisible());
    QCOMPARE(changed.count(), 0);
}

void tst_CColorCombox::pressOnSwatchOpensDialog()
{
    m_combo->SetSwatchGeometry(0, 0, 150, 25);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy clicked(m_combo, &CColorCombox::clicked);
    // The swatch covers a large part of the combo box, so a click on it has to work like one on
    // the combo box itself.
    QTest::mouseClick(Swatch(), Qt::LeftButton, Qt::NoModifier, Swatch()->rect().center());
    QCOMPARE(clicked.count(), 1);
    QVERIFY(Dialog()->isVisible());
}

void tst_CColorCombox::choosingEmitsOnce_data()
{
    QTest::addColumn<QColor>("chosen");

    QTest::newRow("red") << QColor(255, 0, 0);
    QTest::newRow("odd value") << QColor(18, 52, 86);
    QTest::newRow("white") << QColor(255, 255, 255);
    // Accepting the colour that is already set still emits colorChanged: the signal reports a
    // choice, not a difference.
    QTest::newRow("same as current") << QColor(0, 0, 0);
}

void tst_CColorCombox::choosingEmitsOnce()
{
    QFETCH(QColor, chosen);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy changed(m_combo, &CColorCombox::colorChanged);

    QTest::mouseClick(m_combo, Qt::LeftButton);
    QVERIFY(Dialog()->isVisible());
    Dialog()->setCurrentColor(chosen);
    // Accepting makes QColorDialog emit colorSelected with its current colour, which is the path a
    // user's choice takes.
    Dialog()->accept();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), chosen);
    QCOMPARE(m_combo->GetColor(), chosen);
    QCOMPARE(Swatch()->palette().color(QPalette::Window), chosen);
    QVERIFY(!Dialog()->isVisible());

    // The dialog is kept and opens again.
    QTest::mouseClick(m_combo, Qt::LeftButton);
    QVERIFY(Dialog()->isVisible());
}

void tst_CColorCombox::cancelChangesNothing()
{
    m_combo->SetCurColor(QColor(10, 20, 30));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy changed(m_combo, &CColorCombox::colorChanged);

    QTest::mouseClick(m_combo, Qt::LeftButton);
    // This alters the dialog's current colour only. The combo box must wait for acceptance,
    // otherwise the rejected red would show up in GetColor.
    Dialog()->setCurrentColor(QColor(200, 0, 0));
    Dialog()->reject();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_combo->GetColor(), QColor(10, 20, 30));
}

void tst_CColorCombox::setCurColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");

    const QColor black(0, 0, 0, 255);
    QTest::newRow("valid") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("same as current") << black << black;
    QTest::newRow("invalid") << QColor() << black;
    // QColor cannot parse this name and becomes invalid, so the row ends like the one before it,
    // with the old black.
    QTest::newRow("out of range name") << QColor(QStringLiteral("not a colour")) << black;
}

void tst_CColorCombox::setCurColor()
{
    QFETCH(QColor, color);
    QFETCH(QColor, expected);

    QSignalSpy changed(m_combo, &CColorCombox::colorChanged);
    m_combo->SetCurColor(color);
    QCOMPARE(m_combo->GetColor(), expected);
    QCOMPARE(Swatch()->palette().color(QPalette::Window), expected);
    // Setting from code stays silent, so an owner that reacts to colorChanged by calling
    // SetCurColor does not start a loop.
    QCOMPARE(changed.count(), 0);
}

void tst_CColorCombox::invalidColourFromDialogIgnored()
{
    m_combo->SetCurColor(QColor(1, 2, 3));
    QSignalSpy changed(m_combo, &CColorCombox::colorChanged);
    // Emitted by hand, since an invalid colour cannot be set up through an ordinary choice in the
    // dialog.
    emit Dialog()->colorSelected(QColor());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_combo->GetColor(), QColor(1, 2, 3));
    QCOMPARE(Swatch()->palette().color(QPalette::Window), QColor(1, 2, 3));

    // A valid colour afterwards shows that the refused one did not disturb the connection.
    emit Dialog()->colorSelected(QColor(4, 5, 6));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_combo->GetColor(), QColor(4, 5, 6));
}

void tst_CColorCombox::swatchGeometry_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("swatch");

    // The swatch is inset by 5 on the left, top and bottom and by 25 on the right: 150 - 30 = 120
    // wide and 25 - 10 = 15 high.
    QTest::newRow("at origin") << QPoint(0, 0) << QSize(150, 25) << QRect(5, 5, 120, 15);
    // The owner passes the widget's own place in its parent.
    QTest::newRow("placed in parent") << QPoint(200, 100) << QSize(150, 25) << QRect(5, 5, 120, 15);
    // By the same insets, 200 - 30 = 170 and 40 - 10 = 30.
    QTest::newRow("larger") << QPoint(30, 7) << QSize(200, 40) << QRect(5, 5, 170, 30);
}

void tst_CColorCombox::swatchGeometry()
{
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QRect, swatch);

    m_combo->move(place);
    // The place passed in is relative to the parent, while the swatch lives in the combo box's
    // coordinates. Adding the place to the swatch would push it to 205, 105 in the second row and
    // out of view.
    m_combo->SetSwatchGeometry(m_combo->x(), m_combo->y(), size.width(), size.height());
    QCOMPARE(m_combo->size(), size);
    QCOMPARE(Swatch()->geometry(), swatch);
    QVERIFY(Swatch()->autoFillBackground());
    // The arrow area of the combo box stays free.
    QVERIFY(Swatch()->geometry().right() < size.width() - 20);
}

void tst_CColorCombox::swatchShowsColour()
{
    m_combo->SetSwatchGeometry(0, 0, 150, 25);
    m_combo->SetCurColor(QColor(0, 200, 0));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Checks painted pixels, because a palette entry alone does not prove that the colour reaches
    // the screen. The swatch geometry is in the combo box's coordinates and so fits the grabbed
    // image.
    const QImage image = m_combo->grab().toImage();
    QCOMPARE(image.pixelColor(Swatch()->geometry().center()), QColor(0, 200, 0));

    emit Dialog()->colorSelected(QColor(0, 0, 220));
    const QImage after = m_combo->grab().toImage();
    QCOMPARE(after.pixelColor(Swatch()->geometry().center()), QColor(0, 0, 220));
}

QTEST_MAIN(tst_CColorCombox)
#include "tst_colorcombox.moc"
