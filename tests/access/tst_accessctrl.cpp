// Page 16 on the demo site: the tab set from the rights, the door table of
// each kind of node with its row states, door ids beyond 32 bits reaching
// the service, the partial failure summary, the criteria of the record
// search and the picture view's scaling.

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_inoutrecord.h"

#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "tests/demo_service.h"
#include "widgets/commondatetimeedit.h"
#include "widgets/customcentercheck.h"
#include "widgets/customtablewdt.h"
#include "widgets/picture_enlarge.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kMain = MakeChnId(1, 601);
const CHN_ID kLobby = MakeChnId(2, 601);
const CHN_ID kStaff = MakeChnId(4, 601);

QString cellText(CustomTableWdt* t, int row, int col)
{
    if (QTableWidgetItem* p = t->item(row, col))
        return p->text();
    auto* pBtn = qobject_cast<QPushButton*>(t->cellWidget(row, col));
    return pBtn ? pBtn->text() : QString();
}

// "open close" visibility of a row's action buttons, "" without them.
QString actions(CustomTableWdt* t, int row)
{
    QWidget* pCell = t->cellWidget(row, 5);
    if (!pCell)
        return QString();
    auto* pOpen = pCell->findChild<QPushButton*>(QStringLiteral("Action_Open"));
    auto* pClose = pCell->findChild<QPushButton*>(QStringLiteral("Action_Close"));
    return QStringLiteral("%1%2").arg(pOpen->isVisibleTo(pCell) ? "O" : "-", pClose->isVisibleTo(pCell) ? "C" : "-");
}

QStringList items(const CAlarmQueryCond& cond)
{
    QStringList out;
    for (const CAlarmQueryCondItem& i : cond.lstItem)
        out << QStringLiteral("%1/%2").arg(i.nKey).arg(i.nOperator);
    return out;
}

} // namespace

class tst_AccessCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The demo's passages and the quick ranges follow this clock.
        svc_test::SetClock([] { return QDateTime(QDate(2026, 3, 3), QTime(20, 0)).toSecsSinceEpoch(); });
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(svc_test::RolePermissions(1, m_adminRights), 0);
    }
    void cleanupTestCase()
    {
        demo_service::Drop();
        svc_test::SetClock({});
    }
    void cleanup() { QCOMPARE(svc_test::SetRolePermissions(1, m_adminRights), 0); }

    void tabsByRights_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("records only") << QList<int>{18} << QStringList{"Records Search"};
        QTest::newRow("manual and visitor config") << QList<int>{16, 19} << QStringList{"Manual Control"};
        QTest::newRow("none") << QList<int>{} << QStringList{};
        QTest::newRow("all") << QList<int>{16, 17, 18, 19} << QStringList{"Manual Control", "Records Search"};
    }
    void tabsByRights()
    {
        QFETCH(QList<int>, rights);
        QFETCH(QStringList, tabs);
        QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(rights.begin(), rights.end())), 0);
        AccessCtrlForm page;
        for (int pass = 0; pass < 2; ++pass) {
            page.InitPage();
            QStringList got;
            for (int i = 0; i < page.Tabs()->count(); ++i)
                got << page.Tabs()->tabText(i);
            QCOMPARE(got, tabs);
            QCOMPARE(page.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        }
        QCOMPARE(page.RecordForm()->Tabs()->tabText(0), QStringLiteral("Entry/Exit Records"));
    }

    void fillTable_data()
    {
        QTest::addColumn<qint64>("node");
        QTest::addColumn<QStringList>("rows");   // name device status door actions
        const QStringList a = {"Main Entrance|Access Controller A|Online|Open|-C",
                               "Lobby Gate|Access Controller A|Online|Closed|O-",
                               "Server Room|Access Controller A|Online|--|OC",
                               "Staff Exit|Access Controller A|Offline||"};
        const QStringList b = {"B Entrance|Access Controller B|Offline||", "B Warehouse|Access Controller B|Offline||"};
        QTest::newRow("organisation with a sub-organisation") << qint64(14) << a;
        QTest::newRow("organisation without sub-organisations") << qint64(15) << b;
        QTest::newRow("top-level organisation: every controller") << qint64(13) << (a + b);
        QTest::newRow("organisation without controllers") << qint64(16) << QStringList{};
    }
    void fillTable()
    {
        QFETCH(qint64, node);
        QFETCH(QStringList, rows);
        AccessCtrlChnForm form;
        form.slotSelChanged(node);
        CustomTableWdt* t = form.Table();
        QStringList got;
        for (int r = 0; r < t->rowCount(); ++r)
            got << QStringList{cellText(t, r, 1), cellText(t, r, 2), cellText(t, r, 3), cellText(t, r, 4), actions(t, r)}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, rows);
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->isEnabled(), !rows.isEmpty());
    }

    // Checked rows carry the whole 64-bit door ids to the service; the
    // offline door fails and the summary says so.
    void doorIdsReachTheService()
    {
        AccessCtrlChnForm form;
        form.slotSelChanged(14);
        CustomTableWdt* t = form.Table();
        for (int r : {1, 3})
            qobject_cast<CustomCenterCheck*>(t->cellWidget(r, 0))->setChecked(true);
        const QList<qint64> ids = form.CheckedDoorIds();
        QCOMPARE(ids, (QList<qint64>{kLobby, kStaff}));
        QVERIFY(ids.first() >= (qint64(1) << 32));
        std::list<CBatchTaskResult> results;
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            results.push_back(r);
        }
        QCOMPARE(CServiceManager::GetInstance()->DoorSetCommand(DOOR_ACTION_OPEN, results), 0);
        QCOMPARE(AccessCtrlChnForm::ResultSummary(results), QStringLiteral("Result: 1 succeeded, 1 failed."));
        std::list<CChannelBean> doors;
        QCOMPARE(CServiceManager::GetInstance()->DevGetChannelList(601, CHANNEL_TYPE_DOOR, 0, doors), 0);
        QCOMPARE(std::next(doors.begin())->nDoorState, 0);
        // A row's close button closes that row's door.
        form.slotSelChanged(14);
        auto* pClose = t->cellWidget(1, 5)->findChild<QPushButton*>(QStringLiteral("Action_Close"));
        QVERIFY(pClose->isVisibleTo(t->cellWidget(1, 5)));
        QCOMPARE(form.SendDoorCommand(DOOR_ACTION_CLOSE, {kLobby}), 0);
        form.slotSelChanged(14);
        QCOMPARE(cellText(t, 1, 4), QStringLiteral("Closed"));
        QCOMPARE(form.SendDoorCommand(DOOR_ACTION_OPEN, {}), -1);
    }

    void summary_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("all succeeded") << QList<int>{0, 0} << "";
        QTest::newRow("one of two") << QList<int>{0, 2035} << "Result: 1 succeeded, 1 failed.";
        QTest::newRow("all failed") << QList<int>{8, 2035, 2035} << "Result: 0 succeeded, 3 failed.";
        QTest::newRow("empty") << QList<int>{} << "";
    }
    void summary()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, text);
        std::list<CBatchTaskResult> lst;
        for (int c : codes) {
            CBatchTaskResult r;
            r.nResult = c;
            lst.push_back(r);
        }
        QCOMPARE(AccessCtrlChnForm::ResultSummary(lst), text);
    }

    void inoutCondition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("door");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("all empty") << "" << "" << -1 << -1 << QStringList{"5/3", "5/4", "5/7"};
        QTest::newRow("name and employee") << "Alice" << "" << -1 << 1 << QStringList{"5/3", "5/4", "1/5", "26/0", "5/7"};
        QTest::newRow("everything") << "Alice" << "Main" << 1 << 2
                                    << QStringList{"5/3", "5/4", "4/5", "1/5", "28/0", "26/0", "5/7"};
    }
    void inoutCondition()
    {
        QFETCH(QString, name);
        QFETCH(QString, door);
        QFETCH(int, direction);
        QFETCH(int, type);
        QFETCH(QStringList, items);
        AccessCtrlInoutRecord tab;
        tab.NameEdit()->setText(name);
        tab.DoorEdit()->setText(door);
        tab.DirectionGroup()->button(direction < 0 ? 99 : direction)->setChecked(true);
        tab.PersonTypeGroup()->button(type < 0 ? 99 : type)->setChecked(true);
        CAlarmQueryCond cond;
        tab.BuildQueryCond(cond);
        QCOMPARE(::items(cond), items);
        QCOMPARE(cond.nCount, 20u);
        QCOMPARE(cond.nStart, 0u);
        QCOMPARE(QString::fromStdString(cond.lstItem.back().strValue), QString::fromStdString(std::next(cond.lstItem.begin())->strValue));
    }

    void searchAndPaging()
    {
        AccessCtrlInoutRecord tab;
        tab.slotbtnLastSevenClicked();
        tab.on_btnQuery_clicked();
        QCOMPARE(tab.Table()->rowCount(), 20);
        QVERIFY(tab.Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>());
        const QStringList before = ::items(tab.QueryCond());
        tab.OnPageChangeSearch(20, 20);
        QCOMPARE(::items(tab.QueryCond()), before);
        QCOMPARE(tab.QueryCond().nStart, 20u);
        QCOMPARE(tab.Table()->rowCount(), 20);
        // Start equal to end: refused, nothing searched.
        tab.EndEdit()->setDateTime(tab.StartEdit()->dateTime());
        tab.on_btnQuery_clicked();
        QCOMPARE(tab.QueryCond().nStart, 20u);
    }

    void pictureScaling_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("down") << QSize(160, 120) << 80 << QSize(80, 60);
        QTest::newRow("up") << QSize(120, 150) << 240 << QSize(240, 300);
        QTest::newRow("width 0") << QSize(120, 150) << 0 << QSize();
        QTest::newRow("negative width") << QSize(120, 150) << -5 << QSize();
        QTest::newRow("no picture") << QSize() << 80 << QSize();
    }
    void pictureScaling()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(QSize, shown);
        QPixmap pix;
        if (source.isValid()) {
            pix = QPixmap(source);
            pix.fill(Qt::blue);
        }
        const QPixmap framed = PictureEnlarge::Framed(pix, width);
        QCOMPARE(framed.isNull() ? QSize() : framed.size(), shown);
        if (!framed.isNull())
            QCOMPARE(framed.toImage().pixelColor(0, 0), QColor(210, 210, 210));
        PictureEnlarge view;
        view.SetPixMapFixedWidth(pix, width);
        QCOMPARE(view.Picture().size(), pix.size());
        view.Clear();
        // Clear empties the label; enlarging still shows the kept picture.
        QVERIFY(view.Label()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(view.Picture().size(), pix.size());
    }

private:
    QTemporaryDir m_dir;
    std::list<int> m_adminRights;
};

QTEST_MAIN(tst_AccessCtrl)
#include "tst_accessctrl.moc"
