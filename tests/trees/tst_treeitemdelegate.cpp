/*
 * Paints single rows of a TreeViewEx into an off-screen image and checks the pixels, the
 * rectangles left on the TreeItem, the size hints, the editors and the mouse handling of
 * TreeItemDelegate. A new view, model and delegate are set up around the sample tree before each
 * test and torn down after it. Tests of one row pass a fixed cell from Option() to the delegate
 * through Paint(), while a few go through the live view. Positions stored on an item are read
 * after a paint, because that paint is what the checks are about.
 */
#include "tree_test_util.h"

#include "framework/color_define.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitemdelegate.h"
#include "trees/treeviewex.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tree_test;

namespace {

// A model that marks camera channel 100 as playing.
class PlayingModel : public TreeModel
{
public:
    using TreeModel::TreeModel;
    // Answers the playing role itself and hands any other role to TreeModel, so text, flags and
    // check states stay those of the real model.
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The null test comes first, so an index without a node yields false instead of a
        // dereference.
        if (role == TreeItemDelegate::PLAYING_ROLE)
            return ItemOf(index) && ItemOf(index)->GetBean().varId.toLongLong() == 100;
        return TreeModel::data(index, role);
    }
};

// Covers x 40 to 339 and y 0 to 27. The 40 pixels left of it leave room to see whether the fold
// area of a row is painted, and the test image is larger than the cell on the other sides too.
const QRect kCell(40, 0, 300, 28);

} // namespace

// Qt Test runs the private slots: initTestCase() once at the start, init() and cleanup() around
// each test and each of its data rows. A slot named X_data() supplies the rows for X().
class tst_TreeItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paintsEveryRowOfAView();
    void geometry_data();
    void geometry();
    void bigIconIsScaledButMeasured();
    void buttonsOnlyOnHoveredOrSelectedRows_data();
    void buttonsOnlyOnHoveredOrSelectedRows();
    void longNameNeverRunsUnderButtons();
    void backgrounds_data();
    void backgrounds();
    void disabledNodeDrawnDisabled_data();
    void disabledNodeDrawnDisabled();
    void folderIconFollowsExpandedState();
    void playingSign();
    void sizeHints_data();
    void sizeHints();
    void permissionEditor();
    void checkBoxClickUsesDrawnBox();
    void clickInViewChecksSubtree();
    void missingNodeIsLogged();

private:
    // QAbstractItemDelegate declares editorEvent() public while QStyledItemDelegate makes it
    // protected, so the tests call it through the base pointer. The call is virtual and still
    // lands in the delegate under test.
    QAbstractItemDelegate* Base() const { return m_delegate.get(); }
    QStyleOptionViewItem Option(QStyle::State state = QStyle::State_Enabled) const;
    QImage Paint(const QModelIndex& index, const QStyleOptionViewItem& option) const;

    // Qt views do not take ownership of the model or delegate set on them, so all three objects
    // are owned here and cleanup() decides the order in which they go.
    std::unique_ptr<TreeViewEx> m_view;
    std::unique_ptr<TreeModel> m_model;
    std::unique_ptr<TreeItemDelegate> m_delegate;
    // Lives as long as the test object, so the picture written once in initTestCase() is there for
    // each later init().
    QTemporaryDir m_dir;
};

void tst_TreeItemDelegate::initTestCase()
{
    // The module path is set just around the first PinyinManager::GetInstance() call and then
    // reset, so the tests themselves run without it.
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
    PinyinManager::GetInstance();
    svc_test::SetModulePath(QString());
    QVERIFY(m_dir.isValid());
    // At 32 x 32 the picture is larger than the 24 x 24 icon square, and its single colour makes
    // each scaled pixel predictable.
    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::red);
    QVERIFY(big.save(m_dir.filePath(QStringLiteral("big.png"))));
}

void tst_TreeItemDelegate::init()
{
    // The view comes first because the model's constructor takes its pointer. The tree is built
    // last, when view, model and delegate are already connected.
    m_view.reset(new TreeViewEx);
    m_model.reset(new PlayingModel(m_view.get(), false));
    // The second argument keeps the buttons shown on rows that are neither hovered nor selected;
    // it is off here and switched on by one row of the button test.
    m_delegate.reset(new TreeItemDelegate(true, false));
    m_view->setModel(m_model.get());
    m_view->setItemDelegate(m_delegate.get());
    auto tree = SampleTree();
    // Channel 100 gets a resource icon and channel 101 the large picture, while channel 110 stays
    // without one. The geometry tests depend on this split.
    tree[0].children[0].children[0].icon = QStringLiteral(":/pic/tree_node/chn_video.png");
    tree[0].children[0].children[1].icon = m_dir.filePath(QStringLiteral("big.png"));
    Build(*m_model, tree);
}

void tst_TreeItemDelegate::cleanup()
{
    // The view goes first because it refers to the other two; destroyed in this order, it is not
    // left with a model or delegate that is gone.
    m_view.reset();
    m_model.reset();
    m_delegate.reset();
}

QStyleOptionViewItem tst_TreeItemDelegate::Option(QStyle::State state) const
{
    QStyleOptionViewItem option;
    // initFrom() fills in rectangle, state, palette and font metrics from the widget, so the
    // test's own values have to be assigned after it.
    option.initFrom(m_view.get());
    option.rect = kCell;
    option.state = state;
    option.font = QApplication::font();
    // A style option keeps font and metrics separately. Both come from the application font, the
    // one the tests use to work out expected text widths.
    option.fontMetrics = QFontMetrics(option.font);
    option.widget = m_view.get();
    return option;
}

QImage tst_TreeItemDelegate::Paint(const QModelIndex& index, const QStyleOptionViewItem& option) const
{
    QImage image(400, 40, QImage::Format_ARGB32);
    // Black serves as the mark for pixels the delegate left alone; backgrounds() looks for it
    // beside the cell.
    image.fill(Qt::black);
    QPainter painter(&image);
    m_delegate->paint(&painter, option, index);
    return image;
}

void tst_TreeItemDelegate::paintsEveryRowOfAView()
{
    // Nine rows of 28 pixels take 252 pixels, so the whole expanded tree fits into a height of 300
    // and no row is left out of the paint.
    m_view->resize(320, 300);
    m_view->expandAll();
    // grab() renders the widget without showing a window.
    const QImage shot = m_view->grab().toImage();
    QVERIFY(!shot.isNull());
    QList<TreeItem*> all;
    m_model->GetAllItems(all);
    for (const TreeItem* p : qAsConst(all)) {
        // An item that was not painted would still have an empty rectangle, so this is checked
        // before the comparison with the view.
        QVERIFY2(!p->GetRowRect().isEmpty(), qPrintable(p->GetBean().strText));
        QCOMPARE(p->GetRowRect(), m_view->visualRect(m_model->IndexOf(p)));
    }
    // Rows are 28 pixels high.
    QCOMPARE(m_view->visualRect(m_model->IndexOf(Find(*m_model, 1))).height(), 28);
}

void tst_TreeItemDelegate::geometry_data()
{
    // The offsets count from the left edge of the cell. A check box moves everything by 20 and an
    // icon moves the text by another 24, which gives 20 + 24 = 44 for a checkable row with an
    // icon.
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("iconX");
    QTest::addColumn<int>("textX");
    QTest::newRow("plain, with icon") << false << qint64(100) << 0 << 24;
    QTest::newRow("plain, no icon") << false << qint64(110) << 0 << 0;
    QTest::newRow("checkable, with icon") << true << qint64(100) << 20 << 44;
    QTest::newRow("checkable, no icon") << true << qint64(110) << 20 << 20;
}

void tst_TreeItemDelegate::geometry()
{
    QFETCH(bool, checkable);
    QFETCH(qint64, id);
    QFETCH(int, iconX);
    QFETCH(int, textX);
    m_model->SetCheckable(checkable);
    TreeItem* pItem = Find(*m_model, id);
    // The rectangles compared below are the ones this paint stores on the item.
    Paint(m_model->IndexOf(pItem), Option());
    const int L = kCell.left();
    QCOMPARE(pItem->GetRowRect(), kCell);
    QCOMPARE(pItem->GetTextRect().left(), L + textX);
    QCOMPARE(pItem->GetIconRect().left(), L + iconX);
    // The 24 pixel icon square is centred in the 28 pixel row and so starts at y 2.
    // QRect::bottom() is the last row inside, 2 + 24 - 1 = 23.
    QCOMPARE(pItem->GetIconRect().top(), (28 - 24) / 2);
    QCOMPARE(pItem->GetIconRect().bottom(), 23);
    // Without an icon the rectangle keeps its top and bottom but has no width, which is why the
    // text can start where the icon would.
    QCOMPARE(pItem->GetIconRect().width(), pItem->GetIcon().isEmpty() ? 0 : 24);
    // The text rectangle is two pixels wider than the measured advance of the name.
    const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(pItem->GetBean().strText) + 2;
    QCOMPARE(pItem->GetTextRect().width(), textWidth);
}

void tst_TreeItemDelegate::bigIconIsScaledButMeasured()
{
    TreeItem* pItem = Find(*m_model, 101);
    const QImage image = Paint(m_model->IndexOf(pItem), Option());
    // The stored width is that of the source picture, 32, although the picture is drawn into 24 x
    // 24 pixels.
    QCOMPARE(pItem->GetIconRect().width(), 32);
    // The drawn square covers x 40 to 63 and y 2 to 25. Pixel (63, 25) is therefore its last red
    // corner, and (50, 26) already shows the row background.
    const int y = (28 - 24) / 2;
    QCOMPARE(image.pixelColor(kCell.left() + 23, y + 23), QColor(Qt::red));   // inside 24 x 24
    QCOMPARE(image.pixelColor(kCell.left() + 10, y + 24), QColor(CLR_TREE_NORMAL)); // not below it
}

void tst_TreeItemDelegate::buttonsOnlyOnHoveredOrSelectedRows_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("always");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("plain row") << int(QStyle::State_Enabled) << false << false;
    QTest::newRow("hovered row") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << false << true;
    QTest::newRow("selected row") << int(QStyle::State_Enabled | QStyle::State_Selected) << false << true;
    QTest::newRow("always shown") << int(QStyle::State_Enabled) << true << true;
}

void tst_TreeItemDelegate::buttonsOnlyOnHoveredOrSelectedRows()
{
    QFETCH(int, state);
    QFETCH(bool, always);
    QFETCH(bool, drawn);
    // Replaces the delegate from init() to vary the second argument. The new one is not set on the
    // view; Paint() calls it directly.
    m_delegate.reset(new TreeItemDelegate(true, always));
    TreeItem* pItem = Find(*m_model, 100);
    pItem->SetButtons({{4, QStringLiteral(":/pic/tree/play_normal.png")}, {0, QStringLiteral(":/pic/tree/add_normal.png")}});
    pItem->SetHoverIcons({QStringLiteral(":/pic/tree/play_active.png"), QStringLiteral(":/pic/tree/add_active.png")});
    // Hover buttons are counted from 0, so 1 means the second button. It is set for each data row,
    // also for those without the mouse over them.
    pItem->SetHoverButton(1);
    const QImage image = Paint(m_model->IndexOf(pItem), Option(QStyle::State(state)));
    // The buttons follow the text directly: cell left, 24 for the icon of channel 100, then the
    // text width.
    const int start = kCell.left() + 24 + pItem->GetTextRect().width();
    // A row painted without buttons reports 0 as its button position.
    QCOMPARE(pItem->GetButtonX(), drawn ? start : 0);
    // The hovered second button sits on the highlight colour.
    const QColor corner = image.pixelColor(start + 24 + 1, 2 + 1);
    // Selected and always-shown rows draw their buttons but no highlight, even though a hover
    // button is set; the highlight also needs the mouse over the row.
    QCOMPARE(corner == CLR_ROW_BUTTON_HOVER, drawn && (state & QStyle::State_MouseOver));
    // The first button's picture lies right of the text.
    const QColor background = image.pixelColor(start + 1, 3);
    // Counts the pixels in the first button's 24 x 24 square that differ from its corner. The
    // limit of 20 tells a drawn picture from a few stray pixels.
    int nMarked = 0;
    for (int x = start; x < start + 24; ++x)
        for (int y = 2; y < 26; ++y)
            nMarked += image.pixelColor(x, y) != background;
    QCOMPARE(nMarked > 20, drawn);
}

void tst_TreeItemDelegate::longNameNeverRunsUnderButtons()
{
    TreeItem* pItem = Find(*m_model, 100);
    pItem->SetText(QString(200, QLatin1Char('W')));
    // Buttons without a picture still take 24 pixels each, so two of them reserve 48.
    pItem->SetButtons({{4, QString()}, {0, QString()}});
    Paint(m_model->IndexOf(pItem), Option(QStyle::State_Enabled | QStyle::State_MouseOver));
    // One past the last pixel of the cell, 340. With two buttons the text must end at 292 or
    // before, and the buttons may run over the edge by at most two pixels.
    const int right = kCell.left() + kCell.width();
    QVERIFY2(pItem->GetTextRect().right() <= right - 48, qPrintable(QString::number(pItem->GetTextRect().right())));
    QVERIFY(pItem->GetButtonX() + 48 <= right + 2);
    // Without hover the text may use the whole cell.
    Paint(m_model->IndexOf(pItem), Option());
    QVERIFY(pItem->GetTextRect().right() > right - 48);
}

void tst_TreeItemDelegate::backgrounds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("custom");
    QTest::addColumn<QColor>("expected");
    const int en = QStyle::State_Enabled;
    // An invalid colour means the delegate keeps its default. A custom colour replaces the normal
    // background, but selected rows and header rows of type 24 keep their own.
    QTest::newRow("normal") << 3 << en << QColor() << QColor(0x22, 0x27, 0x30);
    QTest::newRow("custom normal") << 3 << en << QColor(0x10, 0x20, 0x30) << QColor(0x10, 0x20, 0x30);
    QTest::newRow("selected") << 3 << int(en | QStyle::State_Selected) << QColor(0x10, 0x20, 0x30)
                              << QColor(0x5A, 0x70, 0x91);
    QTest::newRow("hovered") << 3 << int(en | QStyle::State_MouseOver) << QColor() << QColor(0x36, 0x3A, 0x40);
    QTest::newRow("header row") << 24 << en << QColor(0x10, 0x20, 0x30) << QColor(0x30, 0x30, 0x30);
}

void tst_TreeItemDelegate::backgrounds()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QColor, custom);
    QFETCH(QColor, expected);
    if (custom.isValid())
        m_delegate->SetBackgroundColor(custom);
    // Node 5 sits below an organisation because a top-level row would also paint the fold area
    // left of the cell, where this test expects untouched black.
    Build(*m_model, {{1, TREE_NODE_ORG, "org", {{5, type, "x"}}}});
    const QImage image = Paint(m_model->IndexOf(Find(*m_model, 5)), Option(QStyle::State(state)));
    // Pixel (240, 1) lies far to the right of the one-letter text, so it shows the background
    // alone.
    QCOMPARE(image.pixelColor(kCell.left() + 200, 1), expected);
    QCOMPARE(image.pixelColor(kCell.left() - 5, 1), QColor(Qt::black)); // a child row: no fold area
}

void tst_TreeItemDelegate::disabledNodeDrawnDisabled_data()
{
    QTest::addColumn<bool>("editable");   // a checkable model's nodes are enabled when it is editable
    QTest::addColumn<bool>("viewEnabled");
    QTest::addColumn<bool>("drawnEnabled");
    QTest::newRow("enabled") << true << true << true;
    QTest::newRow("node disabled") << false << true << false;
    QTest::newRow("view disabled") << true << false << false;
}

// A disabled node's text takes the palette's disabled colour and the node
// does not light up under the mouse; an enabled one is drawn in the text
// colour and lights up.
void tst_TreeItemDelegate::disabledNodeDrawnDisabled()
{
    QFETCH(bool, editable);
    QFETCH(bool, viewEnabled);
    QFETCH(bool, drawnEnabled);
    // In a checkable model the editable flag decides whether a node is enabled, so the two calls
    // together produce the disabled node.
    m_model->SetCheckable(true);
    m_model->SetEditable(editable);
    Build(*m_model, {{1, TREE_NODE_ORG, "org", {{5, TREE_NODE_CATEGORY, QStringLiteral("HHHHHHHH")}}}});
    const QColor clrText(Qt::white);
    const QColor clrDisabled(0x7A, 0x82, 0x90);
    // The mouse is over the row in all three cases, so a missing hover colour can come from the
    // disabled state alone.
    QStyleOptionViewItem option =
        Option(QStyle::State_MouseOver | (viewEnabled ? QStyle::State_Enabled : QStyle::State_None));
    // setColor() without a colour group sets all groups, so the disabled colour has to be set
    // after it or it would be overwritten.
    option.palette.setColor(QPalette::Text, clrText);
    option.palette.setColor(QPalette::Disabled, QPalette::Text, clrDisabled);
    const QImage image = Paint(m_model->IndexOf(Find(*m_model, 5)), option);
    bool bText = false;
    bool bDisabledText = false;
    for (int y = kCell.top(); y < kCell.bottom(); ++y) {
        // Starts 20 pixels in to leave out the check box. Colours are compared exactly, so blended
        // edge pixels of the letters count for neither side.
        for (int x = kCell.left() + 20; x < kCell.right(); ++x) {
            bText |= image.pixelColor(x, y) == clrText;
            bDisabledText |= image.pixelColor(x, y) == clrDisabled;
        }
    }
    QCOMPARE(bText, drawnEnabled);
    QCOMPARE(bDisabledText, !drawnEnabled);
    QCOMPARE(image.pixelColor(kCell.right() - 2, 1), drawnEnabled ? CLR_TREE_HOVER : CLR_TREE_NORMAL);
}

void tst_TreeItemDelegate::folderIconFollowsExpandedState()
{
    // The folder needs a child, since a node without children has nothing to expand.
    Build(*m_model, {{7, TREE_NODE_FOLDER, "Favourites", {{8, TREE_NODE_CAMERA, "cam"}}}});
    TreeItem* pFolder = Find(*m_model, 7);
    const QModelIndex idx = m_model->IndexOf(pFolder);
    // A rebuild may leave top-level nodes expanded, so the test collapses the folder to begin from
    // a known state.
    m_view->collapse(idx);
    Paint(idx, Option());
    // The view holds the expanded state and painting carries it over into the item's icon, hence a
    // new paint after each change.
    QCOMPARE(pFolder->GetIcon(), QStringLiteral(":/pic/widget/folder_unexpand.png"));
    m_view->expand(idx);
    Paint(idx, Option());
    QCOMPARE(pFolder->GetIcon(), QStringLiteral(":/pic/widget/folder_expand.png"));
    // Top-level rows get the fold area left of the cell.
    const QImage image = Paint(idx, Option());
    // Pixel (22, 20) is outside the cell and was black before the paint, so the normal colour
    // there proves that the fold area was filled.
    QCOMPARE(image.pixelColor(kCell.left() - 18, 20), QColor(CLR_TREE_NORMAL));
}

void tst_TreeItemDelegate::playingSign()
{
    const QImage playing = Paint(m_model->IndexOf(Find(*m_model, 100)), Option());
    m_model->SetCheckable(false);
    TreeItem* pOther = Find(*m_model, 110);
    // Channel 110 gets the icon and text of channel 100, which leaves the playing role as the
    // difference between the two pictures.
    pOther->SetIcon(QStringLiteral(":/pic/tree_node/chn_video.png"));
    pOther->SetText(Find(*m_model, 100)->GetBean().strText);
    const QImage idle = Paint(m_model->IndexOf(pOther), Option());
    const QRect rcIcon(kCell.left(), 2, 24, 24);
    // The sign must change the icon square and leave the text area, from x 70 on, pixel for pixel
    // the same.
    QVERIFY(playing.copy(rcIcon) != idle.copy(rcIcon));
    QCOMPARE(playing.copy(QRect(kCell.left() + 30, 0, 200, 28)), idle.copy(QRect(kCell.left() + 30, 0, 200, 28)));
}

void tst_TreeItemDelegate::sizeHints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("height");
    QTest::newRow("channel") << 3 << false << 0 << 28;
    QTest::newRow("header row") << 24 << false << 0 << 40;
    QTest::newRow("wide row") << 25 << true << 2 << 40;
    QTest::newRow("checkable with buttons") << 3 << true << 3 << 28;
}

void tst_TreeItemDelegate::sizeHints()
{
    QFETCH(int, type);
    QFETCH(bool, checkable);
    QFETCH(int, buttons);
    QFETCH(int, height);
    m_model->SetCheckable(checkable);
    Build(*m_model, {{5, type, QStringLiteral("Some camera name")}});
    TreeItem* pItem = Find(*m_model, 5);
    QList<QPair<int, QString>> lstButtons;
    // Empty pictures are enough here because the width depends on the number of buttons.
    for (int i = 0; i < buttons; ++i)
        lstButtons.append(qMakePair(i, QString()));
    pItem->SetButtons(lstButtons);
    QStyleOptionViewItem option = Option();
    // With an empty rectangle the content decides the width.
    option.rect = QRect();
    const QSize size = m_delegate->sizeHint(option, m_model->IndexOf(pItem));
    QCOMPARE(size.height(), height);
    // Besides the text, a checkable row with three buttons needs 10 + 24 + 20 + 6 + 72 = 132
    // pixels, and a plain channel needs 40.
    const int minWidth = 10 + 24 + (checkable ? 20 : 0)
        + QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Some camera name")) + 6 + 24 * buttons;
    QCOMPARE(size.width(), minWidth);
    // A cell wider than the content wins, so the hint becomes 1000.
    option.rect = QRect(0, 0, 1000, 10);
    QCOMPARE(m_delegate->sizeHint(option, m_model->IndexOf(pItem)).width(), 1000);
}

void tst_TreeItemDelegate::permissionEditor()
{
    // The permission level is shown and edited in column 1, so the model needs a second column.
    m_model->SetColumnCount(2);
    Build(*m_model, {{9, TREE_NODE_PERMISSION_CHN, QStringLiteral("Lobby")}});
    const QModelIndex cell = m_model->index(0, 1);
    QVERIFY(m_model->setData(cell, 1, Qt::EditRole));
    // Declared before the editors, so it is destroyed after them. The other way round, the parent
    // would delete its child editors and the unique_ptrs would delete them again.
    QWidget parent;
    std::unique_ptr<QWidget> editor(m_delegate->createEditor(&parent, Option(), cell));
    auto* pCombo = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(pCombo);
    QVERIFY(qobject_cast<QListView*>(pCombo->view()));
    QCOMPARE(pCombo->count(), 4);
    QCOMPARE(pCombo->itemText(3), QStringLiteral("Fully Controllable"));
    // Each entry carries its level as data, here equal to its position.
    QCOMPARE(pCombo->itemData(2).toInt(), 2);
    QCOMPARE(pCombo->currentText(), QStringLiteral("Visible")); // opens on the shown level
    m_delegate->updateEditorGeometry(pCombo, Option(), cell);
    QCOMPARE(pCombo->geometry(), kCell);

    pCombo->setCurrentIndex(3);
    m_delegate->setModelData(pCombo, m_model.get(), cell);
    QCOMPARE(Find(*m_model, 9)->GetBean().nPermission, 3);
    // Changes the model behind the open editor, so that setEditorData() has to move the combo box
    // from 3 back to 0.
    m_model->setData(cell, 0, Qt::EditRole);
    m_delegate->setEditorData(pCombo, cell);
    QCOMPARE(pCombo->currentIndex(), 0);

    // Column 0 keeps the ordinary editor.
    std::unique_ptr<QWidget> plain(m_delegate->createEditor(&parent, Option(), m_model->index(0, 0)));
    QVERIFY(!qobject_cast<QComboBox*>(plain.get()));

    QSignalSpy clicked(m_delegate.get(), &TreeItemDelegate::sigClickedItem);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Base()->editorEvent(&press, m_model.get(), Option(), cell);
    // The second press is on column 0 and must not emit, so the count stays at one.
    Base()->editorEvent(&press, m_model.get(), Option(), m_model->index(0, 0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toModelIndex(), cell);
}

void tst_TreeItemDelegate::checkBoxClickUsesDrawnBox()
{
    m_model->SetCheckable(true);
    const QModelIndex idx = m_model->IndexOf(Find(*m_model, 110));
    const auto click = [this, &idx](const QPoint& pt) {
        // A button release alone is sent, and it is enough to toggle the box.
        QMouseEvent release(QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return Base()->editorEvent(&release, m_model.get(), Option(), idx);
    };
    // The box covers x 43 to 56, so x 50 and y 14 hit its middle.
    const QPoint box(kCell.left() + 3 + 7, 14); // the drawn 14 x 14 box at L + 3
    QVERIFY(click(box));
    QVERIFY(Find(*m_model, 110)->IsChecked());
    QVERIFY(!click(QPoint(kCell.left() + 100, 14))); // on the text
    QVERIFY(Find(*m_model, 110)->IsChecked());
    QVERIFY(click(box));
    QVERIFY(!Find(*m_model, 110)->IsChecked());
    m_model->SetEditable(false); // drawn disabled: no change
    // The click on the box is still reported as handled, but the check state stays as it was.
    QVERIFY(click(box));
    QVERIFY(!Find(*m_model, 110)->IsChecked());
}

void tst_TreeItemDelegate::clickInViewChecksSubtree()
{
    m_model->SetCheckable(true);
    m_view->resize(320, 300);
    m_view->expandAll();
    m_view->show();
    // The clicks below go through the real window, which has to be on screen before positions and
    // events can be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QSignalSpy spy(m_model.get(), &TreeModel::check_changed);
    const QRect rc = m_view->visualRect(m_model->IndexOf(Find(*m_model, 10)));
    // Ten pixels in lies within the drawn box, which begins three pixels from the row's left edge
    // and is 14 wide.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 10, rc.center().y()));
    // Device 10 takes its channels 100 and 101 with it, and the whole change is announced by one
    // signal. Organisation 1 stays unchecked because its other children are.
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{10, 100, 101}));
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 80, rc.center().y()));
    QCOMPARE(spy.count(), 1); // on the text: no change
}

void tst_TreeItemDelegate::missingNodeIsLogged()
{
    // Rows of a foreign model have no TreeItem behind them, which is the case the delegate has to
    // log.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    svc_test::StartLogCapture();
    Paint(other.index(0, 0), Option());
    const QSize size = m_delegate->sizeHint(Option(), other.index(0, 0));
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    // Capturing ends before the comparisons because a failed QCOMPARE leaves the function at once
    // and would keep the capture running.
    svc_test::StopLogCapture();
    // Without a node the hint falls back to the width of the given cell and the normal row height.
    QCOMPARE(size, QSize(kCell.width(), 28));
    QCOMPARE(log.size(), 2);
    // The entries come in call order, first from the paint and then from sizeHint(). Their line
    // numbers are compared as fixed values.
    QCOMPARE(log[0].source, QStringLiteral("treeviewex"));
    QCOMPARE(log[0].line, 170);
    QCOMPARE(log[1].line, 500);
    QCOMPARE(log[1].text, QStringLiteral("pTreeItem is null"));
    QCOMPARE(log[1].level, 4);
}

// Supplies main() with an application object, which widgets need. The .moc include follows because
// a Q_OBJECT class defined in a source file needs its generated code compiled in with it.
QTEST_MAIN(tst_TreeItemDelegate)
#include "tst_treeitemdelegate.moc"
