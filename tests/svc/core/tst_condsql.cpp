// CondSql: criteria into a WHERE clause whose values are all bound; the LIKE
// escaper keeps wildcards and the escape character literal.
#include "svc/core/condsql.h"
#include "svc/resultcode.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <string>

// QTest::addColumn and QFETCH need the type known to QMetaType. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

enum TestKey : int
{
    kNumber = 1,
    kText = 2,
    kTime = 5
};

using namespace CondOp;

// One entry for each allowed pair of key and operator; a pair without an entry, such as kText with
// kFrom, is refused. The bounds 0 and 4 are inclusive: "4" is taken, "5" is not.
const CondSql::Key kTable[] = {
    CondSql::NumberKey(kNumber, kEqual, "n", 0, 4),
    CondSql::NumberKey(kNumber, kInList, "n", 0, 4),
    CondSql::TextKey(kText, kEqual, "t"),
    CondSql::TextKey(kText, kContains, "t"),
    CondSql::NumberKey(kTime, kFrom, "at"),
    CondSql::NumberKey(kTime, kTo, "at"),
    CondSql::NumberKey(kTime, kClosing, "at"),
};

// The value is text for number keys too, so parsing and range checks fall to Translate.
CAlarmQueryCondItem Item(int nKey, int nOperator, const std::string& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue;
    return item;
}

} // namespace

// The contains rows run the clause against a real SQLite table, which shows what LIKE makes of it.
// The translate rows compare only the clause text and the bound values and need no database.
class TstCondSql : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void contains_data();
    void contains();
    void translate_data();
    void translate();
    void refusalIsTheSearchs();

private:
    // Whether the row holding strStored is found by the test of item.
    bool Finds(const CAlarmQueryCondItem& item, const QString& strStored);
};

void TstCondSql::initTestCase()
{
    // The connection has its own name, by which the other functions fetch it. An in-memory
    // database lives only as long as its connection, so the connection stays open for the whole
    // run.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("condsql"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE r (t TEXT)")));
}

void TstCondSql::cleanupTestCase()
{
    // The handle is a temporary that is gone at the end of this statement. removeDatabase must not
    // run while a handle to the connection is still held.
    QSqlDatabase::database(QStringLiteral("condsql")).close();
    QSqlDatabase::removeDatabase(QStringLiteral("condsql"));
}

bool TstCondSql::Finds(const CAlarmQueryCondItem& item, const QString& strStored)
{
    // False also stands for a failed statement or a refused item, not only for no match. A "not
    // found" therefore counts only beside a "found" with the same item, which contains() checks
    // first.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("condsql"));
    QSqlQuery q(db);
    // The table is emptied first, so it holds exactly one row and a count of 1 means that this row
    // matched.
    if (!q.exec(QStringLiteral("DELETE FROM r")))
        return false;
    q.prepare(QStringLiteral("INSERT INTO r (t) VALUES (?)"));
    q.addBindValue(strStored);
    if (!q.exec())
        return false;
    CondSql::Where where;
    CAlarmQueryCond cond;
    cond.lstItem.push_back(item);
    if (CondSql::Translate(cond, kTable, SVC_ERR_FAILED, where) != SVC_OK)
        return false;
    QSqlQuery find(db);
    // Clause() brings its own leading " WHERE", so it is appended without a space.
    if (!find.prepare(QStringLiteral("SELECT COUNT(*) FROM r") + where.Clause()))
        return false;
    // Positional values fill the question marks from left to right, so lstValues must keep the
    // order of the clause.
    for (const QVariant& v : where.lstValues)
        find.addBindValue(v);
    return find.exec() && find.next() && find.value(0).toInt() == 1;
}

void TstCondSql::contains_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QString>("strStored");    // holds strText
    QTest::addColumn<QString>("strOther");     // would match if a sign were a wildcard
    QTest::newRow("plain") << "gate" << "East gate 2" << "East gat";
    // Were the sign left as a wildcard, the pattern %50%% would find "load 500 now".
    QTest::newRow("percent") << "50%" << "load 50% now" << "load 500 now";
    QTest::newRow("underscore") << "a_b" << "xa_by" << "xaXby";
    // Left as it is, the backslash would escape the b, and the pattern would look for "ab", which
    // "c:ab" holds.
    QTest::newRow("backslash") << "a\\b" << "c:a\\b" << "c:ab";
    // Escaping only the percent sign would give \\%, a literal backslash followed by a free
    // wildcard, and "x\zy" would match.
    QTest::newRow("escaped percent") << "\\%" << "x\\%y" << "x\\zy";
    QTest::newRow("quotes") << "O'Brien\" OR 1=1 --" << "Mr O'Brien\" OR 1=1 -- x" << "Mr OBrien OR 1=1";
    QTest::newRow("statement") << "'; DROP TABLE r; --" << "'; DROP TABLE r; --" << "DROP TABLE r";
    QTest::newRow("only wildcards") << "%_%" << "a%_%b" << "abc";
    QTest::newRow("chinese") << QString::fromUtf8("东门_1") << QString::fromUtf8("大楼东门_1号") << QString::fromUtf8("东门11");
    // Each underscore becomes two characters, so with the outer percent signs the pattern is 402
    // long. As wildcards, the 200 underscores would fit the 300 letters.
    QTest::newRow("long") << QString(200, QLatin1Char('_')) << QString(201, QLatin1Char('_')) << QString(300, QLatin1Char('x'));
}

void TstCondSql::contains()
{
    QFETCH(QString, strText);
    QFETCH(QString, strStored);
    QFETCH(QString, strOther);
    const CAlarmQueryCondItem item = Item(kText, kContains, strText.toStdString());
    QVERIFY(Finds(item, strStored));
    QVERIFY(!Finds(item, strOther));
    // The text must also find itself, with nothing before or after it for the outer percent signs
    // to cover.
    QVERIFY(Finds(item, strText));
    // The table survives whatever the text says.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("condsql")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM r")));
}

void TstCondSql::translate_data()
{
    QTest::addColumn<std::string>("strValue");
    QTest::addColumn<int>("nKey");
    QTest::addColumn<int>("nOperator");
    QTest::addColumn<int>("nResult");
    QTest::addColumn<QString>("strWhere");
    QTest::addColumn<QVariantList>("lstValues");
    // Fills the clause column of refused rows; translate() returns before comparing it.
    const QString none;
    const int bad = SVC_ERR_INVALID_PARAM;
    QTest::newRow("equal number") << std::string("3") << int(kNumber) << int(kEqual) << 0 << " WHERE n = ?"
                                  << QVariantList{qint64(3)};
    QTest::newRow("number at its top") << std::string("4") << int(kNumber) << int(kEqual) << 0 << " WHERE n = ?"
                                       << QVariantList{qint64(4)};
    QTest::newRow("number past its top") << std::string("5") << int(kNumber) << int(kEqual) << bad << none
                                         << QVariantList{};
    QTest::newRow("negative number") << std::string("-1") << int(kNumber) << int(kEqual) << bad << none
                                     << QVariantList{};
    // strtoll and its like accept "+2" and " 2", so these two rows demand a stricter reading than
    // a plain conversion.
    QTest::newRow("plus sign") << std::string("+2") << int(kNumber) << int(kEqual) << bad << none << QVariantList{};
    QTest::newRow("spaces") << std::string(" 2") << int(kNumber) << int(kEqual) << bad << none << QVariantList{};
    QTest::newRow("number and SQL") << std::string("1 OR 1=1") << int(kNumber) << int(kEqual) << bad << none
                                    << QVariantList{};
    QTest::newRow("empty number") << std::string() << int(kNumber) << int(kEqual) << bad << none << QVariantList{};
    QTest::newRow("list") << std::string("0,2,4") << int(kNumber) << int(kInList) << 0 << " WHERE n IN (?,?,?)"
                          << QVariantList{qint64(0), qint64(2), qint64(4)};
    // "WHERE 0" is false for every row. Dropping the condition instead would find all rows. An
    // empty single number, in the row above the lists, is refused.
    QTest::newRow("empty list matches nothing") << std::string() << int(kNumber) << int(kInList) << 0 << " WHERE 0"
                                                << QVariantList{};
    QTest::newRow("list with a bad item") << std::string("1,x") << int(kNumber) << int(kInList) << bad << none
                                          << QVariantList{};
    // The loop appends ",1" 1000 times, which makes 1001 items. substr(2) cuts the leading "1,"
    // and leaves 1000, the longest list taken; the full string is one item too long.
    std::string strLongList = "1";
    for (int i = 1; i < 1001; ++i)
        strLongList += ",1";
    QTest::newRow("list at its length") << strLongList.substr(2) << int(kNumber) << int(kInList) << 0
                                        << " WHERE n IN (" + QStringList(QVector<QString>(1000, QStringLiteral("?")).toList()).join(QLatin1Char(',')) + ")"
                                        << QVariantList(QVector<QVariant>(1000, qint64(1)).toList());
    QTest::newRow("list past its length") << strLongList
                                          << int(kNumber) << int(kInList) << bad << none << QVariantList{};
    QTest::newRow("equal text") << std::string("it's") << int(kText) << int(kEqual) << 0 << " WHERE t = ?"
                                << QVariantList{QStringLiteral("it's")};
    // The length 3 is given because the constructor from a plain C string would stop at the NUL
    // and keep only "a". The NUL has to survive into the bound value.
    QTest::newRow("text with NUL") << std::string("a\0b", 3) << int(kText) << int(kEqual) << 0 << " WHERE t = ?"
                                   << QVariantList{QString::fromStdString(std::string("a\0b", 3))};
    QTest::newRow("contains") << std::string("5%_\\") << int(kText) << int(kContains) << 0
                              << " WHERE t LIKE ? ESCAPE '\\'" << QVariantList{QStringLiteral("%5\\%\\_\\\\%")};
    QTest::newRow("text at its length") << std::string(256, 'a') << int(kText) << int(kEqual) << 0 << " WHERE t = ?"
                                        << QVariantList{QString(256, QLatin1Char('a'))};
    // 256 characters are taken and 257 refused. A text that is too long is an error; it is not
    // cut.
    QTest::newRow("text past its length") << std::string(257, 'a') << int(kText) << int(kEqual) << bad << none
                                          << QVariantList{};
    QTest::newRow("from") << std::string("1600000000") << int(kTime) << int(kFrom) << 0 << " WHERE at >= ?"
                          << QVariantList{qint64(1600000000)};
    QTest::newRow("to") << std::string("1600000000") << int(kTime) << int(kTo) << 0 << " WHERE at <= ?"
                        << QVariantList{qint64(1600000000)};
    // Gives the same comparison as kTo.
    QTest::newRow("closing") << std::string("7") << int(kTime) << int(kClosing) << 0 << " WHERE at <= ?"
                             << QVariantList{qint64(7)};
    // A key or pair that the table lacks yields the error code the caller passed in, while a
    // malformed value yields SVC_ERR_INVALID_PARAM. This row and the two after it cover the first
    // kind.
    QTest::newRow("unknown key") << std::string("1") << 99 << int(kEqual) << int(SVC_ERR_FAILED) << none
                                 << QVariantList{};
    QTest::newRow("unknown operator") << std::string("1") << int(kNumber) << 8 << int(SVC_ERR_FAILED) << none
                                      << QVariantList{};
    QTest::newRow("operator of another key") << std::string("1") << int(kText) << int(kFrom) << int(SVC_ERR_FAILED)
                                             << none << QVariantList{};
}

void TstCondSql::translate()
{
    QFETCH(std::string, strValue);
    QFETCH(int, nKey);
    QFETCH(int, nOperator);
    QFETCH(int, nResult);
    QFETCH(QString, strWhere);
    QFETCH(QVariantList, lstValues);
    CAlarmQueryCond cond;
    cond.lstItem.push_back(Item(nKey, nOperator, strValue));
    CondSql::Where where;
    QCOMPARE(CondSql::Translate(cond, kTable, SVC_ERR_FAILED, where), nResult);
    // After a refusal the content of where is not checked, so callers cannot count on it.
    if (nResult != SVC_OK)
        return;
    QCOMPARE(where.Clause(), strWhere);
    QCOMPARE(where.lstValues, lstValues);
}

void TstCondSql::refusalIsTheSearchs()
{
    // Items join by AND in their order; the first refused item ends it.
    CAlarmQueryCond cond;
    cond.lstItem.push_back(Item(kTime, kFrom, "10"));
    cond.lstItem.push_back(Item(kText, kContains, "x"));
    CondSql::Where where;
    QCOMPARE(CondSql::Translate(cond, kTable, SVC_ERR_FAILED, where), int(SVC_OK));
    QCOMPARE(where.Clause(), QStringLiteral(" WHERE at >= ? AND t LIKE ? ESCAPE '\\'"));
    QCOMPARE(where.lstValues, (QVariantList{qint64(10), QStringLiteral("%x%")}));
    // The table has no kInList entry for kText. One such item refuses the whole search, although
    // the two before it are valid.
    cond.lstItem.push_back(Item(kText, kInList, "a"));
    CondSql::Where refused;
    // A different error code from the calls above shows that the result comes from the argument
    // and is not fixed.
    QCOMPARE(CondSql::Translate(cond, kTable, SVC_ERR_DB_OPERATE, refused), int(SVC_ERR_DB_OPERATE));
}

QTEST_APPLESS_MAIN(TstCondSql)
#include "tst_condsql.moc"
