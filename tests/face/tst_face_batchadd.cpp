// Batch add and assign on the service: tile positions after deletes, the
// limit of 16 for a library in use, the picture checks, OK's refusals and
// a full library; the assign dialog's libraries, its singular and plural
// question, and the page's assignment with a summary after every call.
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_showpicturewdt.h"
#include "face/lib/face_wipeindlg.h"
#include "svc/face/face_portrait.h"
#include "framework/txt_errcode.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/pictures/pictablewidget.h"

#include "tests/face/face_test_site.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace face_test;

namespace {

QString Jpeg(const QTemporaryDir& dir, const QString& strName, int w = 60, int h = 80)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(120, 90, 60));
    const QString strPath = dir.filePath(strName);
    return img.save(strPath, "JPG") ? strPath : QString();
}

QStringList Jpegs(const QTemporaryDir& dir, int n, const QString& strPrefix = QStringLiteral("p"))
{
    QStringList lst;
    for (int i = 0; i < n; ++i)
        lst << Jpeg(dir, QStringLiteral("%1%2.jpg").arg(strPrefix).arg(i));
    return lst;
}

// A library in use by a monitoring task after SetAllTasks(1), or -1.
qint64 InUseLib()
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetAllLib(libs);
    for (const CFaceLibInfo& lib : libs) {
        if (lib.m_lLibId != 1 && Svc()->isFaceLibMonitor(lib.m_lLibId))
            return lib.m_lLibId;
    }
    return -1;
}

QStringList Names(const QList<CFaceInfo>& lst)
{
    QStringList names;
    for (const CFaceInfo& f : lst)
        names << f.m_strPicName;
    return names;
}

} // namespace

class tst_FaceBatchAdd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void positionsAfterDelete();
    void limitInUse_data();
    void limitInUse();
    void pictureChecks();
    void okRefusals();
    void addsAndCloses();
    void fullLibraryKeepsOpen();
    void mixedBatchMarksRefused();
    void assignLibraries();
    void assignQuestion_data();
    void assignQuestion();
    void assignTwoLibraries();

private:
    Site m_site;
    qint64 m_lLib = -1;
};

void tst_FaceBatchAdd::init()
{
    QCOMPARE(m_site.Start(), 0);
    m_lLib = AddLib(QStringLiteral("Batch"));
    QVERIFY(m_lLib > 1);
}

void tst_FaceBatchAdd::cleanup()
{
    svc_test::SetFaceLimits(0, 0);
    m_site.Stop();
}

void tst_FaceBatchAdd::positionsAfterDelete()
{
    QTemporaryDir dir;
    FaceBatchAdddlg dlg(m_lLib);
    dlg.AddPictures(Jpegs(dir, 5));
    QCOMPARE(dlg.Pending().size(), 5);
    QCOMPARE(dlg.Grid()->columnCount(), 3);
    QCOMPARE(dlg.Grid()->rowCount(), 2);
    dlg.Grid()->SetCheckedIds({0, 2, 4});
    dlg.slot_OndelFaceShowPictrue(1);
    QCOMPARE(Names(dlg.Pending()), QStringList({"p0.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
    QList<COMMON_ID> ids;
    dlg.Grid()->GetCheckedIds(ids);
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<COMMON_ID>({0, 1, 3}));
    // "Delete" with positions 1 and 3 checked.
    dlg.Grid()->CheckAll(false);
    dlg.Grid()->SetCheckedIds({1, 3});
    dlg.on_btnDel_clicked();
    QCOMPARE(Names(dlg.Pending()), QStringList({"p0.jpg", "p3.jpg"}));
    for (int i = 0; i < dlg.Pending().size(); ++i)
        QCOMPARE(dlg.Pending().at(i).m_lIndex, qint64(i));
    // New pictures join unchecked.
    dlg.Grid()->SetCheckedIds({0});
    dlg.AddPictures(Jpegs(dir, 1, "q"));
    ids.clear();
    dlg.Grid()->GetCheckedIds(ids);
    QCOMPARE(ids, QList<COMMON_ID>({0}));
}

void tst_FaceBatchAdd::limitInUse_data()
{
    QTest::addColumn<bool>("bInUse");
    QTest::addColumn<int>("nPending");
    QTest::addColumn<int>("nChosen");
    QTest::addColumn<int>("nAfter");
    QTest::newRow("not in use, 20 at once") << false << 0 << 20 << 20;
    QTest::newRow("in use, 10 and 7") << true << 10 << 7 << 10;
    QTest::newRow("in use, 10 and 6") << true << 10 << 6 << 16;
}

void tst_FaceBatchAdd::limitInUse()
{
    QFETCH(bool, bInUse);
    QFETCH(int, nPending);
    QFETCH(int, nChosen);
    QFETCH(int, nAfter);
    qint64 lLib = m_lLib;
    if (bInUse) {
        QVERIFY(SetAllTasks(1));
        lLib = InUseLib();
        if (lLib < 0)
            QSKIP("the demo site has no library in use");
    }
    QTemporaryDir dir;
    FaceBatchAdddlg dlg(lLib);
    if (nPending > 0)
        dlg.AddPictures(Jpegs(dir, nPending, "a"));
    MessageBoxWatcher watcher;
    dlg.AddPictures(Jpegs(dir, nChosen, "b"));
    QCOMPARE(dlg.Pending().size(), nAfter);
    QCOMPARE(watcher.texts.size(), nAfter == nPending ? 1 : 0);
    if (bInUse)
        SetAllTasks(0);
}

void tst_FaceBatchAdd::pictureChecks()
{
    QTemporaryDir dir;
    QStringList lst{Jpeg(dir, "hd.jpg", 1920, 1080), Jpeg(dir, "wide.jpg", 1921, 1080),
                    Jpeg(dir, "high.jpg", 1920, 1081)};
    QFile big(dir.filePath("big.jpg"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(524289, 'x'));
    big.close();
    // A whole JPEG padded after its end to the longest file taken; no
    // picture and a cut picture refused by the picture gate.
    QFile whole(Jpeg(dir, "whole.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    whole.close();
    QFile limit(dir.filePath("limit.jpg"));
    QVERIFY(limit.open(QIODevice::WriteOnly));
    limit.write(jpeg + QByteArray(524288 - jpeg.size(), '\0'));
    limit.close();
    QFile text(dir.filePath("text.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(1000, 'x'));
    text.close();
    QFile cut(dir.filePath("cut.jpg"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(jpeg.left(jpeg.size() / 2));
    cut.close();
    lst << big.fileName() << limit.fileName() << text.fileName() << cut.fileName() << dir.filePath("missing.jpg")
        << Jpeg(dir, "last.jpg");
    FaceBatchAdddlg dlg(m_lLib);
    dlg.AddPictures(lst);
    QCOMPARE(Names(dlg.Pending()), QStringList({"hd.jpg", "limit.jpg", "last.jpg"}));
    // Each refused file keeps a tile, after the pending ones, with its reason.
    QStringList lstRejected;
    for (const FaceBatchAdddlg::Rejected& r : dlg.RejectedFiles())
        lstRejected << r.strFile + ": " + r.strReason;
    const QString strTooLarge = TxtErrCode::GetInstance()->GetErrText(2144);
    const QString strDamaged = TxtErrCode::GetInstance()->GetErrText(2100);
    QCOMPARE(lstRejected, QStringList({"wide.jpg: " + strTooLarge, "high.jpg: " + strTooLarge,
                                       "big.jpg: " + TxtErrCode::GetInstance()->GetErrText(2099),
                                       "text.jpg: " + TxtErrCode::GetInstance()->GetErrText(2127),
                                       "cut.jpg: " + strDamaged, "missing.jpg: " + strDamaged}));
    QCOMPARE(dlg.Grid()->rowCount(), 3);
    auto* pLast = qobject_cast<FaceShowPictrueWdt*>(dlg.Grid()->cellWidget(2, 1));
    QVERIFY(pLast && pLast->RefusalLabel());
    QCOMPARE(pLast->RefusalLabel()->text(), QStringLiteral("Failed to load the image."));
    QVERIFY(pLast->EditButton()->isHidden());
}

void tst_FaceBatchAdd::okRefusals()
{
    QTemporaryDir dir;
    FaceBatchAdddlg dlg(m_lLib);
    {
        MessageBoxWatcher watcher;
        dlg.on_btnOK_clicked();
        QCOMPARE(watcher.texts, QStringList{"Please select images."});
    }
    dlg.AddPictures(Jpegs(dir, 1));
    dlg.Pending()[0].m_strName = "Only Name";
    {
        MessageBoxWatcher watcher;
        dlg.on_btnOK_clicked();
        QCOMPARE(watcher.texts, QStringList{"Please complete personnel info."});
    }
    QCOMPARE(LibInfo(m_lLib).m_nFaceCount, 0);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void tst_FaceBatchAdd::addsAndCloses()
{
    QTemporaryDir dir;
    FaceBatchAdddlg dlg(m_lLib);
    dlg.AddPictures({PortraitFile(dir, "a.jpg", 901), PortraitFile(dir, "b.jpg", 902), PortraitFile(dir, "c.jpg", 903)});
    for (int i = 0; i < 3; ++i) {
        dlg.Pending()[i].m_strName = "Batch " + std::to_string(i);
        dlg.Pending()[i].m_strIdNo = "BATCH" + std::to_string(i);
    }
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(MemberIds(m_lLib).size(), 3);
}

void tst_FaceBatchAdd::fullLibraryKeepsOpen()
{
    QTemporaryDir dir;
    svc_test::SetFaceLimits(1, 0);
    QCOMPARE(svc_test::SeedFaceMembers(m_lLib, 1, 3), 0);
    FaceBatchAdddlg dlg(m_lLib);
    dlg.AddPictures(Jpegs(dir, 2));
    for (int i = 0; i < 2; ++i) {
        dlg.Pending()[i].m_strName = "Full " + std::to_string(i);
        dlg.Pending()[i].m_strIdNo = "FULL" + std::to_string(i);
    }
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.Pending().size(), 2);
    QCOMPARE(MemberIds(m_lLib).size(), 1);
}

void tst_FaceBatchAdd::mixedBatchMarksRefused()
{
    QTemporaryDir dir;
    QStringList lstFiles;
    for (int i = 0; i < 4; ++i)
        lstFiles << PortraitFile(dir, QStringLiteral("face%1.jpg").arg(i), 910 + i);
    // A picture without a face, and a JPEG cut in the middle.
    lstFiles << Jpeg(dir, "plain.jpg");
    QFile cut(dir.filePath("cut.jpg"));
    const QByteArray whole = FacePortrait::Render(990, 1, 1);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.size() / 2));
    cut.close();
    lstFiles << cut.fileName();
    FaceBatchAdddlg dlg(m_lLib);
    dlg.AddPictures(lstFiles);
    // The cut file is refused by the picture check, on a tile of its own.
    QCOMPARE(Names(dlg.Pending()), QStringList({"face0.jpg", "face1.jpg", "face2.jpg", "face3.jpg", "plain.jpg"}));
    QCOMPARE(dlg.RejectedFiles().size(), 1);
    QCOMPARE(dlg.RejectedFiles().at(0).strFile, QStringLiteral("cut.jpg"));
    QCOMPARE(dlg.RejectedFiles().at(0).strReason, QStringLiteral("Failed to load the image."));
    for (int i = 0; i < dlg.Pending().size(); ++i) {
        dlg.Pending()[i].m_strName = "Mixed " + std::to_string(i);
        dlg.Pending()[i].m_strIdNo = "MIXED" + std::to_string(i);
    }
    test_notices::Notices notices;
    dlg.on_btnOK_clicked();
    QCOMPARE(MemberIds(m_lLib).size(), 4);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The saved members leave; the refused keep their tiles with their reasons.
    QCOMPARE(Names(dlg.Pending()), QStringList{"plain.jpg"});
    QCOMPARE(dlg.Reasons(), QStringList{"No face detected in the image."});
    QCOMPARE(dlg.Grid()->rowCount(), 1);
    auto tile = [&](int p) { return qobject_cast<FaceShowPictrueWdt*>(dlg.Grid()->cellWidget(0, p)); };
    QVERIFY(tile(0) && tile(1) && !tile(2));
    QVERIFY(tile(0)->RefusalLabel() && !tile(0)->RefusalLabel()->isHidden());
    QCOMPARE(tile(0)->RefusalLabel()->text(), QStringLiteral("No face detected in the image."));
    QCOMPARE(tile(1)->RefusalLabel()->text(), QStringLiteral("Failed to load the image."));
    QCOMPARE(tile(1)->NameLabel()->toolTip(), QStringLiteral("cut.jpg"));
    QCOMPARE(notices.Texts(), QStringList{"4 added, 2 refused."});
    // A second OK sends only the refused one again.
    dlg.on_btnOK_clicked();
    QCOMPARE(MemberIds(m_lLib).size(), 4);
    QCOMPARE(notices.Texts(), QStringList({"4 added, 2 refused.", "0 added, 2 refused."}));
    // Once the refused tiles are deleted, the dialog has nothing left to send.
    dlg.Grid()->CheckAll(true);
    dlg.on_btnDel_clicked();
    QCOMPARE(dlg.Pending().size() + dlg.RejectedFiles().size(), 0);
}

void tst_FaceBatchAdd::assignLibraries()
{
    const qint64 lOther = AddLib(QStringLiteral("Other"));
    QVERIFY(lOther > 1);
    // Top-level nodes only, each a library with its name and folder icon.
    auto ids = [](FaceWipeInDlg& dlg) {
        QList<qint64> lst;
        TreeModel* pModel = dlg.LibraryModel();
        for (int i = 0; i < pModel->rowCount(); ++i) {
            const QModelIndex idx = pModel->index(i, 0);
            TreeItem* pItem = TreeModel::ItemOf(idx);
            if (!pItem || pModel->rowCount(idx) != 0 || pItem->Record().lNodeType != TREE_NODE_NONE
                || pItem->GetIcon() != QLatin1String(":/pic/widget/folder_unexpand.png"))
                return QList<qint64>{-1};
            CFaceLibInfo lib;
            if (Svc()->FaceGetLibInfo(pItem->Record().varId.toLongLong(), lib) != 0
                || lib.m_strLibName != pItem->GetText())
                return QList<qint64>{-2};
            lst << pItem->Record().varId.toLongLong();
        }
        return lst;
    };
    FaceWipeInDlg onLib(m_lLib);
    // In the service's order, without the root and the page's library.
    std::list<CFaceLibInfo> lstAll;
    QCOMPARE(Svc()->FaceGetAllLib(lstAll), 0);
    QList<qint64> lstExpected;
    for (const CFaceLibInfo& lib : lstAll) {
        if (lib.m_lLibId != 1 && lib.m_lLibId != m_lLib)
            lstExpected << lib.m_lLibId;
    }
    QCOMPARE(ids(onLib), lstExpected);
    QVERIFY(!ids(onLib).contains(1));
    QVERIFY(!ids(onLib).contains(m_lLib));
    QVERIFY(ids(onLib).contains(lOther));
    FaceWipeInDlg onRoot(1);
    QVERIFY(!ids(onRoot).contains(1));
    QVERIFY(ids(onRoot).contains(m_lLib));
    QVERIFY(ids(onRoot).contains(lOther));
    // Nothing checked: no signal, the dialog stays.
    int nEmitted = 0;
    connect(&onLib, &FaceWipeInDlg::sig_BatchWipeIn, this, [&](QList<COMMON_ID>&, QList<COMMON_ID>&) { ++nEmitted; });
    onLib.on_btnOK_clicked();
    QCOMPARE(nEmitted, 0);
    onLib.on_btnCancel_clicked();
    QCOMPARE(nEmitted, 0);
}

void tst_FaceBatchAdd::assignQuestion_data()
{
    QTest::addColumn<QStringList>("lstNames");
    QTest::addColumn<QString>("strQuestion");
    QTest::newRow("one") << QStringList{"Staff"}
                         << "Staff is already in use for monitoring, and the assign operation will be synced to the "
                            "library on the monitoring device and affect the related monitoring task(s). Continue?";
    QTest::newRow("two") << QStringList{"Staff", "VIP"}
                         << "Staff, VIP are already in use for monitoring, and the assign operation will be synced to "
                            "the libraries on the monitoring device(s) and affect the related monitoring task(s). "
                            "Continue?";
}

void tst_FaceBatchAdd::assignQuestion()
{
    QFETCH(QStringList, lstNames);
    QFETCH(QString, strQuestion);
    QCOMPARE(FaceWipeInDlg::InUseQuestion(lstNames), strQuestion);
}

void tst_FaceBatchAdd::assignTwoLibraries()
{
    const qint64 lA = AddLib(QStringLiteral("A lib"));
    const qint64 lB = AddLib(QStringLiteral("B lib"));
    QCOMPARE(svc_test::SeedFaceMembers(m_lLib, 2, 5), 0);
    FaceWipeInDlg dlg(m_lLib);
    TreeModel* pModel = dlg.LibraryModel();
    int nChecked = 0;
    for (int i = 0; i < pModel->rowCount(); ++i) {
        const QModelIndex idx = pModel->index(i, 0);
        const qint64 id = TreeModel::ItemOf(idx)->Record().varId.toLongLong();
        if (id == lA || id == lB)
            nChecked += pModel->setData(idx, Qt::Checked, Qt::CheckStateRole) ? 1 : 0;
    }
    QCOMPARE(nChecked, 2);
    QList<COMMON_ID> lstMembers, lstLibs;
    connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this, [&](QList<COMMON_ID>& m, QList<COMMON_ID>& l) {
        lstMembers = m;
        lstLibs = l;
        std::list<qint64> ids;
        for (qint64 id : MemberIds(m_lLib))
            ids.push_back(id);
        for (COMMON_ID lib : l) {
            std::list<CBatchTaskResult> res;
            Svc()->FaceWipeFaceInfo(ids, lib, res);
        }
    });
    dlg.on_btnOK_clicked();
    QVERIFY(lstMembers.isEmpty());
    std::sort(lstLibs.begin(), lstLibs.end());
    QCOMPARE(lstLibs, QList<COMMON_ID>({lA, lB}));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(MemberIds(lA).size(), 2);
    QCOMPARE(MemberIds(lB).size(), 2);
}

QTEST_MAIN(tst_FaceBatchAdd)
#include "tst_face_batchadd.moc"
