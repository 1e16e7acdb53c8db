/*
 * Checks a checkbox wrapper widget by driving its own methods and comparing the outcome with the
 * QCheckBox found among its children. QtTest runs init before and cleanup after each test slot and
 * each data row, so no checked state carries over from one test to the next. The state tests work
 * on a hidden widget, while the tests about geometry and mouse clicks show it first and wait until
 * it is exposed.
 */
#include "widgets/buttons/customcentercheck.h"

#include "check_click_signals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_CustomCenterCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutFirstBoxSecond();
    void sizeHintsAreTheBoxs();
    void boxSizeLimits();
    void boxStaysCentred();
    void setCheckedEmitsToggledOnly();
    void clickEmitsAllThree();
    void tristate_data();
    void tristate();

private:
    std::unique_ptr<CustomCenterCheck> m_check;
    // Borrowed from m_check, which deletes it in cleanup; init looks it up again for the next
    // test.
    QCheckBox* m_box = nullptr;
};

void tst_CustomCenterCheck::init()
{
    m_check.reset(new CustomCenterCheck);
    m_box = m_check->findChild<QCheckBox*>();
    // A failure here makes QtTest skip the test body, which is why the tests use m_box without a
    // null check.
    QVERIFY(m_box);
}

void tst_CustomCenterCheck::cleanup()
{
    m_check.reset();
}

void tst_CustomCenterCheck::layoutFirstBoxSecond()
{
    // children() keeps the order in which objects were parented, so the two indexes pin the layout
    // as created before the box.
    const QObjectList& children = m_check->children();
    QVERIFY(children.size() >= 2);
    QCOMPARE(children.at(0), static_cast<QObject*>(m_check->layout()));
    QCOMPARE(children.at(1), static_cast<QObject*>(m_box));

    auto* layout = qobject_cast<QHBoxLayout*>(m_check->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->itemAt(0)->widget(), m_box);
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignCenter);
    QCOMPARE(m_box->minimumSize(), QSize(20, 20));
}

void tst_CustomCenterCheck::sizeHintsAreTheBoxs()
{
    QCOMPARE(m_check->sizeHint(), m_box->sizeHint());
    QCOMPARE(m_check->minimumSizeHint(), m_box->minimumSizeHint());
}

void tst_CustomCenterCheck::boxSizeLimits()
{
    m_check->SetBoxMinimumSize(24, 22);
    m_check->SetBoxMaximumSize(30, 28);
    // The four limits all differ, so swapped width and height, or swapped minimum and maximum,
    // would show.
    QCOMPARE(m_box->minimumSize(), QSize(24, 22));
    QCOMPARE(m_box->maximumSize(), QSize(30, 28));
}

void tst_CustomCenterCheck::boxStaysCentred()
{
    m_check->resize(200, 60);
    m_check->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_check.get()));
    // Both rectangles are in the wrapper's coordinates. QRect::center() rounds to whole pixels,
    // for example (99, 29) for 200 x 60, hence the tolerance of one pixel.
    const QPoint offset = m_box->geometry().center() - m_check->rect().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("box centre off by %1,%2").arg(offset.x()).arg(offset.y())));
}

void tst_CustomCenterCheck::setCheckedEmitsToggledOnly()
{
    QSignalSpy clicked(m_check.get(), QOverload<bool>::of(&CustomCenterCheck::clicked));
    QSignalSpy toggled(m_check.get(), &CustomCenterCheck::toggled);

    m_check->setChecked(true);
    QVERIFY(m_check->isChecked());
    QVERIFY(m_box->isChecked());
    // Already checked, so this call must stay silent: true, true, false gives two toggles, not
    // three.
    m_check->setChecked(true);
    m_check->setChecked(false);
    QVERIFY(!m_check->isChecked());

    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
    QCOMPARE(clicked.count(), 0);
}

void tst_CustomCenterCheck::clickEmitsAllThree()
{
    m_check->resize(80, 40);
    m_check->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_check.get()));
    VerifyBoxClicksReEmitted(m_check.get(), m_box);
}

void tst_CustomCenterCheck::tristate_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("checked");

    QTest::newRow("unchecked") << int(Qt::Unchecked) << false;
    // A QCheckBox counts every state but Unchecked as checked, so partial expects true.
    QTest::newRow("partial") << int(Qt::PartiallyChecked) << true;
    QTest::newRow("checked") << int(Qt::Checked) << true;
}

void tst_CustomCenterCheck::tristate()
{
    QFETCH(int, state);
    QFETCH(bool, checked);

    QVERIFY(!m_check->isTristate());
    m_check->setTristate(true);
    QVERIFY(m_check->isTristate());
    QVERIFY(m_box->isTristate());

    m_check->setCheckState(Qt::CheckState(state));
    QCOMPARE(int(m_check->checkState()), state);
    QCOMPARE(int(m_box->checkState()), state);
    QCOMPARE(m_check->isChecked(), checked);
}

QTEST_MAIN(tst_CustomCenterCheck)
#include "tst_customcentercheck.moc"
