// The texts of the attribute codes of structured snapshots: every table at
// -1, 0, its last code and one past it, the codes with a meaning of their
// own, and a translator of the page's context.

#include "mixed/mix_texts.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <map>

namespace {

using TextFn = std::function<QString(int)>;

const std::map<QString, TextFn>& functions()
{
    static const std::map<QString, TextFn> s_fns = {
        {"age", &MixDetectionTexts::AgeGroupText},
        {"nation", &MixDetectionTexts::NationText},
        {"yesno", &MixDetectionTexts::YesNoText},
        {"glasses", &MixDetectionTexts::GlassesText},
        {"sleeve", &MixDetectionTexts::SleeveText},
        {"trousers", &MixDetectionTexts::TrousersText},
        {"orientation", &MixDetectionTexts::OrientationText},
        {"shoes", &MixDetectionTexts::ShoesText},
        {"hair", &MixDetectionTexts::HairText},
        {"bag", &MixDetectionTexts::BagText},
        {"direction", &MixDetectionTexts::DirectionText},
        {"nonmotor", &MixDetectionTexts::NonMotorTypeText},
        {"speed", &MixDetectionTexts::SpeedText},
        {"color", &MixDetectionTexts::ColorText},
    };
    return s_fns;
}

// Each table: its function, the text of code 0, its last code and that
// code's text.
struct MixTextTable
{
    const char* fn;
    const char* first;
    int last;
    const char* lastText;
};
const MixTextTable kMixTextTables[] = {
    {"age", "Unknown", 5, "Senior"},
    {"nation", "Unknown", 2, "Other"},
    {"yesno", "Unknown", 2, "Yes"},
    {"glasses", "Unknown", 3, "Other"},
    {"sleeve", "Unknown", 2, "Long Sleeve"},
    {"trousers", "Unknown", 2, "Trousers"},
    {"orientation", "Unknown", 3, "Back"},
    {"shoes", "Unknown", 2, "Ordinary Shoes"},
    {"hair", "Unknown", 2, "Short Hair"},
    {"bag", "No", 2, "Backpack"},
    {"direction", "Unknown", 9, "Lower Right"},
    {"nonmotor", "Unknown", 5, "2-wheel Vehicle"},
    {"speed", "Unknown", 4, "Fast"},
    {"color", "Unknown", 20, "Other"},
};

// Answers for the page's context only, with the source text marked.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "MixDetectionForm")
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_MixTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void everyCodeItsOwnText_data();
    void everyCodeItsOwnText();
    void garments_data();
    void garments();
    void translated();
};

void tst_MixTexts::texts_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    for (const MixTextTable& row : kMixTextTables) {
        const QString fn = QString::fromLatin1(row.fn);
        QTest::newRow(qPrintable(fn + " -1")) << fn << -1 << "Unknown";
        QTest::newRow(qPrintable(fn + " 0")) << fn << 0 << row.first;
        QTest::newRow(qPrintable(fn + " last")) << fn << row.last << row.lastText;
        QTest::newRow(qPrintable(fn + " past")) << fn << row.last + 1 << "Unknown";
    }
    QTest::newRow("age 3") << "age" << 3 << "Youth";
    QTest::newRow("nation 1") << "nation" << 1 << "Uygur";
    QTest::newRow("yesno 1") << "yesno" << 1 << "No";
    QTest::newRow("glasses 2") << "glasses" << 2 << "Sunglasses";
    QTest::newRow("bag 1") << "bag" << 1 << "Handbag";
    QTest::newRow("direction 1") << "direction" << 1 << "Motionless";
    QTest::newRow("direction 6") << "direction" << 6 << "Upper Left";
    QTest::newRow("speed 1") << "speed" << 1 << "Motionless";
    QTest::newRow("nonmotor 2") << "nonmotor" << 2 << "3-wheel Vehicle";
    QTest::newRow("color 13") << "color" << 13 << "Transparent";
    QTest::newRow("color 18") << "color" << 18 << "Yellow&Green";
    QTest::newRow("color 19") << "color" << 19 << "Gradated Green";
    QTest::newRow("color 21") << "color" << 21 << "Unknown";
    QTest::newRow("color int min") << "color" << INT_MIN << "Unknown";
    QTest::newRow("age int max") << "age" << INT_MAX << "Unknown";
}

void tst_MixTexts::texts()
{
    QFETCH(QString, fn);
    QFETCH(int, code);
    QFETCH(QString, text);
    const auto it = functions().find(fn);
    QVERIFY(it != functions().end());
    QCOMPARE(it->second(code), text);
}

// Inside a table no code falls back to the unknown text (a gap) and no two
// codes read alike (a shifted or repeated entry).
void tst_MixTexts::everyCodeItsOwnText_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<int>("last");
    for (const MixTextTable& row : kMixTextTables)
        QTest::newRow(row.fn) << QString::fromLatin1(row.fn) << row.last;
}

void tst_MixTexts::everyCodeItsOwnText()
{
    QFETCH(QString, fn);
    QFETCH(int, last);
    const auto it = functions().find(fn);
    QVERIFY(it != functions().end());
    const QString strUnknown = it->second(-1);
    QSet<QString> seen;
    for (int code = 0; code <= last; ++code) {
        const QString text = it->second(code);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(code)));
        QVERIFY2(code == 0 || text != strUnknown, qPrintable(QStringLiteral("%1 reads %2").arg(code).arg(text)));
        QVERIFY2(!seen.contains(text), qPrintable(QStringLiteral("%1 repeats %2").arg(code).arg(text)));
        seen.insert(text);
    }
}

void tst_MixTexts::garments_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("upper unknown") << true << 0 << 0 << "Unknown Unknown";
    QTest::newRow("upper red long") << true << 4 << 2 << "Red Long Sleeve";
    QTest::newRow("lower blue shorts") << false << 5 << 1 << "Blue Shorts";
    QTest::newRow("lower other outside") << false << 20 << 7 << "Other Unknown";
}

void tst_MixTexts::garments()
{
    QFETCH(bool, upper);
    QFETCH(int, color);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(upper ? MixDetectionTexts::UpperGarmentText(color, kind) : MixDetectionTexts::LowerGarmentText(color, kind),
             text);
}

void tst_MixTexts::translated()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString strAge = MixDetectionTexts::AgeGroupText(2);
    const QString strOutside = MixDetectionTexts::HairText(9);
    const QString strBag = MixDetectionTexts::BagText(0);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(strAge, QStringLiteral("<Teenager>"));
    QCOMPARE(strOutside, QStringLiteral("<Unknown>"));
    QCOMPARE(strBag, QStringLiteral("<No>"));
    // Without the translator the source text again: each call translates anew.
    QCOMPARE(MixDetectionTexts::AgeGroupText(2), QStringLiteral("Teenager"));
}

QTEST_GUILESS_MAIN(tst_MixTexts)
#include "tst_mix_texts.moc"
