// The alarm type tree (groups, their types, "All" and no recovery types
// with the show-all flag) and the sub-type picker (panel and door lists
// split by code, the selection as text, Reset).

#include "alarm/history/alarm_subtype.h"
#include "alarm/history/alarm_typecombobox.h"

#include "trees/treemodel.h"

#include "tests/alarm/alarm_test_util.h"

#include <QTreeWidget>
#include <QtTest>

// Each test starts its own service and logs in as administrator, then builds the picker on the
// stack, so that the picker is gone before cleanup() stops the service. Expected counts come from
// the service's own list and not from fixed numbers.
class tst_AlarmPickers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeTree_data();
    void typeTree();
    void subTypesSplitByCode();
    void subTypeSelectionAndReset();

private:
    demo_service::Fixture m_oService;
};

void tst_AlarmPickers::init()
{
    QCOMPARE(m_oService.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_AlarmPickers::cleanup()
{
    // Released with the test, so that the instance does not carry over into the next one, which
    // starts its own service.
    PopInfo::ReleaseInstance();
    m_oService.Stop();
}

void tst_AlarmPickers::typeTree_data()
{
    QTest::addColumn<bool>("showAll");
    QTest::newRow("plain") << false;
    QTest::newRow("show all") << true;
}

void tst_AlarmPickers::typeTree()
{
    QFETCH(bool, showAll);
    AlarmTypeComboBox box;
    box.SetShowAll(showAll);
    QTreeWidget* pTree = box.Tree();
    QList<int> tops;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i)
        tops << pTree->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    QCOMPARE(tops.contains(AlarmTypeComboBox::kAllTypes), showAll);
    QVERIFY(!tops.contains(ALARM_GROUP_EXTERNAL));
    QVERIFY(tops.contains(ALARM_GROUP_DEVICE));
    // The flag also moves the initial choice: "All" with it, the device group without it.
    QCOMPARE(box.currentData().toInt(), showAll ? int(AlarmTypeComboBox::kAllTypes) : int(ALARM_GROUP_DEVICE));
    // Recovery types are left out only with the flag: 502 ends a motion alarm.
    bool has502 = false;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pGroup = pTree->topLevelItem(i);
        for (int j = 0; j < pGroup->childCount(); ++j)
            has502 = has502 || pGroup->child(j)->data(0, Qt::UserRole).toInt() == 502;
    }
    QCOMPARE(has502, !showAll);
}

void tst_AlarmPickers::subTypesSplitByCode()
{
    AlarmSubType dlg;
    // Door codes run from 100400 to 100999 with both ends included; the two codes just outside are
    // checked as well.
    QVERIFY(AlarmSubType::IsDoorSubType(100400));
    QVERIFY(AlarmSubType::IsDoorSubType(100999));
    QVERIFY(!AlarmSubType::IsDoorSubType(100399));
    QVERIFY(!AlarmSubType::IsDoorSubType(101000));
    std::list<qint64> codes;
    CServiceManager::GetInstance()->AlarmGetSubTypeList(codes);
    int doors = 0;
    for (qint64 code : codes)
        doors += AlarmSubType::IsDoorSubType(code) ? 1 : 0;
    // Each code has to land in exactly one list, so the two row counts together make up the size
    // of the service's list.
    QCOMPARE(dlg.DoorModel()->rowCount(), doors);
    QCOMPARE(dlg.PanelModel()->rowCount(), int(codes.size()) - doors);
}

void tst_AlarmPickers::subTypeSelectionAndReset()
{
    AlarmSubType dlg;
    QString text;
    dlg.GetSelectedSubTypes(text);
    QCOMPARE(text, QString());
    TreeModel* pPanel = dlg.PanelModel();
    // The rows used below are 0 and 2, so at least three have to exist.
    QVERIFY(pPanel->rowCount() >= 3);
    // Row 2 is checked before row 0; the text then has to list the ids in the same order as
    // PanelIds().
    pPanel->setData(pPanel->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    pPanel->setData(pPanel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(dlg.PanelIds().size(), 2);
    QVERIFY(dlg.DoorIds().isEmpty());
    dlg.GetSelectedSubTypes(text);
    const QStringList parts = text.split(QLatin1Char(','));
    QCOMPARE(parts.size(), 2);
    QVERIFY(!text.endsWith(QLatin1Char(',')));
    QList<qint64> listed;
    for (const QString& part : parts)
        listed << part.toLongLong();
    QCOMPARE(listed, dlg.PanelIds());
    pPanel->setData(pPanel->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(dlg.PanelIds().size(), 1);
    dlg.Reset();
    QVERIFY(dlg.PanelIds().isEmpty());
    QList<qint64> checked;
    // The model is asked directly as well, so that a Reset() which emptied only the dialog's
    // answer would be noticed.
    pPanel->GetCheckedIds(checked, 12, true, false);
    QVERIFY(checked.isEmpty());
    text.clear();
    dlg.GetSelectedSubTypes(text);
    QVERIFY(text.isEmpty());
}

QTEST_MAIN(tst_AlarmPickers)
#include "tst_alarm_pickers.moc"
