/*
 * Checks the operation-log templates that TxtLogStr returns for numeric codes: which codes have a
 * text, the exact wording, the placeholders and the filled-in result. All tests read one shared
 * table, filled once in initTestCase() while a translator is installed that changes a single text.
 * Later tests rely on that moment, since code 6 stays translated for the whole run while the other
 * texts stay English. The helpers turn ranges of codes into sets and templates into lists of
 * placeholder numbers, so that a whole range can be checked with few lines.
 */
#include "framework/txt_logstr.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

#include <climits>

namespace {

// Translates one source text of the "TxtLogStr" context.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const QString& strSource, const QString& strTarget)
        : m_strSource(strSource)
        , m_strTarget(strTarget)
    {
    }
    // Answers for exactly one text and returns a null QString for the rest, which makes Qt fall
    // back to the source text. A difference of one character between m_strSource and the table's
    // text would leave the entry untranslated.
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(pszContext, "TxtLogStr") == 0 && QString::fromUtf8(pszSource) == m_strSource)
            return m_strTarget;
        return QString();
    }
    // With the base class's answer, installTranslator() would return false, because no catalogue
    // is loaded, and the QVERIFY around it would fail.
    bool isEmpty() const override { return false; }

private:
    QString m_strSource;
    QString m_strTarget;
};

// Both ends of a range are included: {17, 20} adds 17, 18, 19 and 20, and {13, 13} adds just 13.
// Overlapping ranges do no harm in a set, and a range whose first number is the larger adds
// nothing.
QSet<int> Codes(std::initializer_list<std::pair<int, int>> ranges)
{
    QSet<int> setCodes;
    for (const auto& range : ranges)
        for (int n = range.first; n <= range.second; ++n)
            setCodes.insert(n);
    return setCodes;
}

// The placeholders a template holds, as numbers.
QList<int> Placeholders(const QString& strText)
{
    QList<int> lstNumbers;
    // Numbers come in the order they stand in the text, and repeated ones are kept: "set
    // preset(%2) for device[%1]" gives 2, 1. Callers that compare lists have to sort first.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+)")).globalMatch(strText);
    while (it.hasNext())
        lstNumbers.append(it.next().captured(1).toInt());
    return lstNumbers;
}

// Must match the table's source text for code 6 exactly; initTestCase() installs the pair and
// translatedOnceWhenFilled() looks for the target.
const QString kTranslatedSource = QStringLiteral("add group(%1)");
const QString kTranslatedTarget = QStringLiteral("Gruppe hinzuf\u00FCgen(%1)");

} // namespace

class tst_TxtLogStr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void codesZeroTo121();
    void text_data();
    void text();
    void unknownCode_data();
    void unknownCode();
    void placeholders_data();
    void placeholders();
    void fillDeviceAndPreset();
    void fillPlayback();
    void translatedOnceWhenFilled();
    void singleInstance();
};

void tst_TxtLogStr::initTestCase()
{
    // The table is filled under this translator, which is gone right after.
    OneTextTranslator translator(kTranslatedSource, kTranslatedTarget);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // This has to be the first GetInstance() of the process. Any earlier call would fill the table
    // without the translator, and code 6 would stay English.
    QVERIFY(TxtLogStr::GetInstance());
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void tst_TxtLogStr::codesZeroTo121()
{
    const TxtLogStr* pTable = TxtLogStr::GetInstance();
    QList<int> lstCodes;
    // An empty text means the code is unknown, so the scan collects the known ones. It runs
    // upwards, which makes first() the lowest code found and last() the highest.
    for (int n = -1000; n <= 1000; ++n)
        if (!pTable->GetLogStr(n).isEmpty())
            lstCodes.append(n);
    // 0..121 and the service's own 122..150, without gaps; then the
    // modules' own codes, each module in its range from 151 on.
    for (int n = 0; n <= 150; ++n)
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    // Also shows that no code from -1000 to -1 has a text.
    QCOMPARE(lstCodes.first(), 0);
    // These blocks check only that the listed codes exist. A new code between two blocks passes,
    // as long as it stays within the limit checked at the end.
    for (int n = 190; n <= 195; ++n)        // audio
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 151; n <= 156; ++n)        // e-map
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    QVERIFY(lstCodes.contains(200));        // behaviour search
    for (int n = 220; n <= 230; ++n)        // alarm plans and alarm-to-wall tasks
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    QVERIFY(lstCodes.contains(260));        // people counting
    for (int n = 210; n <= 215; ++n)        // network keyboard
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 170; n <= 180; ++n)        // face libraries
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 270; n <= 280; ++n)        // cloud devices
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 240; n <= 241; ++n)        // configuration export and import
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 290; n <= 291; ++n)        // door access control
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    for (int n = 310; n <= 315; ++n)        // the blacklist and permission groups
        QVERIFY2(lstCodes.contains(n), qPrintable(QString::number(n)));
    // The scan went up to 1000, so this rules out texts for 400 to 1000.
    QVERIFY(lstCodes.last() <= 399);
}

// Code 6 is left out on purpose of these English rows, because the shared table holds its
// translation.
void tst_TxtLogStr::text_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("User %1 login, result: succeeded");
    QTest::newRow("1") << 1 << QStringLiteral("User %1 login, result: failed, cause: incorrect password (%2)");
    QTest::newRow("3") << 3 << QStringLiteral("add device(%1)(%2)");
    QTest::newRow("13 no placeholder") << 13 << QStringLiteral("alarm-triggered live view");
    QTest::newRow("21") << 21 << QStringLiteral("add %1 alarm-triggered %2 live view configuration");
    QTest::newRow("36 capitals") << 36 << QStringLiteral("add Storage Device(%1)");
    QTest::newRow("42") << 42 << QStringLiteral("start live view(%1)");
    // Two codes may share one text; 114 and 118, and 117 and 121, do so too.
    QTest::newRow("90 same as 42") << 90 << QStringLiteral("start live view(%1)");
    QTest::newRow("45") << 45 << QStringLiteral("start playback(%1)(start time:%2 %3, end time:%4 %5)");
    QTest::newRow("63 blanks") << 63 << QStringLiteral("activate preset (%2) for device [%1]");
    // Blanks at the end belong to the template and are compared. The neighbouring codes differ in
    // this: 76 has the blank, 75 has none.
    QTest::newRow("64 trailing blank") << 64 << QStringLiteral("set home position(%2) for device[%1] ");
    QTest::newRow("65") << 65 << QStringLiteral("cancel home position");
    QTest::newRow("68 trailing blank") << 68 << QStringLiteral("start recording patrol route(%2) for device[%1] ");
    QTest::newRow("69 trailing blank") << 69 << QStringLiteral("stop recording patrol route(%2) for device[%1] ");
    QTest::newRow("70 trailing blank") << 70 << QStringLiteral("start patrol route(%2) for device[%1] ");
    QTest::newRow("71 trailing blank") << 71 << QStringLiteral("stop patrol route(%2) for device[%1] ");
    QTest::newRow("75 no trailing blank") << 75 << QStringLiteral("set System Time(%2) for device[%1]");
    QTest::newRow("76 trailing blank") << 76 << QStringLiteral("set NTP Server(%2) for device[%1] ");
    QTest::newRow("79") << 79 << QStringLiteral("configure recording plan(%1) of camera(%2)");
    QTest::newRow("95 blank before bracket") << 95 << QStringLiteral("add hot spot (%1)");
    QTest::newRow("112") << 112 << QStringLiteral("modify the system configuration (File Management)");
    QTest::newRow("114") << 114 << QStringLiteral("add %1 alarm-triggered %2 playing on video wall configuration");
    QTest::newRow("118 same as 114") << 118
                                     << QStringLiteral("add %1 alarm-triggered %2 playing on video wall configuration");
    QTest::newRow("117") << 117 << QStringLiteral("alarm triggered playing on video wall(%1)");
    QTest::newRow("121") << 121 << QStringLiteral("alarm triggered playing on video wall(%1)");
    QTest::newRow("122") << 122 << QStringLiteral("add role(%1)");
    QTest::newRow("131") << 131 << QStringLiteral("modify channel(%1)(%2)");
    QTest::newRow("149") << 149 << QStringLiteral("delete sequence(%1)");
}

void tst_TxtLogStr::text()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtLogStr::GetInstance()->GetLogStr(code), text);
}

// Unlike an error code, an unknown log code gives an empty string with no number in it. The int
// limits make sure that extreme values are simply not found.
void tst_TxtLogStr::unknownCode_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("-1") << -1;
    QTest::newRow("999") << 999;
    QTest::newRow("1000") << 1000;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void tst_TxtLogStr::unknownCode()
{
    QFETCH(int, code);
    QVERIFY(TxtLogStr::GetInstance()->GetLogStr(code).isEmpty());
}

// Every template holds exactly the placeholders of its kind: none, %1, %1
// and %2, or %1 to %5 for playback.
void tst_TxtLogStr::placeholders_data()
{
    const QSet<int> setNone = Codes({{13, 13}, {17, 20}, {40, 40}, {44, 44}, {46, 46}, {48, 49}, {51, 51},
                                     {54, 54}, {56, 56}, {65, 65}, {102, 113}});
    const QSet<int> setTwo = Codes({{1, 1}, {3, 5}, {9, 11}, {21, 32}, {39, 39}, {61, 64}, {66, 71}, {75, 80},
                                    {114, 116}, {118, 120}, {130, 131}});
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("numbers");
    // Codes 174, 177 and 178 take two details; the remaining ones from 170 to 180 fall through to
    // the single %1.
    const QSet<int> setFaceTwo = Codes({{174, 174}, {177, 178}});
    QList<int> lstCodes = Codes({{0, 150}, {170, 180}}).values();
    // A QSet has no defined order, so the rows are sorted to run and print by rising code.
    std::sort(lstCodes.begin(), lstCodes.end());
    // A code in none of the sets is expected to hold just %1, so a new template of another kind
    // has to be entered above. Examples: 13 gives an empty list, 42 gives 1, 21 gives 1 and 2, and
    // 45 gives 1 to 5.
    for (int n : lstCodes) {
        QList<int> lstNumbers;
        if (setFaceTwo.contains(n))
            lstNumbers = {1, 2};
        else if (n == 45)
            lstNumbers = {1, 2, 3, 4, 5};
        else if (setTwo.contains(n))
            lstNumbers = {1, 2};
        else if (!setNone.contains(n))
            lstNumbers = {1};
        QTest::newRow(qPrintable(QString::number(n))) << n << lstNumbers;
    }
}

void tst_TxtLogStr::placeholders()
{
    QFETCH(int, code);
    QFETCH(QList<int>, numbers);
    QList<int> lstFound = Placeholders(TxtLogStr::GetInstance()->GetLogStr(code));
    // Templates such as code 61 put %2 before %1, so the found 2, 1 must become 1, 2 before
    // comparing. A placeholder used twice would still fail, since 1, 1 is not 1.
    std::sort(lstFound.begin(), lstFound.end());
    QCOMPARE(lstFound, numbers);
}

// The arg() overload with several strings fills them in one pass. With chained calls, a device
// name that itself contained "%2" would be filled again by the next argument.
void tst_TxtLogStr::fillDeviceAndPreset()
{
    // First detail: the device, second: the preset; the preset stands first.
    const QString strText = TxtLogStr::GetInstance()->GetLogStr(61).arg(QStringLiteral("Gate Camera"),
                                                                          QStringLiteral("12"));
    QCOMPARE(strText, QStringLiteral("set preset(12) for device[Gate Camera]"));
}

// Date and time are separate details, so the five arguments are name, start date, start time, end
// date and end time. Swapping two of them would still compile, and only the filled text shows it.
void tst_TxtLogStr::fillPlayback()
{
    const QString strText = TxtLogStr::GetInstance()->GetLogStr(45).arg(
        QStringLiteral("Lobby"), QStringLiteral("2024-03-01"), QStringLiteral("08:00:00"),
        QStringLiteral("2024-03-01"), QStringLiteral("09:30:00"));
    QCOMPARE(strText,
             QStringLiteral("start playback(Lobby)(start time:2024-03-01 08:00:00, end time:2024-03-01 09:30:00)"));
}

void tst_TxtLogStr::translatedOnceWhenFilled()
{
    TxtLogStr* pTable = TxtLogStr::GetInstance();
    // Filled while the translator was installed.
    QCOMPARE(pTable->GetLogStr(6), kTranslatedTarget);

    // A translator installed later changes nothing.
    OneTextTranslator later(QStringLiteral("User %1 login, result: succeeded"), QStringLiteral("changed"));
    QVERIFY(QCoreApplication::installTranslator(&later));
    // The later translator targets exactly the text of code 0, so a lookup that translated at each
    // call would return "changed" here.
    QCOMPARE(TxtLogStr::GetInstance()->GetLogStr(0), QStringLiteral("User %1 login, result: succeeded"));
    // The translator that supplied this text was destroyed at the end of initTestCase(); the table
    // keeps the result, not a link to it.
    QCOMPARE(TxtLogStr::GetInstance()->GetLogStr(6), kTranslatedTarget);
    QVERIFY(QCoreApplication::removeTranslator(&later));
}

void tst_TxtLogStr::singleInstance()
{
    TxtLogStr* pFirst = TxtLogStr::GetInstance();
    QVERIFY(pFirst);
    QCOMPARE(TxtLogStr::GetInstance(), pFirst);
    // Without a parent the table is not deleted along with some other QObject.
    QVERIFY(!pFirst->parent());
}

QTEST_GUILESS_MAIN(tst_TxtLogStr)
#include "tst_txt_logstr.moc"
