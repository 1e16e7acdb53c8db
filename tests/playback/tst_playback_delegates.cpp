// The painters of the playback lists: row heights, the backgrounds of
// channel, group and record rows (folded, open, hovered, selected), the
// brighter text of the playing recording and of the current tag, and rows
// without a node.

#include "playback/fileitemdelegate.h"
#include "playback/recordtagdelegate.h"

#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QImage>
#include <QPainter>
#include <QTreeView>
#include <QtTest>

namespace {

// Appends a node to the model under the parent (the root when null).
TreeItem* Append(TreeModel* pModel, TreeItem* pParent, int nType, const QString& strText,
                 const QString& strIcon = QString(), const QVariant& varId = 1)
{
    CTreeItemBean oBean;
    oBean.lNodeType = nType;
    oBean.strText = strText;
    oBean.varId = varId;
    TreeItem oItem;
    oItem.SetBean(oBean);
    oItem.SetIcon(strIcon);
    // oItem ends with this function, so callers must keep the returned node and not an address of
    // the local one.
    return pModel->AppendItem(&oItem, pParent);
}

// Paints the index into a 222-pixel-wide row; the picture.
QImage Paint(QStyledItemDelegate& oDelegate, const QModelIndex& index, QStyle::State eState, int nHeight)
{
    QImage img(222, nHeight, QImage::Format_RGB32);
    // Magenta marks pixels the delegate left untouched; the tests look for it where nothing may be
    // painted.
    img.fill(Qt::magenta);
    QPainter p(&img);
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 222, nHeight);
    opt.state = QStyle::State_Enabled | eState;
    opt.font = QApplication::font();
    oDelegate.paint(&p, opt, index);
    p.end();
    return img;
}

// The colours of the pixels of the image, counted.
QMap<QRgb, int> Colours(const QImage& img, const QRect& rc)
{
    QMap<QRgb, int> map;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            ++map[img.pixel(x, y) | 0xFF000000u];
    // Forces the alpha byte to opaque, so the keys equal what QColor::rgb() returns for the
    // expected colours.
    return map;
}

} // namespace

// Paints single rows into an image off screen and checks the colours of chosen pixels, so no
// window has to be shown. init() builds a fresh small tree for every test: a camera with one
// recording below it, then a group. The tests set the state of a node or of the style option and
// paint again. Text is checked by its colour or by the presence of more than one colour, not by
// its shape.
class tst_PlaybackDelegates : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizes();
    void fileRowBackgrounds_data();
    void fileRowBackgrounds();
    void playingRecordIsLit();
    void tagRows();

private:
    // init() refills the node pointers below for every test. They belong to that test's model and
    // must not outlive it.
    std::unique_ptr<QTreeView> m_pView;
    TreeModel* m_pModel = nullptr;
    TreeItem* m_pChannel = nullptr;
    TreeItem* m_pRecord = nullptr;
    TreeItem* m_pGroup = nullptr;
};

void tst_PlaybackDelegates::init()
{
    m_pView.reset(new QTreeView);
    m_pModel = new TreeModel(m_pView.get(), false, m_pView.get());
    m_pModel->BeginReload(false, true);
    // The order matters: the tests reach the camera as top-level row 0, its recording as row 0
    // below it, and the group as top-level row 1.
    m_pChannel = Append(m_pModel, nullptr, TREE_NODE_CAMERA, QStringLiteral("A Entrance"));
    m_pRecord = Append(m_pModel, m_pChannel, TREE_NODE_NONE, QStringLiteral("2026/03/10  09:00:00~2026/03/10  09:30:00"),
                       QStringLiteral(":/pic/button/device_record.png"));
    m_pGroup = Append(m_pModel, nullptr, TREE_NODE_ORG, QStringLiteral("Group"));
    m_pModel->EndReload(false, false);
    m_pView->setModel(m_pModel);
}

void tst_PlaybackDelegates::cleanup()
{
    m_pView.reset();
}

void tst_PlaybackDelegates::sizes()
{
    FileItemDelegate oFile(nullptr);
    RecordTagDelegate oTag(nullptr);
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 300, 10);
    const QModelIndex channel = m_pModel->index(0, 0);
    // Rows with a node have a fixed width of 222, whatever the option's 300 says. An invalid index
    // takes the option's width and the height of a record row.
    QCOMPARE(oFile.sizeHint(opt, channel), QSize(222, 34));
    QCOMPARE(oFile.sizeHint(opt, m_pModel->index(0, 0, channel)), QSize(222, 48));
    QCOMPARE(oFile.sizeHint(opt, QModelIndex()), QSize(300, 48));
    // The tag list: device-type rows are its channel rows.
    QCOMPARE(oTag.sizeHint(opt, channel), QSize(222, 48));
    QCOMPARE(oTag.sizeHint(opt, QModelIndex()), QSize(300, 48));
    // Nothing to paint without a node.
    const QImage img = Paint(oFile, QModelIndex(), QStyle::State_None, 34);
    // Magenta as the sole colour proves that paint() returned without drawing for an invalid
    // index.
    QCOMPARE(Colours(img, img.rect()).keys(), QList<QRgb>{QColor(Qt::magenta).rgb()});
}

void tst_PlaybackDelegates::fileRowBackgrounds_data()
{
    QTest::addColumn<int>("row");           // 0 channel, 1 record, 2 group
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("edge");       // at the row's right end, top line
    QTest::addColumn<QColor>("inside");     // at the row's right end, middle
    QTest::newRow("folded channel") << 0 << false << int(QStyle::State_None) << QColor(0x33, 0x33, 0x33)
                                    << QColor(0x33, 0x33, 0x33);
    QTest::newRow("open channel") << 0 << true << int(QStyle::State_None) << QColor(0x37, 0x37, 0x37)
                                  << QColor(0x37, 0x37, 0x37);
    // Hovering changes record rows alone, so a channel row must show the same two colours as
    // without the mouse.
    QTest::newRow("hovered channel stays plain") << 0 << false << int(QStyle::State_MouseOver)
                                                 << QColor(0x33, 0x33, 0x33) << QColor(0x33, 0x33, 0x33);
    QTest::newRow("group") << 2 << false << int(QStyle::State_None) << QColor(0x28, 0x28, 0x28)
                           << QColor(0x28, 0x28, 0x28);
    QTest::newRow("record") << 1 << false << int(QStyle::State_None) << QColor(0x22, 0x22, 0x22)
                            << QColor(0x22, 0x22, 0x22);
    // Edge and inside differ for a hovered or selected record: the row gets a border in the first
    // colour around a fill in the second.
    QTest::newRow("hovered record") << 1 << false << int(QStyle::State_MouseOver) << QColor(0x81, 0xA2, 0xC9)
                                    << QColor(0x2E, 0x2E, 0x2E);
    QTest::newRow("selected record") << 1 << false << int(QStyle::State_Selected) << QColor(0x5F, 0x7C, 0x9E)
                                     << QColor(0x38, 0x56, 0x78);
}

void tst_PlaybackDelegates::fileRowBackgrounds()
{
    QFETCH(int, row);
    QFETCH(bool, expanded);
    QFETCH(int, state);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);
    FileItemDelegate oFile(nullptr);
    const QModelIndex channel = m_pModel->index(0, 0);
    const QModelIndex index = row == 0 ? channel : row == 1 ? m_pModel->index(0, 0, channel) : m_pModel->index(1, 0);
    TreeItem* pItem = static_cast<TreeItem*>(index.internalPointer());
    // The folded state is set on the node itself. The delegate has no view here to ask, and the
    // option does not carry it.
    pItem->SetExpanded(expanded);
    // Must match the heights checked in sizes(): 48 for a record, 34 for a channel or group.
    const int nHeight = row == 1 ? 48 : 34;
    const QImage img = Paint(oFile, index, static_cast<QStyle::State>(state), nHeight);
    // The top line of a row is left to the row above.
    QCOMPARE(QColor(img.pixel(0, 0)), QColor(Qt::magenta));
    QCOMPARE(QColor(img.pixel(220, 1)), edge);
    // Slightly further left and at half height, 24 for a record and 17 for the others, the pixel
    // is clear of the border.
    QCOMPARE(QColor(img.pixel(218, nHeight / 2)), inside);
    // The row's rectangle is kept for the view, from x 0.
    QCOMPARE(pItem->GetRowRect(), QRect(0, 0, 222, nHeight));
}

void tst_PlaybackDelegates::playingRecordIsLit()
{
    FileItemDelegate oFile(nullptr);
    const QModelIndex record = m_pModel->index(0, 0, m_pModel->index(0, 0));
    const QRect rcText(54, 4, 150, 40);
    const QMap<QRgb, int> mapPlain = Colours(Paint(oFile, record, QStyle::State_None, 48), rcText);
    // The plain picture is tested for both colours first, so the bright one found later must come
    // from the playing mark and not from the icon or background.
    QVERIFY(mapPlain.contains(QColor(0x99, 0x99, 0x99).rgb()));
    QVERIFY(!mapPlain.contains(QColor(0xC9, 0xE2, 0xFE).rgb()));
    // The delegate recognises the playing recording by this overlay icon on its node; no other
    // state is changed between the two pictures.
    m_pRecord->SetOverlayIcons({QStringLiteral(":/pic/status/playback_playing_sign.png")});
    const QMap<QRgb, int> mapLit = Colours(Paint(oFile, record, QStyle::State_None, 48), rcText);
    QVERIFY(mapLit.contains(QColor(0xC9, 0xE2, 0xFE).rgb()));
    // Two lines: text in the upper and in the lower half.
    const QImage img = Paint(oFile, record, QStyle::State_None, 48);
    // A flat background has a single colour, so more than one means that something was drawn in
    // that half.
    QVERIFY(Colours(img, QRect(54, 4, 150, 20)).size() > 1);
    QVERIFY(Colours(img, QRect(54, 28, 150, 16)).size() > 1);
}

void tst_PlaybackDelegates::tagRows()
{
    RecordTagDelegate oTag(nullptr);
    // The reload replaces the nodes made by init(), so row 0 is now the device node. The member
    // pointers are not used from here on.
    m_pModel->BeginReload(false, true);
    TreeItem* pChannel = Append(m_pModel, nullptr, TREE_NODE_DEVICE, QStringLiteral("A Entrance"));
    // The node's text is just the name. The time appears only in the id.
    TreeItem* pTag = Append(m_pModel, pChannel, TREE_NODE_NONE, QStringLiteral("Gate"), QString(),
                            QStringLiteral("1$t$2026-03-10 09:00:00"));
    m_pModel->EndReload(false, false);
    const QModelIndex channel = m_pModel->index(0, 0);
    const QModelIndex tag = m_pModel->index(0, 0, channel);
    QStyleOptionViewItem opt;
    // The default option has an empty rectangle, so the width of 222 can come only from the
    // delegate.
    QCOMPARE(oTag.sizeHint(opt, channel), QSize(222, 34));
    QCOMPARE(oTag.sizeHint(opt, tag), QSize(222, 48));
    pChannel->SetExpanded(false);
    QCOMPARE(QColor(Paint(oTag, channel, QStyle::State_None, 34).pixel(220, 10)), QColor(0x33, 0x33, 0x33));
    pChannel->SetExpanded(true);
    QCOMPARE(QColor(Paint(oTag, channel, QStyle::State_None, 34).pixel(220, 10)), QColor(0x37, 0x37, 0x37));
    // A hovered channel row keeps its plain colour.
    QCOMPARE(QColor(Paint(oTag, channel, QStyle::State_MouseOver, 34).pixel(220, 1)), QColor(0x37, 0x37, 0x37));
    QCOMPARE(QColor(Paint(oTag, tag, QStyle::State_MouseOver, 48).pixel(220, 1)), QColor(0x81, 0xA2, 0xC9));
    // The current tag is drawn brighter; the lower line holds the time.
    const QRect rcText(16, 4, 180, 40);
    // Checked before the state is set, so the bright colour below is tied to the state alone.
    QVERIFY(!Colours(Paint(oTag, tag, QStyle::State_None, 48), rcText).contains(QColor(0xC9, 0xE2, 0xFE).rgb()));
    // State 1 on the node marks the current tag; the style option stays the same.
    pTag->SetState(1);
    const QImage img = Paint(oTag, tag, QStyle::State_None, 48);
    QVERIFY(Colours(img, rcText).contains(QColor(0xC9, 0xE2, 0xFE).rgb()));
    QVERIFY(Colours(img, QRect(16, 28, 180, 16)).size() > 1);
}

QTEST_MAIN(tst_PlaybackDelegates)
#include "tst_playback_delegates.moc"
