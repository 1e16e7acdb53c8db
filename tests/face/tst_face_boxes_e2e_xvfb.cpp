// Message boxes asked from inside the face library's modal dialogs (Import
// Data, Batch Add) in the whole program under a window manager: the box is
// above its dialog in the X server's stack, has the keyboard, and a click
// through the server answers it.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "face/face_form.h"
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_importdlg.h"
#include "face/lib/face_libform.h"
#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/x11_program_test.h"
#include "tests/wall/page/modal_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Opens each of the two dialogs with nothing chosen, calls the slot behind its confirm button and
// answers the box that complains about it. The slot does not return while the box is open, so a
// timer started beforehand finds the box and checks its place in the stack, its focus and the
// click. ModalAnswer runs all this inside the dialog, and the results travel in local flags that
// are checked after the dialog has closed. A flag that was never reached keeps its failing value.
const char kLibrary[] = "Visitors";
} // namespace

class tst_FaceBoxesE2e : public QObject, private app_test::X11ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void boxOverItsDialog_data();
    void boxOverItsDialog();
};

void tst_FaceBoxesE2e::initTestCase()
{
    StartAsAdmin();
    if (!Started())
        return;
    QVERIFY(app_test::OpenFromHome<FaceForm>(m_pDlg->GetFrame(), PAGE_BTN_FACE, TAB_PAGE_FACE));
}

void tst_FaceBoxesE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_FaceBoxesE2e::boxOverItsDialog_data()
{
    // The columns hold the object name of the button, the class name of the dialog, the name of
    // the slot to call and the text of the box. They are matched as strings, so renaming one of
    // them in the program shows up only when the test runs.
    QTest::addColumn<QString>("strButton");
    QTest::addColumn<QString>("strDialog");
    QTest::addColumn<QString>("strAsk");
    QTest::addColumn<QString>("strText");
    QTest::newRow("Import Data") << "btnImport" << "FaceImportDlg" << "on_btnUpload_clicked"
                                 << "Please select the file to import.";
    QTest::newRow("Batch Add") << "btnBatchAdd" << "FaceBatchAdddlg" << "on_btnOK_clicked"
                               << "Please select images.";
}

void tst_FaceBoxesE2e::boxOverItsDialog()
{
    QFETCH(QString, strButton);
    QFETCH(QString, strDialog);
    QFETCH(QString, strAsk);
    QFETCH(QString, strText);
    auto* pPage = qobject_cast<FaceForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_FACE));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->LibForm()->isVisible());
    // A library of the demo that no monitoring task uses.
    qint64 lLib = -1;
    std::list<CFaceLibInfo> lstLibs;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLibs);
    for (const CFaceLibInfo& oLib : lstLibs) {
        if (oLib.m_strLibName == kLibrary)
            lLib = oLib.m_lLibId;
    }
    QVERIFY(lLib > 0);
    QVERIFY(!CServiceManager::GetInstance()->isFaceLibMonitor(lLib));
    pPage->LibForm()->OnQueryLib(lLib);
    auto* pButton = pPage->LibForm()->findChild<QPushButton*>(strButton);
    QVERIFY(pButton);
    QTRY_VERIFY(pButton->isEnabled());

    bool bOnTop = false;
    bool bFocused = false;
    bool bAnswered = false;
    int nAnswer = -1;
    // Kept in a variable declared before oDialog, so the pointer handed to it stays valid for as
    // long as oDialog lives.
    const QByteArray baDialog = strDialog.toLatin1();
    ModalAnswer oDialog(baDialog.constData(), [&](QDialog* pDlg) {
        QVERIFY(QTest::qWaitForWindowExposed(pDlg, 10000));
        // Watches for the box, then asks from inside the dialog.
        auto* pPoll = new QTimer(pDlg);
        pPoll->setInterval(10);
        // The timer keeps firing in the event loop of the box. pPoll and pDlg are captured by
        // value because they are locals of the outer callback; the flags are captured by reference
        // to carry the results out.
        connect(pPoll, &QTimer::timeout, pDlg, [&, pPoll, pDlg] {
            auto* pBox = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
            if (!pBox || !pBox->isVisible())
                return;
            // Stopped first, because the waits below run the event loop and another tick would
            // enter this code a second time.
            pPoll->stop();
            QLabel* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
            // An unexpected box is closed at once; the three flags stay false and the test fails
            // without hanging.
            if (!pLabel || pLabel->text() != strText || !QTest::qWaitForWindowExposed(pBox, 5000)) {
                pBox->reject();
                return;
            }
            // A higher index means nearer to the top. The box must be found (index not negative)
            // and lie above both its dialog and the main frame; it is polled because the window
            // manager restacks in its own time.
            bOnTop = QTest::qWaitFor(
                [&] {
                    const int nBox = m_oX.StackIndex(pBox->winId());
                    return nBox >= 0 && nBox > m_oX.StackIndex(pDlg->winId())
                           && nBox > m_oX.StackIndex(m_pDlg->GetFrame()->winId());
                },
                5000);
            // Asks the X server, not Qt, which window has the keyboard, as the two can differ for
            // a moment.
            bFocused = QTest::qWaitFor([&] { return m_oX.FocusWindow() == pBox->winId(); }, 5000);
            auto* pOk = pBox->findChild<QPushButton*>(QStringLiteral("btnOk"));
            m_oX.Click(pOk->mapToGlobal(pOk->rect().center()));
            bAnswered = QTest::qWaitFor([pBox] { return !pBox->isVisible(); }, 5000);
            if (!bAnswered)
                pBox->reject();
        });
        pPoll->start();
        // Runs the slot directly and returns only once the box has been closed from the timer.
        QMetaObject::invokeMethod(pDlg, strAsk.toLatin1().constData());
        // 1 means the dialog outlived its box, 0 that it closed with it, and -1 that this point
        // was never reached.
        nAnswer = pDlg->isVisible() ? 1 : 0;
        Shot(pDlg, QStringLiteral("box_closed_%1.png").arg(strDialog));
        pDlg->reject();
    });
    pButton->click();
    QCOMPARE(oDialog.Shown(), 1);
    QVERIFY2(bOnTop, "the box is under its dialog");
    QVERIFY2(bFocused, "the box has no keyboard");
    QVERIFY2(bAnswered, "the click did not reach the box");
    QCOMPARE(nAnswer, 1); // the dialog stays open behind the answered box
}

QTEST_MAIN(tst_FaceBoxesE2e)
#include "tst_face_boxes_e2e_xvfb.moc"
