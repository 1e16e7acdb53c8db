// The message box in a real X server, with and without a window manager: it
// opens over the window the operator works in (centred on it, its dialog,
// raised and active), not over the screen's middle or under another window.
#include "framework/dialogex.h"
#include "framework/mymessagbox.h"

#include "tests/wm_pause.h"
#include "tests/x11_input.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString LabelText(QWidget* pBox)
{
    QLabel* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
    return pLabel ? pLabel->text() : QString();
}

void RejectModals()
{
    while (auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        pModal->reject();
}

// Once the box shows strText, hands it to fnAct; rejects every open modal
// dialog after some seconds so a box that never shows fails the test, and
// at once when a check in fnAct failed (it returned before answering).
void WhenShown(const QString& strText, std::function<void(MyMessagBox*)> fnAct)
{
    auto* pTimer = new QTimer;
    auto nTicks = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, nTicks, strText, fnAct] {
        auto* pBox = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        if (pBox && pBox->isVisible() && LabelText(pBox) == strText) {
            pTimer->stop();
            pTimer->deleteLater();
            fnAct(pBox);
            if (QTest::currentTestFailed())
                RejectModals();
            return;
        }
        if (++*nTicks > 2000) {
            pTimer->stop();
            pTimer->deleteLater();
            RejectModals();
        }
    });
    pTimer->start(5);
}

void Answer(MyMessagBox* pBox)
{
    pBox->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}

// The box stands centred on the window on the screen, as the X server shows
// both (the window with the frame of the window manager), both mapped.
bool CentredOn(x11_input::Connection& x, QWidget* pBox, QWidget* pWindow)
{
    if (!x.IsShown(pBox) || !x.IsShown(pWindow))
        return false;
    const QRect rcBox = x.FrameGeometry(pBox), rcWindow = x.FrameGeometry(pWindow);
    return !rcBox.isEmpty() && (rcBox.center() - rcWindow.center()).manhattanLength() <= 2;
}

// Waits until the box shows centred on the window (a window manager frames
// and places both on its own time).
bool ShowsCentredOn(x11_input::Connection& x, QWidget* pBox, QWidget* pWindow)
{
    return QTest::qWaitFor([&] { return CentredOn(x, pBox, pWindow); }, 10000);
}

QString Placed(x11_input::Connection& x, QWidget* pBox, QWidget* pWindow)
{
    auto text = [](const QRect& rc) {
        return QStringLiteral("%1,%2 %3x%4").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
    };
    return QStringLiteral("box on screen %1, window on screen %2 (its own area %3)")
        .arg(text(x.FrameGeometry(pBox)), text(x.FrameGeometry(pWindow)), text(x.Geometry(pWindow)));
}

// A real click through the server on the box's button, where the server
// shows it.
void ClickOk(x11_input::Connection& x, MyMessagBox* pBox)
{
    auto* pOk = pBox->findChild<QPushButton*>(QStringLiteral("btnOk"));
    x.Click(x.Geometry(pBox).topLeft() + pOk->mapTo(pBox, pOk->rect().center()));
}

} // namespace

class tst_MyMessagBoxWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOverActiveWindow();
    void opensOverModalDialog();
    void nestedQuestionOverSameWindow();
    void anchorClosedWhileAsking();
    void opensAboveFramelessModalDialog();
    void opensOverDialogFramedLate();

private:
    QWidget* m_pMain = nullptr;
};

void tst_MyMessagBoxWindow::init()
{
    m_pMain = new QWidget;
    m_pMain->setGeometry(120, 90, 700, 500);
    m_pMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pMain, 20000));
    m_pMain->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(m_pMain->isActiveWindow(), 10000);
}

void tst_MyMessagBoxWindow::cleanup()
{
    delete m_pMain;
    m_pMain = nullptr;
    MyMessagBox::ReleaseInstance();
}

void tst_MyMessagBoxWindow::opensOverActiveWindow()
{
    x11_input::Connection x;
    QVERIFY(x.IsOpen());
    bool bChecked = false;
    WhenShown(QStringLiteral("over main"), [&](MyMessagBox* pBox) {
        QCOMPARE(pBox->parentWidget(), m_pMain);
        QVERIFY(pBox->isWindow());
        // A dialog of the window: the window manager keeps it above.
        QCOMPARE(pBox->windowHandle()->transientParent(), m_pMain->windowHandle());
        QVERIFY2(ShowsCentredOn(x, pBox, m_pMain), qPrintable(Placed(x, pBox, m_pMain)));
        QTRY_VERIFY_WITH_TIMEOUT(pBox->isActiveWindow(), 10000);
        bChecked = true;
        ClickOk(x, pBox);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("over main")), 1);
    QVERIFY(bChecked);
    // Answered: a window of its own again, not deleted with the window.
    QVERIFY(!MyMessagBox::GetInstance()->parentWidget());
}

void tst_MyMessagBoxWindow::opensOverModalDialog()
{
    x11_input::Connection x;
    QVERIFY(x.IsOpen());
    QDialog dialog(m_pMain);
    dialog.setGeometry(400, 300, 360, 260);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 20000));
    // Managed and framed by the window manager before the question comes, as
    // a dialog the operator works in is (a loaded manager frames it late).
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), 10000);
    bool bChecked = false;
    WhenShown(QStringLiteral("over dialog"), [&](MyMessagBox* pBox) {
        QCOMPARE(pBox->parentWidget(), &dialog);
        QVERIFY2(ShowsCentredOn(x, pBox, &dialog), qPrintable(Placed(x, pBox, &dialog)));
        QTRY_VERIFY_WITH_TIMEOUT(pBox->isActiveWindow(), 10000);
        bChecked = true;
        ClickOk(x, pBox);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("over dialog")), 1);
    QVERIFY(bChecked);
    QVERIFY(dialog.isVisible());
}

void tst_MyMessagBoxWindow::nestedQuestionOverSameWindow()
{
    int nInner = -1;
    bool bChecked = false;
    WhenShown(QStringLiteral("outer"), [&](MyMessagBox* pOuter) {
        WhenShown(QStringLiteral("inner"), [&, pOuter](MyMessagBox* pInner) {
            QVERIFY(pInner != pOuter);
            QCOMPARE(pInner->parentWidget(), m_pMain);
            QTRY_VERIFY_WITH_TIMEOUT(pInner->isActiveWindow(), 10000);
            bChecked = true;
            Answer(pInner);
        });
        nInner = MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("inner"));
        Answer(pOuter);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("outer")), 1);
    QCOMPARE(nInner, 1);
    QVERIFY(bChecked);
}

void tst_MyMessagBoxWindow::anchorClosedWhileAsking()
{
    auto* pOther = new QWidget;
    pOther->setGeometry(300, 200, 500, 400);
    pOther->show();
    QVERIFY(QTest::qWaitForWindowExposed(pOther, 20000));
    pOther->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(pOther->isActiveWindow(), 10000);
    WhenShown(QStringLiteral("window goes"), [&](MyMessagBox* pBox) {
        QCOMPARE(pBox->parentWidget(), pOther);
        delete pOther; // takes the open box with it
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("window goes")), 0);
    // The next question gets a working box.
    m_pMain->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(m_pMain->isActiveWindow(), 10000);
    WhenShown(QStringLiteral("again"), [&](MyMessagBox* pBox) {
        QCOMPARE(pBox->parentWidget(), m_pMain);
        Answer(pBox);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("again")), 1);
    QCOMPARE(MyMessagBox::OpenCount(), 0);
}

void tst_MyMessagBoxWindow::opensAboveFramelessModalDialog()
{
    // The program's own dialogs bypass the window manager; a box asked from
    // one must still be the top window and take the click.
    x11_input::Connection x;
    QVERIFY(x.IsOpen());
    DialogEx dialog(m_pMain);
    dialog.setGeometry(300, 220, 420, 320);
    bool bAnswered = false;
    int nAnswer = -1;
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 20000));
        WhenShown(QStringLiteral("inside dialog"), [&](MyMessagBox* pBox) {
            QCOMPARE(pBox->parentWidget(), &dialog);
            QCOMPARE(pBox->windowHandle()->transientParent(), dialog.windowHandle());
            QTRY_VERIFY_WITH_TIMEOUT(pBox->isActiveWindow(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(x.StackIndex(pBox->winId()) > x.StackIndex(dialog.winId()), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(x.FocusWindow(), pBox->winId(), 10000);
            // A real click on its button through the server answers it.
            auto* pOk = pBox->findChild<QPushButton*>(QStringLiteral("btnOk"));
            x.Click(pOk->mapToGlobal(pOk->rect().center()));
            bAnswered = true;
        });
        nAnswer = MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("inside dialog"));
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(bAnswered);
    QCOMPARE(nAnswer, 1);
}

void tst_MyMessagBoxWindow::opensOverDialogFramedLate()
{
    // A dialog that has just opened, its window manager lagging: the box
    // asked from it stands centred on it once the manager has framed both.
    x11_input::Connection x;
    QVERIFY(x.IsOpen());
    QDialog dialog(m_pMain);
    dialog.setGeometry(400, 300, 360, 260);
    bool bChecked = false;
    std::unique_ptr<wm_pause::Stopped> pStopped(new wm_pause::Stopped(wm_pause::ManagerPid()));
    dialog.open();
    WhenShown(QStringLiteral("over new dialog"), [&](MyMessagBox* pBox) {
        QCOMPARE(pBox->parentWidget(), &dialog);
        pStopped.reset();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 20000));
        QVERIFY(QTest::qWaitForWindowExposed(pBox, 20000));
        QVERIFY2(ShowsCentredOn(x, pBox, &dialog), qPrintable(Placed(x, pBox, &dialog)));
        QTRY_VERIFY_WITH_TIMEOUT(pBox->isActiveWindow(), 10000);
        bChecked = true;
        ClickOk(x, pBox);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("over new dialog")), 1);
    QVERIFY(bChecked);
}

QTEST_MAIN(tst_MyMessagBoxWindow)
#include "tst_mymessagbox_window.moc"
