// FileDialogs: the folder a dialog starts in, and the chooser parented to
// and stacked above the dialog that opens it.
#include "widgets/dialogs/file_dialogs.h"

#include "framework/dialog_look.h"
#include "framework/dialogtitle.h"

#include "../demo_service.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/core_testseam.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Three of the tests put a hook in the chooser's place, which records the request and gives the
// answer at once. Two let the real QFileDialog open and close it from a zero timer.
class TstFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void startFolder_data();
    void startFolder();
    void snapshotsFromSettings();
    void chooserAboveBypassingOpener_data();
    void chooserAboveBypassingOpener();
    void startsInLastFolderOfKind_data();
    void startsInLastFolderOfKind();
    void saveAddsTheExtension();
    void lastFoldersKeptInTheDataFolder();

private:
    // The data folder the demo service runs on. It is kept apart from m_oUser, the folder that
    // plays the user's own choice, and both are removed with the test object.
    QTemporaryDir m_oData;
    QTemporaryDir m_oUser;
};

void TstFileDialogs::initTestCase()
{
    QVERIFY(m_oData.isValid());
    QVERIFY(m_oUser.isValid());
    // The service has to run before the tests: snapshotsFromSettings reads and writes its
    // settings, and lastFoldersKeptInTheDataFolder comes back to this same path.
    QCOMPARE(demo_service::StartOnDemoSite(m_oData.path()), 0);
}

void TstFileDialogs::cleanupTestCase()
{
    demo_service::Drop();
}

void TstFileDialogs::cleanup()
{
    // Qt Test calls this after each test function and each data row. The hooks capture locals of
    // their test by reference, so none may outlive it, and a folder remembered from one row would
    // change where the next one starts.
    FileDialogs::SetHook(FileDialogs::Hook());
    FileDialogs::ForgetLastFolders();
}

void TstFileDialogs::startFolder_data()
{
    QTest::addColumn<QString>("strDir");
    // True when the given folder itself has to be used; false when StartFolder has to fall back on
    // the user folder of the kind.
    QTest::addColumn<bool>("bKept");
    const QString strProgram = QCoreApplication::applicationDirPath();
    QTest::newRow("user folder kept") << m_oUser.path() << true;
    QTest::newRow("user folder with slash kept") << m_oUser.path() + QLatin1Char('/') << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("missing folder") << m_oUser.path() + QStringLiteral("/gone") << false;
    QTest::newRow("relative") << QStringLiteral("snapshots") << false;
    QTest::newRow("program folder") << strProgram << false;
    // For a program folder /x/bin this gives /x/bin/../bin: another text for the same folder,
    // which a plain comparison of strings would let through.
    QTest::newRow("program folder by another path")
        << strProgram + QStringLiteral("/../") + QFileInfo(strProgram).fileName() << false;
}

void TstFileDialogs::startFolder()
{
    QFETCH(QString, strDir);
    QFETCH(bool, bKept);
    // Whatever goes in, the result has to end in a slash, exist, and lie outside the program's
    // folder. These checks hold for the kept rows and the fallback rows alike.
    const QString strStart = FileDialogs::StartFolder(strDir, FileDialogs::Documents);
    QVERIFY(strStart.endsWith(QLatin1Char('/')));
    QVERIFY(QDir(strStart).exists());
    // The slash ends the prefix at a folder name: /x/bin/ matches /x/bin/sub/ but not /x/binary/.
    const QString strProgram = QDir(QCoreApplication::applicationDirPath()).canonicalPath() + QLatin1Char('/');
    QVERIFY2(!strStart.startsWith(strProgram), qPrintable(strStart));
    // Both kept rows expect the same text, the canonical path with one slash, whether or not the
    // input ended in one.
    if (bKept)
        QCOMPARE(strStart, QDir(m_oUser.path()).canonicalPath() + QLatin1Char('/'));
    else
        QCOMPARE(strStart, FileDialogs::UserFolder(FileDialogs::Documents));
}

void TstFileDialogs::snapshotsFromSettings()
{
    CSnapshotParam oParam;
    // The whole parameter is read first, so that writing it back changes the save path and leaves
    // the other fields as they were.
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam), 0);
    oParam.strSavePath = m_oUser.path() + QLatin1Char('/');
    // The setting is not put back, so tests that run later see this snapshot folder. They compare
    // with UserFolder() or pass a folder of their own.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_SNAPSHOT, oParam), 0);
    const QString strUser = QDir(m_oUser.path()).canonicalPath() + QLatin1Char('/');
    QCOMPARE(FileDialogs::UserFolder(FileDialogs::Snapshots), strUser);
    QCOMPARE(FileDialogs::StartFolder(QString(), FileDialogs::Snapshots), strUser);

    // The hook copies the request out, since its argument is a reference that need not last beyond
    // the call. The empty list it returns stands for a chooser closed without a choice.
    FileDialogs::Request oSeen;
    FileDialogs::SetHook([&oSeen](const FileDialogs::Request& oRequest) {
        oSeen = oRequest;
        return QStringList();
    });
    QDialog oOpener;
    // With an empty folder passed in, the request has to carry the folder from the settings,
    // already resolved.
    FileDialogs::OpenFiles(&oOpener, QStringLiteral("t"), QString(), FileDialogs::Snapshots, QStringLiteral("*.jpg"));
    QCOMPARE(oSeen.pParent, &oOpener);
    QCOMPARE(oSeen.eMode, FileDialogs::OpenMany);
    QCOMPARE(oSeen.strDir, strUser);
}

void TstFileDialogs::chooserAboveBypassingOpener_data()
{
    QTest::addColumn<bool>("bBypass");
    QTest::newRow("opener bypasses the window manager") << true;
    QTest::newRow("ordinary opener") << false;
}

void TstFileDialogs::chooserAboveBypassingOpener()
{
    QFETCH(bool, bBypass);
    QDialog oOpener;
    // A window that bypasses the manager is not stacked by it, so an ordinary chooser could end up
    // beneath. The chooser is expected to take the same bypass flag and to stay on top; for an
    // ordinary opener both flags stay off.
    if (bBypass)
        oOpener.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    oOpener.show();
    QWidget* pSeenParent = nullptr;
    Qt::WindowFlags eFlags;
    QString strDir;
    QString strTitle;
    // OpenFile does not return until its chooser is closed, so the look at the chooser is queued
    // beforehand and runs in the chooser's own event loop. Without the reject() at its end the
    // test would hang.
    QTimer::singleShot(0, [&]() {
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            if (auto* pDlg = qobject_cast<QFileDialog*>(pTop)) {
                // The application's top level list holds hidden windows too; the one being shown
                // is wanted.
                if (!pDlg->isVisible())
                    continue;
                pSeenParent = pDlg->parentWidget();
                // If there is no title bar, strTitle stays empty and the last comparison fails,
                // instead of a null pointer being used here.
                if (DialogTitle* pTitle = DialogLook::TitleOf(pDlg))
                    strTitle = pTitle->GetTitle();
                eFlags = pDlg->windowFlags();
                strDir = pDlg->directory().absolutePath();
                pDlg->reject();
            }
        }
    });
    const QString strChosen = FileDialogs::OpenFile(&oOpener, QStringLiteral("t"), m_oUser.path(),
                                                    FileDialogs::Snapshots, QStringLiteral("*.jpg"));
    QVERIFY(strChosen.isEmpty());
    QCOMPARE(pSeenParent, &oOpener);
    QCOMPARE(eFlags.testFlag(Qt::X11BypassWindowManagerHint), bBypass);
    QCOMPARE(eFlags.testFlag(Qt::WindowStaysOnTopHint), bBypass);
    // Both sides are made canonical, as the temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QDir(strDir).canonicalPath(), QDir(m_oUser.path()).canonicalPath());
    // The program's frameless look with its own title bar.
    QVERIFY(eFlags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(strTitle, QStringLiteral("t"));
}

void TstFileDialogs::startsInLastFolderOfKind_data()
{
    // The folder kind travels as an int, which Qt Test can store as it is, and is cast back in the
    // test.
    QTest::addColumn<int>("eSecondKind");
    QTest::addColumn<QString>("strSecondFilter");
    QTest::addColumn<bool>("bInLast");
    QTest::newRow("same kind and filter") << int(FileDialogs::Documents) << QStringLiteral("Records(*.csv)") << true;
    // The folder is remembered by kind and pattern. "Records(*.csv)" and "*.CSV" share one entry,
    // since neither the words nor the letter case count.
    QTest::newRow("same pattern, other words") << int(FileDialogs::Documents) << QStringLiteral("*.CSV") << true;
    QTest::newRow("other file type") << int(FileDialogs::Documents) << QStringLiteral("Pictures(*.jpg)") << false;
    QTest::newRow("other folder kind") << int(FileDialogs::Snapshots) << QStringLiteral("Records(*.csv)") << false;
}

void TstFileDialogs::startsInLastFolderOfKind()
{
    QFETCH(int, eSecondKind);
    QFETCH(QString, strSecondFilter);
    QFETCH(bool, bInLast);
    // A folder for this row alone, because the test deletes it further down.
    QTemporaryDir oChosen;
    QVERIFY(oChosen.isValid());
    const QString strChosenDir = QDir(oChosen.path()).canonicalPath();
    QStringList lstStarts;
    // Notes where each chooser would have started and answers with the same file every time, so
    // the first save is what makes strChosenDir the last folder of Documents and csv.
    FileDialogs::SetHook([&](const FileDialogs::Request& oRequest) {
        lstStarts << oRequest.strDir;
        return QStringList{strChosenDir + QStringLiteral("/out.csv")};
    });
    QWidget oOpener;
    FileDialogs::SaveFile(&oOpener, QStringLiteral("t"), QStringLiteral("out"), FileDialogs::Documents,
                          QStringLiteral("Records(*.csv)"));
    const auto eKind = FileDialogs::Folder(eSecondKind);
    FileDialogs::SaveFile(&oOpener, QStringLiteral("t"), QStringLiteral("out"), eKind, strSecondFilter);
    QCOMPARE(lstStarts.size(), 2);
    // The first chooser starts in a user folder, never in the program's or
    // the bare home folder.
    QCOMPARE(lstStarts.at(0), FileDialogs::UserFolder(FileDialogs::Documents));
    QVERIFY(QDir(lstStarts.at(0)).canonicalPath() != QDir(QDir::homePath()).canonicalPath());
    // With "Pictures(*.jpg)" as the second filter there is no entry yet, so the start is
    // UserFolder(Documents) and not strChosenDir.
    QCOMPARE(lstStarts.at(1), bInLast ? strChosenDir + QLatin1Char('/') : FileDialogs::UserFolder(eKind));
    // A folder that went away is not offered again.
    oChosen.remove();
    FileDialogs::SaveFile(&oOpener, QStringLiteral("t"), QStringLiteral("out"), FileDialogs::Documents,
                          QStringLiteral("Records(*.csv)"));
    // value(2) gives an empty string if the third save did not reach the hook, so the comparison
    // fails where at(2) would assert.
    QCOMPARE(lstStarts.value(2), FileDialogs::UserFolder(FileDialogs::Documents));
}

// The last folders are kept in the present data folder's settings: another
// data folder has its own, and the first keeps its folders.
void TstFileDialogs::lastFoldersKeptInTheDataFolder()
{
    QTemporaryDir oChosen;
    QTemporaryDir oOtherData;
    QVERIFY(oChosen.isValid() && oOtherData.isValid());
    const QString strChosenDir = QDir(oChosen.path()).canonicalPath();
    FileDialogs::SetHook([&](const FileDialogs::Request&) {
        return QStringList{strChosenDir + QStringLiteral("/out.csv")};
    });
    QWidget oOpener;
    const auto fSave = [&oOpener]() {
        FileDialogs::SaveFile(&oOpener, QStringLiteral("t"), QStringLiteral("out"), FileDialogs::Documents,
                              QStringLiteral("Records(*.csv)"));
    };
    // Asks with the bare pattern, while fSave uses the filter with words; both mean the same
    // entry.
    const auto fLast = []() { return FileDialogs::LastFolder(FileDialogs::Documents, QStringLiteral("*.csv")); };
    fSave();
    QCOMPARE(fLast(), strChosenDir + QLatin1Char('/'));

    svc_test::SetDataPath(oOtherData.path() + QLatin1Char('/'));
    // Read before the second save, which gives this data folder an entry of its own.
    const QString strNone = fLast();
    fSave();
    // Reads the file directly, not through FileDialogs, to show that the entry reached the disk.
    // It is stored without the final slash that LastFolder adds.
    const QSettings oOther(oOtherData.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    const QString strStored = oOther.value(QStringLiteral("LastFolder/%1_csv").arg(int(FileDialogs::Documents))).toString();
    // Called while the other data folder is the present one; the last check shows that the first
    // folder's entry survives it.
    FileDialogs::ForgetLastFolders();
    svc_test::SetDataPath(m_oData.path() + QLatin1Char('/'));
    // The checks wait until the data path is back. A failing QCOMPARE returns at once and would
    // leave the later tests on a folder deleted at the end of this one.
    QCOMPARE(strNone, QString());
    QCOMPARE(strStored, strChosenDir);
    QCOMPARE(fLast(), strChosenDir + QLatin1Char('/'));
}

QTEST_MAIN(TstFileDialogs)

// A name typed without ".csv" is saved with it, the chooser asking before
// it replaces a file of that name.
void TstFileDialogs::saveAddsTheExtension()
{
    QString strSuffix;
    // Queued before SaveFile for the same reason as in chooserAboveBypassingOpener: the call
    // blocks until the chooser is rejected.
    QTimer::singleShot(0, [&]() {
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            if (auto* pDlg = qobject_cast<QFileDialog*>(pTop)) {
                if (!pDlg->isVisible())
                    continue;
                // QFileDialog appends its default suffix to a name without one, so "Alarm Records"
                // becomes "Alarm Records.csv". The suffix has to be taken from the filter without
                // star or dot.
                strSuffix = pDlg->defaultSuffix();
                pDlg->reject();
            }
        }
    });
    QDialog oOpener;
    oOpener.show();
    FileDialogs::SaveFile(&oOpener, QStringLiteral("Export To"), QStringLiteral("Alarm Records"),
                          FileDialogs::Documents, QStringLiteral("Alarm Records(*.csv)"));
    QCOMPARE(strSuffix, QStringLiteral("csv"));
}
#include "tst_file_dialogs.moc"
