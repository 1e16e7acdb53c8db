// Typing through the X server into the program's fields under a window
// manager while a refused key opens a notice: the notice neither takes the
// keyboard nor selects the text, the refused key is dropped and the typing
// goes on where it was.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "devmgr/devinfo.h"
#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanager_tk_view.h"
#include "devmgr/encode/customcombobox.h"
#include "devmgr/encode/customlineedit.h"
#include "devmgr/encode/devencodecfg.h"
#include "devmgr/encode/devencodecfg_form.h"
#include "devmgr/encode/tablerowdata_osd.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "user/userform.h"
#include "user/usermanage_form.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/app/x11_program_test.h"
#include "tests/devmgr/devlist_steps.h"
#include "tests/user/admin_steps.h"
#include "tests/wall/page/modal_answer.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <functional>

// These tests type through a separate X connection into a field of an open dialog and check that
// its text, focus and selection survive a notice. The program starts once as admin and serves all
// tests, and so does the single PopInfo notice, which each test closes before it provokes its own.
// A ModalAnswer is set up before the click that opens the dialog; its callback does the typing
// while the dialog is up and then dismisses it. Two tests share TypeInto(), where a refused key
// raises the notice; the OSD test raises one itself.
class tst_TypingNoticeE2e : public QObject, private app_test::X11ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void userNameKeepsTypingPastRefusedKey();
    void deviceNameKeepsTypingPastLengthLimit();
    void osdTextKeepsTypingUnderNotice();

private:
    // In the dialog of class szDialog opened by pOpen: focuses the edit that
    // fnEdit finds, sets strStart, types strKeys through the X server and
    // returns the text then (with what the notice did in the out values).
    QString TypeInto(const char* szDialog, const std::function<void()>& fnOpen,
                     const std::function<CustomEdit*(QDialog*)>& fnEdit, const QString& strStart,
                     const std::function<void(x11_input::Connection&)>& fnKeys, bool& bNoticeShown,
                     bool& bFocusKept, const QString& strShot);
};

void tst_TypingNoticeE2e::initTestCase()
{
    StartAsAdmin();
}

void tst_TypingNoticeE2e::cleanupTestCase()
{
    EndProgram();
}

// The callback writes to locals and out values by reference, so it has to run before this function
// returns. It does its work while fnOpen() has the dialog open.
QString tst_TypingNoticeE2e::TypeInto(const char* szDialog, const std::function<void()>& fnOpen,
                                      const std::function<CustomEdit*(QDialog*)>& fnEdit, const QString& strStart,
                                      const std::function<void(x11_input::Connection&)>& fnKeys,
                                      bool& bNoticeShown, bool& bFocusKept, const QString& strShot)
{
    QString strResult;
    // Cleared first, so that each early way out of the callback leaves false and an empty text,
    // and the caller's checks fail.
    bNoticeShown = false;
    bFocusKept = false;
    ModalAnswer oAnswer(szDialog, [&](QDialog* pDlg) {
        CustomEdit* pEdit = fnEdit(pDlg);
        if (!pEdit) {
            // Every way out dismisses the dialog; one left open would hold up the test.
            pDlg->reject();
            return;
        }
        pDlg->activateWindow();
        // With the mouse as reason, a line edit does not select its text on focus, as it does for
        // Tab. A selection would let the first key replace strStart.
        pEdit->setFocus(Qt::MouseFocusReason);
        pEdit->setText(strStart);
        pEdit->deselect();
        pEdit->end(false);
        // Keys sent through the X server go to the window that has the server's focus, whatever Qt
        // believes. Both views have to agree before the first key, or it would land elsewhere.
        if (!QTest::qWaitFor([&] { return pDlg->isActiveWindow() && pEdit->hasFocus()
                                          && m_oX.FocusWindow() == pDlg->winId(); },
                             10000)) {
            pDlg->reject();
            return;
        }
        PopInfo* pNotice = PopInfo::GetInstance();
        // No notice of an earlier step on screen: this one opens afresh.
        QMetaObject::invokeMethod(pNotice, "on_btnClose_clicked");
        bool bRefused = false;
        QObject::connect(pEdit, &CustomEdit::sigInputRefused, pDlg, [&bRefused] { bRefused = true; });
        fnKeys(m_oX);
        // Both are needed: the edit reported a refusal, and the notice is still on screen after
        // the last key.
        bNoticeShown = bRefused && pNotice->isVisible();
        // Selected text counts as lost focus, because the next key would replace all of it.
        bFocusKept = pEdit->hasFocus() && m_oX.FocusWindow() == pDlg->winId() && !pEdit->hasSelectedText();
        strResult = pEdit->text();
        if (!strShot.isEmpty() && !m_strShots.isEmpty() && pNotice->isVisible()) {
            // The notice over the dialog being typed into, as the screen shows it.
            QScreen* pScreen = pDlg->screen();
            // The notice may reach beyond the dialog, so the picture covers the rectangle around
            // both. Window 0 makes grabWindow() take the screen itself, with whatever lies on top.
            const QRect rc = pDlg->frameGeometry().united(pNotice->frameGeometry());
            pScreen->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height())
                .save(QDir(m_strShots).filePath(strShot));
        }
        pDlg->reject();
    });
    fnOpen();
    // If the dialog did not appear exactly once, the result is a text that no caller expects, so
    // the failed comparison names the cause.
    return oAnswer.Shown() == 1 ? strResult : QStringLiteral("<dialog not shown>");
}

void tst_TypingNoticeE2e::userNameKeepsTypingPastRefusedKey()
{
    auto* pPage = app_test::OpenFromHome<CUserManageForm>(m_pDlg->GetFrame(), PAGE_BTN_USER_MANAGE,
                                                          TAB_PAGE_USER_MANAGE);
    QVERIFY(pPage);
    QVERIFY(admin_steps::ClickTab(pPage, 0));
    bool bNotice = false, bFocus = false;
    // Of "abc'def" the apostrophe is dropped and "abcdef" stays. A notice that took the keyboard
    // would leave "abc"; one that selected the text would let "d" replace it and leave "def".
    const QString strText = TypeInto(
        "CUserManageInfo",
        [pPage] { pPage->UserPage()->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click(); },
        [](QDialog* pDlg) { return pDlg->findChild<CustomEdit*>(QStringLiteral("editUsername")); }, QString(),
        [](x11_input::Connection& x) {
            // An apostrophe is no account character; the rest goes on.
            x.TypeText(QStringLiteral("abc'def"));
        },
        bNotice, bFocus, QStringLiteral("notice_over_user_name.png"));
    QVERIFY(bNotice);
    QCOMPARE(strText, QStringLiteral("abcdef"));
    QVERIFY(bFocus);
}

void tst_TypingNoticeE2e::deviceNameKeepsTypingPastLengthLimit()
{
    auto* pPage = app_test::OpenFromHome<DevManageForm>(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
    QVERIFY(pPage);
    // 62 characters leave room for two. "a" and "b" fill the 64, "c" is refused, Backspace removes
    // "b" and "d" takes its place: the start text plus "ad". Had the notice selected the text,
    // Backspace would have emptied the field.
    const QString strStart(62, QLatin1Char('x'));
    bool bNotice = false, bFocus = false;
    const QString strText = TypeInto(
        "DevInFo",
        [pPage] { pPage->TKPage()->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->click(); },
        [](QDialog* pDlg) { return static_cast<DevInFo*>(pDlg)->Fields().pName; }, strStart,
        [](x11_input::Connection& x) {
            // 64 characters at most: "c" is refused, Backspace and "d" go on.
            x.TypeText(QStringLiteral("abc"));
            x.TypeKey(XK_BackSpace);
            x.TypeText(QStringLiteral("d"));
        },
        bNotice, bFocus, QString());
    QVERIFY(bNotice);
    QCOMPARE(strText, strStart + QStringLiteral("ad"));
    QVERIFY(bFocus);
}

void tst_TypingNoticeE2e::osdTextKeepsTypingUnderNotice()
{
    constexpr qint64 kCamera = 202; // "IPC Parking Barrier"
    auto* pPage = app_test::OpenFromHome<DevManageForm>(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
    QVERIFY(pPage);
    DevManageTKForm* pList = pPage->TKPage();
    // Only this camera may be checked, since the button clicked at the end opens the encoding
    // dialog from this list.
    QVERIFY(devlist_steps::CheckOnly(pList, kCamera));

    QString strText;
    bool bFocus = false;
    bool bNoticeShown = false;
    ModalAnswer oAnswer("CDevEncodeCfg", [&](QDialog* pDlg) {
        auto* pCfg = static_cast<CDevEncodeCfg*>(pDlg);
        pCfg->Form()->tabWidget->setCurrentWidget(pCfg->Form()->oOsdTab);
        // The row is used only once the OSD data is loaded; a load finishing later could overwrite
        // what was typed.
        if (!QTest::qWaitFor([pCfg] { return pCfg->IsOsdLoaded(); }, 10000)) {
            pDlg->close();
            return;
        }
        TableRowDataOsd* pRow = pCfg->OsdRow(2);
        pCfg->Form()->tableWidget->setCurrentCell(2, 0);
        // The entry is looked up by its data value 2, not by its position in the list.
        pRow->m_pAreaCombo->setCurrentIndex(pRow->m_pAreaCombo->findData(2));
        CustomLineEdit* pEdit = pRow->m_pContentEdit;
        pDlg->activateWindow();
        pEdit->setFocus(Qt::MouseFocusReason);
        // Emptied so that the final text consists of the typed keys alone.
        pEdit->clear();
        if (!QTest::qWaitFor([&] { return pEdit->hasFocus() && m_oX.FocusWindow() == pDlg->winId(); }, 10000)) {
            pDlg->close();
            return;
        }
        m_oX.TypeText(QStringLiteral("Gate"));
        // A notice from elsewhere shows (afresh) while the operator types on.
        QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnClose_clicked");
        // This notice has nothing to do with the field: no key was refused. It comes between
        // "Gate" and " North", so the second half shows whether typing goes on at the same place.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QStringLiteral("Failed to import configuration files.")));
        // Read before the typing goes on, so it tells that the notice was up when the second half
        // began.
        bNoticeShown = PopInfo::GetInstance()->isVisible();
        m_oX.TypeText(QStringLiteral(" North"));
        strText = pEdit->text();
        bFocus = pEdit->hasFocus() && m_oX.FocusWindow() == pDlg->winId() && !pEdit->hasSelectedText();
        pDlg->close();
    });
    auto* pBtn = pList->findChild<QAbstractButton*>(QStringLiteral("oEncConfigBtn"));
    QVERIFY(pBtn);
    // The click opens the dialog and the callback above runs inside it, so the results are checked
    // only after it returns.
    pBtn->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(bNoticeShown);
    // The leading space of the second half must arrive too. Text selected by the notice would have
    // been replaced, leaving only " North".
    QCOMPARE(strText, QStringLiteral("Gate North"));
    QVERIFY(bFocus);
}

QTEST_MAIN(tst_TypingNoticeE2e)
#include "tst_typing_notice_e2e.moc"
