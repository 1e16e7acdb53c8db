// Dialogs that are not the program's own dialog class get its look in a real
// X server, with and without a window manager: no frame of the manager, the
// program's title bar with the window title, the content below it, the close
// button rejecting.
#include "framework/dialog_look.h"
#include "framework/dialogtitle.h"
#include "tests/stays_still.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

class tst_DialogLook : public QObject
{
    Q_OBJECT
private slots:
    void plainDialogGetsProgramLook_data();
    void plainDialogGetsProgramLook();
};

void tst_DialogLook::plainDialogGetsProgramLook_data()
{
    QTest::addColumn<bool>("bWithParent");
    QTest::newRow("over a window") << true;
    QTest::newRow("on its own") << false;
}

void tst_DialogLook::plainDialogGetsProgramLook()
{
    QFETCH(bool, bWithParent);
    QWidget oMain;
    oMain.setGeometry(100, 100, 700, 500);
    oMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oMain, 20000));

    QDialog oDlg(bWithParent ? &oMain : nullptr);
    oDlg.setWindowTitle(QStringLiteral("Cloud Login"));
    auto* pLayout = new QVBoxLayout(&oDlg);
    auto* pContent = new QLabel(QStringLiteral("content"), &oDlg);
    pLayout->addWidget(pContent);
    DialogLook::Apply(&oDlg);
    DialogLook::Apply(&oDlg); // a second call changes nothing
    QCOMPARE(oDlg.findChildren<DialogTitle*>().size(), 1);
    oDlg.resize(360, 220);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg, 20000));

    DialogTitle* pTitle = DialogLook::TitleOf(&oDlg);
    QVERIFY(pTitle && pTitle->isVisible());
    QCOMPARE(pTitle->GetTitle(), QStringLiteral("Cloud Login"));
    QCOMPARE(pTitle->geometry(), QRect(1, 1, oDlg.width() - 2, 30));
    QVERIFY(pContent->geometry().top() >= 31);
    // The window manager draws no frame around it.
    QVERIFY(oDlg.windowFlags().testFlag(Qt::FramelessWindowHint));
    test_wait::StaysStill(100);
    QTRY_COMPARE(oDlg.windowHandle()->frameMargins(), QMargins());

    oDlg.setWindowTitle(QStringLiteral("Device Details"));
    QCOMPARE(pTitle->GetTitle(), QStringLiteral("Device Details"));
    oDlg.resize(500, 300);
    QTRY_COMPARE(pTitle->width(), 498);
    pTitle->findChild<QPushButton*>(QStringLiteral("DialogClose"))->click();
    QVERIFY(!oDlg.isVisible());
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_DialogLook)
#include "tst_dialog_look.moc"
