/*
 * Checks a widget made of a checkbox and a text label that also carries a 64-bit id. Each test
 * gets a new CustomCheck from init, reaches the two inner widgets by object name, and compares
 * them with what the outer widget reports. Signal spies tell a change made by code, which may emit
 * toggled alone, from a mouse click on the box. The click tests first show the widget and wait for
 * exposure, so that the inner widgets have their geometry.
 */
#include "widgets/buttons/customcheck.h"

#include "check_click_signals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

class tst_CustomCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAndDefaults();
    void textAndId_data();
    void textAndId();
    void setTextKeepsToolTipAndId();
    void labelShowsMarkupAsText();
    void setCheckedEmitsToggledOnChange_data();
    void setCheckedEmitsToggledOnChange();
    void clickOnBoxEmitsAllThree();
    void clickOnLabelChangesNothing();

private:
    std::unique_ptr<CustomCheck> m_check;
    // This pointer and m_label belong to the widget tree under m_check and are valid only until
    // cleanup resets it.
    QCheckBox* m_box = nullptr;
    QLabel* m_label = nullptr;
};

void tst_CustomCheck::init()
{
    m_check.reset(new CustomCheck);
    // The lookup depends on these object names; renaming a child in the widget makes init fail and
    // its tests are skipped.
    m_box = m_check->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    m_label = m_check->findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(m_box);
    QVERIFY(m_label);
}

void tst_CustomCheck::cleanup()
{
    m_check.reset();
}

void tst_CustomCheck::formAndDefaults()
{
    QCOMPARE(m_check->objectName(), QStringLiteral("CustomCheck"));
    QCOMPARE(m_check->size(), QSize(40, 31));
    QCOMPARE(m_check->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(m_check->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // -1 is the id before any is assigned. It is not reserved by the type, as the data rows below
    // also use negative ids.
    QCOMPARE(m_check->GetId(), qint64(-1));
    QVERIFY(!m_check->isChecked());

    auto* layout = qobject_cast<QHBoxLayout*>(m_check->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->itemAt(0)->widget(), m_box);
    QCOMPARE(layout->itemAt(1)->widget(), m_label);

    QCOMPARE(m_box->minimumSize(), QSize(16, 16));
    QCOMPARE(m_box->maximumSize(), QSize(16, 16));
    QCOMPARE(m_box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QVERIFY(m_box->text().isEmpty());
    QVERIFY(m_label->text().isEmpty());

    // A promoted form's own name wins.
    CustomCheck named;
    named.setObjectName(QStringLiteral("chkAuto"));
    QCOMPARE(named.objectName(), QStringLiteral("chkAuto"));
}

void tst_CustomCheck::textAndId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("id");

    QTest::newRow("plain") << QStringLiteral("Motion detection") << qint64(7);
    QTest::newRow("zero") << QStringLiteral("Other") << qint64(0);
    QTest::newRow("negative") << QStringLiteral("All") << qint64(-2);
    // This value needs 37 bits; squeezed through a 32-bit integer it would come back as
    // 0x34567890.
    QTest::newRow("beyond 32 bits") << QStringLiteral("Channel") << qint64(0x1234567890LL);
    QTest::newRow("largest") << QStringLiteral("Max") << std::numeric_limits<qint64>::max();
    // A null QString compares equal to an empty one, so this row passes whichever of the two the
    // label returns.
    QTest::newRow("empty text") << QString() << qint64(5);
    QTest::newRow("chinese") << QStringLiteral("\u79fb\u52a8\u4fa6\u6d4b") << qint64(12);
}

void tst_CustomCheck::textAndId()
{
    QFETCH(QString, text);
    QFETCH(qint64, id);

    m_check->SetTextAndId(text, id);
    QCOMPARE(m_label->text(), text);
    QCOMPARE(m_label->toolTip(), text);
    QCOMPARE(m_check->GetId(), id);
    QVERIFY(!m_check->isChecked());
}

void tst_CustomCheck::setTextKeepsToolTipAndId()
{
    m_check->SetTextAndId(QStringLiteral("Video loss"), 9);
    // Clearing the text must touch only the visible label: the tooltip and the id from the
    // previous call stay as they were.
    m_check->setText(QString());
    QVERIFY(m_label->text().isEmpty());
    QCOMPARE(m_label->toolTip(), QStringLiteral("Video loss"));
    QCOMPARE(m_check->GetId(), qint64(9));
}

void tst_CustomCheck::labelShowsMarkupAsText()
{
    // Names come from devices: they are shown as typed, never as markup.
    m_check->SetTextAndId(QStringLiteral("<b>door</b>"), 1);
    // This is the check that matters for display. QLabel::text() returns the source string even
    // when the label renders it as rich text, and the default AutoText format would detect the
    // tags and show bold type.
    QCOMPARE(m_label->textFormat(), Qt::PlainText);
    QCOMPARE(m_label->text(), QStringLiteral("<b>door</b>"));
}

void tst_CustomCheck::setCheckedEmitsToggledOnChange_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("toggles");

    QTest::newRow("off -> on") << false << true << 1;
    QTest::newRow("on -> off") << true << false << 1;
    QTest::newRow("on -> on") << true << true << 0;
    QTest::newRow("off -> off") << false << false << 0;
}

void tst_CustomCheck::setCheckedEmitsToggledOnChange()
{
    QFETCH(bool, initial);
    QFETCH(bool, set);
    QFETCH(int, toggles);

    // The starting state is set before the spies exist, so its own toggle is not counted. In the
    // "on -> on" row this call switches the box on, and the later call must then give 0 toggles.
    m_check->setChecked(initial);
    QCOMPARE(m_check->isChecked(), initial);
    QCOMPARE(m_box->isChecked(), initial);

    QSignalSpy toggled(m_check.get(), &CustomCheck::toggled);
    QSignalSpy clicked(m_check.get(), QOverload<>::of(&CustomCheck::clicked));
    m_check->setChecked(set);
    QCOMPARE(m_check->isChecked(), set);
    QCOMPARE(toggled.count(), toggles);
    // In rows without a change the spy is empty, and at(0) on an empty list would assert.
    if (toggles)
        QCOMPARE(toggled.at(0).at(0).toBool(), set);
    QCOMPARE(clicked.count(), 0);
}

void tst_CustomCheck::clickOnBoxEmitsAllThree()
{
    m_check->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_check.get()));
    VerifyBoxClicksReEmitted(m_check.get(), m_box);
}

void tst_CustomCheck::clickOnLabelChangesNothing()
{
    m_check->SetTextAndId(QStringLiteral("Tamper"), 3);
    // The extra width gives the label room to be hit: the box takes 16 pixels and the spacing 3,
    // which leaves up to 181 of the 200.
    m_check->resize(200, 31);
    m_check->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_check.get()));
    QVERIFY(m_label->width() > 0);

    QSignalSpy clicked(m_check.get(), QOverload<>::of(&CustomCheck::clicked));
    QSignalSpy toggled(m_check.get(), &CustomCheck::toggled);
    QTest::mouseClick(m_label, Qt::LeftButton, Qt::NoModifier, m_label->rect().center());
    QTest::mouseDClick(m_label, Qt::LeftButton, Qt::NoModifier, m_label->rect().center());
    // The state alone would not prove much, since an even number of toggles ends at unchecked
    // again; the two spies catch that case.
    QVERIFY(!m_check->isChecked());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(toggled.count(), 0);
}

QTEST_MAIN(tst_CustomCheck)
#include "tst_customcheck.moc"
