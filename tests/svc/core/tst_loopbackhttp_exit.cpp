// A loopback responder's thread ends with the application that started it,
// also when its owner never stops it: the plain server, and the visual
// programming and face template servers built on it.

#include "svc/core/exitstops.h"
#include "svc/core/loopbackhttp.h"
#include "svc/face/face_templateserver.h"
#include "svc/visualserver/visualserver.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

enum Kind { kPlain, kVisual, kTemplate };

bool Listens(int nPort)
{
    QTcpSocket oSocket;
    oSocket.connectToHost(QHostAddress::LocalHost, quint16(nPort));
    return oSocket.waitForConnected(2000);
}

CLoopbackHttpServer::Reply Nothing(const QByteArray&)
{
    return CLoopbackHttpServer::Refusal(CLoopbackHttpServer::Style::Text, 404, "not found");
}

} // namespace

class tst_LoopbackHttpExit : public QObject
{
    Q_OBJECT
private slots:
    void stopsWhenTheApplicationEnds_data();
    void stopsWhenTheApplicationEnds();
    // The stops that the service's workers register.
    void registeredStopsRunOnceAtTheEnd();
};

void tst_LoopbackHttpExit::stopsWhenTheApplicationEnds_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("kind");
    QTest::newRow("one server") << 1 << 1 << int(kPlain);
    // A second start registers nothing twice.
    QTest::newRow("started twice") << 1 << 2 << int(kPlain);
    QTest::newRow("two servers") << 2 << 1 << int(kPlain);
    QTest::newRow("visual programming server") << 1 << 1 << int(kVisual);
    QTest::newRow("face template server") << 1 << 1 << int(kTemplate);
    // Its second start on the same folder keeps the one listening.
    QTest::newRow("face template server started twice") << 1 << 2 << int(kTemplate);
}

void tst_LoopbackHttpExit::stopsWhenTheApplicationEnds()
{
    QFETCH(int, servers);
    QFETCH(int, starts);
    QFETCH(int, kind);
    QTemporaryDir oDir;
    QVERIFY(oDir.isValid());
    CVisualServer oVisual;
    CFaceTemplateServer& oTemplates = CFaceTemplateServer::Instance();
    std::vector<std::unique_ptr<CLoopbackHttpServer>> plain;
    for (int i = 0; i < servers && kind == kPlain; ++i)
        plain.push_back(std::make_unique<CLoopbackHttpServer>(QStringLiteral("exit test")));
    std::vector<int> ports;
    {
        int argc = 1;
        char name[] = "tst_loopbackhttp_exit";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        for (int i = 0; i < starts; ++i) {
            if (kind == kVisual)
                QVERIFY(oVisual.Start(0, QStringLiteral("code"), QStringLiteral("/nonexistent.zip")));
            if (kind == kTemplate)
                QVERIFY(oTemplates.Start(0, oDir.path()));
            for (auto& pServer : plain)
                QVERIFY(pServer->Start(0, &Nothing, CLoopbackHttpServer::Style::Text));
        }
        if (kind == kVisual)
            ports.push_back(oVisual.Port());
        if (kind == kTemplate)
            ports.push_back(oTemplates.Port());
        for (auto& pServer : plain)
            ports.push_back(pServer->Port());
        for (int nPort : ports)
            QVERIFY(nPort > 0 && Listens(nPort));
    }
    QCOMPARE(oVisual.IsRunning(), false);
    QCOMPARE(oTemplates.Port(), 0);
    for (auto& pServer : plain)
        QCOMPARE(pServer->IsRunning(), false);
    // Nothing listens any more.
    for (int nPort : ports)
        QVERIFY(!Listens(nPort));
}

void tst_LoopbackHttpExit::registeredStopsRunOnceAtTheEnd()
{
    int argc = 1;
    char name[] = "tst_loopbackhttp_exit";
    char* argv[] = {name, nullptr};
    int nKept = 0, nRemoved = 0, nReplaced = 0, nSecond = 0;
    bool bAppThere = false;
    const int a = 0, b = 0, c = 0;
    {
        QCoreApplication app(argc, argv);
        exit_stops::Add(&a, [&] {
            ++nKept;
            // the stop removes itself, as a worker's does
            exit_stops::Remove(&a);
        });
        exit_stops::Add(&b, [&] { ++nRemoved; });
        exit_stops::Remove(&b);
        exit_stops::Add(&c, [&] { nReplaced += 100; });
        exit_stops::Add(&c, [&] {
            ++nReplaced;
            bAppThere = QCoreApplication::instance() != nullptr;
        });
        QCOMPARE(nKept + nRemoved + nReplaced, 0);
    }
    QCOMPARE(nKept, 1);
    QCOMPARE(nRemoved, 0);
    QCOMPARE(nReplaced, 1);
    // before the application object is gone
    QVERIFY(bAppThere);
    // the next application stops its own workers too, and only those
    exit_stops::Remove(&c);
    {
        QCoreApplication app(argc, argv);
        exit_stops::Add(&b, [&] {
            ++nSecond;
            exit_stops::Remove(&b);
        });
    }
    QCOMPARE(nSecond, 1);
    QCOMPARE(nKept, 1);
    QCOMPARE(nReplaced, 1);
}

QTEST_APPLESS_MAIN(tst_LoopbackHttpExit)
#include "tst_loopbackhttp_exit.moc"
