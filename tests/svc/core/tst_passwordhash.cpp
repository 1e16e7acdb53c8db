#include "svc/core/passwordhash.h"

#include <QtTest>

class tst_PasswordHash : public QObject
{
    Q_OBJECT

private slots:
    void knownVector();
    void roundTrip_data();
    void roundTrip();
    void freshSaltEachTime();
    void malformedNeverMatches_data();
    void malformedNeverMatches();
};

void tst_PasswordHash::knownVector()
{
    // PBKDF2-HMAC-SHA256, "password" / "salt", 1 iteration, 32 bytes.
    const QByteArray expected =
        QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    const QString stored = CPasswordHash::MakeWithSalt(QStringLiteral("password"), QByteArrayLiteral("salt"), 1);
    QCOMPARE(stored, QStringLiteral("pbkdf2-sha256$1$%1$%2")
                         .arg(QString::fromLatin1(QByteArrayLiteral("salt").toBase64()),
                              QString::fromLatin1(expected.toBase64())));
    QVERIFY(CPasswordHash::Verify(QStringLiteral("password"), stored));
}

void tst_PasswordHash::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("demo admin") << "Admin@123";
    QTest::newRow("non-latin") << QStringLiteral("密码-Pässwörd");
    QTest::newRow("separator inside") << "a$b$c";
    QTest::newRow("empty") << "";
}

void tst_PasswordHash::roundTrip()
{
    QFETCH(QString, password);
    const QString stored = CPasswordHash::Make(password);
    QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$10000$")));
    QVERIFY(!stored.contains(password) || password.isEmpty());
    QVERIFY(CPasswordHash::IsHashForm(stored));
    QVERIFY(CPasswordHash::Verify(password, stored));
    QVERIFY(!CPasswordHash::Verify(password + QStringLiteral("x"), stored));
}

void tst_PasswordHash::freshSaltEachTime()
{
    const QString a = CPasswordHash::Make(QStringLiteral("same"));
    const QString b = CPasswordHash::Make(QStringLiteral("same"));
    QVERIFY(a != b);
    QCOMPARE(QByteArray::fromBase64(a.section(QLatin1Char('$'), 2, 2).toLatin1()).size(), 16);
}

void tst_PasswordHash::malformedNeverMatches_data()
{
    QTest::addColumn<QString>("stored");
    const QString good = CPasswordHash::MakeWithSalt(QStringLiteral("pw"), QByteArrayLiteral("0123456789abcdef"), 10);
    QTest::newRow("plain text") << "pw";
    QTest::newRow("empty") << "";
    QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("pbkdf2-sha256"), QStringLiteral("md5"));
    QTest::newRow("zero iterations") << QString(good).replace(QStringLiteral("$10$"), QStringLiteral("$0$"));
    QTest::newRow("bad base64") << good.section(QLatin1Char('$'), 0, 2) + QStringLiteral("$***");
    QTest::newRow("short hash") << good.section(QLatin1Char('$'), 0, 2) + QStringLiteral("$AAAA");
    QTest::newRow("missing part") << good.section(QLatin1Char('$'), 0, 2);
}

void tst_PasswordHash::malformedNeverMatches()
{
    QFETCH(QString, stored);
    QVERIFY(!CPasswordHash::IsHashForm(stored));
    QVERIFY(!CPasswordHash::Verify(QStringLiteral("pw"), stored));
}

QTEST_APPLESS_MAIN(tst_PasswordHash)
#include "tst_passwordhash.moc"
