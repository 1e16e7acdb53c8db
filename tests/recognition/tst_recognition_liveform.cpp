// The realtime tabs' base: Refresh Automatically picks the newest row of
// the table on show only while checked, and the hide button shows and hides
// the record area.
#include "recognition/live/recognition_liveform.h"

#include "widgets/buttons/customcheck.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

class LiveProbe : public RecognitionLiveForm
{
public:
    LiveProbe()
    {
        pMatchTab = new QPushButton(this);
        pMatchTab->setCheckable(true);
        for (QTableView*& pTable : tables) {
            pTable = new QTableView(this);
            auto* pModel = new QStandardItemModel(3, 2, pTable);
            pTable->setModel(pModel);
            pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
        pRefresh = new CustomCheck(this);
        pHide = new QPushButton(this);
        pHide->setCheckable(true);
        pHide->setChecked(true);
        pRecords = new QWidget(this);
        SetLiveParts(nullptr, nullptr, pHide, pRecords, TAB_PAGE_FACE);
        SetAlarmParts(pMatchTab, tables[0], tables[1], pRefresh);
    }
    // The selected row of each table (-1: none).
    QList<int> Selected() const
    {
        QList<int> rows;
        for (QTableView* pTable : tables) {
            const QModelIndexList lst = pTable->selectionModel()->selectedRows();
            rows << (lst.isEmpty() ? -1 : lst.first().row());
        }
        return rows;
    }
    QPushButton* pMatchTab = nullptr;
    QTableView* tables[2] = {};
    CustomCheck* pRefresh = nullptr;
    QPushButton* pHide = nullptr;
    QWidget* pRecords = nullptr;
};

} // namespace

class tst_RecognitionLiveForm : public QObject
{
    Q_OBJECT
private slots:
    void refreshPicksTheShownTable_data();
    void refreshPicksTheShownTable();
    void hideButtonHidesTheRecords();
};

void tst_RecognitionLiveForm::refreshPicksTheShownTable_data()
{
    QTest::addColumn<bool>("matchShown");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QList<int>>("selected");
    using L = QList<int>;
    QTest::newRow("match table, on") << true << true << L{0, -1};
    QTest::newRow("no-match table, on") << false << true << L{-1, 0};
    QTest::newRow("match table, off") << true << false << L{-1, -1};
    QTest::newRow("no-match table, off") << false << false << L{-1, -1};
}

void tst_RecognitionLiveForm::refreshPicksTheShownTable()
{
    QFETCH(bool, matchShown);
    QFETCH(bool, refresh);
    QFETCH(QList<int>, selected);
    LiveProbe form;
    form.pMatchTab->setChecked(matchShown);
    form.pRefresh->setChecked(refresh);
    form.OnRefreshChkChanged();
    QCOMPARE(form.Selected(), selected);
}

void tst_RecognitionLiveForm::hideButtonHidesTheRecords()
{
    LiveProbe form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.pRecords->isVisible());
    form.pHide->setChecked(false);
    form.on_btnHideDown_clicked();
    QVERIFY(!form.pRecords->isVisible());
    form.pHide->setChecked(true);
    form.on_btnHideDown_clicked();
    QVERIFY(form.pRecords->isVisible());
    QVERIFY(!form.IsFullScreen());
}

QTEST_MAIN(tst_RecognitionLiveForm)
#include "tst_recognition_liveform.moc"
