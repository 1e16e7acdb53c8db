// The face and vehicle dialogs that open over the library and live pages
// of the running program stand out of the page: an edge lighter than both
// the page around them and their own inside, on all four sides.
//
//   xvfb-run -a build/tests/bin/tests_face tst_face_dialogframes_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/dialog_look.h"

#include "face/face_form.h"
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_importdlg.h"
#include "face/live/face_livesnapdetail.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/shot_util.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using MakeDialog = std::function<QDialog*(QWidget*)>;
Q_DECLARE_METATYPE(MakeDialog)

class tst_FaceDialogFramesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT

    // The dialog shown over the main window in the middle of the screen,
    // with room around it; null when it did not get there.
    std::unique_ptr<QDialog> ShownInTheMiddle(const MakeDialog& make)
    {
        std::unique_ptr<QDialog> pDlg(make(m_pDlg->GetFrame()));
        pDlg->show();
        if (!QTest::qWaitForWindowExposed(pDlg.get()))
            return nullptr;
        const QRect screen = pDlg->screen()->geometry();
        pDlg->move(screen.center() - QPoint(pDlg->width() / 2, pDlg->height() / 2));
        if (!QTest::qWaitFor([&] { return screen.adjusted(40, 40, -40, -40).contains(pDlg->frameGeometry()); }, 5000))
            return nullptr;
        return pDlg;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(StartProgram());
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
        Frame* pFrame = m_pDlg->GetFrame();
        pFrame->move(pFrame->screen()->availableGeometry().topLeft());
        pFrame->resize(pFrame->screen()->availableGeometry().size());
        QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    }
    void cleanupTestCase() { EndProgram(); }

    void edgeStandsOut_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::newRow("Batch Add") << MakeDialog([](QWidget* p) { return new FaceBatchAdddlg(2147483650LL, p); });
        QTest::newRow("Import Data") << MakeDialog([](QWidget* p) { return new FaceImportDlg(2147483650LL, p); });
        QTest::newRow("Snapshot Details") << MakeDialog([](QWidget* p) { return new FaceLiveSnapDetail(p); });
        QTest::newRow("vehicle Import Data") << MakeDialog([](QWidget* p) { return new VehicleImportDlg(4, p); });
    }
    void edgeStandsOut()
    {
        QFETCH(MakeDialog, make);
        std::unique_ptr<QDialog> pDlg = ShownInTheMiddle(make);
        QVERIFY(pDlg);
        QTest::qWait(300); // the picture reaches the screen; no signal says so
        const QRect g = pDlg->geometry();
        const QImage shot = pDlg->screen()->grabWindow(0, g.left() - 3, g.top() - 3, g.width() + 6, g.height() + 6)
                                .toImage();
        // Edge pixel, the page 2 px outside and the dialog 3 px inside, on
        // each side at mid length (the title bar's side rows aside).
        struct Probe
        {
            QPoint edge, outside, inside;
        };
        const int w = g.width(), h = g.height();
        const QList<Probe> probes{
            {{3 + w / 2, 3 + h - 1}, {3 + w / 2, 3 + h + 1}, {3 + w / 2, 3 + h - 4}},       // bottom
            {{3, 3 + h * 2 / 3}, {1, 3 + h * 2 / 3}, {6, 3 + h * 2 / 3}},                   // left
            {{3 + w - 1, 3 + h * 2 / 3}, {3 + w + 1, 3 + h * 2 / 3}, {3 + w - 4, 3 + h * 2 / 3}},   // right
            {{3 + w / 2, 3}, {3 + w / 2, 1}, {3 + w / 2, 6}},                               // top
        };
        for (const Probe& pr : probes) {
            const int edge = shot.pixelColor(pr.edge).lightness();
            const int outside = shot.pixelColor(pr.outside).lightness();
            const int inside = shot.pixelColor(pr.inside).lightness();
            QVERIFY2(edge >= outside + 25 && edge >= inside + 25,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(outside).arg(edge).arg(inside)));
        }
        Shot(pDlg.get(), QStringLiteral("frame_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
        pDlg->reject();
    }

    // A shadow falls below and right of the dialog: darker than the page
    // beyond it; the dialog stays whole above it and the shadow goes with it.
    void shadowFallsBelowAndRight_data() { edgeStandsOut_data(); }
    void shadowFallsBelowAndRight()
    {
        QFETCH(MakeDialog, make);
        std::unique_ptr<QDialog> pDlg = ShownInTheMiddle(make);
        QVERIFY(pDlg);
        QWidget* pShadow = DialogLook::ShadowOf(pDlg.get());
        QVERIFY(pShadow);
        QTRY_VERIFY(pShadow->isVisible());
        QTRY_VERIFY(pShadow->geometry().contains(pDlg->frameGeometry()));
        QTest::qWait(300); // the picture reaches the screen; no signal says so
        const QRect g = pDlg->frameGeometry();
        const QImage shot = pDlg->screen()->grabWindow(0, g.left() - 40, g.top() - 40, g.width() + 80, g.height() + 80)
                                .toImage();
        const QPoint at = g.topLeft() - QPoint(40, 40);
        auto lightness = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) - at).lightness(); };
        const int midX = g.left() + g.width() / 2, midY = g.top() + g.height() * 2 / 3;
        const int page = qMax(lightness(g.right() + 30, midY), lightness(midX, g.bottom() + 30));
        const int right = lightness(g.right() + 3, midY);
        const int below = lightness(midX, g.bottom() + 3);
        QVERIFY2(right + 8 <= page && below + 8 <= page,
                 qPrintable(QStringLiteral("page %1 right %2 below %3").arg(page).arg(right).arg(below)));
        // The dialog's own edge is above the shadow.
        QVERIFY(lightness(g.right(), midY) > right + 25);
        QVERIFY(lightness(midX, g.bottom()) > below + 25);
        if (qEnvironmentVariableIsSet("WC_SHOT_DIR"))
            shot.save(qEnvironmentVariable("WC_SHOT_DIR") + QStringLiteral("/shadow_%1.png")
                                                                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
        // Moved and closed: the shadow follows.
        pDlg->move(pDlg->pos() + QPoint(-50, -30));
        QTRY_VERIFY(pShadow->geometry().contains(pDlg->frameGeometry()));
        pDlg->reject();
        QTRY_VERIFY(!pShadow->isVisible());
    }
};

QTEST_MAIN(tst_FaceDialogFramesE2e)
#include "tst_face_dialogframes_e2e_xvfb.moc"
