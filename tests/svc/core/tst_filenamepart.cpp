// ChannelFilePart: the channel's name in snapshot, recording and clip file
// names, made safe for the file system.
#include "svc/core/filenamepart.h"

#include <QtTest>

// Qt Test runs names() once for each row of names_data(), passing the row's name and one fixed id
// to ChannelFilePart. That id is itself the expected result where cleaning leaves nothing.
class TstFileNamePart : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void TstFileNamePart::names_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strPart");
    QTest::newRow("plain") << "A Entrance" << "A Entrance";
    QTest::newRow("chinese") << QString::fromUtf8("大门") << QString::fromUtf8("大门");
    QTest::newRow("slashes") << "Gate 1/2\\3" << "Gate 1_2_3";
    QTest::newRow("refused signs") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << "a_b_c";
    QTest::newRow("outer spaces and dots") << " .Lobby. " << "Lobby";
    // Outer dots are stripped, which leaves nothing here, so the id passed by names() takes over.
    // It needs more than 32 bits.
    QTest::newRow("only dots") << "..." << "1099511627777";
    QTest::newRow("empty") << "" << "1099511627777";
    // 100 characters are cut to 64.
    QTest::newRow("long") << QString(100, QLatin1Char('n')) << QString(64, QLatin1Char('n'));
}

void TstFileNamePart::names()
{
    QFETCH(QString, strName);
    QFETCH(QString, strPart);
    QCOMPARE(ChannelFilePart(strName, 1099511627777LL), strPart);
}

QTEST_APPLESS_MAIN(TstFileNamePart)
#include "tst_filenamepart.moc"
