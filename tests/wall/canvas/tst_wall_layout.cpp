// The bar under the screen grid: which of its four icon buttons it shows and
// enables in bind mode and in splice mode, and its look before any mode.

#include "wall/canvas/wall_layout.h"

#include "tests/shot_util.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

class tst_WallLayout : public QObject
{
    Q_OBJECT

private:
    // "U", "B", "S", "X" for each visible button (unbind, bind all, splice,
    // unsplice), lower case when it is disabled, in bar order.
    static QString Shown(WallLayout& oBar)
    {
        QString strShown;
        const QList<QPair<QPushButton*, QChar>> lst = {{oBar.GetUnbindButton(), QLatin1Char('U')},
                                                        {oBar.GetBindAllButton(), QLatin1Char('B')},
                                                        {oBar.GetSpliceButton(), QLatin1Char('S')},
                                                        {oBar.GetUnspliceButton(), QLatin1Char('X')}};
        for (const auto& entry : lst)
        {
            if (entry.first->isVisibleTo(&oBar))
                strShown += entry.first->isEnabled() ? entry.second : entry.second.toLower();
        }
        return strShown;
    }

private slots:
    void form()
    {
        WallLayout oBar;
        oBar.resize(671, 40);
        oBar.show();
        QCOMPARE(oBar.objectName(), QStringLiteral("walllayout_background"));
        QCOMPARE(oBar.height(), 40);
        QCOMPARE(oBar.maximumHeight(), 40);
        QVERIFY(oBar.findChild<QFrame*>(QStringLiteral("walllayout_background")));
        // The style sheet draws the buttons by these names; tool tips say what they do.
        QCOMPARE(oBar.GetUnbindButton()->objectName(), QStringLiteral("Unbind"));
        QCOMPARE(oBar.GetBindAllButton()->objectName(), QStringLiteral("BindAll"));
        QCOMPARE(oBar.GetSpliceButton()->objectName(), QStringLiteral("splice"));
        QCOMPARE(oBar.GetUnspliceButton()->objectName(), QStringLiteral("unsplice"));
        QCOMPARE(oBar.GetUnbindButton()->toolTip(), QStringLiteral("Unbind All"));
        QCOMPARE(oBar.GetBindAllButton()->toolTip(), QStringLiteral("Bind All"));
        QCOMPARE(oBar.GetSpliceButton()->toolTip(), QStringLiteral("Splice"));
        QCOMPARE(oBar.GetUnspliceButton()->toolTip(), QStringLiteral("Unsplice"));
        QVERIFY(oBar.GetUnbindButton()->text().isEmpty());
        // Before a mode is set every button shows.
        QCOMPARE(Shown(oBar), QStringLiteral("UBSX"));
    }

    // Bind mode: exactly unbind and bind all, side by side from the left
    // margin of 10 pixels, whatever splice state came before.
    void bindMode()
    {
        WallLayout oBar;
        oBar.resize(671, 40);
        oBar.show();
        oBar.SetSpliceState(true, false, false);
        oBar.SetBindMode();
        QCoreApplication::processEvents();
        QCOMPARE(Shown(oBar), QStringLiteral("UB"));
        QCOMPARE(oBar.GetUnbindButton()->x(), 10);
        QCOMPARE(oBar.GetBindAllButton()->x(), oBar.GetUnbindButton()->geometry().right() + 1);
    }

    void spliceState_data()
    {
        QTest::addColumn<bool>("bShow");
        QTest::addColumn<bool>("bSpliced");
        QTest::addColumn<bool>("bEnable");
        QTest::addColumn<QString>("strShown");

        QTest::newRow("one unspliced screen") << true << false << false << QStringLiteral("s");
        QTest::newRow("two screens") << true << false << true << QStringLiteral("S");
        QTest::newRow("one spliced screen") << true << true << true << QStringLiteral("X");
        QTest::newRow("cannot splice") << false << false << true << QString();
        QTest::newRow("cannot splice, spliced asked") << false << true << true << QString();
    }

    void spliceState()
    {
        QFETCH(bool, bShow);
        QFETCH(bool, bSpliced);
        QFETCH(bool, bEnable);
        QFETCH(QString, strShown);

        WallLayout oBar;
        oBar.show();
        oBar.SetBindMode();
        oBar.SetSpliceState(bShow, bSpliced, bEnable);
        QCOMPARE(Shown(oBar), strShown);
    }

    // The application style sheet gives every icon button a picture: the
    // icon's light strokes show on the button, not a blank box.
    void iconsFromStyleSheet_data()
    {
        QTest::addColumn<int>("nButton");
        QTest::newRow("unbind all") << 0;
        QTest::newRow("bind all") << 1;
        QTest::newRow("splice") << 2;
        QTest::newRow("unsplice") << 3;
    }

    void iconsFromStyleSheet()
    {
        QFETCH(int, nButton);
        QVERIFY(shot_test::LoadAppStyleSheet());
        WallLayout oBar;
        oBar.resize(671, 40);
        oBar.show();
        QPushButton* pButton = QList<QPushButton*>{oBar.GetUnbindButton(), oBar.GetBindAllButton(),
                                                   oBar.GetSpliceButton(), oBar.GetUnspliceButton()}
                                   .at(nButton);
        QCoreApplication::processEvents();
        const QImage oImage = pButton->grab().toImage();
        qApp->setStyleSheet(QString());
        int nStroke = 0;
        for (int y = 0; y < oImage.height(); ++y)
        {
            for (int x = 0; x < oImage.width(); ++x)
            {
                const QColor c = oImage.pixelColor(x, y);
                if (qAbs(c.red() - 0xD8) < 24 && qAbs(c.green() - 0xDC) < 24 && qAbs(c.blue() - 0xE2) < 24)
                    ++nStroke;
            }
        }
        QVERIFY2(nStroke >= 20, qPrintable(QString::number(nStroke)));
    }

    // Without bShow the enabled states are left as they were.
    void hiddenKeepsEnabledState()
    {
        WallLayout oBar;
        oBar.SetSpliceState(true, false, true);
        oBar.SetSpliceState(false, false, false);
        QVERIFY(oBar.GetSpliceButton()->isEnabled());
        QVERIFY(oBar.GetUnspliceButton()->isEnabled());
        oBar.SetSpliceState(true, true, false);
        QVERIFY(!oBar.GetUnspliceButton()->isEnabled());
        QVERIFY(!oBar.GetSpliceButton()->isEnabled());
    }
};

QTEST_MAIN(tst_WallLayout)
#include "tst_wall_layout.moc"
