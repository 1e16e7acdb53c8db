// "Batch Add" of the running program with a mixed batch, in a real X server
// (xvfb-run), in English and in Chinese: four portraits, a picture without a
// face and a cut JPEG. The four are saved and leave the dialog; the two
// refused keep their tiles, each marked on screen with its reason; the
// notice names both counts. With WC_SHOT_DIR set it saves the screen.
//
//   WC_SHOT_DIR=/tmp/shots/batchadd xvfb-run -a build/tests/bin/tests_face tst_face_batchadd_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "face/face_form.h"
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_showpicturewdt.h"
#include "framework/popinfo.h"
#include "svc/face/face_portrait.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/pictablewidget.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/page/modal_answer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Drives the Batch Add dialog through its own buttons and compares what its tiles, the notice and
// the member count say afterwards. mixedBatch runs once per language row: it logs in, opens the
// face page, lets Pictures() write six files and hands their paths over through the FileDialogs
// hook. The work inside the modal dialog is done in a ModalAnswer callback, which fills local
// lists that are checked once the click has returned. Both rows share one started program, so the
// second has to log out first and counts members from where the first left off.
class tst_FaceBatchAddE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mixedBatch_data();
    void mixedBatch();

private:
    QStringList Pictures(const QString& strTag);
};

void tst_FaceBatchAddE2e::initTestCase()
{
    // A QSKIP in initTestCase skips the test functions too, so neither language row runs on the
    // offscreen platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Registered by name so that Qt can carry the type in queued signals and in calls made by slot
    // name.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_FaceBatchAddE2e::cleanupTestCase()
{
    // The hook is process-wide and still returns the paths of the last row; clearing it comes
    // before the program is shut down.
    FileDialogs::SetHook(nullptr);
    EndProgram();
}

// Writes the batch into a folder of its own per language and returns six paths in a fixed order:
// four portraits, the gradient, the cut file. A picture that could not be written leaves an empty
// string in its place, which the caller looks for before it uses the list. The order matters,
// because mixedBatch numbers the people by position.
QStringList tst_FaceBatchAddE2e::Pictures(const QString& strTag)
{
    const QString strDir = m_oDir.filePath(strTag);
    QDir().mkpath(strDir);
    // Gives the path only if the file opened and every byte was written; a short write counts as a
    // failure and gives an empty string.
    auto write = [&](const QString& strName, const QByteArray& data) {
        QFile file(QDir(strDir).filePath(strName));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() ? file.fileName() : QString();
    };
    // The two rows render from separate numbers: English uses 7100 to 7103 and 7109, Chinese 7200
    // to 7203 and 7209.
    const quint64 nBase = strTag == QLatin1String("en") ? 7100 : 7200;
    QStringList lst;
    for (int i = 0; i < 4; ++i)
        lst << write(QStringLiteral("face%1.jpg").arg(i), FacePortrait::Render(nBase + i, 1, 1));
    // A gradient: a whole picture without a face.
    QImage gradient(300, 370, QImage::Format_RGB32);
    // Red grows with x and green with y, each from 0 to 254 (299 * 255 / 300 = 254 in whole
    // numbers), over a constant blue.
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 370, 128));
    const QString strGradient = QDir(strDir).filePath(QStringLiteral("gradient.jpg"));
    lst << (gradient.save(strGradient, "JPG") ? strGradient : QString());
    const QByteArray whole = FacePortrait::Render(nBase + 9, 1, 1);
    // The first half of a real portrait: it still begins like a JPEG, but the picture data stops
    // midway.
    lst << write(QStringLiteral("cut.jpg"), whole.left(whole.size() / 2));
    return lst;
}

void tst_FaceBatchAddE2e::mixedBatch_data()
{
    QTest::addColumn<QString>("strLang");
    QTest::addColumn<QString>("strNotice");
    QTest::addColumn<QString>("strNoFace");
    QTest::addColumn<QString>("strDamaged");
    QTest::newRow("English") << "en" << "4 added, 2 refused."
                             << "No face detected in the image." << "Failed to load the image.";
    QTest::newRow("Chinese") << "Chs" << QStringLiteral("已添加 4 个，拒绝 2 个。")
                             << QStringLiteral("图片中未检测到人脸。") << QStringLiteral("加载图片失败。");
}

void tst_FaceBatchAddE2e::mixedBatch()
{
    QFETCH(QString, strLang);
    QFETCH(QString, strNotice);
    QFETCH(QString, strNoFace);
    QFETCH(QString, strDamaged);
    Frame* pFrame = m_pDlg->GetFrame();
    // On the second row the frame is still open from the first, and the login dialog can be used
    // again only after a logout.
    if (pFrame && pFrame->isVisible())
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    // The English row picks no language and takes the one the program is in, so it stands before
    // the Chinese row in the data.
    if (strLang == QLatin1String("Chs"))
        QVERIFY(app_test::PickLanguage(m_pDlg, strLang));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    auto* pPage = app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE);
    QVERIFY(pPage);
    FaceLibForm* pLib = pPage->LibForm();
    QTRY_VERIFY(pLib->isVisible());
    const qint64 lLib = face_test::LibId(QStringLiteral("Contractors"));
    QVERIFY(lLib > 1);
    pLib->OnQueryLib(lLib);
    // Taken before the batch, so the final check measures growth and does not depend on what an
    // earlier row added.
    const int nBefore = pLib->TotalNum();

    const QStringList lstPics = Pictures(strLang);
    QVERIFY(!lstPics.contains(QString()));
    // The list is captured by value, so the hook stays valid after this function has returned and
    // until it is replaced or cleared.
    FileDialogs::SetHook([lstPics](const FileDialogs::Request&) { return lstPics; });
    test_notices::Notices notices;
    QStringList lstReasons;
    QStringList lstLeft;
    int nVisibleMarks = 0;
    // Set up before btnBatchAdd is clicked, because that click does not return while the modal
    // dialog is open. The callback runs in the meantime and reports through the locals it captures
    // by reference.
    ModalAnswer answer("FaceBatchAdddlg", [&](QDialog* pDlg) {
        auto* pBatch = static_cast<FaceBatchAdddlg*>(pDlg);
        pBatch->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        // Names and ID numbers follow the position in Pending(): the first English entry becomes
        // "en batch 1" with "ENB001", the first Chinese one "Chs batch 1" with "CHSB001". The
        // gradient is the fifth picture, which is why "batch 5" is expected to be left over below.
        for (int i = 0; i < pBatch->Pending().size(); ++i) {
            pBatch->Pending()[i].m_strName = strLang.toStdString() + " batch " + std::to_string(i + 1);
            pBatch->Pending()[i].m_strIdNo = strLang.toUpper().toStdString() + "B00" + std::to_string(i + 1);
        }
        pBatch->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // The dialog stays with the refused pictures, each marked on screen.
        QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
        PicTableWidget* pGrid = pBatch->Grid();
        // One index walks the grid row by row: with 4 columns, p = 5 is row 1, column 1.
        for (int p = 0; p < pGrid->rowCount() * pGrid->columnCount(); ++p) {
            auto* pTile = qobject_cast<FaceShowPictrueWdt*>(pGrid->cellWidget(p / pGrid->columnCount(),
                                                                              p % pGrid->columnCount()));
            // A cell that is empty or holds another kind of widget casts to null and is passed
            // over.
            if (!pTile)
                continue;
            lstLeft << pTile->NameLabel()->toolTip();
            if (QLabel* pMark = pTile->RefusalLabel()) {
                lstReasons << pMark->text();
                // The size limits keep a label that exists but is squeezed to nothing from
                // counting as a visible mark.
                if (pMark->isVisible() && pMark->width() > 100 && pMark->height() > 10)
                    ++nVisibleMarks;
            }
        }
        QVERIFY(pBatch->isVisible());
        // The whole screen: the dialog and the notice beside it.
        QTest::qWait(300);
        // Window 0 stands for the whole screen, so the shot also takes in windows that do not
        // belong to the dialog.
        QVERIFY(shot_test::SaveShotIfAsked(pDlg->screen()->grabWindow(0).toImage(),
                                           QStringLiteral("batch_add_mixed_%1.png").arg(strLang)));
        // Closes the dialog with the refused pictures still in it, which lets the click that
        // opened it return.
        pBatch->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    pLib->findChild<QPushButton*>(QStringLiteral("btnBatchAdd"))->click();
    QTRY_COMPARE(answer.Shown(), 1);
    // Both sides are sorted, so the check does not depend on the order of the tiles or on how the
    // texts sort in each language.
    std::sort(lstReasons.begin(), lstReasons.end());
    QStringList lstWanted{strNoFace, strDamaged};
    std::sort(lstWanted.begin(), lstWanted.end());
    QCOMPARE(lstReasons, lstWanted);
    QCOMPARE(lstLeft.size(), 2);
    QCOMPARE(nVisibleMarks, 2);
    std::sort(lstLeft.begin(), lstLeft.end());
    // The cut file still carries its file name, while the gradient carries the name typed for the
    // fifth entry.
    QStringList lstNames{"cut.jpg", strLang + " batch 5"};
    std::sort(lstNames.begin(), lstNames.end());
    QCOMPARE(lstLeft, lstNames);
    QVERIFY(notices.Texts().contains(strNotice));
    // Only the four portraits may have reached the library; the count is polled because it may lag
    // behind the dialog.
    QTRY_COMPARE(pLib->TotalNum(), nBefore + 4);
}

QTEST_MAIN(tst_FaceBatchAddE2e)
#include "tst_face_batchadd_e2e_xvfb.moc"
