// The key folder a process under test makes in the temporary folder goes
// when the process ends: by returning, by exit(), by _Exit() (no destructors
// run), after a failed test function, or by an abort.

#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/core/secretbox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kChildArg[] = "--key-folder-child";

// A test function that fails once the key folder is made.
class FailingCase : public QObject
{
    Q_OBJECT
private slots:
    void fails() { QFAIL("failed on purpose"); }
};

// Seals a text in a data folder of its own, prints the key file's path and
// ends as mode says.
int runChild(const QString& dataDir, const QByteArray& mode)
{
    svc_test::SetDataPath(dataDir + QStringLiteral("/"));
    std::string sealed;
    if (CCommonUtil::ClearTextEncrypt("kept", sealed) != 0 || !QFileInfo::exists(CSecretBox::KeyFilePath()))
        return 3;
    std::printf("%s\n", qPrintable(CSecretBox::KeyFilePath()));
    std::fflush(stdout);
    if (mode == "exit")
        std::exit(0);
    if (mode == "_Exit")
        std::_Exit(0);
    if (mode == "abort") {
        const struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        std::abort();
    }
    if (mode == "qfail") {
        FailingCase failing;
        char self[] = "tst_key_folder_end";
        char* argv[] = {self, nullptr};
        return QTest::qExec(&failing, 1, argv) == 0 ? 4 : 0;
    }
    return 0;
}

} // namespace

class tst_KeyFolderEnd : public QObject
{
    Q_OBJECT
private slots:
    void goneWhenTheProcessEnds_data();
    void goneWhenTheProcessEnds();
};

void tst_KeyFolderEnd::goneWhenTheProcessEnds_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("return from main") << QByteArray("return");
    QTest::newRow("exit") << QByteArray("exit");
    QTest::newRow("_Exit") << QByteArray("_Exit");
    QTest::newRow("failed test function") << QByteArray("qfail");
    QTest::newRow("abort") << QByteArray("abort");
}

void tst_KeyFolderEnd::goneWhenTheProcessEnds()
{
    QFETCH(QByteArray, mode);
    // A temporary folder of the child's own: parallel tests make theirs.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString tmp = base.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp));
    QVERIFY(QDir().mkpath(base.path() + QStringLiteral("/data")));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildArg), base.path() + QStringLiteral("/data"), QString::fromLatin1(mode)});
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForFinished(60000));
    if (mode == "abort")
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    else
        QCOMPARE(child.exitCode(), 0);
    const QString keyFile = QString::fromLocal8Bit(child.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    // The child made its key folder in its temporary folder.
    QVERIFY2(keyFile.startsWith(tmp + QStringLiteral("/wallclient-keys-")), qPrintable(keyFile));
    QVERIFY(keyFile.endsWith(QStringLiteral("/secret.key")));
    const QStringList pattern{QStringLiteral("wallclient-keys-*")};
    QTRY_VERIFY_WITH_TIMEOUT(QDir(tmp).entryList(pattern, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty(),
                             60000);
    QVERIFY(!QFileInfo::exists(keyFile));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], kChildArg) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
    tst_KeyFolderEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_key_folder_end.moc"
