/*
 * Seals texts and opens them again through the two function pairs of CCommonUtil, and follows the
 * key behind them from its creation to its reuse after a restart. The tests share process-wide
 * state: the data path, the keys remembered by CSecretBox and the keyring functions. init()
 * therefore gives each test a fresh data folder, and cleanup() undoes what the test set. Calling
 * CSecretBox::ForgetKeys() stands for a restart, after which the key must come from its file or
 * the keyring again.
 */
#include "svc/commonutil.h"
#include "svc/core/secretbox.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>

// Lets std::string serve as a QtTest column type. The macro has to stand outside any namespace and
// before the first use of the type in a table.
Q_DECLARE_METATYPE(std::string)

namespace {

using Crypt = int (*)(const std::string&, std::string&);

// One sealing function with its opening counterpart, so that a test can loop over both pairs; the
// name appears in failure messages.
struct Pair
{
    const char* name;
    Crypt seal;
    Crypt open;
};

const Pair kPairs[] = {
    {"ClearText", &CCommonUtil::ClearTextEncrypt, &CCommonUtil::ClearTextDecrypt},
    {"Encrypt", &CCommonUtil::Encrypt, &CCommonUtil::Decrypt},
};

// Returns the permission bits alone: a regular file's 0100600 becomes 0600. A file that cannot be
// examined gives -1, which matches no expected mode.
int fileMode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

} // namespace

class tst_Secret : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void emptyStaysEmpty();
    void sealedFormIsFreshAndOpaque();
    void alreadySealedLeftAsItIs();
    void rejected_data();
    void rejected();
    void otherInstallationsKeyFails();
    void keyFileMadeOnceAndReused();
    void damagedKeyFileIsNotReplaced();
    void looseKeyFileModeIsTightened();
    void nothingSecretIsLogged();
    void keyLiesOutsideTheDataFolder();
    void copiedDataFolderKeepsItsSecretsSealed();
    void earlierKeyFileMovedOut();
    void keyring_data();
    void keyring();

private:
    void useDataDir(QTemporaryDir& dir);
    // The folder of the running test, replaced for each test and each data row.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The data folder of the data functions, which run outside init().
    std::unique_ptr<QTemporaryDir> m_base;
};

void tst_Secret::useDataDir(QTemporaryDir& dir)
{
    // QTemporaryDir::path() has no slash at its end, so one is added. Remembered keys are not
    // dropped here; a test that wants the key read again calls ForgetKeys() itself.
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
}

void tst_Secret::initTestCase()
{
    // QtTest calls a data function before init(), and rejected_data() already seals a text, so a
    // valid folder must exist by then.
    m_base.reset(new QTemporaryDir);
    QVERIFY(m_base->isValid());
    useDataDir(*m_base);
}

void tst_Secret::cleanupTestCase()
{
    CSecretBox::ForgetKeys();
    svc_test::SetDataPath(QString());
    m_base.reset();
}

void tst_Secret::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    useDataDir(*m_dir);
}

void tst_Secret::cleanup()
{
    // The functions set by keyring() hold references to its local variables, so they must be gone
    // before the next test seals anything. cleanup() also runs after a failed comparison has left
    // the test early.
    CSecretBox::SetKeyringForTests(nullptr, nullptr);
    CSecretBox::ForgetKeys();
    // The path leaves the test's folder before that folder is deleted, so the next data function
    // finds an existing one.
    useDataDir(*m_base);
    m_dir.reset();
}

void tst_Secret::roundTrip_data()
{
    QTest::addColumn<std::string>("plain");
    QTest::newRow("ascii") << std::string("Admin@123");
    QTest::newRow("one byte") << std::string("x");
    QTest::newRow("utf-8") << std::string("密码-Pässwörd");
    // The prefix stands in the middle here: such a text is still plain and has to be sealed like
    // any other.
    QTest::newRow("looks like the prefix later") << std::string("abc enc1:xyz");
    // The explicit length 5 keeps both NULs; without it the text would be just "a".
    QTest::newRow("embedded nul") << std::string("a\0b\0c", 5);
    QTest::newRow("long") << std::string(4096, 'k');
    QTest::newRow("blanks around") << std::string("  spaced  ");
}

void tst_Secret::roundTrip()
{
    QFETCH(std::string, plain);
    for (const Pair& p : kPairs) {
        // Only opened starts as "junk", so an open that reports success without writing its output
        // is noticed.
        std::string sealed, opened = "junk";
        QCOMPARE(p.seal(plain, sealed), 0);
        QVERIFY2(sealed.rfind("enc1:", 0) == 0, p.name);
        QVERIFY(sealed != plain);
        QCOMPARE(p.open(sealed, opened), 0);
        QCOMPARE(opened, plain);
    }
    // Both pairs share one stored form.
    std::string a, b;
    QCOMPARE(CCommonUtil::Encrypt(plain, a), 0);
    QCOMPARE(CCommonUtil::ClearTextDecrypt(a, b), 0);
    QCOMPARE(b, plain);
}

void tst_Secret::emptyStaysEmpty()
{
    // Empty text succeeds in both directions and stays empty, without prefix or nonce, so a caller
    // can store an unset password as it is. The "junk" shows that the output is really cleared.
    for (const Pair& p : kPairs) {
        std::string out = "junk";
        QCOMPARE(p.seal(std::string(), out), 0);
        QCOMPARE(out, std::string());
        out = "junk";
        QCOMPARE(p.open(std::string(), out), 0);
        QCOMPARE(out, std::string());
    }
}

void tst_Secret::sealedFormIsFreshAndOpaque()
{
    const std::string plain = "TopSecret-Password";
    std::string a, b;
    QCOMPARE(CCommonUtil::ClearTextEncrypt(plain, a), 0);
    QCOMPARE(CCommonUtil::ClearTextEncrypt(plain, b), 0);
    QVERIFY(a != b);    // a fresh nonce each time
    QVERIFY(a.find(plain) == std::string::npos);
    // substr(5) drops the five characters of "enc1:" and leaves the base64 part.
    const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(a.substr(5)));
    // For these 18 characters that makes 24 + 16 + 18 = 58 bytes. The ciphertext is as long as the
    // plain text, so the stored form reveals the length of the secret.
    QCOMPARE(raw.size(), int(24 + 16 + plain.size()));  // nonce | MAC | ciphertext
    QVERIFY(!raw.contains(QByteArray::fromStdString(plain)));
}

void tst_Secret::alreadySealedLeftAsItIs()
{
    std::string sealed, again, twice;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Secret", sealed), 0);
    // Sealing a sealed text returns it unchanged, so saving a value twice does not wrap it twice.
    // One opening is then enough to get the plain text back.
    QCOMPARE(CCommonUtil::ClearTextEncrypt(sealed, again), 0);
    QCOMPARE(again, sealed);
    QCOMPARE(CCommonUtil::Encrypt(sealed, twice), 0);
    QCOMPARE(twice, sealed);
    std::string plain;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(again, plain), 0);
    QCOMPARE(plain, std::string("Secret"));
}

void tst_Secret::rejected_data()
{
    std::string good;
    QVERIFY(CCommonUtil::ClearTextEncrypt("Secret-1234", good) == 0);
    // "Secret-1234" has 11 characters, so raw holds 51 bytes: the nonce at 0 to 23, the MAC at 24
    // to 39 and the ciphertext from 40 on. The indexes below rely on this layout.
    QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(good.substr(5)));

    auto sealedOf = [](const QByteArray& bytes) { return "enc1:" + bytes.toBase64().toStdString(); };
    QByteArray flippedCipher = raw;
    // XOR with a single bit changes the byte whatever its value, so the altered text differs from
    // the good one in each run.
    flippedCipher[flippedCipher.size() - 1] = char(flippedCipher.at(flippedCipher.size() - 1) ^ 0x01);
    QByteArray flippedNonce = raw;
    flippedNonce[0] = char(flippedNonce.at(0) ^ 0x80);
    QByteArray flippedMac = raw;
    flippedMac[24] = char(flippedMac.at(24) ^ 0x10);

    QTest::addColumn<std::string>("stored");
    QTest::newRow("ciphertext bit flipped") << sealedOf(flippedCipher);
    QTest::newRow("nonce bit flipped") << sealedOf(flippedNonce);
    QTest::newRow("tag bit flipped") << sealedOf(flippedMac);
    QTest::newRow("truncated") << sealedOf(raw.left(raw.size() - 1));
    // Nonce and MAC take 40 bytes together; 39 is the longest input that cannot hold both.
    QTest::newRow("shorter than nonce and tag") << sealedOf(raw.left(39));
    QTest::newRow("extended") << sealedOf(raw + QByteArray("x"));
    QTest::newRow("prefix alone") << std::string("enc1:");
    QTest::newRow("not base64") << std::string("enc1:@@@@not*base64");
    QTest::newRow("other version") << std::string("enc2:") + good.substr(5);
    QTest::newRow("plain text") << std::string("Secret-1234");
}

void tst_Secret::rejected()
{
    QFETCH(std::string, stored);
    for (const Pair& p : kPairs) {
        // A refused text must also empty the output, so that a caller who overlooks the result
        // code does not go on with an old value.
        std::string out = "junk";
        QVERIFY2(p.open(stored, out) != 0, p.name);
        QCOMPARE(out, std::string());
    }
}

void tst_Secret::otherInstallationsKeyFails()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Secret", sealed), 0);
    QTemporaryDir other;
    QVERIFY(other.isValid());
    // ForgetKeys() is deliberately not called: even with the first key still remembered, the other
    // folder must not get to use it. Going back to the first folder then opens the text again, so
    // the failed attempt has spoiled nothing.
    useDataDir(other);
    std::string out = "junk";
    QVERIFY(CCommonUtil::ClearTextDecrypt(sealed, out) != 0);
    QCOMPARE(out, std::string());
    useDataDir(*m_dir);
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(out, std::string("Secret"));
}

void tst_Secret::keyFileMadeOnceAndReused()
{
    const QString keyFile = CSecretBox::KeyFilePath();
    QCOMPARE(QFileInfo(keyFile).fileName(), QStringLiteral("secret.key"));
    // A fresh folder has no key yet; the first sealing creates it.
    QVERIFY(!QFile::exists(keyFile));
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Keep me", sealed), 0);
    QVERIFY(QFile::exists(keyFile));
    QCOMPARE(QFileInfo(keyFile).size(), qint64(32));
    QCOMPARE(fileMode(keyFile), 0600);
    QFile f(keyFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray key = f.readAll();
    f.close();

    // A restart: nothing remembered in memory, the file is read again.
    CSecretBox::ForgetKeys();
    std::string out;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(out, std::string("Keep me"));
    // Opening the same QFile again reads from the start. Equal bytes prove that the restart took
    // over the existing key rather than writing a new one.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), key);
    QVERIFY(!QFile::exists(keyFile + QStringLiteral(".tmp")));
}

void tst_Secret::damagedKeyFileIsNotReplaced()
{
    const QString keyFile = CSecretBox::KeyFilePath();
    QFile f(keyFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Nine bytes instead of the 32 of a key. Overwriting the file would take away the last chance
    // to restore the old key, and all texts sealed with it would be lost, so sealing has to fail
    // too.
    f.write("too short");
    f.close();
    std::string out = "junk";
    QVERIFY(CCommonUtil::ClearTextEncrypt("Secret", out) != 0);
    QCOMPARE(out, std::string());
    out = "junk";
    // The 60 bytes are more than the 40 of nonce and MAC, so the text is not refused for being too
    // short.
    QVERIFY(CCommonUtil::ClearTextDecrypt("enc1:" + QByteArray(60, 'a').toBase64().toStdString(), out) != 0);
    QCOMPARE(out, std::string());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("too short"));
}

void tst_Secret::looseKeyFileModeIsTightened()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Secret", sealed), 0);
    const QString keyFile = CSecretBox::KeyFilePath();
    QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0644) == 0);
    // Without this the remembered key would be used and the file, with its loosened mode, might
    // not be looked at again.
    CSecretBox::ForgetKeys();
    std::string out;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(fileMode(keyFile), 0600);
}

void tst_Secret::nothingSecretIsLogged()
{
    svc_test::StartLogCapture();
    std::string sealed, out;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Hunter2-Secret", sealed), 0);
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    std::string tampered = sealed;
    // The 14 characters give 24 + 16 + 14 = 54 bytes, which is 72 base64 characters without
    // padding, so the third from the end carries data. Choosing between 'A' and 'B' guarantees a
    // change.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    QVERIFY(CCommonUtil::ClearTextDecrypt(tampered, out) != 0);
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QVERIFY(!log.isEmpty());    // the key file's creation is logged
    for (const svc_test::LogLine& line : log) {
        QVERIFY2(!line.text.contains(QStringLiteral("Hunter2")), qPrintable(line.text));
        // Twelve base64 characters after the prefix are the first nine bytes of the nonce, enough
        // to recognise the sealed text in a log line.
        QVERIFY2(!line.text.contains(QString::fromStdString(sealed.substr(5, 12))), qPrintable(line.text));
    }
}

void tst_Secret::keyLiesOutsideTheDataFolder()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Secret", sealed), 0);
    const QString keyFile = CSecretBox::KeyFilePath();
    QVERIFY(QFile::exists(keyFile));
    // The slash at the end keeps a neighbouring folder whose name merely begins the same from
    // counting as inside.
    QVERIFY(!QFileInfo(keyFile).absoluteFilePath().startsWith(QFileInfo(m_dir->path()).absoluteFilePath() + "/"));
    QCOMPARE(fileMode(keyFile), 0600);
    QCOMPARE(fileMode(QFileInfo(keyFile).path()), 0700);
    QVERIFY(!QFile::exists(CSecretBox::LegacyKeyFilePath()));
}

// The data folder copied elsewhere (another workstation): its sealed texts
// do not open there.
void tst_Secret::copiedDataFolderKeepsItsSecretsSealed()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Copied secret", sealed), 0);
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    // Hidden files are copied too, so a key kept anywhere among the folder's files would come
    // along and the opening below would succeed.
    for (const QFileInfo& info : QDir(m_dir->path()).entryInfoList(QDir::Files | QDir::Hidden))
        QVERIFY(QFile::copy(info.absoluteFilePath(), copy.filePath(info.fileName())));
    useDataDir(copy);
    CSecretBox::ForgetKeys();
    std::string out = "junk";
    QVERIFY(CCommonUtil::ClearTextDecrypt(sealed, out) != 0);
    QCOMPARE(out, std::string());
    // At home it still opens.
    useDataDir(*m_dir);
    CSecretBox::ForgetKeys();
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(out, std::string("Copied secret"));
}

// A data folder of an earlier version with its key beside the database:
// the key moves out and what it sealed still opens.
void tst_Secret::earlierKeyFileMovedOut()
{
    // A fixed pattern instead of a random key: finding it in the new place shows that the old key
    // was moved and not replaced by a new one.
    const QByteArray key(32, '\x5a');
    {
        // The inner block closes the file, which writes its bytes to disk before the sealing below
        // looks for the key.
        QFile f(CSecretBox::LegacyKeyFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(key);
    }
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Earlier secret", sealed), 0);
    QVERIFY(!QFile::exists(CSecretBox::LegacyKeyFilePath()));
    QFile moved(CSecretBox::KeyFilePath());
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), key);
    CSecretBox::ForgetKeys();
    std::string out;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(out, std::string("Earlier secret"));
}

void tst_Secret::keyring_data()
{
    // A lookupRc of -1 means there is no keyring; 0 lets the lookup search the store. The third
    // row has a keyring that answers but refuses to store, and there the key must end up in the
    // file as it does without a keyring.
    QTest::addColumn<int>("lookupRc");
    QTest::addColumn<bool>("takes");
    QTest::addColumn<bool>("inKeyring");
    QTest::newRow("keyring answers") << 0 << true << true;
    QTest::newRow("no keyring") << -1 << false << false;
    QTest::newRow("keyring refuses the key") << 0 << false << false;
}

void tst_Secret::keyring()
{
    QFETCH(int, lookupRc);
    QFETCH(bool, takes);
    QFETCH(bool, inKeyring);
    std::map<QString, std::string> store;
    // The lookup answers -1 for no keyring, 0 for no entry and 1 for a key found. In the first row
    // the empty store gives 0, the new key is stored under its folder, and the lookup after
    // ForgetKeys() gives 1.
    CSecretBox::SetKeyringForTests(
        [&](const QString& folder, std::string& key) {
            if (lookupRc < 0)
                return -1;
            auto it = store.find(folder);
            if (it == store.end())
                return 0;
            key = it->second;
            return 1;
        },
        [&](const QString& folder, const std::string& key) {
            if (takes)
                store[folder] = key;
            return takes;
        });
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Keyring secret", sealed), 0);
    QCOMPARE(int(store.size()), inKeyring ? 1 : 0);
    if (inKeyring)
        QCOMPARE(int(store.begin()->second.size()), 32);
    // The key lies in one place only: a key taken by the keyring leaves no file behind, a refused
    // one does.
    QCOMPARE(QFile::exists(CSecretBox::KeyFilePath()), !inKeyring);
    QVERIFY(!QFile::exists(CSecretBox::LegacyKeyFilePath()));
    // From here the key has to come from where it was kept, the store or the file, or the sealed
    // text would not open.
    CSecretBox::ForgetKeys();
    std::string out;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, out), 0);
    QCOMPARE(out, std::string("Keyring secret"));
}

QTEST_GUILESS_MAIN(tst_Secret)
#include "tst_secret.moc"
