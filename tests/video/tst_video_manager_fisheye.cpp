// The fisheye mode panel: mount and display choices, the buttons each mount
// offers, the signal it sends, moving it by its title bar.

#include "video/fisheye_ex.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives a CFisheyeEx panel through its public calls and simulated mouse clicks, then checks its
// stored modes, its drawn selection and the signal it sends. Test slots ending in _data fill a
// table, and QtTest runs the slot of the same base name once per row. Each run builds a new panel,
// so no state passes between rows. Two static helpers reduce the display row to column numbers,
// which the tests compare with what they expect.
Q_DECLARE_METATYPE(FISHEYE_FIX_MODE_E)
Q_DECLARE_METATYPE(FISHEYE_PTZ_MODE_E)

class TestFisheyeEx : public QObject
{
    Q_OBJECT

private:
    // Columns of the display buttons that are not hidden.
    static QList<int> VisibleColumns(const CFisheyeEx& oPanel)
    {
        QList<int> lst;
        for (int i = 0; i < CFisheyeEx::DISPLAY_BUTTONS; ++i)
        {
            // isHidden() is true only for a button hidden itself, whereas isVisible() would also
            // be false while the panel is not shown. This lets construction() count buttons on a
            // panel that never appears.
            if (!oPanel.DisplayButton(i)->isHidden())
                lst << i;
        }
        return lst;
    }

    // Returns how many display buttons are drawn selected and stores the last such column in
    // pColumn. With none selected, pColumn keeps its old value, so callers check that the count is
    // 1 before they use the column.
    static int SelectedColumns(const CFisheyeEx& oPanel, int* pColumn)
    {
        int n = 0;
        for (int i = 0; i < CFisheyeEx::DISPLAY_BUTTONS; ++i)
        {
            if (CFisheyeEx::IsDrawnSelected(oPanel.DisplayButton(i)))
            {
                ++n;
                *pColumn = i;
            }
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, so both enum types must be registered
        // before a spy records fisheye_fixptzmode.
        qRegisterMetaType<FISHEYE_FIX_MODE_E>("FISHEYE_FIX_MODE_E");
        qRegisterMetaType<FISHEYE_PTZ_MODE_E>("FISHEYE_PTZ_MODE_E");
    }

    void construction()
    {
        CFisheyeEx oPanel;
        QCOMPARE(oPanel.objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(oPanel.windowTitle(), QStringLiteral("Fisheye Mode"));
        QVERIFY(oPanel.testAttribute(Qt::WA_NativeWindow));
        QVERIFY(oPanel.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(oPanel.windowFlags() & Qt::FramelessWindowHint);
        // The pane stays -1 and the title a single space until SetTitle() is called.
        QCOMPARE(oPanel.GetPane(), -1);
        QCOMPARE(oPanel.GetTitle(), QStringLiteral(" "));
        QVERIFY(!oPanel.IsOpen());
        QCOMPARE(oPanel.GetFixMode(), 0);
        QCOMPARE(oPanel.GetPtzMode(), 0);
        QVERIFY(CFisheyeEx::IsDrawnSelected(oPanel.MountButton(FISHEYE_MOUNT_CEILING)));
        QVERIFY(!CFisheyeEx::IsDrawnSelected(oPanel.MountButton(FISHEYE_MOUNT_WALL)));
        int nCol = -1;
        QCOMPARE(SelectedColumns(oPanel, &nCol), 1);
        QCOMPARE(nCol, 0);
        QCOMPARE(VisibleColumns(oPanel), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        // Every button is a 40 x 40 picture button without text.
        for (int i = 0; i < CFisheyeEx::DISPLAY_BUTTONS; ++i)
        {
            QPushButton* pBtn = oPanel.DisplayButton(i);
            QCOMPARE(pBtn->size(), QSize(40, 40));
            QVERIFY(pBtn->text().isEmpty());
            QVERIFY(!pBtn->toolTip().isEmpty());
            QVERIFY(!pBtn->styleSheet().isEmpty());
        }
        QCOMPARE(oPanel.DisplayButton(4)->toolTip(), QStringLiteral("Fisheye + 4PTZ"));
        QCOMPARE(oPanel.MountButton(FISHEYE_MOUNT_DESKTOP)->toolTip(), QStringLiteral("Desktop"));
    }

    void choices_data()
    {
        QTest::addColumn<int>("startFix");
        QTest::addColumn<int>("startPtz");
        QTest::addColumn<QString>("button");
        // The flag is 1 in the rows that end in a display mode other than 0, and 0 in those that
        // end in mode 0.
        QTest::addColumn<QString>("signal");     // "pane,fix,ptz,flag" or empty
        QTest::addColumn<int>("fix");
        QTest::addColumn<int>("ptz");

        // Changing the mount drops the display mode: from mount 0 with mode 3, a click on wall
        // gives mount 2 with mode 0, sent for pane 4 as "4,2,0,0".
        QTest::newRow("wall from 360+6PTZ") << 0 << 3 << "btnWall" << "4,2,0,0" << 2 << 0;
        QTest::newRow("desktop") << 0 << 0 << "btnTable" << "4,1,0,0" << 1 << 0;
        // Clicking the choice already in force sends nothing and keeps both modes, here wall with
        // mode 10.
        QTest::newRow("same mount") << 2 << 10 << "btnWall" << "" << 2 << 10;
        QTest::newRow("same mode") << 0 << 7 << "btnFish_LEFT_4PTZ" << "" << 0 << 7;
        QTest::newRow("fisheye + 4PTZ") << 0 << 0 << "btnFish_LEFT_4PTZ" << "4,0,7,1" << 0 << 7;
        QTest::newRow("original image") << 1 << 8 << "btnOriginal" << "4,1,0,0" << 1 << 0;
        QTest::newRow("180") << 0 << 0 << "btn180" << "4,0,1,1" << 0 << 1;
        QTest::newRow("panorama + 8PTZ") << 2 << 0 << "btnPr_8PTZ" << "4,2,12,1" << 2 << 12;
    }

    void choices()
    {
        QFETCH(int, startFix);
        QFETCH(int, startPtz);
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(int, fix);
        QFETCH(int, ptz);

        CFisheyeEx oPanel;
        // The pane number given here comes back as the first signal argument, hence the leading 4
        // in each expected string.
        oPanel.SetTitle(4, QStringLiteral("Fisheye 1"));
        oPanel.SetModes(startFix, startPtz);
        oPanel.show();
        QSignalSpy oSpy(&oPanel, &CFisheyeEx::fisheye_fixptzmode);
        QPushButton* pBtn = oPanel.findChild<QPushButton*>(button);
        QVERIFY(pBtn);
        QTest::mouseClick(pBtn, Qt::LeftButton);
        if (signal.isEmpty())
        {
            QCOMPARE(oSpy.count(), 0);
        }
        else
        {
            QCOMPARE(oSpy.count(), 1);
            const QList<QVariant> lst = oSpy.first();
            // Joins the four arguments into the form used by the table, so one comparison covers
            // them all and a failure prints the whole signal.
            const QString strGot = QStringLiteral("%1,%2,%3,%4")
                                       .arg(lst.at(0).toInt())
                                       .arg(static_cast<int>(lst.at(1).value<FISHEYE_FIX_MODE_E>()))
                                       .arg(static_cast<int>(lst.at(2).value<FISHEYE_PTZ_MODE_E>()))
                                       .arg(lst.at(3).toBool() ? 1 : 0);
            QCOMPARE(strGot, signal);
        }
        QCOMPARE(oPanel.GetFixMode(), fix);
        QCOMPARE(oPanel.GetPtzMode(), ptz);
        int nCol = -1;
        QCOMPARE(SelectedColumns(oPanel, &nCol), 1);
        // A column is not a mode number: column 4 has the tooltip "Fisheye + 4PTZ", yet that
        // choice is mode 7. DisplayMode() translates before the comparison.
        QCOMPARE(CFisheyeEx::DisplayMode(nCol), ptz);
        QVERIFY(CFisheyeEx::IsDrawnSelected(oPanel.MountButton(fix)));
    }

    void buttonsPerMount_data()
    {
        QTest::addColumn<int>("fix");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("ceiling") << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("desktop") << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("wall") << 2 << QList<int>{0, 7, 8, 9, 10};
        // A mount number outside the three known ones leaves only column 0, which the other mounts
        // offer too.
        QTest::newRow("unknown") << 5 << QList<int>{0};
    }

    void buttonsPerMount()
    {
        QFETCH(int, fix);
        QFETCH(QList<int>, columns);
        CFisheyeEx oPanel;
        oPanel.show();
        QSignalSpy oSpy(&oPanel, &CFisheyeEx::fisheye_fixptzmode);
        oPanel.SetModes(fix, 0);
        QCOMPARE(VisibleColumns(oPanel), columns);
        // SetModes() changes the panel silently; only a user's click sends the signal.
        QCOMPARE(oSpy.count(), 0);
        // The panel fits what it shows.
        QTRY_COMPARE(oPanel.size(), oPanel.sizeHint());
    }

    void setModesWallPanorama()
    {
        CFisheyeEx oPanel;
        QSignalSpy oSpy(&oPanel, &CFisheyeEx::fisheye_fixptzmode);
        oPanel.SetModes(2, 10);
        QCOMPARE(oSpy.count(), 0);
        QVERIFY(CFisheyeEx::IsDrawnSelected(oPanel.MountButton(FISHEYE_MOUNT_WALL)));
        QVERIFY(!CFisheyeEx::IsDrawnSelected(oPanel.MountButton(FISHEYE_MOUNT_CEILING)));
        QVERIFY(CFisheyeEx::IsDrawnSelected(oPanel.findChild<QPushButton*>(QStringLiteral("btnPr_3PTZ"))));
        int nCol = -1;
        QCOMPARE(SelectedColumns(oPanel, &nCol), 1);
        // A mode without a button leaves the whole row unselected.
        oPanel.SetModes(0, 5);
        QCOMPARE(SelectedColumns(oPanel, &nCol), 0);
    }

    void closeKeepsModes()
    {
        CFisheyeEx oPanel;
        oPanel.SetModes(1, 8);
        // The open flag and the widget's visibility are set separately, and the close button must
        // clear both.
        oPanel.SetOpen(true);
        oPanel.show();
        QTest::mouseClick(oPanel.findChild<QPushButton*>(QStringLiteral("CloseBtn4")), Qt::LeftButton);
        QVERIFY(!oPanel.IsOpen());
        QVERIFY(oPanel.isHidden());
        QCOMPARE(oPanel.GetFixMode(), 1);
        QCOMPARE(oPanel.GetPtzMode(), 8);
    }

    void dragByTitle_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("moves");
        QTest::newRow("name label") << "labName" << true;
        QTest::newRow("close button") << "CloseBtn4" << false;
        QTest::newRow("body") << "widget" << false;
    }

    void dragByTitle()
    {
        QFETCH(QString, child);
        QFETCH(bool, moves);
        QWidget oPage;
        oPage.resize(900, 600);
        CFisheyeEx* pPanel = new CFisheyeEx;
        // Setting a parent makes the panel a child widget, so pos() is relative to the page and no
        // window manager interferes. It also resets the position and hides the panel, so move()
        // and show() must follow. The page then owns the panel and deletes it.
        pPanel->setParent(&oPage);
        pPanel->move(50, 60);
        oPage.show();
        pPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPage));
        QWidget* pChild = pPanel->findChild<QWidget*>(child);
        QVERIFY(pChild);
        // On children wider than 20 pixels the press lands 5 left of the centre; narrower ones are
        // pressed at the centre itself.
        const QPoint oStart = pChild->rect().center() + QPoint(pChild->width() > 20 ? -5 : 0, 0);
        const QPoint oBefore = pPanel->pos();
        QTest::mousePress(pChild, Qt::LeftButton, Qt::NoModifier, oStart);
        // A drag's move event has no button of its own but reports the left one as held. The
        // global point is worked out before the panel moves.
        QMouseEvent oMove(QEvent::MouseMove, oStart + QPoint(30, 20), pChild->mapToGlobal(oStart + QPoint(30, 20)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pChild, &oMove);
        // If the panel has moved, this local point lies a further 30, 20 away on screen, so the
        // check below also shows that the release adds no movement.
        QTest::mouseRelease(pChild, Qt::LeftButton, Qt::NoModifier, oStart + QPoint(30, 20));
        if (moves)
            QCOMPARE(pPanel->pos(), oBefore + QPoint(30, 20));
        else
            QCOMPARE(pPanel->pos(), oBefore);
    }
};

// Creates the application object that widgets need and runs the slots. The moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFisheyeEx)
#include "tst_video_manager_fisheye.moc"
