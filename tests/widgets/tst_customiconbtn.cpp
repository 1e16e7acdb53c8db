/*
 * Drives a CustomIconBtn through hover, check, enable and menu changes and compares the icon it
 * shows afterwards. Red, green and blue image files serve as the normal, active and disabled
 * icons, so the colour alone tells which one is on show. states() feeds named steps from its table
 * to Apply() and records the colour after each; the other tests cover icons given to a button that
 * is already checked or disabled, and a real QMenu wired to the slots. QTest runs initTestCase()
 * first, which writes the files the colour tests rely on.
 */
#include "widgets/buttons/customiconbtn.h"

#include "framework/style_table.h"

#include "btn_test_util.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace btn_test;

namespace {

const QString kRed = QStringLiteral("#ff0000");
const QString kGreen = QStringLiteral("#00ff00");
const QString kBlue = QStringLiteral("#0000ff");

} // namespace

class tst_CustomIconBtn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void states_data();
    void states();
    void checkedGetsFilesShowsNormal();
    void checkedGetsStyleIdsShowsActive();
    void disabledGetsStyleIds();
    void menuKeepsActiveIcon();

private:
    // Declared outside the slots section, so QTest does not run it as a test.
    void Apply(CustomIconBtn* pBtn, const QString& strStep);

    // Removes the directory when the test object is destroyed, so the image files last for all
    // tests.
    QTemporaryDir m_dir;
    QString m_strRed, m_strGreen, m_strBlue;
};

void tst_CustomIconBtn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    m_strRed = WriteColourFile(dir, QStringLiteral("red"), Qt::red);
    m_strGreen = WriteColourFile(dir, QStringLiteral("green"), Qt::green);
    m_strBlue = WriteColourFile(dir, QStringLiteral("blue"), Qt::blue);
    // A failure here makes QTest skip the test functions, so none runs without its images.
    QVERIFY(!m_strRed.isEmpty() && !m_strGreen.isEmpty() && !m_strBlue.isEmpty());
}

void tst_CustomIconBtn::Apply(CustomIconBtn* pBtn, const QString& strStep)
{
    if (strStep == QLatin1String("enter")) {
        // The flag behind underMouse() is set before the event goes out, so it already holds while
        // the button handles the enter.
        pBtn->setAttribute(Qt::WA_UnderMouse, true);
        SendEnter(pBtn);
    } else if (strStep == QLatin1String("leave")) {
        pBtn->setAttribute(Qt::WA_UnderMouse, false);
        SendLeave(pBtn);
    } else if (strStep == QLatin1String("check")) {
        pBtn->setChecked(true);
    } else if (strStep == QLatin1String("uncheck")) {
        pBtn->setChecked(false);
    } else if (strStep == QLatin1String("disable")) {
        pBtn->setEnabled(false);
    } else if (strStep == QLatin1String("enable")) {
        pBtn->setEnabled(true);
    } else if (strStep == QLatin1String("menu")) {
        pBtn->slotShowMenu();
    } else if (strStep == QLatin1String("nomenu")) {
        pBtn->slotHideMenu();
    } else {
        // QFAIL returns from this helper only: the row is marked as failed, but the loop in
        // states() goes on to the next step.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + strStep));
    }
}

void tst_CustomIconBtn::states_data()
{
    QTest::addColumn<QStringList>("steps");
    // Holds one entry more than steps, because the first is the colour before any step.
    QTest::addColumn<QStringList>("shown");   // after SetIconFiles, then after each step

    const QString n = kRed, a = kGreen, d = kBlue;
    QTest::newRow("enter, leave") << QStringList{"enter", "leave"} << QStringList{n, a, n};
    QTest::newRow("check, uncheck") << QStringList{"check", "uncheck"} << QStringList{n, a, n};
    QTest::newRow("checked stays active on leave") << QStringList{"check", "enter", "leave"}
                                                   << QStringList{n, a, a, a};
    // Unchecking leaves the active icon while the mouse is still over the button; only the leave
    // brings back the normal one.
    QTest::newRow("unchecked under the mouse") << QStringList{"enter", "check", "uncheck", "leave"}
                                               << QStringList{n, a, a, a, n};
    QTest::newRow("disabled keeps its icon on enter") << QStringList{"disable", "enter", "leave"}
                                                      << QStringList{n, d, d, d};
    QTest::newRow("disabled ignores toggling") << QStringList{"disable", "check", "uncheck"}
                                               << QStringList{n, d, d, d};
    QTest::newRow("checked, disabled, enabled") << QStringList{"check", "disable", "enable"}
                                                << QStringList{n, a, d, a};
    QTest::newRow("menu does not change the icon") << QStringList{"menu"} << QStringList{n, n};
    // While the menu is open the leave changes nothing; closing it then shows normal, as the
    // button is neither hovered nor checked.
    QTest::newRow("menu keeps active after leave") << QStringList{"enter", "menu", "leave", "nomenu"}
                                                   << QStringList{n, a, a, a, n};
    QTest::newRow("menu closed on a checked button") << QStringList{"check", "menu", "nomenu"}
                                                     << QStringList{n, a, a, a};
    // The menu is still open when the button is enabled again, yet the icon goes to normal and not
    // to active.
    QTest::newRow("enabling ignores the menu") << QStringList{"menu", "disable", "enable"}
                                               << QStringList{n, n, d, n};
    // Closing the menu must not replace the disabled icon.
    QTest::newRow("menu closed while disabled") << QStringList{"enter", "menu", "disable", "nomenu"}
                                                << QStringList{n, a, a, d, d};
}

void tst_CustomIconBtn::states()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    CustomIconBtn btn;
    btn.setCheckable(true);
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    // Taken before the loop to match the first entry of shown; "enter, leave" thus collects red,
    // green, red.
    QStringList seen{ShownColour(btn)};
    for (const QString& strStep : qAsConst(steps)) {
        Apply(&btn, strStep);
        seen << ShownColour(btn);
    }
    QCOMPARE(seen, shown);
}

void tst_CustomIconBtn::checkedGetsFilesShowsNormal()
{
    CustomIconBtn btn;
    btn.setCheckable(true);
    btn.setChecked(true);
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    // SetIconFiles shows the normal icon even though the button is already checked.
    QCOMPARE(ShownColour(btn), kRed);
    // Until the next state change.
    btn.setEnabled(false);
    // Disabling and enabling makes the button choose its icon again, and being checked now gives
    // the active one.
    btn.setEnabled(true);
    QCOMPARE(ShownColour(btn), kGreen);
}

void tst_CustomIconBtn::checkedGetsStyleIdsShowsActive()
{
    CustomIconBtn btn;
    btn.setCheckable(true);
    btn.setChecked(true);
    btn.SetStyleIds(12, 13, 14);
    // Unlike SetIconFiles, SetStyleIds takes the checked state into account at once, so the
    // picture of the second id, 13, is shown.
    QCOMPARE(ShownImage(btn), PictureImage(StyleTable::GetInstance()->GetStyle(13), QIcon::Normal));
}

void tst_CustomIconBtn::disabledGetsStyleIds()
{
    CustomIconBtn btn;
    btn.setEnabled(false);
    btn.SetStyleIds(12, 13, 658);
    // 658: the disabled picture is the normal one.
    QCOMPARE(ShownImage(btn), PictureImage(StyleTable::GetInstance()->GetStyle(12), QIcon::Normal));
    btn.setEnabled(true);
    // Entering after the button is enabled shows that id 13 still serves as the active icon.
    SendEnter(&btn);
    QCOMPARE(ShownImage(btn), PictureImage(StyleTable::GetInstance()->GetStyle(13), QIcon::Normal));
}

void tst_CustomIconBtn::menuKeepsActiveIcon()
{
    // The way a page wires a pop-up menu to the button.
    CustomIconBtn btn;
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    connect(&menu, &QMenu::aboutToShow, &btn, &CustomIconBtn::slotShowMenu);
    connect(&menu, &QMenu::aboutToHide, &btn, &CustomIconBtn::slotHideMenu);

    SendEnter(&btn);
    // popup() returns at once, where exec() would block until the menu closes, so the test can go
    // on with the menu open.
    menu.popup(QPoint(0, 0));
    QTRY_VERIFY(menu.isVisible());
    // Sent while the menu is open; the green icon must survive it until hide() triggers
    // slotHideMenu.
    SendLeave(&btn);
    QCOMPARE(ShownColour(btn), kGreen);
    menu.hide();
    QTRY_COMPARE(ShownColour(btn), kRed);
}

QTEST_MAIN(tst_CustomIconBtn)
#include "tst_customiconbtn.moc"
