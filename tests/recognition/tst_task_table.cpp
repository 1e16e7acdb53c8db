// The task row cells: centred texts (with or without their tooltip), the
// operation buttons in their order, and the row of a button after rows
// above it were inserted or removed.

#include "recognition/lib/task_table.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_TaskTable : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<bool>("toolTip");
        QTest::newRow("with tooltip") << true;
        QTest::newRow("without") << false;
    }
    void texts()
    {
        QFETCH(bool, toolTip);
        QTableWidget table(2, 3);
        QTableWidgetItem* pItem = TaskTable::SetText(&table, 1, 2, QStringLiteral("Gate"), toolTip);
        QCOMPARE(table.item(1, 2), pItem);
        QCOMPARE(pItem->text(), QStringLiteral("Gate"));
        QCOMPARE(pItem->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(pItem->toolTip(), toolTip ? QStringLiteral("Gate") : QString());
    }

    void buttons()
    {
        QTableWidget table(1, 2);
        const TaskTable::Buttons b = TaskTable::AddButtons(&table, 0, 1, "Edit", "Delete", "Enable");
        QWidget* pCell = table.cellWidget(0, 1);
        QVERIFY(pCell);
        const QList<QPushButton*> lst = pCell->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(lst, (QList<QPushButton*>{b.pEdit, b.pDelete, b.pEnable}));
        QCOMPARE(b.pEdit->toolTip(), QStringLiteral("Edit"));
        QCOMPARE(b.pDelete->toolTip(), QStringLiteral("Delete"));
        QCOMPARE(b.pEnable->toolTip(), QStringLiteral("Enable"));
        QCOMPARE(b.pEdit->objectName(), QStringLiteral("ScenebtnEdit"));
    }

    void rowOfButton()
    {
        QTableWidget table(3, 2);
        QList<TaskTable::Buttons> rows;
        for (int i = 0; i < 3; ++i)
            rows << TaskTable::AddButtons(&table, i, 1, "E", "D", "S");
        QCOMPARE(TaskTable::RowOfButton(&table, 1, rows.at(2).pDelete), 2);
        table.insertRow(0);
        QCOMPARE(TaskTable::RowOfButton(&table, 1, rows.at(2).pDelete), 3);
        QCOMPARE(TaskTable::RowOfButton(&table, 1, rows.at(0).pEnable), 1);
        table.removeRow(2);     // the row of rows[1]
        QCOMPARE(TaskTable::RowOfButton(&table, 1, rows.at(2).pEdit), 2);
        // Not in that column, not a button of the table, no sender.
        QCOMPARE(TaskTable::RowOfButton(&table, 0, rows.at(2).pEdit), -1);
        QPushButton stray;
        QCOMPARE(TaskTable::RowOfButton(&table, 1, &stray), -1);
        QCOMPARE(TaskTable::RowOfButton(&table, 1, nullptr), -1);
    }
};

QTEST_MAIN(tst_TaskTable)
#include "tst_task_table.moc"
