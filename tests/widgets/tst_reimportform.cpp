// The import panel and the re-import dialog: each button reaches its own
// signal (and only that one), the dialog relays both, its title bar offers
// no maximise, and the panel paints its ground beneath the picture.

#include "widgets/dialogs/importform.h"
#include "widgets/dialogs/reimportform.h"

#include "framework/dialogtitle.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The panel's two buttons in form order (both carry the style name).
QList<QPushButton*> ImportButtons(QWidget* pForm)
{
    QList<QPushButton*> lst = pForm->findChildren<QPushButton*>(QStringLiteral("ImportButton"));
    // Sorting by x() needs the layout to have placed the buttons, so the form must be shown first.
    // The positions are relative to the parent widget and compare only among siblings.
    std::sort(lst.begin(), lst.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return lst;
}

} // namespace

// There is no shared fixture: each test builds its own widgets on the stack, so the tests do not
// depend on their order.
class tst_ReimportForm : public QObject
{
    Q_OBJECT

private slots:
    void panelForm()
    {
        ImportForm oForm;
        oForm.resize(719, 544);
        oForm.show();
        // Waiting for exposure lets the layout settle before the button positions are sorted and
        // the form is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&oForm));
        const QList<QPushButton*> lstBtn = ImportButtons(&oForm);
        QCOMPARE(lstBtn.size(), 2);
        QCOMPARE(lstBtn.at(0)->text(), QStringLiteral("Local Import"));
        QCOMPARE(lstBtn.at(1)->text(), QStringLiteral("Online Import"));
        auto* pPix = oForm.findChild<QLabel*>(QStringLiteral("labPix"));
        QVERIFY(pPix);
        QVERIFY(pPix->hasScaledContents());
        // This is the size of the picture itself; the label may stretch it to any size because its
        // contents are scaled.
        QCOMPARE(pPix->pixmap(Qt::ReturnByValue).size(), QSize(541, 152));
        // The ground is painted beneath the children, corner to corner.
        const QImage img = oForm.grab().toImage();
        // The two opposite corners show that the ground fills the whole form and not just the area
        // around the picture.
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(20, 21, 27));
        QCOMPARE(QColor(img.pixel(img.width() - 1, img.height() - 1)), QColor(20, 21, 27));
    }

    void choiceReachesItsSignal_data()
    {
        QTest::addColumn<bool>("bDialog");
        QTest::addColumn<int>("nButton");
        QTest::newRow("panel, local") << false << 0;
        QTest::newRow("panel, online") << false << 1;
        QTest::newRow("dialog, local") << true << 0;
        QTest::newRow("dialog, online") << true << 1;
    }

    void choiceReachesItsSignal()
    {
        QFETCH(bool, bDialog);
        QFETCH(int, nButton);
        ReimportForm oDlg;
        ImportForm oPanel;
        // The cast gives both branches the common type QObject*; the two form pointers do not
        // convert to each other.
        QObject* pSender = bDialog ? static_cast<QObject*>(&oDlg) : &oPanel;
        QWidget* pPanel = bDialog ? oDlg.GetImportForm() : &oPanel;
        QVERIFY(pPanel);
        // The string form of the signal is looked up at run time, so one pair of spies serves
        // either sender through a plain QObject pointer.
        QSignalSpy oManual(pSender, SIGNAL(sigManualImport()));
        QSignalSpy oNetwork(pSender, SIGNAL(sigNetworkImport()));
        const QList<QPushButton*> lstBtn = pPanel->findChildren<QPushButton*>(QStringLiteral("ImportButton"));
        QCOMPARE(lstBtn.size(), 2);
        QPushButton* pBtn = nullptr;
        for (QPushButton* p : lstBtn) {
            // The forms are not shown here, so positions are no guide and the button is picked by
            // its text.
            if (p->text() == (nButton == 0 ? QStringLiteral("Local Import") : QStringLiteral("Online Import")))
                pBtn = p;
        }
        QVERIFY(pBtn);
        QTest::mouseClick(pBtn, Qt::LeftButton);
        // Both counts are checked in each row: for the online button the spies must hold 0 and 1,
        // which catches a click that fires both signals.
        QCOMPARE(oManual.count(), nButton == 0 ? 1 : 0);
        QCOMPARE(oNetwork.count(), nButton == 1 ? 1 : 0);
    }

    void dialogForm()
    {
        ReimportForm oDlg;
        QCOMPARE(oDlg.objectName(), QStringLiteral("DialogBK"));
        QCOMPARE(oDlg.windowTitle(), QStringLiteral("ReimportForm"));
        QCOMPARE(oDlg.size(), QSize(425, 285));
        QCOMPARE(oDlg.layout()->contentsMargins(), QMargins(10, 40, 10, 30));
        QCOMPARE(oDlg.GetImportForm()->objectName(), QStringLiteral("importForm"));
        // 16777215 is Qt's default maximum for a widget, meaning the panel has no size limit
        // inside the dialog.
        QCOMPARE(oDlg.GetImportForm()->maximumSize(), QSize(16777215, 16777215));
    }

    void cannotBeMaximised()
    {
        ReimportForm oDlg;
        oDlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
        QVERIFY(!oDlg.CanMaximize());
        // The button is present in the title bar and merely hidden, so the lookup must succeed
        // before its visibility is tested.
        auto* pMax = oDlg.Title()->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
        QVERIFY(pMax);
        QVERIFY(!pMax->isVisible());
        // Taken after exposure, so size changes made while showing do not count.
        const QSize size = oDlg.size();
        // Two routes are tried, the double click on the title bar and the direct call; neither may
        // change the state or the size.
        QTest::mouseDClick(oDlg.Title(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        oDlg.OnMaxWindow();
        QVERIFY(!oDlg.IsMaximized());
        QCOMPARE(oDlg.size(), size);
    }
};

QTEST_MAIN(tst_ReimportForm)
#include "tst_reimportform.moc"
