// The single-instance application: a first instance listens, a second one
// finds it, a stale server name is taken over, the name is private to the
// user, input events are announced, and a connecting instance brings the
// main window forward. A second instance is this executable run again with
// "--probe", which prints what its application object found.

#include "app/startup/singleapplication.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <unistd.h>
#include <cstring>

namespace {

// A second instance: "running" or "listening" on standard output.
QString Probe()
{
    QProcess oProc;
    oProc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
    if (!oProc.waitForFinished(60000))
        return QStringLiteral("timeout");
    return QString::fromLatin1(oProc.readAllStandardOutput()).trimmed();
}

SingleApplication* App()
{
    return static_cast<SingleApplication*>(QCoreApplication::instance());
}

} // namespace

class tst_SingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void firstInstanceListens()
    {
        QVERIFY(!App()->IsRunning());
        QVERIFY(App()->GetLocalServer());
        QVERIFY(App()->GetLocalServer()->isListening());
    }

    void secondInstanceFindsTheFirst()
    {
        QCOMPARE(Probe(), QStringLiteral("running"));
    }

    // The name is the executable's, in a folder only this user can enter.
    void serverNamePrivateToTheUser()
    {
        const QString strName = App()->GetServerName();
        QCOMPARE(QFileInfo(strName).fileName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        const QFileInfo oFolder(QFileInfo(strName).absolutePath());
        QVERIFY(oFolder.isDir());
        QCOMPARE(oFolder.ownerId(), uint(getuid()));
        QVERIFY(!(oFolder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                           | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)));
        QVERIFY(strName != QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }

    // A name left behind by a client that did not end cleanly is taken over.
    void staleNameTakenOver()
    {
        const QString strName = App()->GetServerName();
        App()->GetLocalServer()->close();
        QFile oStale(strName);
        QVERIFY(oStale.open(QIODevice::WriteOnly));
        oStale.close();
        QCOMPARE(Probe(), QStringLiteral("listening"));
        QVERIFY(App()->GetLocalServer()->listen(strName));
    }

    void inputIsAnnounced_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<int>("nSignals");
        QTest::newRow("key press") << int(QEvent::KeyPress) << 1;
        QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << 1;
        QTest::newRow("activation") << int(QEvent::ApplicationActivate) << 1;
        QTest::newRow("key release") << int(QEvent::KeyRelease) << 0;
        QTest::newRow("mouse move") << int(QEvent::MouseMove) << 0;
    }

    void inputIsAnnounced()
    {
        QFETCH(int, nType);
        QFETCH(int, nSignals);
        QWidget oWidget;
        QSignalSpy oSpy(App(), &SingleApplication::sigAppInput);
        switch (nType) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            QKeyEvent oEvent(static_cast<QEvent::Type>(nType), Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(&oWidget, &oEvent);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove: {
            QMouseEvent oEvent(static_cast<QEvent::Type>(nType), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QCoreApplication::sendEvent(&oWidget, &oEvent);
            break;
        }
        default: {
            QEvent oEvent(static_cast<QEvent::Type>(nType));
            QCoreApplication::sendEvent(App(), &oEvent);
        }
        }
        QCOMPARE(oSpy.count(), nSignals);
    }

    void connectionBringsTheMainWindowForward()
    {
        QWidget oMain;
        QWidget oOther;
        oMain.show();
        oOther.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oOther));
        oOther.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &oOther);
        App()->SetMainWindow(&oMain);
        QLocalSocket oSocket;
        oSocket.connectToServer(App()->GetServerName());
        QVERIFY(oSocket.waitForConnected(5000));
        QTRY_COMPARE(QApplication::activeWindow(), &oMain);
        App()->SetMainWindow(nullptr);
    }
};

int main(int argc, char* argv[])
{
    const bool bProbe = argc > 1 && std::strcmp(argv[1], "--probe") == 0;
    if (bProbe) {
        SingleApplication app(argc, argv);
        std::puts(app.IsRunning() ? "running" : "listening");
        return 0;
    }
    SingleApplication app(argc, argv);
    if (app.IsRunning()) {
        // Left over from an earlier run of this test: its server answers.
        std::fputs("another instance of this test runs\n", stderr);
        return 1;
    }
    tst_SingleApplication tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleapplication.moc"
