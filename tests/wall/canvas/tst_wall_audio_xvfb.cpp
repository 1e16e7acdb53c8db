// "Audio Management" as the operator sees it in a real X server: opened from
// the canvas of the demo's port wall, with the program's style sheet and the
// channel list dropped down; the output that a sub-window uses carries the
// in-use icon. With WC_SHOT_DIR set it saves wall_audio_dialog.png there.

#include "wall/canvas/wall_scene.h"

#include "svc/servicemanager.h"

#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

const WALL_ID LARGE_WALL = 2;   // ports 3 "Line Out A" and 1 "Line Out B"
const qint64 PORT_A = 3;
// Pixels of the in-use icon's green (blended over any background): green
// well above red and blue. Nothing else in the dialog is green.
int CountGreen(const QImage& oImage)
{
    int n = 0;
    for (int y = 0; y < oImage.height(); ++y) {
        for (int x = 0; x < oImage.width(); ++x) {
            const QRgb rgb = oImage.pixel(x, y);
            if (qGreen(rgb) > qRed(rgb) + 60 && qGreen(rgb) > qBlue(rgb) + 30)
                ++n;
        }
    }
    return n;
}

// What the X server shows of the area, once two grabs agree.
QImage SettledGrab(QWidget* pOn, const QRect& rcArea)
{
    QImage oShot;
    QImage oLast;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50); // grabbed until two pictures agree: the picture settles
        oShot = pOn->screen()->grabWindow(0, rcArea.x(), rcArea.y(), rcArea.width(), rcArea.height()).toImage();
        if (i > 0 && oShot == oLast)
            break;
        oLast = oShot;
    }
    return oShot;
}

} // namespace

class tst_WallAudioXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogShot();

private:
    wall_test::DemoService m_oSvc;
};

void tst_WallAudioXvfb::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oSvc.Start(), 0);
}

void tst_WallAudioXvfb::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_WallAudioXvfb::dialogShot()
{
    WC_SHOT_DIR_OR_SKIP(strDir);

    CAudioOutInfo oInfo;
    oInfo.lChnId = PORT_A;
    oInfo.nVolume = 60;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(LARGE_WALL, 1, 0, oInfo), 0);
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(LARGE_WALL);
    pCanvas->LoadCurScene();
    QVERIFY(QTest::qWaitForWindowExposed(pCanvas.get()));
    QCOMPARE(pCanvas->GetAudioChn(), PORT_A);

    QImage oShot;
    QStringList lstTexts;
    QString strTitle;
    pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        pDlg->move(200, 150);
        pDlg->show();
        if (!QTest::qWaitForWindowExposed(pDlg))
            return 0;
        QComboBox* pBox = pDlg->findChild<QComboBox*>(QStringLiteral("audioComBox"));
        if (!pBox)
            return 0;
        for (int i = 0; i < pBox->count(); ++i)
            lstTexts << pBox->itemText(i);
        // The title bar shows the dialog's title.
        for (QLabel* pLabel : pDlg->findChildren<QLabel*>()) {
            if (pLabel->text() == QStringLiteral("Audio Management"))
                strTitle = pLabel->text();
        }
        pBox->showPopup();
        QWidget* pPopup = pBox->view()->window();
        if (!QTest::qWaitForWindowExposed(pPopup))
            return 0;
        const QRect rcArea = pDlg->frameGeometry().united(pPopup->frameGeometry()).adjusted(-10, -10, 10, 10);
        oShot = SettledGrab(pDlg, rcArea);
        pBox->hidePopup();
        return 0;
    });
    pCanvas->OpenAudioManager();

    QCOMPARE(lstTexts, (QStringList{"No output", "Line Out B", "Line Out A"}));
    QCOMPARE(strTitle, QStringLiteral("Audio Management"));
    QVERIFY(!oShot.isNull());
    QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("wall_audio_dialog.png"))));
    QVERIFY(shot_test::DistinctColours(oShot) > 8);
    // The in-use icon of "Line Out A" is on the screen (in the field and the list).
    QVERIFY2(CountGreen(oShot) > 20, "the in-use icon is not drawn");
    // Cancelled: nothing changed.
    QCOMPARE(pCanvas->GetAudioChn(), PORT_A);
}

QTEST_MAIN(tst_WallAudioXvfb)
#include "tst_wall_audio_xvfb.moc"
