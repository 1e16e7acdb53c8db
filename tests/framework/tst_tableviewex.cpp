#include "test_tablemodel.h"

#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A shown view over a model of rows "r0".."r<n-1>" in three columns.
struct Fixture
{
    explicit Fixture(int nRows)
        : pView(new TableViewEx)
        , pModel(new TestTableModel(pView.get(), 3))
    {
        QVector<TestRow> vecRows;
        for (int r = 0; r < nRows; ++r) {
            TestRow row;
            // Column 0 sorts the other way round from the row number.
            row.lstText << QStringLiteral("c%1").arg(nRows - r) << QStringLiteral("r%1").arg(r)
                        << QStringLiteral("x%1").arg(r);
            vecRows << row;
        }
        pModel->SetRows(vecRows);
        pView->setModel(pModel.get());
        pView->resize(400, 40 * nRows + 200); // room below the last row
        pView->show();
    }

    QPoint CellCenter(int nRow, int nColumn) const
    {
        return pView->visualRect(pModel->index(nRow, nColumn)).center();
    }
    QPoint BelowRows() const { return QPoint(100, pView->viewport()->height() - 20); }
    void Click(Qt::MouseButton button, const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(pView->viewport(), button, modifiers, pos);
    }

    std::unique_ptr<TableViewEx> pView;
    std::unique_ptr<TestTableModel> pModel;
};

} // namespace

class tst_TableViewEx : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setCheckableSortsNothing();
    void headerClick_data();
    void headerClick();
    void pressBelowRowsClearsCurrent();
    void clickSetsChecks_data();
    void clickSetsChecks();
    void releaseFollowsSelectionWithoutSignal();
    void pointerOffRowsResetsHover();
    void delegateSizeHint();
    void delegatePaint();
};

void tst_TableViewEx::construction()
{
    TableViewEx view;
    QCOMPARE(view.horizontalHeader()->defaultAlignment(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(!view.alternatingRowColors());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(view.horizontalHeader()->stretchLastSection());
    QVERIFY(!view.horizontalHeader()->highlightSections());
    QVERIFY(view.verticalHeader()->isHidden());
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 40);
    QVERIFY(!view.showGrid());
    QCOMPARE(view.editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
    QVERIFY(qobject_cast<NoFocusDelegate*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QVERIFY(view.hasMouseTracking());
    QVERIFY(view.IsCheckable());
}

// Enabling sorting must not reorder a model that is already shown.
void tst_TableViewEx::setCheckableSortsNothing()
{
    TableViewEx view;
    TestTableModel model(nullptr, 3);
    model.SetColumnTexts(0, {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")});
    view.setModel(&model);
    view.SetCheckable(true);
    QVERIFY(view.isSortingEnabled());
    QVERIFY(!view.horizontalHeader()->isSortIndicatorShown());
    QCOMPARE(model.ColumnTexts(0), (QStringList{"b", "a", "c"}));
    QCOMPARE(model.GetSortColumn(), -1);

    view.SetCheckable(false);
    QVERIFY(!view.IsCheckable());
    QCOMPARE(model.ColumnTexts(0), (QStringList{"b", "a", "c"}));
}

void tst_TableViewEx::headerClick_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("indicator");

    QTest::newRow("check column") << true << 0 << false;
    QTest::newRow("other column") << true << 2 << true;
    QTest::newRow("column 0 of a plain list") << false << 0 << true;
}

void tst_TableViewEx::headerClick()
{
    QFETCH(bool, checkable);
    QFETCH(int, column);
    QFETCH(bool, indicator);

    Fixture fx(4);
    fx.pModel->SetCheckable(checkable);
    QVERIFY(QTest::qWaitForWindowExposed(fx.pView.get()));
    QHeaderView* pHeader = fx.pView->horizontalHeader();
    const QPoint pos(pHeader->sectionViewportPosition(column) + 5, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(pHeader->isSortIndicatorShown(), indicator);
    QCOMPARE(fx.pModel->GetSortColumn(), column);
    QCOMPARE(fx.pModel->GetSortOrder(), Qt::AscendingOrder);
    const QStringList expected = column == 0 ? QStringList{"r3", "r2", "r1", "r0"}
                                             : QStringList{"r0", "r1", "r2", "r3"};
    QCOMPARE(fx.pModel->ColumnTexts(1), expected);

    // A second click turns the order round.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(fx.pModel->GetSortOrder(), Qt::DescendingOrder);
    QCOMPARE(fx.pModel->ColumnTexts(2).first(), column == 0 ? QStringLiteral("x0") : QStringLiteral("x3"));
}

void tst_TableViewEx::pressBelowRowsClearsCurrent()
{
    Fixture fx(3);
    QVERIFY(QTest::qWaitForWindowExposed(fx.pView.get()));
    fx.Click(Qt::LeftButton, fx.CellCenter(1, 1));
    QCOMPARE(fx.pView->currentIndex().row(), 1);
    QCOMPARE(fx.pModel->data(fx.pModel->index(1, 2), Qt::BackgroundRole).value<QColor>().name(),
             QStringLiteral("#5a7091"));

    QSignalSpy spyChange(fx.pView.get(), &TableViewEx::sigMousePressChange);
    fx.Click(Qt::LeftButton, fx.BelowRows());
    QVERIFY(!fx.pView->currentIndex().isValid());
    QCOMPARE(fx.pModel->data(fx.pModel->index(1, 2), Qt::BackgroundRole).value<QColor>().name(),
             QStringLiteral("#222730"));
    QCOMPARE(spyChange.count(), 0);
}

void tst_TableViewEx::clickSetsChecks_data()
{
    QTest::addColumn<QVector<int>>("selected"); // before the click
    QTest::addColumn<QVector<int>>("checked");  // before the click
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVector<int>>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("ctrl click adds a third row") << QVector<int>{0, 1} << QVector<int>{4} << int(Qt::LeftButton)
                                                 << int(Qt::ControlModifier) << 3 << 2 << QVector<int>{0, 1, 3}
                                                 << 1;
    QTest::newRow("plain click checks only its row")
        << QVector<int>{0, 1} << QVector<int>{0, 1} << int(Qt::LeftButton) << int(Qt::NoModifier) << 2 << 1
        << QVector<int>{2} << 1;
    QTest::newRow("shift click checks a range")
        << QVector<int>{1} << QVector<int>{} << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 3 << 2
        << QVector<int>{1, 2, 3} << 1;
    QTest::newRow("right click") << QVector<int>{} << QVector<int>{2} << int(Qt::RightButton)
                                 << int(Qt::NoModifier) << 0 << 1 << QVector<int>{0} << 1;
    QTest::newRow("check column keeps the checks")
        << QVector<int>{} << QVector<int>{1} << int(Qt::LeftButton) << int(Qt::NoModifier) << 2 << 0
        << QVector<int>{1} << 0;
    QTest::newRow("middle button does nothing")
        << QVector<int>{} << QVector<int>{1} << int(Qt::MiddleButton) << int(Qt::NoModifier) << 2 << 1
        << QVector<int>{1} << 0;
}

void tst_TableViewEx::clickSetsChecks()
{
    QFETCH(QVector<int>, selected);
    QFETCH(QVector<int>, checked);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVector<int>, expected);
    QFETCH(int, changes);

    Fixture fx(5);
    QVERIFY(QTest::qWaitForWindowExposed(fx.pView.get()));
    for (int r : checked)
        fx.pModel->m_vecRows[r].bChecked = true;
    for (int r : selected) {
        fx.pView->selectionModel()->setCurrentIndex(fx.pModel->index(r, 1),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QSignalSpy spyChange(fx.pView.get(), &TableViewEx::sigMousePressChange);
    // Column 0: click right of the check box, so only the selection changes.
    QPoint pos = fx.CellCenter(row, column);
    if (column == 0)
        pos.setX(fx.pView->visualRect(fx.pModel->index(row, 0)).right() - 3);
    fx.Click(Qt::MouseButton(button), pos, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(fx.pModel->CheckedRows(), expected);
    QCOMPARE(spyChange.count(), changes);
}

void tst_TableViewEx::releaseFollowsSelectionWithoutSignal()
{
    Fixture fx(4);
    QVERIFY(QTest::qWaitForWindowExposed(fx.pView.get()));
    QSignalSpy spyChange(fx.pView.get(), &TableViewEx::sigMousePressChange);

    const QPoint pos = fx.CellCenter(1, 1);
    QTest::mousePress(fx.pView->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(fx.pModel->CheckedRows(), QVector<int>{1});
    QCOMPARE(spyChange.count(), 1);

    // The selection changes between press and release (by the page).
    fx.pView->selectionModel()->select(fx.pModel->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseRelease(fx.pView->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(fx.pModel->CheckedRows(), (QVector<int>{1, 3}));
    QCOMPARE(spyChange.count(), 1);
}

void tst_TableViewEx::pointerOffRowsResetsHover()
{
    Fixture fx(3);
    QVERIFY(QTest::qWaitForWindowExposed(fx.pView.get()));
    QSignalSpy spyReset(fx.pView.get(), &TableViewEx::mouse_over_reset);

    auto move = [&](const QPoint& pos) {
        QMouseEvent event(QEvent::MouseMove, pos, fx.pView->viewport()->mapToGlobal(pos), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.pView->viewport(), &event);
    };

    fx.pModel->SetHoverRow(1);
    move(fx.CellCenter(1, 1));
    QCOMPARE(spyReset.count(), 0);
    QCOMPARE(fx.pModel->data(fx.pModel->index(1, 0), Qt::BackgroundRole).value<QColor>().name(),
             QStringLiteral("#363a40"));

    move(fx.BelowRows());
    QCOMPARE(spyReset.count(), 1);
    QCOMPARE(fx.pModel->GetHoverRow(), -1);
    QCOMPARE(fx.pModel->data(fx.pModel->index(1, 0), Qt::BackgroundRole).value<QColor>().name(),
             QStringLiteral("#222730"));

    fx.pModel->SetHoverRow(2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(fx.pView.get(), &leave);
    QCOMPARE(spyReset.count(), 2);
    QCOMPARE(fx.pModel->GetHoverRow(), -1);
}

void tst_TableViewEx::delegateSizeHint()
{
    NoFocusDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(5, 7, 123, 17);
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(123, 100));
}

void tst_TableViewEx::delegatePaint()
{
    TestTableModel model(nullptr, 2);
    model.SetColumnTexts(1, {QStringLiteral("WWWWWWWW")});
    NoFocusDelegate delegate;

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 40);
    option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    option.palette.setColor(QPalette::HighlightedText, Qt::black);
    option.font.setPixelSize(20);

    QImage image(160, 40, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QPen pen(QColor(1, 2, 3), 3);
    painter.setPen(pen);
    delegate.paint(&painter, option, model.index(0, 1));
    QCOMPARE(painter.pen(), pen);
    painter.end();

    // The separator along the bottom edge.
    for (int x : {0, 80, 159})
        QCOMPARE(image.pixelColor(x, 39).name(), QStringLiteral("#2f363c"));
    // The selected row's text is drawn in the model's white, not the
    // palette's black highlighted text.
    int nLight = 0;
    for (int y = 0; y < 39; ++y) {
        for (int x = 0; x < 160; ++x) {
            const QColor c = image.pixelColor(x, y);
            nLight += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    }
    QVERIFY2(nLight > 20, qPrintable(QString::number(nLight)));
}

QTEST_MAIN(tst_TableViewEx)
#include "tst_tableviewex.moc"
