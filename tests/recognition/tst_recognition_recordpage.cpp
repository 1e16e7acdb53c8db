// The record searches' paging bar: the count, which buttons may step, and
// the page each step fetches, before and after a kind allows paging.
#include "recognition/record/recognition_recordpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A paging bar of real widgets is put on RecognitionRecordPage, and the pages it asks for are
// noted instead of fetched. Each row makes a fresh probe, sets its box text, total and bMay, and
// calls the base class's slots or UpdatePaging. It then compares the noted pages, the text left in
// the box and the enabled state of the buttons. The widgets are children of the probe and go with
// it.
class PagingProbe : public RecognitionRecordPage
{
public:
    PagingProbe()
    {
        pEdit = new QLineEdit(QStringLiteral("1"), this);
        pCount = new QLabel(this);
        // The reference makes each new button land in the array; with a plain pointer the array
        // would stay null and SetPagingBar would be handed null buttons.
        for (QPushButton*& pBtn : buttons)
            pBtn = new QPushButton(this);
        SetPagingBar(pEdit, pCount, buttons[0], buttons[1], buttons[2], buttons[3]);
    }
    void Update(quint32 total, int nPageSize) { UpdatePaging(total, nPageSize); }
    bool MayPage() const override { return bMay; }
    // The box is left alone here, so editAfter in steps() shows what the step itself wrote there.
    void GoToPage(int nPage) override { lstFetched << nPage; }

    QLineEdit* pEdit = nullptr;
    QLabel* pCount = nullptr;
    QPushButton* buttons[4] = {};
    bool bMay = true;
    QList<int> lstFetched;
};

} // namespace

class tst_RecognitionRecordPage : public QObject
{
    Q_OBJECT
private slots:
    void pagesOf_data();
    void pagesOf();
    void steps_data();
    void steps();
    void buttonsFollowThePage_data();
    void buttonsFollowThePage();
};

void tst_RecognitionRecordPage::pagesOf_data()
{
    QTest::addColumn<quint32>("total");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("pages");
    // An empty result still has one page, so page 1 exists even with no records.
    QTest::newRow("nothing") << 0u << 16 << 1;
    QTest::newRow("one short of a page") << 15u << 16 << 1;
    QTest::newRow("a page") << 16u << 16 << 1;
    QTest::newRow("one over") << 17u << 16 << 2;
    // A page size of 0 has to give one page and must not reach a division.
    QTest::newRow("no page size") << 100u << 0 << 1;
    // 4294967295 pages of one record do not fit an int, so the count stops at 2147483647 and does
    // not wrap to a negative number.
    QTest::newRow("largest total") << 0xFFFFFFFFu << 1 << std::numeric_limits<int>::max();
}

void tst_RecognitionRecordPage::pagesOf()
{
    QFETCH(quint32, total);
    QFETCH(int, pageSize);
    QFETCH(int, pages);
    QCOMPARE(RecognitionRecordPage::PagesOf(total, pageSize), pages);
}

// 100 records at 16 a page: 7 pages; the box shows "edit" when the step is taken.
void tst_RecognitionRecordPage::steps_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("may");
    QTest::addColumn<QList<int>>("fetched");
    QTest::addColumn<QString>("editAfter");
    using L = QList<int>;
    QTest::newRow("home") << "4" << "home" << true << L{1} << "4";
    QTest::newRow("prev") << "4" << "prev" << true << L{3} << "4";
    QTest::newRow("prev on the first") << "1" << "prev" << true << L{} << "1";
    // One back from 9 is 8, which is still past the last page, so the step is held to 7.
    QTest::newRow("prev past the count") << "9" << "prev" << true << L{7} << "9";
    QTest::newRow("next") << "4" << "next" << true << L{5} << "4";
    QTest::newRow("next on the last") << "7" << "next" << true << L{} << "7";
    // An empty box counts as page 1, so the next page is 2.
    QTest::newRow("next from an empty box") << "" << "next" << true << L{2} << "";
    QTest::newRow("last") << "2" << "last" << true << L{7} << "2";
    // The box is the one step that corrects its own text: 12 becomes 7, and page 7 is fetched.
    QTest::newRow("box past the count") << "12" << "edit" << true << L{7} << "7";
    // 0 is raised to 1, which is already the current page, so the box is corrected without a
    // fetch.
    QTest::newRow("box below 1") << "0" << "edit" << true << L{} << "1";
    QTest::newRow("box on the current page") << "1" << "edit" << true << L{} << "1";
    // Another page size moves the records to other pages, so the box goes back to 1 and page 1 is
    // fetched.
    QTest::newRow("per page") << "5" << "perPage" << true << L{1} << "1";
    QTest::newRow("home before a search") << "4" << "home" << false << L{} << "4";
    QTest::newRow("next before a search") << "4" << "next" << false << L{} << "4";
    QTest::newRow("last before a search") << "4" << "last" << false << L{} << "4";
    // The refusal holds back the fetch only; the text is still brought down from 12 to 7. Compare
    // the next row, where the box keeps its 5.
    QTest::newRow("box before a search") << "12" << "edit" << false << L{} << "7";
    QTest::newRow("per page before a search") << "5" << "perPage" << false << L{} << "5";
}

void tst_RecognitionRecordPage::steps()
{
    QFETCH(QString, edit);
    QFETCH(QString, step);
    QFETCH(bool, may);
    QFETCH(QList<int>, fetched);
    QFETCH(QString, editAfter);
    PagingProbe page;
    page.Update(100, 16);
    QCOMPARE(page.PageCount(), 7);
    QCOMPARE(page.pCount->text(), QStringLiteral("/7"));
    QCOMPARE(page.CurrentPage(), 1);
    // Changed only after Update, so the refusing rows start from the same seven counted pages as
    // the others.
    page.bMay = may;
    page.pEdit->setText(edit);
    if (step == QLatin1String("home"))
        page.on_homeBtn_clicked();
    else if (step == QLatin1String("prev"))
        page.on_prevBtn_clicked();
    else if (step == QLatin1String("next"))
        page.on_nextBtn_clicked();
    else if (step == QLatin1String("last"))
        page.on_lastBtn_clicked();
    else if (step == QLatin1String("edit"))
        page.setCurrentPage();
    else
        page.OnPerPageChanged(1);
    QCOMPARE(page.lstFetched, fetched);
    QCOMPARE(page.pEdit->text(), editAfter);
}

void tst_RecognitionRecordPage::buttonsFollowThePage_data()
{
    QTest::addColumn<quint32>("total");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("may");
    QTest::addColumn<QList<bool>>("enabled"); // home, prev, next, last
    using B = QList<bool>;
    // 40 records at 16 a page fill pages of 16, 16 and 8.
    QTest::newRow("first of three") << 40u << "1" << true << B{false, false, true, true};
    QTest::newRow("middle") << 40u << "2" << true << B{true, true, true, true};
    QTest::newRow("last of three") << 40u << "3" << true << B{true, true, false, false};
    QTest::newRow("one page") << 5u << "1" << true << B{false, false, false, false};
    QTest::newRow("before a search") << 40u << "2" << false << B{false, false, false, false};
}

void tst_RecognitionRecordPage::buttonsFollowThePage()
{
    QFETCH(quint32, total);
    QFETCH(QString, edit);
    QFETCH(bool, may);
    QFETCH(QList<bool>, enabled);
    PagingProbe page;
    // The flag and the box come before Update, because the buttons are read right after it with no
    // step in between.
    page.bMay = may;
    page.pEdit->setText(edit);
    page.Update(total, 16);
    QList<bool> got;
    for (QPushButton* pBtn : page.buttons)
        got << pBtn->isEnabled();
    QCOMPARE(got, enabled);
    // The current page follows the box even when paging is refused: the last row still reads 2
    // with all four buttons disabled.
    QCOMPARE(page.CurrentPage(), edit.toInt());
}

QTEST_MAIN(tst_RecognitionRecordPage)
#include "tst_recognition_recordpage.moc"
