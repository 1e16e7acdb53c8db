#include "widgets/inputs/cpasswordwdt.h"

#include "widgets/buttons/cpswdbtn.h"
#include "widgets/inputs/customedit.h"

#include <QFrame>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_CPasswordWdt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void eyeButton();
    void eyeButtonSignals_data();
    void eyeButtonSignals();
    void storedPasswordHidesEye();
    void erasedStoredPasswordOffersEye();
    void overtypedSelectionOffersEye();
    void partialSelectionKeepsEyeHidden();
    void emptySetTextOffersEye();
    void freshEntryFollowsText();
    void revealWhileHeld();
    void revealResetsLimits();
    void erasingWhileRevealedHidesAgain();
    void storedAgainEndsFreshEntry();
    void relaysTextChanged();

private:
    CustomEdit* Edit() const { return m_wdt->findChild<CustomEdit*>(QStringLiteral("lineEdit")); }
    CPswdBtn* Eye() const { return m_wdt->findChild<CPswdBtn*>(QStringLiteral("pushButton")); }
    bool EyeShown() const { return Eye()->isVisibleTo(m_wdt.get()); }

    std::unique_ptr<CPasswordWdt> m_wdt;
};

void tst_CPasswordWdt::init()
{
    m_wdt.reset(new CPasswordWdt(nullptr));
    m_wdt->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wdt.get()));
    QApplication::setActiveWindow(m_wdt.get());
    m_wdt->setFocus();
    QTRY_VERIFY(Edit()->hasFocus());
}

void tst_CPasswordWdt::cleanup()
{
    m_wdt.reset();
}

void tst_CPasswordWdt::construction()
{
    QCOMPARE(m_wdt->objectName(), QStringLiteral("CPasswordWdt"));
    QCOMPARE(m_wdt->windowTitle(), QStringLiteral("CPasswordWdt"));
    QVERIFY(m_wdt->findChild<QFrame*>(QStringLiteral("frame_Pwd")));
    QVERIFY(!m_wdt->findChild<QFrame*>(QStringLiteral("frame")));
    QCOMPARE(Edit()->styleSheet(), QStringLiteral("CustomEdit{border:0px;}"));
    QVERIFY(!EyeShown());
    QVERIFY(!m_wdt->IsFreshEntry());
    QCOMPARE(Eye()->focusPolicy(), Qt::NoFocus);
    // Hidden from the start, whatever the owner sets later.
    QCOMPARE(Edit()->echoMode(), QLineEdit::Password);
    QCOMPARE(Edit()->GetInputType(), 4);
}

void tst_CPasswordWdt::eyeButton()
{
    CPswdBtn eye(nullptr);
    QCOMPARE(eye.size(), QSize(23, 23));
    QCOMPARE(eye.minimumSize(), QSize(23, 23));
    QCOMPARE(eye.maximumSize(), QSize(23, 23));
    QCOMPARE(eye.styleSheet(), QStringLiteral("QPushButton{border:0px;}"));
    const QImage closed = QIcon(QStringLiteral(":/pic/button/CloseEye.png")).pixmap(16).toImage();
    const QImage open = QIcon(QStringLiteral(":/pic/button/OpenEye.png")).pixmap(16).toImage();
    QVERIFY(!closed.isNull() && !open.isNull());
    QVERIFY(closed != open);
    QCOMPARE(eye.icon().pixmap(16).toImage(), closed);
    eye.SetEyeOpen(true);
    QCOMPARE(eye.icon().pixmap(16).toImage(), open);
    eye.SetEyeOpen(false);
    QCOMPARE(eye.icon().pixmap(16).toImage(), closed);
}

void tst_CPasswordWdt::eyeButtonSignals_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left") << int(Qt::LeftButton) << 2;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void tst_CPasswordWdt::eyeButtonSignals()
{
    QFETCH(int, button);
    QFETCH(int, emitted);
    CPswdBtn eye(nullptr);
    QSignalSpy spy(&eye, &CPswdBtn::sigmouseEvent);
    QTest::mousePress(&eye, Qt::MouseButton(button));
    QTest::mouseRelease(&eye, Qt::MouseButton(button));
    QCOMPARE(spy.count(), emitted);
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }
}

void tst_CPasswordWdt::storedPasswordHidesEye()
{
    m_wdt->setText(QStringLiteral("secret"));
    QVERIFY(!EyeShown());
    QTest::keyClicks(Edit(), QStringLiteral("xy"));
    QCOMPARE(m_wdt->text(), QStringLiteral("secretxy"));
    QVERIFY(!EyeShown());
    QVERIFY(!m_wdt->IsFreshEntry());
}

void tst_CPasswordWdt::erasedStoredPasswordOffersEye()
{
    m_wdt->setText(QStringLiteral("abc"));
    Edit()->end(false);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(Edit(), Qt::Key_Backspace);
        QVERIFY(!EyeShown());
    }
    QVERIFY(m_wdt->text().isEmpty());
    QVERIFY(m_wdt->IsFreshEntry());
    QTest::keyClick(Edit(), Qt::Key_N);
    QVERIFY(EyeShown());
}

void tst_CPasswordWdt::overtypedSelectionOffersEye()
{
    m_wdt->setText(QStringLiteral("stored"));
    QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Edit()->selectedText(), QStringLiteral("stored"));
    QVERIFY(!EyeShown());
    QTest::keyClick(Edit(), Qt::Key_Q);
    QCOMPARE(m_wdt->text(), QStringLiteral("q"));
    QVERIFY(EyeShown());
    QVERIFY(m_wdt->IsFreshEntry());
}

void tst_CPasswordWdt::partialSelectionKeepsEyeHidden()
{
    m_wdt->setText(QStringLiteral("stored"));
    Edit()->setSelection(0, 3);
    QTest::keyClick(Edit(), Qt::Key_Q);
    QCOMPARE(m_wdt->text(), QStringLiteral("qred"));
    QVERIFY(!EyeShown());

    // A whole selection that is cleared again does not count.
    QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
    Edit()->deselect();
    Edit()->end(false);
    QTest::keyClick(Edit(), Qt::Key_Z);
    QVERIFY(!EyeShown());
}

void tst_CPasswordWdt::emptySetTextOffersEye()
{
    m_wdt->setText(QString());
    QVERIFY(EyeShown());
    QVERIFY(m_wdt->IsFreshEntry());
    QTest::keyClick(Edit(), Qt::Key_A);
    QVERIFY(EyeShown());
}

void tst_CPasswordWdt::freshEntryFollowsText()
{
    m_wdt->setText(QString());
    QTest::keyClicks(Edit(), QStringLiteral("ab"));
    QVERIFY(EyeShown());
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QVERIFY(!EyeShown());
    QTest::keyClick(Edit(), Qt::Key_C);
    QVERIFY(EyeShown());
}

void tst_CPasswordWdt::revealWhileHeld()
{
    m_wdt->setText(QString());
    QTest::keyClicks(Edit(), QStringLiteral("pw"));
    QCOMPARE(Edit()->echoMode(), QLineEdit::Password);
    QTest::mousePress(Eye(), Qt::LeftButton);
    QCOMPARE(Edit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(Edit()->GetInputType(), 8);
    QVERIFY(Edit()->hasFocus());
    QTest::mouseRelease(Eye(), Qt::LeftButton);
    QCOMPARE(Edit()->echoMode(), QLineEdit::Password);
    QVERIFY(Edit()->hasFocus());
    QCOMPARE(m_wdt->text(), QStringLiteral("pw"));
}

void tst_CPasswordWdt::revealResetsLimits()
{
    // The form's limit: account text of 3..10 characters.
    m_wdt->SetInputLimit(3, 10, 3);
    QVERIFY(Edit()->validator());
    QVERIFY(!Edit()->toolTip().isEmpty());
    m_wdt->setText(QString());
    QTest::keyClick(Edit(), Qt::Key_A);
    QTest::mousePress(Eye(), Qt::LeftButton);
    QTest::mouseRelease(Eye(), Qt::LeftButton);
    QCOMPARE(Edit()->GetInputType(), 4);
    QCOMPARE(Edit()->maxLength(), 127);
    QVERIFY(Edit()->toolTip().isEmpty());
    QVERIFY(!Edit()->validator());
}

void tst_CPasswordWdt::erasingWhileRevealedHidesAgain()
{
    m_wdt->setText(QString());
    QTest::keyClick(Edit(), Qt::Key_A);
    QTest::mousePress(Eye(), Qt::LeftButton);
    QCOMPARE(Edit()->echoMode(), QLineEdit::Normal);
    // The eye goes away under the held button; its release never comes.
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QVERIFY(!EyeShown());
    QCOMPARE(Edit()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(Edit(), QStringLiteral("new"));
    QCOMPARE(Edit()->echoMode(), QLineEdit::Password);
}

void tst_CPasswordWdt::storedAgainEndsFreshEntry()
{
    m_wdt->setText(QString());
    QTest::keyClick(Edit(), Qt::Key_A);
    QVERIFY(EyeShown());
    m_wdt->setText(QStringLiteral("other"));
    QVERIFY(!EyeShown());
    QVERIFY(!m_wdt->IsFreshEntry());
    // Selection is watched again: overtyping the whole text offers the eye.
    QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit(), Qt::Key_B);
    QVERIFY(EyeShown());
}

void tst_CPasswordWdt::relaysTextChanged()
{
    QSignalSpy spy(m_wdt.get(), &CPasswordWdt::textChanged);
    QTest::keyClick(Edit(), Qt::Key_X);
    m_wdt->setText(QStringLiteral("abc"));
    m_wdt->clear();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("x"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("abc"));
    QCOMPARE(spy.at(2).at(0).toString(), QString());
}

QTEST_MAIN(tst_CPasswordWdt)
#include "tst_cpasswordwdt.moc"
