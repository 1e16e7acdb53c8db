// What a session writes with the user's data is the user's alone: every
// file below the data folder 0600, every folder 0700, and a settings export
// (sealed passwords inside) 0600 wherever it goes; folders and files an
// earlier version left open are narrowed at the next start.

#include "app/startup/startup.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "tests/demo_service.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class tst_FileModes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sessionWritesPrivateFiles();
    void earlierModesNarrowed();

private:
    static int ModeOf(const QString& strPath)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // Every entry below the folder with a mode other than 0700 (folders) or
    // 0600 (files), as "path mode".
    static QStringList OpenEntries(const QString& strRoot);
    // A session that writes each kind: crash dump folder, config.ini, the
    // service's files, the alarm sound, the face template pages, an e-map
    // icon and a settings export.
    void RunSession();

    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strData;
    QString m_strExport;
    mode_t m_nOldMask = 0;
};

QStringList tst_FileModes::OpenEntries(const QString& strRoot)
{
    QStringList lstOpen;
    if (ModeOf(strRoot) != 0700)
        lstOpen << QStringLiteral(". %1").arg(ModeOf(strRoot), 0, 8);
    QDirIterator it(strRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        const int nMode = ModeOf(strPath);
        const int nWanted = it.fileInfo().isDir() ? 0700 : 0600;
        if (nMode != nWanted)
            lstOpen << QStringLiteral("%1 %2").arg(QDir(strRoot).relativeFilePath(strPath)).arg(nMode, 0, 8);
    }
    return lstOpen;
}

void tst_FileModes::init()
{
    // The usual mask of a desktop session: files 0644 unless asked otherwise.
    m_nOldMask = ::umask(022);
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_strData = m_pDir->filePath(QStringLiteral("data"));
    m_strExport = m_pDir->filePath(QStringLiteral("exports/settings.zip"));
    QVERIFY(QDir().mkpath(QFileInfo(m_strExport).path()));
    demo_service::UseDemoSite(m_strData);
}

void tst_FileModes::cleanup()
{
    CServiceManager::GetInstance()->CleanupService();
    demo_service::Drop();
    m_pDir.reset();
    ::umask(m_nOldMask);
}

void tst_FileModes::RunSession()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->StartupService(), 0);
    QVERIFY(PrepareCrashReports());
    PrepareAppConfig();
    {
        QSettings oIni(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        oIni.setValue(QStringLiteral("CurrentPage"), 3);
    }
    QCOMPARE(demo_service::LoginAdmin(), 0);
    QImage oIcon(24, 24, QImage::Format_RGB32);
    oIcon.fill(Qt::red);
    const QString strIcon = m_pDir->filePath(QStringLiteral("icon.png"));
    QVERIFY(oIcon.save(strIcon));
    CEmapPic oPic;
    oPic.strName = QStringLiteral("Mode icon");
    oPic.strPath = strIcon;
    oPic.nType = PIC_TYPE_HOTZONE;
    QCOMPARE(pSvc->PicAddElement(oPic), 0);
    QCOMPARE(pSvc->ExportSysConfig(m_strExport), 0);
    pSvc->CleanupService();
    for (const char* pszKind : {"config.ini", "dump", "sound/alarm.wav", "web", "icon_temp", "wallclient.db"})
        QVERIFY2(QFileInfo::exists(m_strData + QLatin1Char('/') + QLatin1String(pszKind)), pszKind);
}

void tst_FileModes::sessionWritesPrivateFiles()
{
    RunSession();
    const QStringList lstOpen = OpenEntries(m_strData);
    QVERIFY2(lstOpen.isEmpty(), qPrintable(lstOpen.join(QStringLiteral(", "))));
    QCOMPARE(ModeOf(m_strExport), 0600);
}

void tst_FileModes::earlierModesNarrowed()
{
    RunSession();
    // As an earlier version left them.
    QDirIterator it(m_strData, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        QVERIFY(::chmod(QFile::encodeName(strPath).constData(), it.fileInfo().isDir() ? 0755 : 0644) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(m_strData).constData(), 0755) == 0);
    QVERIFY(!OpenEntries(m_strData).isEmpty());
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    CServiceManager::GetInstance()->CleanupService();
    const QStringList lstOpen = OpenEntries(m_strData);
    QVERIFY2(lstOpen.isEmpty(), qPrintable(lstOpen.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_FileModes)
#include "tst_file_modes.moc"
