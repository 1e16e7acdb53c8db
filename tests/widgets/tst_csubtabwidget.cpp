#include "widgets/buttons/csubtabbutton.h"
#include "widgets/panels/csubtabwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

#include <memory>

namespace {

// Checked state of every tab button, in tab order ("100" = first checked).
QString checkedPattern(const CSubTabWidget& tabs)
{
    QString out;
    for (CSubTabButton* pBtn : tabs.findChildren<CSubTabButton*>()) {
        if (pBtn->isVisibleTo(const_cast<CSubTabWidget*>(&tabs)))
            out += QLatin1Char(pBtn->isChecked() ? '1' : '0');
    }
    return out;
}

QStackedLayout* pageLayout(const CSubTabWidget& tabs)
{
    return tabs.findChild<QStackedLayout*>();
}

} // namespace

class tst_CSubTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void button();
    void structure();
    void addThreeTabs();
    void setCurrentTab_data();
    void setCurrentTab();
    void clickEmitsBeforeSwitch();
    void clickOnCurrentTab();
    void setCurrentWidget();
    void removeAllTabs();
    void removeAllTabsFromClickHandler();
    void nullOrRepeatedPageRefused();

private:
    void AddThree();
    CSubTabButton* Button(int nIndex) const;

    std::unique_ptr<CSubTabWidget> m_tabs;
    QList<QPointer<QLabel>> m_pages;
};

void tst_CSubTabWidget::init()
{
    m_tabs.reset(new CSubTabWidget);
    m_tabs->resize(500, 300);
    m_pages.clear();
}

void tst_CSubTabWidget::cleanup()
{
    m_tabs.reset();
}

void tst_CSubTabWidget::AddThree()
{
    for (const char* psz : {"Alpha", "Beta", "Gamma"}) {
        auto* pPage = new QLabel(QString::fromLatin1(psz));
        m_pages << pPage;
        m_tabs->AddTab(QString::fromLatin1(psz), pPage);
    }
    m_tabs->show();
}

CSubTabButton* tst_CSubTabWidget::Button(int nIndex) const
{
    QList<CSubTabButton*> buttons = m_tabs->findChildren<CSubTabButton*>(QStringLiteral("CustomTabBtn"));
    std::sort(buttons.begin(), buttons.end(),
              [](CSubTabButton* a, CSubTabButton* b) { return a->GetIndex() < b->GetIndex(); });
    return buttons.value(nIndex);
}

void tst_CSubTabWidget::button()
{
    CSubTabButton btn;
    QVERIFY(btn.isCheckable());
    QCOMPARE(btn.minimumSize(), QSize(79, 25));
    btn.SetTabText(QStringLiteral("Records"));
    QCOMPARE(btn.text(), QStringLiteral("Records"));
    QCOMPARE(btn.toolTip(), QStringLiteral("Records"));
    btn.SetIndex(4);
    btn.show();
    QSignalSpy clicked(&btn, QOverload<int>::of(&CSubTabButton::clicked));
    QSignalSpy plainClicked(&btn, QOverload<bool>::of(&QAbstractButton::clicked));
    QTest::mouseClick(&btn, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 4);
    // The press is not passed on: no toggle and no plain click.
    QVERIFY(!btn.isChecked());
    QCOMPARE(plainClicked.count(), 0);
}

void tst_CSubTabWidget::structure()
{
    auto* pBar = m_tabs->findChild<QLabel*>(QStringLiteral("SubCustomTabBar"));
    QVERIFY(pBar);
    auto* pBarLayout = qobject_cast<QHBoxLayout*>(pBar->layout());
    QVERIFY(pBarLayout);
    QCOMPARE(pBarLayout->contentsMargins(), QMargins(5, 0, 5, 0));
    QCOMPARE(pBarLayout->spacing(), 10);
    QCOMPARE(m_tabs->GetTabCount(), 0);
    QVERIFY(!m_tabs->GetTabWidget(0));

    AddThree();
    // The buttons stand before the stretch.
    QCOMPARE(pBarLayout->count(), 4);
    QVERIFY(pBarLayout->itemAt(3)->spacerItem());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pBarLayout->itemAt(i)->widget(), Button(i));
    QVERIFY(Button(0)->x() < Button(1)->x());
    QCOMPARE(Button(1)->text(), QStringLiteral("Beta"));
}

void tst_CSubTabWidget::addThreeTabs()
{
    AddThree();
    QCOMPARE(m_tabs->GetCurrentIndex(), 2);
    QCOMPARE(checkedPattern(*m_tabs), QStringLiteral("001"));
    QCOMPARE(pageLayout(*m_tabs)->currentWidget(), m_pages.at(2).data());
    QVERIFY(m_pages.at(2)->isVisible());
    QVERIFY(!m_pages.at(0)->isVisible());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_tabs->GetTabWidget(i), m_pages.at(i).data());
    QVERIFY(!m_tabs->GetTabWidget(3));
    QVERIFY(!m_tabs->GetTabWidget(-1));
}

void tst_CSubTabWidget::setCurrentTab_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("error");

    QTest::newRow("first") << 0 << 0 << "100" << false;
    QTest::newRow("middle") << 1 << 1 << "010" << false;
    QTest::newRow("-1") << -1 << 2 << "001" << true;
    QTest::newRow("count") << 3 << 2 << "001" << true;
}

void tst_CSubTabWidget::setCurrentTab()
{
    QFETCH(int, index);
    QFETCH(int, current);
    QFETCH(QString, checked);
    QFETCH(bool, error);

    AddThree();
    if (error)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("CSubTabWidget::SetCurrentTab error!!! %1").arg(index)));
    m_tabs->SetCurrentTab(index);
    QCOMPARE(m_tabs->GetCurrentIndex(), current);
    QCOMPARE(checkedPattern(*m_tabs), checked);
    QCOMPARE(pageLayout(*m_tabs)->currentIndex(), current);
}

void tst_CSubTabWidget::clickEmitsBeforeSwitch()
{
    AddThree();
    QList<int> seen;   // index sent, current index at that moment
    connect(m_tabs.get(), &CSubTabWidget::sendTabIndex, this, [this, &seen](int nIndex) {
        seen << nIndex << m_tabs->GetCurrentIndex();
    });
    QTest::mouseClick(Button(0), Qt::LeftButton);
    QCOMPARE(seen, (QList<int>{0, 2}));
    QCOMPARE(m_tabs->GetCurrentIndex(), 0);
    QCOMPARE(checkedPattern(*m_tabs), QStringLiteral("100"));
    QCOMPARE(pageLayout(*m_tabs)->currentWidget(), m_pages.at(0).data());
}

void tst_CSubTabWidget::clickOnCurrentTab()
{
    AddThree();
    QSignalSpy sent(m_tabs.get(), &CSubTabWidget::sendTabIndex);
    QTest::mouseClick(Button(2), Qt::LeftButton);
    QTest::mouseClick(Button(2), Qt::LeftButton);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.last().at(0).toInt(), 2);
    // Still checked: the button never toggles itself.
    QCOMPARE(checkedPattern(*m_tabs), QStringLiteral("001"));
    QCOMPARE(m_tabs->GetCurrentIndex(), 2);
}

void tst_CSubTabWidget::setCurrentWidget()
{
    AddThree();
    QSignalSpy sent(m_tabs.get(), &CSubTabWidget::sendTabIndex);
    m_tabs->SetCurrentWidget(m_pages.at(1));
    QCOMPARE(m_tabs->GetCurrentIndex(), 1);
    QCOMPARE(checkedPattern(*m_tabs), QStringLiteral("010"));
    QLabel stranger;
    m_tabs->SetCurrentWidget(&stranger);
    m_tabs->SetCurrentWidget(nullptr);
    QCOMPARE(m_tabs->GetCurrentIndex(), 1);
    // Only an operator's click is reported.
    QCOMPARE(sent.count(), 0);
}

void tst_CSubTabWidget::removeAllTabs()
{
    AddThree();
    const QPointer<CSubTabButton> pBtn = Button(0);
    m_tabs->RemoveAllTabs();
    QCOMPARE(m_tabs->GetTabCount(), 0);
    QCOMPARE(pageLayout(*m_tabs)->count(), 0);
    for (int i = -1; i < 4; ++i)
        QVERIFY(!m_tabs->GetTabWidget(i));
    QVERIFY(!m_pages.at(0)->isVisible());
    QTRY_VERIFY(!pBtn);
    QTRY_VERIFY(!m_pages.at(0) && !m_pages.at(1) && !m_pages.at(2));

    // The widget is usable again.
    m_tabs->AddTab(QStringLiteral("Again"), new QLabel);
    QCOMPARE(m_tabs->GetCurrentIndex(), 0);
    QCOMPARE(checkedPattern(*m_tabs), QStringLiteral("1"));
}

void tst_CSubTabWidget::removeAllTabsFromClickHandler()
{
    AddThree();
    connect(m_tabs.get(), &CSubTabWidget::sendTabIndex, this, [this] { m_tabs->RemoveAllTabs(); });
    QTest::mouseClick(Button(1), Qt::LeftButton);
    QCOMPARE(m_tabs->GetTabCount(), 0);
    QTRY_VERIFY(!m_pages.at(1));
}

void tst_CSubTabWidget::nullOrRepeatedPageRefused()
{
    AddThree();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSubTabWidget::AddTab: refused")));
    m_tabs->AddTab(QStringLiteral("Nothing"), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSubTabWidget::AddTab: refused")));
    m_tabs->AddTab(QStringLiteral("Again"), m_pages.at(0));
    QCOMPARE(m_tabs->GetTabCount(), 3);
    QCOMPARE(pageLayout(*m_tabs)->count(), 3);
    QCOMPARE(m_tabs->GetCurrentIndex(), 2);
}

QTEST_MAIN(tst_CSubTabWidget)
#include "tst_csubtabwidget.moc"
