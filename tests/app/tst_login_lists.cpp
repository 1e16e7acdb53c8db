/*
 * Checks the stored server list and the language, logo and region choices of the login, without
 * opening a window. Before each test init() supplies a new temporary folder and the path of an ini
 * file in it. The history tests go through ServerHistory on one side and through Raw() and
 * SetRaw() on the other, so both the returned list and the stored "$"-joined text are compared.
 * The language and region tests call static LanguageList functions, partly from data tables and
 * partly on files written to that folder.
 */
#include "app/login/language_list.h"
#include "app/login/server_history.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QImage>
#include <QtTest>

class tst_LoginLists : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void historyAddKeepsOrderAndDedupes();
    void historyEmptyAndSeparatorRefused();
    void historyRemoveTwins();
    void historyRemoveLast();
    void historyKeepsEmptyParts();

    void languageCode_data();
    void languageCode();
    void languageListOnlyUsableFiles();
    void logoStyles();
    void regions_data();
    void regions();

private:
    QString Raw() const;
    void SetRaw(const QString& strValue) const;

    QScopedPointer<QTemporaryDir> m_pDir;
    // Only a path: init() does not create the file, so a history test starts with no ini file
    // unless it calls SetRaw().
    QString m_strIni;
};

// QtTest calls this before each test function and each data row. reset() deletes the previous
// folder, so no server or language file carries over.
void tst_LoginLists::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_strIni = m_pDir->filePath(QStringLiteral("config.ini"));
}

QString tst_LoginLists::Raw() const
{
    // A missing key gives an empty string, so Raw() can't tell an absent entry from an empty one.
    QSettings settings(m_strIni, QSettings::IniFormat);
    return settings.value(QStringLiteral("Login/Servers")).toString();
}

void tst_LoginLists::SetRaw(const QString& strValue) const
{
    // The local QSettings writes its change to the file when it is destroyed on return, so a
    // ServerHistory created afterwards finds the value.
    QSettings settings(m_strIni, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Login/Servers"), strValue);
}

void tst_LoginLists::historyAddKeepsOrderAndDedupes()
{
    ServerHistory history(m_strIni);
    QVERIFY(history.Load().isEmpty());
    QVERIFY(history.Add(QStringLiteral("10.0.0.1")));
    QCOMPARE(Raw(), QStringLiteral("10.0.0.1")); // no "$" before the first
    QVERIFY(history.Add(QStringLiteral("vms.example.com")));
    // False here means that nothing was added, and the entry keeps its first place instead of
    // moving to the end.
    QVERIFY(!history.Add(QStringLiteral("10.0.0.1"))); // already listed: unchanged
    QVERIFY(history.Add(QStringLiteral("VMS.example.com"))); // case-sensitive
    QCOMPARE(Raw(), QStringLiteral("10.0.0.1$vms.example.com$VMS.example.com"));
    QCOMPARE(history.Load(),
             QStringList({QStringLiteral("10.0.0.1"), QStringLiteral("vms.example.com"),
                          QStringLiteral("VMS.example.com")}));
}

void tst_LoginLists::historyEmptyAndSeparatorRefused()
{
    ServerHistory history(m_strIni);
    QVERIFY(!history.Add(QString()));
    QVERIFY(!history.Add(QStringLiteral("a$b"))); // would split into two entries
    QVERIFY(history.Load().isEmpty());
    // Two outcomes are accepted: no file was created at all, or there is one without any server in
    // it.
    QVERIFY(!QFile::exists(m_strIni) || Raw().isEmpty());
}

void tst_LoginLists::historyRemoveTwins()
{
    // Written raw because Add() refuses a server already listed. Remove() must take out both twins
    // in one call, so three entries become one.
    SetRaw(QStringLiteral("10.0.0.1$10.0.0.2$10.0.0.1"));
    ServerHistory history(m_strIni);
    QCOMPARE(history.Load().size(), 3);
    QVERIFY(history.Remove(QStringLiteral("10.0.0.1")));
    QCOMPARE(Raw(), QStringLiteral("10.0.0.2"));
    QVERIFY(!history.Remove(QStringLiteral("10.0.0.9"))); // absent: file untouched
    QCOMPARE(Raw(), QStringLiteral("10.0.0.2"));
}

void tst_LoginLists::historyRemoveLast()
{
    SetRaw(QStringLiteral("10.0.0.2"));
    ServerHistory history(m_strIni);
    // Removing the only entry must leave a list that loads as empty. Splitting an empty string at
    // "$" would give one empty entry, and the next Add() must not put a "$" in front either.
    QVERIFY(history.Remove(QStringLiteral("10.0.0.2")));
    QVERIFY(history.Load().isEmpty());
    QVERIFY(history.Add(QStringLiteral("10.0.0.3")));
    QCOMPARE(Raw(), QStringLiteral("10.0.0.3"));
}

void tst_LoginLists::historyKeepsEmptyParts()
{
    // Add() never stores an empty part, but a file may hold one. Loading keeps it, so "a$$b" gives
    // three entries and not two.
    SetRaw(QStringLiteral("a$$b"));
    ServerHistory history(m_strIni);
    QCOMPARE(history.Load(), QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

void tst_LoginLists::languageCode_data()
{
    // A valid code is two to eight ASCII letters. The rows sit on both sides of each limit: 2 and
    // 8 letters pass, 1 and 9 fail.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Eng") << "Eng" << true;
    QTest::newRow("Chs") << "Chs" << true;
    QTest::newRow("two letters") << "de" << true;
    QTest::newRow("eight letters") << "Abcdefgh" << true;
    QTest::newRow("one letter") << "E" << false;
    QTest::newRow("nine letters") << "Abcdefghi" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../../x" << false;
    QTest::newRow("slash") << "En/g" << false;
    QTest::newRow("digit") << "Eng1" << false;
    QTest::newRow("underscore") << "zh_CN" << false;
    // This letter counts as one in Unicode, so a check by QChar::isLetter() alone would let it
    // through.
    QTest::newRow("non-ascii letter") << QString::fromUtf8("Émg") << false;
}

void tst_LoginLists::languageCode()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(LanguageList::IsValidCode(code), valid);
}

void tst_LoginLists::languageListOnlyUsableFiles()
{
    // The file is closed when the lambda ends, so its content is on disk before Build() looks at
    // it.
    auto write = [this](const QString& strName, const QByteArray& data) {
        QFile file(m_pDir->filePath(strName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    write(QStringLiteral("lang_Eng.qm"), "qm-data");
    write(QStringLiteral("lang_Chs.qm"), "qm-data");
    write(QStringLiteral("lang_Fra.qm"), QByteArray()); // empty: not offered
    QVERIFY(QDir().mkpath(m_pDir->filePath(QStringLiteral("x"))));
    write(QStringLiteral("x/lang_.qm"), "qm-data");

    const std::map<std::string, std::string> mapLanguage{
        {"Chs", "简体中文"}, {"Eng", "English"}, {"Fra", "Français"}, {"Deu", "Deutsch"}, // no file
        {"../x/lang_", "bad"},                                                          // not a code
    };
    const QList<LanguageEntry> lst = LanguageList::Build(mapLanguage, m_pDir->path());
    // Of five entries two are left. std::map sorts its keys, so Chs comes before Eng whatever the
    // order in the initializer.
    QCOMPARE(lst.size(), 2);
    QCOMPARE(lst.at(0).strCode, QStringLiteral("Chs"));
    QCOMPARE(lst.at(0).strName, QString::fromUtf8("简体中文"));
    QCOMPARE(lst.at(1).strCode, QStringLiteral("Eng"));
    QCOMPARE(lst.at(1).strName, QStringLiteral("English"));
}

void tst_LoginLists::logoStyles()
{
    // Compared character by character, including the four spaces after the brace. Chs has its own
    // file name, and a code without a logo, such as Fra, gives an empty style.
    QCOMPARE(LanguageList::LoginLogoStyle(QStringLiteral("Chs")),
             QStringLiteral("LoginDlg #logo{    background-image:url(res/custom/login-logo.png);}"));
    QCOMPARE(LanguageList::LoginLogoStyle(QStringLiteral("Eng")),
             QStringLiteral("LoginDlg #logo{    background-image:url(res/custom/logo_Eng.png);}"));
    QVERIFY(LanguageList::LoginLogoStyle(QStringLiteral("Fra")).isEmpty());
    QVERIFY(LanguageList::FrameLogoStyle(QStringLiteral("Chs")).contains(QStringLiteral("res/custom/mainFrame_logo.png")));
    QVERIFY(LanguageList::FrameLogoStyle(QStringLiteral("Eng")).contains(QStringLiteral("res/custom/logo_Eng.png")));
    QVERIFY(LanguageList::FrameLogoStyle(QStringLiteral("Fra")).isEmpty());
    // The Chinese edition's login logo carries no Latin product word: right
    // of the emblem it is empty; the English one writes it there.
    auto inkRightOfEmblem = [](const char* pszFile) {
        // Reads the picture from the source tree, so the result does not depend on the working
        // folder.
        const QImage img(QStringLiteral(WC_SOURCE_DIR "/resources/res/custom/") + QLatin1String(pszFile));
        // Counts the pixels from column 44 to the right edge that are not fully transparent.
        int nInk = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 44; x < img.width(); ++x)
                nInk += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
        // A picture that fails to load has no pixels and would count as 0, just what the Chinese
        // logo must give. The -1 makes that case fail.
        return img.isNull() ? -1 : nInk;
    };
    QCOMPARE(inkRightOfEmblem("login-logo.png"), 0);
    QVERIFY(inkRightOfEmblem("logo_Eng.png") > 50);
}

void tst_LoginLists::regions_data()
{
    QTest::addColumn<bool>("intlOnly");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QList<int>>("codes");
    // Holds a region code, not a list position: in the Chinese edition the list is {1, 0} and code
    // 0 is selected, so the index is 1.
    QTest::addColumn<int>("selectedCode");
    // With only the international region on offer, the Chs edition can't select code 0 and falls
    // to 1.
    QTest::newRow("international only") << true << "Chs" << QList<int>{1} << 1;
    QTest::newRow("Chinese edition") << false << "Chs" << QList<int>{1, 0} << 0;
    QTest::newRow("English edition") << false << "Eng" << QList<int>{1, 0} << 1;
    QTest::newRow("case-sensitive") << false << "chs" << QList<int>{1, 0} << 1;
}

void tst_LoginLists::regions()
{
    QFETCH(bool, intlOnly);
    QFETCH(QString, edition);
    QFETCH(QList<int>, codes);
    QFETCH(int, selectedCode);
    // Starts out of range, so the check below fails if Regions() leaves it unset.
    int nSelected = -1;
    const QList<RegionEntry> lst = LanguageList::Regions(intlOnly, edition, nSelected);
    QList<int> got;
    for (const RegionEntry& r : lst)
        got << r.nCode;
    QCOMPARE(got, codes);
    // Must come before lst.at(nSelected), which needs a valid index.
    QVERIFY(nSelected >= 0 && nSelected < lst.size());
    QCOMPARE(lst.at(nSelected).nCode, selectedCode);
    QCOMPARE(lst.at(0).strText, QStringLiteral("International"));
}

// Creates a QCoreApplication, which is enough for QSettings and QImage. A test that needs widgets
// or QPixmap can't run under it.
QTEST_GUILESS_MAIN(tst_LoginLists)
#include "tst_login_lists.moc"
