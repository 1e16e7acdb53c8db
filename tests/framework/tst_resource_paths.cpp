// Every compiled-in picture that the sources name (":/pic/...",
// ":/picwhite/...", ":/png/..." in code, forms and style sheets) is in the
// program's resources: a missing one shows as a button without icon.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Source folders of the program; the tests and the build are not looked at.
QStringList SourceFiles()
{
    const QDir oRoot(QStringLiteral(WC_SOURCE_DIR));
    const QStringList lstSkipped{QStringLiteral("build"), QStringLiteral("tests"), QStringLiteral("bench")};
    QStringList lstFiles;
    const QStringList lstDirs = oRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strDir : lstDirs) {
        if (lstSkipped.contains(strDir) || strDir.startsWith(QLatin1Char('.')))
            continue;
        QDirIterator it(oRoot.filePath(strDir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                         QStringLiteral("*.qss"), QStringLiteral("*.inc")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            lstFiles << it.next();
    }
    return lstFiles;
}

} // namespace

class tst_ResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void namedPicturesExist_data();
    void namedPicturesExist();
};

void tst_ResourcePaths::namedPicturesExist_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("paths");

    static const QRegularExpression rxPath(
        QStringLiteral(":/(?:pic|picwhite|png)/[A-Za-z0-9_./-]+?\\.(?:png|gif|jpg|svg|ico|bmp)"));
    const QString strRoot = QStringLiteral(WC_SOURCE_DIR "/");
    int nNamed = 0;
    for (const QString& strFile : SourceFiles()) {
        QFile oFile(strFile);
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QString strText = QString::fromUtf8(oFile.readAll());
        QStringList lstPaths;
        QRegularExpressionMatchIterator it = rxPath.globalMatch(strText);
        while (it.hasNext())
            lstPaths << it.next().captured(0);
        lstPaths.removeDuplicates();
        if (lstPaths.isEmpty())
            continue;
        nNamed += lstPaths.size();
        const QString strName = QString(strFile).remove(strRoot);
        QTest::newRow(qPrintable(strName)) << strName << lstPaths;
    }
    // The scan itself found the sources (hundreds of pictures are named).
    QVERIFY2(nNamed > 300, qPrintable(QString::number(nNamed)));
}

void tst_ResourcePaths::namedPicturesExist()
{
    QFETCH(QString, file);
    QFETCH(QStringList, paths);
    QStringList lstMissing;
    for (const QString& strPath : qAsConst(paths)) {
        if (!QFile::exists(strPath))
            lstMissing << strPath;
    }
    QVERIFY2(lstMissing.isEmpty(), qPrintable(file + QStringLiteral(": ") + lstMissing.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_ResourcePaths)
#include "tst_resource_paths.moc"
