// Configuration export and import: round trip, secrets, refused archives,
// staging until the next login and the right.

#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/session/session_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/settings/beans_settings.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/core/zipio.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <zip.h>

#include <memory>

namespace {

const char kAdminPwd[] = "123456";

// The passwords are different texts that share the word "Secret", so noPlainPasswordInArchive()
// can look for each one in the entries and for the common part in the raw file.
CStartupParam sampleStartup()
{
    CStartupParam p;
    p.nAutoLogin = 1;
    p.bWinAutoLogin = 1;
    p.strWinUser = "winuser";
    p.strWinPassword = "Win-Secret-1";
    p.strServerIp = "127.0.0.1";
    p.nPort = 9000;
    p.strUser = "admin";
    p.strPassword = "Admin-Secret-2";
    return p;
}

CEmailParam sampleMail()
{
    CEmailParam p;
    p.strSmtpServer = "smtp.example.org";
    p.strMailUser = "watch";
    p.strMailPassword = "Mail-Secret-3";
    return p;
}

// Gives a marker text instead of failing, so a comparison with the expected password shows at once
// that the sealed text did not open. ClearTextDecrypt() returns 0 on success.
std::string opened(const std::string& sealed)
{
    std::string plain;
    return CCommonUtil::ClearTextDecrypt(sealed, plain) == 0 ? plain : std::string("<does not open>");
}

// One archive member as a test wants it written. The defaults give an ordinary, unencrypted file.
// The password is a borrowed pointer and must live until writeZip() returns, which string literals
// do.
struct Entry
{
    QString name;
    QByteArray data;
    quint32 externalAttr = 0;
    const char* password = nullptr;
};

// Written with minizip itself: attributes and passwords as given.
bool writeZip(const QString& file, const QList<Entry>& entries)
{
    // APPEND_STATUS_CREATE starts a new archive, so an existing file of that name is overwritten
    // rather than extended.
    zipFile zip = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // Once an entry fails, the short circuit below skips the minizip calls for the entries after
    // it, and the loop runs out without writing more.
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = 2026;
        info.tmz_date.tm_mday = 1;
        info.external_fa = e.externalAttr;
        // minizip wants the CRC of the plain data before writing only for encrypted entries. It is
        // passed for each entry, and a null password leaves it unused.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size()));
        // The negative window size asks for raw deflate without a zlib header, which is the form a
        // zip entry holds.
        ok = ok
             && zipOpenNewFileInZip3_64(zip, e.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                        e.password, crc, 0)
                    == ZIP_OK
             && zipWriteInFileInZip(zip, e.data.constData(), unsigned(e.data.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose() stands before ok, so the handle is released and the file finished even when an
    // entry failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Reads with the service's own reader, while writeZip() writes with minizip. Only name and data
// are carried over: attributes and password fall back to the defaults of Entry, so a list written
// again gives plain entries unless a test changes them.
QList<Entry> readZip(const QString& file)
{
    QList<Entry> out;
    CZipReader zip(file);
    QList<CZipReader::Entry> entries;
    zip.Entries(entries);
    for (const CZipReader::Entry& entry : entries) {
        QByteArray data;
        zip.ReadEntry(entry.name, 1 << 26, data);
        out.append({entry.name, data});
    }
    return out;
}

// Callers change one default at a time: version 2 goes with the usual format, and format "x" goes
// with version 1. The refusal is thereby tied to the one value that differs.
QByteArray manifestOf(const QList<int>& types, int version = 1, const char* format = "wallclient-sysconfig")
{
    QJsonArray a;
    for (int t : types)
        a.append(t);
    return QJsonDocument(QJsonObject{{"format", format}, {"version", version}, {"types", a}}).toJson();
}

} // namespace

// QtTest calls init() and cleanup() around each data row, so a row gets its own demo site, service
// start and admin session, and nothing stored or staged by one row reaches the next. Functions
// ending in _data supply the rows for the test of the same name.
class tst_SettingsArchive : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTripAppliedAtNextLogin();
    void noPlainPasswordInArchive();
    void otherWorkstationKeepsOwnSecrets();
    void refused_data();
    void refused();
    void folderThatCannotBeMade();
    void hostilePathsChangeNothing_data();
    void hostilePathsChangeNothing();
    void soundAndFoldersOfThisWorkstationTaken();
    void operatorRefused_data();
    void operatorRefused();

private:
    bool loginAdmin() { return m_svc->SessionLogin("127.0.0.1", 9000, "admin", kAdminPwd, LOGIN_FORM_SERVER, "") == 0; }
    // The path is built from m_dir at the time of the call, so a test that changes the demo site
    // has to ask again for the same name.
    QString file(const QString& name) const { return m_dir->path() + QStringLiteral("/") + name; }
    // A valid archive of this installation, its entries.
    QList<Entry> exported();
    // The exported archive with the given keys of records changed.
    QList<Entry> exportedWith(const QList<QPair<int, QPair<QString, QJsonValue>>>& changes);
};

// The order is fixed: the service starts on the demo site, and the login needs the running
// service. Tests begin as admin because an export or import by the operator is refused.
void tst_SettingsArchive::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QVERIFY(loginAdmin());
}

void tst_SettingsArchive::cleanup()
{
    LeaveDemoSite();
}

// Leaves base.zip in the test folder as a side effect. refused() and operatorRefused() import that
// file later, and noPlainPasswordInArchive() reads its raw bytes. A failed export gives an empty
// list, which callers check before they go on.
QList<Entry> tst_SettingsArchive::exported()
{
    const QString out = file(QStringLiteral("base.zip"));
    if (m_svc->ExportSysConfig(out) != SVC_OK)
        return {};
    return readZip(out);
}

// Each change is a record number with a key and its new value: {3, {"downloadPath", x}} sets
// downloadPath in records/3.json. An existing key is replaced, the other keys stay, and several
// changes to one record add up.
QList<Entry> tst_SettingsArchive::exportedWith(const QList<QPair<int, QPair<QString, QJsonValue>>>& changes)
{
    QList<Entry> entries = exported();
    for (Entry& e : entries) {
        QJsonObject o = QJsonDocument::fromJson(e.data).object();
        for (const auto& c : changes)
            if (e.name == QStringLiteral("records/%1.json").arg(c.first))
                o.insert(c.second.first, c.second.second);
        // Entries outside records/, such as the manifest, keep their exact bytes. Records are
        // written back even when no change named them, which may alter their layout but not their
        // values.
        if (e.name.startsWith(QLatin1String("records/")))
            e.data = QJsonDocument(o).toJson();
    }
    return entries;
}

namespace {

// Every folder below root, relative to it.
QStringList folderTree(const QString& root)
{
    QStringList out;
    // Links are listed but not followed, since the FollowSymlinks flag is absent. Otherwise the
    // etclink folder of hostilePathsChangeNothing() would pull the whole of /etc into the list.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so two lists can be compared only after sorting.
    out.sort();
    return out;
}

bool writeFile(const QString& file, const QByteArray& data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray waveHeader()
{
    // The length 16 is given because the text holds zero bytes, at which a plain conversion would
    // stop. With the 28 zero bytes the header has 44 bytes, and the size field 0x24 is 36, which
    // is 44 less the first 8.
    return QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(28, '\0');
}

} // namespace

void tst_SettingsArchive::roundTripAppliedAtNextLogin()
{
    // Starts from the stored record, not from a fresh object, so the fields the test leaves alone
    // hold real values when the whole record is compared at the end.
    CVideoParam video;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    video.nStreamType = 1;
    video.nTransProtocol = 1;
    CWallParam wall;
    wall.bSelWndOnTop = 1;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, wall), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));
    const QString out = file(QStringLiteral("cfg.zip"));
    QCOMPARE(m_svc->ExportSysConfig(out), int(SVC_OK));
    // The export must not leave a .part file beside the finished archive.
    QVERIFY(!QFileInfo::exists(out + QStringLiteral(".part")));
    const QList<Entry> entries = readZip(out);
    // The manifest and 13 records, the same 13 types that refused() lists for its changed
    // manifests.
    QCOMPARE(entries.size(), 14);

    // Changed after the export; the import brings the exported values back.
    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_VIDEO), int(SVC_OK));
    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_WALL), int(SVC_OK));
    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_EMAIL), int(SVC_OK));
    QCOMPARE(m_svc->ImportSysConfig(out), int(SVC_OK));
    // Until the next login the running client keeps its values.
    CVideoParam v;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, v), int(SVC_OK));
    // 10 is the value the reset put back. The archive holds 1, so reading 10 here shows that the
    // import has been staged and not yet applied.
    QCOMPARE(v.nStreamType, 10);
    // Logging out and in again is the step that applies the staged archive, so the reads below
    // must come after it.
    QCOMPARE(m_svc->SessionLogout(), int(SVC_OK));
    QVERIFY(loginAdmin());
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, v), int(SVC_OK));
    QVERIFY(v == video);
    CWallParam w;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_WALL, w), int(SVC_OK));
    QCOMPARE(w.bSelWndOnTop, 1);
    CEmailParam e;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, e), int(SVC_OK));
    // The password is read back sealed, so it has to be opened before it can be compared with the
    // plain text.
    QCOMPARE(opened(e.strMailPassword), sampleMail().strMailPassword);
    CStartupParam s;
    // The startup record was not reset after the export, so this checks that an imported password
    // of the same installation still opens to the same text.
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, s), int(SVC_OK));
    QCOMPARE(opened(s.strWinPassword), sampleStartup().strWinPassword);
}

void tst_SettingsArchive::noPlainPasswordInArchive()
{
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));
    const QList<Entry> entries = exported();
    QVERIFY(!entries.isEmpty());
    // Looks at the unpacked data, since compression could hide a plain password from a search of
    // the file itself.
    for (const Entry& e : entries)
        for (const char* secret : {"Win-Secret-1", "Admin-Secret-2", "Mail-Secret-3"})
            QVERIFY2(!e.data.contains(secret), qPrintable(e.name));
    // The raw file is searched as well, which covers names, headers and whatever lies outside the
    // entries.
    QFile raw(file(QStringLiteral("base.zip")));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("Secret"));
}

void tst_SettingsArchive::otherWorkstationKeepsOwnSecrets()
{
    // An archive of another data folder (another installation key).
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));
    const QString foreign = file(QStringLiteral("foreign.zip"));
    QCOMPARE(m_svc->ExportSysConfig(foreign), int(SVC_OK));
    // The bytes are taken into memory now because the archive lies in the folder of the first demo
    // site, which the next line gives up.
    const QByteArray bytes = [&] { QFile f(foreign); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    LeaveDemoSite();
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QVERIFY(loginAdmin());
    // This workstation's values differ from the archive in both passwords and in nAutoLogin (0
    // here, 1 there), so the final checks can tell for each field whether it was taken or kept.
    CStartupParam mine = sampleStartup();
    mine.strWinPassword = "Mine-Win";
    mine.nAutoLogin = 0;
    CEmailParam mail = sampleMail();
    mail.strMailPassword = "Mine-Mail";
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, mine), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, mail), int(SVC_OK));
    // Same name as before, but below the folder of the new demo site, so the archive has to be
    // written there again.
    const QString here = file(QStringLiteral("foreign.zip"));
    {
        // The enclosing block closes the file, and so flushes it, before the import reads it.
        QFile f(here);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    svc_test::StartLogCapture();
    QCOMPARE(m_svc->ImportSysConfig(here), int(SVC_OK));
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // Level and text must match on one and the same line; two lines that each meet one condition
    // do not count.
    bool warned = false;
    for (const svc_test::LogLine& l : lines)
        warned = warned || (l.level == 3 && l.text.contains(QStringLiteral("another workstation")));
    QVERIFY(warned);
    QCOMPARE(m_svc->SessionLogout(), int(SVC_OK));
    QVERIFY(loginAdmin());
    CStartupParam s;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, s), int(SVC_OK));
    QCOMPARE(s.nAutoLogin, 1);                      // taken from the archive
    QCOMPARE(opened(s.strWinPassword), std::string("Mine-Win"));  // kept
    CEmailParam e;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, e), int(SVC_OK));
    QCOMPARE(opened(e.strMailPassword), std::string("Mine-Mail"));
}

// The number picks the case in refused() that damages the valid archive. A new row needs a case
// there, otherwise the archive stays valid and the expected refusal does not come. Row 12 has no
// case because its file is written without writeZip().
void tst_SettingsArchive::refused_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("zip slip") << 0;
    QTest::newRow("absolute entry") << 1;
    QTest::newRow("link entry") << 2;
    QTest::newRow("unknown entry") << 3;
    QTest::newRow("repeated entry") << 4;
    QTest::newRow("entry over 1 MiB") << 5;
    QTest::newRow("more than 32 entries") << 6;
    QTest::newRow("encrypted entry") << 7;
    QTest::newRow("malformed record") << 8;
    QTest::newRow("record out of range") << 9;
    QTest::newRow("newer version") << 10;
    QTest::newRow("another format") << 11;
    QTest::newRow("not a zip") << 12;
    QTest::newRow("missing field") << 13;
    QTest::newRow("more than 4 MiB in all") << 14;
}

void tst_SettingsArchive::refused()
{
    QFETCH(int, fault);
    QList<Entry> entries = exported();
    QVERIFY(!entries.isEmpty());
    // Returns a reference into entries, which holds only until the list is next appended to, so
    // each case uses it at once. An unknown name gives the first entry, so the names asked for
    // must be in the export.
    auto at = [&](const QString& name) -> Entry& {
        for (Entry& e : entries)
            if (e.name == name)
                return e;
        return entries.first();
    };
    const QByteArray video = at(QStringLiteral("records/0.json")).data;
    switch (fault) {
    case 0: entries.append({QStringLiteral("records/../../evil.json"), "{}"}); break;
    case 1: entries.append({QStringLiteral("/tmp/evil.json"), "{}"}); break;
    // The upper 16 bits of the external attributes hold the Unix mode. Octal 0120000 marks a
    // symbolic link and 0777 are its permissions.
    case 2: at(QStringLiteral("records/1.json")).externalAttr = 0120777u << 16; break;
    case 3: entries.append({QStringLiteral("records/99.json"), "{}"}); break;
    // The second entry has the same content as the first, so both are valid records and the
    // repeated name is what remains to refuse.
    case 4: entries.append({QStringLiteral("records/0.json"), video}); break;
    // 1048577 blanks, one more than 1 MiB, before a valid record. JSON allows leading blanks, so
    // the size is the only thing wrong.
    case 5: at(QStringLiteral("records/16.json")).data = QByteArray((1 << 20) + 1, ' ') + "{\"selWndOnTop\":1}"; break;
    case 6:
        // 14 exported entries and these 20 make 34, above the limit of 32.
        for (int i = 0; i < 20; ++i)
            entries.append({QStringLiteral("extra/%1").arg(i), "x"});
        break;
    case 7: at(QStringLiteral("records/16.json")).password = "pw"; break;
    case 8: at(QStringLiteral("records/16.json")).data = "{\"selWndOnTop\":"; break;
    // Well-formed JSON with a known key; only the value is outside what the flag may hold.
    case 9: at(QStringLiteral("records/16.json")).data = "{\"selWndOnTop\":5}"; break;
    // Lists the exported types unchanged, so the version is the difference that counts.
    case 10: at(QStringLiteral("manifest.json")).data = manifestOf({0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 14, 16, 17}, 2); break;
    case 11: at(QStringLiteral("manifest.json")).data = manifestOf({0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 14, 16, 17}, 1, "x"); break;
    case 13: at(QStringLiteral("records/16.json")).data = "{}"; break;
    case 14:
        // Five records of 1000002 bytes make 5000010, above 4 MiB (4194304), while each one stays
        // below the 1 MiB limit (1048576). So the total is tested and not the single size.
        for (int i = 0; i < 5; ++i)
            at(QStringLiteral("records/%1.json").arg(i)).data = QByteArray(1000000, ' ') + "{}";
        break;
    default: break;
    }
    // Something staged before stays as it was.
    QCOMPARE(m_svc->ImportSysConfig(file(QStringLiteral("base.zip"))), int(SVC_OK));
    const QString bad = file(QStringLiteral("bad.zip"));
    // Bytes that begin like a zip entry but hold no archive cannot come from writeZip(), so this
    // file is written by hand.
    if (fault == 12) {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04 not really");
    } else {
        QVERIFY(writeZip(bad, entries));
    }
    CWallParam wall;
    wall.bSelWndOnTop = 0;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, wall), int(SVC_OK));
    // Taken after the good import and the wall change, so a difference found afterwards points to
    // the refused import.
    const QByteArray before = svc_test::StoreFingerprint();
    QCOMPARE(m_svc->ImportSysConfig(bad), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc_test::StoreFingerprint(), before);
    // /tmp is shared with other programs, so a file of this name counts only in the row whose
    // archive names it.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evil.json")) || fault != 1);
    // Unpacked below the test folder, records/../../evil.json would end up here: one step up
    // leaves records, the second leaves the folder.
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/../evil.json")));
}

void tst_SettingsArchive::folderThatCannotBeMade()
{
    QList<Entry> entries = exported();
    QVERIFY(!entries.isEmpty());
    // Kept to compare with later: its path is what the client must still use after the login.
    CSnapshotParam mine;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, mine), int(SVC_OK));
    // A file where the folder should be.
    QFile blocker(file(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (Entry& e : entries) {
        if (e.name != QLatin1String("records/2.json"))
            continue;
        QJsonObject o = QJsonDocument::fromJson(e.data).object();
        o.insert(QStringLiteral("path"), file(QStringLiteral("blocker/pictures/")));
        // The count marks the record as taken. Together with the path checked at the end it shows
        // that only the folder falls back to this workstation's own, while the rest of the record
        // is applied.
        o.insert(QStringLiteral("count"), 7);
        e.data = QJsonDocument(o).toJson();
    }
    const QString in = file(QStringLiteral("folder.zip"));
    QVERIFY(writeZip(in, entries));
    QCOMPARE(m_svc->ImportSysConfig(in), int(SVC_OK));
    QCOMPARE(m_svc->SessionLogout(), int(SVC_OK));
    QVERIFY(loginAdmin());
    CSnapshotParam s;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SNAPSHOT, s), int(SVC_OK));
    QCOMPARE(s.nSnapCount, 7);
    QCOMPARE(s.strSavePath, mine.strSavePath);
}

// The key and value go into the record of the given type, and the reason is text that the log must
// hold. "<dir>" stands for the test folder, which is not known before the test runs.
void tst_SettingsArchive::hostilePathsChangeNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sound /etc/shadow") << int(SYSCFG_ALARM) << "file" << "/etc/shadow" << "no WAVE file";
    QTest::newRow("sound /dev/zero") << int(SYSCFG_ALARM) << "motionFile" << "/dev/zero" << "no regular file";
    QTest::newRow("sound ../../x.wav") << int(SYSCFG_ALARM) << "otherFile" << "../../x.wav" << "no absolute path";
    QTest::newRow("sound named .wav, no WAVE") << int(SYSCFG_ALARM) << "inputFile" << "<dir>/fake.wav"
                                               << "no WAVE file";
    QTest::newRow("sound a folder") << int(SYSCFG_ALARM) << "tamperFile" << "<dir>/" << "no regular file";
    QTest::newRow("download /etc/cron.d/") << int(SYSCFG_RECORD) << "downloadPath" << "/etc/cron.d/"
                                           << "system folder";
    QTest::newRow("download under /usr/lib") << int(SYSCFG_RECORD) << "downloadPath" << "/usr/lib/wallclient-archive-check/"
                                             << "system folder";
    // The path itself lies in the test folder and leads to /etc only through the link, so the
    // check has to resolve links before it judges the place.
    QTest::newRow("local records under /etc by a link") << int(SYSCFG_RECORD) << "localPath" << "<dir>/etclink/wallclient-archive-check/"
                                                        << "system folder";
    QTest::newRow("later record out of range") << int(SYSCFG_ALARM) << "before" << "-1" << "not valid";
}

void tst_SettingsArchive::hostilePathsChangeNothing()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QVERIFY(writeFile(file(QStringLiteral("fake.wav")), "not a sound at all"));
    QVERIFY(QFile::link(QStringLiteral("/etc"), file(QStringLiteral("etclink"))));
    value.replace(QLatin1String("<dir>"), m_dir->path());
    // The column holds text, but "before" is a number in the record. Turning "-1" into the number
    // -1 makes its range the fault, not its type.
    const QJsonValue v = key == QLatin1String("before") ? QJsonValue(value.toInt()) : QJsonValue(value);
    // The snapshot folder (record 2) is checked before the hostile record.
    const QString made = file(QStringLiteral("made/by/import/"));
    // Two changes in one archive: an acceptable new snapshot folder and the hostile value. The
    // folder must not appear either, so the import has to refuse before it acts on any record.
    const QList<Entry> entries = exportedWith({{int(SYSCFG_SNAPSHOT), {QStringLiteral("path"), made}},
                                               {type, {key, v}}});
    const QString in = file(QStringLiteral("hostile.zip"));
    QVERIFY(writeZip(in, entries));
    // Taken after the helper files, the link and the archive are in place, so only the import can
    // make a difference to the tree.
    const QStringList tree = folderTree(m_dir->path());
    const QByteArray before = svc_test::StoreFingerprint();
    svc_test::StartLogCapture();
    QCOMPARE(m_svc->ImportSysConfig(in), int(SVC_ERR_INVALID_PARAM));
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // A folder made in a system tree is taken away again before the check.
    const bool systemMade = QDir().rmdir(QStringLiteral("/usr/lib/wallclient-archive-check"))
                            || QDir().rmdir(QStringLiteral("/etc/wallclient-archive-check"));
    // rmdir() succeeds only on an existing empty folder, so true means that the import had made
    // one of the two.
    QVERIFY(!systemMade);
    QCOMPARE(folderTree(m_dir->path()), tree);
    QVERIFY(!QFileInfo::exists(made));
    QCOMPARE(svc_test::StoreFingerprint(), before);
    // The record number and the reason must stand in one line, so the log tells which record was
    // refused and why.
    bool told = false;
    for (const svc_test::LogLine& l : lines)
        told = told || (l.text.contains(QStringLiteral("record %1").arg(type)) && l.text.contains(reason));
    QVERIFY2(told, qPrintable(reason));
}

void tst_SettingsArchive::soundAndFoldersOfThisWorkstationTaken()
{
    // The upper-case extension belongs to the test: such a file must be accepted when its content
    // begins as a WAVE file does.
    const QString sound = file(QStringLiteral("bell.WAV"));
    QVERIFY(writeFile(sound, waveHeader()));
    const QString downloads = file(QStringLiteral("new/downloads/"));
    const QList<Entry> entries = exportedWith({{int(SYSCFG_ALARM), {QStringLiteral("motionFile"), sound}},
                                               {int(SYSCFG_RECORD), {QStringLiteral("downloadPath"), downloads}}});
    const QString in = file(QStringLiteral("good.zip"));
    QVERIFY(writeZip(in, entries));
    QCOMPARE(m_svc->ImportSysConfig(in), int(SVC_OK));
    // The import alone must not make the folder; at this point the archive is only staged.
    QVERIFY(!QFileInfo::exists(downloads));
    QCOMPARE(m_svc->SessionLogout(), int(SVC_OK));
    QVERIFY(loginAdmin());
    CAlarmParam a;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_ALARM, a), int(SVC_OK));
    QCOMPARE(QString::fromStdString(a.strMotionDetectSound), sound);
    CRecordCfgParam r;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, r), int(SVC_OK));
    QCOMPARE(r.strDownloadPath, downloads);
}

void tst_SettingsArchive::operatorRefused_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("export") << false;
    QTest::newRow("import") << true;
}

void tst_SettingsArchive::operatorRefused()
{
    QFETCH(bool, import);
    const QString in = file(QStringLiteral("base.zip"));
    // Runs while admin is still logged in, so base.zip is a valid archive and the later refusal of
    // the import comes from the missing right.
    QVERIFY(!exported().isEmpty());
    QCOMPARE(m_svc->SessionLogout(), int(SVC_OK));
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, ""), 0);
    const QByteArray before = svc_test::StoreFingerprint();
    const QString out = file(QStringLiteral("op.zip"));
    QCOMPARE(import ? m_svc->ImportSysConfig(in) : m_svc->ExportSysConfig(out), int(SVC_ERR_NO_PERMISSION));
    QVERIFY(!QFileInfo::exists(out));
    QCOMPARE(svc_test::StoreFingerprint(), before);
    // The refusal is in the operation log under the operator's name.
    unsigned count = 0;
    // The query makes the selection that LogGetElement() then reads, so the two calls belong
    // together in this order.
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
    QVERIFY(!lines.empty());
    // The newest line is expected at the front. Code 241 stands for the import and 240 for the
    // export.
    QCOMPARE(lines.front().nLogCode, import ? 241 : 240);
    QCOMPARE(lines.front().nResult, int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(lines.front().strUserName, std::string("operator"));
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_SettingsArchive)
#include "tst_settings_archive.moc"
