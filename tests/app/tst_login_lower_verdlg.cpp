// The older-server notice: what each way out answers, and what the version
// check makes of the answer.
#include "app/login/login_lower_verdlg.h"
#include "ui_login_lower_verdlg.h"

#include "framework/dialogtitle.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Two tables drive the dialog from both ends: waysOut() checks what exec() answers for each way of
// closing it, and actionFor() checks what ActionFor() makes of such an answer together with the
// login result. Qt Test calls the matching _data slot first and then runs the test once per row.
class tst_LoginLowerVerDlg : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void waysOut_data();
    void waysOut();
    void actionFor_data();
    void actionFor();
};

void tst_LoginLowerVerDlg::texts()
{
    LoginLowerVerDlg dlg;
    QCOMPARE(dlg.Form()->label->text(), QStringLiteral("A new server version is available. Please upgrade the server."));
    // The form's member name and the widget's object name differ, so a findChild() lookup for this
    // button has to ask for btnOk.
    QCOMPARE(dlg.Form()->btnContinue->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(dlg.Form()->btnCancel->objectName(), QStringLiteral("btnCancel"));
    QCOMPARE(dlg.Form()->btnDownload->objectName(), QStringLiteral("btnStep"));
    // The default button is what Return presses, so the "enter" row of waysOut() depends on this.
    QVERIFY(dlg.Form()->btnContinue->isDefault());
    QCOMPARE(dlg.minimumSize(), QSize(402, 280));
}

void tst_LoginLowerVerDlg::waysOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");

    QTest::newRow("Upgrade") << "upgrade" << int(LoginLowerVerDlg::ChoiceUpgrade);
    QTest::newRow("Continue") << "continue" << int(LoginLowerVerDlg::ChoiceContinue);
    QTest::newRow("Cancel") << "cancel" << int(LoginLowerVerDlg::ChoiceCancel);
    QTest::newRow("Enter presses Continue") << "enter" << int(LoginLowerVerDlg::ChoiceContinue);
    // QDialog::reject() on its own ends with 0, and the actionFor() rows show 0 being taken as an
    // upgrade, so Escape needs its own answer.
    QTest::newRow("Escape is Cancel, not Upgrade") << "escape" << int(LoginLowerVerDlg::ChoiceCancel);
    QTest::newRow("title bar close is Cancel") << "close" << int(LoginLowerVerDlg::ChoiceCancel);
}

void tst_LoginLowerVerDlg::waysOut()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    LoginLowerVerDlg dlg;
    // Queued before exec(), because exec() blocks; the timer fires inside the dialog's own event
    // loop.
    QTimer::singleShot(50, &dlg, [&dlg, how] {
        Ui::LoginLowerVerDlg* ui = dlg.Form();
        if (how == QLatin1String("upgrade"))
            ui->btnDownload->click();
        else if (how == QLatin1String("continue"))
            ui->btnContinue->click();
        else if (how == QLatin1String("cancel"))
            ui->btnCancel->click();
        else if (how == QLatin1String("enter"))
            QTest::keyClick(&dlg, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            emit dlg.Title()->closeWdtSig();
    });
    // A watchdog: a way out that does not close the notice fails the row.
    QTimer::singleShot(3000, &dlg, [&dlg] { dlg.done(99); });
    // Both timers use the dialog as context, so the watchdog dies with it and cannot fire into the
    // next row.
    QCOMPARE(dlg.exec(), expected);
    QVERIFY(!dlg.isVisible());
}

void tst_LoginLowerVerDlg::actionFor_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("loginResult");
    QTest::addColumn<int>("action");

    const int proceed = LoginLowerVerDlg::ActionProceed;
    const int upgrade = LoginLowerVerDlg::ActionUpgrade;
    const int refuse = LoginLowerVerDlg::ActionRefuse;
    QTest::newRow("Continue after a successful login") << 1 << 0 << proceed;
    // A nonzero login result overrides Continue, whatever the code is.
    QTest::newRow("Continue after a failed login") << 1 << 5013 << refuse;
    QTest::newRow("Continue after a locked user") << 1 << 2065 << refuse;
    QTest::newRow("Upgrade") << 0 << 0 << upgrade;
    // Upgrade does not depend on the login result: 0 and 5013 lead to the same action.
    QTest::newRow("Upgrade after a failure") << 0 << 5013 << upgrade;
    QTest::newRow("Cancel") << 2 << 0 << refuse;
    // An answer outside the known choices is refused even after a successful login.
    QTest::newRow("unknown answer") << 7 << 0 << refuse;
}

void tst_LoginLowerVerDlg::actionFor()
{
    QFETCH(int, choice);
    QFETCH(int, loginResult);
    QFETCH(int, action);
    QCOMPARE(int(LoginLowerVerDlg::ActionFor(choice, loginResult)), action);
}

QTEST_MAIN(tst_LoginLowerVerDlg)
#include "tst_login_lower_verdlg.moc"
