// The records part of the realtime tabs' base, over a probe kind: a reset
// empties the lists, tables and strip and hides the picked record; the
// hovered row is the shown table's; a tab shows its table with its newest
// row picked, and an empty one hides the picked record.
#include "recognition/live/recognition_liveform.h"
#include "recognition/live/recognition_livetableview.h"

#include "widgets/buttons/customcheck.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

struct ProbeRecord
{
    enum { kMatch = 0, kNoMatch = 1, kSnapOnly = 2 };
    qint64 lId = 0;
    qint64 lChannelId = 0;
    int nRecordType = kMatch;
    bool bSnapshot = false;
};

class ProbeItem : public QListWidgetItem
{
public:
    explicit ProbeItem(const ProbeRecord& record) : m_oRecord(record) {}
    // Older: the smaller id.
    bool operator<(const QListWidgetItem& other) const override
    {
        return m_oRecord.lId < static_cast<const ProbeItem&>(other).m_oRecord.lId;
    }
    ProbeRecord m_oRecord;
};

class ProbeModel : public ModelEx
{
public:
    ProbeModel(QAbstractItemView* pView, const QList<ProbeRecord>* pRecords)
        : ModelEx(pView, pView), m_pRecords(pRecords)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_pRecords->size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && index.row() < m_pRecords->size())
            return m_pRecords->at(index.row()).lId;
        return ModelEx::data(index, role);
    }

private:
    const QList<ProbeRecord>* m_pRecords;
};

class ProbeForm : public RecognitionLiveFormOf<ProbeRecord, ProbeItem>
{
public:
    ProbeForm() : RecognitionLiveFormOf<ProbeRecord, ProbeItem>(5, 3, nullptr)
    {
        pMatchTab = new QPushButton(this);
        pNoMatchTab = new QPushButton(this);
        for (bool bMatch : {true, false}) {
            auto* pTable = new RecognitionLiveTableView(this);
            pTable->setModel(new ProbeModel(pTable, &Shown(bMatch)));
            (bMatch ? pMatch : pNoMatch) = pTable;
        }
        pRefresh = new CustomCheck(this);
        pRefresh->setChecked(true);
        pFilter = new QComboBox(this);
        pDetail = new QWidget(this);
        pDetail->hide();
        pStrip = new QListWidget(this);
        auto* pHide = new QPushButton(this);
        SetLiveParts(nullptr, nullptr, pHide, new QWidget(this), TAB_PAGE_FACE);
        SetAlarmParts(pMatchTab, pMatch, pNoMatch, pRefresh);
        SetRecordParts(pNoMatchTab, pFilter, QStringLiteral("All"), QStringLiteral("Current"), pDetail);
        SetStrip(pStrip);
        HoldTables();
    }
    ModelEx* ModelOf(bool bMatch) const { return Model(bMatch); }

    QPushButton* pMatchTab = nullptr;
    QPushButton* pNoMatchTab = nullptr;
    QTableView* pMatch = nullptr;
    QTableView* pNoMatch = nullptr;
    CustomCheck* pRefresh = nullptr;
    QComboBox* pFilter = nullptr;
    QWidget* pDetail = nullptr;
    QListWidget* pStrip = nullptr;
    QList<qint64> lstPicked;
    int nResets = 0;

protected:
    qint64 IdOf(const ProbeRecord& record) const override { return record.lId; }
    ProbeItem* NewStripItem(const ProbeRecord& record) override { return new ProbeItem(record); }
    void FillStripItem(ProbeItem*, const ProbeRecord&) override {}
    void ShowPicked(ProbeRecord& record) override { lstPicked.append(record.lId); }
    void ResetKind() override { ++nResets; }
};

ProbeRecord Record(qint64 lId, int nType, bool bSnapshot = false)
{
    ProbeRecord record;
    record.lId = lId;
    record.lChannelId = 7;
    record.nRecordType = nType;
    record.bSnapshot = bSnapshot;
    return record;
}

} // namespace

class tst_RecognitionLiveRecords : public QObject
{
    Q_OBJECT
private slots:
    void resetEmptiesListsTablesAndStrip();
    void hoverGoesToTheShownTable_data();
    void hoverGoesToTheShownTable();
    void tabShowsItsTableWithNewestPicked();
};

void tst_RecognitionLiveRecords::resetEmptiesListsTablesAndStrip()
{
    ProbeForm form;
    form.FileRecord(Record(1, ProbeRecord::kMatch, true));
    form.FileRecord(Record(2, ProbeRecord::kNoMatch, true));
    form.FileRecord(Record(3, ProbeRecord::kSnapOnly, true));
    QCOMPARE(form.ShownMatch().size(), 1);
    QCOMPARE(form.AllNoMatch().size(), 1);
    QCOMPARE(form.pStrip->count(), 3);
    QCOMPARE(form.lstPicked, QList<qint64>{1});
    QVERIFY(!form.pDetail->isHidden());
    form.ResetPage();
    QVERIFY(form.AllMatch().isEmpty());
    QVERIFY(form.AllNoMatch().isEmpty());
    QVERIFY(form.ShownMatch().isEmpty());
    QVERIFY(form.ShownNoMatch().isEmpty());
    QCOMPARE(form.pMatch->model()->rowCount(), 0);
    QCOMPARE(form.pNoMatch->model()->rowCount(), 0);
    QCOMPARE(form.pStrip->count(), 0);
    QVERIFY(form.pDetail->isHidden());
    QCOMPARE(form.nResets, 1);
    // Filing goes on as before.
    form.FileRecord(Record(4, ProbeRecord::kMatch, true));
    QCOMPARE(form.ShownMatch().size(), 1);
    QCOMPARE(form.pStrip->count(), 1);
}

void tst_RecognitionLiveRecords::hoverGoesToTheShownTable_data()
{
    QTest::addColumn<bool>("matchShown");
    QTest::newRow("match table") << true;
    QTest::newRow("no-match table") << false;
}

void tst_RecognitionLiveRecords::hoverGoesToTheShownTable()
{
    QFETCH(bool, matchShown);
    ProbeForm form;
    for (int i = 0; i < 3; ++i) {
        form.FileRecord(Record(10 + i, ProbeRecord::kMatch));
        form.FileRecord(Record(20 + i, ProbeRecord::kNoMatch));
    }
    if (!matchShown)
        form.pNoMatchTab->click();
    form.mouseEnterEncView(form.ModelOf(matchShown)->index(1, 0));
    QCOMPARE(form.ModelOf(matchShown)->GetHoverRow(), 1);
    QCOMPARE(form.ModelOf(!matchShown)->GetHoverRow(), -1);
}

void tst_RecognitionLiveRecords::tabShowsItsTableWithNewestPicked()
{
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The hidden table takes the records without a pick.
    form.FileRecord(Record(5, ProbeRecord::kNoMatch));
    form.FileRecord(Record(6, ProbeRecord::kNoMatch));
    QCOMPARE(form.pNoMatch->model()->rowCount(), 2);
    QVERIFY(!form.pNoMatch->selectionModel()->hasSelection());
    QVERIFY(form.lstPicked.isEmpty());
    form.pNoMatchTab->click();
    QVERIFY(form.pNoMatch->isVisible());
    QVERIFY(!form.pMatch->isVisible());
    QVERIFY(form.pNoMatchTab->isChecked());
    QCOMPARE(form.pNoMatch->currentIndex().row(), 0);
    QCOMPARE(form.lstPicked, QList<qint64>{6});
    QVERIFY(form.pDetail->isVisible());
    // The match table has no rows: nothing is picked.
    form.pMatchTab->click();
    QVERIFY(form.pMatch->isVisible());
    QVERIFY(!form.pNoMatch->isVisible());
    QVERIFY(form.pDetail->isHidden());
    QCOMPARE(form.lstPicked, QList<qint64>{6});
}

QTEST_MAIN(tst_RecognitionLiveRecords)
#include "tst_recognition_liverecords.moc"
