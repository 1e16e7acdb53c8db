/*
 * Tests a paging bar by playing its owner: the bar emits page_search with a start item and a
 * count, and the test answers through SetPageInfo with the start, the number of items received and
 * the total. The static calculations are checked from tables, while the other tests press buttons,
 * edit the page number or change the page size and compare the recorded requests. Page sizes have
 * to be filled in before browsing, because without one the bar stays at a single page and requests
 * nothing. Buttons and typed pages change the display only once the answer arrives.
 */
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

namespace {
// First the start item, counted from 0, then the number of items wanted. The alias also hides the
// comma of the pair, which would split the arguments of macros such as QFETCH.
typedef QPair<uint, uint> Request;

// Turns the recorded signals into pairs in the order they were emitted, so a single comparison
// covers values, order and number of requests.
QList<Request> Requests(const QSignalSpy& spy)
{
    QList<Request> requests;
    for (const QList<QVariant>& args : spy)
        requests << Request(args.at(0).toUInt(), args.at(1).toUInt());
    return requests;
}

// The map sorts by its text keys. Sizes of two digits thus stay in numeric order, but "100" would
// come before "20" and become the first entry.
QMap<QString, uint> Sizes(std::initializer_list<uint> sizes)
{
    QMap<QString, uint> items;
    for (uint size : sizes)
        items.insert(QString::number(size), size);
    return items;
}
} // namespace

class tst_CommonPageControlWdt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageCount_data();
    void pageCount();
    void startItem_data();
    void startItem();
    void pageFromText_data();
    void pageFromText();

    void constructionAndReset();
    void browseForward();
    void emptyAnswer();
    void shrinkingTotalMovesToLastPage();
    void pageEdit_data();
    void pageEdit();
    void pageEditByKeys();
    void pageSizeChangeRestarts();
    void fillingPerPageList();
    void emptyPerPageListRequestsNothing();
    void perPageDataAndVisibility();

private:
    // Stands in for the owner's reply to a request; count is what was received and may be less
    // than was asked for.
    void Answer(uint start, uint count, uint total) { m_bar->SetPageInfo(start, count, total); }
    // Brings the bar to the page with total items at the first page size.
    void GoTo(uint page, uint total);
    QString Shown() const { return m_edit->text(); }
    QString Count() const { return m_pageNumber->text(); }
    QString Buttons() const;

    std::unique_ptr<CommonPageControlWdt> m_bar;
    QPushButton* m_home = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    CustomEdit* m_edit = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_pageNumber = nullptr;
    QComboBox* m_combo = nullptr;
};

void tst_CommonPageControlWdt::init()
{
    // The pointers below belong to this bar and go stale when cleanup deletes it, so all of them
    // are looked up again for each test.
    m_bar.reset(new CommonPageControlWdt);
    m_home = m_bar->findChild<QPushButton*>(QStringLiteral("FirstPage"));
    m_prev = m_bar->findChild<QPushButton*>(QStringLiteral("PrevPage"));
    m_next = m_bar->findChild<QPushButton*>(QStringLiteral("NextPage"));
    m_last = m_bar->findChild<QPushButton*>(QStringLiteral("LastPage"));
    m_edit = m_bar->findChild<CustomEdit*>(QStringLiteral("pageEdit"));
    m_total = m_bar->findChild<QLabel*>(QStringLiteral("labelTotal"));
    m_pageNumber = m_bar->findChild<QLabel*>(QStringLiteral("labelPageNumber"));
    m_combo = m_bar->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    QVERIFY(m_home && m_prev && m_next && m_last && m_edit && m_total && m_pageNumber && m_combo);
}

void tst_CommonPageControlWdt::cleanup()
{
    m_bar.reset();
}

// One digit per button in the order first, previous, next, last: "0011" means that only forward
// moves are possible, as on page 1 of 3.
QString tst_CommonPageControlWdt::Buttons() const
{
    QString states;
    for (QPushButton* button : {m_home, m_prev, m_next, m_last})
        states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Needs a filled page size list and a page that exists for total, because total - (page - 1) *
// size is unsigned and would wrap past the end. For page 3 of 57 items by 20 the second answer is
// start 40 with min(20, 17) = 17 items. Moving emits page_search, so callers create or clear their
// spy afterwards.
void tst_CommonPageControlWdt::GoTo(uint page, uint total)
{
    const uint size = m_bar->GetPerPageNum();
    Answer(0, qMin(size, total), total); // the page count comes with an answer
    m_edit->setText(QString::number(page));
    emit m_edit->editingFinished();
    Answer((page - 1) * size, qMin(size, total - (page - 1) * size), total);
    QCOMPARE(Shown(), QString::number(page));
}

void tst_CommonPageControlWdt::pageCount_data()
{
    QTest::addColumn<uint>("total");
    QTest::addColumn<uint>("perPage");
    QTest::addColumn<uint>("pages");

    // An empty result still has one page, so the display reads "/1" and not "/0".
    QTest::newRow("nothing") << 0u << 20u << 1u;
    QTest::newRow("one item") << 1u << 20u << 1u;
    QTest::newRow("one full page") << 20u << 20u << 1u;
    QTest::newRow("one more") << 21u << 20u << 2u;
    QTest::newRow("57 by 20") << 57u << 20u << 3u;
    QTest::newRow("60 by 20") << 60u << 20u << 3u;
    // A page size of 0 must not be divided by; it counts as a single page.
    QTest::newRow("no page size") << 57u << 0u << 1u;
    QTest::newRow("largest total by 1") << UINT_MAX << 1u << UINT_MAX;
    // Half of 4294967295 rounded up is 2147483648. Adding perPage - 1 before dividing would
    // overflow 32 bits and give 0.
    QTest::newRow("largest total by 2") << UINT_MAX << 2u << 2147483648u;
    QTest::newRow("largest total by largest") << UINT_MAX << UINT_MAX << 1u;
}

void tst_CommonPageControlWdt::pageCount()
{
    QFETCH(uint, total);
    QFETCH(uint, perPage);
    QFETCH(uint, pages);
    QCOMPARE(CommonPageControlWdt::PageCount(total, perPage), pages);
}

void tst_CommonPageControlWdt::startItem_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<uint>("perPage");
    QTest::addColumn<uint>("start");

    QTest::newRow("first") << 1u << 20u << 0u;
    QTest::newRow("second") << 2u << 20u << 20u;
    // Pages count from 1 and items from 0: (3 - 1) * 12 = 24.
    QTest::newRow("third of 12") << 3u << 12u << 24u;
    // Page 0 must be caught before 1 is subtracted, or the unsigned value would wrap.
    QTest::newRow("no page") << 0u << 20u << 0u;
}

void tst_CommonPageControlWdt::startItem()
{
    QFETCH(uint, page);
    QFETCH(uint, perPage);
    QFETCH(uint, start);
    QCOMPARE(CommonPageControlWdt::StartItem(page, perPage), start);
}

void tst_CommonPageControlWdt::pageFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("pageCount");
    QTest::addColumn<uint>("page");

    QTest::newRow("zero") << "0" << 3u << 1u;
    QTest::newRow("empty") << "" << 3u << 1u;
    QTest::newRow("negative") << "-3" << 3u << 1u;
    QTest::newRow("not a number") << "x" << 3u << 1u;
    QTest::newRow("inside") << "2" << 3u << 2u;
    QTest::newRow("last") << "3" << 3u << 3u;
    // A number that is too large goes to the last page, while text that does not convert goes to
    // the first.
    QTest::newRow("beyond") << "99" << 3u << 3u;
    // Too big for a uint, so the conversion fails and the result is page 1, unlike "99" above.
    QTest::newRow("beyond 32 bits") << "99999999999" << 3u << 1u;
}

void tst_CommonPageControlWdt::pageFromText()
{
    QFETCH(QString, text);
    QFETCH(uint, pageCount);
    QFETCH(uint, page);
    QCOMPARE(CommonPageControlWdt::PageFromText(text, pageCount), page);
}

void tst_CommonPageControlWdt::constructionAndReset()
{
    QCOMPARE(m_total->text(), QStringLiteral("Total 0"));
    QCOMPARE(Shown(), QStringLiteral("1"));
    QCOMPARE(Count(), QStringLiteral("/1"));
    QCOMPARE(Buttons(), QStringLiteral("0000"));
    QCOMPARE(m_bar->GetTotalNum(), 0u);
    // With no entries in the list there is no page size, hence 0 here and no current index below.
    QCOMPARE(m_bar->GetPerPageNum(), 0u);
    QCOMPARE(m_combo->currentIndex(), -1);
    QVERIFY(qobject_cast<const QIntValidator*>(m_edit->validator()));
    QCOMPARE(m_edit->minimumWidth(), 40);
    QVERIFY(m_bar->findChild<QFrame*>(QStringLiteral("PanelBackgroud5")));
    QCOMPARE(m_bar->findChild<QLabel*>(QStringLiteral("labelPerPage"))->text(), QStringLiteral("Per Page"));
    QVERIFY(m_home->text().isEmpty());

    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    // Moves away from the initial state first, so that Reset has something to undo.
    GoTo(2, 57);
    QCOMPARE(m_bar->GetTotalNum(), 57u);
    m_bar->Reset();
    QCOMPARE(m_total->text(), QStringLiteral("Total 0"));
    QCOMPARE(Shown(), QStringLiteral("1"));
    QCOMPARE(Count(), QStringLiteral("/1"));
    QCOMPARE(Buttons(), QStringLiteral("0000"));
    QCOMPARE(m_bar->GetTotalNum(), 0u);
    QCOMPARE(m_bar->GetCurrentPage(), 1u);
    // Reset clears the position and the total but keeps the list of page sizes.
    QCOMPARE(m_combo->count(), 3);
}

void tst_CommonPageControlWdt::browseForward()
{
    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    // Created after the list is filled, because filling it already emits a request.
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);

    Answer(0, 20, 57);
    QCOMPARE(m_total->text(), QStringLiteral("1 - 20 Total 57"));
    QCOMPARE(Shown(), QStringLiteral("1"));
    QCOMPARE(Count(), QStringLiteral("/3"));
    QCOMPARE(Buttons(), QStringLiteral("0011"));
    QCOMPARE(spy.count(), 0);

    m_next->click();
    QCOMPARE(Requests(spy), QList<Request>() << Request(20, 20));
    // Nothing shown changes until the answer.
    QCOMPARE(Shown(), QStringLiteral("1"));
    Answer(20, 20, 57);
    QCOMPARE(m_total->text(), QStringLiteral("21 - 40 Total 57"));
    QCOMPARE(Shown(), QStringLiteral("2"));
    QCOMPARE(Buttons(), QStringLiteral("1111"));

    // Page 3 starts at (3 - 1) * 20 = 40. The request still asks for a full 20 items, and the
    // answer brings the 17 that are left.
    m_last->click();
    Answer(40, 17, 57);
    QCOMPARE(Shown(), QStringLiteral("3"));
    QCOMPARE(Buttons(), QStringLiteral("1100"));
    m_prev->click();
    Answer(20, 20, 57);
    m_home->click();
    QCOMPARE(Requests(spy), QList<Request>() << Request(20, 20) << Request(40, 20) << Request(20, 20)
                                             << Request(0, 20));
}

void tst_CommonPageControlWdt::emptyAnswer()
{
    m_bar->SetPerPageItems(Sizes({20}));
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    Answer(0, 0, 0);
    QCOMPARE(m_total->text(), QStringLiteral("Total 0"));
    QCOMPARE(Count(), QStringLiteral("/1"));
    QCOMPARE(Buttons(), QStringLiteral("0000"));
    // An empty answer on page 1 must not lead to a new request, or bar and owner would keep
    // answering each other.
    QCOMPARE(spy.count(), 0);
}

void tst_CommonPageControlWdt::shrinkingTotalMovesToLastPage()
{
    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    // 100 items by 20 make exactly five pages, so this is the last one.
    GoTo(5, 100);
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);

    // Items were deleted meanwhile: the slice of page 5 comes back empty.
    Answer(80, 0, 57);
    // 57 items leave three pages, so page 5 no longer exists. Here the bar moves at once, without
    // waiting for an answer, and asks for the slice of page 3.
    QCOMPARE(Shown(), QStringLiteral("3"));
    QCOMPARE(Count(), QStringLiteral("/3"));
    QCOMPARE(Buttons(), QStringLiteral("1100"));
    QCOMPARE(Requests(spy), QList<Request>() << Request(40, 20));

    Answer(40, 17, 57);
    QCOMPARE(m_total->text(), QStringLiteral("41 - 57 Total 57"));
    // Still the one request from before: an answer that fits the current page asks for nothing
    // more.
    QCOMPARE(spy.count(), 1);

    // Everything gone: back to page 1, which is asked for once.
    Answer(40, 0, 0);
    QCOMPARE(Shown(), QStringLiteral("1"));
    QCOMPARE(Count(), QStringLiteral("/1"));
    QCOMPARE(Buttons(), QStringLiteral("0000"));
    QCOMPARE(Requests(spy).last(), Request(0, 20));
    QCOMPARE(spy.count(), 2);
}

void tst_CommonPageControlWdt::pageEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Request>>("requests");

    QTest::newRow("zero") << "0" << (QList<Request>() << Request(0, 20));
    QTest::newRow("empty") << "" << (QList<Request>() << Request(0, 20));
    QTest::newRow("negative") << "-3" << (QList<Request>() << Request(0, 20));
    QTest::newRow("beyond the end") << "99" << (QList<Request>() << Request(40, 20));
    QTest::newRow("last") << "3" << (QList<Request>() << Request(40, 20));
    QTest::newRow("current page") << "2" << QList<Request>();
    // The typed text is compared as a number, so "02" is page 2, which is already shown.
    QTest::newRow("current page, leading zero") << "02" << QList<Request>();
}

void tst_CommonPageControlWdt::pageEdit()
{
    QFETCH(QString, typed);
    QFETCH(QList<Request>, requests);

    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    GoTo(2, 57);
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    m_edit->setText(typed);
    // setText does not hold back text that the validator rejects, and the signal is emitted by
    // hand, so values such as "-3" and the empty text reach the handler.
    emit m_edit->editingFinished();
    QCOMPARE(Requests(spy), requests);
    // The edit shows the new page only with the answer.
    QCOMPARE(Shown(), typed);
}

void tst_CommonPageControlWdt::pageEditByKeys()
{
    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    GoTo(2, 57);
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    m_edit->selectAll();
    QTest::keyClicks(m_edit, QStringLiteral("99"));
    // Return finishes the edit only if the validator accepts the text, so unlike pageEdit this
    // covers the validator as well: a number beyond the last page must be allowed in.
    QTest::keyClick(m_edit, Qt::Key_Return);
    QCOMPARE(Requests(spy), QList<Request>() << Request(40, 20));
}

void tst_CommonPageControlWdt::pageSizeChangeRestarts()
{
    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    Answer(0, 20, 57);
    // The old start item means nothing at a new page size, so the bar goes back to item 0 and asks
    // for 30.
    m_combo->setCurrentIndex(1);
    QCOMPARE(Requests(spy), QList<Request>() << Request(0, 30));
    Answer(0, 30, 57);
    QCOMPARE(Count(), QStringLiteral("/2"));

    m_next->click();
    // Page 2 by 30 holds items 31 to 57, which are 27. The next size change therefore starts away
    // from page 1.
    Answer(30, 27, 57);
    spy.clear();
    m_combo->setCurrentIndex(2);
    // The page is back at 1 before any answer has come.
    QCOMPARE(m_bar->GetCurrentPage(), 1u);
    QCOMPARE(Requests(spy), QList<Request>() << Request(0, 50));
}

void tst_CommonPageControlWdt::fillingPerPageList()
{
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    m_bar->SetPerPageItems(Sizes({20, 30, 50}));
    // The first entry becomes current while the list is filled, which causes exactly one request
    // and not one per entry.
    QCOMPARE(Requests(spy), QList<Request>() << Request(0, 20));
    QCOMPARE(m_combo->count(), 3);
    QCOMPARE(m_combo->itemText(0), QStringLiteral("20"));
    QCOMPARE(m_bar->GetPerPageNum(), 20u);

    // Refilling goes through an empty list: no request for an empty slice.
    GoTo(3, 57);
    // Drops the requests that GoTo caused.
    spy.clear();
    m_bar->SetPerPageItems(Sizes({12, 20, 30}));
    QCOMPARE(Requests(spy), QList<Request>() << Request(0, 12));
    QCOMPARE(m_bar->GetCurrentPage(), 1u);
}

void tst_CommonPageControlWdt::emptyPerPageListRequestsNothing()
{
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    Answer(0, 10, 57);
    // 57 items would be several pages, but without a page size the count stays at 1.
    QCOMPARE(Count(), QStringLiteral("/1"));
    QCOMPARE(Buttons(), QStringLiteral("0000"));

    m_edit->setText(QStringLiteral("4"));
    emit m_edit->editingFinished();
    // The button is disabled at this point, and click() on a disabled button does nothing.
    m_home->click();
    m_bar->SetPerPageItems(QMap<QString, uint>());
    QCOMPARE(spy.count(), 0);
}

void tst_CommonPageControlWdt::perPageDataAndVisibility()
{
    QSignalSpy spy(m_bar.get(), &CommonPageControlWdt::page_search);
    QMap<QString, uint> items;
    // Text and data differ on purpose, to show which of the two each path reads.
    items.insert(QStringLiteral("12"), 99);
    m_bar->SetPerPageItems(items);
    // Requests use the number in the text; GetPerPageNum the item data.
    QCOMPARE(Requests(spy), QList<Request>() << Request(0, 12));
    QCOMPARE(m_bar->GetPerPageNum(), 99u);

    // Children of a hidden bar are never visible, so without this the checks for hiding would pass
    // by themselves and the last one would fail.
    m_bar->show();
    m_bar->SetPerPageVisible(false);
    QVERIFY(!m_combo->isVisible());
    QVERIFY(!m_bar->findChild<QLabel*>(QStringLiteral("labelPerPage"))->isVisible());
    m_bar->SetPerPageVisible(true);
    QVERIFY(m_combo->isVisible());
}

QTEST_MAIN(tst_CommonPageControlWdt)
#include "tst_commonpagecontrolwdt.moc"
