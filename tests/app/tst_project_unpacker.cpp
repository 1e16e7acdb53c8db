// The main window's project unpacking: a run unpacks and settles; a run
// asked for during one follows it once; the window is shown after the last
// run when asked and still hidden; a run lasts until its end is heard
// through the thread's sig_Ended; a failed run reports and settles too.

#include "app/frame/project_unpacker.h"
#include "app/startup/decomprefile_thread.h"

#include "project_zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray readFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_ProjectUnpacker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aRunUnpacksAndSettles();
    void aRunAskedDuringOneFollowsOnce();
    void showAfterUnpack_data();
    void showAfterUnpack();
    void aRunLastsUntilItsEndIsHeard();
    void failedRunReportsAndSettles_data();
    void failedRunReportsAndSettles();

private:
    // The unpacker's signals in order, the outcomes with what they carry.
    void Watch();
    QString Zip(const QString& strName) const { return m_strProject + strName; }

    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strProject;
    bool m_bHidden = true;
    std::unique_ptr<ProjectUnpacker> m_pUnpacker;
    QStringList m_lstLog;
};

void tst_ProjectUnpacker::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_strProject = project_zip::OldProject(m_pDir->path(), QStringLiteral("index.html"));
    QVERIFY(!m_strProject.isEmpty());
    m_bHidden = true;
    m_pUnpacker = std::make_unique<ProjectUnpacker>([this] { return m_bHidden; });
    m_lstLog.clear();
    Watch();
}

void tst_ProjectUnpacker::cleanup()
{
    m_pUnpacker.reset();
    m_pDir.reset();
}

void tst_ProjectUnpacker::Watch()
{
    ProjectUnpacker* p = m_pUnpacker.get();
    connect(p, &ProjectUnpacker::sig_Unpacked, this, [this](const QDateTime& dt) {
        m_lstLog << QStringLiteral("unpacked ") + DecompreFileThread::TimeText(dt);
    });
    connect(p, &ProjectUnpacker::sig_Failed, this, [this](const QString& strError, bool bOverLimit) {
        m_lstLog << (strError.isEmpty() ? QStringLiteral("failed without a reason")
                                        : bOverLimit ? QStringLiteral("refused") : QStringLiteral("failed"));
    });
    connect(p, &ProjectUnpacker::sig_QueuedRunStarts, this, [this] { m_lstLog << QStringLiteral("queued starts"); });
    connect(p, &ProjectUnpacker::sig_Settled, this, [this] { m_lstLog << QStringLiteral("settled"); });
    connect(p, &ProjectUnpacker::sig_ShowWindow, this, [this] { m_lstLog << QStringLiteral("show"); });
    connect(p, &ProjectUnpacker::sig_RunEnded, this, [this] { m_lstLog << QStringLiteral("ended"); });
}

void tst_ProjectUnpacker::aRunUnpacksAndSettles()
{
    QVERIFY(project_zip::Write(Zip(QStringLiteral("project.zip")), {{"build/index.html", "new"}}));
    const QString strTime = DecompreFileThread::TimeText(QFileInfo(Zip(QStringLiteral("project.zip"))).lastModified());
    QSignalSpy oEnded(m_pUnpacker.get(), &ProjectUnpacker::sig_RunEnded);
    m_pUnpacker->Start(Zip(QStringLiteral("project.zip")), m_strProject);
    QVERIFY(m_pUnpacker->IsRunning());
    QVERIFY(oEnded.wait(10000));
    QCOMPARE(m_lstLog, (QStringList{QStringLiteral("unpacked ") + strTime, "settled", "ended"}));
    QVERIFY(!m_pUnpacker->IsRunning());
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("new"));
}

// Asks while a run is in progress make one more run, of the paths given
// last, after it; the project settles once, after that run.
void tst_ProjectUnpacker::aRunAskedDuringOneFollowsOnce()
{
    QVERIFY(project_zip::Write(Zip(QStringLiteral("a.zip")), {{"build/index.html", "first"}}));
    QVERIFY(project_zip::Write(Zip(QStringLiteral("b.zip")), {{"build/index.html", "second"}}));
    const QString strTimeA = DecompreFileThread::TimeText(QFileInfo(Zip(QStringLiteral("a.zip"))).lastModified());
    const QString strTimeB = DecompreFileThread::TimeText(QFileInfo(Zip(QStringLiteral("b.zip"))).lastModified());
    QSignalSpy oEnded(m_pUnpacker.get(), &ProjectUnpacker::sig_RunEnded);
    m_pUnpacker->Start(Zip(QStringLiteral("a.zip")), m_strProject);
    m_pUnpacker->Start(Zip(QStringLiteral("a.zip")), m_strProject);
    m_pUnpacker->Start(Zip(QStringLiteral("b.zip")), m_strProject);
    QVERIFY(m_pUnpacker->IsQueued());
    QTRY_COMPARE_WITH_TIMEOUT(oEnded.size(), 2, 10000);
    QTest::qWait(100); // no third run
    QCOMPARE(m_lstLog, (QStringList{QStringLiteral("unpacked ") + strTimeA, "queued starts", "ended",
                                    QStringLiteral("unpacked ") + strTimeB, "settled", "ended"}));
    QVERIFY(!m_pUnpacker->IsRunning() && !m_pUnpacker->IsQueued());
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("second"));
}

void tst_ProjectUnpacker::showAfterUnpack_data()
{
    QTest::addColumn<bool>("hidden");  // the window when the runs end
    QTest::addColumn<bool>("queued");  // one more run asked during the first
    QTest::addColumn<QStringList>("log");
    const QStringList one{"unpacked", "settled", "show", "ended"};
    QTest::newRow("hidden") << true << false << one;
    QTest::newRow("shown meanwhile") << false << false << QStringList{"unpacked", "settled", "ended"};
    QTest::newRow("after the queued run") << true << true
                                          << (QStringList{"unpacked", "queued starts", "ended"} + one);
}

void tst_ProjectUnpacker::showAfterUnpack()
{
    QFETCH(bool, hidden);
    QFETCH(bool, queued);
    QFETCH(QStringList, log);
    QVERIFY(project_zip::Write(Zip(QStringLiteral("project.zip")), {{"build/index.html", "new"}}));
    m_bHidden = hidden;
    QSignalSpy oEnded(m_pUnpacker.get(), &ProjectUnpacker::sig_RunEnded);
    m_pUnpacker->StartThenShow(Zip(QStringLiteral("project.zip")), m_strProject);
    if (queued)
        m_pUnpacker->Start(Zip(QStringLiteral("project.zip")), m_strProject);
    QTRY_COMPARE_WITH_TIMEOUT(oEnded.size(), queued ? 2 : 1, 10000);
    for (QString& strLine : m_lstLog) {
        if (strLine.startsWith(QLatin1String("unpacked ")))
            strLine = QStringLiteral("unpacked");
    }
    QCOMPARE(m_lstLog, log);
    if (!hidden)
        return;
    // Shown once: a later run shows nothing.
    m_lstLog.clear();
    m_pUnpacker->Start(Zip(QStringLiteral("project.zip")), m_strProject);
    QTRY_COMPARE_WITH_TIMEOUT(oEnded.size(), queued ? 3 : 2, 10000);
    QCOMPARE(m_lstLog.size(), 3);
    QVERIFY(!m_lstLog.contains(QStringLiteral("show")));
}

// The thread has ended but its end is not heard yet: a run is still in
// progress, and one asked for now follows it instead of starting at once
// under the first one's pending end.
void tst_ProjectUnpacker::aRunLastsUntilItsEndIsHeard()
{
    QVERIFY(project_zip::Write(Zip(QStringLiteral("a.zip")), {{"build/index.html", "first"}}));
    QVERIFY(project_zip::Write(Zip(QStringLiteral("b.zip")), {{"build/index.html", "second"}}));
    const QString strTimeA = DecompreFileThread::TimeText(QFileInfo(Zip(QStringLiteral("a.zip"))).lastModified());
    const QString strTimeB = DecompreFileThread::TimeText(QFileInfo(Zip(QStringLiteral("b.zip"))).lastModified());
    QSignalSpy oEnded(m_pUnpacker.get(), &ProjectUnpacker::sig_RunEnded);
    QSignalSpy oThreadEnded(m_pUnpacker->Thread(), &TaskThread::sig_Ended);
    m_pUnpacker->Start(Zip(QStringLiteral("a.zip")), m_strProject);
    QVERIFY(m_pUnpacker->Thread()->wait(10000));
    QVERIFY(oThreadEnded.isEmpty());
    QVERIFY(m_pUnpacker->IsRunning());
    m_pUnpacker->Start(Zip(QStringLiteral("b.zip")), m_strProject);
    QVERIFY(m_pUnpacker->IsQueued());
    QTRY_COMPARE_WITH_TIMEOUT(oEnded.size(), 2, 10000);
    QCOMPARE(oThreadEnded.size(), 2);
    QCOMPARE(m_lstLog, (QStringList{QStringLiteral("unpacked ") + strTimeA, "queued starts", "ended",
                                    QStringLiteral("unpacked ") + strTimeB, "settled", "ended"}));
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("second"));
}

void tst_ProjectUnpacker::failedRunReportsAndSettles_data()
{
    QTest::addColumn<QByteArray>("raw"); // the archive's bytes; none: no archive
    QTest::addColumn<bool>("zipBomb");   // instead: an archive over the size limits
    QTest::addColumn<QString>("outcome");
    QTest::newRow("no archive") << QByteArray() << false << QStringLiteral("failed");
    QTest::newRow("damaged archive") << QByteArray("PK\x03\x04 not a zip archive") << false
                                     << QStringLiteral("failed");
    QTest::newRow("over the limits") << QByteArray() << true << QStringLiteral("refused");
}

// A failed run reports why; the old project stays and is settled on, and
// the window is shown all the same.
void tst_ProjectUnpacker::failedRunReportsAndSettles()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, zipBomb);
    QFETCH(QString, outcome);
    const QString strZip = Zip(QStringLiteral("project.zip"));
    if (zipBomb) {
        // 4 MiB of zeros pack into a few KiB: over the ratio allowed.
        QVERIFY(project_zip::Write(strZip, {{"build/index.html", "x"}, {"build/zeros.bin", QByteArray(4 << 20, '\0')}}));
    } else if (!raw.isEmpty()) {
        QFile f(strZip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(raw), qint64(raw.size()));
    }
    QSignalSpy oEnded(m_pUnpacker.get(), &ProjectUnpacker::sig_RunEnded);
    m_pUnpacker->StartThenShow(strZip, m_strProject);
    QVERIFY(oEnded.wait(10000));
    QCOMPARE(m_lstLog, (QStringList{outcome, "settled", "show", "ended"}));
    QCOMPARE(readFile(m_strProject + QStringLiteral("build/index.html")), QByteArray("old project"));
    QVERIFY(!QFile::exists(m_strProject + QStringLiteral("build/zeros.bin")));
}

QTEST_MAIN(tst_ProjectUnpacker)
#include "tst_project_unpacker.moc"
