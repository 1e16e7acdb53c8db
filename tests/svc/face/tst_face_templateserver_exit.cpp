// The template responder's thread ends with the application that started
// it, also when the service is never cleaned up (a test or a session that
// just ends).

#include "svc/face/face_templateserver.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class tst_FaceTemplateServerExit : public QObject
{
    Q_OBJECT
private slots:
    void stopsWhenTheApplicationEnds_data();
    void stopsWhenTheApplicationEnds();
};

void tst_FaceTemplateServerExit::stopsWhenTheApplicationEnds_data()
{
    QTest::addColumn<int>("starts");
    QTest::newRow("one start") << 1;
    // A second start of the same server registers nothing twice.
    QTest::newRow("started twice") << 2;
}

void tst_FaceTemplateServerExit::stopsWhenTheApplicationEnds()
{
    QFETCH(int, starts);
    QTemporaryDir oDir;
    QVERIFY(oDir.isValid());
    CFaceTemplateServer& oServer = CFaceTemplateServer::Instance();
    int nPort = 0;
    {
        int argc = 1;
        char name[] = "tst_face_templateserver_exit";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        for (int i = 0; i < starts; ++i)
            QVERIFY(oServer.Start(0, oDir.path()));
        nPort = oServer.Port();
        QVERIFY(nPort > 0);
    }
    QCOMPARE(oServer.Port(), 0);
    // Nothing listens any more.
    QTcpSocket oSocket;
    oSocket.connectToHost(QHostAddress::LocalHost, quint16(nPort));
    QVERIFY(!oSocket.waitForConnected(2000));
}

QTEST_APPLESS_MAIN(tst_FaceTemplateServerExit)
#include "tst_face_templateserver_exit.moc"
