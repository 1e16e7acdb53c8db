/*
 * Tests how PinyinManager loads readings from a Unihan-style text file and uses them to turn text
 * into units and to order it. A small sample and the real file are loaded once into two managers
 * that many tests share, while tests that need an odd file, a fresh cache or a failing path make
 * their own. Ordering is checked directly on strings and again through unit lists, and the two
 * must agree. Log capture surrounds just the construction of a manager, since that is when the
 * file is read.
 */
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/pinyin_manager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The macro has to expand to a string literal, because the compiler joins it with the file name
// before QStringLiteral takes the whole.
const QString kSample = QStringLiteral(WC_TREES_TEST_DATA "/readings_sample.txt");
const QString kRealFile = QStringLiteral(WC_UNIHAN_FILE);

// Compare is held to exactly -1, 0 or 1, CompareUnits only to its sign: 7 becomes 1, -3 becomes -1
// and 0 stays 0.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// Gives text such as "ch:a py:zhong", or an empty string for an empty list. The two-argument arg()
// fills both places in one pass, so a percent sign in a unit's text is not taken for a
// placeholder.
QString Describe(const QList<PinyinUnit>& units)
{
    QStringList parts;
    for (const PinyinUnit& unit : units)
        parts << QStringLiteral("%1:%2").arg(unit.bPinyin ? QStringLiteral("py") : QStringLiteral("ch"), unit.strText);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_PinyinManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadsSample_data();
    void loadsSample();
    void loadsSampleCount();
    void loadsOddFiles_data();
    void loadsOddFiles();
    void realFileReadingsArePlain();

    void compare_data();
    void compare();

    void getPinyin_data();
    void getPinyin();
    void getPinyinReplacesListAndCaches();

    void compareUnitsAgreesWithCompare_data();
    void compareUnitsAgreesWithCompare();

    void missingFileLogsAndSortsByCode();
    void directoryPathLogs();
    void instanceReadsModuleFolder();

private:
    std::unique_ptr<PinyinManager> m_sample;
    std::unique_ptr<PinyinManager> m_real;
};

void tst_PinyinManager::initTestCase()
{
    // If a check fails here, Qt Test skips the test functions, so none of them meets a null
    // m_sample or m_real.
    QVERIFY2(QFile::exists(kSample), qPrintable(kSample));
    QVERIFY2(QFile::exists(kRealFile), qPrintable(kRealFile + QStringLiteral(" is missing (target wc_unihan)")));
    m_sample.reset(new PinyinManager(kSample));
    m_real.reset(new PinyinManager(kRealFile));
}

void tst_PinyinManager::loadsSample_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<QString>("reading");

    QTest::newRow("plain line") << QChar(0x4E00) << QStringLiteral("yi");
    QTest::newRow("every tone mark") << QChar(0x4E01)
                                     << QStringLiteral("aaaa oooo eeee iiii uuuu \u00FC\u00FC\u00FC\u00FC \u00FC");
    QTest::newRow("syllabic nasals") << QChar(0x4E03) << QStringLiteral("n n n m");
    // The two readings are equal once their tone marks are gone, yet they stay one string with a
    // space and are not merged.
    QTest::newRow("two readings kept whole") << QChar(0x4E2D) << QStringLiteral("zhong zhong");
    QTest::newRow("later line wins") << QChar(0x5317) << QStringLiteral("bei");
    QTest::newRow("u with diaeresis") << QChar(0x5973) << QStringLiteral("n\u00FC");
    QTest::newRow("CRLF line end dropped") << QChar(0x6D77) << QStringLiteral("hai");
    QTest::newRow("line after CRLF") << QChar(0x7EFF) << QStringLiteral("l\u00FC");
    QTest::newRow("commented line") << QChar(0x4E8C) << QString();
    QTest::newRow("other field only") << QChar(0x4E09) << QString();
    QTest::newRow("after first non-BMP line") << QChar(0x9999) << QString();
    QTest::newRow("line without code point") << QChar(0) << QString();
    QTest::newRow("Latin letter") << QChar('k') << QString();
}

void tst_PinyinManager::loadsSample()
{
    QFETCH(QChar, ch);
    QFETCH(QString, reading);
    QCOMPARE(m_sample->Reading(ch), reading);
}

void tst_PinyinManager::loadsSampleCount()
{
    // Eight characters have a reading in the rows of loadsSample_data. U+5317, whose later line
    // replaces an earlier one, counts once.
    QCOMPARE(m_sample->ReadingCount(), 8);
}

void tst_PinyinManager::loadsOddFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reading"); // of U+4E00
    QTest::addColumn<int>("count");

    QTest::newRow("empty file") << QByteArray() << QString() << 0;
    // The mark has to be dropped before the line is examined, or the line would not begin with
    // "U+". The bytes C4 AB are ī in UTF-8, which loses its tone mark and gives "yi".
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFU+4E00\tkMandarin\ty\xC4\xAB\n") << "yi" << 1;
    QTest::newRow("no final line end") << QByteArray("U+4E00\tkMandarin\ty\xC4\xAB") << "yi" << 1;
    QTest::newRow("trailing tab") << QByteArray("U+4E00\tkMandarin\tyi\t\n") << "yi" << 1;
    QTest::newRow("lower-case hex") << QByteArray("U+4e00\tkMandarin\tyi\n") << "yi" << 1;
    QTest::newRow("malformed code point skipped")
        << QByteArray("U+4EZZ\tkMandarin\tbad\nU+4E00\tkMandarin\tyi\n") << "yi" << 1;
    QTest::newRow("empty reading skipped") << QByteArray("U+4E00\tkMandarin\n") << QString() << 0;
    QTest::newRow("surrogate skipped") << QByteArray("U+D800\tkMandarin\tx\n") << QString() << 0;
    // Loading ends at this line, so the valid U+4E00 line after it is not read, whereas malformed
    // and surrogate lines are only skipped. A data file must therefore list its BMP characters
    // first, as one sorted by code point does.
    QTest::newRow("first non-BMP line stops")
        << QByteArray("U+10000\tkMandarin\tx\nU+4E00\tkMandarin\tyi\n") << QString() << 0;
    QTest::newRow("other fields ignored")
        << QByteArray("U+4E00\tkDefinition\tone\nU+4E00\tkHanyuPinyin\t10001.010:y\xC4\xAB\n") << QString() << 0;
}

void tst_PinyinManager::loadsOddFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reading);
    QFETCH(int, count);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("readings.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Closing flushes the buffered bytes, so the manager finds the full content when it opens the
    // path itself.
    file.close();

    svc_test::StartLogCapture();
    PinyinManager manager(path);
    // The log size is kept and capture stopped before any check on the manager, because a failing
    // QCOMPARE returns at once and would leave capture running.
    const int logged = svc_test::CapturedLog().size();
    svc_test::StopLogCapture();
    // Odd content, even an empty file, is not logged, unlike a file that cannot be opened.
    QCOMPARE(logged, 0);
    QCOMPARE(manager.Reading(QChar(0x4E00)), reading);
    QCOMPARE(manager.ReadingCount(), count);
}

void tst_PinyinManager::realFileReadingsArePlain()
{
    QVERIFY2(m_real->ReadingCount() > 20000, qPrintable(QString::number(m_real->ReadingCount())));
    QCOMPARE(m_real->Reading(QChar(0x7EFF)), QStringLiteral("l\u00FC")); // 绿
    QCOMPARE(m_real->Reading(QChar(0x5973)), QStringLiteral("n\u00FC")); // 女
    QCOMPARE(m_real->Reading(QChar(0x963F)), QStringLiteral("a"));       // 阿
    // No reading of the real file keeps a tone mark.
    for (uint unit = 0; unit < 0x10000; ++unit) {
        // The counter is wider than 16 bits so that the loop can end; a ushort would wrap from
        // 65535 to 0. A character without a reading gives an empty string and passes unchecked.
        const QString reading = m_real->Reading(QChar(ushort(unit)));
        for (const QChar ch : reading) {
            const bool plain = (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char(' ')
                || ch == QChar(0x00FC);
            QVERIFY2(plain, qPrintable(QStringLiteral("U+%1: %2").arg(unit, 4, 16, QLatin1Char('0')).arg(reading)));
        }
    }
}

void tst_PinyinManager::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("b after A") << "b" << "A" << 1;
    QTest::newRow("case ignored") << "a" << "A" << 0;
    QTest::newRow("digit before letter") << "9" << "a" << -1;
    QTest::newRow("Latin before Chinese") << "z" << QStringLiteral("阿") << -1;
    QTest::newRow("digit before Chinese") << "0" << QStringLiteral("阿") << -1;
    // By code 上 (U+4E0A) would come before 北 (U+5317); the readings bei and shang reverse that.
    QTest::newRow("bei before shang") << QStringLiteral("北京") << QStringLiteral("上海") << -1;
    QTest::newRow("a before bei, not code order") << QStringLiteral("阿") << QStringLiteral("北") << -1;
    // 张 and 章 both read zhang, so the first position ties and san against yu decides.
    QTest::newRow("homophones: san before yu") << QStringLiteral("张三") << QStringLiteral("章鱼") << -1;
    QTest::newRow("homophones: si before xiang") << QStringLiteral("理想") << QStringLiteral("李四") << 1;
    QTest::newRow("same character") << QStringLiteral("北京") << QStringLiteral("北京") << 0;
    QTest::newRow("longer after prefix") << "abc" << "ab" << 1;
    QTest::newRow("empty texts") << "" << "" << 0;
    QTest::newRow("empty first") << "" << QStringLiteral("阿") << -1;
    QTest::newRow("Latin name before Chinese name") << "Camera 1" << QStringLiteral("北京-Camera") << -1;
    // Digits are compared one by one, not as numbers: 0 is below 1, so "07" comes before "1".
    QTest::newRow("mixed: digits in name") << QStringLiteral("上海仓库 07") << QStringLiteral("上海仓库 1") << -1;
    QTest::newRow("punctuation keeps code order") << "a-b" << "a_b" << -1;
}

void tst_PinyinManager::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(m_real->Compare(a, b), expected);
    // Swapping the texts must give the exact opposite, as a sort needs for a consistent order.
    QCOMPARE(m_real->Compare(b, a), -expected);
}

void tst_PinyinManager::getPinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("units");

    QTest::newRow("A中") << QStringLiteral("A中") << QStringLiteral("ch:a py:zhong");
    QTest::newRow("lower-cased") << QStringLiteral("Xy") << QStringLiteral("ch:x ch:y");
    QTest::newRow("homophones share text") << QStringLiteral("张章") << QStringLiteral("py:zhang py:zhang");
    // A QString holds U+20000 as the surrogate pair D840 DC00, and each half becomes a unit of its
    // own without a reading.
    QTest::newRow("beyond the BMP: two units") << QStringLiteral("\U00020000")
                                                << QStringLiteral("ch:%1 ch:%2").arg(QChar(0xD840)).arg(QChar(0xDC00));
    QTest::newRow("empty") << QString() << QString();
}

void tst_PinyinManager::getPinyin()
{
    QFETCH(QString, text);
    QFETCH(QString, units);

    QList<PinyinUnit> result;
    m_real->GetPinyin(text, result);
    QCOMPARE(Describe(result), units);
    // One unit per UTF-16 code unit, so a position in the list is the same position in the text.
    QCOMPARE(result.size(), text.size());
}

void tst_PinyinManager::getPinyinReplacesListAndCaches()
{
    PinyinManager manager(kSample);
    QList<PinyinUnit> units;
    // The leftover entry shows whether GetPinyin replaces the list; appending would give three
    // units instead of two.
    units.append(PinyinUnit{true, QStringLiteral("stale")});
    manager.GetPinyin(QStringLiteral("B北"), units);
    QCOMPARE(Describe(units), QStringLiteral("ch:b py:bei"));

    // Another case of the same text answers the same forms, also from the cache.
    QList<PinyinUnit> again;
    again.append(PinyinUnit{false, QStringLiteral("stale")});
    manager.GetPinyin(QStringLiteral("b北"), again);
    QCOMPARE(Describe(again), QStringLiteral("ch:b py:bei"));
    // The list still holds the two units of the call before, so an answer that was appended would
    // show four.
    manager.GetPinyin(QStringLiteral("B北"), again);
    QCOMPARE(Describe(again), QStringLiteral("ch:b py:bei"));
}

void tst_PinyinManager::compareUnitsAgreesWithCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    QTest::newRow("letters") << "b" << "A";
    QTest::newRow("equal but case") << "Camera" << "cAMERA";
    QTest::newRow("digits") << "Cam 10" << "Cam 9";
    QTest::newRow("Latin vs Chinese") << "z" << QStringLiteral("阿");
    QTest::newRow("Chinese") << QStringLiteral("北京") << QStringLiteral("上海");
    QTest::newRow("homophones") << QStringLiteral("张三") << QStringLiteral("章鱼");
    QTest::newRow("prefix") << QStringLiteral("上海") << QStringLiteral("上海仓库");
    QTest::newRow("empty") << "" << "x";
    QTest::newRow("mixed") << QStringLiteral("北京-Camera 012") << QStringLiteral("北京-camera 011");
    // Both texts become the single unit "py:zhang", so their unit lists are equal. Compare must
    // therefore answer 0 too, although the characters differ.
    QTest::newRow("same reading, different chars") << QStringLiteral("张") << QStringLiteral("章");
    QTest::newRow("punctuation") << "a-b" << "a_b";
}

void tst_PinyinManager::compareUnitsAgreesWithCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);

    QList<PinyinUnit> ua;
    QList<PinyinUnit> ub;
    m_real->GetPinyin(a, ua);
    m_real->GetPinyin(b, ub);
    const int direct = m_real->Compare(a, b);
    QCOMPARE(Sign(m_real->CompareUnits(ua, ub)), direct);
    QCOMPARE(Sign(m_real->CompareUnits(ub, ua)), -direct);
}

void tst_PinyinManager::missingFileLogsAndSortsByCode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The res folder is not created, so opening the file has to fail.
    const QString path = dir.path() + QStringLiteral("/res/Unihan_Readings.txt");

    svc_test::StartLogCapture();
    PinyinManager manager(path);
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).level, 4);
    QCOMPARE(log.at(0).source, QStringLiteral("pinyin_manager"));
    // The reported line is compared literally, so a change to it in PinyinManager has to be
    // repeated here.
    QCOMPARE(log.at(0).line, 16);
    QCOMPARE(log.at(0).text, QStringLiteral("Open file [%1] failed").arg(path));

    // A failed load leaves a usable manager: letters still ignore case, and Chinese characters
    // become plain "ch" units.
    QCOMPARE(manager.ReadingCount(), 0);
    QCOMPARE(manager.Compare(QStringLiteral("b"), QStringLiteral("A")), 1);
    // 阿 (U+963F) now sorts after 北 (U+5317): plain code order.
    QCOMPARE(manager.Compare(QStringLiteral("阿"), QStringLiteral("北")), 1);
    QList<PinyinUnit> units;
    manager.GetPinyin(QStringLiteral("A中"), units);
    QCOMPARE(Describe(units), QStringLiteral("ch:a ch:中"));
}

void tst_PinyinManager::directoryPathLogs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    svc_test::StartLogCapture();
    // The path exists, so a mere existence check would accept it; it is the opening that fails,
    // with the same text as for a missing file.
    PinyinManager manager(dir.path());
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).level, 4);
    QCOMPARE(log.at(0).text, QStringLiteral("Open file [%1] failed").arg(dir.path()));
    QCOMPARE(manager.ReadingCount(), 0);
}

void tst_PinyinManager::instanceReadsModuleFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QFile::copy does not create folders, so res must exist first.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("res")));
    QVERIFY(QFile::copy(kSample, dir.path() + QStringLiteral("/res/Unihan_Readings.txt")));
    // Has to precede the first GetInstance call, which reads the file. The other tests construct
    // their managers directly and leave the singleton alone.
    svc_test::SetModulePath(dir.path() + QLatin1Char('/'));

    PinyinManager* instance = PinyinManager::GetInstance();
    // Reset before the checks, since a failing one returns early. The instance has loaded its
    // readings by now, and the later GetInstance call must return it unchanged.
    svc_test::SetModulePath(QString());
    QVERIFY(instance);
    QCOMPARE(instance->ReadingCount(), 8);
    QCOMPARE(instance->Reading(QChar(0x5317)), QStringLiteral("bei"));
    QCOMPARE(PinyinManager::GetInstance(), instance);
}

// Creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_PinyinManager)
#include "tst_pinyin_manager.moc"
