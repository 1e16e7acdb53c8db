#include "svc/commonutil.h"
#include "svc/core/secretbox.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/demo_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The data folder and what the service writes into it (database with its
// -wal/-shm files, logs) and the secret key kept outside it are the user's
// alone: hashes, sealed secrets and the operation log are no one else's.
class tst_PrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshDataFolder();
    void earlierVersionNarrowed();

private:
    static int modeOf(const QString& path)
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    void startAndUse();
    void checkPrivate(const QString& data);

    std::unique_ptr<QTemporaryDir> m_dir;
    mode_t m_oldMask = 0;
};

void tst_PrivateFiles::init()
{
    // The usual mask of a desktop session: files 0644 unless asked otherwise.
    m_oldMask = ::umask(022);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_PrivateFiles::cleanup()
{
    demo_service::Drop();
    m_dir.reset();
    ::umask(m_oldMask);
}

void tst_PrivateFiles::startAndUse()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()), 0);
    std::string sealed;
    QCOMPARE(CCommonUtil::Encrypt("device secret", sealed), 0);
    QVERIFY(QFileInfo::exists(CCommonUtil::GetDefaultDataPath() + QStringLiteral("wallclient.db-wal")));
}

void tst_PrivateFiles::checkPrivate(const QString& data)
{
    QCOMPARE(modeOf(data), 0700);
    const QStringList files = QDir(data).entryList(QDir::Files | QDir::Hidden);
    for (const char* name : {"wallclient.db", "wallclient.db-wal", "wallclient.db-shm"})
        QVERIFY2(files.contains(QLatin1String(name)), name);
    // The key lies outside the data folder.
    QVERIFY(!files.contains(QStringLiteral("secret.key")));
    QCOMPARE(modeOf(CSecretBox::KeyFilePath()), 0600);
    for (const QString& name : files)
        QVERIFY2(modeOf(data + QLatin1Char('/') + name) == 0600, qPrintable(name));
    const QString logs = data + QStringLiteral("/log");
    QCOMPARE(modeOf(logs), 0700);
    const QStringList logFiles = QDir(logs).entryList(QDir::Files);
    QVERIFY(!logFiles.isEmpty());
    for (const QString& name : logFiles)
        QVERIFY2(modeOf(logs + QLatin1Char('/') + name) == 0600, qPrintable(name));
}

void tst_PrivateFiles::freshDataFolder()
{
    const QString data = m_dir->filePath(QStringLiteral("home/.local/share/wallclient"));
    demo_service::UseDemoSite(data);
    QVERIFY(!QFileInfo::exists(data));
    startAndUse();
    checkPrivate(data);
}

// A data folder of an earlier version, made with the default modes: the
// next start narrows the folder and the files.
void tst_PrivateFiles::earlierVersionNarrowed()
{
    const QString data = m_dir->filePath(QStringLiteral("wallclient"));
    demo_service::UseDemoSite(data);
    startAndUse();
    CServiceManager::GetInstance()->CleanupService();
    QVERIFY(::chmod(QFile::encodeName(data).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(data + QStringLiteral("/log")).constData(), 0755) == 0);
    for (const QString& name : QDir(data).entryList(QDir::Files) + QDir(data + QStringLiteral("/log")).entryList(QDir::Files)) {
        const QString path = QFileInfo::exists(data + QLatin1Char('/') + name) ? data + QLatin1Char('/') + name
                                                                               : data + QStringLiteral("/log/") + name;
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    }
    QCOMPARE(modeOf(data + QStringLiteral("/wallclient.db")), 0644);
    startAndUse();
    checkPrivate(data);
}

QTEST_MAIN(tst_PrivateFiles)
#include "tst_private_files.moc"
