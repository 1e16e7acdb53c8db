// The map picture library: files chosen through the picker within their
// limits (size, name length, unreadable and undecodable files), the current
// entry after Init, thumbnails, and deleting with the question, partial
// results and ids above 32 bits.
#include "emap/map_picmanage.h"

#include "emap_test_util.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "widgets/buttons/customiconbtn.h"
#include "tests/notices_capture.h"
#include "tests/picture_inputs.h"
#include "tests/wall/page/modal_answer.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace emap_test;

namespace {

// This is 4294967303, whose low 32 bits are 7. idsAbove32BitsReachTheService() lists it next to a
// picture with id 7, so a shortened id would name the wrong picture.
const qint64 kBig = (qint64(1) << 32) + 7;

// The texts of the picture entries, in list order.
QStringList namesOf(const MapPicManage& oList)
{
    QStringList lst;
    // Stops one short of the end, because the last row is the add entry and not a picture.
    for (int i = 0; i < oList.List()->count() - 1; ++i)
        lst << oList.List()->item(i)->text();
    return lst;
}

// Finds the add entry by its place. If a new picture were put behind it, the id check in
// addFiles() would fail.
PicListItem* addEntry(const MapPicManage& oList)
{
    return static_cast<PicListItem*>(oList.List()->item(oList.List()->count() - 1));
}

} // namespace

// One site and one folder serve all cases. Map pictures are deleted before each case and replaced
// service calls are reset after it, so the row counts below can assume a list that starts with
// nothing but the add entry.
class tst_MapPicManage : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    QTemporaryDir m_oFiles;

    // A JPEG of w x h pixels, padded with zeros to nBytes when given.
    QString MakeJpeg(const QString& strName, int w = 320, int h = 200, qint64 nBytes = 0)
    {
        // The format is given explicitly when saving, so the suffix plays no part: plan2.png also
        // holds JPEG data, and it must still be accepted.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(0x40, 0x80, 0xc0));
        const QString strPath = m_oFiles.filePath(strName);
        if (!img.save(strPath, "JPG"))
            return QString();
        if (nBytes > 0) {
            QFile oFile(strPath);
            // Fails with an empty path if the image is already larger than the wanted size, since
            // the padding length would be negative.
            if (!oFile.open(QIODevice::Append) || oFile.size() > nBytes)
                return QString();
            // Zeros behind the image data raise the size without spoiling the picture. The count
            // stays near 20 million at most, well within an int.
            oFile.write(QByteArray(int(nBytes - oFile.size()), '\0'));
        }
        return strPath;
    }
    // Writes the bytes as they are, replacing a file of the same name. Used for content that the
    // image writer could not produce, such as plain text or a header with huge dimensions.
    QString MakeFile(const QString& strName, const QByteArray& data)
    {
        const QString strPath = m_oFiles.filePath(strName);
        QFile oFile(strPath);
        if (!oFile.open(QIODevice::WriteOnly))
            return QString();
        oFile.write(data);
        return strPath;
    }
    void Choose(const QStringList& lstFiles)
    {
        // Answers only the dialog that opens several files. A request in another mode gets an
        // empty list, as if cancelled, so a change of mode would show up as missing pictures.
        FileDialogs::SetHook([lstFiles](const FileDialogs::Request& oReq) {
            return oReq.eMode == FileDialogs::OpenMany ? lstFiles : QStringList();
        });
    }
    // Deletes every map picture, so that each case starts from none.
    void ClearPictures()
    {
        std::list<CEmapPic> lst;
        CServiceManager::GetInstance()->PicQueryElement(lst);
        std::list<CBatchTaskResult> lstDel;
        // Icons live in the same service table as map pictures, so they are filtered out by type
        // and stay.
        for (const CEmapPic& p : lst) {
            if (p.nType == PIC_TYPE_MAP) {
                CBatchTaskResult o;
                o.lId = p.lId;
                lstDel.push_back(o);
            }
        }
        if (!lstDel.empty())
            CServiceManager::GetInstance()->PicDelElements(lstDel);
    }

private slots:
    void initTestCase()
    {
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        QVERIFY(m_oFiles.isValid());
    }
    void cleanupTestCase()
    {
        FileDialogs::SetHook(nullptr);
        delete m_pSite;
    }
    void init() { ClearPictures(); }
    // Runs after each case, also after a failed check. The functions passed to SetDelPictures()
    // may hold references to locals of the test, so they must not stay in place once it has
    // returned.
    void cleanup() { MapCalls::Reset(); }

    void addFiles_data()
    {
        const QString strName64(64, QLatin1Char('n'));
        const QString strName65(65, QLatin1Char('m'));
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("notices");
        // The texts expected in the list are the file names without their suffix.
        QTest::newRow("two plans") << QStringList{"plan1.jpg", "plan2.png"} << QStringList{"plan1", "plan2"}
                                   << QStringList();
        QTest::newRow("20971520 bytes") << QStringList{"exact.jpg"} << QStringList{"exact"} << QStringList();
        // plan1 is kept, over.jpg ends the run with a notice, and plan2.png is not tried. The
        // unreadable and undecodable rows further down follow the same pattern.
        QTest::newRow("one byte more stops the run")
            << QStringList{"plan1.jpg", "over.jpg", "plan2.png"} << QStringList{"plan1"}
            << QStringList{"Oversize file. Please use image under 20 M."};
        QTest::newRow("64 characters") << QStringList{strName64 + ".jpg"} << QStringList{strName64} << QStringList();
        // Unlike the size limit, a name that is too long drops just this file, and plan1.jpg after
        // it is still added.
        QTest::newRow("65 characters skipped, the next tried")
            << QStringList{strName65 + ".jpg", "plan1.jpg"} << QStringList{"plan1"}
            << QStringList{"Failed to add image(s) (image name exceeds 64 characters): " + strName65.left(20)
                           + "...."};
        QTest::newRow("unreadable file stops silently")
            << QStringList{"plan1.jpg", "missing.jpg", "plan2.png"} << QStringList{"plan1"} << QStringList();
        QTest::newRow("undecodable file stops the run")
            << QStringList{"plan1.jpg", "broken.jpg", "plan2.png"} << QStringList{"plan1"}
            << QStringList{"Failed to load the image: " + m_oFiles.filePath("broken.jpg") + "."};
        // Refused by its header: nothing decoded, nothing stored.
        QTest::newRow("1-bit PNG of 30000 x 30000 stops the run")
            << QStringList{"plan1.jpg", "bomb.png", "plan2.png"} << QStringList{"plan1"}
            << QStringList{"Failed to load the image: " + m_oFiles.filePath("bomb.png") + "."};
        QTest::newRow("JPEG declaring 30000 x 30000 stops the run")
            << QStringList{"bomb.jpg"} << QStringList()
            << QStringList{"Failed to load the image: " + m_oFiles.filePath("bomb.jpg") + "."};
        // Without a dot the whole file name becomes the picture's name.
        QTest::newRow("no dot in the file name") << QStringList{"plainplan"} << QStringList{"plainplan"}
                                                 << QStringList();
    }
    void addFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, added);
        QFETCH(QStringList, notices);
        QStringList lstPaths;
        for (const QString& strFile : qAsConst(files)) {
            QString strPath;
            if (strFile == "exact.jpg")
                strPath = MakeJpeg(strFile, 320, 200, MapPicManage::kMaxPictureBytes);
            else if (strFile == "over.jpg")
                strPath = MakeJpeg(strFile, 320, 200, MapPicManage::kMaxPictureBytes + 1);
            else if (strFile == "missing.jpg")
                strPath = m_oFiles.filePath(strFile);
            else if (strFile == "broken.jpg")
                strPath = MakeFile(strFile, QByteArray("this is no picture"));
            else if (strFile == "bomb.png")
                strPath = MakeFile(strFile, picture_inputs::BombPng());
            else if (strFile == "bomb.jpg")
                strPath = MakeFile(strFile, picture_inputs::BombJpeg());
            else if (strFile == "plainplan")
                strPath = MakeFile(strFile, QByteArray());
            else
                strPath = MakeJpeg(strFile);
            // The empty file made above is overwritten with a real image. The format has to be
            // named, since there is no suffix to derive it from.
            if (strFile == "plainplan") {
                QImage img(40, 30, QImage::Format_RGB32);
                img.fill(Qt::white);
                QVERIFY(img.save(strPath, "PNG"));
            }
            QVERIFY(!strPath.isEmpty());
            lstPaths << strPath;
        }
        test_notices::Notices oNotices;
        MapPicManage oList;
        oList.Init(-1);
        Choose(lstPaths);
        // Taken after Init, so that decoding done while filling the list is not counted. The
        // comparison below applies just to rows in which all files are bombs; in the row with
        // plan1.jpg that picture is rightly decoded.
        const int nDecodes = svc_test::PictureDecodes();
        oList.onItemClicked(addEntry(oList));
        // Pictures refused by their header are never decoded.
        if (files.filter(QStringLiteral("bomb.")).size() == files.size())
            QCOMPARE(svc_test::PictureDecodes(), nDecodes);
        // Compares order as well as content, so pictures must be listed in the order they were
        // chosen.
        QCOMPARE(namesOf(oList), added);
        // As the notice window shows them (long texts elided).
        QStringList lstShown;
        for (const QString& strText : qAsConst(notices))
            lstShown << PopMsg(PopMsg::Kind::Failure, strText).strMsg;
        QCOMPARE(oNotices.Texts(), lstShown);
        // What is listed is what the service holds.
        std::list<CEmapPic> lst;
        // Asks the service again, so that a file refused in the list but stored anyway, or the
        // reverse, is noticed.
        CServiceManager::GetInstance()->PicQueryElement(lst);
        QStringList lstStored;
        for (const CEmapPic& p : lst) {
            if (p.nType == PIC_TYPE_MAP)
                lstStored << p.strName;
        }
        QCOMPARE(lstStored, added);
        // The add entry stays last; the last picture added is current.
        QCOMPARE(addEntry(oList)->m_nId, qint64(-1));
        // Rows that add nothing are left out, as there is no last picture to compare with.
        if (!added.isEmpty())
            QCOMPARE(oList.List()->currentItem()->text(), added.last());
    }

    void failedThumbnailSaveIsLogged()
    {
        // The next picture's thumbnail name is taken by a folder.
        std::list<CEmapPic> lst;
        CServiceManager::GetInstance()->PicQueryElement(lst);
        qint64 lMax = 0;
        // The highest id so far, icons included, is compared with the id of the probe picture. The
        // test needs ids that rise, because it has to foresee the next one.
        for (const CEmapPic& p : lst)
            lMax = std::max(lMax, p.lId);
        const qint64 lProbe = m_pSite->AddPicture(100, 80);
        QVERIFY(lProbe > lMax);
        // Thumbnails are named after the picture's id. If the probe got 12, the next picture is
        // expected to be 13, so a folder called 13.jpg is put where its thumbnail would go and the
        // file cannot be written.
        const QString strBlocked = CCommonUtil::GetLitPicTempDir() + QString::number(lProbe + 1) + ".jpg";
        QVERIFY(QDir().mkpath(strBlocked));
        MapPicManage oList;
        oList.Init(-1);
        Choose({MakeJpeg("blocked.jpg")});
        // Capturing starts after the list is built, so that just the lines logged by the import
        // are examined.
        svc_test::StartLogCapture();
        oList.onItemClicked(addEntry(oList));
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        // Removed before the checks, because a failing check leaves the function at once and the
        // folder would block later thumbnails.
        QDir(strBlocked).removeRecursively();
        const int nRow = oList.RowOf(lProbe + 1);
        QVERIFY(nRow >= 0);
        // Listed with the thumbnail made in memory, and the failure logged.
        QVERIFY(!oList.List()->item(nRow)->icon().isNull());
        bool bLogged = false;
        for (const svc_test::LogLine& o : lstLog)
            bLogged = bLogged || (o.source == "map_picmanage" && o.text.contains("not saved"));
        QVERIFY(bLogged);
    }

    void cancelAddsNothing()
    {
        MapPicManage oList;
        oList.Init(-1);
        Choose(QStringList());
        oList.onItemClicked(addEntry(oList));
        // The one row left is the add entry.
        QCOMPARE(oList.List()->count(), 1);
    }

    void currentAfterInit_data()
    {
        QTest::addColumn<int>("select"); // 0 none (-1), 1 the second picture, 2 an unknown id
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("picture");
        // With two pictures in rows 0 and 1 the add entry is row 2.
        QTest::newRow("-1 makes the add entry current") << 0 << 2 << false;
        QTest::newRow("a picture") << 1 << 1 << true;
        QTest::newRow("unknown id: none current") << 2 << -1 << false;
    }
    void currentAfterInit()
    {
        QFETCH(int, select);
        QFETCH(int, row);
        QFETCH(bool, picture);
        m_pSite->AddPicture(300, 200);
        const qint64 lSecond = m_pSite->AddPicture(300, 200);
        QVERIFY(lSecond > 0);
        MapPicManage oList;
        // Adding 1000 to the newest id gives one that no picture has.
        oList.Init(select == 0 ? -1 : select == 1 ? lSecond : lSecond + 1000);
        QCOMPARE(oList.List()->currentRow(), row);
        // Returns -1 both when the add entry is current and when nothing is, which is why the row
        // is checked separately above.
        QCOMPARE(oList.GetCurrentPicId(), picture ? lSecond : qint64(-1));
    }

    void thumbnailsAndFallbacks()
    {
        const qint64 lPic = m_pSite->AddPicture(400, 300);
        CEmapPic oPic;
        // The stored record is fetched because it holds the thumbnail's file name, and the
        // thumbnail has to be gone before Init reads it.
        QCOMPARE(CServiceManager::GetInstance()->PicGetElement(lPic, oPic), 0);
        // Without its thumbnail the picture is listed from the full image.
        QFile::remove(CCommonUtil::GetLitPicTempDir() + oPic.strLitPicName);
        MapPicManage oList;
        oList.Init(-1);
        QCOMPARE(oList.List()->count(), 2);
        const QSize szIcon = oList.List()->item(0)->icon().availableSizes().value(0);
        // Scaled in proportion, 400 x 300 would become 160 x 120. The expected width of 174 shows
        // that the icon has a fixed size whatever the picture's shape.
        QCOMPARE(szIcon, QSize(174, 120));
        QCOMPARE(oList.List()->item(0)->text(), oPic.strName);
        QCOMPARE(oList.List()->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Without flags the add entry can be neither selected nor enabled, which keeps it out of a
        // selection of all rows.
        QCOMPARE(addEntry(oList)->flags(), Qt::NoItemFlags);
    }

    void selectedIdsSkipTheAddEntry()
    {
        const qint64 lA = m_pSite->AddPicture(300, 200);
        const qint64 lB = m_pSite->AddPicture(300, 200);
        MapPicManage oList;
        // selectAll() needs a mode that allows several selected rows, so this is set first.
        oList.SetMultiSelect();
        oList.Init(-1);
        oList.List()->selectAll();
        QList<qint64> lstIds;
        oList.GetSelectedIds(lstIds);
        // The order in which selected rows are reported is not part of the check, so the ids are
        // sorted to match lA before lB.
        std::sort(lstIds.begin(), lstIds.end());
        QCOMPARE(lstIds, (QList<qint64>{lA, lB}));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes deletes") << true;
        QTest::newRow("No keeps") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        const qint64 lPic = m_pSite->AddPicture(300, 200);
        const qint64 lMap = m_pSite->AddMap(0, "Plan with picture", lPic);
        QVERIFY(lMap > 0);
        MapPicCfg oPage;
        // The page has loaded the picture on construction, and init() removed all others, so row 0
        // is the one just added.
        oPage.PicList()->List()->item(0)->setSelected(true);
        int nCalls = 0;
        // Counts the calls and passes them on to the service, so the deletion really happens and
        // its effect on the map can be checked at the end.
        MapCalls::SetDelPictures([&nCalls](std::list<CBatchTaskResult>& lst) {
            ++nCalls;
            return CServiceManager::GetInstance()->PicDelElements(lst);
        });
        QString strAsked;
        // Must be set up before the click, because the question is modal and click() does not
        // return until it is answered. The label texts are gathered before the button closes the
        // dialog.
        ModalAnswer oAnswer("MyMessagBox", [&](QDialog* pDlg) {
            for (QLabel* pLabel : pDlg->findChildren<QLabel*>())
                strAsked += pLabel->text();
            pDlg->findChild<QPushButton*>(yes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
        });
        oPage.DeleteButton()->click();
        QCOMPARE(oAnswer.Shown(), 1);
        QVERIFY(strAsked.contains("Deleting the picture will also remove all the related maps. Continue?"));
        QCOMPARE(nCalls, yes ? 1 : 0);
        // After Yes the add entry is left alone; after No the picture is still there beside it.
        QCOMPARE(oPage.PicList()->List()->count(), yes ? 1 : 2);
        // The map goes with its picture.
        CEmapPointBean oPoint;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lMap, oPoint) == 0, !yes);
    }

    void deleteNothingSelected()
    {
        m_pSite->AddPicture(300, 200);
        // No answer to a question is prepared here: with nothing selected the page has to stop at
        // the notice, before asking.
        test_notices::Notices oNotices;
        MapPicCfg oPage;
        oPage.DeleteButton()->click();
        QCOMPARE(oNotices.Texts(), QStringList{"Please select at least one picture."});
    }

    void partialDeleteKeepsTheFailed()
    {
        const qint64 lA = m_pSite->AddPicture(300, 200);
        const qint64 lB = m_pSite->AddPicture(300, 200);
        const qint64 lC = m_pSite->AddPicture(300, 200);
        MapPicCfg oPage;
        MapPicManage* pList = oPage.PicList();
        pList->List()->selectAll();
        // B goes elsewhere before the page deletes.
        std::list<CBatchTaskResult> lstGone(1);
        lstGone.front().lId = lB;
        // Deleted behind the page's back: its list still shows B as selected and will ask for it
        // again.
        QCOMPARE(CServiceManager::GetInstance()->PicDelElements(lstGone), 0);
        // Sends the request on, then makes sure that B comes back as not found even if the service
        // reports success for an id that is already gone. The mixed result therefore doesn't
        // depend on how the service treats such ids.
        MapCalls::SetDelPictures([lB](std::list<CBatchTaskResult>& lst) {
            const int nRet = CServiceManager::GetInstance()->PicDelElements(lst);
            for (CBatchTaskResult& o : lst) {
                if (o.lId == lB && o.nResult == 0)
                    o.nResult = SVC_ERR_NOT_FOUND;
            }
            return nRet;
        });
        test_notices::Notices oNotices;
        ModalAnswer oAnswer("MyMessagBox",
                            [](QDialog* pDlg) { pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        oPage.DeleteButton()->click();
        QCOMPARE(oAnswer.Shown(), 1);
        QCOMPARE(pList->RowOf(lA), -1);
        QCOMPARE(pList->RowOf(lC), -1);
        // B moves to row 0 because A and C, which were deleted, have left the list. It remains
        // selected.
        const int nRow = pList->RowOf(lB);
        QCOMPARE(nRow, 0);
        QVERIFY(pList->List()->item(nRow)->isSelected());
        QCOMPARE(oNotices.Texts(), QStringList{"Result: 2 succeeded, 1 failed."});
    }

    void wholeDeleteFailureKeepsTheList()
    {
        m_pSite->AddPicture(300, 200);
        MapPicCfg oPage;
        oPage.PicList()->List()->item(0)->setSelected(true);
        // Fails as a whole without calling the service or filling in single results, so the page
        // has just the return code to go by.
        MapCalls::SetDelPictures([](std::list<CBatchTaskResult>&) { return int(SVC_ERR_NO_PERMISSION); });
        test_notices::Notices oNotices;
        ModalAnswer oAnswer("MyMessagBox",
                            [](QDialog* pDlg) { pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        oPage.DeleteButton()->click();
        // The picture and the add entry: nothing may leave the list when the call itself failed.
        // The notice then shows the text for the error code and not a count.
        QCOMPARE(oPage.PicList()->List()->count(), 2);
        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)});
    }

    void idsAbove32BitsReachTheService()
    {
        MapPicCfg oPage;
        MapPicManage* pList = oPage.PicList();
        // An id whose low 32 bits name another picture.
        auto* pLow = new PicListItem(nullptr, 7, PIC_TYPE_MAP);
        auto* pHigh = new PicListItem(nullptr, kBig, PIC_TYPE_MAP);
        for (PicListItem* p : {pLow, pHigh}) {
            p->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // Inserting at count() - 1 puts each entry before the add entry: 7 lands in row 0 and
            // kBig in row 1. The list takes ownership of them.
            pList->List()->insertItem(pList->List()->count() - 1, p);
        }
        pHigh->setSelected(true);
        QList<qint64> lstSeen;
        // Stands in for the service, which has no such pictures: it records the ids it receives
        // and reports success for each, so the page removes the matching rows.
        MapCalls::SetDelPictures([&lstSeen](std::list<CBatchTaskResult>& lst) {
            for (CBatchTaskResult& o : lst) {
                lstSeen << o.lId;
                o.nResult = 0;
            }
            return 0;
        });
        ModalAnswer oAnswer("MyMessagBox",
                            [](QDialog* pDlg) { pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        oPage.DeleteButton()->click();
        // An id shortened to 32 bits would arrive here as 7, and the row of the other picture
        // would disappear below.
        QCOMPARE(lstSeen, QList<qint64>{kBig});
        QCOMPARE(pList->RowOf(kBig), -1);
        QVERIFY(pList->RowOf(7) >= 0);
        // Init and the current id keep all 64 bits too.
        pList->List()->setCurrentItem(pList->List()->item(pList->RowOf(7)));
        QCOMPARE(pList->GetCurrentPicId(), qint64(7));
    }
};

QTEST_MAIN(tst_MapPicManage)
#include "tst_map_picmanage.moc"
