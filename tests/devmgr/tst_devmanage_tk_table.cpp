// The camera and recorder table: its texts and colours, the check column
// with a keyword filter, and the operation pictures of rows far beyond the
// first thousand.

#include "devmgr/decode_viewex.h"
#include "devmgr/decoder_devmodelex.h"
#include "devmgr/dev_opdelegate.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanager_tk_view.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Tests the table models and views with no service behind them. A test fills a list of records,
// gives the model a pointer to it and attaches the model to a view, then reads back texts, checked
// ids and signals. The list belongs to the test and must outlive the model, which reads changed
// records from it at the next request. Two tests take their cases from the slots ending in _data.
CDeviceBean Dev(qint64 id, const char* name, int type, int protocol, int status)
{
    CDeviceBean d;
    d.lDevId = id;
    d.strName = name;
    d.strIp = QStringLiteral("10.0.%1.%2").arg(id / 200).arg(id % 200 + 1).toStdString();
    d.nDevType = type;
    d.nProtocol = protocol;
    d.nStatus = status;
    d.nLoginState = status == 1 ? 1 : 2;
    return d;
}

} // namespace

class tst_DevManageTKTable : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void checkAllActsOnShownRows();
    void operationZones_data();
    void operationZones();
    void decoderViewHasThreeZones();
};

void tst_DevManageTKTable::texts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("protocolText");
    QTest::addColumn<bool>("online");

    QTest::newRow("nvr onvif online") << 1 << 0 << 1 << "NVR" << "ONVIF" << true;
    QTest::newRow("ipc rtsp offline") << 2 << 3 << 0 << "IPC" << "RTSP" << false;
    // Values this table has no name for: type -1 falls back to "Other", while protocol 1 leaves
    // its cell empty.
    QTest::newRow("unset type, decoder protocol") << -1 << 1 << 1 << "Other" << "" << true;
    QTest::newRow("gb28181") << 2 << 2 << 1 << "IPC" << "GB28181" << true;
}

void tst_DevManageTKTable::texts()
{
    QFETCH(int, type);
    QFETCH(int, protocol);
    QFETCH(int, status);
    QFETCH(QString, typeText);
    QFETCH(QString, protocolText);
    QFETCH(bool, online);
    QList<CDeviceBean> lst{Dev(7, "Gate", type, protocol, status)};
    lst[0].strAltAddr = "gate.example";
    DevManagerTKView view;
    DevManageTKModel model(&view, &lst);
    view.setModel(&model);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("gate.example"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Gate"));
    QCOMPARE(model.index(0, 3).data().toString(), typeText);
    QCOMPARE(model.index(0, 4).data().toString(), protocolText);
    const QString strStatus = model.index(0, 6).data().toString();
    QCOMPARE(strStatus == QLatin1String("Online"), online);
    QCOMPARE(strStatus.startsWith(QLatin1String("Offline(")), !online);
    // The colour follows the status across the whole row, not just in the status cell: white when
    // online, grey when not.
    for (int c = 0; c < 8; ++c)
        QCOMPARE(model.index(0, c).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(online ? QStringLiteral("#FFFFFF") : QStringLiteral("#666666")));
    // The list has one record, so row 1 is past its end and must give an invalid value.
    QVERIFY(!model.index(1, 2).data().isValid());
}

void tst_DevManageTKTable::checkAllActsOnShownRows()
{
    QList<CDeviceBean> lst{Dev(1, "Lobby A", 2, 0, 1), Dev(2, "Yard", 2, 0, 1), Dev(3, "Lobby B", 1, 0, 0)};
    DecodeViewEx view;
    DecoderDevModelEx model(&view, &lst);
    view.setModel(&model);
    // A checked row that the filter hides is not acted on.
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // The match ignores case: "lobby" keeps rows 0 and 2 and hides "Yard" in row 1.
    model.Filter(QStringLiteral("lobby"));
    QVERIFY(view.isRowHidden(1));
    QVERIFY(model.CheckedIds().isEmpty());
    model.ToggleCheckAll();
    QCOMPARE(model.CheckedIds(), (QList<qint64>{1, 3}));
    // Pressing again with every shown row checked unchecks them.
    model.ToggleCheckAll();
    QVERIFY(model.CheckedIds().isEmpty());
    // Two presses lead back to nothing checked. The third, below, leaves ids 1 and 3 checked as
    // the start for the unfiltered step.
    model.ToggleCheckAll();
    model.ToggleCheckAll();
    QVERIFY(model.CheckedIds().isEmpty());
    model.ToggleCheckAll();
    QCOMPARE(model.CheckedIds().size(), 2);
    // Without the filter the third row is added by the next check-all.
    model.Filter(QString());
    // Not every shown row is checked, so this press checks and does not clear: id 2 joins 1 and 3.
    // Had the early check on "Yard" lasted, all three would count as checked and this press would
    // have cleared them.
    model.ToggleCheckAll();
    QCOMPARE(model.CheckedIds(), (QList<qint64>{1, 2, 3}));
    QCOMPARE(model.FirstChecked()->lDevId, qint64(1));
    // 0 removes, 2 adds; other values change nothing.
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // The value 1 is a partial check and leaves id 2 checked, while the line above took id 1 out.
    // That gives 2 and 3.
    model.setData(model.index(1, 0), 1, Qt::CheckStateRole);
    QCOMPARE(model.CheckedIds(), (QList<qint64>{2, 3}));
    QVERIFY(!model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
}

void tst_DevManageTKTable::operationZones_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("signal");

    // Tries the same offsets in the first row and in one far down, so hit testing must not depend
    // on the row number.
    for (int row : {0, 1500}) {
        const QByteArray r = QByteArray::number(row);
        QTest::newRow("edit " + r) << row << 1 << "sigDevEdit()";
        // Zones start every 32 pixels and end before 24 more. Offset 24 is just past the first
        // picture, and 32 is not yet in the second, so neither sends a signal. Offset 70 is 6 into
        // the third, which starts at 64.
        QTest::newRow("edge 24 " + r) << row << 24 << "";
        QTest::newRow("gap 32 " + r) << row << 32 << "";
        QTest::newRow("delete " + r) << row << 40 << "sigDelDlg()";
        QTest::newRow("remote " + r) << row << 70 << "sigRemote()";
        QTest::newRow("channel name " + r) << row << 100 << "sigChnNameEdit()";
        QTest::newRow("past " + r) << row << 121 << "";
    }
}

void tst_DevManageTKTable::operationZones()
{
    QFETCH(int, row);
    QFETCH(int, dx);
    QFETCH(QString, signal);
    QList<CDeviceBean> lst;
    // Enough records for row 1500 to exist. Ids are the row plus one, so that row holds id 1501.
    for (int i = 0; i < 1600; ++i)
        lst << Dev(i + 1, "Cam", 2, 0, 1);
    DevManagerTKView view;
    DevManageTKModel model(&view, &lst);
    DevManageDelegate delegate(&view);
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.resize(1400, 400);
    // Seven columns of 120 take 840 of the 1400 pixels, so the operation column is in view with
    // room for the largest offset, 121.
    for (int c = 0; c < 7; ++c)
        view.setColumnWidth(c, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex idx = model.index(row, 7);
    view.scrollTo(idx);
    // The row's rectangle may still be null right after the scroll, and a click made then would
    // have nothing to be matched with.
    QTRY_VERIFY(!view.RowRect(row).isNull());
    const QRect rc = view.visualRect(idx);
    QCOMPARE(view.RowRect(row), rc);

    // The spies must be connected before the click, as they count only what is sent while they
    // exist.
    QSignalSpy edit(&view, &DevOpTableView::sigDevEdit);
    QSignalSpy del(&view, &DevOpTableView::sigDelDlg);
    QSignalSpy remote(&view, &DevOpTableView::sigRemote);
    QSignalSpy names(&view, &DevOpTableView::sigChnNameEdit);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + dx, rc.center().y()));
    // All four signals are counted for each case. An empty name therefore demands that none is
    // sent, and a picture's name that the other three stay silent.
    QCOMPARE(edit.count(), signal == QLatin1String("sigDevEdit()") ? 1 : 0);
    QCOMPARE(del.count(), signal == QLatin1String("sigDelDlg()") ? 1 : 0);
    QCOMPARE(remote.count(), signal == QLatin1String("sigRemote()") ? 1 : 0);
    QCOMPARE(names.count(), signal == QLatin1String("sigChnNameEdit()") ? 1 : 0);
    // The click made the pressed row the one checked row.
    QCOMPARE(model.CheckedIds(), QList<qint64>{lst.at(row).lDevId});
}

void tst_DevManageTKTable::decoderViewHasThreeZones()
{
    DecodeViewEx view;
    QCOMPARE(view.Buttons().size(), 3);
    // There is no eighth picture, so the path is empty.
    QVERIFY(view.GetBtnStyle(0, 7).isEmpty());
    QCOMPARE(view.GetBtnStyle(0, 0), QStringLiteral(":/picwhite/button/edit_normal.png"));
    QList<CDeviceBean> lst{Dev(1, "D", 4, 1, 1)};
    DecoderDevModelEx model(&view, &lst);
    view.setModel(&model);
    // Sets the rectangle by hand, so the zones can be tested without showing a window.
    view.SetRowRect(model.index(0, 6), QRect(100, 0, 120, 40));
    // Zones count from 1, and 0 means no picture. Here 170 - 100 = 70 falls into the third.
    QCOMPARE(view.ZoneAt(0, 170, 20, true), 3);
    // Offset 100 would be the fourth picture in the camera and recorder view; this view has three,
    // so it hits nothing.
    QCOMPARE(view.ZoneAt(0, 100 + 100, 20, true), 0);
    // A rectangle 40 high from 0 covers y 0 to 39, so y 40 is outside although x 101 is within the
    // first picture.
    QCOMPARE(view.ZoneAt(0, 101, 40, true), 0);
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("Decoder"));
    lst[0].bKvmCapable = 1;
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("Splicing Node"));
    // Both flags are set now, and the enabled one decides the text.
    lst[0].bKvmEnabled = 1;
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("Operator Node"));
}

QTEST_MAIN(tst_DevManageTKTable)
#include "tst_devmanage_tk_table.moc"
