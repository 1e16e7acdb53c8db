// The project copy: into "project.zip" through a temporary file, a failed
// copy keeps the old archive, the archive itself copies nothing, and the
// page closed during a copy ends its thread cleanly.
#include "central/centralcontrol_form.h"
#include "central/copyfile_thread.h"

#include "widgets/dialogs/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString& strPath, const QByteArray& data)
{
    QFile f(strPath);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be opened reads as an empty array. The contents expected by the tests are
// never empty, so a lost archive still fails the comparison.
QByteArray readFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_CopyFileThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void copies_data();
    void copies();
    void pageClosedDuringACopy();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString Path(const QString& strName) const { return m_pDir->filePath(strName); }
};

// Runs before every data row, not just every test, so each starts with "old archive" in place
// whatever the row before it did.
void tst_CopyFileThread::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir, which removes its folder with
    // everything in it.
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    QVERIFY(QDir().mkpath(Path(QStringLiteral("project"))));
    QVERIFY(writeFile(Path(QStringLiteral("project/project.zip")), "old archive"));
}

void tst_CopyFileThread::copies_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new archive") << QStringLiteral("new.zip") << true << QByteArray("new archive");
    QTest::newRow("missing source keeps the old") << QStringLiteral("missing.zip") << false << QByteArray("old archive");
    // folder.zip is a directory: it exists, so an existence check alone would let it through, but
    // it cannot be read as a file.
    QTest::newRow("unreadable source keeps the old") << QStringLiteral("folder.zip") << false
                                                     << QByteArray("old archive");
    // Source and target are one file. The call must report success and leave the content alone,
    // where a plain replace could destroy the source first.
    QTest::newRow("the archive itself") << QStringLiteral("project/project.zip") << true << QByteArray("old archive");
    // The path differs as text but leads to the same file, so comparing the strings is not enough.
    QTest::newRow("the archive by another path") << QStringLiteral("project/../project/project.zip") << true
                                                 << QByteArray("old archive");
}

void tst_CopyFileThread::copies()
{
    QFETCH(QString, source);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);
    // Both sources are made for every row; missing.zip is the one name that is never created.
    QVERIFY(writeFile(Path(QStringLiteral("new.zip")), "new archive"));
    QVERIFY(QDir().mkpath(Path(QStringLiteral("folder.zip"))));
    QString strError;
    // CopyInto() is called directly, without a thread, so its result and error text can be checked
    // at once. The error must be empty exactly when the copy succeeds.
    QCOMPARE(CopyFileThread::CopyInto(Path(source), Path(QStringLiteral("project")), &strError), ok);
    QCOMPARE(strError.isEmpty(), ok);
    QCOMPARE(readFile(Path(QStringLiteral("project/project.zip"))), after);
    // No temporary file is left beside it.
    QCOMPARE(QDir(Path(QStringLiteral("project"))).entryList(QDir::Files), QStringList{QStringLiteral("project.zip")});
}

void tst_CopyFileThread::pageClosedDuringACopy()
{
    // A large archive, so that the copy is still running when the page goes.
    QByteArray big(64 * 1024 * 1024, 'x');
    QVERIFY(writeFile(Path(QStringLiteral("big.zip")), big));
    big.clear();
    const QString strProject = Path(QStringLiteral("project"));
    FileDialogs::SetHook([this](const FileDialogs::Request&) { return QStringList{Path(QStringLiteral("big.zip"))}; });
    {
        // The inner block destroys the page at its end while the copy is under way. The spy is
        // declared later and so goes first.
        CentralControlForm oPage;
        oPage.SetProjectDir([strProject] { return strProject + QLatin1Char('/'); });
        QSignalSpy oUnpack(&oPage, &CentralControlForm::sigCanDecompression);
        oPage.OnpbManualImport();
        // Without a running copy the rest would prove nothing about closing in the middle of one.
        QVERIFY(oPage.IsCopying());
    }
    // The hook refers to this object, so it is removed before the test ends.
    FileDialogs::SetHook(nullptr);
    // The copy either ended whole or not at all.
    const qint64 nSize = QFileInfo(Path(QStringLiteral("project/project.zip"))).size();
    // Accepts 67108864 bytes or the old content. A copy cut off at, say, 10 MiB matches neither
    // and fails. The size is tested first, so a finished copy is not read back into memory.
    QVERIFY(nSize == 64 * 1024 * 1024 || readFile(Path(QStringLiteral("project/project.zip"))) == "old archive");
}

QTEST_MAIN(tst_CopyFileThread)
#include "tst_copyfile_thread.moc"
