/*
 * Tests the exit dialog twice over: its fixed look and initial focus when shown without blocking,
 * and the result exec() gives for each way of answering. Since exec() blocks, the answer is
 * scheduled beforehand through a polling timer that acts from within the dialog's event loop. The
 * data rows pair each action with its expected result.
 */
#include "framework/dialogtitle.h"
#include "framework/exitdialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Acts on the dialog once it is the active modal window; rejects it after
// about two seconds otherwise, so the test fails instead of hanging.
void WhenModal(QDialog* pDialog, std::function<void()> fnAct)
{
    auto* pTimer = new QTimer;
    // The lambda captures by value and is not mutable, so the count lives behind a shared pointer.
    auto nTicks = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, [=] {
        if (QApplication::activeModalWidget() == pDialog && pDialog->isVisible()) {
            // Stopped before acting, so that events handled inside fnAct can't trigger it a second
            // time.
            pTimer->stop();
            pTimer->deleteLater();
            fnAct();
        } else if (++*nTicks > 400) {
            pTimer->stop();
            pTimer->deleteLater();
            // -1 differs from both Accepted (1) and Rejected (0), so no expected result can match
            // a timeout.
            pDialog->done(-1);
        }
    });
    pTimer->start(5);
}

} // namespace

class tst_ExitDialog : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void answers_data();
    void answers();
};

void tst_ExitDialog::form()
{
    ExitDialog dialog;
    QCOMPARE(dialog.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(dialog.size(), QSize(407, 180));
    QLabel* pLabel = dialog.findChild<QLabel*>(QStringLiteral("Poplabel"));
    QVERIFY(pLabel);
    QCOMPARE(pLabel->text(), QStringLiteral("The program has been running!"));
    QVERIFY(pLabel->wordWrap());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("PopIcon")));
    QPushButton* pOk = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(pOk);
    QCOMPARE(pOk->text(), QStringLiteral("OK"));
    QVERIFY(pOk->isDefault());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.Title()->GetTitle().isEmpty());
    // Focus on OK is what lets the "Enter at once" row accept without a click or Tab first.
    QCOMPARE(dialog.focusWidget(), pOk);
    QCOMPARE(pOk->size(), QSize(70, 25));
}

void tst_ExitDialog::answers_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QByteArray("ok") << int(QDialog::Accepted);
    QTest::newRow("Enter at once") << QByteArray("enter") << int(QDialog::Accepted);
    QTest::newRow("close button") << QByteArray("close") << int(QDialog::Rejected);
    QTest::newRow("Escape") << QByteArray("escape") << int(QDialog::Rejected);
}

void tst_ExitDialog::answers()
{
    QFETCH(QByteArray, action);
    QFETCH(int, result);
    ExitDialog dialog;
    // Must precede exec(); the captured locals stay alive until it returns.
    WhenModal(&dialog, [&] {
        if (action == "ok")
            dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        else if (action == "close")
            dialog.findChild<QPushButton*>(QStringLiteral("DialogClose"))->click();
        else if (action == "enter")
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), result);
}

QTEST_MAIN(tst_ExitDialog)
#include "tst_exitdlg.moc"
