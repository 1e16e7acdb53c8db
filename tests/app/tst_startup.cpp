// Start-up pieces that need the application object: the language code
// check, the translator, the style sheet and the crash message at the next
// start.

#include "app/startup/startup.h"
#include "framework/txt_rc.h"
#include "platform/crash_handler.h"
#include "svc/settings/beans_settings.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Runs the start-up functions against the module folder named by WC_MODULE_DIR and a temporary
// data folder, which initTestCase hands to the service layer through the svc_test seams. The
// paths, the loaded translator and the application's style sheet are shared by all the slots, so a
// test that redirects a path or sets a sheet puts it back at its end. Log capture brackets every
// test, and safeLanguageCode reads what it collected. The crash test plants its own files in the
// log folder and collects the message through a callback instead of a window.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void safeLanguageCode_data();
    void safeLanguageCode();
    void translatorFilePath_data();
    void translatorFilePath();
    void loadTranslator();
    void readLanguageCode();
    void styleSheetPicturesResolve();
    void styleSheetApplies();
    void missingStyleSheet();
    void dumpFilePath();
    void crashMessageOnce();

private:
    // Used as a plain prefix, as in m_strModule + "lang/lang_Chs.qm", so the macro's value has to
    // end with a slash.
    QString m_strModule = QStringLiteral(WC_MODULE_DIR);
    QTemporaryDir m_dataDir;
    // The working folder before the first test; loadTranslator moves away from it and
    // cleanupTestCase returns to it.
    QString m_strCwd;
};

void tst_Startup::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    m_strCwd = QDir::currentPath();
    svc_test::SetModulePath(m_strModule);
    // QTemporaryDir::path() has no trailing slash, and the data path is used as a prefix like the
    // module path, so the slash is added here.
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
    QCOMPARE(CCommonUtil::GetModulePath(), m_strModule);
}

void tst_Startup::cleanupTestCase()
{
    LoadTranslator(QStringLiteral("Eng"));
    svc_test::SetModulePath(QString());
    svc_test::SetDataPath(QString());
    // Comes after LoadTranslator, which itself moves the working folder to the module folder, as
    // loadTranslator checks.
    QDir::setCurrent(m_strCwd);
}

// Qt Test calls init and cleanup around each data row, not once per function, so safeLanguageCode
// can count the log lines of a single code.
void tst_Startup::init()
{
    svc_test::StartLogCapture();
}

void tst_Startup::cleanup()
{
    svc_test::StopLogCapture();
}

// The rows pin the rule from both sides: two to eight ASCII letters pass unchanged with their case
// kept, and everything else becomes "Eng". Lengths 2 and 8 are accepted, 1 and 9 are not.
void tst_Startup::safeLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QStringLiteral("Eng") << QStringLiteral("Eng");
    QTest::newRow("Chinese") << QStringLiteral("Chs") << QStringLiteral("Chs");
    QTest::newRow("two letters") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("eight letters") << QStringLiteral("abcdEFGH") << QStringLiteral("abcdEFGH");
    QTest::newRow("one letter") << QStringLiteral("E") << QStringLiteral("Eng");
    QTest::newRow("nine letters") << QStringLiteral("abcdefghi") << QStringLiteral("Eng");
    // An empty code counts as rejected too: "Eng" differs from it, so one log line is expected.
    QTest::newRow("empty") << QString() << QStringLiteral("Eng");
    QTest::newRow("parent folder") << QStringLiteral("../../x") << QStringLiteral("Eng");
    QTest::newRow("slash") << QStringLiteral("Ch/s") << QStringLiteral("Eng");
    QTest::newRow("digit") << QStringLiteral("Chs1") << QStringLiteral("Eng");
    QTest::newRow("blank") << QStringLiteral("Ch s") << QStringLiteral("Eng");
    QTest::newRow("dot") << QStringLiteral("Chs.qm") << QStringLiteral("Eng");
    // Two characters long and both letters in Unicode, so only a check for ASCII letters turns it
    // down.
    QTest::newRow("non-latin letters") << QStringLiteral("中文") << QStringLiteral("Eng");
    // Joined from pieces to get the NUL into the string. With four characters the length is fine,
    // so the NUL itself must cause the rejection.
    QTest::newRow("nul inside") << QStringLiteral("Ch") + QChar(0) + QStringLiteral("s") << QStringLiteral("Eng");
}

void tst_Startup::safeLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(SafeLanguageCode(code), expected);
    // A rejected code is logged at level 3, an accepted one not at all.
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // A changed result marks a rejection: "Chs1" gives "Eng", so one line is expected, while "Eng"
    // gives itself and must log nothing.
    const bool bRejected = expected != code;
    QCOMPARE(lstLog.size(), bRejected ? 1 : 0);
    if (bRejected) {
        QCOMPARE(lstLog.first().level, 3);
        QCOMPARE(lstLog.first().source, QStringLiteral("startup"));
    }
}

void tst_Startup::translatorFilePath_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("Chs") << QStringLiteral("Chs") << QStringLiteral("lang/lang_Chs.qm");
    QTest::newRow("Eng") << QStringLiteral("Eng") << QStringLiteral("lang/lang_Eng.qm");
    // The path is built without asking whether the file exists; loadTranslator relies on this same
    // code having no file.
    QTest::newRow("unknown but well-formed") << QStringLiteral("Fra") << QStringLiteral("lang/lang_Fra.qm");
    QTest::newRow("path in code") << QStringLiteral("../../../etc/x") << QStringLiteral("lang/lang_Eng.qm");
}

void tst_Startup::translatorFilePath()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QCOMPARE(TranslatorFilePath(code), m_strModule + file);
}

void tst_Startup::loadTranslator()
{
    // Translates anew at each call, so it shows the translator installed at that moment.
    const auto cancel = [] { return QCoreApplication::translate("MyMessagBox", "Cancel"); };
    // Starts outside the module folder, so the later check of the working folder proves that
    // LoadTranslator changed it.
    QDir::setCurrent(QDir::tempPath());

    QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    QCOMPARE(cancel(), QString::fromUtf8("取消"));
    QVERIFY(TxtRc::CrashMessage(QStringLiteral("/x")).startsWith(QString::fromUtf8("程序上次运行时出错")));
    // Compared as QDir objects, because m_strModule ends with a slash and currentPath() does not.
    QCOMPARE(QDir(QDir::currentPath()), QDir(m_strModule));

    // English replaces Chinese rather than stacking on it.
    QVERIFY(LoadTranslator(QStringLiteral("Eng")));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));

    // A language without a file leaves the source texts.
    QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    // Chinese was loaded just before, so the English text that follows shows that a failed load
    // also removes the previous translator.
    QVERIFY(!LoadTranslator(QStringLiteral("Fra")));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));

    // A code that is no file name falls back to English.
    QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    // Succeeds, unlike "Fra": the malformed code is replaced by "Eng", whose file exists, while
    // "Fra" is well-formed and is looked up as it stands.
    QVERIFY(LoadTranslator(QStringLiteral("../lang/lang_Chs")));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));

    // Both shipped files are real translations, not empty shells.
    for (const char* code : {"Eng", "Chs"}) {
        QFileInfo info(TranslatorFilePath(QString::fromLatin1(code)));
        QVERIFY2(info.isFile() && info.size() > 100, code);
    }
}

void tst_Startup::readLanguageCode()
{
    // A data folder of its own guarantees that no language is stored at first and keeps the
    // Chinese setting away from the other tests.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    svc_test::SetDataPath(dir.path() + QLatin1Char('/'));
    // Nothing stored yet: English.
    QCOMPARE(ReadLanguageCode(), QStringLiteral("Eng"));

    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->StartupService(), 0);
    QCOMPARE(pSvc->SetSysConfig(SYSCFG_LANGUAGE, std::string("Chs")), 0);
    // The service is stopped and its instance deleted, so the next read has to find the code in
    // what was stored in the folder.
    pSvc->CleanupService();
    CServiceManager::DelInstance();
    // Read before the service starts, as main() does.
    QCOMPARE(ReadLanguageCode(), QStringLiteral("Chs"));
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
}

void tst_Startup::styleSheetPicturesResolve()
{
    QFile file(StyleSheetPath());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(StyleSheetPath()));
    const QString strSheet = QString::fromUtf8(file.readAll());
    // Group 1 takes what lies between the brackets without the surrounding blanks; quotes stay in
    // and are cut off below.
    static const QRegularExpression reUrl(QStringLiteral("url\\(\\s*([^)]*?)\\s*\\)"));
    int nUrls = 0;
    int nRelative = 0;
    for (auto it = reUrl.globalMatch(strSheet); it.hasNext();) {
        QString strPath = it.next().captured(1);
        // Drops the quote at each end: a quoted a.png has 7 characters, and mid(1, 5) leaves the 5
        // of the name.
        if (strPath.size() > 1 && (strPath.startsWith(QLatin1Char('"')) || strPath.startsWith(QLatin1Char('\''))))
            strPath = strPath.mid(1, strPath.size() - 2);
        ++nUrls;
        // Compiled-in pictures, or relative to the executable's folder.
        if (!strPath.startsWith(QLatin1String(":/"))) {
            ++nRelative;
            strPath = m_strModule + strPath;
        }
        QImageReader reader(strPath);
        QVERIFY2(reader.canRead(), qPrintable(strPath));
        // canRead() looks only at the start of the data; decoding the picture also catches a
        // damaged body.
        QVERIFY2(!reader.read().isNull(), qPrintable(strPath));
    }
    // Without these two counts the test would pass if the expression matched nothing or no
    // relative path was ever tried.
    QVERIFY(nUrls > 20);
    QVERIFY(nRelative > 0);
    // Braces balance: a stray one would make Qt drop the whole sheet.
    QCOMPARE(strSheet.count(QLatin1Char('{')), strSheet.count(QLatin1Char('}')));
}

void tst_Startup::styleSheetApplies()
{
    QVERIFY(ApplyStyleSheet());
    QFile file(StyleSheetPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(file.readAll()));

    // The sheet parses: the object names get their colours.
    QWidget frame;
    frame.setObjectName(QStringLiteral("DialogBK"));
    // Lets a plain QWidget paint the background and border that the sheet gives it.
    frame.setAttribute(Qt::WA_StyledBackground);
    frame.resize(40, 40);
    QWidget panel;
    panel.setObjectName(QStringLiteral("PanelBackgroud8"));
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.resize(40, 40);
    const QImage imgFrame = frame.grab().toImage();
    const QImage imgPanel = panel.grab().toImage();
    // In the 40 by 40 picture, (20, 20) is the fill in the middle and (0, 20) lies on the left
    // edge, where the border is drawn.
    QCOMPARE(imgFrame.pixelColor(20, 20), QColor(QStringLiteral("#222730")));
    QCOMPARE(imgFrame.pixelColor(0, 20), QColor(QStringLiteral("#5C6880")));
    QCOMPARE(imgPanel.pixelColor(20, 20), QColor(QStringLiteral("#2B313B")));
    qApp->setStyleSheet(QString());
}

void tst_Startup::missingStyleSheet()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // A known sheet is set first, so the comparison below can show that a failed ApplyStyleSheet
    // leaves the current one in place.
    qApp->setStyleSheet(QStringLiteral("QWidget{}"));
    svc_test::SetModulePath(empty.path() + QLatin1Char('/'));
    QVERIFY(!ApplyStyleSheet());
    svc_test::SetModulePath(m_strModule);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget{}"));
    qApp->setStyleSheet(QString());
}

void tst_Startup::dumpFilePath()
{
    // Taken before and after the call to bracket the time in the name. All fields have a fixed
    // width with the largest unit first, so comparing the strings compares the times.
    const QString strBefore = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QString strBase;
    const QString strPath = MakeDumpFilePath(strBase);
    const QString strAfter = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QCOMPARE(strPath, m_dataDir.path() + QStringLiteral("/log/") + strBase + QStringLiteral(".dmp"));
    QVERIFY(CrashHandler::IsDumpFileName(strBase + QStringLiteral(".dmp")));
    // "dump_" has five characters, so this leaves the 17 digits of the time stamp.
    const QString strTime = strBase.mid(5);
    QVERIFY2(strBefore <= strTime && strTime <= strAfter, qPrintable(strTime));
}

void tst_Startup::crashMessageOnce()
{
    // What the crash handler leaves: a dump and the marker naming it.
    const QDir logDir(CrashLogFolder());
    QVERIFY(QDir().mkpath(logDir.path()));
    const QString strName = QStringLiteral("dump_20240515103012123.dmp");
    {
        // The inner block closes both files, and so flushes them, before ShowPendingCrashReport
        // looks for them.
        QFile dump(logDir.filePath(strName));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write("wallclient crash report\n");
        QFile marker(logDir.filePath(CrashHandler::MarkerFileName()));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        // The marker holds the bare file name, without a folder.
        marker.write(strName.toLatin1());
    }
    QStringList lstShown;
    const auto show = [&](const QString& strText) { lstShown << strText; };
    QVERIFY(ShowPendingCrashReport(show));
    // The first call uses up the report, so the second finds nothing and must not call show again.
    QVERIFY(!ShowPendingCrashReport(show));
    QCOMPARE(lstShown.size(), 1);
    // The message names the archive that holds the dump and the logs.
    const QString strZip = CCommonUtil::GetDefaultDataPath() + QStringLiteral("dump/dump_20240515103012123.zip");
    QCOMPARE(lstShown.first(), TxtRc::CrashMessage(QDir::toNativeSeparators(strZip)));
    // Expects the English source text, which is what loadTranslator left in force. On Unix
    // toNativeSeparators changes nothing, so strZip matches as it is.
    QVERIFY(lstShown.first().endsWith(QStringLiteral("File path:\n") + strZip));
    QVERIFY(QFileInfo(strZip).isFile());
    QVERIFY(QFileInfo(strZip).size() > 0);
    // The notice comes at the next start and the program goes on after OK.
    QVERIFY(lstShown.first().contains(QStringLiteral("last run")));
    QVERIFY(lstShown.first().contains(QStringLiteral("click OK to continue")));
    QVERIFY(!lstShown.first().contains(QStringLiteral("terminate")));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
