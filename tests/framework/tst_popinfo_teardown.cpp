// The notice window at the application's end: a notice shown (alone or over
// a modal dialog) and the application then ended, as the program's main()
// ends it. The window must be gone before the application tears down its
// remaining windows; under X11 a shown notice left to that teardown crashed
// the exit. Each row runs an application object of its own.

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>

class tst_PopInfoTeardown : public QObject
{
    Q_OBJECT
private slots:
    void releasedBeforeTeardown_data();
    void releasedBeforeTeardown();
};

void tst_PopInfoTeardown::releasedBeforeTeardown_data()
{
    QTest::addColumn<bool>("bShow");
    QTest::addColumn<bool>("bOverModal");
    QTest::newRow("created, never shown") << false << false;
    QTest::newRow("shown alone") << true << false;
    QTest::newRow("shown over a modal dialog") << true << true;
}

void tst_PopInfoTeardown::releasedBeforeTeardown()
{
    QFETCH(bool, bShow);
    QFETCH(bool, bOverModal);

    static int s_argc = 1;
    static char s_arg0[] = "tst_popinfo_teardown";
    static char* s_argv[] = {s_arg0, nullptr};
    auto pApp = std::make_unique<QApplication>(s_argc, s_argv);

    // A modal dialog over a main window, as the import dialog is shown.
    auto pMain = std::make_unique<QWidget>();
    pMain->resize(400, 300);
    pMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(pMain.get()));
    QPointer<QDialog> pModal;
    if (bOverModal) {
        pModal = new QDialog(pMain.get());
        pModal->setWindowModality(Qt::ApplicationModal);
        pModal->open();
        QVERIFY(QTest::qWaitForWindowExposed(pModal.data()));
        QCOMPARE(QApplication::activeModalWidget(), pModal.data());
    }

    QPointer<PopInfo> pInfo = PopInfo::GetInstance();
    bool bDestroyed = false;
    bool bAppClosing = true;
    connect(pInfo.data(), &QObject::destroyed, [&] {
        bDestroyed = true;
        bAppClosing = QCoreApplication::closingDown();
    });
    if (bShow) {
        pInfo->ShowMsg(PopMsg(PopMsg::Kind::Failure, QStringLiteral("Import failed.")));
        pInfo->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("Queued notice.")));
        QVERIFY(QTest::qWaitForWindowExposed(pInfo.data()));
        QVERIFY(pInfo->isVisible());
        QCOMPARE(pInfo->GetQueueSize(), 1);
    }
    QApplication::processEvents();
    if (pModal) {
        pModal->reject();
        delete pModal.data();
    }
    QVERIFY(!bDestroyed);
    // The notice is still on screen when the application ends.
    QCOMPARE(pInfo->isVisible(), bShow);

    pMain.reset();
    pApp.reset();

    QVERIFY(bDestroyed);
    QVERIFY(pInfo.isNull());
    // Released while the application still ran its window bookkeeping.
    QVERIFY(!bAppClosing);
}

QTEST_APPLESS_MAIN(tst_PopInfoTeardown)
#include "tst_popinfo_teardown.moc"
