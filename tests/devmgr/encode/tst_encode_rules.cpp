// The stream rules of the encoder dialog that need no widget: default bit
// rates with their clamp, resolution names and texts, frame-rate lists and
// UTF-8 texts cut to a byte limit.

#include "devmgr/encode/encode_rules.h"

#include <QtTest>

using namespace EncodeRules;

class tst_EncodeRules : public QObject
{
    Q_OBJECT
private slots:
    void defaultBitRate_data();
    void defaultBitRate();
    void alignBitRate_data();
    void alignBitRate();
    void resolutionNames_data();
    void resolutionNames();
    void splitResolution_data();
    void splitResolution();
    void frameRates_data();
    void frameRates();
    void cutUtf8_data();
    void cutUtf8();
};

void tst_EncodeRules::defaultBitRate_data()
{
    QTest::addColumn<QString>("res");
    QTest::addColumn<uint>("base");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("qpack");
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("rate");
    // format 0 MJPEG, 1 H.264, 2 H.265; qpack 0 off, 1 basic, 2 advanced
    QTest::newRow("1080P 25 fps H.264") << "1920*1080" << 0u << 25 << 0 << 1 << 4096u;
    QTest::newRow("1080P 15 fps") << "1920*1080" << 0u << 15 << 0 << 1 << 2048u;
    QTest::newRow("1080P 60 fps basic H.265") << "1920*1080" << 0u << 60 << 1 << 2 << 2304u;
    QTest::newRow("4K 60 fps basic keeps factor 1") << "3840*2160" << 0u << 60 << 1 << 2 << 6144u;
    QTest::newRow("D1 25 fps basic H.264") << "720*576" << 0u << 25 << 1 << 1 << 768u;
    QTest::newRow("720P 30 fps advanced H.265") << "1280*720" << 0u << 30 << 2 << 2 << 512u;
    QTest::newRow("2CIF 8 fps basic H.265 aligned") << "704*288" << 0u << 8 << 1 << 2 << 256u;
    QTest::newRow("CIF 10 fps H.265 not below 128") << "352*288" << 0u << 10 << 0 << 2 << 128u;
    QTest::newRow("the table wins over the base") << "1920*1080" << 9999u << 25 << 0 << 1 << 4096u;
    QTest::newRow("no row: from the base") << "2048*1560" << 3000u << 25 << 0 << 1 << 3072u;
    QTest::newRow("no row at 50 fps: once x1.5") << "2048*1560" << 3072u << 50 << 0 << 1 << 4608u;
    QTest::newRow("above 16384 clamped") << "4000*3000" << 16384u << 60 << 0 << 1 << 16384u;
    QTest::newRow("base 0 raised to 128") << "4000*3000" << 0u << 25 << 0 << 1 << 128u;
}

void tst_EncodeRules::defaultBitRate()
{
    QFETCH(QString, res);
    QFETCH(uint, base);
    QFETCH(int, fps);
    QFETCH(int, qpack);
    QFETCH(int, format);
    QFETCH(uint, rate);
    QCOMPARE(DefaultBitRate(res, base, fps, qpack, format), rate);
}

void tst_EncodeRules::alignBitRate_data()
{
    QTest::addColumn<uint>("in");
    QTest::addColumn<uint>("out");
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("1") << 1u << 128u;
    QTest::newRow("128") << 128u << 128u;
    QTest::newRow("129") << 129u << 256u;
    QTest::newRow("4608") << 4608u << 4608u;
}

void tst_EncodeRules::alignBitRate()
{
    QFETCH(uint, in);
    QFETCH(uint, out);
    QCOMPARE(AlignBitRate(in), out);
}

void tst_EncodeRules::resolutionNames_data()
{
    QTest::addColumn<uint>("w");
    QTest::addColumn<uint>("h");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("data");
    QTest::newRow("3MP") << 2048u << 1560u << "3MP" << "2048*1560";
    QTest::newRow("2048x1536 unnamed") << 2048u << 1536u << "2048*1536" << "2048*1536";
    QTest::newRow("1080P") << 1920u << 1080u << "1080P" << "1920*1080";
    QTest::newRow("named by pixel count") << 1080u << 1920u << "1080P" << "1920*1080";
    QTest::newRow("CIF") << 352u << 288u << "CIF" << "352*288";
}

void tst_EncodeRules::resolutionNames()
{
    QFETCH(uint, w);
    QFETCH(uint, h);
    QFETCH(QString, name);
    QFETCH(QString, data);
    const Resolution r = ResolutionOf(w, h);
    QCOMPARE(r.strName, name);
    QCOMPARE(r.strData, data);
}

void tst_EncodeRules::splitResolution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("w");
    QTest::addColumn<uint>("h");
    QTest::newRow("two parts") << "1280*720" << true << 1280u << 720u;
    QTest::newRow("one part") << "1280" << false << 0u << 0u;
    QTest::newRow("empty") << "" << false << 0u << 0u;
    QTest::newRow("empty second part") << "1280*" << false << 0u << 0u;
    QTest::newRow("three parts") << "1*2*3" << false << 0u << 0u;
    QTest::newRow("not a number") << "a*b" << false << 0u << 0u;
}

void tst_EncodeRules::splitResolution()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(uint, w);
    QFETCH(uint, h);
    quint32 outW = 99, outH = 99;
    QCOMPARE(SplitResolution(text, outW, outH), ok);
    QCOMPARE(outW, w);
    QCOMPARE(outH, h);
}

void tst_EncodeRules::frameRates_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("rates");
    QTest::newRow("MJPEG default 5") << 5 << QList<int>{1, 3, 5};
    QTest::newRow("25") << 25 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25};
    QTest::newRow("0: none") << 0 << QList<int>{};
    QTest::newRow("above 60") << 100 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
}

void tst_EncodeRules::frameRates()
{
    QFETCH(int, max);
    QFETCH(QList<int>, rates);
    QCOMPARE(FrameRates(max), rates);
}

void tst_EncodeRules::cutUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("bytes");
    QTest::newRow("short text whole") << QStringLiteral("Gate") << 131 << 4;
    QTest::newRow("32 three-byte characters whole") << QString(32, QChar(0x4E2D)) << 131 << 96;
    QTest::newRow("45 three-byte characters: 43 kept") << QString(45, QChar(0x4E2D)) << 131 << 129;
    QTest::newRow("two-byte characters: 65 kept") << QString(80, QChar(0x00E9)) << 131 << 130;
    QTest::newRow("four-byte characters") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40) << 131 << 128;
    QTest::newRow("ASCII cut at the limit") << QString(200, QLatin1Char('a')) << 131 << 131;
}

void tst_EncodeRules::cutUtf8()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(int, bytes);
    const QByteArray out = CutUtf8(text, max);
    QCOMPARE(out.size(), bytes);
    // Whole characters only: the bytes read back as a prefix of the text.
    QVERIFY(text.startsWith(QString::fromUtf8(out)));
    QCOMPARE(QString::fromUtf8(out).toUtf8(), out);
}

QTEST_APPLESS_MAIN(tst_EncodeRules)
#include "tst_encode_rules.moc"
