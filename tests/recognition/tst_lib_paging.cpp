// The paging row: the page count and the buttons it leaves enabled, the
// page each button leads to, and an edited page number clamped.

#include "recognition/lib/lib_paging.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks the object that keeps a page edit, a page-count label and four navigation buttons in
// step. The widgets are members of the test and are handed over by Attach, so results are read
// directly from them. Update takes the total and the page size as arguments and the wanted page
// from the edit. Step and ClampEdit change only the edit's text, and the current page follows with
// the next Update.
class tst_LibPaging : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new object drops the page state of the previous row. It knows no widgets, so Attach
        // has to come before anything else is called.
        m_paging = LibPaging();
        m_paging.Attach(&m_edit, &m_pages, &m_first, &m_prev, &m_next, &m_last);
        m_paging.Reset();
    }

    void update_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("enabled");    // first, prev, next, last: 1 or 0
        // An empty result still counts as one page, so the row reads 1 of 1 with every button
        // disabled.
        QTest::newRow("empty") << 0 << 16 << "1" << 1 << "0000";
        QTest::newRow("one page") << 16 << 16 << "1" << 1 << "0000";
        // The count is rounded up: 17 entries at 16 a page need 2 pages, while 16 entries fit on
        // one.
        QTest::newRow("first of two") << 17 << 16 << "1" << 2 << "0011";
        QTest::newRow("last of two") << 17 << 16 << "2" << 2 << "1100";
        QTest::newRow("middle") << 40 << 10 << "2" << 4 << "1111";
    }
    void update()
    {
        QFETCH(int, total);
        QFETCH(int, size);
        QFETCH(QString, page);
        QFETCH(int, count);
        QFETCH(QString, enabled);
        // Set before Update, which reads the page from the edit.
        m_edit.setText(page);
        m_paging.Update(total, size);
        QCOMPARE(m_paging.PageCount(), count);
        QCOMPARE(m_paging.CurPage(), page.toInt());
        QCOMPARE(m_pages.text(), QStringLiteral("/%1").arg(count));
        QString got;
        for (QPushButton* p : {&m_first, &m_prev, &m_next, &m_last})
            got += p->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, enabled);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("page");
        // The step travels as an int, which needs no metatype registration, and is cast back to
        // LibPaging::Nav for the call.
        QTest::addColumn<int>("nav");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("after");
        QTest::newRow("first") << "3" << int(LibPaging::kFirst) << true << "1";
        QTest::newRow("prev") << "3" << int(LibPaging::kPrev) << true << "2";
        // At either end the step returns false and leaves the edit alone, so a caller can tell
        // that there is nothing to load.
        QTest::newRow("prev on the first") << "1" << int(LibPaging::kPrev) << false << "1";
        QTest::newRow("next") << "3" << int(LibPaging::kNext) << true << "4";
        QTest::newRow("next on the last") << "5" << int(LibPaging::kNext) << false << "5";
        QTest::newRow("last") << "2" << int(LibPaging::kLast) << true << "5";
    }
    void steps()
    {
        QFETCH(QString, page);
        QFETCH(int, nav);
        QFETCH(bool, moves);
        QFETCH(QString, after);
        m_edit.setText(page);
        // 50 entries at 10 a page make 5 pages, which is why "last" leads to 5.
        m_paging.Update(50, 10);
        QCOMPARE(m_paging.Step(LibPaging::Nav(nav)), moves);
        QCOMPARE(m_edit.text(), after);
        // The shown page changes with the next Update only.
        QCOMPARE(m_paging.CurPage(), page.toInt());
    }

    void clamp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // Tells whether the page left in the edit differs from the shown page 2, and is the value
        // ClampEdit returns.
        QTest::addColumn<bool>("other");
        QTest::newRow("within") << "4" << "4" << true;
        QTest::newRow("the shown one") << "2" << "2" << false;
        // 99 is cut to the last page, 5. As 5 is not the shown page 2, the result is true.
        QTest::newRow("above") << "99" << "5" << true;
        QTest::newRow("zero") << "0" << "1" << true;
        QTest::newRow("not a number") << "x" << "1" << true;
    }
    void clamp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, other);
        m_edit.setText(QStringLiteral("2"));
        // Makes page 2 the shown one before the typed text replaces it in the edit.
        m_paging.Update(50, 10);
        m_edit.setText(typed);
        QCOMPARE(m_paging.ClampEdit(), other);
        QCOMPARE(m_edit.text(), after);
        // Typed once more, since ClampEdit may have changed the text. ShowCurrent then discards it
        // and puts back 2, which also shows that clamping did not move the current page.
        m_edit.setText(typed);
        m_paging.ShowCurrent();
        QCOMPARE(m_edit.text(), QStringLiteral("2"));
    }

private:
    QLineEdit m_edit;
    QLabel m_pages;
    QPushButton m_first, m_prev, m_next, m_last;
    // Declared after the widgets, so it is destroyed before them and does not outlive what it
    // points to.
    LibPaging m_paging;
};

// The application object is created before the test object, which its widget members require.
QTEST_MAIN(tst_LibPaging)
#include "tst_lib_paging.moc"
