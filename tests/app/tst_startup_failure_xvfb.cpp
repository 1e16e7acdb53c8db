// A site file the service refuses ends the start with its reason in front
// of the operator: the program's message box, raised and active, and a line
// on stderr; nothing else opens and the code is the service's.

#include "app/startup/startup.h"
#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "svc/site/sitefile.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "tests/deep_org_site.h"
#include "tests/demo_service.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Gives the service site files it must refuse and checks what the failed start shows. For each
// data row, init sets up a fresh demo site, the row's file takes its place, and StartupService
// returns a code and a reason that go to ReportStartupFailure. That call blocks in a modal box, so
// a timer started beforehand inspects and closes the box from within its event loop. Meanwhile
// stderr is redirected to a file, which is read once the box is gone.
class tst_StartupFailureXvfb : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusedSiteFileIsShown_data();
    void refusedSiteFileIsShown();

private:
    // Held by pointer so that each row gets a new folder.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_StartupFailureXvfb::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    demo_service::UseDemoSite(m_pDir->path());
}

void tst_StartupFailureXvfb::cleanup()
{
    // The service is stopped before its folder is deleted by the reset below.
    CServiceManager::GetInstance()->CleanupService();
    demo_service::Drop();
    m_pDir.reset();
}

void tst_StartupFailureXvfb::refusedSiteFileIsShown_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QString>("reason");
    const QJsonObject demo = demo_service::SiteJson();
    // The chain is one level longer than allowed, and the reason must name its last organisation.
    // Numbering starts at kFirstOrg, so with a limit of 3 the fourth one is kFirstOrg + 3, at
    // level 4.
    QTest::newRow("organisations too deep")
        << QJsonDocument(deep_org_site::WithChain(demo, CSiteFile::kMaxOrgDepth + 1)).toJson(QJsonDocument::Compact)
        << QStringLiteral("organisation %1 lies %2 levels deep")
               .arg(deep_org_site::kFirstOrg + CSiteFile::kMaxOrgDepth)
               .arg(CSiteFile::kMaxOrgDepth + 1);
    QTest::newRow("not JSON") << QByteArray("{\"organisations\": [") << QStringLiteral("is not valid JSON");
    // Valid JSON with an array at the top, so it must fail with another reason than the row
    // before.
    QTest::newRow("no object") << QByteArray("[1, 2]") << QStringLiteral("is not a JSON object");
}

void tst_StartupFailureXvfb::refusedSiteFileIsShown()
{
    QFETCH(QByteArray, site);
    QFETCH(QString, reason);
    const QString strSite = m_pDir->filePath(QStringLiteral("hostile_site.json"));
    {
        QFile f(strSite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(site);
    }
    // Replaces the demo site chosen in init, and has to come before StartupService.
    svc_test::SetSiteFile(strSite);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = pSvc->StartupService();
    QVERIFY(nRet != 0);
    QVERIFY2(pSvc->StartupFailure().contains(reason), qPrintable(pSvc->StartupFailure()));

    // stderr into a file for the report.
    const QString strErr = m_pDir->filePath(QStringLiteral("stderr.txt"));
    // Flushes text already buffered to the old target, so that it does not end up in the file.
    std::fflush(stderr);
    // Keeps a copy of the real stderr for restoring it. The swap is made on the descriptor, so it
    // catches output whichever way it is written.
    const int nSaved = ::dup(STDERR_FILENO);
    FILE* pErr = std::fopen(QFile::encodeName(strErr).constData(), "w");
    QVERIFY(pErr);
    ::dup2(::fileno(pErr), STDERR_FILENO);

    QString strShown;
    bool bActive = false;
    bool bOnTop = false;
    QTimer oWatch;
    oWatch.setInterval(20);
    connect(&oWatch, &QTimer::timeout, this, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pBox || !pBox->inherits("MyMessagBox") || !pBox->isVisible())
            return;
        // Stopped first, because the waits below run the event loop and the timer would enter this
        // handler again.
        oWatch.stop();
        // The results are only stored here and checked after the box has closed. A failed check at
        // this point would leave the handler before the click and ReportStartupFailure would keep
        // waiting.
        bActive = QTest::qWaitForWindowActive(pBox, 5000);
        // The window manager places and stacks the box after it activates it.
        bOnTop = QTest::qWaitFor([pBox] { return QApplication::topLevelAt(pBox->geometry().center()) == pBox; },
                                 5000);
        auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
        strShown = pLabel ? pLabel->text() : QString();
        // Ends the modal loop, which lets ReportStartupFailure return.
        pBox->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    oWatch.start();
    ReportStartupFailure(nRet, pSvc->StartupFailure());
    oWatch.stop();

    // Done while stderr still points to the file, so that buffered text reaches it.
    std::fflush(stderr);
    ::dup2(nSaved, STDERR_FILENO);
    ::close(nSaved);
    std::fclose(pErr);

    QVERIFY2(strShown.contains(QStringLiteral("The program cannot start.")), qPrintable(strShown));
    QVERIFY2(strShown.contains(reason), qPrintable(strShown));
    QVERIFY(bOnTop);
    QVERIFY(bActive);
    QFile oErr(strErr);
    QVERIFY(oErr.open(QIODevice::ReadOnly));
    const QString strErrText = QString::fromLocal8Bit(oErr.readAll());
    QVERIFY2(strErrText.contains(reason), qPrintable(strErrText));
    QVERIFY(strErrText.contains(QStringLiteral("code %1").arg(nRet)));
    // Nothing but the box was opened.
    for (QWidget* pTop : QApplication::topLevelWidgets())
        QVERIFY2(!pTop->isVisible(), qPrintable(pTop->metaObject()->className()));
}

QTEST_MAIN(tst_StartupFailureXvfb)
#include "tst_startup_failure_xvfb.moc"
