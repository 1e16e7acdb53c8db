// The cloud lists' view: a press inside a painted picture gives the
// button's signal and the hover the same zone, also on rows past 256; the
// places without a picture are no buttons.
#include "devmgr/cloud/decode_manager_viewex.h"
#include "devmgr/dev_opdelegate.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// Each data row aims one offset in the operation column, and zones() builds a fresh view for it.
// That offset is then checked in three ways that must agree: the hover code, the button signals of
// a real click, and the zone the view reports for the point.
class tst_DecodeManagerViewEx : public QObject
{
    Q_OBJECT
private slots:
    void zones_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("zone");     // 0 none, 1 rename, 3 remote
        // Row 300 repeats the offsets of row 0 far down the table, so a zone that depended on a
        // small row number would fail here.
        for (int row : {0, 300}) {
            const QByteArray r = QByteArray::number(row);
            QTest::newRow("edit " + r) << row << 1 << 1;
            QTest::newRow("edge 24 " + r) << row << 24 << 0;
            QTest::newRow("gap 30 " + r) << row << 30 << 0;
            QTest::newRow("no picture at 33 " + r) << row << 33 << 0;
            QTest::newRow("hover-only 60 of old " + r) << row << 60 << 0;
            QTest::newRow("remote " + r) << row << 65 << 3;
            QTest::newRow("no picture at 100 " + r) << row << 100 << 0;
        }
    }
    void zones()
    {
        QFETCH(int, row);
        QFETCH(int, dx);
        QFETCH(int, zone);
        // 320 rows give row 300 a place to scroll to, and three columns give the delegate its
        // column 2. The model is declared before the view and so outlives it.
        QStandardItemModel model(320, 3);
        for (int r = 0; r < model.rowCount(); ++r) {
            auto* pItem = new QStandardItem(QString::number(r + 1));
            pItem->setCheckable(true);
            model.setItem(r, 0, pItem);
        }
        DecodeManagerViewEx view;
        view.setModel(&model);
        DevOpDelegate delegate(&view, 2);
        view.setItemDelegateForColumn(2, &delegate);
        view.resize(600, 300);
        view.setColumnWidth(2, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex idx = model.index(row, 2);
        view.scrollTo(idx);
        // The row's rectangle may come later than the scroll, so the test polls for it before
        // aiming the mouse.
        QTRY_VERIFY(!view.RowRect(row).isNull());
        const QRect rc = view.visualRect(idx);
        // dx counts from the cell's left edge, so 65 lands 65 pixels into column 2.
        const QPoint at(rc.left() + dx, rc.center().y());
        QTest::mouseMove(view.viewport(), at);
        QTRY_COMPARE(view.HoverCode(row) != 0, zone != 0);
        QSignalSpy edit(&view, &DevOpTableView::sigDevEdit);
        QSignalSpy del(&view, &DevOpTableView::sigDelDlg);
        QSignalSpy remote(&view, &DevOpTableView::sigRemote);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(edit.count(), zone == 1 ? 1 : 0);
        // No data row aims at a delete picture, so a delete signal is wrong at any offset.
        QCOMPARE(del.count(), 0);
        QCOMPARE(remote.count(), zone == 3 ? 1 : 0);
        QCOMPARE(view.ZoneAt(row, at.x(), at.y(), true), zone);
        QCOMPARE(view.Buttons(), (QVector<int>{0, 1, 2, 3}));
    }
};

QTEST_MAIN(tst_DecodeManagerViewEx)
#include "tst_decode_manager_viewex.moc"
