/*
 * Checks the modal question box MyMessagBox and the non-modal ReloginMessageBox: answers, button
 * texts, nesting, release, language, position and size. MyMessagBox::ShowMsg blocks in its own
 * event loop until the box is closed, so a test first arms WhenShown, whose timer then fires
 * inside that loop, inspects the open box and presses a button. What was seen is stored in local
 * variables and checked after ShowMsg has returned. Both boxes are shared instances, which is why
 * cleanup() releases them after each test. The relogin box returns at once and reports clicks by
 * signals, so its tests need no timer.
 */
#include "framework/mymessagbox.h"
#include "framework/reloginmessagebox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Marks the texts of the boxes' own context.
class MarkTranslator : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        // The context is compared exactly, so texts of other classes stay unmarked and a marked
        // text proves that it was looked up under the box's own name.
        if (qstrcmp(pszContext, "MyMessagBox") == 0)
            return QStringLiteral("M:") + QString::fromUtf8(pszSource);
        // A null string tells Qt that this translator has no entry, and the lookup goes on to the
        // next one or to the source text.
        return QString();
    }
    // A QTranslator without a loaded file calls itself empty, and Qt then announces no language
    // change when it is installed. The override makes this one count as a real translation.
    bool isEmpty() const override { return false; }
};

// Gives an empty text when there is no such label, so WhenShown can ask any dialog that happens to
// be active and simply goes on waiting.
QString LabelText(QWidget* pBox)
{
    QLabel* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
    return pLabel ? pLabel->text() : QString();
}

// Finds a button by its object name, at any depth below pBox. The result is null if there is none,
// and the callers use it without a check, so the names must match those in the box.
QPushButton* Button(QWidget* pBox, const char* pszName)
{
    return pBox->findChild<QPushButton*>(QLatin1String(pszName));
}

// Once the active modal box shows strText, hands it to fnAct. Gives up after
// about two seconds and rejects every open modal dialog, so that a box that
// never appears fails the test instead of hanging it.
void WhenShown(const QString& strText, std::function<void(QDialog*)> fnAct)
{
    // Has no parent and no other owner: both ways out of the handler stop the timer and delete it.
    auto* pTimer = new QTimer;
    // Kept outside the handler because a lambda's copied values cannot be changed in its body,
    // while the number behind the shared pointer can.
    auto nTicks = std::make_shared<int>(0);
    // Captures by value, since WhenShown has returned long before the first tick. The action
    // passed in may itself refer to locals of the test; they stay alive because the test is
    // blocked in ShowMsg meanwhile.
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, nTicks, strText, fnAct] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pBox && pBox->isVisible() && LabelText(pBox) == strText) {
            // Stopped before the action runs, because the action may open another box with its own
            // event loop. A timer still running would tick there, count towards the time limit and
            // finally reject the nested boxes.
            pTimer->stop();
            pTimer->deleteLater();
            fnAct(pBox);
            return;
        }
        // 400 ticks of 5 ms are the two seconds. Only ticks without the expected box are counted.
        if (++*nTicks > 400) {
            pTimer->stop();
            pTimer->deleteLater();
            // Rejecting the top dialog makes the one below it the active modal widget, so the loop
            // closes nested boxes from the inside out.
            while (auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                pModal->reject();
        }
    });
    pTimer->start(5);
}

// Buttons are pressed by object name and keys are sent to the box itself, so the latter also test
// the default button and the Escape handling. An action not listed here leaves the box open.
void Click(QDialog* pBox, const QByteArray& action)
{
    if (action == "ok")
        Button(pBox, "btnOk")->click();
    else if (action == "cancel")
        Button(pBox, "btnCancel")->click();
    else if (action == "close")
        Button(pBox, "DialogClose")->click();
    else if (action == "escape")
        QTest::keyClick(pBox, Qt::Key_Escape);
    else if (action == "enter")
        QTest::keyClick(pBox, Qt::Key_Return);
}

// A copy of the box's state while it is open; after closing, isVisible() would be false for each
// button. The defaults are values the tests do not expect, for example bMaxVisible true, so a Look
// that never ran makes the checks fail.
struct Seen
{
    QString strOk;
    QString strCancel;
    bool bCancelVisible = false;
    bool bOkVisible = false;
    bool bMaxVisible = true;
    int nIconKind = -1;
};

// Must be called while the box is shown, since isVisible() also depends on the parents being
// visible.
Seen Look(QDialog* pBox)
{
    Seen seen;
    seen.strOk = Button(pBox, "btnOk")->text();
    seen.strCancel = Button(pBox, "btnCancel")->text();
    seen.bOkVisible = Button(pBox, "btnOk")->isVisible();
    seen.bCancelVisible = Button(pBox, "btnCancel")->isVisible();
    QWidget* pMax = pBox->findChild<QWidget*>(QStringLiteral("FrameMaxRestore"));
    // A missing frame counts as not visible.
    seen.bMaxVisible = pMax && pMax->isVisible();
    QLabel* pIcon = pBox->findChild<QLabel*>(QStringLiteral("PopIcon"));
    seen.nIconKind = pIcon ? pIcon->property("kind").toInt() : -1;
    return seen;
}

} // namespace

// Qt Test runs cleanup() after each test and after each row of a data table, so every case starts
// with no box from the one before.
class tst_MyMessagBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void answers_data();
    void answers();
    void buttonsFollowEachCall();
    void nestedQuestion();
    void nestedTwice();
    void releaseRebuildsInNewLanguage();
    void releaseWhileOpen();
    void placement_data();
    void placement();
    void placedOnlyWithMainWindow();
    void sizeFollowsText_data();
    void sizeFollowsText();

    void reloginCancelOnly();
    void reloginOkOnlyAndOtherKind();
    void reloginReleaseFromSlot();
};

void tst_MyMessagBox::cleanup()
{
    MyMessagBox::ReleaseInstance();
    ReloginMessageBox::ReleaseInstance();
    // Objects given to deleteLater() are destroyed only when an event loop gets to them, and none
    // runs between two tests. Delivering these events by hand makes sure that no old box reaches
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A count above 0 would mean that a ShowMsg call has not been unwound.
    QCOMPARE(MyMessagBox::OpenCount(), 0);
}

void tst_MyMessagBox::answers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("cancelVisible");
    // The icon the style sheet shows: 0 the question mark, 2 the alert sign.
    QTest::addColumn<int>("iconKind");

    QTest::newRow("0 ok") << 0 << QByteArray("ok") << 1 << "OK" << "Cancel" << true << 0;
    QTest::newRow("0 cancel") << 0 << QByteArray("cancel") << 0 << "OK" << "Cancel" << true << 0;
    QTest::newRow("1 yes") << 1 << QByteArray("ok") << 1 << "Yes" << "No" << true << 0;
    QTest::newRow("1 no") << 1 << QByteArray("cancel") << 0 << "Yes" << "No" << true << 0;
    QTest::newRow("1 enter") << 1 << QByteArray("enter") << 1 << "Yes" << "No" << true << 0;
    QTest::newRow("1 escape") << 1 << QByteArray("escape") << 0 << "Yes" << "No" << true << 0;
    QTest::newRow("2 ok") << 2 << QByteArray("ok") << 1 << "OK" << "Cancel" << false << 2;
    // With a single button the answer can still be 0: closing the box by its title button is not
    // the same as pressing OK.
    QTest::newRow("2 close button") << 2 << QByteArray("close") << 0 << "OK" << "Cancel" << false << 2;
    // Numbers outside the known kinds, here 7 and -1, must behave like kind 0: OK and Cancel with
    // the question icon.
    QTest::newRow("7 as 0") << 7 << QByteArray("ok") << 1 << "OK" << "Cancel" << true << 0;
    QTest::newRow("-1 close") << -1 << QByteArray("close") << 0 << "OK" << "Cancel" << true << 0;
}

void tst_MyMessagBox::answers()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, action);
    QFETCH(int, result);
    QFETCH(QString, okText);
    QFETCH(QString, cancelText);
    QFETCH(bool, cancelVisible);
    QFETCH(int, iconKind);

    Seen seen;
    // Has to be armed before ShowMsg, which does not return until the box is closed. The lambda
    // writes to seen by reference.
    WhenShown(QStringLiteral("Question?"), [&](QDialog* pBox) {
        seen = Look(pBox);
        Click(pBox, action);
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::Kind(kind), QStringLiteral("Question?")), result);
    QCOMPARE(seen.strOk, okText);
    QVERIFY(seen.bOkVisible);
    QCOMPARE(seen.bCancelVisible, cancelVisible);
    // A hidden Cancel button may keep any text, so it is compared only when the user can see it.
    if (cancelVisible)
        QCOMPARE(seen.strCancel, cancelText);
    QCOMPARE(seen.nIconKind, iconKind);
    // A question box is never maximised.
    QVERIFY(!seen.bMaxVisible);
    QVERIFY(!MyMessagBox::GetInstance()->CanMaximize());
    // Closing hides the shared box, and GetInstance() can still be asked about it afterwards.
    QVERIFY(!MyMessagBox::GetInstance()->isVisible());
}

// Asks three different kinds in a row with the shared box. The middle one hides Cancel and the
// last needs it back, so a setting left over from an earlier call would show.
void tst_MyMessagBox::buttonsFollowEachCall()
{
    QList<Seen> lstSeen;
    // WhenShown takes its own copy of this lambda, so the same one can be armed three times. All
    // copies append to the one list.
    const auto answerOk = [&](QDialog* pBox) {
        lstSeen.append(Look(pBox));
        Click(pBox, "ok");
    };
    WhenShown(QStringLiteral("a"), answerOk);
    MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("a"));
    WhenShown(QStringLiteral("b"), answerOk);
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("b"));
    WhenShown(QStringLiteral("c"), answerOk);
    MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("c"));

    QCOMPARE(lstSeen.size(), 3);
    QCOMPARE(lstSeen.at(0).strOk, QStringLiteral("Yes"));
    QCOMPARE(lstSeen.at(1).strOk, QStringLiteral("OK"));
    // The box before had a visible "No" button, which must be gone here.
    QVERIFY(!lstSeen.at(1).bCancelVisible);
    QCOMPARE(lstSeen.at(2).strOk, QStringLiteral("OK"));
    QCOMPARE(lstSeen.at(2).strCancel, QStringLiteral("Cancel"));
    QVERIFY(lstSeen.at(2).bCancelVisible);
}

// A question asked while a box is open (here from a timer in its event loop)
// gets its own box; the open box keeps its text and buttons and its caller
// gets the answer to its own question.
void tst_MyMessagBox::nestedQuestion()
{
    QDialog* pOuter = nullptr;
    QDialog* pInner = nullptr;
    int nInner = -1;
    int nOpenDuringInner = 0;
    Seen outerAfterInner;
    QString strOuterAfterInner;
    bool bOuterVisibleAfterInner = false;

    // Runs from the timer inside the outer box's event loop. The inner ShowMsg below therefore
    // blocks this handler, while the outer call waits beneath it on the stack.
    WhenShown(QStringLiteral("Delete the wall?"), [&](QDialog* pBox) {
        pOuter = pBox;
        WhenShown(QStringLiteral("Stop the sequence first?"), [&](QDialog* pBox2) {
            pInner = pBox2;
            nOpenDuringInner = MyMessagBox::OpenCount();
            Click(pBox2, "ok");
        });
        nInner = MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("Stop the sequence first?"));
        // Taken after the inner box has closed and before the outer one is answered: this is the
        // moment at which a shared box would show the inner question's text and buttons.
        outerAfterInner = Look(pOuter);
        strOuterAfterInner = LabelText(pOuter);
        bOuterVisibleAfterInner = pOuter->isVisible();
        // Now answer the outer question with "No".
        WhenShown(QStringLiteral("Delete the wall?"), [&](QDialog* pBox3) { Click(pBox3, "cancel"); });
    });
    const int nOuter = MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("Delete the wall?"));

    QVERIFY(pOuter && pInner);
    QVERIFY(pOuter != pInner);
    // The outermost question uses the shared instance, and only a nested one gets another box.
    QCOMPARE(pOuter, MyMessagBox::GetInstance());
    QCOMPARE(nOpenDuringInner, 2);
    // The answers differ on purpose, 1 inside and 0 outside, so that mixed-up results cannot pass.
    QCOMPARE(nInner, 1);
    QCOMPARE(nOuter, 0);
    QVERIFY(bOuterVisibleAfterInner);
    QCOMPARE(strOuterAfterInner, QStringLiteral("Delete the wall?"));
    QCOMPARE(outerAfterInner.strOk, QStringLiteral("Yes"));
    QCOMPARE(outerAfterInner.strCancel, QStringLiteral("No"));
    QCOMPARE(MyMessagBox::OpenCount(), 0);
}

// Three levels; the pool box of the first nesting is reused afterwards.
void tst_MyMessagBox::nestedTwice()
{
    QList<int> lstResults;
    QList<QDialog*> lstBoxes;
    WhenShown(QStringLiteral("1"), [&](QDialog* p1) {
        lstBoxes.append(p1);
        WhenShown(QStringLiteral("2"), [&](QDialog* p2) {
            lstBoxes.append(p2);
            WhenShown(QStringLiteral("3"), [&](QDialog* p3) {
                lstBoxes.append(p3);
                Click(p3, "close");
            });
            // The tens mark the question and the units hold the answer: question 3 is closed with
            // 0 and gives 10, question 2 answered with OK gives 21. The list thus shows both the
            // results and the order in which the calls returned.
            lstResults.append(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("3")) + 10);
            QCOMPARE(LabelText(p2), QStringLiteral("2"));
            // Box 2 must be armed again after box 3 has closed, since its first timer is used up.
            // The same holds for box 1 further down.
            WhenShown(QStringLiteral("2"), [&](QDialog* p) { Click(p, "ok"); });
        });
        lstResults.append(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("2")) + 20);
        QCOMPARE(LabelText(p1), QStringLiteral("1"));
        // A later nested question reuses a box of the pool.
        WhenShown(QStringLiteral("4"), [&](QDialog* p4) {
            lstBoxes.append(p4);
            Click(p4, "ok");
        });
        lstResults.append(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("4")) + 40);
        WhenShown(QStringLiteral("1"), [&](QDialog* p) { Click(p, "ok"); });
    });
    lstResults.append(MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("1")) + 30);

    // "3" (kind 2, closed: 0), "2" OK, "4" OK, "1" Yes.
    QCOMPARE(lstResults, QList<int>({10, 21, 41, 31}));
    QCOMPARE(lstBoxes.size(), 4);
    // Three boxes open at the same time must be three different objects.
    QCOMPARE(QSet<QDialog*>({lstBoxes.at(0), lstBoxes.at(1), lstBoxes.at(2)}).size(), 3);
    // When question 4 is asked, boxes 2 and 3 are both closed, so either may serve. The test
    // leaves the choice open but allows no fourth box.
    QVERIFY(lstBoxes.at(3) == lstBoxes.at(1) || lstBoxes.at(3) == lstBoxes.at(2));
}

// Texts are translated when the box is built. Question "y" still uses the box made before the
// translator was installed and keeps the old title; only after ReleaseInstance() does "z" get a
// box with marked texts.
void tst_MyMessagBox::releaseRebuildsInNewLanguage()
{
    QString strTitleBefore;
    WhenShown(QStringLiteral("x"), [&](QDialog* pBox) {
        strTitleBefore = pBox->windowTitle();
        Click(pBox, "ok");
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("x")), 1);

    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QString strTitleSame;
    WhenShown(QStringLiteral("y"), [&](QDialog* pBox) {
        strTitleSame = pBox->windowTitle();
        Click(pBox, "ok");
    });
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("y"));

    // This call is what makes the new language take effect; without it the box for "z" would keep
    // the title "Message".
    MyMessagBox::ReleaseInstance();
    QString strTitleNew;
    Seen seen;
    WhenShown(QStringLiteral("z"), [&](QDialog* pBox) {
        strTitleNew = pBox->windowTitle();
        seen = Look(pBox);
        Click(pBox, "ok");
    });
    const int nResult = MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("z"));
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(strTitleBefore, QStringLiteral("Message"));
    QCOMPARE(strTitleSame, QStringLiteral("Message"));
    QCOMPARE(strTitleNew, QStringLiteral("M:Message"));
    QCOMPARE(seen.strOk, QStringLiteral("M:Yes"));
    QCOMPARE(nResult, 1);
}

// Releases from within the inner box while two ShowMsg calls are on the stack. Both must return 0,
// as if cancelled, and neither may touch a box that is gone.
void tst_MyMessagBox::releaseWhileOpen()
{
    int nInner = -1;
    WhenShown(QStringLiteral("outer"), [&](QDialog*) {
        // No button is pressed in either box, so it is the release alone that ends both event
        // loops.
        WhenShown(QStringLiteral("inner"), [&](QDialog*) { MyMessagBox::ReleaseInstance(); });
        nInner = MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("inner"));
    });
    const int nOuter = MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("outer"));
    QCOMPARE(nInner, 0);
    QCOMPARE(nOuter, 0);
    QCOMPARE(MyMessagBox::OpenCount(), 0);

    // A fresh box answers the next question.
    WhenShown(QStringLiteral("again"), [&](QDialog* pBox) { Click(pBox, "ok"); });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("again")), 1);
}

// The expected points come from centring a box of 317 by 180. For 1920 by 1040 that is (1920 -
// 317) / 2 = 801 and (1040 - 180) / 2 = 430, both whole-number divisions.
void tst_MyMessagBox::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("cursorX");
    QTest::addColumn<QPoint>("topLeft");

    const QRect rcFirst(0, 0, 1920, 1040);
    // The cursor at 2500 lies beyond the width of 1920, so one screen width is added: 801 + 1920 =
    // 2721.
    QTest::newRow("cursor on the right screen") << rcFirst << 1920 << 2500 << QPoint(2721, 430);
    // A cursor exactly at the width does not count as beyond it, so nothing is added.
    QTest::newRow("cursor at the width") << rcFirst << 1920 << 1920 << QPoint(801, 430);
    QTest::newRow("cursor on the screen") << rcFirst << 1920 << 10 << QPoint(801, 430);
    // The left edge of the available area is not added. Otherwise the result would be 1920 too
    // large, as the cursor has already moved the box by one screen.
    QTest::newRow("screen not at 0") << QRect(1920, 0, 1920, 1040) << 1920 << 2500 << QPoint(2721, 430);
    // Unlike the left edge, the top edge is added: (984 - 180) / 2 + 40 = 442.
    QTest::newRow("offset top") << QRect(0, 40, 1280, 984) << 1280 << 100 << QPoint(481, 442);
    QTest::newRow("odd sizes truncate") << QRect(0, 0, 318, 181) << 318 << 0 << QPoint(0, 0);
    // A box larger than the area gets a negative position. Division rounds towards zero, so (300 -
    // 317) / 2 is -8 and not -9.
    QTest::newRow("narrower than box") << QRect(0, 0, 300, 170) << 300 << 0 << QPoint(-8, -5);
}

void tst_MyMessagBox::placement()
{
    QFETCH(QRect, available);
    QFETCH(int, screenWidth);
    QFETCH(int, cursorX);
    QFETCH(QPoint, topLeft);
    // Placement is a static calculation with the cursor passed in, so screens of any size can be
    // tested without having them.
    QCOMPARE(MyMessagBox::Placement(available, screenWidth, cursorX, QSize(317, 180)), topLeft);
}

void tst_MyMessagBox::placedOnlyWithMainWindow()
{
    MyMessagBox* pBox = MyMessagBox::GetInstance();
    pBox->move(33, 44);
    pBox->SetMsg(MyMessagBox::KindOkCancel, QStringLiteral("no main window"));
    // Without a main window SetMsg leaves the box where it was moved to.
    QCOMPARE(pBox->pos(), QPoint(33, 44));

    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const QRect rcAvailable = mainWindow.screen()->availableGeometry();
    // The screen width is given as far larger than the real one, so the real cursor cannot lie
    // beyond it. The result is then the same wherever the mouse is, and the check below may pass 0
    // for the cursor.
    pBox->SetMainWindow(&mainWindow, rcAvailable.width() + 100000);
    pBox->SetMsg(MyMessagBox::KindOkCancel, QStringLiteral("main window"));
    // Uses the size after SetMsg, since the text may have changed it.
    QCOMPARE(pBox->pos(), MyMessagBox::Placement(rcAvailable, rcAvailable.width() + 100000, 0, pBox->size()));
    QVERIFY(pBox->pos() != QPoint(33, 44));
}

void tst_MyMessagBox::reloginCancelOnly()
{
    // Returns while the box stays open, unlike MyMessagBox::ShowMsg. For this box KindOkCancel
    // means that Cancel is shown and OK is hidden.
    ReloginMessageBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("Reconnecting..."));
    ReloginMessageBox* pBox = ReloginMessageBox::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(pBox));
    QVERIFY(pBox->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!pBox->isModal());
    QCOMPARE(LabelText(pBox), QStringLiteral("Reconnecting..."));
    QVERIFY(!Button(pBox, "btnOk")->isVisible());
    QVERIFY(Button(pBox, "btnCancel")->isVisible());
    QVERIFY(!Button(pBox, "DialogClose")->isVisible());
    QVERIFY(!Button(pBox, "FrameMaxRestore")->isVisible());

    QSignalSpy spyCancel(pBox, &ReloginMessageBox::sigCancelClicked);
    QSignalSpy spyOk(pBox, &ReloginMessageBox::sigOKClicked);
    Button(pBox, "btnCancel")->click();
    QCOMPARE(spyCancel.count(), 1);
    QCOMPARE(spyOk.count(), 0);
    // A click only emits the signal. The box stays open until the receiver releases it, so a
    // program that ignores the signal keeps it on screen.
    QVERIFY(pBox->isVisible());
    QCOMPARE(ReloginMessageBox::GetInstance(), pBox);
}

void tst_MyMessagBox::reloginOkOnlyAndOtherKind()
{
    // Here KindYesNo shows the OK button alone, the counterpart of the Cancel-only box.
    ReloginMessageBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("Standby server"));
    ReloginMessageBox* pBox = ReloginMessageBox::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(pBox));
    QVERIFY(Button(pBox, "btnOk")->isVisible());
    QVERIFY(!Button(pBox, "btnCancel")->isVisible());
    QSignalSpy spyOk(pBox, &ReloginMessageBox::sigOKClicked);
    Button(pBox, "btnOk")->click();
    QCOMPARE(spyOk.count(), 1);

    // Kind 5 changes only the text.
    ReloginMessageBox::ShowMsg(5, QStringLiteral("Other"));
    QCOMPARE(LabelText(pBox), QStringLiteral("Other"));
    // Both buttons stay as the previous call left them, because an unknown kind does not touch
    // them.
    QVERIFY(Button(pBox, "btnOk")->isVisible());
    QVERIFY(!Button(pBox, "btnCancel")->isVisible());
}

void tst_MyMessagBox::reloginReleaseFromSlot()
{
    ReloginMessageBox::ShowMsg(MyMessagBox::KindOkCancel, QStringLiteral("Reconnecting..."));
    // A QPointer becomes null when its object is destroyed, so it can be asked safely after the
    // release.
    QPointer<ReloginMessageBox> pBox = ReloginMessageBox::GetInstance();
    // The slot runs inside the click of the box's own button. Destroying the box at once would
    // delete that button while its click() is still being carried out, so the release must put the
    // deletion off.
    connect(pBox.data(), &ReloginMessageBox::sigCancelClicked, this, [] { ReloginMessageBox::ReleaseInstance(); });
    Button(pBox, "btnCancel")->click();
    // Right after the click the box may still exist but must no longer be seen.
    QVERIFY(!pBox || !pBox->isVisible());
    // Keeps processing events until the postponed deletion has happened, or fails after a time
    // limit.
    QTRY_VERIFY(pBox.isNull());
    // The next use builds a new box.
    ReloginMessageBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("Again"));
    QCOMPARE(LabelText(ReloginMessageBox::GetInstance()), QStringLiteral("Again"));
}

// Each row has the text under test and another one asked in between, longer or shorter, so that
// the box has to shrink as well as grow.
void tst_MyMessagBox::sizeFollowsText_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QString>("strBefore");
    QTest::newRow("short question after a long one")
        << QStringLiteral("Are you sure you want to log out?")
        << QStringLiteral("All current recording download task(s) will stop. Continue? This text is long enough to "
                          "wrap over several lines of the box.");
    QTest::newRow("long question after a short one")
        << QStringLiteral("All current recording download task(s) will stop. Continue? This text is long enough to "
                          "wrap over several lines of the box.")
        << QStringLiteral("OK?");
    QTest::newRow("one word") << QStringLiteral("Failed.") << QStringLiteral("Are you sure you want to log out?");
    QTest::newRow("two lines") << QStringLiteral("The file was saved.\nOpen it now?") << QStringLiteral("Failed.");
}

void tst_MyMessagBox::sizeFollowsText()
{
    QFETCH(QString, strText);
    QFETCH(QString, strBefore);
    // A default QSize is invalid, which marks the first round, when there is nothing to compare
    // with yet.
    QSize szFirst;
    // The text is asked, then the other one, then the text again. The first and third sizes must
    // be equal, so the size may depend on the text alone and not on what the box showed before.
    for (const QString& strAsked : {strText, strBefore, strText}) {
        QSize szSeen;
        QRect rcLabel;
        int nNeeded = 0;
        int nLineWidth = 0;
        int nOneLineHeight = 0;
        WhenShown(strAsked, [&](QDialog* pBox) {
            QLabel* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
            szSeen = pBox->size();
            // The label may sit inside nested frames, so its corner is mapped into the box's
            // coordinates before the two rectangles are compared.
            rcLabel = QRect(pLabel->mapTo(pBox, QPoint(0, 0)), pLabel->size());
            // Measures the height the text takes when wrapped at the label's actual width. The
            // 10000 merely leaves enough room below for the measurement not to be limited.
            nNeeded = pLabel->fontMetrics()
                          .boundingRect(QRect(0, 0, pLabel->width(), 10000), Qt::TextWordWrap, strAsked)
                          .height();
            nLineWidth = pLabel->fontMetrics().horizontalAdvance(strAsked.section(QLatin1Char('\n'), 0, 0));
            // A limit rather than the height of a line: one line stays below two line spacings,
            // while wrapped text reaches them.
            nOneLineHeight = 2 * pLabel->fontMetrics().lineSpacing();
            Click(pBox, "ok");
        });
        QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel, strAsked), 1);
        // The whole text inside the box, never cut.
        QVERIFY2(rcLabel.height() >= nNeeded, qPrintable(strAsked));
        QVERIFY(QRect(QPoint(0, 0), szSeen).contains(rcLabel));
        // A line that fits the widest box is never wrapped.
        if (nLineWidth < MyMessagBox::kMaxTextWidth && !strAsked.contains(QLatin1Char('\n')))
            QVERIFY2(nNeeded < nOneLineHeight, qPrintable(strAsked));
        if (strAsked != strText)
            continue;
        // True only in the third round, since the second one has left the loop body above.
        if (szFirst.isValid())
            QCOMPARE(szSeen, szFirst);
        szFirst = szSeen;
    }
}

// Supplies a main() of its own, so this test is built as a program separate from other tests.
QTEST_MAIN(tst_MyMessagBox)
#include "tst_mymessagbox.moc"
