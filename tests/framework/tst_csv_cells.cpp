// The cell rules of the CSV imports as a table: each kind of cell that
// cannot be read refuses its row with its reason; names read by their code
// or their text in English, the current language and Chinese.
#include "framework/csv_cells.h"

#include "tests/chinese_texts.h"

#include <QtTest>

#include <memory>

namespace {

// A name's position is its code: Black is 0, White 1 and Other 2. The macro leaves the literal as
// it is and marks it for translation under the VehicleForm context.
const char* const kShades[] = {QT_TRANSLATE_NOOP("VehicleForm", "Black"), QT_TRANSLATE_NOOP("VehicleForm", "White"),
                               QT_TRANSLATE_NOOP("VehicleForm", "Other")};

} // namespace

// Runs the cell rules as tables. Results are numbers: 0 accepts the cell, and a refusal is a code
// made from the column and the fault, which Reason turns into text.
class tst_CsvCells : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();
    void formula_data();
    void formula();
    void names_data();
    void names();
    void reasons_data();
    void reasons();
};

void tst_CsvCells::initTestCase()
{
    test_lang::UseProgramFolder();
}

void tst_CsvCells::cleanupTestCase()
{
    svc_test::SetModulePath(QString());
}

void tst_CsvCells::check_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("required");
    QTest::addColumn<int>("result");
    // Has to equal the column number check() passes, because the code carries it.
    const int kCol = 2;
    using C = CsvCells::Fault;
    QTest::newRow("plain") << "ABC123" << 14 << true << 0;
    // The length is given because a conversion from a plain literal would stop at the NUL and test
    // "NUL" instead.
    QTest::newRow("NUL inside") << QString::fromUtf8("NUL\0X", 5) << 14 << true << CsvCells::Code(kCol, C::kControl);
    // The column is optional, yet the cell is refused: a lone NUL does not count as empty.
    QTest::newRow("a NUL alone") << QString(QChar(0)) << 14 << false << CsvCells::Code(kCol, C::kControl);
    QTest::newRow("line break") << "A\nB" << 14 << false << CsvCells::Code(kCol, C::kControl);
    QTest::newRow("carriage return") << "A\rB" << 14 << false << CsvCells::Code(kCol, C::kControl);
    QTest::newRow("tab") << "A\tB" << 14 << false << CsvCells::Code(kCol, C::kControl);
    QTest::newRow("DEL") << "A\x7f" << 14 << false << CsvCells::Code(kCol, C::kControl);
    // U+FFFD is the character a decoder puts in place of bytes it cannot read, so finding it means
    // the text was already lost.
    QTest::newRow("bytes of no text") << QStringLiteral("A\uFFFD") << 14 << false
                                      << CsvCells::Code(kCol, C::kUndecodable);
    QTest::newRow("half a surrogate pair") << QString(QChar(0xd83d)) + "A" << 14 << false
                                           << CsvCells::Code(kCol, C::kUndecodable);
    // The same high surrogate as above, now followed by its low half, is an ordinary character.
    QTest::newRow("a whole surrogate pair") << QString::fromUtf8("\xF0\x9F\x9A\x97") << 14 << false << 0;
    QTest::newRow("empty, required") << "" << 14 << true << CsvCells::Code(kCol, C::kEmpty);
    // Blanks do not satisfy a required column.
    QTest::newRow("blanks, required") << "   " << 14 << true << CsvCells::Code(kCol, C::kEmpty);
    QTest::newRow("empty, optional") << "" << 14 << false << 0;
    QTest::newRow("at the limit") << QString(14, QLatin1Char('A')) << 14 << true << 0;
    // The cell has 16 characters and passes a limit of 14, so the blanks around the text are not
    // counted.
    QTest::newRow("at the limit within blanks") << " " + QString(14, QChar(0x4eac)) + " " << 14 << true << 0;
    QTest::newRow("one past the limit") << QString(15, QLatin1Char('A')) << 14 << true
                                        << CsvCells::Code(kCol, C::kTooLong);
    QTest::newRow("10240 digits") << QString(10240, QLatin1Char('7')) << 32 << true
                                  << CsvCells::Code(kCol, C::kTooLong);
    QTest::newRow("line edit limit") << QString(CsvCells::kLineMax + 1, QLatin1Char('x')) << int(CsvCells::kLineMax)
                                     << false << CsvCells::Code(kCol, C::kTooLong);
    QTest::newRow("quotes are text") << "\"E123\"" << 14 << true << 0;
}

void tst_CsvCells::check()
{
    QFETCH(QString, cell);
    QFETCH(int, maxLength);
    QFETCH(bool, required);
    QFETCH(int, result);
    CsvCells::Column column;
    column.nMaxLength = maxLength;
    column.bRequired = required;
    // The fixed 2 is the kCol of the data function.
    QCOMPARE(CsvCells::Check(column, 2, cell), result);
    if (result != 0)
        QVERIFY(CsvCells::IsCode(result));
}

void tst_CsvCells::formula_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("noFormula");
    QTest::addColumn<int>("result");
    // Column 3 matches the number formula() passes.
    const int nFormula = CsvCells::Code(3, CsvCells::kFormula);
    QTest::newRow("plus") << "+1+1" << true << nFormula;
    QTest::newRow("at") << "@SUM(A1)" << true << nFormula;
    QTest::newRow("minus") << "-5" << true << nFormula;
    QTest::newRow("equals") << "=1" << true << nFormula;
    // Leading blanks do not hide the sign: the first character after them decides.
    QTest::newRow("after blanks") << "  +1" << true << nFormula;
    // A sign counts at the start of the cell only; behind other text it is accepted.
    QTest::newRow("signs inside") << "A-1+2@3=4" << true << 0;
    QTest::newRow("apostrophe first") << "'+1" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("a column that takes formulas") << "+1+1" << false << 0;
}

void tst_CsvCells::formula()
{
    QFETCH(QString, cell);
    QFETCH(bool, noFormula);
    QFETCH(int, result);
    CsvCells::Column column;
    column.bNoFormula = noFormula;
    QCOMPARE(CsvCells::Check(column, 3, cell), result);
    // A code of the column's own is given instead.
    column.nFormulaCode = -42;
    // The column's own code replaces the general one for refused cells, while accepted cells still
    // give 0.
    QCOMPARE(CsvCells::Check(column, 3, cell), result ? -42 : 0);
}

void tst_CsvCells::names_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("code");
    // Nine cells in each of two languages. The language goes into the row name so that the
    // eighteen names differ.
    for (const bool bChinese : {false, true}) {
        const char* pszLang = bChinese ? "Chinese installed: " : "English: ";
        auto row = [&](const char* pszName) -> QTestData& { return QTest::newRow(qPrintable(pszLang + QString::fromLatin1(pszName))); };
        row("English text") << bChinese << "White" << 1;
        // The Chinese name is read in both passes, also when Chinese is not installed.
        row("Chinese text") << bChinese << QString::fromUtf8("白色") << 1;
        row("code") << bChinese << "1" << 1;
        row("code of Other") << bChinese << "2" << 2;
        // An empty cell is accepted and gives the code of Other, here 2.
        row("empty reads as Other") << bChinese << "" << 2;
        // Three names allow the codes 0 to 2, so 3 is already unknown.
        row("code past the table") << bChinese << "3" << -1;
        row("negative code") << bChinese << "-1" << -1;
        // Names are matched with their case.
        row("other case") << bChinese << "white" << -1;
        row("no name") << bChinese << "Plaid" << -1;
    }
}

void tst_CsvCells::names()
{
    QFETCH(bool, chinese);
    QFETCH(QString, cell);
    QFETCH(int, code);
    // Held by pointer so that the language can be removed in the middle of the test.
    std::unique_ptr<test_lang::Chinese> pChinese;
    if (chinese) {
        pChinese = std::make_unique<test_lang::Chinese>();
        QVERIFY(pChinese->Installed());
    }
    const CsvNames names("VehicleForm", kShades, 3);
    // The Chinese object is gone before the first lookup, so names has to answer without it even
    // where it was built under it.
    pChinese.reset();
    QCOMPARE(names.Code(cell), code);
    CsvCells::Column column;
    column.pNames = &names;
    column.nUnknownCode = -77;
    // A value no row expects, which shows whether Check wrote to it. An unknown name gives -77 and
    // leaves -5 in place; "White" gives 0 and writes 1.
    int nCode = -5;
    QCOMPARE(CsvCells::Check(column, 1, cell, &nCode), code < 0 ? -77 : 0);
    QCOMPARE(nCode, code < 0 ? -5 : code);
}

void tst_CsvCells::reasons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    using C = CsvCells::Fault;
    QTest::newRow("control") << CsvCells::Code(0, C::kControl)
                             << "Plate No.: the cell holds a NUL or another control character.";
    QTest::newRow("no text") << CsvCells::Code(1, C::kUndecodable) << "ID No.: the cell holds bytes that are not text.";
    QTest::newRow("empty") << CsvCells::Code(0, C::kEmpty) << "Plate No. must not be empty.";
    // The 32 in the text is the limit that reasons() sets on its second column.
    QTest::newRow("too long") << CsvCells::Code(1, C::kTooLong) << "ID No.: at most 32 characters.";
    QTest::newRow("unknown") << CsvCells::Code(0, C::kUnknown)
                             << "Plate No.: the value is none of the column's names or codes.";
    QTest::newRow("formula") << CsvCells::Code(0, C::kFormula)
                             << "Plate No.: the cell must not begin with =, +, - or @.";
    // Codes count columns from 0 and the text counts from 1. The table has two columns, so column
    // 11 has no title and is called "Column 12".
    QTest::newRow("column past the table") << CsvCells::Code(11, C::kControl)
                                           << "Column 12: the cell holds a NUL or another control character.";
}

void tst_CsvCells::reasons()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    // Column 0 is the plate number and column 1 the ID number; the codes in the data refer to
    // these positions.
    CsvCells::Column table[2];
    table[0].pszContext = "VehicleLibForm";
    table[0].pszTitle = "Plate No.";
    table[1].pszContext = "FaceImportDlg";
    table[1].pszTitle = "ID No.";
    table[1].nMaxLength = 32;
    QVERIFY(CsvCells::IsCode(code));
    QCOMPARE(CsvCells::Reason(table, 2, code), reason);
}

QTEST_GUILESS_MAIN(tst_CsvCells)
#include "tst_csv_cells.moc"
