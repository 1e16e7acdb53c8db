// FilePrograms: a program is found for a file only when the desktop's opener
// exists and a program is registered for one of the file's types.
#include "platform/file_programs.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Each row runs between init() and cleanup() with an environment and a folder tree of its own, so
// no row sees what another one registered.
class TstFilePrograms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registered_data();
    void registered();

private:
    // Creates the missing parent folders, so a row may name any path below the root. The file is
    // closed, and so flushed, on return. A failing QVERIFY leaves only this function: the caller
    // runs on, but the test is marked as failed.
    static void Write(const QString& strPath, const QByteArray& data);
    // The process's own values, saved by init() and put back by cleanup().
    QByteArray m_oPath, m_oDataHome, m_oDataDirs, m_oConfigHome, m_oConfigDirs;
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TstFilePrograms::Write(const QString& strPath, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile oFile(strPath);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.write(data);
}

void TstFilePrograms::initTestCase()
{
    // The type database is found through XDG_DATA_DIRS, which the cases
    // replace: it is loaded before.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(QStringLiteral("clip.ts"), QMimeDatabase::MatchExtension).isValid(),
             true);
}

// Points all four XDG variables below a fresh folder, so that programs registered on the machine
// running the test cannot change a result.
void TstFilePrograms::init()
{
    m_oPath = qgetenv("PATH");
    m_oDataHome = qgetenv("XDG_DATA_HOME");
    m_oDataDirs = qgetenv("XDG_DATA_DIRS");
    m_oConfigHome = qgetenv("XDG_CONFIG_HOME");
    m_oConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    const QString strRoot = m_pDir->path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(strRoot + QStringLiteral("/home/data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(strRoot + QStringLiteral("/sys/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(strRoot + QStringLiteral("/home/config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(strRoot + QStringLiteral("/sys/config")));
    // Only the user's applications folder is made up front; the other folders appear when Write()
    // puts a row's file there.
    QDir().mkpath(strRoot + QStringLiteral("/home/data/applications"));
}

// Qt Test calls this after a failed row too, so the changed environment does not leak into the
// next one.
void TstFilePrograms::cleanup()
{
    qputenv("PATH", m_oPath);
    qputenv("XDG_DATA_HOME", m_oDataHome);
    qputenv("XDG_DATA_DIRS", m_oDataDirs);
    qputenv("XDG_CONFIG_HOME", m_oConfigHome);
    qputenv("XDG_CONFIG_DIRS", m_oConfigDirs);
    m_pDir.reset();
}

// A row writes at most one file: empty data means that none is written, and strFile then has no
// effect.
void TstFilePrograms::registered_data()
{
    QTest::addColumn<bool>("bOpener");      // xdg-open on the PATH
    QTest::addColumn<QString>("strFile");   // below the temporary folder
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("bFound");
    // The same line goes under several headings below, so the heading alone decides whether it
    // counts as a registration.
    const QByteArray oTs("video/mp2t=player.desktop;\n");
    QTest::newRow("nothing registered") << true << QStringLiteral("home/config/mimeapps.list") << QByteArray() << false;
    QTest::newRow("default application")
        << true << QStringLiteral("home/config/mimeapps.list") << "[Default Applications]\n" + oTs << true;
    QTest::newRow("removed association only")
        << true << QStringLiteral("home/config/mimeapps.list") << "[Removed Associations]\n" + oTs << false;
    QTest::newRow("empty entry")
        << true << QStringLiteral("home/config/mimeapps.list") << QByteArray("[Default Applications]\nvideo/mp2t=\n")
        << false;
    QTest::newRow("system mime cache")
        << true << QStringLiteral("sys/data/applications/mimeinfo.cache") << "[MIME Cache]\n" + oTs << true;
    // No cache or mimeapps.list exists here, so the type has to come from the desktop file itself;
    // it stands second in MimeType, so looking at the first entry is not enough.
    QTest::newRow("desktop file")
        << true << QStringLiteral("sys/data/applications/player.desktop")
        << QByteArray("[Desktop Entry]\nName=Player\nExec=player %f\nMimeType=video/mpeg;video/mp2t;\n") << true;
    QTest::newRow("desktop file of another type")
        << true << QStringLiteral("sys/data/applications/viewer.desktop")
        << QByteArray("[Desktop Entry]\nName=Viewer\nMimeType=image/png;\n") << false;
    // Same registration as "default application"; the missing opener alone turns the answer to
    // false.
    QTest::newRow("no opener") << false << QStringLiteral("home/config/mimeapps.list")
                               << "[Default Applications]\n" + oTs << false;
}

void TstFilePrograms::registered()
{
    QFETCH(bool, bOpener);
    QFETCH(QString, strFile);
    QFETCH(QByteArray, data);
    QFETCH(bool, bFound);
    const QString strRoot = m_pDir->path();
    const QString strBin = strRoot + QStringLiteral("/bin");
    QDir().mkpath(strBin);
    if (bOpener) {
        Write(strBin + QStringLiteral("/xdg-open"), "#!/bin/sh\nexit 0\n");
        // Without the execute permission findExecutable() would pass over the script.
        QFile::setPermissions(strBin + QStringLiteral("/xdg-open"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // PATH holds nothing but this folder, so an xdg-open installed on the machine cannot stand in
    // for the missing one.
    qputenv("PATH", QFile::encodeName(strBin));
    // Checks the setup itself, so that a wrong PATH is not mistaken for a wrong answer from
    // HasProgramFor().
    QCOMPARE(!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(), bOpener);
    if (!data.isEmpty())
        Write(strRoot + QLatin1Char('/') + strFile, data);
    const QString strClip = strRoot + QStringLiteral("/clip.ts");
    Write(strClip, QByteArray(188, '\x47'));
    QCOMPARE(FilePrograms::HasProgramFor(strClip), bFound);
}

QTEST_APPLESS_MAIN(TstFilePrograms)
#include "tst_file_programs.moc"
