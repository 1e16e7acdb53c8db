// The large module tile and the drop frame: what a tile shows, its looks,
// when a drag starts, what it carries, and which drops a frame takes.

#include "app/frame/dropframe.h"
#include "app/home/module_tile.h"
#include "widgets/buttons/iconbtn.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Each test builds its own tiles and frames and hands them events directly, so the tests share no
// state and need no real pointer or drag. Tile and frame meet in dropEvents(), where a frame
// receives the data a small tile really makes.
class tst_ModuleTile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void content_data();
    void content();
    void looks();
    void descFitsTheCard_data();
    void descFitsTheCard();
    void dragStart_data();
    void dragStart();
    void dragData();
    void dropRules_data();
    void dropRules();
    void dropEvents();
};

void tst_ModuleTile::initTestCase()
{
    // QSignalSpy stores signal arguments by their registered type, so PAGE_BTN_E must be known
    // before the first spy is built; the drag and drop tests read it back with
    // value<PAGE_BTN_E>().
    qRegisterMetaType<PAGE_BTN_E>("PAGE_BTN_E");
}

void tst_ModuleTile::content_data()
{
    QTest::addColumn<int>("nModule");
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strDesc");
    QTest::addColumn<QString>("strIcon");
    QTest::newRow("control panel") << 0 << QStringLiteral("Control Panel") << QString() << QString();
    QTest::newRow("live view") << 1 << QStringLiteral("Live View")
                               << QStringLiteral("View live video and manage live view.")
                               << QStringLiteral("url(:/pic/control_panel/live.png)");
    QTest::newRow("operator control") << 24 << QStringLiteral("Operator Control") << QStringLiteral("Operator")
                                      << QStringLiteral("url(:/pic/control_panel/kvm.png)");
}

void tst_ModuleTile::content()
{
    QFETCH(int, nModule);
    QFETCH(QString, strName);
    QFETCH(QString, strDesc);
    QFETCH(QString, strIcon);
    ModuleTile oTile(static_cast<PAGE_BTN_E>(nModule));
    QCOMPARE(oTile.findChild<QLabel*>(QStringLiteral("name"))->text(), strName);
    QCOMPARE(oTile.findChild<QLabel*>(QStringLiteral("desc"))->text(), strDesc);
    // isHidden() and not !isVisible(): the tile is not shown in this test, so every child would
    // count as not visible, while isHidden() is true only for one hidden on purpose.
    QVERIFY(oTile.findChild<QPushButton*>(QStringLiteral("closeModuleBtn"))->isHidden());
    QVERIFY(oTile.styleSheet().contains(
        QStringLiteral("QPushButton #icon{border-image: %1; background-color: transparent;").arg(strIcon)));
    QCOMPARE(oTile.findChild<QFrame*>(QStringLiteral("icon"))->size(), QSize(67, 67));
    QCOMPARE(oTile.maximumSize(), QSize(270, 200));
    QCOMPARE(oTile.minimumSize(), QSize(220, 180));
    if (!strIcon.isEmpty()) {
        // Cuts the four characters "url(" and the closing bracket: 33 characters become the 28 of
        // ":/pic/control_panel/live.png". Loading that path proves the picture exists, which the
        // style sheet text alone cannot show.
        const QString strPath = strIcon.mid(4, strIcon.size() - 5);
        QVERIFY2(!QPixmap(strPath).isNull(), qPrintable(strPath));
    }
}

// The sizes stay within the tile's limits, 220 x 180 to 270 x 200. Whether the long text fits also
// depends on the font, so the 244 x 186 row sets 9 points instead of relying on the application's
// font.
void tst_ModuleTile::descFitsTheCard_data()
{
    QTest::addColumn<int>("nModule");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<bool>("bCut");
    QTest::addColumn<int>("nPoints"); // the tile's font size; 0: the application's
    QTest::newRow("short text, largest card: whole text") << int(PAGE_BTN_LIVE) << 270 << 200 << false << 0;
    QTest::newRow("long text, the home page's card in the program's font: whole text")
        << int(PAGE_BTN_USER_MANAGE) << 244 << 186 << false << 9;
    QTest::newRow("long text, narrowest card: elided, whole text as tooltip")
        << int(PAGE_BTN_USER_MANAGE) << 220 << 180 << true << 0;
}

// A description that wraps to more lines than the card has room for ends in
// an ellipsis on the card's last line instead of being cut off below it.
void tst_ModuleTile::descFitsTheCard()
{
    QFETCH(int, nModule);
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(bool, bCut);
    QFETCH(int, nPoints);
    ModuleTile oTile(static_cast<PAGE_BTN_E>(nModule));
    if (nPoints > 0) {
        QFont oFont = oTile.font();
        oFont.setPointSize(nPoints);
        oTile.setFont(oFont);
    }
    auto* pDesc = oTile.findChild<QLabel*>(QStringLiteral("desc"));
    // Read before the resize, because the tile puts the shortened text into this same label and
    // the full one could no longer be compared.
    const QString strFull = pDesc->text();
    oTile.resize(nWidth, nHeight);
    oTile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oTile));
    const QFontMetrics fm(pDesc->font());
    // Measures the text wrapped at the label's real width, in a rectangle tall enough not to limit
    // it. Text starting at y 120 and 54 high ends at 174 and fits a card 180 high; at 72 high it
    // would end at 192 and fail the check below.
    const QRect rcText = fm.boundingRect(QRect(0, 0, pDesc->width(), 10000), Qt::TextWordWrap, pDesc->text());
    QVERIFY2(pDesc->y() + rcText.height() <= oTile.height(),
             qPrintable(QStringLiteral("%1 + %2 > %3").arg(pDesc->y()).arg(rcText.height()).arg(oTile.height())));
    QCOMPARE(pDesc->text() != strFull, bCut);
    // The tooltip is the only place left for the whole text once it is cut; uncut text must not
    // repeat itself there.
    QCOMPARE(pDesc->toolTip(), bCut ? strFull : QString());
    if (bCut)
        QVERIFY(pDesc->text().endsWith(QChar(0x2026)));
}

void tst_ModuleTile::looks()
{
    ModuleTile oTile(PAGE_BTN_PLAYBACK);
    oTile.resize(244, 186);
    QCOMPARE(oTile.GetState(), int(ModuleTile::kStateNormal));
    // sendEvent() delivers before it returns, so the state can be read on the next line.
    QEvent oEnter(QEvent::Enter);
    QApplication::sendEvent(&oTile, &oEnter);
    QCOMPARE(oTile.GetState(), int(ModuleTile::kStateHover));
    QImage img = oTile.grab().toImage();
    QCOMPARE(img.pixelColor(120, 170), QColor(QStringLiteral("#FFFFFF")));
    // Column 0 at about half height lies on the left edge, clear of the corners. rgb() drops the
    // alpha value, so only red, green and blue are compared.
    QCOMPARE(img.pixelColor(0, 90).rgb(), QColor(75, 144, 222).rgb()); // outline

    QTest::mousePress(&oTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(oTile.GetState(), int(ModuleTile::kStatePressed));
    QTest::mouseRelease(&oTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The pressed look stays until the pointer leaves.
    QCOMPARE(oTile.GetState(), int(ModuleTile::kStatePressed));
    QEvent oLeave(QEvent::Leave);
    QApplication::sendEvent(&oTile, &oLeave);
    QCOMPARE(oTile.GetState(), int(ModuleTile::kStateNormal));
    img = oTile.grab().toImage();
    QCOMPARE(img.pixelColor(120, 170), QColor(QStringLiteral("#F8F8F8")));
    QCOMPARE(img.pixelColor(1, 90), QColor(QStringLiteral("#F8F8F8")));
    QCOMPARE(oTile.GetStateColor(2), QColor(37, 104, 204, 230));
}

// A drag starts when the pointer leaves over the top or bottom edge with the left button held. The
// tile is 186 high, so rows 0 to 185 are inside, and -1 and 186 are the first positions out. At
// (400, 90) the pointer is outside too, but only sideways, which starts nothing.
void tst_ModuleTile::dragStart_data()
{
    QTest::addColumn<int>("nButtons");
    QTest::addColumn<QPoint>("ptMove");
    QTest::addColumn<int>("nStarts");
    QTest::newRow("above the top") << int(Qt::LeftButton) << QPoint(100, -1) << 1;
    QTest::newRow("below the bottom") << int(Qt::LeftButton) << QPoint(100, 186) << 1;
    QTest::newRow("sideways out") << int(Qt::LeftButton) << QPoint(400, 90) << 0;
    QTest::newRow("inside") << int(Qt::LeftButton) << QPoint(10, 185) << 0;
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(100, -20) << 0;
}

void tst_ModuleTile::dragStart()
{
    QFETCH(int, nButtons);
    QFETCH(QPoint, ptMove);
    QFETCH(int, nStarts);
    ModuleTile oTile(PAGE_BTN_WALL);
    oTile.resize(244, 186);
    // Count the request without running a real drag.
    disconnect(&oTile, &ModuleTile::drag_start, &oTile, &ModuleTile::OnDragStart);
    QSignalSpy spy(&oTile, &ModuleTile::drag_start);
    // A move has no button of its own, hence NoButton; the buttons held down go in the argument
    // after it.
    QMouseEvent oMove(QEvent::MouseMove, ptMove, Qt::NoButton, Qt::MouseButtons(nButtons), Qt::NoModifier);
    QApplication::sendEvent(&oTile, &oMove);
    QCOMPARE(spy.count(), nStarts);
    if (nStarts)
        QCOMPARE(spy.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_WALL);
}

void tst_ModuleTile::dragData()
{
    // Declared before the tile so that it is destroyed after it: a parent destroyed first would
    // try to delete a child that lives on the stack.
    QFrame oFrame;
    oFrame.setObjectName(QStringLiteral("NormalCentralFrameBg"));
    ModuleTile oTile(PAGE_BTN_LIVE, &oFrame);
    QScopedPointer<QMimeData> pData(oTile.CreateMimeData());
    // No MIME format is set: the type and id travel as properties of the object, which another
    // program could not read. The type is the object name of the tile's parent, so renaming a
    // frame changes which drops are taken.
    QVERIFY(pData->formats().isEmpty());
    QCOMPARE(pData->property("type").toString(), QStringLiteral("NormalCentralFrameBg"));
    QCOMPARE(pData->property("id").toInt(), 1);
    const QPixmap pix = oTile.DragPixmap();
    QCOMPARE(pix.size(), QSize(33, 33));
}

// The result follows from two names, the frame's own and the one in the type property. Equal names
// give 1, the common and basic frames give 2 in either direction, and a menu tile over the common
// frame gives 0.
void tst_ModuleTile::dropRules_data()
{
    QTest::addColumn<QString>("strFrame");
    QTest::addColumn<QVariant>("vType");
    QTest::addColumn<QVariant>("vId");
    QTest::addColumn<int>("nResult"); // 1 own group, 2 other group, 0 refused
    const QString strCommon = QStringLiteral("NormalCentralFrameBg");
    const QString strBasic = QStringLiteral("BaseCentralFrameBg");
    QTest::newRow("own frame") << strCommon << QVariant(strCommon) << QVariant(4) << 1;
    QTest::newRow("basic onto common") << strCommon << QVariant(strBasic) << QVariant(2) << 2;
    QTest::newRow("common onto basic") << strBasic << QVariant(strCommon) << QVariant(2) << 2;
    QTest::newRow("menu tile onto home") << strCommon << QVariant(QStringLiteral("MenuDropFrame")) << QVariant(2) << 0;
    QTest::newRow("menu tile in the menu") << QStringLiteral("MenuDropFrame")
                                           << QVariant(QStringLiteral("MenuDropFrame")) << QVariant(2) << 1;
    QTest::newRow("page tab") << strCommon << QVariant(1003) << QVariant(5) << 0;
    QTest::newRow("id out of range") << strCommon << QVariant(strBasic) << QVariant(26) << 0;
    // "x" converts to 0, which is also the number of the control panel tile, so the frame must
    // notice the failed conversion; going by the number alone could pass this off as a valid tile.
    QTest::newRow("id not a number") << strCommon << QVariant(strBasic) << QVariant(QStringLiteral("x")) << 0;
}

void tst_ModuleTile::dropRules()
{
    QFETCH(QString, strFrame);
    QFETCH(QVariant, vType);
    QFETCH(QVariant, vId);
    QFETCH(int, nResult);
    DropFrame oFrame;
    oFrame.setObjectName(strFrame);
    QSignalSpy spyOther(&oFrame, &DropFrame::drop_start);
    QSignalSpy spyOwn(&oFrame, &DropFrame::drop_start_changepos);
    QMimeData oData;
    oData.setProperty("type", vType);
    oData.setProperty("id", vId);
    QCOMPARE(oFrame.HandleDrop(&oData, true), nResult);
    QCOMPARE(spyOwn.count(), nResult == 1 ? 1 : 0);
    QCOMPARE(spyOther.count(), nResult == 2 ? 1 : 0);
    if (nResult)
        QCOMPARE((nResult == 1 ? spyOwn : spyOther).at(0).at(0).value<PAGE_BTN_E>(), vId.toInt());
}

void tst_ModuleTile::dropEvents()
{
    DropFrame oFrame;
    oFrame.setObjectName(QStringLiteral("NormalCentralFrameBg"));
    QVERIFY(oFrame.acceptDrops());
    QSignalSpy spyOther(&oFrame, &DropFrame::drop_start);
    QMimeData oMenu;
    oMenu.setProperty("type", QStringLiteral("MenuDropFrame"));
    oMenu.setProperty("id", 3);
    // Every drag may enter...
    QDragEnterEvent oEnter(QPoint(1, 1), Qt::MoveAction, &oMenu, Qt::LeftButton, Qt::NoModifier);
    // Set to refused first, so that an accepted event afterwards can only be the frame's own
    // answer. The drops below are prepared the same way.
    oEnter.setAccepted(false);
    QApplication::sendEvent(&oFrame, &oEnter);
    QVERIFY(oEnter.isAccepted());
    // ...but a menu tile is not taken.
    QDropEvent oDrop(QPointF(1, 1), Qt::MoveAction, &oMenu, Qt::LeftButton, Qt::NoModifier);
    oDrop.setAccepted(false);
    QApplication::sendEvent(&oFrame, &oDrop);
    QVERIFY(!oDrop.isAccepted());
    QCOMPARE(spyOther.count(), 0);

    // A small tile of the Basic frame is.
    QFrame oBasic;
    oBasic.setObjectName(QStringLiteral("BaseCentralFrameBg"));
    // The data comes from the small tile itself and is not set by hand, so this also proves that
    // tile and frame agree on the property names and on the parent's name as type.
    IconBtn oSmall(PAGE_BTN_PLAYBACK, &oBasic);
    QScopedPointer<QMimeData> pData(oSmall.CreateMimeData());
    QDragEnterEvent oEnter2(QPoint(1, 1), Qt::MoveAction, pData.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oFrame, &oEnter2);
    QDropEvent oDrop2(QPointF(1, 1), Qt::MoveAction, pData.data(), Qt::LeftButton, Qt::NoModifier);
    oDrop2.setAccepted(false);
    QApplication::sendEvent(&oFrame, &oDrop2);
    QVERIFY(oDrop2.isAccepted());
    QCOMPARE(spyOther.count(), 1);
    QCOMPARE(spyOther.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_PLAYBACK);
}

// Supplies the QApplication that the widgets need.
QTEST_MAIN(tst_ModuleTile)
#include "tst_module_tile.moc"
