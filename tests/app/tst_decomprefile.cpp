/*
 * Builds small archives in a temporary folder and checks how a project.zip is unpacked over an
 * existing project. The tests climb in levels: the static functions of DecompreFileThread, then a
 * run of the thread, then Frame, which starts the unpacking and may hold back its window until it
 * is done. init gives each test a fresh project with an old page, so a refused archive shows as
 * the old page still there and a successful one as the old page gone. The tests with a Frame also
 * change process-wide state (service, login, project folder override) and put it back at their
 * end, after the Frame is destroyed.
 */
#include "app/startup/decomprefile_thread.h"
#include "app/frame/frame.h"
#include "app/frame/project_unpacker.h"
#include "app/home/page_factory.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"
#include "project_zip.h"
#include "tests/stays_still.h"
#include "tests/zip_flags.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using project_zip::Entries;
const auto writeZip = project_zip::Write;

// A file that cannot be opened reads as the text <missing>, so a comparison tells an absent file
// from an empty one and prints which it was.
QByteArray readFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lists working folders that an unpacking left in the project folder. The names start with a dot,
// so without QDir::Hidden the list would be empty on Unix even when they are there.
QStringList leftovers(const QString& strDir)
{
    return QDir(strDir).entryList({QStringLiteral(".unpack-*"), QStringLiteral(".previous-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Lets Entries be the type of a test data column and be fetched with QFETCH. The macro has to
// stand outside any namespace and before the first addColumn<Entries>.
Q_DECLARE_METATYPE(Entries)

class tst_DecompreFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // see each other's files.
    void init();

    // Qt Test pairs a test with its rows by name: safeEntries_data fills the table, then
    // safeEntries runs once for each row. Rename both together.
    void safeEntries_data();
    void safeEntries();
    void decision_data();
    void decision();
    void unpackReplacesProject();
    void unsafeArchivesChangeNothing_data();
    void unsafeArchivesChangeNothing();
    void encryptedEntriesChangeNothing_data();
    void encryptedEntriesChangeNothing();
    void limitsRefuseArchives_data();
    void limitsRefuseArchives();
    void threadReportsOutcome();
    void frameStoresTimeOnlyOnSuccess();
    void showingWaitsForUnpack_data();
    void showingWaitsForUnpack();
    void showingWaitsForARunAskedBeforeTheEndIsHeard();

private:
    // Owns every file a test writes; replacing or destroying it deletes the folder from disk.
    std::unique_ptr<QTemporaryDir> m_pDir;
    // Ends with a slash, as the tests append "project.zip" or "build/..." to it directly. It lies
    // inside m_pDir, so an entry "../evil" would land in the temporary folder.
    QString m_strProject;
};

void tst_DecompreFile::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_strProject = project_zip::OldProject(m_pDir->path(), QStringLiteral("old.html"));
    QVERIFY(!m_strProject.isEmpty());
}

void tst_DecompreFile::safeEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("file") << "build/index.html" << true;
    QTest::newRow("folder") << "build/js/" << true;
    QTest::newRow("dot segment") << "build/./a.js" << true;
    QTest::newRow("parent") << "../evil" << false;
    // The first ".." only cancels "build", the second climbs above the project folder. A check
    // that looked just at the start of the name would let this one through.
    QTest::newRow("parent inside") << "build/../../evil" << false;
    QTest::newRow("absolute") << "/abs" << false;
    // This row and the next expect a refusal on every platform, also where a colon or a backslash
    // is an ordinary character in a file name.
    QTest::newRow("drive letter") << "C:/evil" << false;
    QTest::newRow("backslash") << "..\\evil" << false;
    // Unpacked into the project folder, this entry would land on the very archive being read.
    QTest::newRow("the archive itself") << "project.zip" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_DecompreFile::safeEntries()
{
    // QFETCH looks the column up by the variable's name, so name and type must match those given
    // to addColumn.
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(DecompreFileThread::IsSafeEntry(name), safe);
}

void tst_DecompreFile::decision_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<bool>("build");
    QTest::addColumn<QString>("archiveTime");
    QTest::addColumn<QString>("stored");
    // The value of Decide as a number. The rows expect 2 for a device login whose archive has no
    // build beside it or a time other than the stored one, 1 for a device login whose build can
    // stay, and 0 for a server login or when there is neither archive nor build.
    QTest::addColumn<int>("decision");

    const QString t1 = QStringLiteral("2026_12_01_10:00:00"), t2 = QStringLiteral("2026_12_02_10:00:00");
    // Both times are t1, so the times alone would say that nothing changed; the missing build
    // still forces the unpacking.
    QTest::newRow("device, build missing, archive") << true << true << false << t1 << t1 << 2;
    QTest::newRow("device, same time, build present") << true << true << true << t1 << t1 << 1;
    QTest::newRow("device, newer archive") << true << true << true << t2 << t1 << 2;
    QTest::newRow("device, never stored") << true << true << true << t1 << "" << 2;
    QTest::newRow("server login with an archive") << false << true << false << t1 << "" << 0;
    QTest::newRow("device, neither archive nor build") << true << false << false << "" << t1 << 0;
    // The empty archive time differs from the stored t1, yet this does not count as a change:
    // without an archive there is nothing to unpack, and the present build is used.
    QTest::newRow("device, build without archive, stored time") << true << false << true << "" << t1 << 1;
}

void tst_DecompreFile::decision()
{
    QFETCH(bool, device);
    QFETCH(bool, archive);
    QFETCH(bool, build);
    QFETCH(QString, archiveTime);
    QFETCH(QString, stored);
    QFETCH(int, decision);
    QCOMPARE(int(DecompreFileThread::Decide(device, archive, build, archiveTime, stored)), decision);
}

void tst_DecompreFile::unpackReplacesProject()
{
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    // An entry ending in a slash is a folder. There is no entry for build/js/, so Unpack has to
    // create the parent folder of a.js by itself.
    QVERIFY(writeZip(strZip, {{"build/", {}}, {"build/index.html", "<html>new</html>"}, {"build/js/a.js", "var a;"}}));
    QString strError;
    QVERIFY2(DecompreFileThread::Unpack(strZip, m_strProject, &strError), qPrintable(strError));
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("<html>new</html>"));
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/js/a.js")), QByteArray("var a;"));
    // The folder was replaced whole; the archive stays.
    QVERIFY(!QFile::exists(m_strProject + QStringLiteral("build/old.html")));
    QVERIFY(QFile::exists(strZip));
    QCOMPARE(leftovers(m_strProject), QStringList());
}

void tst_DecompreFile::unsafeArchivesChangeNothing_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("raw"); // instead of entries: these bytes as the archive
    QTest::addColumn<QString>("escape"); // a path that must not appear

    // The harmless entry comes first on purpose: an unpacking that wrote entries until it met the
    // bad one would leave build/index.html behind, which the test checks for.
    QTest::newRow("../evil") << Entries{{"build/index.html", "x"}, {"../evil", "bad"}} << QByteArray()
                             << QStringLiteral("evil");
    QTest::newRow("/abs") << Entries{{"build/index.html", "x"}, {"/abs", "bad"}} << QByteArray()
                          << QStringLiteral("abs");
    QTest::newRow("nested ..") << Entries{{"build/../../evil2", "bad"}} << QByteArray() << QStringLiteral("evil2");
    QTest::newRow("archive entry") << Entries{{"project.zip", "bad"}} << QByteArray() << QString();
    // Starts with the signature of a ZIP entry but has no valid structure after it, so a look at
    // the first four bytes is not enough to accept it.
    QTest::newRow("not a zip") << Entries() << QByteArray("PK\x03\x04 this is not a zip archive") << QString();
    // With raw empty the test goes on to writeZip, here without entries. An archive with nothing
    // in it must be refused too, or the old project would be replaced by nothing.
    QTest::newRow("empty archive") << Entries() << QByteArray() << QString();
}

void tst_DecompreFile::unsafeArchivesChangeNothing()
{
    QFETCH(Entries, entries);
    QFETCH(QByteArray, raw);
    QFETCH(QString, escape);
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    if (!raw.isEmpty()) {
        // The file closes at the end of this block, which flushes the bytes to disk before they
        // are read back and unpacked.
        QFile f(strZip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(raw);
    } else {
        QVERIFY(writeZip(strZip, entries));
    }
    const QByteArray zipBefore = readFile(strZip);
    QString strError;
    QVERIFY(!DecompreFileThread::Unpack(strZip, m_strProject, &strError));
    QVERIFY(!strError.isEmpty());
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/old.html")), QByteArray("old project"));
    QVERIFY(!QFile::exists(m_strProject + QStringLiteral("build/index.html")));
    QCOMPARE(readFile(strZip), zipBefore);
    if (!escape.isEmpty()) {
        // Both places are checked for each name: beside the project folder, where "../evil" would
        // go, and the root of the file system, where "/abs" would go. No file of these names may
        // exist in the root beforehand.
        QVERIFY(!QFile::exists(m_pDir->path() + QLatin1Char('/') + escape));
        QVERIFY(!QFile::exists(QStringLiteral("/") + escape));
    }
    QCOMPARE(leftovers(m_strProject), QStringList());
}

void tst_DecompreFile::encryptedEntriesChangeNothing_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("flagged");
    const Entries project{{"build/", {}}, {"build/index.html", "<html>new</html>"}, {"build/js/a.js", "var a;"}};
    QTest::newRow("one file of several") << project << QStringLiteral("build/js/a.js");
    QTest::newRow("the first file") << project << QStringLiteral("build/index.html");
    // A folder has no content to decrypt, but its flag alone is enough to refuse the whole
    // archive.
    QTest::newRow("a folder") << project << QStringLiteral("build/");
    QTest::newRow("the only file") << Entries{{"build/index.html", "<html>new</html>"}}
                                   << QStringLiteral("build/index.html");
}

// An entry flagged as encrypted (its bytes plain, its checksum right) is
// refused as the configuration import refuses it: nothing is unpacked.
void tst_DecompreFile::encryptedEntriesChangeNothing()
{
    QFETCH(Entries, entries);
    QFETCH(QString, flagged);
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    QVERIFY(writeZip(strZip, entries));
    QByteArray bytes = readFile(strZip);
    // Changes bytes in place; they are written back below. The result is checked first, so the row
    // stops here if the flagging did not go as expected instead of testing an ordinary archive.
    QCOMPARE(zip_flags::FlagEncrypted(bytes, flagged), 2);
    {
        // The inner scope closes the file before Unpack opens it; otherwise part of the bytes
        // could still be in the buffer of QFile.
        QFile f(strZip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }
    QString strError;
    QVERIFY(!DecompreFileThread::Unpack(strZip, m_strProject, &strError));
    // The reason is checked as well, since a refusal for another cause, such as a damaged archive,
    // would otherwise pass this test.
    QVERIFY2(strError.contains(QStringLiteral("encrypted")), qPrintable(strError));
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/old.html")), QByteArray("old project"));
    QVERIFY(!QFile::exists(m_strProject + QStringLiteral("build/index.html")));
    QCOMPARE(readFile(strZip), bytes);
    QCOMPARE(leftovers(m_strProject), QStringList());
}

void tst_DecompreFile::limitsRefuseArchives_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("maxEntries"); // 0: the default limits
    QTest::addColumn<qint64>("maxTotal");
    QTest::addColumn<bool>("refused");

    // Bytes that do not pack smaller.
    QByteArray noise(600, Qt::Uninitialized);
    // A fixed start value gives the same bytes on every run. The unsigned product wraps at 2^32,
    // which is well defined.
    quint32 n = 12345;
    for (char& c : noise) {
        n = n * 1103515245u + 12345u;
        // Takes the top byte, because the low bits of such a generator repeat after a few steps
        // and would pack well.
        c = char(n >> 24);
    }
    const Entries three{{"build/index.html", "a"}, {"build/b.js", "b"}, {"build/c.css", "c"}};
    QTest::newRow("as many entries as allowed") << three << 3 << qint64(1 << 20) << false;
    // Four entries against a limit of three. The data is four bytes of 1 MiB allowed, so the
    // number of entries is the one limit exceeded. The copy is needed as three is const.
    QTest::newRow("one entry too many") << (Entries(three) << qMakePair(QStringLiteral("build/d.js"), QByteArray("d")))
                                        << 3 << qint64(1 << 20) << true;
    // 600 + 600 = 1200 bytes, exactly the limit, which is still accepted. The next row has 600 +
    // 601 = 1201 and is refused. Noise is used because data that packs well could be refused for
    // its ratio instead.
    QTest::newRow("as much data as allowed") << Entries{{"build/index.html", noise}, {"build/x.bin", noise}} << 10
                                             << qint64(1200) << false;
    QTest::newRow("more data than allowed") << Entries{{"build/index.html", noise}, {"build/x.bin", noise + "!"}}
                                            << 10 << qint64(1200) << true;
    // 4 MiB of zeros pack into a few KiB: over the default ratio.
    QTest::newRow("a zip bomb") << Entries{{"build/index.html", "x"}, {"build/zeros.bin", QByteArray(4 << 20, '\0')}}
                                << 0 << qint64(0) << true;
}

// An archive over a limit is refused with a reason, and the project and the
// folder stay as they were.
void tst_DecompreFile::limitsRefuseArchives()
{
    QFETCH(Entries, entries);
    QFETCH(int, maxEntries);
    QFETCH(qint64, maxTotal);
    QFETCH(bool, refused);
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    QVERIFY(writeZip(strZip, entries));
    DecompreFileThread::Limits oLimits;
    // Both limits hang on maxEntries: a row with 0 also has 0 as maxTotal, and assigning that
    // would replace the default total. Limits not set here, such as the ratio, keep their defaults
    // in each row.
    if (maxEntries > 0) {
        oLimits.nMaxEntries = maxEntries;
        oLimits.nMaxTotalBytes = maxTotal;
    }
    QString strError;
    bool bOverLimit = false;
    QCOMPARE(DecompreFileThread::Unpack(strZip, m_strProject, &strError, oLimits, &bOverLimit), !refused);
    // Tells a refusal for a limit from any other failure, which would also make Unpack return
    // false.
    QCOMPARE(bOverLimit, refused);
    QCOMPARE(strError.isEmpty(), !refused);
    // Exactly one of the new and the old page may exist: both would mean a merged folder, neither
    // a lost project.
    QCOMPARE(QFile::exists(m_strProject + QStringLiteral("build/index.html")), !refused);
    QCOMPARE(QFile::exists(m_strProject + QStringLiteral("build/old.html")), refused);
    QCOMPARE(leftovers(m_strProject), QStringList());
}

void tst_DecompreFile::threadReportsOutcome()
{
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    DecompreFileThread thread;
    QSignalSpy spy(&thread, &TaskThread::sig_Ended);
    thread.SetPaths(strZip, m_strProject);
    thread.start();
    QVERIFY(spy.wait(5000));
    QVERIFY(!thread.Succeeded()); // no archive yet
    QVERIFY(writeZip(strZip, {{"build/index.html", "ok"}}));
    // The end is signalled before the thread has necessarily finished, and QThread::start does
    // nothing while the thread still runs. Without this wait the second run might not take place.
    thread.wait();
    thread.start();
    QVERIFY(spy.wait(5000));
    // The same object with the same paths now reports success, so the failure of the first run
    // must not stick.
    QVERIFY2(thread.Succeeded(), qPrintable(thread.ErrorText()));
    QCOMPARE(thread.ArchiveTime(), QFileInfo(strZip).lastModified());
    // Destroying a QThread that is still running aborts the program, so the thread has to finish
    // before it goes out of scope.
    thread.wait();
}

void tst_DecompreFile::frameStoresTimeOnlyOnSuccess()
{
    QCOMPARE(app_test::StartDemoService(m_pDir->path()), 0);
    Frame::SetProjectDirOverride(m_strProject);
    {
        Frame frame;
        const QString strZip = m_strProject + QStringLiteral("project.zip");
        const QString strConfig = m_pDir->path() + QStringLiteral("/config.ini");
        // Compared as a whole below, so a second or a different notice fails the test as well.
        QStringList lstNotices;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [&lstNotices](PopMsg& msg) { lstNotices << msg.strMsg; });
        QVERIFY(writeZip(strZip, {{"../evil", "bad"}}));
        frame.slotDecompression();
        // A failed unpacking is reported and stores no time.
        QTRY_COMPARE_WITH_TIMEOUT(lstNotices, QStringList{QStringLiteral("Failed to unpack the project file.")}, 5000);
        // As no time was stored, the archive still counts as changed and will be tried again.
        QVERIFY(frame.IsProjectChanged());
        QVERIFY(!QSettings(strConfig, QSettings::IniFormat).contains(QStringLiteral("Project_Modify_Time")));
        QVERIFY(writeZip(strZip, {{"build/index.html", "ok"}}));
        frame.slotDecompression();
        QTRY_COMPARE_WITH_TIMEOUT(
            QSettings(strConfig, QSettings::IniFormat).value(QStringLiteral("Project_Modify_Time")).toString(),
            DecompreFileThread::TimeText(QFileInfo(strZip).lastModified()), 5000);
        QVERIFY(!frame.IsProjectChanged());
        QVERIFY(!frame.IsProjectMissing());
    }
    // The override, the notices and the service outlive this test, so they are reset here for the
    // tests that follow.
    Frame::SetProjectDirOverride(QString());
    PopInfo::ReleaseInstance();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_DecompreFile::showingWaitsForUnpack_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("buildPresent");
    QTest::addColumn<bool>("timeStored"); // the archive's time is stored beforehand
    QTest::addColumn<bool>("unpacks");

    QTest::newRow("device, build missing") << true << false << false << true;
    QTest::newRow("device, same time, build present") << true << true << true << false;
    QTest::newRow("device, archive changed") << true << true << false << true;
    // The build is missing here too, but a server login does not unpack, so the window must show
    // at once instead of waiting for a run that never comes.
    QTest::newRow("server login with an archive") << false << false << false << false;
}

void tst_DecompreFile::showingWaitsForUnpack()
{
    QFETCH(bool, device);
    QFETCH(bool, buildPresent);
    QFETCH(bool, timeStored);
    QFETCH(bool, unpacks);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(app_test::StartDemoService(m_pDir->path()), 0);
    if (device)
        QCOMPARE(pSvc->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, std::string()), 0);
    else
        QCOMPARE(app_test::LoginDemoAdmin(), 0);
    Frame::SetProjectDirOverride(m_strProject);
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    // The old project has no index.html, so the presence of this file tells whether the archive
    // was unpacked.
    QVERIFY(writeZip(strZip, {{"build/index.html", "new"}}));
    if (!buildPresent)
        QVERIFY(QDir(m_strProject + QStringLiteral("build")).removeRecursively());
    const QString strConfig = m_pDir->path() + QStringLiteral("/config.ini");
    // Read after the archive is written, since writing it again would change its time.
    const QString strTime = DecompreFileThread::TimeText(QFileInfo(strZip).lastModified());
    if (timeStored)
        QSettings(strConfig, QSettings::IniFormat).setValue(QStringLiteral("Project_Modify_Time"), strTime);
    {
        Frame frame;
        frame.CreatePages();
        frame.ShowFrame(true);
        if (unpacks) {
            // Shown only once the archive is unpacked, with its time stored.
            QVERIFY(!frame.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(frame.isVisible(), 5000);
            QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("new"));
            QCOMPARE(QSettings(strConfig, QSettings::IniFormat).value(QStringLiteral("Project_Modify_Time")).toString(),
                     strTime);
        } else {
            QVERIFY(frame.isVisible());
            test_wait::StaysStill(100);
            QVERIFY(!QFile::exists(m_strProject + QStringLiteral("build/index.html")));
            // Without an unpacking the setting must stay as it was: kept if it was stored
            // beforehand, not added if it was not.
            QCOMPARE(QSettings(strConfig, QSettings::IniFormat).contains(QStringLiteral("Project_Modify_Time")),
                     timeStored);
        }
    }
    // The playback page's keyword box fades its clear button in (160 ms); the
    // fade stops and deletes itself at its first step after the page is gone.
    QTest::qWait(400); // the fade's own run passes
    Frame::SetProjectDirOverride(QString());
    pSvc->SessionLogout();
    pSvc->CleanupService();
}

namespace {

// Runs fn when the watched widget is shown.
class ShowWatch : public QObject
{
public:
    // Takes over fn. What fn captures by reference has to live as long as events can reach this
    // filter.
    explicit ShowWatch(std::function<void()> fn) : m_fn(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            m_fn();
        // False passes the event on, so the window still handles its own showing; true would
        // swallow it. fn has run before the window sees the event.
        return false;
    }

private:
    std::function<void()> m_fn;
};

} // namespace

// A run asked for after the first run's thread has ended but before the
// window has heard that end follows the first run: the window shows once,
// after it, with its files in place (it was started at once, and the first
// end, heard late, showed the window under the second run).
void tst_DecompreFile::showingWaitsForARunAskedBeforeTheEndIsHeard()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(app_test::StartDemoService(m_pDir->path()), 0);
    QCOMPARE(pSvc->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, std::string()), 0);
    Frame::SetProjectDirOverride(m_strProject);
    const QString strZip = m_strProject + QStringLiteral("project.zip");
    QVERIFY(writeZip(strZip, {{"build/index.html", "first"}}));
    // Without a build folder ShowFrame has to wait for the first run, which is the state this test
    // needs.
    QVERIFY(QDir(m_strProject + QStringLiteral("build")).removeRecursively());
    // Bytes that do not pack smaller: the second run takes a while.
    QByteArray noise(16 << 20, Qt::Uninitialized);
    quint32 n = 12345;
    for (char& c : noise) {
        n = n * 1103515245u + 12345u;
        c = char(n >> 24);
    }
    {
        Frame frame;
        frame.CreatePages();
        // Holds one item per showing: the content of index.html at that moment. Showing too early
        // would add "<missing>", and showing after the first run "first".
        QList<QByteArray> lstShownWith;
        ShowWatch oWatch([&] { lstShownWith << readFile(m_strProject + QStringLiteral("build/index.html")); });
        frame.installEventFilter(&oWatch);
        frame.ShowFrame(true);
        QVERIFY(!frame.isVisible());
        // Blocks this thread without running its event loop, so the first run is over while its
        // end is still waiting to be delivered to the window. A wait that processes events would
        // deliver it and lose the case under test. It also keeps the archive from being rewritten
        // while the first run reads it.
        QVERIFY(frame.GetUnpacker()->Thread()->wait(10000));
        QVERIFY(writeZip(strZip, {{"build/index.html", "second"}, {"build/noise.bin", noise}}));
        frame.slotDecompression();
        // Events are processed again from here on, so the first end is heard now, with the second
        // run already asked for.
        QTRY_VERIFY_WITH_TIMEOUT(frame.isVisible(), 20000);
        QCOMPARE(lstShownWith, QList<QByteArray>{"second"});
        test_wait::StaysStill(100);
        // Checked again after the wait, as a late second showing would make the size 2.
        QCOMPARE(lstShownWith.size(), 1);
        // frame is declared first and so destroyed last; the filter is taken off before the watch
        // and its list go away.
        frame.removeEventFilter(&oWatch);
    }
    QTest::qWait(400); // the playback page's fade passes (showingWaitsForUnpack)
    Frame::SetProjectDirOverride(QString());
    pSvc->SessionLogout();
    pSvc->CleanupService();
}

// Creates the application object that widgets such as Frame need, then runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_DecompreFile)
#include "tst_decomprefile.moc"
