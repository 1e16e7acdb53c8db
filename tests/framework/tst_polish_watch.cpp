// Widgets polished while a page is built and renamed or given a property
// afterwards (on them or above them) are polished again with the rules that
// now match; widgets whose rules did not change, or that lie outside the
// page, are left alone.
#include "framework/polish_watch.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QColor kPlain(10, 20, 30);
const QColor kPicked(200, 100, 50);

QColor TextOf(const QWidget* pWidget)
{
    return pWidget->palette().color(QPalette::ButtonText);
}

// Counts the style changes of pRoot and the widgets under it while it lives.
class StyleChanges : public QObject
{
public:
    explicit StyleChanges(QWidget* pRoot)
        : m_pRoot(pRoot)
    {
        qApp->installEventFilter(this);
    }
    ~StyleChanges() override { qApp->removeEventFilter(this); }
    QWidget* m_pRoot;
    int m_nCount = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::StyleChange && pWatched->isWidgetType()
            && (pWatched == m_pRoot || m_pRoot->isAncestorOf(static_cast<QWidget*>(pWatched))))
            ++m_nCount;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

class tst_PolishWatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void changedAfterPolish_data();
    void changedAfterPolish();
    void unchangedLeftAlone_data();
    void unchangedLeftAlone();
    void parentPropertyNoSheetTestsAbove_data();
    void parentPropertyNoSheetTestsAbove();
    void outsideRootLeftAlone();
    void deletedWidgetSkipped();
    void tabPageStyledOnce_data();
    void tabPageStyledOnce();
};

void tst_PolishWatch::initTestCase()
{
    qApp->setStyleSheet(QStringLiteral("QPushButton { color: rgb(10, 20, 30); }"
                                       "QPushButton#picked { color: rgb(200, 100, 50); }"
                                       "QWidget#box QPushButton { color: rgb(200, 100, 50); }"
                                       "QPushButton[look=\"picked\"] { color: rgb(200, 100, 50); }"
                                       "QWidget[mode=\"on\"] QPushButton { color: rgb(200, 100, 50); }"));
}

void tst_PolishWatch::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void tst_PolishWatch::changedAfterPolish_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("own name") << 0;
    QTest::newRow("parent's name") << 1;
    QTest::newRow("own dynamic property") << 2;
    QTest::newRow("parent's dynamic property") << 3;
}

void tst_PolishWatch::changedAfterPolish()
{
    QFETCH(int, change);
    QWidget oWindow;
    PolishWatch oWatch;
    auto* pPage = new QWidget(&oWindow);
    auto* pBox = new QWidget(pPage);
    auto* pButton = new QPushButton(QStringLiteral("b"), pBox);
    // Polished while built, as a size asked for does.
    pButton->ensurePolished();
    QCOMPARE(TextOf(pButton), kPlain);
    switch (change) {
    case 0:
        pButton->setObjectName(QStringLiteral("picked"));
        break;
    case 1:
        pBox->setObjectName(QStringLiteral("box"));
        break;
    case 2:
        pButton->setProperty("look", QStringLiteral("picked"));
        break;
    default:
        pBox->setProperty("mode", QStringLiteral("on"));
        break;
    }
    QCOMPARE(TextOf(pButton), kPlain); // stale until polished again
    QVERIFY(oWatch.Repolish(pPage) >= 1);
    QCOMPARE(TextOf(pButton), kPicked);
    // Done: nothing is stale any more.
    QCOMPARE(oWatch.Repolish(pPage), 0);
}

void tst_PolishWatch::unchangedLeftAlone_data()
{
    QTest::addColumn<bool>("namedFirst");
    QTest::addColumn<QString>("renamed"); // after the polish, with its parent
    QTest::newRow("never renamed") << false << QString();
    QTest::newRow("named before its polish") << true << QString();
    QTest::newRow("renamed, no sheet picks the names") << false << QStringLiteral("other");
}

void tst_PolishWatch::unchangedLeftAlone()
{
    QFETCH(bool, namedFirst);
    QFETCH(QString, renamed);
    QWidget oPage;
    PolishWatch oWatch;
    auto* pLayout = new QVBoxLayout(&oPage);
    auto* pButton = new QPushButton(QStringLiteral("b"), &oPage);
    pLayout->addWidget(pButton);
    if (namedFirst)
        pButton->setObjectName(QStringLiteral("picked"));
    // A property set before the polish needs nothing either.
    pButton->setProperty("unrelated", 1);
    oPage.ensurePolished();
    QCOMPARE(TextOf(pButton), namedFirst ? kPicked : kPlain);
    pButton->setProperty("unrelated", 1); // the same value: no change sent
    if (!renamed.isEmpty()) {
        pButton->setObjectName(renamed);
        oPage.setObjectName(renamed);
    }
    QCOMPARE(oWatch.Repolish(&oPage), 0);
    QCOMPARE(TextOf(pButton), namedFirst ? kPicked : kPlain);
}

void tst_PolishWatch::parentPropertyNoSheetTestsAbove_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("tested on the widget a rule is for only") << QByteArray("look");
    QTest::newRow("tested nowhere") << QByteArray("unrelated");
}

// A property set above a polished widget, that no sheet tests above the
// widget a rule is for, leaves it alone (the widget with the property is
// polished again if it was polished).
void tst_PolishWatch::parentPropertyNoSheetTestsAbove()
{
    QFETCH(QByteArray, property);
    QWidget oPage;
    PolishWatch oWatch;
    auto* pBox = new QWidget(&oPage);
    auto* pButton = new QPushButton(QStringLiteral("b"), pBox);
    oPage.ensurePolished();
    QCOMPARE(TextOf(pButton), kPlain);
    pBox->setProperty(property.constData(), QStringLiteral("picked"));
    QCOMPARE(oWatch.Repolish(&oPage), 1); // the box itself
    QCOMPARE(TextOf(pButton), kPlain);
}

void tst_PolishWatch::outsideRootLeftAlone()
{
    QWidget oPage;
    QWidget oOther;
    PolishWatch oWatch;
    auto* pMine = new QPushButton(QStringLiteral("a"), &oPage);
    auto* pOther = new QPushButton(QStringLiteral("b"), &oOther);
    oPage.ensurePolished();
    oOther.ensurePolished();
    pMine->setObjectName(QStringLiteral("picked"));
    pOther->setObjectName(QStringLiteral("picked"));
    QCOMPARE(oWatch.Repolish(&oPage), 1);
    QCOMPARE(TextOf(pMine), kPicked);
    QCOMPARE(TextOf(pOther), kPlain);
    QCOMPARE(oWatch.Repolish(nullptr), 0);
}

void tst_PolishWatch::deletedWidgetSkipped()
{
    QWidget oPage;
    PolishWatch oWatch;
    auto* pGone = new QPushButton(QStringLiteral("a"), &oPage);
    auto* pKept = new QPushButton(QStringLiteral("b"), &oPage);
    oPage.ensurePolished();
    pGone->setObjectName(QStringLiteral("picked"));
    pKept->setObjectName(QStringLiteral("picked"));
    delete pGone;
    QCOMPARE(oWatch.Repolish(&oPage), 1);
    QCOMPARE(TextOf(pKept), kPicked);
}

void tst_PolishWatch::tabPageStyledOnce_data()
{
    QTest::addColumn<bool>("inTabStack");
    QTest::addColumn<bool>("polishedAgain");
    QTest::newRow("built in the tab widget: moved, styled again") << false << true;
    QTest::newRow("built in its stack: styled once") << true << false;
}

void tst_PolishWatch::tabPageStyledOnce()
{
    QFETCH(bool, inTabStack);
    QFETCH(bool, polishedAgain);
    QTabWidget oTabs;
    QWidget* pParent = inTabStack ? TabPageParent(&oTabs) : &oTabs;
    QVERIFY(pParent);
    QCOMPARE(pParent == &oTabs, !inTabStack);
    auto* pPage = new QWidget(pParent);
    pPage->setObjectName(QStringLiteral("box"));
    auto* pLayout = new QVBoxLayout(pPage);
    QList<QPushButton*> lstButtons;
    for (int i = 0; i < 5; ++i) {
        lstButtons << new QPushButton(QStringLiteral("b"), pPage);
        pLayout->addWidget(lstButtons.last());
    }
    // Polished while built, as a page that asks for sizes or shows children.
    pPage->ensurePolished();
    StyleChanges oCount(pPage);
    QCOMPARE(oTabs.addTab(pPage, QStringLiteral("page")), 0);
    QCOMPARE(oTabs.widget(0), pPage);
    QCOMPARE(pPage->parentWidget(), TabPageParent(&oTabs));
    oTabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oTabs));
    QCOMPARE(oCount.m_nCount > 0, polishedAgain);
    // The page's rules hold either way.
    for (QPushButton* pButton : lstButtons)
        QCOMPARE(TextOf(pButton), kPicked);
}

QTEST_MAIN(tst_PolishWatch)
#include "tst_polish_watch.moc"
