/*
 * Checks the password hashes that CPasswordHash makes and accepts, in two stored forms:
 * PBKDF2-SHA256 with a given salt and round count, and Argon2id for new hashes. The PBKDF2 form is
 * compared with a fixed vector and with Qt's own digestor, so its text layout is pinned as well as
 * its result. Further tests take a valid string and break or exaggerate one part of it, then ask
 * that both IsHashForm() and Verify() say no. Rows that need a genuine hash at unusual limits get
 * it from libsodium or Qt directly. The tests share no state, so their order does not matter.
 */
#include "svc/core/passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QtTest>

#include <sodium.h>

// Has no members: whatever a test needs is made in the test or in its data function, some of which
// compute real hashes while they build their rows.
class tst_PasswordHash : public QObject
{
    Q_OBJECT

private slots:
    void knownVector();
    void sameAsQtDigestor_data();
    void sameAsQtDigestor();
    void roundTrip_data();
    void roundTrip();
    void freshSaltEachTime();
    void malformedNeverMatches_data();
    void malformedNeverMatches();
    void storedFormsVerify_data();
    void storedFormsVerify();
    void excessiveWorkRefused_data();
    void excessiveWorkRefused();
};

void tst_PasswordHash::knownVector()
{
    // PBKDF2-HMAC-SHA256, "password" / "salt", 1 iteration, 32 bytes.
    const QByteArray expected =
        QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // The stored text is scheme, rounds, salt and hash, joined by '$', the last two in Base64.
    // Here it starts "pbkdf2-sha256$1$c2FsdA==$Eg+2". Base64 has no '$', so the parts can be split
    // without escaping.
    const QString stored = CPasswordHash::MakeWithSalt(QStringLiteral("password"), QByteArrayLiteral("salt"), 1);
    QCOMPARE(stored, QStringLiteral("pbkdf2-sha256$1$%1$%2")
                         .arg(QString::fromLatin1(QByteArrayLiteral("salt").toBase64()),
                              QString::fromLatin1(expected.toBase64())));
    QVERIFY(CPasswordHash::Verify(QStringLiteral("password"), stored));
}

// The stored PBKDF2 form against Qt's own PBKDF2 of the same input: long
// keys (hashed first by HMAC), non-ASCII passwords, one and many rounds.
void tst_PasswordHash::sameAsQtDigestor_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::newRow("one round") << QStringLiteral("Admin@123") << QByteArrayLiteral("0123456789abcdef") << 1;
    QTest::newRow("two rounds") << QStringLiteral("Admin@123") << QByteArrayLiteral("0123456789abcdef") << 2;
    QTest::newRow("demo rounds") << QStringLiteral("Operator@123") << QByteArray(16, '\x7f') << 10000;
    // A null string: its UTF-8 form has no bytes, so the key of the HMAC is empty, which must
    // still give a proper hash.
    QTest::newRow("empty password") << QString() << QByteArrayLiteral("salt") << 3;
    // SHA-256 works on blocks of 64 bytes. HMAC replaces a key of 65 bytes with its 32-byte digest
    // but uses one of 64 as it is, so this row and the next stand on either side of that limit.
    QTest::newRow("key longer than a block") << QString(65, QLatin1Char('k')) << QByteArrayLiteral("salt") << 5;
    QTest::newRow("key of one block") << QString(64, QLatin1Char('k')) << QByteArrayLiteral("salt") << 5;
    // Four characters of three UTF-8 bytes each, so a key of 12 bytes. The salt starts with a zero
    // byte, which the literal keeps: read as a C string it would be empty instead of three bytes
    // long.
    QTest::newRow("Chinese") << QStringLiteral("\u5bc6\u7801\u53e3\u4ee4") << QByteArrayLiteral("\x00\x01\xff") << 7;
    QTest::newRow("long salt") << QStringLiteral("pw") << QByteArray(200, 's') << 4;
}

void tst_PasswordHash::sameAsQtDigestor()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    // The password goes in as UTF-8 and the result is 32 bytes, the full length of SHA-256.
    // Another encoding in CPasswordHash would show in the row with Chinese text.
    const QByteArray expected =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
    QCOMPARE(CPasswordHash::MakeWithSalt(password, salt, iterations),
             QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                 .arg(iterations)
                 .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(expected.toBase64())));
}

void tst_PasswordHash::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("demo admin") << "Admin@123";
    QTest::newRow("non-latin") << QStringLiteral("密码-Pässwörd");
    // '$' separates the parts of the stored text, so a password containing it must not upset how
    // that text is read.
    QTest::newRow("separator inside") << "a$b$c";
    QTest::newRow("empty") << "";
}

void tst_PasswordHash::roundTrip()
{
    QFETCH(QString, password);
    const QString stored = CPasswordHash::Make(password);
    // Argon2id at libsodium's interactive limits: 64 MiB, 2 passes, one lane.
    QVERIFY2(stored.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")), qPrintable(stored));
    QVERIFY(!CPasswordHash::NeedsRehash(stored));
    // Every string contains the empty one, so the row with the empty password has to be let off
    // this check.
    QVERIFY(!stored.contains(password) || password.isEmpty());
    QVERIFY(CPasswordHash::IsHashForm(stored));
    QVERIFY(CPasswordHash::Verify(password, stored));
    // For the empty password this tries "x", so an empty password's hash must not accept just
    // anything.
    QVERIFY(!CPasswordHash::Verify(password + QStringLiteral("x"), stored));
}

void tst_PasswordHash::freshSaltEachTime()
{
    const QString a = CPasswordHash::Make(QStringLiteral("same"));
    const QString b = CPasswordHash::Make(QStringLiteral("same"));
    // The same password twice: the texts can differ only through the salt, so a fixed salt in
    // Make() would fail here.
    QVERIFY(a != b);
    QVERIFY(CPasswordHash::Verify(QStringLiteral("same"), a));
    QVERIFY(CPasswordHash::Verify(QStringLiteral("same"), b));
    const QString c = CPasswordHash::MakeWithSalt(QStringLiteral("same"), QByteArrayLiteral("0123456789abcdef"), 10);
    // Counting from 0, part 2 is the salt, after the scheme and the rounds. The 16 bytes given
    // must come back as 16 bytes.
    QCOMPARE(QByteArray::fromBase64(c.section(QLatin1Char('$'), 2, 2).toLatin1()).size(), 16);
}

void tst_PasswordHash::malformedNeverMatches_data()
{
    QTest::addColumn<QString>("stored");
    // A true hash of "pw", the password tried on each row. The rows below derived from it have one
    // thing wrong each, so each shows that one check.
    const QString good = CPasswordHash::MakeWithSalt(QStringLiteral("pw"), QByteArrayLiteral("0123456789abcdef"), 10);
    QTest::newRow("plain text") << "pw";
    QTest::newRow("empty") << "";
    QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("pbkdf2-sha256"), QStringLiteral("md5"));
    // The '$' on both sides makes the replacement hit only the rounds, since neither salt nor hash
    // can contain that sign.
    QTest::newRow("zero iterations") << QString(good).replace(QStringLiteral("$10$"), QStringLiteral("$0$"));
    QTest::newRow("bad base64") << good.section(QLatin1Char('$'), 0, 2) + QStringLiteral("$***");
    // "AAAA" decodes to three bytes instead of 32. Comparing only as many bytes as are stored
    // would make such a hash far easier to match.
    QTest::newRow("short hash") << good.section(QLatin1Char('$'), 0, 2) + QStringLiteral("$AAAA");
    QTest::newRow("missing part") << good.section(QLatin1Char('$'), 0, 2);
}

void tst_PasswordHash::malformedNeverMatches()
{
    // The row "plain text" stores the very password that is tried here, so a fallback to comparing
    // the text directly would be found.
    QFETCH(QString, stored);
    QVERIFY(!CPasswordHash::IsHashForm(stored));
    QVERIFY(!CPasswordHash::Verify(QStringLiteral("pw"), stored));
}

// Both stored forms verify; the older one (and Argon2id at other limits)
// asks to be hashed anew.
void tst_PasswordHash::storedFormsVerify_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("rehash");
    QTest::newRow("pbkdf2 of earlier versions")
        << CPasswordHash::MakeWithSalt(QStringLiteral("Admin@123"), QByteArrayLiteral("0123456789abcdef"),
                                       CPasswordHash::kDefaultIterations)
        << true;
    // The limit itself is still accepted; excessiveWorkRefused_data() uses one round more. The two
    // rows together pin the limit from both sides.
    QTest::newRow("pbkdf2 at the limit")
        << CPasswordHash::MakeWithSalt(QStringLiteral("Admin@123"), QByteArrayLiteral("salt"),
                                       CPasswordHash::kMaxPbkdf2Iterations)
        << true;
    QTest::newRow("argon2id now") << CPasswordHash::Make(QStringLiteral("Admin@123")) << false;
    // Argon2id at weaker limits than today's (1 pass, 8 MiB).
    char weaker[crypto_pwhash_STRBYTES];
    // sodium_init() gives 0 the first time, 1 when it has already run and -1 on failure, hence the
    // test for >= 0. It must come before the direct call to the library below.
    QVERIFY(sodium_init() >= 0);
    // 9 is the length of the password, then come 1 pass and the memory in bytes. The result is
    // text ending in a NUL and holds its own salt and limits, which is how it can be verified
    // later.
    QCOMPARE(crypto_pwhash_str(weaker, "Admin@123", 9, 1, 8 * 1024 * 1024), 0);
    QTest::newRow("argon2id weaker limits") << QString::fromLatin1(weaker) << true;
}

void tst_PasswordHash::storedFormsVerify()
{
    QFETCH(QString, stored);
    QFETCH(bool, rehash);
    QVERIFY(CPasswordHash::IsHashForm(stored));
    QCOMPARE(CPasswordHash::NeedsRehash(stored), rehash);
    QVERIFY(CPasswordHash::Verify(QStringLiteral("Admin@123"), stored));
    // Differs only in the case of the first letter, so a comparison that ignored case would be
    // found.
    QVERIFY(!CPasswordHash::Verify(QStringLiteral("admin@123"), stored));
}

// A stored hash asking more work than the limits is refused, not computed
// (10,000,000 PBKDF2 rounds take many seconds; gigabytes of Argon2 memory
// fail or swap). The "genuine" rows are true hashes of the password, so only
// the limit can refuse them.
void tst_PasswordHash::excessiveWorkRefused_data()
{
    QTest::addColumn<QString>("stored");
    const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
    // This and the next are cheap, valid hashes of "pw" that serve as patterns: the rows below
    // change a number in their text without computing the work it asks for.
    const QString pbkdf2 = CPasswordHash::MakeWithSalt(QStringLiteral("pw"), salt, 10);
    const QString argon = CPasswordHash::Make(QStringLiteral("pw"));
    const int over = CPasswordHash::kMaxPbkdf2Iterations + 1;
    QTest::newRow("pbkdf2 genuine above the limit")
        << QStringLiteral("pbkdf2-sha256$%1$%2$%3")
               .arg(over)
               .arg(QString::fromLatin1(salt.toBase64()),
                    QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                           QByteArrayLiteral("pw"), salt, over, 32)
                                            .toBase64()));
    char genuine[crypto_pwhash_STRBYTES];
    QVERIFY(sodium_init() >= 0);
    // Four passes, as the moderate limit is 3. Memory stays at a small 8 MiB, so the passes are
    // the only ground for a refusal.
    QCOMPARE(crypto_pwhash_str(genuine, "pw", 2, crypto_pwhash_OPSLIMIT_MODERATE + 1, 8 * 1024 * 1024), 0);
    QTest::newRow("argon2 genuine, passes above the limit") << QString::fromLatin1(genuine);
    QTest::newRow("pbkdf2 10,000,000 rounds")
        << QString(pbkdf2).replace(QStringLiteral("$10$"), QStringLiteral("$10000000$"));
    // More than 2147483647, the largest int. Reading it must fail and not wrap round to some
    // number within the limit.
    QTest::newRow("pbkdf2 past int") << QString(pbkdf2).replace(QStringLiteral("$10$"), QStringLiteral("$99999999999$"));
    QTest::newRow("argon2 4 GiB") << QString(argon).replace(QStringLiteral("m=65536"), QStringLiteral("m=4194304"));
    // Argon2 counts memory in KiB: 257 * 1024 = 263168. The row above asks 4 * 1024 * 1024 =
    // 4194304 in the same unit.
    QTest::newRow("argon2 257 MiB") << QString(argon).replace(QStringLiteral("m=65536"), QStringLiteral("m=263168"));
    QTest::newRow("argon2 1000 passes") << QString(argon).replace(QStringLiteral("t=2"), QStringLiteral("t=1000"));
    // The largest unsigned 32-bit number. Put into a signed int it would become -1 and slip under
    // a check for the upper limit alone.
    QTest::newRow("argon2 huge passes") << QString(argon).replace(QStringLiteral("t=2"), QStringLiteral("t=4294967295"));
    QTest::newRow("argon2 many lanes") << QString(argon).replace(QStringLiteral("p=1"), QStringLiteral("p=64"));
    QTest::newRow("argon2 zero passes") << QString(argon).replace(QStringLiteral("t=2"), QStringLiteral("t=0"));
    QTest::newRow("argon2i") << QString(argon).replace(QStringLiteral("$argon2id$"), QStringLiteral("$argon2i$"));
    // 19 is 0x13, Argon2 version 1.3, and 16 is 0x10, version 1.0. The two compute different
    // hashes from the same input.
    QTest::newRow("argon2 other version") << QString(argon).replace(QStringLiteral("v=19"), QStringLiteral("v=16"));
    QTest::newRow("argon2 overlong") << argon + QString(200, QLatin1Char('A'));
    // The text starts with '$', so part 0 is empty. Parts 0 to 4 keep the variant, version, limits
    // and salt, and the hash itself is missing.
    QTest::newRow("argon2 cut") << argon.section(QLatin1Char('$'), 0, 4);
}

void tst_PasswordHash::excessiveWorkRefused()
{
    QFETCH(QString, stored);
    // The refusal has to come from reading the text alone, so a caller can tell before any work is
    // done.
    QVERIFY(!CPasswordHash::IsHashForm(stored));
    QVERIFY(!CPasswordHash::Verify(QStringLiteral("pw"), stored));
}

QTEST_APPLESS_MAIN(tst_PasswordHash)
#include "tst_passwordhash.moc"
