// The discovery settings dialog: the address checks on OK, what it loads
// per mode (a missing key its default, never the other mode's value), what
// it writes, and the shared segment of the two addresses.

#include "devmgr/discovery/devsearch_config.h"
#include "devmgr/discovery/discovery_settings.h"

#include "widgets/inputs/ipaddress.h"

#include "tests/notices_capture.h"
#include "tests/temp_data_path.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// Runs the dialog, presses OK once; true when it closed with Accepted.
bool PressOk(DevSearchConfig& dlg)
{
    // The zero timer fires only once exec() runs its event loop, so it must be armed before the
    // blocking call. A click that is accepted hides the dialog at once; one that is refused leaves
    // it visible, and reject() then ends exec(), which would otherwise never return.
    bool bStayed = false;
    QTimer::singleShot(0, &dlg, [&dlg, &bStayed] {
        dlg.OkButton()->click();
        if (dlg.isVisible()) {
            bStayed = true;
            dlg.reject();
        }
    });
    // The left operand has to come first: bStayed is written while exec() runs and is read after
    // it.
    return dlg.exec() == QDialog::Accepted && !bStayed;
}

// Seeds one settings group. Call it before the dialog is built or switched to that mode, because
// values are loaded at those moments. The QSettings object is destroyed on return, which writes
// pending changes to the file.
void Store(const QString& strGroup, const QVariantMap& values)
{
    QSettings oIni(DiscoverySettings::File(), QSettings::IniFormat);
    oIni.beginGroup(strGroup);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        oIni.setValue(it.key(), it.value());
    oIni.endGroup();
}

// Reads one key back through a new QSettings object. A missing key gives an invalid QVariant,
// which turns into an empty string or false, so a false result alone does not prove that the key
// was written.
QVariant Stored(const QString& strGroup, const char* szKey)
{
    QSettings oIni(DiscoverySettings::File(), QSettings::IniFormat);
    return oIni.value(strGroup + QLatin1Char('/') + QLatin1String(szKey));
}

} // namespace

class tst_DevSearchConfig : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so stored settings of one case do not
    // reach the next. defaultsWhenNothingStored depends on that.
    void init() { QVERIFY(m_oData.Make()); }
    void cleanup() { m_oData.Drop(); }

    void isValidIp_data();
    void isValidIp();
    void okChecksSegment_data();
    void okChecksSegment();
    void autoSearchSavesWithoutChecks();
    void defaultsWhenNothingStored();
    void modeOneIgnoresModeZero();
    void bothStoredTrueEndsInSegment();
    void badStoredAddressLeavesEdit();
    void segmentIsShared();

private:
    TempDataPath m_oData;
};

// The rows sit on the borders of the rule: 255 passes and 256 fails, in the first as in the last
// octet. Zero is accepted after the first octet, but a number written with a leading zero, such as
// 04, is not.
void tst_DevSearchConfig::isValidIp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.10" << true;
    QTest::newRow("highest") << "255.255.255.255" << true;
    QTest::newRow("zero octets after the first") << "10.0.0.0" << true;
    QTest::newRow("all zero") << "0.0.0.0" << false;
    QTest::newRow("first octet 256") << "256.1.1.1" << false;
    QTest::newRow("last octet 256") << "1.1.1.256" << false;
    QTest::newRow("leading zero first") << "01.2.3.4" << false;
    QTest::newRow("leading zero last") << "1.2.3.04" << false;
    QTest::newRow("three octets") << "1.2.3" << false;
    QTest::newRow("five octets") << "1.2.3.4.5" << false;
    QTest::newRow("space") << "1.2.3.4 " << false;
    QTest::newRow("empty") << "" << false;
}

void tst_DevSearchConfig::isValidIp()
{
    QFETCH(QString, ip);
    QFETCH(bool, valid);
    QCOMPARE(DevSearchConfig::IsValidIp(ip), valid);
}

// An empty notice marks a row that must be accepted; okChecksSegment derives all its expectations
// from that.
void tst_DevSearchConfig::okChecksSegment_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("notice");
    QTest::newRow("in order") << "192.168.1.10" << "192.168.1.200" << "";
    // Equal ends are accepted, although the notice text speaks of "less than".
    QTest::newRow("equal") << "192.168.1.10" << "192.168.1.10" << "";
    QTest::newRow("start after end") << "192.168.1.200" << "192.168.1.10" << "Start IP should be less than end IP.";
    // Start equals end here, so the order check has nothing to object to and the notice can come
    // only from the address check.
    QTest::newRow("all zero") << "0.0.0.0" << "0.0.0.0" << "Invalid IP.";
    QTest::newRow("zero first octet") << "0.168.1.1" << "0.168.1.9" << "Invalid IP.";
}

void tst_DevSearchConfig::okChecksSegment()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, notice);
    DevSearchConfig dlg;
    // Segment mode comes first: with automatic search selected the address edits are disabled and
    // OK skips the address checks.
    dlg.SectionButton()->setChecked(true);
    dlg.StartEdit()->setText(start);
    dlg.EndEdit()->SetPartText(end.section(QLatin1Char('.'), 3, 3), 3);
    QCOMPARE(dlg.EndEdit()->text(), end);
    test_notices::Notices oNotices;
    QCOMPARE(PressOk(dlg), notice.isEmpty());
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    // Refused: nothing written.
    QCOMPARE(Stored(QStringLiteral("DevSearch"), "StartAddress").toString(), notice.isEmpty() ? start : QString());
    // The stored flags and end address are compared for accepted rows only; after a refusal the
    // missing keys would read as false and empty.
    if (notice.isEmpty()) {
        QCOMPARE(Stored(QStringLiteral("DevSearch"), "EnableSection").toBool(), true);
        QCOMPARE(Stored(QStringLiteral("DevSearch"), "EnableAuto").toBool(), false);
        QCOMPARE(Stored(QStringLiteral("DevSearch"), "EndAddress").toString(), end);
    }
}

// Both edits are emptied, which segment mode would refuse with a notice. Automatic search must
// still save, and the cleared start address is stored as 0.0.0.0.
void tst_DevSearchConfig::autoSearchSavesWithoutChecks()
{
    DevSearchConfig dlg;
    dlg.AutoButton()->setChecked(true);
    dlg.StartEdit()->Clear();
    dlg.EndEdit()->Clear();
    test_notices::Notices oNotices;
    QVERIFY(PressOk(dlg));
    QVERIFY(oNotices.Texts().isEmpty());
    QCOMPARE(Stored(QStringLiteral("DevSearch"), "EnableAuto").toBool(), true);
    QCOMPARE(Stored(QStringLiteral("DevSearch"), "StartAddress").toString(), QStringLiteral("0.0.0.0"));
}

void tst_DevSearchConfig::defaultsWhenNothingStored()
{
    DevSearchConfig dlg;
    QVERIFY(dlg.AutoButton()->isChecked());
    QVERIFY(!dlg.SectionButton()->isChecked());
    QVERIFY(!dlg.StartEdit()->isEnabled());
    QCOMPARE(dlg.StartEdit()->text(), QStringLiteral("192.168.0.1"));
    QCOMPARE(dlg.EndEdit()->text(), QStringLiteral("192.168.0.255"));
}

void tst_DevSearchConfig::modeOneIgnoresModeZero()
{
    // All four values differ from the defaults, so anything carried over into mode 1 would show up
    // in the checks below.
    Store(QStringLiteral("DevSearch"), {{"EnableAuto", false},
                                        {"EnableSection", true},
                                        {"StartAddress", "10.1.2.3"},
                                        {"EndAddress", "10.1.2.9"}});
    // A new dialog starts in mode 0 and has loaded the DevSearch group by the time its constructor
    // returns.
    DevSearchConfig dlg;
    QVERIFY(dlg.SectionButton()->isChecked());
    QCOMPARE(dlg.StartEdit()->text(), QStringLiteral("10.1.2.3"));
    // Mode 1 has no keys: its defaults, not what mode 0 showed.
    dlg.SetMode(1);
    QVERIFY(dlg.AutoButton()->isChecked());
    QVERIFY(!dlg.SectionButton()->isChecked());
    QVERIFY(!dlg.StartEdit()->isEnabled());
    QCOMPARE(dlg.StartEdit()->text(), QStringLiteral("192.168.0.1"));
    QCOMPARE(dlg.EndEdit()->text(), QStringLiteral("192.168.0.255"));
    // OK writes to the group of the current mode, here DevDcSearch, and stores the defaults that
    // were merely displayed until now.
    QVERIFY(PressOk(dlg));
    QCOMPARE(Stored(QStringLiteral("DevDcSearch"), "EnableAuto").toBool(), true);
    QCOMPARE(Stored(QStringLiteral("DevDcSearch"), "StartAddress").toString(), QStringLiteral("192.168.0.1"));
    // Mode 0's group is untouched.
    QCOMPARE(Stored(QStringLiteral("DevSearch"), "StartAddress").toString(), QStringLiteral("10.1.2.3"));
    QCOMPARE(Stored(QStringLiteral("DevSearch"), "EnableSection").toBool(), true);
}

// The two radio buttons exclude each other, so contradictory stored flags need a winner: the
// segment, with its edits enabled.
void tst_DevSearchConfig::bothStoredTrueEndsInSegment()
{
    Store(QStringLiteral("DevSearch"), {{"EnableAuto", true}, {"EnableSection", true}});
    DevSearchConfig dlg;
    QVERIFY(dlg.SectionButton()->isChecked());
    QVERIFY(!dlg.AutoButton()->isChecked());
    QVERIFY(dlg.StartEdit()->isEnabled());
}

void tst_DevSearchConfig::badStoredAddressLeavesEdit()
{
    Store(QStringLiteral("DevDcSearch"), {{"StartAddress", "no address"}, {"EndAddress", "10.0.0.300"}});
    DevSearchConfig dlg;
    dlg.SetMode(1);
    QVERIFY(dlg.StartEdit()->IsEmpty());
    QVERIFY(dlg.EndEdit()->IsEmpty());
}

// Octets 0 to 2 are mirrored between the edits, tested once in each direction. Octet 3 belongs to
// each edit alone: after the start gets 20, the end still has 255 from its default 192.168.0.255.
void tst_DevSearchConfig::segmentIsShared()
{
    DevSearchConfig dlg;
    dlg.SectionButton()->setChecked(true);
    dlg.StartEdit()->SetPartText(QStringLiteral("10"), 0);
    QCOMPARE(dlg.EndEdit()->GetPartText(0), QStringLiteral("10"));
    dlg.EndEdit()->SetPartText(QStringLiteral("7"), 2);
    QCOMPARE(dlg.StartEdit()->GetPartText(2), QStringLiteral("7"));
    dlg.StartEdit()->SetPartText(QStringLiteral("20"), 3);
    QCOMPARE(dlg.EndEdit()->GetPartText(3), QStringLiteral("255"));
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included
// below it.
QTEST_MAIN(tst_DevSearchConfig)
#include "tst_devsearch_config.moc"
