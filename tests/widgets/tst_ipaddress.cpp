/*
 * Checks an input made of four octet boxes: whole-address parsing, host and mask validity, numeric
 * conversion, change and edit signals, and focus moves while typing. A slot ending in _data fills
 * a table, and QtTest runs the slot of the same name once per row, which reads its values through
 * QFETCH. Tests that need a widget build their own, so no state passes from one to the next.
 * QTEST_MAIN supplies the application object that the widgets and their focus handling rely on.
 */
#include "widgets/inputs/ipaddress.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class tst_IpAddress : public QObject
{
    Q_OBJECT
private slots:
    void setTextAcceptsOnlyWholeAddresses_data();
    void setTextAcceptsOnlyWholeAddresses();
    void textFillsEmptyParts();
    void hostAddress_data();
    void hostAddress();
    void mask_data();
    void mask();
    void ipValueOrdersAddresses();
    void ipToString();
    void partAccess();
    void octetBoxLimits();
    void signalsOfChangesAndEdits();
    void typingMovesAcrossBoxes();
    void editingFinishedOnlyWhenComplete();
    void namesForStyleSheet();
    void setEnabledReachesBoxes();
};

void tst_IpAddress::setTextAcceptsOnlyWholeAddresses_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("parts"); // the four box texts joined with "|"

    QTest::newRow("plain") << "192.168.1.20" << "192|168|1|20";
    // Leading zeros stay as typed; the boxes hold text and are not normalised to numbers.
    QTest::newRow("leading zeros") << "010.001.000.255" << "010|001|000|255";
    QTest::newRow("edges") << "0.0.0.0" << "0|0|0|0";
    // "|||" is four empty strings joined by three bars, so one bad octet has to leave all four
    // boxes empty, not just its own.
    QTest::newRow("octet 256") << "192.168.1.256" << "|||";
    QTest::newRow("three parts") << "192.168.1" << "|||";
    QTest::newRow("five parts") << "1.2.3.4.5" << "|||";
    QTest::newRow("empty part") << "192..1.2" << "|||";
    QTest::newRow("four digits") << "1000.1.1.1" << "|||";
    QTest::newRow("letters") << "a.b.c.d" << "|||";
    QTest::newRow("blank") << " 1.2.3.4" << "|||";
    QTest::newRow("empty") << "" << "|||";
}

void tst_IpAddress::setTextAcceptsOnlyWholeAddresses()
{
    QFETCH(QString, input);
    QFETCH(QString, parts);
    IpAddress ip;
    ip.setText(QStringLiteral("9.9.9.9")); // a refused text must clear what was there
    ip.setText(input);
    QStringList got;
    for (int i = 0; i < 4; ++i)
        got << ip.GetPartText(i);
    QCOMPARE(got.join(QLatin1Char('|')), parts);
}

void tst_IpAddress::textFillsEmptyParts()
{
    IpAddress ip;
    QCOMPARE(ip.text(), QStringLiteral("0.0.0.0"));
    ip.SetPartText(QStringLiteral("192"), 0);
    ip.SetPartText(QStringLiteral("7"), 3);
    QCOMPARE(ip.text(), QStringLiteral("192.0.0.7"));
    // IsComplete() and IsEmpty() are not opposites: with boxes 0 and 3 filled and two blank, both
    // are false.
    QVERIFY(!ip.IsComplete());
    QVERIFY(!ip.IsEmpty());
    ip.Clear();
    QVERIFY(ip.IsEmpty());
}

void tst_IpAddress::hostAddress_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("d");
    QTest::addColumn<bool>("valid");

    // The rows fix the ends of both ranges: a first octet from 1 to 223 other than 127, and a last
    // octet that is neither 0 nor 255.
    QTest::newRow("private") << "192" << "168" << "1" << "20" << true;
    QTest::newRow("first 1") << "1" << "0" << "0" << "1" << true;
    QTest::newRow("first 223") << "223" << "255" << "255" << "254" << true;
    QTest::newRow("first 0") << "0" << "1" << "1" << "1" << false;
    QTest::newRow("loopback") << "127" << "0" << "0" << "1" << false;
    QTest::newRow("multicast") << "224" << "0" << "0" << "1" << false;
    QTest::newRow("reserved") << "255" << "1" << "1" << "1" << false;
    QTest::newRow("network") << "10" << "1" << "1" << "0" << false;
    QTest::newRow("broadcast") << "10" << "1" << "1" << "255" << false;
    QTest::newRow("empty first") << "" << "1" << "1" << "1" << false;
    QTest::newRow("empty last") << "10" << "1" << "1" << "" << false;
    // Just the first and last boxes decide, so 10, blank, blank, 5 counts as a host although the
    // address is incomplete.
    QTest::newRow("middle unchecked") << "10" << "" << "" << "5" << true;
}

void tst_IpAddress::hostAddress()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, d);
    QFETCH(bool, valid);
    IpAddress ip;
    // Filled box by box, because setText() refuses a text with an empty part and the rows with
    // blanks could not be set up through it.
    ip.SetPartText(a, 0);
    ip.SetPartText(b, 1);
    ip.SetPartText(c, 2);
    ip.SetPartText(d, 3);
    QCOMPARE(ip.IsValidHostIp(), valid);
}

void tst_IpAddress::mask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("valid");
    QTest::newRow("/24") << "255.255.255.0" << true;
    QTest::newRow("/17") << "255.255.128.0" << true;
    QTest::newRow("/30") << "255.255.255.252" << true;
    QTest::newRow("/0") << "0.0.0.0" << true;
    QTest::newRow("/32") << "255.255.255.255" << true;
    QTest::newRow("hole") << "255.0.255.0" << false;
    QTest::newRow("leading zero bits") << "0.255.255.255" << false;
    QTest::newRow("one stray bit") << "255.255.255.1" << false;
    // 254 is 11111110, so a single zero bit comes before the ones of the next octet. Each octet is
    // a legal mask octet by itself; it takes a look across octets to refuse this.
    QTest::newRow("254 then 255") << "255.254.255.0" << false;
}

void tst_IpAddress::mask()
{
    QFETCH(QString, mask);
    QFETCH(bool, valid);
    IpAddress ip;
    ip.setText(mask);
    QCOMPARE(ip.IsValidMask(), valid);
}

void tst_IpAddress::ipValueOrdersAddresses()
{
    IpAddress a, b;
    a.setText(QStringLiteral("192.168.1.200"));
    b.setText(QStringLiteral("192.168.2.1"));
    // The first octet sits in the top byte: 192, 168, 1, 200 are C0, A8, 01, C8. The value has its
    // top bit set, so it must stay unsigned; as a signed 32-bit number it would be negative and
    // sort below 10.x addresses.
    QCOMPARE(a.GetIpValue(), 0xC0A801C8u);
    QVERIFY(a.GetIpValue() < b.GetIpValue());
    // This is 0x0AFFFFFF: three octets at their maximum still do not outweigh the smaller first
    // octet.
    b.setText(QStringLiteral("10.255.255.255"));
    QVERIFY(b.GetIpValue() < a.GetIpValue());
}

void tst_IpAddress::ipToString()
{
    QCOMPARE(IpAddress::IpToString(0xC0A80114u), std::string("192.168.1.20"));
    QCOMPARE(IpAddress::IpToString(0u), std::string("0.0.0.0"));
}

void tst_IpAddress::partAccess()
{
    IpAddress ip;
    ip.SetPartText(QStringLiteral("12"), 2);
    ip.SetPartText(QStringLiteral("99"), 4);  // ignored
    ip.SetPartText(QStringLiteral("99"), -1); // ignored
    QCOMPARE(ip.GetPartText(2), QStringLiteral("12"));
    QVERIFY(ip.IsPartEmpty(0));
    QVERIFY(!ip.IsPartEmpty(2));
    // No 99 shows up in any box, which proves that the indexes 4 and -1 neither wrapped round nor
    // were clamped to a neighbour.
    QCOMPARE(ip.text(), QStringLiteral("0.0.12.0"));
}

void tst_IpAddress::octetBoxLimits()
{
    IpAddress ip;
    IpPartLineEdit* pBox = ip.Part(0);
    QCOMPARE(pBox->maxLength(), 3);
    QCOMPARE(pBox->alignment(), Qt::AlignCenter);
    QVERIFY(!pBox->hasFrame());
    // The grey "0" agrees with text(), which also reads an empty box as 0.
    QCOMPARE(pBox->placeholderText(), QStringLiteral("0"));
    ip.show();
    pBox->setFocus();
    QTest::keyClicks(pBox, QStringLiteral("9x"));
    QCOMPARE(pBox->text(), QStringLiteral("9"));
    QTest::keyClicks(pBox, QStringLiteral("9"));
    QCOMPARE(pBox->text(), QStringLiteral("99"));
    // 999 is above 255: the validator refuses the third digit.
    QTest::keyClicks(pBox, QStringLiteral("9"));
    QCOMPARE(pBox->text(), QStringLiteral("99"));
}

void tst_IpAddress::signalsOfChangesAndEdits()
{
    IpAddress ip;
    // The spies are connected before the first change, since a QSignalSpy records just what is
    // emitted after it was made.
    QSignalSpy joined(&ip, &IpAddress::textchanged);
    QSignalSpy separate(&ip, &IpAddress::text_changed);
    QSignalSpy edited(&ip, &IpAddress::textedited);
    ip.SetPartText(QStringLiteral("192"), 0);
    ip.SetPartText(QStringLiteral("168"), 1);
    QCOMPARE(joined.count(), 2);
    QCOMPARE(joined.last().at(0).toString(), QStringLiteral("192.168.."));
    QCOMPARE(separate.count(), 2);
    // This signal carries one argument per box, so index 1 is the second box and index 3 the still
    // empty last one.
    QCOMPARE(separate.last().at(1).toString(), QStringLiteral("168"));
    QCOMPARE(separate.last().at(3).toString(), QString());
    QCOMPARE(edited.count(), 0); // set by code, not by the operator

    ip.show();
    ip.Part(2)->setFocus();
    QTest::keyClicks(ip.Part(2), QStringLiteral("5"));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.last().at(0).toString(), QStringLiteral("192.168.5."));
}

void tst_IpAddress::typingMovesAcrossBoxes()
{
    IpAddress ip;
    ip.show();
    // Keyboard focus needs an active window, and the window system grants that asynchronously.
    // Hence the wait for exposure, the activation, and the polling QTRY_VERIFY before any key is
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(&ip));
    ip.activateWindow();
    ip.Part(0)->setFocus();
    QTRY_VERIFY(ip.Part(0)->hasFocus());
    // Typed like one field: "." and a third digit move to the next box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
    // Keys go to whichever box has focus now, not to a fixed one, so a missed move puts digits in
    // the wrong box and fails the text check. "10" has two digits and needs the dot to move on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("255"));
    // No dot was sent after "255": its third digit has already moved the focus to box 2.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
    QCOMPARE(ip.text(), QStringLiteral("10.255.3.4"));
    QVERIFY(ip.Part(3)->hasFocus());
    // Backspace in an emptied box goes back to the previous one.
    QTest::keyClick(ip.Part(3), Qt::Key_Backspace);
    // The first Backspace removed the "4"; this one finds the box empty and moves back. It must
    // not also delete there, so box 2 keeps its "3".
    QTest::keyClick(ip.Part(3), Qt::Key_Backspace);
    QVERIFY(ip.Part(2)->hasFocus());
    QCOMPARE(ip.GetPartText(2), QStringLiteral("3"));
}

void tst_IpAddress::editingFinishedOnlyWhenComplete()
{
    IpAddress ip;
    QSignalSpy finished(&ip, &IpAddress::textEditingFinish);
    ip.show();
    ip.SetPartText(QStringLiteral("10"), 0);
    ip.Part(0)->setFocus();
    QTest::keyClick(ip.Part(0), Qt::Key_Return);
    QCOMPARE(finished.count(), 0);
    ip.setText(QStringLiteral("10.0.0.1"));
    QTest::keyClick(ip.Part(0), Qt::Key_Return);
    // The count spans setText() and the Return key together, so it would reach 2 if both of them
    // emitted.
    QCOMPARE(finished.count(), 1);
}

void tst_IpAddress::namesForStyleSheet()
{
    IpAddress ip;
    QCOMPARE(ip.objectName(), QStringLiteral("IpAddress"));
    QVERIFY(ip.findChild<QWidget*>(QStringLiteral("IPEdit")));
    // The four boxes share one name, so a single style sheet rule can reach them all. Renaming any
    // of them would detach it from that rule.
    QCOMPARE(ip.findChildren<IpPartLineEdit*>(QStringLiteral("IpAddrEdit")).size(), 4);
}

void tst_IpAddress::setEnabledReachesBoxes()
{
    IpAddress ip;
    ip.setEnabled(false);
    QVERIFY(!ip.isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!ip.Part(i)->isEnabled());
    // Qt enables a child again with its parent unless the child was disabled explicitly, so a box
    // switched off by itself would stay off and fail here.
    ip.setEnabled(true);
    for (int i = 0; i < 4; ++i)
        QVERIFY(ip.Part(i)->isEnabled());
}

// The moc file is included below because the Q_OBJECT class is defined in a .cpp file and its
// meta-object code has to be compiled along with it.
QTEST_MAIN(tst_IpAddress)
#include "tst_ipaddress.moc"
