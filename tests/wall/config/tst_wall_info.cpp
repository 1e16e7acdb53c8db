// The LED screen size table: the output pixel size it takes from the wall's
// format (short or unreadable custom texts included), the table of a new
// wall and of stored sizes, storing sizes in the border cells (bounds, odd
// widths, numbers beyond 32 bits), the cell editor, "Apply To All", OK, the
// result written into the record, the keys that must not close it and the
// layout after maximising.

#include "wall/config/wall_info.h"
#include "wall/config/wall_tablemodel.h"

#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/inputs/customedit.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace {

// Drives the WallInfo dialog and its table model the way a user and a caller would: a wall record
// goes in, sizes are changed through model cells, edits, buttons or keys, and the outcome is read
// back from the table or the record. The model surrounds the wall's screens with a border: the top
// and bottom rows carry the column widths, the left and right columns the row heights. A new wall
// has its lists filled while the dialog is constructed, whereas later changes reach the record
// through GetWallInfo(). Tests that run exec() queue their action beforehand, since exec() blocks
// until the dialog closes.
const int kFmt1080 = 13; // 1920 x 1080
// Expected for odd widths only; odd heights are accepted without a notice.
const QString kEven = QStringLiteral("Please enter an even number.");

// Fields not set here keep their defaults; a test that needs custom text or stored sizes fills
// them in before constructing the dialog.
CVideoWallInfo Wall(int nRows, int nColumns, int nFmt = kFmt1080)
{
    CVideoWallInfo stWall;
    stWall.nRows = nRows;
    stWall.nColumns = nColumns;
    stWall.nVideoFmt = nFmt;
    return stWall;
}

// A new 2 x 3 wall of 1920 x 1080 screens in its dialog.
struct NewWall
{
    // Keep the record and the capability ahead of the dialog: members are initialised in this
    // order and destroyed in reverse, and the dialog's constructor already writes sizes into the
    // record.
    CVideoWallInfo stWall = Wall(2, 3);
    CRXCCapability stCap;
    WallInfo oDlg{stWall, stCap, true};
};

// Found by object name, so renaming the view in the form makes this return null and the tests that
// use it crash.
QTableView* Table(WallInfo& oDlg)
{
    return oDlg.findChild<QTableView*>(QStringLiteral("tableView"));
}

// The cast yields null if the view is ever given a model of another class.
WallTableModel* Model(WallInfo& oDlg)
{
    return qobject_cast<WallTableModel*>(Table(oDlg)->model());
}

CustomEdit* Edit(WallInfo& oDlg, const char* pszName)
{
    return oDlg.findChild<CustomEdit*>(QLatin1String(pszName));
}

QPushButton* Button(WallInfo& oDlg, const char* pszName)
{
    return oDlg.findChild<QPushButton*>(QLatin1String(pszName));
}

// Widths are held as strings and heights as numbers; turning both into text lets them be compared
// alike. A cell without data, such as a corner, gives an empty string.
QString Shown(WallInfo& oDlg, int nRow, int nCol)
{
    return Model(oDlg)->index(nRow, nCol).data(Qt::DisplayRole).toString();
}

// Widths of the columns 1..C as row 0 shows them, then "/", then the heights
// of rows 1..R as column 0 shows them.
QString Sizes(WallInfo& oDlg)
{
    // An untouched NewWall gives "1920,1920,1920/1080,1080".
    WallTableModel* pModel = Model(oDlg);
    QStringList lstWidth, lstHeight;
    // The first and last columns are border, so a wall of three columns has five here and the loop
    // visits 1 to 3.
    for (int c = 1; c < pModel->columnCount() - 1; ++c)
        lstWidth << Shown(oDlg, 0, c);
    for (int r = 1; r < pModel->rowCount() - 1; ++r)
        lstHeight << Shown(oDlg, r, 0);
    return lstWidth.join(QLatin1Char(',')) + QLatin1Char('/') + lstHeight.join(QLatin1Char(','));
}

// An empty list gives an empty string, so a missing entry shows up in a comparison as a missing
// number.
QString Join(const QList<int>& lst)
{
    QStringList lstText;
    for (int n : lst)
        lstText << QString::number(n);
    return lstText.join(QLatin1Char(','));
}

} // namespace

// Each test builds its own record and dialog, so sizes set in one never reach another. Expected
// numbers mostly follow from the 1920 x 1080 output of kFmt1080, which is both the starting size
// of the cells and their upper limit.
class tst_WallInfo : public QObject
{
    Q_OBJECT

private slots:
    void form();
    // Qt Test pairs slots by name: it calls the _data slot first, then runs the slot without the
    // suffix once per row.
    void outputPixelSize_data();
    void outputPixelSize();
    void tableOfANewWall();
    void cellContents();
    void widthCell_data();
    void widthCell();
    void heightCell_data();
    void heightCell();
    void otherCellsStoreNothing();
    void editorOnDoubleClick();
    void applyToAll_data();
    void applyToAll();
    void okButton_data();
    void okButton();
    void result_data();
    void result();
    void storedSizes_data();
    void storedSizes();
    void countsBelowOne();
    void keysLeaveItOpen_data();
    void keysLeaveItOpen();
    void layoutAfterMaximising();
    void otherChangesAreLogged();
};

// Pins the object names, texts and limits that the other tests and the dialog's users rely on,
// before anything has been changed.
void tst_WallInfo::form()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Small Pixel Pitch LED"));
    QCOMPARE(oDlg.size(), QSize(762, 588));
    QVERIFY(!(oDlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(oDlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Button(oDlg, "btnLEDApply"));
    // Guards against the button coming back under its generated name beside btnLEDApply.
    QVERIFY(!Button(oDlg, "pushButton_5"));
    QCOMPARE(Button(oDlg, "btnLEDApply")->text(), QStringLiteral("Apply To All"));
    QVERIFY(Button(oDlg, "btnOk")->isDefault());
    QCOMPARE(Button(oDlg, "btnOk")->text(), QStringLiteral("OK"));
    QCOMPARE(Button(oDlg, "btnCancel")->text(), QStringLiteral("Cancel"));
    for (const char* pszLabel : {"label_7", "label_11"})
        QCOMPARE(oDlg.findChild<QLabel*>(QLatin1String(pszLabel))->styleSheet(),
                 QStringLiteral("QLabel{color: #666666;}"));
    // The LED edits start empty, bounded by the output size.
    QVERIFY(Edit(oDlg, "oLedWidth")->text().isEmpty());
    QVERIFY(Edit(oDlg, "oLedHeight")->text().isEmpty());
    // The upper limits are the output size of the format, 1920 and 1080, not a fixed maximum; the
    // lower limit of 64 does not depend on the format.
    QCOMPARE(Edit(oDlg, "oLedWidth")->GetUpperBound(), quint64(1920));
    QCOMPARE(Edit(oDlg, "oLedWidth")->GetLowerBound(), quint64(64));
    QCOMPARE(Edit(oDlg, "oLedHeight")->GetUpperBound(), quint64(1080));
    QVERIFY(Edit(oDlg, "oLedWidth")->isEnabled());
    QVERIFY(Button(oDlg, "btnLEDApply")->isEnabled());
    QTableView* pTable = Table(oDlg);
    QVERIFY(pTable->horizontalHeader()->isHidden());
    QVERIFY(pTable->verticalHeader()->isHidden());
    QVERIFY(pTable->hasMouseTracking());
    QVERIFY(!pTable->isRowHidden(0));
    QVERIFY(!pTable->isColumnHidden(0));
    // The delegate serves the border rows and columns only.
    QVERIFY(pTable->itemDelegateForRow(0));
    // Rows 0 and 3 and column 4 share a single delegate. The inner lines return null, which means
    // that the view's default delegate is in charge there.
    QCOMPARE(pTable->itemDelegateForRow(3), pTable->itemDelegateForRow(0));
    QCOMPARE(pTable->itemDelegateForColumn(4), pTable->itemDelegateForRow(0));
    QVERIFY(!pTable->itemDelegateForRow(1));
    QVERIFY(!pTable->itemDelegateForColumn(2));
}

// Format 100 takes its size from the custom text and the others here do not. Where no size can be
// read, szScreen steps in, and after it 10000.
void tst_WallInfo::outputPixelSize_data()
{
    QTest::addColumn<int>("nFmt");
    QTest::addColumn<QString>("strCustom");
    QTest::addColumn<QSize>("szScreen");
    QTest::addColumn<QSize>("szPixel");

    QTest::newRow("format 1920 x 1080") << kFmt1080 << QString() << QSize() << QSize(1920, 1080);
    // The 10 x 10 screen size must be ignored, since the format itself supplies a size.
    QTest::newRow("format 3840 x 2160") << 25 << QString() << QSize(10, 10) << QSize(3840, 2160);
    QTest::newRow("custom 3840 x 2160 at 60") << 100 << QStringLiteral("3840x2160@60") << QSize() << QSize(3840, 2160);
    // Each dimension falls back by itself: the width is read from the text, while the missing
    // height comes from szScreen.
    QTest::newRow("custom, width only") << 100 << QStringLiteral("1920") << QSize(1280, 720) << QSize(1920, 720);
    QTest::newRow("custom, empty") << 100 << QString() << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("custom, no digits") << 100 << QStringLiteral("abc") << QSize(1280, 720) << QSize(1280, 720);
    // The number does not fit into an int, so the width counts as unreadable and 1280 is used; the
    // height after it is still read as 1080.
    QTest::newRow("custom, width beyond 32 bits")
        << 100 << QStringLiteral("99999999999x1080@60") << QSize(1280, 720) << QSize(1280, 1080);
    // A default QSize is -1 x -1, which is no usable fallback, so both dimensions end at 10000.
    QTest::newRow("custom, empty, no screen size") << 100 << QString() << QSize() << QSize(10000, 10000);
    // The custom text is perfectly readable but must not be used, because the format is not 100.
    QTest::newRow("no format") << 29 << QStringLiteral("1920x1080@60") << QSize(1600, 1200) << QSize(1600, 1200);
}

void tst_WallInfo::outputPixelSize()
{
    QFETCH(int, nFmt);
    QFETCH(QString, strCustom);
    QFETCH(QSize, szScreen);
    QFETCH(QSize, szPixel);

    CVideoWallInfo stWall = Wall(1, 2, nFmt);
    stWall.stCustom.strFormat = strCustom.toStdString();
    stWall.szScreen = szScreen;
    // Starting from -1 shows that both output arguments are really written, fallbacks included.
    int nWidth = -1, nHeight = -1;
    WallInfo::OutputPixelSize(stWall, nWidth, nHeight);
    QCOMPARE(QSize(nWidth, nHeight), szPixel);

    // The dialog bounds its edits and fills a new wall with it.
    CRXCCapability stCap;
    WallInfo oDlg(stWall, stCap, true);
    QCOMPARE(QSize(oDlg.GetPixelWidth(), oDlg.GetPixelHeight()), szPixel);
    QCOMPARE(Edit(oDlg, "oLedWidth")->GetUpperBound(), quint64(szPixel.width()));
    QCOMPARE(Edit(oDlg, "oLedHeight")->GetUpperBound(), quint64(szPixel.height()));
    // The wall has one row and two columns, so the width is expected twice and the height once.
    QCOMPARE(Join(stWall.lstColWidth), QStringLiteral("%1,%1").arg(szPixel.width()));
    QCOMPARE(Join(stWall.lstRowHeight), QString::number(szPixel.height()));
}

void tst_WallInfo::tableOfANewWall()
{
    CVideoWallInfo stWall = Wall(2, 3);
    // A leftover list of the wrong length: a new wall must replace it with three fresh entries
    // rather than extend or keep it.
    stWall.lstColWidth = {5, 6};
    CRXCCapability stCap;
    {
        // The inner scope destroys the dialog before the last checks, so they also cover what its
        // destruction does to the record.
        WallInfo oDlg(stWall, stCap, true);
        WallTableModel* pModel = Model(oDlg);
        QCOMPARE(pModel->rowCount(), 4);
        QCOMPARE(pModel->columnCount(), 5);
        // A table model has no child items, so any valid parent must report zero rows and columns.
        QCOMPARE(pModel->rowCount(pModel->index(1, 1)), 0);
        QCOMPARE(pModel->columnCount(pModel->index(1, 1)), 0);
        // Rows 0 and 3 are the upper and lower border. The variant's type is compared as well:
        // widths are strings.
        for (int nRow : {0, 3}) {
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(pModel->index(nRow, c).data(), QVariant(QStringLiteral("1920")));
        }
        // Columns 0 and 4 are the left and right border; unlike the widths, heights are integers.
        for (int nCol : {0, 4}) {
            for (int r = 1; r <= 2; ++r)
                QCOMPARE(pModel->index(r, nCol).data(), QVariant(1080));
        }
        // The record holds the sizes already, before the dialog runs.
        QCOMPARE(Join(stWall.lstColWidth), QStringLiteral("1920,1920,1920"));
        QCOMPARE(Join(stWall.lstRowHeight), QStringLiteral("1080,1080"));
        // Filling the lists does not yet mark the sizes as set; GetWallInfo() does that.
        QCOMPARE(stWall.nSizeSet, 0);
        // Queued before exec() and delivered by its event loop; a direct click here would come
        // before the dialog runs.
        QTimer::singleShot(0, &oDlg, [&oDlg] { Button(oDlg, "btnCancel")->click(); });
        QCOMPARE(oDlg.exec(), int(QDialog::Rejected));
    }
    // Cancelled: they stay.
    QCOMPARE(Join(stWall.lstColWidth), QStringLiteral("1920,1920,1920"));
    QCOMPARE(Join(stWall.lstRowHeight), QStringLiteral("1080,1080"));
}

void tst_WallInfo::cellContents()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    WallTableModel* pModel = Model(oDlg);
    // Width through the upper border and height through the right one, so the texts below also
    // prove that both sides feed the same sizes.
    QVERIFY(pModel->setData(pModel->index(0, 2), QStringLiteral("1000")));
    QVERIFY(pModel->setData(pModel->index(2, 4), QStringLiteral("500")));

    const QModelIndex oScreen = pModel->index(2, 2);
    // Row and column are counted from 1, matching the model indexes because the border takes index
    // 0. The spaces and line breaks are part of the text.
    QCOMPARE(oScreen.data().toString(),
             QStringLiteral(" 2 Row \n 2 Column \n  RowHeight:500 \n ColumnWidth:1000 \n"));
    QCOMPARE(pModel->index(1, 3).data().toString(),
             QStringLiteral(" 1 Row \n 3 Column \n  RowHeight:1080 \n ColumnWidth:1920 \n"));
    QCOMPARE(oScreen.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 246, 143));
    QCOMPARE(oScreen.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(oScreen.flags(), Qt::NoItemFlags);
    QVERIFY(!oScreen.data(Qt::ToolTipRole).isValid());

    // Corners belong to neither a column nor a row, so they offer no value and cannot be edited.
    for (const QModelIndex& oCorner : {pModel->index(0, 0), pModel->index(0, 4), pModel->index(3, 0),
                                       pModel->index(3, 4)}) {
        QVERIFY(!oCorner.data().isValid());
        QVERIFY(!oCorner.data(Qt::EditRole).isValid());
        QCOMPARE(oCorner.data(Qt::BackgroundRole).value<QColor>(), QColor(247, 238, 214));
        QCOMPARE(oCorner.flags(), Qt::NoItemFlags);
    }
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    QCOMPARE(pModel->index(0, 1).flags(), editable);
    QCOMPARE(pModel->index(3, 3).flags(), editable);
    QCOMPARE(pModel->index(1, 0).flags(), editable);
    QCOMPARE(pModel->index(2, 4).flags(), editable);
    // The height was entered at the right border as a string and is read at the left one as a
    // number.
    QCOMPARE(pModel->index(0, 2).data(Qt::EditRole), QVariant(QStringLiteral("1000")));
    QCOMPARE(pModel->index(2, 0).data(Qt::EditRole), QVariant(500));

    // The tool tip shows a cell's text.
    oDlg.slot_tooltip(oScreen);
    QCOMPARE(QToolTip::text(), oScreen.data().toString());
    oDlg.slot_tooltip(pModel->index(0, 2));
    QCOMPARE(QToolTip::text(), QStringLiteral("1000"));
}

// Covers the order of the rules for a width. Values are brought into 64 to 1920, zero becomes 1,
// and an odd width inside the limits is refused with a notice.
void tst_WallInfo::widthCell_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("bStored");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<bool>("bNotice");

    QTest::newRow("2000 is lowered") << 0 << QVariant(QStringLiteral("2000")) << true << "1920" << false;
    QTest::newRow("30 is raised") << 0 << QVariant(QStringLiteral("30")) << true << "64" << false;
    // Within the limits but odd, so setData() returns false and the column keeps 1920.
    QTest::newRow("1919 is odd") << 0 << QVariant(QStringLiteral("1919")) << false << "1920" << true;
    // Zero is a case of its own: it becomes 1, which is neither raised to 64 nor refused for being
    // odd.
    QTest::newRow("0 stores 1") << 0 << QVariant(QStringLiteral("0")) << true << "1" << false;
    QTest::newRow("lower border row") << 3 << QVariant(QStringLiteral("1000")) << true << "1000" << false;
    QTest::newRow("number") << 0 << QVariant(1280) << true << "1280" << false;
    // This is 2^32 + 64. Cut to 32 bits it would pass as a valid 64; compared in full it is above
    // the limit and lowered to 1920.
    QTest::newRow("64-bit number") << 0 << QVariant(qlonglong(4294967360LL)) << true << "1920" << false;
    // Too long even for a 64-bit integer, yet treated as too large and not as unreadable text.
    QTest::newRow("digits beyond 64 bits") << 3 << QVariant(QStringLiteral("99999999999999999999999")) << true
                                           << "1920" << false;
    // Unreadable text is refused silently; the notice is kept for odd numbers.
    QTest::newRow("not a number") << 0 << QVariant(QStringLiteral("12a")) << false << "1920" << false;
}

void tst_WallInfo::widthCell()
{
    QFETCH(int, nRow);
    QFETCH(QVariant, value);
    QFETCH(bool, bStored);
    QFETCH(QString, strShown);
    QFETCH(bool, bNotice);

    test_notices::Notices oNotices;
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    WallTableModel* pModel = Model(oDlg);
    // Attached after construction, so it records only the signals of the write under test.
    QSignalSpy oSpy(pModel, &QAbstractItemModel::dataChanged);

    QCOMPARE(pModel->setData(pModel->index(nRow, 2), value, Qt::EditRole), bStored);
    // The width stands in both border rows and in the column's screens.
    QCOMPARE(Shown(oDlg, 0, 2), strShown);
    QCOMPARE(Shown(oDlg, 3, 2), strShown);
    QVERIFY(Shown(oDlg, 1, 2).contains(QStringLiteral("ColumnWidth:%1 ").arg(strShown)));
    // The neighbouring columns must keep their width, which shows that the write hit column 2
    // alone.
    QCOMPARE(Shown(oDlg, 0, 1), QStringLiteral("1920"));
    QCOMPARE(Shown(oDlg, 0, 3), QStringLiteral("1920"));
    // A refused value must not announce a change, as nothing in the table differs.
    QCOMPARE(oSpy.isEmpty(), !bStored);
    if (bStored) {
        // The whole column is repainted.
        const QModelIndex oFrom = oSpy.first().at(0).toModelIndex(), oTo = oSpy.first().at(1).toModelIndex();
        QCOMPARE(oFrom, pModel->index(0, 2));
        QCOMPARE(oTo, pModel->index(3, 2));
    }
    QCOMPARE(oNotices.Texts(), bNotice ? QStringList{kEven} : QStringList());
}

// Heights follow the same limits idea as widths, with 64 to 1080 as the range, but need not be
// even.
void tst_WallInfo::heightCell_data()
{
    QTest::addColumn<int>("nCol");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("strShown");

    QTest::newRow("1081 is lowered") << 0 << QVariant(QStringLiteral("1081")) << "1080";
    QTest::newRow("65 may be odd") << 0 << QVariant(QStringLiteral("65")) << "65";
    QTest::newRow("0 stores 1") << 0 << QVariant(QStringLiteral("0")) << "1";
    // Zero and negative numbers become 1, while a positive number below the range, such as 10, is
    // raised to 64.
    QTest::newRow("negative stores 1") << 4 << QVariant(QStringLiteral("-5")) << "1";
    QTest::newRow("10 is raised") << 4 << QVariant(QStringLiteral("10")) << "64";
    QTest::newRow("right border column") << 4 << QVariant(QStringLiteral("777")) << "777";
    // This is 2^32 + 65, which would shrink to an acceptable 65 in 32 bits; it has to end at 1080
    // instead.
    QTest::newRow("64-bit number") << 0 << QVariant(qlonglong(4294967361LL)) << "1080";
}

void tst_WallInfo::heightCell()
{
    QFETCH(int, nCol);
    QFETCH(QVariant, value);
    QFETCH(QString, strShown);

    test_notices::Notices oNotices;
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    WallTableModel* pModel = Model(oDlg);

    // Row 2 is edited and row 1 is checked afterwards to still show 1080.
    QVERIFY(pModel->setData(pModel->index(2, nCol), value, Qt::EditRole));
    QCOMPARE(Shown(oDlg, 2, 0), strShown);
    QCOMPARE(Shown(oDlg, 2, 4), strShown);
    QVERIFY(Shown(oDlg, 2, 3).contains(QStringLiteral("RowHeight:%1 ").arg(strShown)));
    QCOMPARE(Shown(oDlg, 1, 0), QStringLiteral("1080"));
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallInfo::otherCellsStoreNothing()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    WallTableModel* pModel = Model(oDlg);
    const QString strBefore = Sizes(oDlg);
    QSignalSpy oSpy(pModel, &QAbstractItemModel::dataChanged);

    // Two corners and a screen cell. The model reports success and signals that single cell, yet
    // no size may change; the comparison with strBefore further down proves it.
    for (const QModelIndex& oCell : {pModel->index(0, 0), pModel->index(3, 4), pModel->index(1, 1)}) {
        QVERIFY(pModel->setData(oCell, QStringLiteral("1000"), Qt::EditRole));
        QCOMPARE(oSpy.size(), 1);
        QCOMPARE(oSpy.first().at(0).toModelIndex(), oCell);
        QCOMPARE(oSpy.first().at(1).toModelIndex(), oCell);
        oSpy.clear();
    }
    // Other roles store nothing.
    QVERIFY(pModel->setData(pModel->index(0, 1), QStringLiteral("1000"), Qt::DisplayRole));
    QCOMPARE(Sizes(oDlg), strBefore);
    // Unlike a cell that stores nothing, an invalid index is reported as a failure.
    QVERIFY(!pModel->setData(QModelIndex(), QStringLiteral("1000"), Qt::EditRole));
}

void tst_WallInfo::editorOnDoubleClick()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    oDlg.show();
    // Mouse events and cell rectangles are meaningful only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QTableView* pTable = Table(oDlg);
    // Gives the cells their final sizes before their rectangles are taken; a later layout would
    // move them away from the click points.
    oDlg.setTableAllSize();
    WallTableModel* pModel = Model(oDlg);

    // A screen cell opens nothing.
    const QRect rcScreen = pTable->visualRect(pModel->index(1, 1));
    // The view accepts a double click only on the cell that was pressed last, so a plain click
    // goes first. Without it, a missing editor would prove nothing.
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rcScreen.center());
    QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rcScreen.center());
    QVERIFY(!pTable->findChild<CustomEdit*>(QStringLiteral("TableVieLineEdit")));

    const QRect rcCell = pTable->visualRect(pModel->index(0, 2));
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rcCell.center());
    QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rcCell.center());
    CustomEdit* pEditor = nullptr;
    // Retries until the editor exists, and the assignment inside the condition keeps the pointer
    // for the checks below.
    QTRY_VERIFY((pEditor = pTable->findChild<CustomEdit*>(QStringLiteral("TableVieLineEdit"))) != nullptr);
    QCOMPARE(pEditor->text(), QStringLiteral("1920"));
    QCOMPARE(pEditor->toolTip(), QStringLiteral("1920"));
    // The editor itself admits 1 to 10000; narrowing to the output size happens when the model
    // stores the value.
    QCOMPARE(pEditor->GetUpperBound(), quint64(10000));
    QCOMPARE(pEditor->GetLowerBound(), quint64(1));
    QCOMPARE(pEditor->geometry(), rcCell);

    // Selecting first makes the typed digits replace the old text; otherwise they would be added
    // to 1920.
    pEditor->selectAll();
    QTest::keyClicks(pEditor, QStringLiteral("1000"));
    QCOMPARE(pEditor->text(), QStringLiteral("1000"));
    // Return has to commit the cell and stop there: the dialog must still be visible at the end.
    QTest::keyClick(pEditor, Qt::Key_Return);
    QTRY_COMPARE(Shown(oDlg, 0, 2), QStringLiteral("1000"));
    QCOMPARE(Shown(oDlg, 3, 2), QStringLiteral("1000"));
    QVERIFY(oDlg.isVisible());
}

void tst_WallInfo::applyToAll_data()
{
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");
    QTest::addColumn<QString>("strSizes");
    QTest::addColumn<bool>("bNotice");

    // The sizes that applyToAll() sets up before pressing the button, expected again wherever the
    // button must do nothing.
    const QString strBefore = QStringLiteral("1000,1920,1920/1080,500");
    QTest::newRow("both") << "1280" << "720" << "1280,1280,1280/720,720" << false;
    QTest::newRow("odd height") << "1280" << "721" << "1280,1280,1280/721,721" << false;
    // One empty edit blocks both dimensions, so the filled-in width is not applied on its own.
    QTest::newRow("empty height") << "1280" << "" << strBefore << false;
    QTest::newRow("empty width") << "" << "720" << strBefore << false;
    // The odd width also holds back the valid height of 720, so nothing is half applied.
    QTest::newRow("odd width") << "1281" << "720" << strBefore << true;
    // 4000 and 2000 are lowered to 1920 and 1080, which overwrites the 1000 and 500 set
    // beforehand.
    QTest::newRow("beyond the output") << "4000" << "2000" << "1920,1920,1920/1080,1080" << false;
    QTest::newRow("below 64") << "8" << "9" << "64,64,64/64,64" << false;
}

void tst_WallInfo::applyToAll()
{
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);
    QFETCH(QString, strSizes);
    QFETCH(bool, bNotice);

    test_notices::Notices oNotices;
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    WallTableModel* pModel = Model(oDlg);
    // One width and one height are made different first; in an evenly sized table, doing nothing
    // and applying 1920 x 1080 would look the same.
    QVERIFY(pModel->setData(pModel->index(0, 1), QStringLiteral("1000")));
    QVERIFY(pModel->setData(pModel->index(2, 0), QStringLiteral("500")));

    Edit(oDlg, "oLedWidth")->setText(strWidth);
    Edit(oDlg, "oLedHeight")->setText(strHeight);
    Button(oDlg, "btnLEDApply")->click();
    QCOMPARE(Sizes(oDlg), strSizes);
    QCOMPARE(oNotices.Texts(), bNotice ? QStringList{kEven} : QStringList());
    // Applying sizes must not change the shape of the table.
    QCOMPARE(pModel->rowCount(), 4);
    QCOMPARE(pModel->columnCount(), 5);
}

void tst_WallInfo::okButton_data()
{
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");
    QTest::addColumn<bool>("bAccepted");

    // The edits are optional for OK: leaving them empty still accepts the dialog.
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("even width") << "1280" << "" << true;
    QTest::newRow("odd width") << "1281" << "720" << false;
    // Only the width is checked for being even, so 721 passes as a height.
    QTest::newRow("odd height only") << "1280" << "721" << true;
}

void tst_WallInfo::okButton()
{
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);
    QFETCH(bool, bAccepted);

    test_notices::Notices oNotices;
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    Edit(oDlg, "oLedWidth")->setText(strWidth);
    Edit(oDlg, "oLedHeight")->setText(strHeight);
    bool bOpenAfterOk = false;
    // Runs inside exec(). Visibility is read straight after the click, and a dialog that stayed
    // open is rejected here, as exec() would otherwise never return.
    QTimer::singleShot(0, &oDlg, [&] {
        Button(oDlg, "btnOk")->click();
        bOpenAfterOk = oDlg.isVisible();
        if (bOpenAfterOk)
            oDlg.reject();
    });
    QCOMPARE(oDlg.exec(), bAccepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(bOpenAfterOk, !bAccepted);
    // A refused OK must say why, and an accepted one must stay quiet.
    QCOMPARE(oNotices.Texts(), bAccepted ? QStringList() : QStringList{kEven});
}

// The edits decide szScreen, while the column and row lists and szScreenLast come from the table.
// That is why the lists are the same in all rows although the edits differ.
void tst_WallInfo::result_data()
{
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");
    QTest::addColumn<QSize>("szLastBefore");
    QTest::addColumn<QSize>("szScreen");
    QTest::addColumn<QSize>("szLast");
    QTest::addColumn<QString>("strCols");
    QTest::addColumn<QString>("strRows");

    QTest::newRow("LED edits empty") << "" << "" << QSize() << QSize(1920, 1080) << QSize(1000, 500)
                                     << "1920,1920,1000" << "1080,500";
    // The 7 x 9 left over from before must be overwritten by the last column and row, 1000 x 500.
    QTest::newRow("LED size") << "1280" << "720" << QSize(7, 9) << QSize(1280, 720) << QSize(1000, 500)
                              << "1920,1920,1000" << "1080,500";
    // An empty edit falls back for its own dimension only: width 1280 from the edit, height 1080
    // from the output.
    QTest::newRow("LED width only") << "1280" << "" << QSize() << QSize(1280, 1080) << QSize(1000, 500)
                                    << "1920,1920,1000" << "1080,500";
}

void tst_WallInfo::result()
{
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);
    QFETCH(QSize, szLastBefore);
    QFETCH(QSize, szScreen);
    QFETCH(QSize, szLast);
    QFETCH(QString, strCols);
    QFETCH(QString, strRows);

    CVideoWallInfo stWall = Wall(2, 3);
    stWall.szScreenLast = szLastBefore;
    CRXCCapability stCap;
    WallInfo oDlg(stWall, stCap, true);
    WallTableModel* pModel = Model(oDlg);
    // The last column and the last row get sizes of their own.
    QVERIFY(pModel->setData(pModel->index(3, 3), QStringLiteral("1000")));
    QVERIFY(pModel->setData(pModel->index(2, 4), QStringLiteral("500")));
    Edit(oDlg, "oLedWidth")->setText(strWidth);
    Edit(oDlg, "oLedHeight")->setText(strHeight);

    // Called without running the dialog or pressing "Apply To All", so text typed into the edits
    // must reach szScreen but not the cells.
    oDlg.GetWallInfo(stWall);
    QCOMPARE(stWall.nSizeSet, 1);
    QCOMPARE(stWall.szScreen, szScreen);
    // Width of the last column, height of the last row.
    QCOMPARE(stWall.szScreenLast, szLast);
    QCOMPARE(Join(stWall.lstColWidth), strCols);
    QCOMPARE(Join(stWall.lstRowHeight), strRows);
}

void tst_WallInfo::storedSizes_data()
{
    QTest::addColumn<QList<int>>("lstCol");
    QTest::addColumn<QList<int>>("lstRow");
    QTest::addColumn<QString>("strSizes");

    QTest::newRow("as stored") << QList<int>{1000, 1200, 1400} << QList<int>{500, 700} << "1000,1200,1400/500,700";
    // Missing entries are filled with the output size: two widths of 1920 and both heights of
    // 1080.
    QTest::newRow("lists too short") << QList<int>{1000} << QList<int>{} << "1000,1920,1920/1080,1080";
    // Stored sizes are only limited from above: 4000 becomes 1920, but 2 and 1 stay although a
    // cell edit would raise small values to 64.
    QTest::newRow("beyond the output") << QList<int>{4000, 64, 2} << QList<int>{2160, 1} << "1920,64,2/1080,1";
    // Zero and negative entries count as not set and take the output size; they do not become 1 as
    // they do when typed into a cell.
    QTest::newRow("zero and negative") << QList<int>{0, -4, 800} << QList<int>{-1, 600} << "1920,1920,800/1080,600";
}

void tst_WallInfo::storedSizes()
{
    QFETCH(QList<int>, lstCol);
    QFETCH(QList<int>, lstRow);
    QFETCH(QString, strSizes);

    CVideoWallInfo stWall = Wall(2, 3);
    // Together with false as the dialog's last argument, this makes the table start from the
    // stored lists instead of refilling them.
    stWall.nSizeSet = 1;
    stWall.lstColWidth = lstCol;
    stWall.lstRowHeight = lstRow;
    CRXCCapability stCap;
    WallInfo oDlg(stWall, stCap, false);
    QCOMPARE(Sizes(oDlg), strSizes);
    // Opening leaves stored sizes alone.
    QCOMPARE(stWall.lstColWidth, lstCol);
    QCOMPARE(stWall.lstRowHeight, lstRow);

    // Only now do the corrected sizes replace the stored ones, so the record matches what the
    // table showed.
    oDlg.GetWallInfo(stWall);
    QCOMPARE(Join(stWall.lstColWidth) + QLatin1Char('/') + Join(stWall.lstRowHeight), strSizes);
}

void tst_WallInfo::countsBelowOne()
{
    // Both a zero and a negative count, as a damaged record might hold.
    CVideoWallInfo stWall = Wall(0, -3);
    CRXCCapability stCap;
    WallInfo oDlg(stWall, stCap, true);
    // The table still shows one screen, and 1 + 2 border lines make 3. The lists follow the real
    // counts and stay empty.
    QCOMPARE(Model(oDlg)->rowCount(), 3);
    QCOMPARE(Model(oDlg)->columnCount(), 3);
    oDlg.setTableAllSize();
    QVERIFY(stWall.lstColWidth.isEmpty());
    QVERIFY(stWall.lstRowHeight.isEmpty());
    oDlg.GetWallInfo(stWall);
    QVERIFY(stWall.lstColWidth.isEmpty());
    QVERIFY(stWall.lstRowHeight.isEmpty());
    // Without any column or row to read, the last screen's size falls back to the output size as
    // well.
    QCOMPARE(stWall.szScreen, QSize(1920, 1080));
    QCOMPARE(stWall.szScreenLast, QSize(1920, 1080));
}

void tst_WallInfo::keysLeaveItOpen_data()
{
    QTest::addColumn<int>("nKey");
    QTest::addColumn<bool>("bToButton");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    // A focused button could react to the key itself, so filtering keys at the dialog alone would
    // not cover this case.
    QTest::newRow("Return on the focused OK") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the focused OK") << int(Qt::Key_Enter) << true;
}

void tst_WallInfo::keysLeaveItOpen()
{
    QFETCH(int, nKey);
    QFETCH(bool, bToButton);

    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    bool bOpenAfterKey = false;
    QTimer::singleShot(0, &oDlg, [&] {
        // The key goes either to the dialog or directly to the OK button.
        QWidget* pTarget = bToButton ? static_cast<QWidget*>(Button(oDlg, "btnOk")) : &oDlg;
        QTest::keyClick(pTarget, Qt::Key(nKey));
        bOpenAfterKey = oDlg.isVisible();
        // 7 is neither Accepted nor Rejected, so exec() returning 7 proves that this call ended
        // the dialog and not the key.
        oDlg.done(7);
    });
    QCOMPARE(oDlg.exec(), 7);
    QVERIFY(bOpenAfterKey);

    // Other keys are left to others.
    QKeyEvent oKey(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Marked as accepted beforehand, so the check below passes only if the dialog actively ignores
    // the event.
    oKey.accept();
    QCoreApplication::sendEvent(&oDlg, &oKey);
    QVERIFY(!oKey.isAccepted());
}

void tst_WallInfo::layoutAfterMaximising()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QTableView* pTable = Table(oDlg);
    auto equalScreens = [pTable]() {
        // Border columns take 40 each and border rows 20 each, with 5 more pixels set aside; the
        // rest is shared evenly. A table 685 wide gives (685 - 85) / 3 = 200 per screen.
        const int nCellWidth = (pTable->width() - 85) / 3, nCellHeight = (pTable->height() - 45) / 2;
        return pTable->columnWidth(0) == 40 && pTable->columnWidth(4) == 40 && pTable->rowHeight(0) == 20
               && pTable->rowHeight(3) == 20 && pTable->columnWidth(1) == nCellWidth
               && pTable->columnWidth(3) == nCellWidth && pTable->rowHeight(1) == nCellHeight
               && pTable->rowHeight(2) == nCellHeight;
    };
    // Laid out when opened, again once shown.
    QTRY_VERIFY_WITH_TIMEOUT(equalScreens(), 2000);

    // A plain resize keeps the sizes.
    pTable->setColumnWidth(2, 33);
    // The width of 33 set above is a marker that an even layout would overwrite, so finding it
    // again shows that no new layout took place.
    oDlg.resize(oDlg.width() + 120, oDlg.height() + 60);
    test_wait::StaysStill(250);
    QCOMPARE(pTable->columnWidth(2), 33);

    oDlg.showMaximized();
    // The window system may apply the new state late, so the state is awaited before the layout
    // is.
    QTRY_VERIFY_WITH_TIMEOUT(oDlg.windowState() & Qt::WindowMaximized, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(equalScreens(), 2000);

    // The marker is set again, so that returning to normal size has to produce a layout of its
    // own.
    pTable->setColumnWidth(2, 33);
    oDlg.showNormal();
    // equalScreens() looks at columns 1 and 3, so the marker in column 2 needs its own condition.
    QTRY_VERIFY_WITH_TIMEOUT(pTable->columnWidth(2) != 33 && equalScreens(), 2000);
}

void tst_WallInfo::otherChangesAreLogged()
{
    NewWall oNew;
    WallInfo& oDlg = oNew.oDlg;
    // Started after the dialog is built, which keeps lines logged during construction out of the
    // count.
    svc_test::StartLogCapture();
    // A font change reaches the dialog as a change event that has nothing to do with the window
    // state.
    QEvent oChange(QEvent::FontChange);
    QCoreApplication::sendEvent(&oDlg, &oChange);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // Stopped before the comparisons, since a failing one returns at once and would leave the
    // capture running.
    svc_test::StopLogCapture();
    int nFound = 0;
    for (const svc_test::LogLine& oLine : lstLog) {
        if (oLine.source == QLatin1String("wall_info") && oLine.text == QLatin1String("Window Not Change")) {
            QCOMPARE(oLine.level, 2);
            ++nFound;
        }
    }
    // Exactly one line is expected for one event; other captured lines are ignored.
    QCOMPARE(nFound, 1);
}

QTEST_MAIN(tst_WallInfo)
#include "tst_wall_info.moc"
