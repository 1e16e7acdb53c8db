// The hot spot dialog and the map and hot zone dialog: icon kinds and the
// type box per channel type, the modes, and the order of the OK checks
// (name, picture, icon and default, colour, picture file, the service).
#include "emap/map_iconmanage.h"
#include "emap/map_icontiles.h"
#include "emap/map_picmanage.h"
#include "emap/mappointedit.h"
#include "emap/mapzoneedit.h"

#include "emap_test_util.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "tests/notices_capture.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace emap_test;

namespace {

// The rows that use it expect the service to report this channel with its PTZ flag set.
const CHN_ID kPtzCamera = MakeChnId(1, 201);

CUserBean user()
{
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    return oUser;
}

// The default is kept per user and icon kind. The tests pass one icon id as decimal text, and
// cleanup() passes empty text to take the default away again.
void setDefault(int nKind, const QString& strId)
{
    CUserBean oUser = user();
    QString strText = strId;
    CCommonUtil::SetDefaultIconList(static_cast<tagPicType>(nKind), oUser, strText);
}

// The first icon of a kind the service holds.
qint64 firstIcon(int nKind)
{
    // The first match in the service's order counts, and -1 means there is none. The OK tests
    // select tile 0 and expect this id to be stored, so the dialogs' tiles have to follow the same
    // order.
    std::list<CEmapPic> lst;
    CServiceManager::GetInstance()->PicQueryElement(lst);
    for (const CEmapPic& p : lst) {
        if (p.nType == nKind)
            return p.lId;
    }
    return -1;
}

// Reads the element back from the service, so a check against it sees what was really saved and
// not what a dialog holds in its own copy.
CEmapPointBean stored(qint64 lId)
{
    CEmapPointBean oPoint;
    CServiceManager::GetInstance()->EmapGetElement(lId, oPoint);
    return oPoint;
}

} // namespace

// The dialogs are built on a bean and driven without exec(): a test sets the widgets, calls the OK
// slot directly, then compares the notices, result() and what the service holds. One Site serves
// all tests, so elements pile up in it; tests therefore make their own maps or compare list sizes
// before and after.
class tst_MapEditDlgs : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    qint64 m_lPic = -1;
    // Parent of the spot maps and the hot zones. Tests that alter a map create another one, so
    // that this one keeps its data.
    qint64 m_lMap = -1;
    int m_nSpots = 0;

    // A spot on a map of its own (a channel is placed once per map).
    qint64 NewSpot(CHN_ID lChn, int nColor = 0, qint64 lIcon = -1)
    {
        // The counter only grows, which gives each map its own name: "Spot map 1", "Spot map 2"
        // and so on.
        const qint64 lMap = m_pSite->AddMap(m_lMap, "Spot map " + std::to_string(++m_nSpots), m_lPic);
        const qint64 lId = m_pSite->AddSpot(lMap, lChn, 10, 10, "spot");
        // AddSpot() takes neither colour nor icon, so the spot is read back, completed and written
        // again. That write is an EmapModifyElement call, so a test that wants this operation to
        // fail must arm the failure after calling NewSpot().
        CEmapPointBean oPoint = stored(lId);
        oPoint.nColor = nColor;
        oPoint.nIconId = lIcon;
        CServiceManager::GetInstance()->EmapModifyElement(oPoint);
        return lId;
    }

private slots:
    void initTestCase()
    {
        m_pSite = new Site();
        // When a check in here fails, QtTest skips the test functions, so they can rely on the
        // site, the picture and the map.
        QVERIFY(m_pSite->IsOk());
        m_lPic = m_pSite->AddPicture(800, 600);
        m_lMap = m_pSite->AddMap(0, "Edit plan", m_lPic);
        QVERIFY(m_lMap > 0);
    }
    void cleanupTestCase() { delete m_pSite; }
    void cleanup()
    {
        // Runs after every data row, also a failed one, and drops a failure that was armed but not
        // used up.
        svc_test::ClearFailures();
        // Relies on the icon kinds being consecutive values from PIC_TYPE_HOTZONE to
        // PIC_TYPE_ACCESS. Without the reset, the default set by "zone takes the default icon"
        // would still be there for "map without default stores no icon", which expects -1.
        for (int nKind = PIC_TYPE_HOTZONE; nKind <= PIC_TYPE_ACCESS; ++nKind)
            setDefault(nKind, QString());
    }

    // The channel type decides first and the PTZ flag matters for type 0: types 1 and 3 give the
    // PTZ kind with the flag at 0, and type 6 stays a detector with the flag at 1. The kinds are
    // cast to int because a row value must have exactly its column's type.
    void iconType_data()
    {
        QTest::addColumn<int>("chnType");
        QTest::addColumn<int>("ptz");
        QTest::addColumn<int>("kind");
        QTest::newRow("PTZ camera") << 0 << 1 << int(PIC_TYPE_PTZ_CAMERA);
        QTest::newRow("fixed camera") << 0 << 0 << int(PIC_TYPE_CAMERA);
        QTest::newRow("type 1") << 1 << 0 << int(PIC_TYPE_PTZ_CAMERA);
        QTest::newRow("alarm input 2") << 2 << 0 << int(PIC_TYPE_DETECTOR);
        QTest::newRow("type 3") << 3 << 0 << int(PIC_TYPE_PTZ_CAMERA);
        QTest::newRow("alarm point 6") << 6 << 0 << int(PIC_TYPE_DETECTOR);
        QTest::newRow("alarm point 6 with PTZ flag") << 6 << 1 << int(PIC_TYPE_DETECTOR);
        QTest::newRow("door 7") << 7 << 0 << int(PIC_TYPE_ACCESS);
        QTest::newRow("type 8") << 8 << 1 << int(PIC_TYPE_PTZ_CAMERA);
    }
    void iconType()
    {
        QFETCH(int, chnType);
        QFETCH(int, ptz);
        QFETCH(int, kind);
        CChannelBean oChn;
        oChn.nChnType = chnType;
        oChn.bPtz = ptz;
        QCOMPARE(MapPointEdit::GetIconType(oChn), kind);
    }

    // Four icon kinds share three type texts: PTZ and fixed cameras are both a video channel, and
    // an alarm input and an alarm host zone are equal in kind and text.
    void spotDialogOfChannel_data()
    {
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("PTZ camera") << qint64(kPtzCamera) << int(PIC_TYPE_PTZ_CAMERA) << "Video Channel";
        QTest::newRow("fixed camera") << qint64(Camera(2)) << int(PIC_TYPE_CAMERA) << "Video Channel";
        QTest::newRow("alarm input") << qint64(kAlarmInput) << int(PIC_TYPE_DETECTOR) << "Alarm Input";
        QTest::newRow("alarm host zone") << qint64(kAlarmZone) << int(PIC_TYPE_DETECTOR) << "Alarm Input";
        QTest::newRow("door") << qint64(MakeChnId(1, 601)) << int(PIC_TYPE_ACCESS) << "Access Control";
    }
    void spotDialogOfChannel()
    {
        QFETCH(qint64, chn);
        QFETCH(int, kind);
        QFETCH(QString, type);
        CChannelBean oChn;
        // The expected name comes from the service, so the table holds no copy of the channel
        // names.
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(chn, oChn), 0);
        const qint64 lSpot = NewSpot(chn);
        QVERIFY(lSpot > 0);
        CEmapPointBean oPoint = stored(lSpot);
        // The rows place their spots in the same way and differ in the channel alone, so a
        // difference in icon kind or type text comes from the channel.
        MapPointEdit oDlg(oPoint);
        QCOMPARE(oDlg.ChannelEdit()->text(), QString::fromStdString(oChn.strName));
        QCOMPARE(oDlg.IconList()->Type(), kind);
        QCOMPARE(oDlg.TypeBox()->currentText(), type);
        // The type follows from the channel, so the box shows it but does not let the user change
        // it.
        QVERIFY(!oDlg.TypeBox()->isEnabled());
    }

    // Type 3 has no entry of its own and falls back to the video text, like type 0; types 2 and 6
    // share one entry.
    void typeBox_data()
    {
        QTest::addColumn<int>("chnType");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Video Channel";
        QTest::newRow("2") << 2 << "Alarm Input";
        QTest::newRow("6") << 6 << "Alarm Input";
        QTest::newRow("7") << 7 << "Access Control";
        QTest::newRow("3") << 3 << "Video Channel";
    }
    void typeBox()
    {
        QFETCH(int, chnType);
        QFETCH(QString, text);
        CEmapPointBean oPoint = stored(NewSpot(Camera(3)));
        MapPointEdit oDlg(oPoint);
        // The dialog was already set up for Camera(3). A second call has to refill the box and not
        // append to it, so the count stays 3.
        oDlg.InitChnType(chnType);
        QCOMPARE(oDlg.TypeBox()->count(), 3);
        QCOMPARE(oDlg.TypeBox()->currentText(), text);
    }

    // Each refused row breaks one condition and meets the others, so its notice can be traced to
    // that condition. storedColor is compared on accepted rows alone.
    void spotOk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("color");      // stored before
        QTest::addColumn<bool>("pickIcon");  // an icon tile selected
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<int>("fail");       // EmapModifyElement answers this once
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("storedColor");
        QTest::newRow("empty name") << "" << 2 << true << false << 0 << "Please enter the hot spot name." << false << 2;
        QTest::newRow("no icon, no default") << "Gate" << 2 << false << false << 0 << "Please select an icon." << false
                                             << 2;
        QTest::newRow("no icon takes the default") << "Gate" << 3 << false << true << 0 << "" << true << 3;
        QTest::newRow("colour 7 stores 0") << "Gate" << 7 << true << false << 0 << "" << true << 0;
        QTest::newRow("service refuses, dialog stays")
            << "Gate" << 1 << true << false << int(SVC_ERR_NO_PERMISSION)
            << TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION) << false << 1;
    }
    void spotOk()
    {
        QFETCH(QString, name);
        QFETCH(int, color);
        QFETCH(bool, pickIcon);
        QFETCH(bool, withDefault);
        QFETCH(int, fail);
        QFETCH(QString, notice);
        QFETCH(bool, accepted);
        QFETCH(int, storedColor);
        const qint64 lIcon = firstIcon(PIC_TYPE_CAMERA);
        QVERIFY(lIcon > 0);
        if (withDefault)
            setDefault(PIC_TYPE_CAMERA, QString::number(lIcon));
        // Starts with colour 0 and no icon, so a colour of 3 or a valid icon id found later was
        // written by the dialog.
        const qint64 lSpot = NewSpot(Camera(4), 0, -1);
        QVERIFY(lSpot > 0);
        // A stored colour outside 0..6 shows no entry.
        CEmapPointBean oPoint = stored(lSpot);
        // Changes the dialog's copy only; the service still holds colour 0.
        oPoint.nColor = color;
        MapPointEdit oDlg(oPoint);
        QCOMPARE(oDlg.ColorBox()->currentIndex() < 0, color > 6);
        if (color <= 6)
            QCOMPARE(oDlg.ColorBox()->currentData().toInt(), color);
        // Tile 0 and the default both stand for lIcon, so one comparison at the end covers a
        // picked icon as well as the default.
        if (pickIcon)
            oDlg.IconList()->TileAt(0)->SetSelected(true);
        oDlg.NameEdit()->setText(name);
        // Armed after NewSpot(), which calls the same operation and would use up the single
        // failure.
        if (fail)
            svc_test::FailOperation("EmapModifyElement", fail, 1);
        test_notices::Notices oNotices;
        oDlg.on_btnOK_clicked();
        // Compares the whole list: a refusal gives exactly one notice, as the checks stop at the
        // first that fails, and success gives none.
        QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
        // The dialog is never executed, so result() stays at its initial Rejected until OK accepts
        // it.
        QCOMPARE(oDlg.result() == QDialog::Accepted, accepted);
        const CEmapPointBean oAfter = stored(lSpot);
        if (accepted) {
            QCOMPARE(QString::fromStdString(oAfter.strName), name);
            QCOMPARE(oAfter.nColor, storedColor);
            QCOMPARE(oAfter.nIconId, lIcon);
        } else {
            QCOMPARE(oAfter.strName, std::string("spot"));
        }
        // The failure was good for one call, so the second OK gets through to the service. It
        // succeeds only if the dialog kept the name, icon and colour after the refusal.
        if (fail) {
            // A second OK tries again with the same input.
            oDlg.on_btnOK_clicked();
            QCOMPARE(oDlg.result(), int(QDialog::Accepted));
            QCOMPARE(QString::fromStdString(stored(lSpot).strName), name);
        }
    }

    void nameTakes64Characters()
    {
        CEmapPointBean oPoint = stored(NewSpot(Camera(5)));
        MapPointEdit oDlg(oPoint);
        oDlg.NameEdit()->clear();
        // Typed key by key, one character over the limit; the field has to stay at 64.
        QTest::keyClicks(oDlg.NameEdit(), QString(65, QLatin1Char('x')));
        QCOMPARE(oDlg.NameEdit()->text().size(), 64);
    }

    // Two values of the bean choose the mode: a parent id of 0 makes it a top-level map, otherwise
    // a hot zone, and an id of -1 means adding. The button text follows the second, while a
    // top-level map has the same title in both cases.
    void zoneModes_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ok");
        QTest::newRow("new top-level map") << false << true << "Add Map" << "Add";
        QTest::newRow("stored top-level map") << false << false << "Add Map" << "OK";
        QTest::newRow("new hot zone") << true << true << "Add Hot Zone" << "Add";
        QTest::newRow("stored hot zone") << true << false << "Edit Hot Zone" << "OK";
    }
    void zoneModes()
    {
        QFETCH(bool, zone);
        QFETCH(bool, add);
        QFETCH(QString, title);
        QFETCH(QString, ok);
        CEmapPointBean oPoint;
        oPoint.bMap = 1;
        oPoint.lParentId = zone ? m_lMap : 0;
        // OK is not pressed in this test, so the bean only has to look stored: the last row uses
        // m_lMap as its own id and as its parent.
        oPoint.lId = add ? -1 : m_lMap;
        oPoint.lLinkId = m_lPic;
        MapZoneEdit oDlg(oPoint);
        QCOMPARE(oDlg.TitleText(), title);
        QCOMPARE(oDlg.OkButton()->text(), ok);
        QCOMPARE(oDlg.IsAdd(), add);
        // isHidden() is used because the dialog is not shown: isVisible() would be false for every
        // child, while isHidden() tells whether the list was hidden on purpose.
        QCOMPARE(oDlg.IconList()->isHidden(), !zone);
        QCOMPARE(oDlg.ColorBox()->isEnabled(), zone);
        // Hot zones offer the colours 0 to 6, seven entries; for a map the box is empty as well as
        // disabled.
        QCOMPARE(oDlg.ColorBox()->count(), zone ? 7 : 0);
        QCOMPARE(oDlg.PicList()->GetCurrentPicId(), m_lPic);
    }

    // Ids are not known when the table is built, so "first" and -2 are placeholders that zoneOk()
    // replaces with the first hot zone icon. An icon of -1 means that none is stored. Rows refused
    // before the service is asked store nothing, so their icon and storedColor are not compared.
    void zoneOk_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("addEntry");   // the picture list's add entry current
        QTest::addColumn<bool>("pickIcon");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("removeFile"); // the picture's file no longer readable
        QTest::addColumn<int>("fail");        // EmapAddElement answers this once
        QTest::addColumn<QString>("notice");
        QTest::addColumn<qint64>("icon");     // stored icon; -2 the first hot zone icon
        QTest::addColumn<int>("storedColor");
        const QString strErr = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION);
        QTest::newRow("zone without name") << true << "" << false << true << "" << 1 << false << 0
                                           << "Please enter the hot zone name." << qint64(0) << 0;
        QTest::newRow("map without name") << false << "" << false << false << "" << 0 << false << 0
                                          << "Please enter the map name." << qint64(0) << 0;
        QTest::newRow("no picture") << true << "Z" << true << true << "" << 1 << false << 0
                                    << "Please select a picture." << qint64(0) << 0;
        QTest::newRow("zone without icon and default") << true << "Z" << false << false << "" << 1 << false << 0
                                                       << "Please select an icon." << qint64(0) << 0;
        QTest::newRow("zone takes the default icon") << true << "Z" << false << false << "first" << 4 << false << 0
                                                     << "" << qint64(-2) << 4;
        QTest::newRow("colour 7 stores 0") << true << "Z" << false << true << "" << 7 << false << 0 << ""
                                           << qint64(-2) << 0;
        // A map has no visible icon list, so a missing default is no error for it: it stores -1,
        // where a hot zone in the same state gets the icon notice.
        QTest::newRow("map without default stores no icon") << false << "M" << false << false << "" << 0 << false
                                                             << 0 << "" << qint64(-1) << 0;
        QTest::newRow("map takes the default hot zone icon") << false << "M" << false << false << "first" << 0
                                                             << false << 0 << "" << qint64(-2) << 0;
        QTest::newRow("picture file gone") << true << "Z" << false << true << "" << 1 << true << 0
                                           << "Failed to load the image: %1." << qint64(0) << 0;
        QTest::newRow("service refuses") << true << "Z" << false << true << "" << 1 << false
                                         << int(SVC_ERR_NO_PERMISSION) << strErr << qint64(-2) << 1;
    }
    void zoneOk()
    {
        QFETCH(bool, zone);
        QFETCH(QString, name);
        QFETCH(bool, addEntry);
        QFETCH(bool, pickIcon);
        QFETCH(QString, defaultText);
        QFETCH(int, color);
        QFETCH(bool, removeFile);
        QFETCH(int, fail);
        QFETCH(QString, notice);
        QFETCH(qint64, icon);
        QFETCH(int, storedColor);
        const qint64 lZoneIcon = firstIcon(PIC_TYPE_HOTZONE);
        QVERIFY(lZoneIcon > 0);
        if (icon == -2)
            icon = lZoneIcon;
        if (defaultText == "first")
            setDefault(PIC_TYPE_HOTZONE, QString::number(lZoneIcon));
        // Each row gets its own picture, because a row may overwrite the picture's file and m_lPic
        // has to stay usable for the other tests.
        const qint64 lPic = m_pSite->AddPicture(640, 480);
        CEmapPic oPic;
        QCOMPARE(CServiceManager::GetInstance()->PicGetElement(lPic, oPic), 0);
        // lId keeps the bean's default, so OK adds an element and does not modify one.
        CEmapPointBean oPoint;
        oPoint.bMap = 1;
        oPoint.lParentId = zone ? m_lMap : 0;
        oPoint.lLinkId = lPic;
        oPoint.nColor = color;
        // No control touched here changes the position, so finding 12 in the stored element shows
        // that the dialog hands on bean fields it does not edit.
        oPoint.dPosX = 12;
        MapZoneEdit oDlg(oPoint);
        // The last row of the picture list is its add entry. Making it current leaves no picture
        // chosen.
        if (addEntry)
            oDlg.PicList()->List()->setCurrentRow(oDlg.PicList()->List()->count() - 1);
        if (pickIcon)
            oDlg.IconList()->TileAt(0)->SetSelected(true);
        oDlg.NameEdit()->setText(name);
        // The file stays in place but no longer holds an image, so looking for its existence would
        // not be enough. It is overwritten after the dialog was built, so OK has to look at the
        // file again.
        if (removeFile) {
            QFile oFile(oPic.strPath);
            QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            oFile.write("garbage");
            oFile.close();
            notice = notice.arg(oPic.strPath);
        }
        if (fail)
            svc_test::FailOperation("EmapAddElement", fail, 1);
        // Other tests have added elements to this site, so the size of the list is taken just
        // before OK and compared as a difference.
        std::list<CEmapPointBean> lstBefore;
        CServiceManager::GetInstance()->EmapGetHotZone(oPoint.lParentId, lstBefore);
        test_notices::Notices oNotices;
        oDlg.on_okBtn_clicked();
        // The expected text goes through PopMsg as a failure, so that it has the form in which the
        // notice is captured.
        QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{PopMsg(PopMsg::Kind::Failure, notice).strMsg});
        std::list<CEmapPointBean> lstAfter;
        CServiceManager::GetInstance()->EmapGetHotZone(oPoint.lParentId, lstAfter);
        const bool bStored = notice.isEmpty();
        QCOMPARE(oDlg.result() == QDialog::Accepted, bStored);
        QCOMPARE(lstAfter.size(), lstBefore.size() + (bStored ? 1 : 0));
        // The first OK left the list unchanged. The second one adds the element, and the list is
        // cleared first so that it holds just the new answer.
        if (fail) {
            oDlg.on_okBtn_clicked();
            QCOMPARE(oDlg.result(), int(QDialog::Accepted));
            lstAfter.clear();
            CServiceManager::GetInstance()->EmapGetHotZone(oPoint.lParentId, lstAfter);
        }
        if (bStored || fail) {
            // Takes the new element from the end, which relies on the service listing elements in
            // the order they were added.
            const CEmapPointBean& oNew = lstAfter.back();
            QCOMPARE(QString::fromStdString(oNew.strName), name);
            QCOMPARE(oNew.lLinkId, lPic);
            QCOMPARE(oNew.nIconId, icon);
            QCOMPARE(oNew.nColor, storedColor);
            QCOMPARE(oNew.dPosX, 12.0);
        }
    }

    void storedTopLevelMapIsModified()
    {
        // A map of its own, because renaming m_lMap would change the parent the other tests work
        // with.
        const qint64 lOwn = m_pSite->AddMap(0, "Renamed later", m_lPic);
        CEmapPointBean oPoint = stored(lOwn);
        MapZoneEdit oDlg(oPoint);
        QVERIFY(!oDlg.IsAdd());
        oDlg.NameEdit()->setText("Renamed");
        std::list<CEmapPointBean> lstBefore;
        CServiceManager::GetInstance()->EmapGetHotZone(0, lstBefore);
        oDlg.on_okBtn_clicked();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        std::list<CEmapPointBean> lstAfter;
        CServiceManager::GetInstance()->EmapGetHotZone(0, lstAfter);
        // An equal count together with the new name under the old id shows that the map was
        // modified and not added a second time.
        QCOMPARE(lstAfter.size(), lstBefore.size());
        QCOMPARE(stored(lOwn).strName, std::string("Renamed"));
    }
};

// The application object it creates is needed before a dialog can be built. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_MapEditDlgs)
#include "tst_map_editdlgs.moc"
