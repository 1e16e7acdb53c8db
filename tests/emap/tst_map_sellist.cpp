// The selected-elements list: every row ticked with its 64-bit id, the
// unticked rows left out in the order given, each action's code, and a
// rejected dialog that keeps the action unset.
#include "emap/map_sellist.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs the dialog over three elements from points(), two spots around one zone, and finds its
// buttons by their text. Each row of actions_data unticks at most one entry, clicks one button and
// compares the action code and the remaining ids. The last test goes through reject() instead,
// where neither the tick marks nor an action may show in the result.
QList<CEmapPointBean> points()
{
    QList<CEmapPointBean> lst;
    // Cut to 32 bits this id would turn into 7 and the third into 8, so a narrowed id shows up
    // when GetSelIds is compared.
    const qint64 lBig = (qint64(1) << 40) + 7; // needs 64 bits
    for (qint64 lId : {lBig, qint64(12), lBig + 1}) {
        CEmapPointBean o;
        o.lId = lId;
        o.strName = "spot " + std::to_string(lId);
        o.bMap = lId == 12 ? 1 : 0;
        o.lLinkId = -5; // no such channel: no icon
        lst << o;
    }
    return lst;
}

QPushButton* button(MapSelList& oList, const QString& strText)
{
    for (QPushButton* p : oList.findChildren<QPushButton*>()) {
        if (p->text() == strText)
            return p;
    }
    return nullptr;
}

} // namespace

class tst_MapSelList : public QObject
{
    Q_OBJECT
private slots:
    void actions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("oper");
        QTest::addColumn<int>("untick");
        // untick is a row index; -1 leaves all three rows ticked.
        QTest::newRow("Live View, all") << "Live View" << 0 << -1;
        QTest::newRow("Playback, second unticked") << "Playback" << 1 << 1;
        QTest::newRow("Play To Video Wall, first unticked") << "Play To Video Wall" << 2 << 0;
    }
    void actions()
    {
        QFETCH(QString, button);
        QFETCH(int, oper);
        QFETCH(int, untick);
        const QList<CEmapPointBean> lst = points();
        MapSelList oList(lst);
        QCOMPARE(oList.List()->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(oList.List()->item(i)->checkState(), Qt::Checked);
            QCOMPARE(oList.List()->item(i)->text(), QString::fromStdString(lst[i].strName));
        }
        QVERIFY(oList.List()->item(0)->icon().isNull()); // unknown channel: no icon
        QVERIFY(!oList.List()->item(1)->icon().isNull());          // the zone's icon
        if (untick >= 0)
            oList.List()->item(untick)->setCheckState(Qt::Unchecked);
        // The leading :: is needed because the fetched QString button hides the function of that
        // name.
        QPushButton* pBtn = ::button(oList, button);
        QVERIFY(pBtn);
        pBtn->click();
        QCOMPARE(oList.result(), int(QDialog::Accepted));
        QCOMPARE(oList.GetOperType(), oper);
        QList<qint64> lstExpected;
        for (int i = 0; i < 3; ++i) {
            if (i != untick)
                lstExpected << lst[i].lId;
        }
        QCOMPARE(oList.GetSelIds(), lstExpected);
    }

    void rejectedKeepsEverything()
    {
        MapSelList oList(points());
        oList.List()->item(0)->setCheckState(Qt::Unchecked);
        oList.reject();
        // 3 is the value with no action chosen, one past the buttons' codes 0 to 2; all three ids
        // stay although the first row was unticked.
        QCOMPARE(oList.GetOperType(), 3);
        QCOMPARE(oList.GetSelIds().size(), 3);
    }
};

QTEST_MAIN(tst_MapSelList)
#include "tst_map_sellist.moc"
