#include "sequence/patrol_list.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Marks what it translates in the "PatrolList" context.
class MarkTranslator : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(pszContext, "PatrolList") == 0)
            return QStringLiteral("P:") + QString::fromUtf8(pszSource);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_PatrolList : public QObject
{
    Q_OBJECT
private slots:
    void streamTypeName_data();
    void streamTypeName();
    void earlierAnswerStaysValid();
    void translatedInItsContext();
};

void tst_PatrolList::streamTypeName_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("main") << 0u << QStringLiteral("Main");
    QTest::newRow("sub") << 1u << QStringLiteral("Sub");
    QTest::newRow("third") << 2u << QStringLiteral("Third");
    QTest::newRow("auto") << 10u << QStringLiteral("AutoStream");
    QTest::newRow("3 unknown") << 3u << QString();
    QTest::newRow("9 unknown") << 9u << QString();
    QTest::newRow("11 unknown") << 11u << QString();
    QTest::newRow("huge unknown") << 0xffffffffu << QString();
}

void tst_PatrolList::streamTypeName()
{
    QFETCH(unsigned, type);
    QFETCH(QString, name);
    // A previous name must not leak into an unknown type's answer.
    PatrolList::StreamTypeName(1);
    QCOMPARE(PatrolList::StreamTypeName(type), name);
}

void tst_PatrolList::earlierAnswerStaysValid()
{
    // Each answer is its own text: a later call must not change it.
    const QString first = PatrolList::StreamTypeName(0);
    PatrolList::StreamTypeName(2);
    QCOMPARE(first, QStringLiteral("Main"));
}

void tst_PatrolList::translatedInItsContext()
{
    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString name = PatrolList::StreamTypeName(10);
    const QString none = PatrolList::StreamTypeName(5);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(name, QStringLiteral("P:AutoStream"));
    QVERIFY(none.isEmpty());
    QCOMPARE(PatrolList::StreamTypeName(0), QStringLiteral("Main"));
}

QTEST_GUILESS_MAIN(tst_PatrolList)
#include "tst_patrol_list.moc"
