// The central-control project folder of a program whose folder holds no
// "res/" (an installed one: its folder is not the user's) lies in the user's
// data folder; the main window and the page agree on it.

#include "app/frame/frame.h"
#include "framework/project_dir.h"

#include "tests/temp_data_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

class tst_ProjectDir : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_oData.Make()); }
    void cleanup() { m_oData.Drop(); }
    void installedProgramUsesTheDataFolder();
    void overrideStillWins();

private:
    TempDataPath m_oData;
};

void tst_ProjectDir::installedProgramUsesTheDataFolder()
{
    // The tests' own folder has no "res/" beside the executable.
    QVERIFY(!QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/res")).isDir());
    const QString strExpected = m_oData.Path() + QStringLiteral("/project/");
    QCOMPARE(CentralProjectDir(), strExpected);
    QCOMPARE(Frame::ProjectDir(), strExpected);
}

void tst_ProjectDir::overrideStillWins()
{
    const QString strOwn = m_oData.Path() + QStringLiteral("/elsewhere/");
    Frame::SetProjectDirOverride(strOwn);
    const QString strGot = Frame::ProjectDir();
    Frame::SetProjectDirOverride(QString());
    QCOMPARE(strGot, strOwn);
}

QTEST_GUILESS_MAIN(tst_ProjectDir)
#include "tst_project_dir.moc"
