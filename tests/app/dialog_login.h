#pragma once
// For end-to-end tests of the main window: logs in to the demo server
// through the login dialog's form, as the operator does. Needs the login
// form generated for wallclient_app (ui_login_dlg.h).

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "ui_login_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

namespace app_test {

// The main window's start builds every page on the GUI thread: about a
// second alone, 15 s and more while many tests share the processors, about
// 15 s in a sanitized build and minutes while many sanitized tests share
// them (Qt Test ends a test function after 300 s). The wait ends as soon as
// the window shows.
#ifdef WC_SANITIZED
constexpr int kMainWindowWaitMs = 240000;
#else
constexpr int kMainWindowWaitMs = 60000;
#endif

// Fills in the server, the user and the password, presses the login button
// and waits for the main window to show; false when it does not.
inline bool LoginThroughDialog(LoginDlg* pDlg, const QString& strUser, const QString& strPassword)
{
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    pDlg->show();
    // As an operator, only on a dialog that is on screen: one hidden again
    // before a slow X server mapped it gets Qt's deferred focus request
    // after all, which X refuses (BadMatch on SetInputFocus).
    if (!QTest::qWaitForWindowExposed(pDlg, 10000))
        return false;
    Ui::LoginDlg* ui = pDlg->Form();
    ui->cbxServer->lineEdit()->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QStringLiteral("9000"));
    ui->lineEdit_UserName->setText(strUser);
    ui->lineEdit_Pwd->setText(strPassword);
    ui->btnLogin->click();
    if (!QTest::qWaitFor([pDlg] { return pDlg->GetFrame() && pDlg->GetFrame()->isVisible(); }, kMainWindowWaitMs))
        return false;
    return QTest::qWaitForWindowExposed(pDlg->GetFrame(), kMainWindowWaitMs / 3);
}

// Shows the login dialog and picks the language of the code ("Chs", ...)
// as the user does; false when the list does not offer it.
inline bool PickLanguage(LoginDlg* pDlg, const QString& strCode)
{
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    pDlg->show();
    if (!QTest::qWaitForWindowExposed(pDlg, 10000))
        return false;
    QComboBox* pLang = pDlg->Form()->cbxLanguage;
    const int nIndex = pLang->findData(strCode);
    if (nIndex < 0)
        return false;
    pLang->setCurrentIndex(nIndex);
    emit pLang->textActivated(pLang->currentText());
    return true;
}

// The shown main window; logs in as strUser first when none shows. Null
// when the login fails.
inline Frame* ShownMainWindow(LoginDlg* pDlg, const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = pDlg->GetFrame();
    if (pFrame && pFrame->isVisible())
        return pFrame;
    return LoginThroughDialog(pDlg, strUser, strPassword) ? pDlg->GetFrame() : nullptr;
}

} // namespace app_test
