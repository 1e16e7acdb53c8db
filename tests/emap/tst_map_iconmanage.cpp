// The icon library: adding icon files within their limits, the neighbour
// selected after a removal, the default mark moving with "Set as Default"
// and with the removal of the default, 64-bit ids, and the icon page's
// delete and default buttons.
#include "emap/map_iconcfg.h"
#include "emap/map_iconmanage.h"
#include "emap/map_icontiles.h"

#include "emap_test_util.h"
#include "tests/notices_capture.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace emap_test;

namespace {

// This is 4294967303. Cut to 32 bits it becomes 7, so a list holding both 7 and this id shows
// whether ids are shortened on the way.
const qint64 kBig = (qint64(1) << 32) + 7;

// Fills a list as Init does, with the given ids (system ones negative in
// lstSystem), without the service.
void fill(MapIconManage& oList, const QList<qint64>& lstIds, const QList<bool>& lstSystem = {})
{
    // Init runs first so that the list takes its kind; the entries it made are then cleared and
    // replaced by the given ones.
    oList.Init(PIC_TYPE_ACCESS, -1); // the kind
    QListWidget* pList = oList.List();
    pList->clear();
    for (int i = 0; i < lstIds.size(); ++i) {
        // value(i, false) lets lstSystem be shorter than lstIds: an id without a flag counts as an
        // own icon.
        auto* pEntry = new IconListItem(pList, lstIds[i], PIC_TYPE_ACCESS, lstSystem.value(i, false));
        pEntry->setSizeHint(QSize(36, 36));
        pList->setItemWidget(pEntry, new MapIconItem(pList, QString(), false));
        pEntry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // The add entry goes last with id -1. addEntry() takes the last row for it, and idsOf()
    // reports it as a trailing -1.
    auto* pAdd = new IconListItem(pList, -1, PIC_TYPE_ACCESS, false);
    pAdd->setFlags(Qt::NoItemFlags);
    pList->setItemWidget(pAdd, new MapIconAdd(pList));
}

// Returns the id of each row in list order, the add entry's -1 included. The cast relies on all
// rows being IconListItem.
QList<qint64> idsOf(const MapIconManage& oList)
{
    QList<qint64> lst;
    for (int i = 0; i < oList.List()->count(); ++i)
        lst << static_cast<IconListItem*>(oList.List()->item(i))->m_nId;
    return lst;
}

// Returns the row of the selected tile, -1 for none and -2 for several, so a comparison with an
// expected row also fails when two tiles are selected at once. Rows without a tile are passed
// over.
int selectedRow(const MapIconManage& oList)
{
    int nRow = -1;
    for (int i = 0; i < oList.List()->count(); ++i) {
        if (oList.TileAt(i) && oList.TileAt(i)->IsSelected()) {
            if (nRow != -1)
                return -2; // more than one
            nRow = i;
        }
    }
    return nRow;
}

// Needs a list that is already filled, since the add entry is found by its place as the last row
// and not by its id.
QListWidgetItem* addEntry(const MapIconManage& oList)
{
    return oList.List()->item(oList.List()->count() - 1);
}

// Reads the default back from where it is stored for the logged-in user, independent of what a
// list widget displays. An empty result means that no default is stored for the kind.
QString storedDefault(int nKind)
{
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    QString strId;
    CCommonUtil::GetDefaultIconList(static_cast<tagPicType>(nKind), oUser, strId);
    return strId;
}

} // namespace

// All cases share one site and one folder of files. Icons and stored defaults are therefore wiped
// before each case, while files stay and are overwritten when a name is used again.
class tst_MapIconManage : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    QTemporaryDir m_oFiles;

    // A PNG icon, padded with zeros to nBytes when given.
    QString MakeIcon(const QString& strName, qint64 nBytes = 0)
    {
        QImage img(24, 24, QImage::Format_ARGB32);
        img.fill(QColor(0xe0, 0x40, 0x40));
        const QString strPath = m_oFiles.filePath(strName);
        if (!img.save(strPath, "PNG"))
            return QString();
        if (nBytes > 0) {
            QFile oFile(strPath);
            // A file already larger than nBytes cannot be padded, and the subtraction below would
            // turn negative, so this fails with an empty path.
            if (!oFile.open(QIODevice::Append) || oFile.size() > nBytes)
                return QString();
            // The zeros go after the image data, so the picture still loads while the file has
            // exactly nBytes. An image of 100 bytes padded to 102400 gets 102300 zeros. Leaving
            // the block closes the file, so the full size is on disk before the path is returned.
            oFile.write(QByteArray(int(nBytes - oFile.size()), '\0'));
        }
        return strPath;
    }
    void Choose(const QStringList& lstFiles)
    {
        // Replaces the file picker by a fixed answer; an empty list stands for a cancelled dialog.
        // The list is captured by copy because the hook outlives this call and stays set until the
        // next Choose() or cleanupTestCase().
        FileDialogs::SetHook([lstFiles](const FileDialogs::Request&) { return lstFiles; });
    }
    // Own icons of a kind, in the service's order.
    QList<qint64> OwnIcons(int nKind)
    {
        // Asks the service and not the widget, so the tests can compare what is stored with what
        // is shown. The order is kept because addFiles() takes the last id as the newest icon.
        std::list<CEmapPic> lst;
        CServiceManager::GetInstance()->PicQueryElement(lst);
        QList<qint64> lstIds;
        for (const CEmapPic& p : lst) {
            if (p.nType == nKind && !p.bSystem)
                lstIds << p.lId;
        }
        return lstIds;
    }
    void ClearOwnIcons()
    {
        // Stepping through the kinds as numbers relies on the enum values from PIC_TYPE_HOTZONE to
        // PIC_TYPE_ACCESS being consecutive.
        for (int nKind = PIC_TYPE_HOTZONE; nKind <= PIC_TYPE_ACCESS; ++nKind) {
            std::list<CBatchTaskResult> lst;
            for (qint64 lId : OwnIcons(nKind)) {
                CBatchTaskResult o;
                o.lId = lId;
                lst.push_back(o);
            }
            if (!lst.empty())
                CServiceManager::GetInstance()->PicDelElements(lst);
            // The stored default is reset as well, even for a kind without own icons. Otherwise an
            // id from an earlier case could still be marked in the next one.
            CUserBean oUser;
            CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
            QString strNone;
            CCommonUtil::SetDefaultIconList(static_cast<tagPicType>(nKind), oUser, strNone);
        }
    }
    // Adds the icon straight through the service, bypassing the widget. Returns the id the service
    // filled into oPic, or -1 on failure. The number n keeps both the icon name and the file name
    // distinct within a case.
    qint64 AddOwnIcon(int nKind, int n)
    {
        CEmapPic oPic;
        oPic.strName = QStringLiteral("own %1").arg(n);
        oPic.strPath = MakeIcon(QStringLiteral("own_%1.png").arg(n));
        oPic.nType = nKind;
        return CServiceManager::GetInstance()->PicAddElement(oPic) == 0 ? oPic.lId : -1;
    }

private slots:
    void initTestCase()
    {
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
    }
    void cleanupTestCase()
    {
        FileDialogs::SetHook(nullptr);
        delete m_pSite;
    }
    // Qt Test calls this before each test function and again before each data row, so the rows of
    // addFiles() don't see each other's icons.
    void init() { ClearOwnIcons(); }

    void addFiles_data()
    {
        const QString strName64(64, QLatin1Char('n'));
        const QString strName65(65, QLatin1Char('m'));
        QTest::addColumn<int>("own");          // own icons before the run
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("ended");      // the run ended early: the selection stays
        QTest::newRow("102400 bytes") << 0 << QStringList{"exact.png"} << 1 << QStringList() << false;
        // a.png is stored before over.png ends the run, and b.png is never reached: one icon
        // added, one notice.
        QTest::newRow("one byte more")
            << 0 << QStringList{"a.png", "over.png", "b.png"} << 1
            << QStringList{"The image size exceeds the best resolution 24*24 (pixel) and is not supported."} << true;
        QTest::newRow("64 characters") << 0 << QStringList{strName64 + ".png"} << 1 << QStringList() << false;
        // A name that is too long skips just that file. The run goes on to a.png and counts as
        // complete, so ended is false. The notice carries the first 20 characters of the name.
        QTest::newRow("65 characters skipped")
            << 0 << QStringList{strName65 + ".png", "a.png"} << 1
            << QStringList{"Failed to add image(s) (image name exceeds 64 characters): " + strName65.left(20) + "...."}
            << false;
        // 9 own icons plus a.png make 10. b.png would be the eleventh, so it ends the run with the
        // notice and c.png is not tried.
        QTest::newRow("9 own icons, 3 files") << 9 << QStringList{"a.png", "b.png", "c.png"} << 1
                                              << QStringList{"Up to 10 images are allowed."} << true;
        QTest::newRow("unreadable file") << 0 << QStringList{"a.png", "missing.png", "b.png"} << 1 << QStringList()
                                         << true;
    }
    void addFiles()
    {
        QFETCH(int, own);
        QFETCH(QStringList, files);
        QFETCH(int, added);
        QFETCH(QStringList, notices);
        QFETCH(bool, ended);
        for (int i = 0; i < own; ++i)
            QVERIFY(AddOwnIcon(PIC_TYPE_DETECTOR, i) > 0);
        QStringList lstPaths;
        for (const QString& strFile : qAsConst(files)) {
            // This path is handed out without creating the file, so that opening it fails.
            if (strFile == "missing.png")
                lstPaths << m_oFiles.filePath(strFile);
            else if (strFile == "exact.png")
                lstPaths << MakeIcon(strFile, MapIconManage::kMaxIconBytes);
            else if (strFile == "over.png")
                lstPaths << MakeIcon(strFile, MapIconManage::kMaxIconBytes + 1);
            else
                lstPaths << MakeIcon(strFile);
            QVERIFY(!lstPaths.last().isEmpty());
        }
        test_notices::Notices oNotices;
        MapIconManage oList;
        const QList<qint64> lstBefore = OwnIcons(PIC_TYPE_DETECTOR);
        // The first own icon is preselected if there is one, otherwise -1 is passed. With 9 own
        // icons this gives the early-ending run a selection that must survive.
        oList.Init(PIC_TYPE_DETECTOR, lstBefore.value(0, -1));
        const int nSelectedBefore = selectedRow(oList);
        const int nRowsBefore = oList.List()->count();
        QSignalSpy oSpy(&oList, &MapIconManage::sigSelDefault);
        Choose(lstPaths);
        // The click runs the whole import before it returns, because the hook answers at once. The
        // checks can follow directly.
        oList.onItemClicked(addEntry(oList));
        QCOMPARE(OwnIcons(PIC_TYPE_DETECTOR).size(), own + added);
        QCOMPARE(oList.List()->count(), nRowsBefore + added);
        QStringList lstShown;
        // The expected texts pass through PopMsg too, so that any shortening done for display
        // applies to both sides of the comparison.
        for (const QString& strText : qAsConst(notices))
            lstShown << PopMsg(PopMsg::Kind::Failure, strText).strMsg;
        QCOMPARE(oNotices.Texts(), lstShown);
        QCOMPARE(static_cast<IconListItem*>(addEntry(oList))->m_nId, qint64(-1));
        // Even though a.png was added in these rows, the old selection must stay and no signal may
        // be sent.
        if (ended) {
            QCOMPARE(selectedRow(oList), nSelectedBefore);
            QCOMPARE(oSpy.count(), 0);
        } else {
            // The last icon added is selected.
            QCOMPARE(selectedRow(oList), oList.List()->count() - 2);
            QCOMPARE(oList.GetSelectedIconId(), OwnIcons(PIC_TYPE_DETECTOR).last());
            QCOMPARE(oSpy.count(), 1);
            QCOMPARE(oSpy.at(0).at(0).toBool(), true);
        }
    }

    void cancelDeselects()
    {
        // An own icon is selected first, so that the cancelled picker has a selection to clear.
        // The signal is still expected once, with true, although nothing is selected afterwards.
        const qint64 lOwn = AddOwnIcon(PIC_TYPE_HOTZONE, 1);
        MapIconManage oList;
        oList.Init(PIC_TYPE_HOTZONE, lOwn);
        QCOMPARE(oList.GetSelectedIconId(), lOwn);
        QSignalSpy oSpy(&oList, &MapIconManage::sigSelDefault);
        Choose(QStringList());
        oList.onItemClicked(addEntry(oList));
        QCOMPARE(selectedRow(oList), -1);
        QCOMPARE(oList.GetSelectedIconId(), qint64(-1));
        QCOMPARE(oSpy.count(), 1);
        QCOMPARE(oSpy.at(0).at(0).toBool(), true);
    }

    void removeIcon_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("removeRow");
        QTest::addColumn<int>("selected"); // row after the removal, -1 none
        // The rows spell out the rule: removing row 0 selects nothing, removing the last icon
        // selects the one before it, and any other removal selects the next icon. That one moves
        // up into the freed row, so removing row 1 of 4 leaves row 1 selected.
        QTest::newRow("the only icon") << 1 << 0 << -1;
        QTest::newRow("the first row") << 3 << 0 << -1;
        QTest::newRow("the last before the add entry") << 3 << 2 << 1;
        QTest::newRow("the last of two") << 2 << 1 << 0;
        QTest::newRow("a middle row selects the next") << 4 << 1 << 1;
        QTest::newRow("the row before the last") << 4 << 2 << 2;
    }
    void removeIcon()
    {
        QFETCH(int, count);
        QFETCH(int, removeRow);
        QFETCH(int, selected);
        MapIconManage oList;
        QList<qint64> lstIds;
        for (int i = 0; i < count; ++i)
            lstIds << kBig + i;
        fill(oList, lstIds);
        QSignalSpy oSpy(&oList, &MapIconManage::sigSelDefault);
        oList.RemoveIcon(lstIds[removeRow]);
        QList<qint64> lstLeft = lstIds;
        lstLeft.removeAt(removeRow);
        QCOMPARE(idsOf(oList), lstLeft + QList<qint64>{-1});
        QCOMPARE(selectedRow(oList), selected);
        // The signal reports a newly selected neighbour, so none is expected when the removal
        // leaves nothing selected.
        QCOMPARE(oSpy.count(), selected >= 0 ? 1 : 0);
    }

    void removeKeepsSystemIcons()
    {
        test_notices::Notices oNotices;
        MapIconManage oList;
        fill(oList, {11, 12}, {true, false});
        oList.RemoveIcon(11);
        QCOMPARE(idsOf(oList), (QList<qint64>{11, 12, -1}));
        QCOMPARE(oNotices.Texts(), QStringList{"Cannot delete system image."});
        QVERIFY(oList.IsSystemIcon(11));
        QVERIFY(!oList.IsSystemIcon(12));
    }

    void idsKeepAll64Bits()
    {
        // The low 32 bits of kBig are 7.
        MapIconManage oList;
        // Compared by their low 32 bits the two ids would be equal, and removing kBig could take
        // row 0 instead of row 1.
        fill(oList, {7, kBig});
        oList.TileAt(1)->SetSelected(true);
        QCOMPARE(oList.GetSelectedIconId(), kBig);
        QList<qint64> lstSel;
        oList.GetSelectedIds(lstSel);
        QCOMPARE(lstSel, QList<qint64>{kBig});
        oList.RemoveIcon(kBig);
        QCOMPARE(idsOf(oList), (QList<qint64>{7, -1}));
    }

    void defaultMarkMoves()
    {
        const qint64 lA = AddOwnIcon(PIC_TYPE_ACCESS, 1);
        const qint64 lB = AddOwnIcon(PIC_TYPE_ACCESS, 2);
        QVERIFY(lA > 0 && lB > 0);
        MapIconManage oList;
        oList.Init(PIC_TYPE_ACCESS, lB);
        // Selecting an icon through Init does not mark it as default; the mark appears only after
        // SetDefaultIcon().
        QCOMPARE(oList.MarkedDefaultId(), qint64(-1));
        oList.SetDefaultIcon(PIC_TYPE_ACCESS);
        QCOMPARE(oList.MarkedDefaultId(), lB);
        QCOMPARE(storedDefault(PIC_TYPE_ACCESS), QString::number(lB));
        // A new list shows the stored mark.
        MapIconManage oAgain;
        oAgain.Init(PIC_TYPE_ACCESS, -1);
        QCOMPARE(oAgain.MarkedDefaultId(), lB);
        // "Set as Default" with nothing selected changes nothing.
        oAgain.SetDefaultIcon(PIC_TYPE_ACCESS);
        QCOMPARE(storedDefault(PIC_TYPE_ACCESS), QString::number(lB));
        // Removing the default moves it to the first icon left.
        const qint64 lFirst = static_cast<IconListItem*>(oList.List()->item(0))->m_nId;
        oList.RemoveIcon(lB);
        const qint64 lExpected = lFirst == lB ? lA : lFirst;
        QCOMPARE(oList.MarkedDefaultId(), lExpected);
        QCOMPARE(storedDefault(PIC_TYPE_ACCESS), QString::number(lExpected));
    }

    void removingTheOnlyDefaultStoresNone()
    {
        const qint64 lA = AddOwnIcon(PIC_TYPE_ACCESS, 3);
        MapIconManage oList;
        // The list is filled by hand with this one icon, so that no other icon is left to take
        // over the mark after the removal.
        fill(oList, {lA});
        oList.TileAt(0)->SetSelected(true);
        oList.SetDefaultIcon(PIC_TYPE_ACCESS);
        QCOMPARE(storedDefault(PIC_TYPE_ACCESS), QString::number(lA));
        oList.RemoveIcon(lA);
        QCOMPARE(storedDefault(PIC_TYPE_ACCESS), QString());
    }

    void iconPageButtons()
    {
        // The icon must exist before the page is built, since the page loads its rows on
        // construction.
        const qint64 lOwn = AddOwnIcon(PIC_TYPE_PTZ_CAMERA, 4);
        test_notices::Notices oNotices;
        MapIconCfg oPage;
        QCOMPARE(oPage.TitleLabel(1)->text(), QStringLiteral("PTZ Camera"));
        for (int i = 0; i < MapIconCfg::kRows; ++i) {
            QVERIFY(oPage.DeleteButton(i)->isEnabled());
            // Row i shows kind i + 1, so row 1, used below, holds kind 2, the PTZ cameras.
            QCOMPARE(oPage.IconList(i)->Type(), i + 1);
            QCOMPARE(oPage.DefaultButton(i)->objectName(), QStringLiteral("btnDefaultIcon"));
            QCOMPARE(oPage.DeleteButton(i)->objectName(), QStringLiteral("btnDelIcon"));
        }
        oPage.DeleteButton(1)->click();
        QCOMPARE(oNotices.Texts(), QStringList{"Please select at least one icon."});
        // A system icon disables Delete; an own icon enables it again.
        MapIconManage* pRow = oPage.IconList(1);
        int nSystem = -1;
        int nOwn = -1;
        // The bound leaves out the add entry. The conditional below chooses which variable
        // receives the row, so each ends up with the last row of its sort.
        for (int i = 0; i < pRow->List()->count() - 1; ++i) {
            auto* pEntry = static_cast<IconListItem*>(pRow->List()->item(i));
            (pEntry->m_bSystem ? nSystem : nOwn) = i;
        }
        QVERIFY(nSystem >= 0 && nOwn >= 0);
        pRow->onItemClicked(pRow->List()->item(nSystem));
        QVERIFY(!oPage.DeleteButton(1)->isEnabled());
        pRow->onItemClicked(pRow->List()->item(nOwn));
        QVERIFY(oPage.DeleteButton(1)->isEnabled());
        // Acts on the own icon selected just above, which makes it the default that the later
        // deletion has to replace.
        oPage.DefaultButton(1)->click();
        QCOMPARE(storedDefault(PIC_TYPE_PTZ_CAMERA), QString::number(lOwn));
        // The other rows are untouched.
        QCOMPARE(oPage.IconList(2)->MarkedDefaultId(), qint64(-1));
        // Deleting the default icon moves the mark to the row's first icon.
        oPage.DeleteButton(1)->click();
        QVERIFY(!OwnIcons(PIC_TYPE_PTZ_CAMERA).contains(lOwn));
        const qint64 lFirst = static_cast<IconListItem*>(pRow->List()->item(0))->m_nId;
        QCOMPARE(pRow->MarkedDefaultId(), lFirst);
        QCOMPARE(storedDefault(PIC_TYPE_PTZ_CAMERA), QString::number(lFirst));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_MapIconManage)
#include "tst_map_iconmanage.moc"
