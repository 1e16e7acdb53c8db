/*
 * Checks a clickable widget that lays out an image, a text label and a second image in a row.
 * Every test gets a fresh button from init() and reaches into it through Part(), which goes by
 * layout position because the three parts share one object name. The tests that look at
 * visibility, mouse presses or pixels show the button and wait for its window first, since a child
 * of a window that is not shown reports isVisible() as false. Table rows feed the press and image
 * tests, and the last test grabs the painted widget and compares single pixels.
 */
#include "widgets/buttons/customcomboxbtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_CustomComboxBtn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void pressEmitsBeforeRelease_data();
    void pressEmitsBeforeRelease();
    void text();
    void image_data();
    void image();
    void emptyPathHidesForGood();
    void resourceImageIsDrawn();

private:
    // The index has to be 0 to 2, since QLayout::itemAt() returns null past the end and the result
    // is used directly.
    QWidget* Part(int index) const;

    std::unique_ptr<CustomComboxBtn> m_button;
};

void tst_CustomComboxBtn::init()
{
    m_button.reset(new CustomComboxBtn);
}

void tst_CustomComboxBtn::cleanup()
{
    m_button.reset();
}

// 0 left image, 1 text, 2 right image, in layout order.
QWidget* tst_CustomComboxBtn::Part(int index) const
{
    return m_button->layout()->itemAt(index)->widget();
}

void tst_CustomComboxBtn::form()
{
    QCOMPARE(m_button->objectName(), QStringLiteral("CustomComboxBtn"));
    QCOMPARE(m_button->windowTitle(), QStringLiteral("CustomComboxBtn"));
    QCOMPARE(m_button->size(), QSize(250, 42));

    auto* layout = qobject_cast<QHBoxLayout*>(m_button->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->contentsMargins().top(), 0);
    // Just the sign of the left margin is checked, whereas the top one has to be exactly 0.
    QVERIFY(layout->contentsMargins().left() > 0);

    for (int i = 0; i < 3; ++i)
        QCOMPARE(Part(i)->objectName(), QStringLiteral("CustomComBtn"));
    // Exactly three matches also rules out a further child of that name.
    QCOMPARE(m_button->findChildren<QWidget*>(QStringLiteral("CustomComBtn")).size(), 3);
    // Equal minimum and maximum sizes pin the image parts to 24 x 24, so the layout can hand spare
    // width to the text alone.
    QCOMPARE(Part(0)->minimumSize(), QSize(24, 24));
    QCOMPARE(Part(0)->maximumSize(), QSize(24, 24));
    QCOMPARE(Part(2)->minimumSize(), QSize(24, 24));
    QCOMPARE(Part(2)->maximumSize(), QSize(24, 24));
    auto* label = qobject_cast<QLabel*>(Part(1));
    QVERIFY(label);
    QCOMPARE(label->minimumHeight(), 24);
    QVERIFY(label->text().isEmpty());
}

void tst_CustomComboxBtn::pressEmitsBeforeRelease_data()
{
    // The mouse button travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("button");

    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_CustomComboxBtn::pressEmitsBeforeRelease()
{
    QFETCH(int, button);

    m_button->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
    QSignalSpy clicked(m_button.get(), &CustomComboxBtn::clicked);

    // Anywhere on the button, also on its text.
    const QPoint onText = Part(1)->geometry().center();
    QTest::mousePress(m_button.get(), Qt::MouseButton(button), Qt::NoModifier, onText);
    // The count is already 1 with the mouse button still held down, so the signal comes from the
    // press; the release must not add a second one.
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(m_button.get(), Qt::MouseButton(button), Qt::NoModifier, onText);
    QCOMPARE(clicked.count(), 1);

    // Here the events go to the label itself, not to the button. The label has to let the press
    // through to its parent, once: the count goes from 1 to 2.
    QTest::mouseClick(Part(1), Qt::MouseButton(button), Qt::NoModifier, Part(1)->rect().center());
    QCOMPARE(clicked.count(), 2);
}

void tst_CustomComboxBtn::text()
{
    m_button->setText(QStringLiteral("Video Wall Controller"));
    QCOMPARE(qobject_cast<QLabel*>(Part(1))->text(), QStringLiteral("Video Wall Controller"));
    m_button->setText(QString());
    QVERIFY(qobject_cast<QLabel*>(Part(1))->text().isEmpty());
}

void tst_CustomComboxBtn::image_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("visible");

    const QString up = QStringLiteral(":/picwhite/button/pull_up.png");
    const QString spaced = QStringLiteral(":/pic/tree_node/open folder.png");
    QTest::newRow("left resource") << false << up << QStringLiteral("QWidget{border-image:url(%1);}").arg(up) << true;
    QTest::newRow("right resource") << true << up << QStringLiteral("QWidget{border-image:url(%1);}").arg(up) << true;
    QTest::newRow("name with a blank") << true << spaced
                                       << QStringLiteral("QWidget{border-image:url(%1);}").arg(spaced) << true;
    // An empty path expects the part hidden and its style sheet left empty, not a style with an
    // empty url().
    QTest::newRow("left empty") << false << QString() << QString() << false;
    QTest::newRow("right empty") << true << QString() << QString() << false;
}

void tst_CustomComboxBtn::image()
{
    QFETCH(bool, right);
    QFETCH(QString, path);
    QFETCH(QString, style);
    QFETCH(bool, visible);

    m_button->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
    if (right)
        m_button->SetRightImage(path);
    else
        m_button->SetLeftImage(path);

    QWidget* changed = Part(right ? 2 : 0);
    QWidget* other = Part(right ? 0 : 2);
    QCOMPARE(changed->styleSheet(), style);
    QCOMPARE(changed->isVisible(), visible);
    // The part on the opposite side has to keep both its visibility and its empty style, which
    // catches a swap of left and right.
    QVERIFY(other->isVisible());
    QVERIFY(other->styleSheet().isEmpty());
}

void tst_CustomComboxBtn::emptyPathHidesForGood()
{
    m_button->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
    const QString down = QStringLiteral(":/picwhite/button/pull_down.png");

    m_button->SetRightImage(QString());
    QVERIFY(!Part(2)->isVisible());
    m_button->SetRightImage(down);
    // The later path does reach the style sheet, yet the part stays hidden: setting an image never
    // shows a part again once an empty path has hidden it.
    QCOMPARE(Part(2)->styleSheet(), QStringLiteral("QWidget{border-image:url(%1);}").arg(down));
    QVERIFY(!Part(2)->isVisible());
}

void tst_CustomComboxBtn::resourceImageIsDrawn()
{
    // Loading the images directly first separates a missing resource from a drawing error, which
    // would otherwise both end in a wrong pixel below.
    for (const char* name : {":/picwhite/button/pull_up.png", ":/picwhite/button/pull_down.png"}) {
        const QImage image(QString::fromLatin1(name));
        QVERIFY2(!image.isNull(), name);
        QCOMPARE(image.size(), QSize(24, 24));
    }

    // The white arrow is stretched over the 24 x 24 part on a dark button.
    m_button->setStyleSheet(QStringLiteral("CustomComboxBtn{background:#202020;}"));
    // Lets a QWidget subclass paint its style sheet background without paint code of its own; the
    // #202020 comparisons below depend on it.
    m_button->setAttribute(Qt::WA_StyledBackground);
    m_button->SetRightImage(QStringLiteral(":/picwhite/button/pull_down.png"));
    m_button->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
    const QImage shot = m_button->grab().toImage();
    // Widget coordinates are used as pixel positions in the grabbed image, which holds at a device
    // pixel ratio of 1. For a 24 pixel wide part, center() lies 11 pixels right of its left edge.
    const QRect part = Part(2)->geometry();
    QCOMPARE(part.size(), QSize(24, 24));
    QCOMPARE(shot.pixelColor(part.center()), QColor(Qt::white));
    // Corners of the part stay transparent over the background.
    QCOMPARE(shot.pixelColor(part.topLeft() + QPoint(1, 1)), QColor(0x20, 0x20, 0x20));
    // The left part has no image.
    QCOMPARE(shot.pixelColor(Part(0)->geometry().center()), QColor(0x20, 0x20, 0x20));
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_CustomComboxBtn)
#include "tst_customcomboxbtn.moc"
