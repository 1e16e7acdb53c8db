// Every picture the areas' resource lists name is compiled in under its name,
// with the bytes of its file; a name two lists give keeps the file of the
// list first by file name.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Reads the resource lists as text at run time and compares each picture on disk with the one
// compiled into the program.
class tst_CompiledPictures : public QObject
{
    Q_OBJECT
private slots:
    void everyListedPictureCompiledIn();
};

namespace {

// One picture under the name it is compiled in as. The list's own name serves the failure message.
struct Entry
{
    QString strName; // the resource path, ":/..."
    QString strFile; // the file on disk
    QString strList;
};

// An unreadable file and an empty one both give an empty array, so the caller has to refuse empty
// results itself.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_CompiledPictures::everyListedPictureCompiledIn()
{
    const QDir oDir(QStringLiteral(WC_SOURCE_DIR "/resources"));
    // The order by name matters: the loop below keeps the first file it meets for a name.
    const QStringList lstLists = oDir.entryList({QStringLiteral("*.qrc")}, QDir::Files, QDir::Name);
    QVERIFY(lstLists.size() > 1);
    // The lazy match ends each section at its own closing tag, and the dot option lets a section
    // span lines.
    const QRegularExpression reSection(QStringLiteral("<qresource([^>]*)>(.*?)</qresource>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression rePrefix(QStringLiteral("prefix=\"([^\"]*)\""));
    const QRegularExpression reFile(QStringLiteral("<file(?:\\s+alias=\"([^\"]*)\")?\\s*>([^<]*)</file>"));
    std::vector<Entry> vecFirst;
    QSet<QString> setNames;
    int nTwice = 0;
    for (const QString& strList : lstLists) {
        const QString strText = QString::fromUtf8(ReadAll(oDir.filePath(strList)));
        auto itSection = reSection.globalMatch(strText);
        while (itSection.hasNext()) {
            const QRegularExpressionMatch oSection = itSection.next();
            // A section without a prefix gives an empty string here and is treated as "/".
            QString strPrefix = rePrefix.match(oSection.captured(1)).captured(1);
            if (strPrefix.isEmpty())
                strPrefix = QStringLiteral("/");
            if (!strPrefix.endsWith(QLatin1Char('/')))
                strPrefix += QLatin1Char('/');
            auto itFile = reFile.globalMatch(oSection.captured(2));
            while (itFile.hasNext()) {
                const QRegularExpressionMatch oFile = itFile.next();
                const QString strPath = oFile.captured(2).trimmed();
                // Without an alias the path is the name. Prefix "/icons" and file "a/b.png" give
                // ":/icons/a/b.png"; with alias "b.png" the name is ":/icons/b.png".
                const QString strAlias = oFile.captured(1).isEmpty() ? strPath : oFile.captured(1);
                const QString strName = QLatin1Char(':') + strPrefix + strAlias;
                if (setNames.contains(strName)) {
                    ++nTwice;
                    continue;
                }
                setNames.insert(strName);
                vecFirst.push_back({strName, oDir.filePath(strPath), strList});
            }
        }
    }
    // Guards against patterns that match nothing, which would leave the loop below with nothing to
    // compare.
    QVERIFY(vecFirst.size() > 1000);
    // The lists name one picture twice today; the first list's file holds.
    QVERIFY(nTwice >= 1);
    for (const Entry& oEntry : vecFirst) {
        const QByteArray arrFile = ReadAll(oEntry.strFile);
        // Must come before the comparison: a missing file and a missing resource both read as
        // empty and would count as equal.
        QVERIFY2(!arrFile.isEmpty(), qPrintable(oEntry.strFile));
        QVERIFY2(ReadAll(oEntry.strName) == arrFile,
                 qPrintable(oEntry.strName + QStringLiteral(" is not ") + oEntry.strFile + QStringLiteral(" of ")
                            + oEntry.strList));
    }
}

QTEST_MAIN(tst_CompiledPictures)
#include "tst_compiled_pictures.moc"
