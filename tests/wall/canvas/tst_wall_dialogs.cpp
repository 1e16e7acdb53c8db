// The custom split dialog, the window coordinates dialog and the preview
// frame: preset values, input ranges and their narrowing, the rectangle
// reported on every change, the checks of OK with their notices, and the
// frame's border and placement.

#include "wall/canvas/customwall.h"
#include "wall/canvas/wall_customgrid.h"
#include "wall/canvas/wall_customscreen.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screeninfo.h"
#include "widgets/inputs/customedit.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The notices are compared as complete lists of texts, so a changed wording, a second notice or an
// unexpected one fails the tests.
const QString INCOMPLETE = QStringLiteral("Please complete the settings.");
const QString OUT_OF_RANGE = QStringLiteral("Width/height exceeds the range.");
const QString EMPTY_ROW_COL = QStringLiteral("The row or column cannot be empty.");

// Looks the field up by object name, at any depth in the dialog. The names are part of what the
// tests rely on, so renaming a field in a dialog means changing it here.
CustomEdit* Edit(QWidget* pDlg, const char* pszName)
{
    return pDlg->findChild<CustomEdit*>(QLatin1String(pszName));
}

QPushButton* Button(QWidget* pDlg, const char* pszName)
{
    return pDlg->findChild<QPushButton*>(QLatin1String(pszName));
}

// The range a number field accepts.
QPair<quint64, quint64> RangeOf(CustomEdit* pEdit)
{
    return qMakePair(pEdit->GetLowerBound(), pEdit->GetUpperBound());
}

// Types a value key by key and finishes the entry as leaving the field
// does (Return would also press the dialog's default button).
void Type(CustomEdit* pEdit, const QString& strText)
{
    // Goes through key events because setText skips the validator. Each key is accepted or refused
    // by itself, and a refused one leaves the text typed so far: 15 against a limit of 12 ends as
    // 1.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, strText);
    emit pEdit->editingFinished();
}

// Besides being shorter, the name keeps the comma of the template arguments out of macros such as
// QFETCH, which would read it as an argument separator.
typedef QPair<quint64, quint64> Range;

} // namespace

// One service run covers all the tests, while each test builds its own dialog or frame, so no
// field text carries over from one to the next.
class tst_WallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void customWallPresets();
    void customWallOk_data();
    void customWallOk();
    void customWallLimitDigits();
    void customWallCancel();

    void screenInfoRanges();
    void screenInfoNarrowsSize_data();
    void screenInfoNarrowsSize();
    void screenInfoOk_data();
    void screenInfoOk();
    void screenInfoSetRectRounds();
    void screenInfoReportsArea();
    void screenInfoSmallWall();

    void previewFrameCreatedHidden();
    void previewFrameBorder();
    void previewFrameShowOnTop();

private:
    // The defaults are a smallest window of 480 x 270 on a wall of 3840 x 2160. The expected
    // ranges further down are worked out from these four numbers, so changing one changes those
    // too.
    std::unique_ptr<WallScreenInfo> MakeScreenInfo(int nMinW = 480, int nMinH = 270, int nWallW = 3840,
                                                   int nWallH = 2160);
    wall_test::DemoService m_oDemo;
};

void tst_WallDialogs::initTestCase()
{
    // The canvas registers with the service.
    QCOMPARE(m_oDemo.Start(), 0);
}

void tst_WallDialogs::cleanupTestCase()
{
    m_oDemo.Stop();
}

void tst_WallDialogs::customWallPresets()
{
    // A wall of 4 columns and 3 rows.
    CustomWall oDlg(3, 4, 16, 24);
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Custom"));
    QCOMPARE(Edit(&oDlg, "oRow")->text(), QStringLiteral("3"));
    QCOMPARE(Edit(&oDlg, "oCol")->text(), QStringLiteral("4"));
    QCOMPARE(RangeOf(Edit(&oDlg, "oRow")), Range(1, 16));
    QCOMPARE(RangeOf(Edit(&oDlg, "oCol")), Range(1, 24));
    QVERIFY(Button(&oDlg, "btnOk")->isDefault());
    QCOMPARE(Button(&oDlg, "btnOk")->text(), QStringLiteral("OK"));
    QVERIFY(!(oDlg.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void tst_WallDialogs::customWallOk_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("cols");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("both") << QStringLiteral("2") << QStringLiteral("5") << true;
    QTest::newRow("no columns") << QStringLiteral("2") << QString() << false;
    QTest::newRow("no rows") << QString() << QStringLiteral("5") << false;
}

void tst_WallDialogs::customWallOk()
{
    QFETCH(QString, rows);
    QFETCH(QString, cols);
    QFETCH(bool, accepted);

    test_notices::Notices oNotices;
    CustomWall oDlg(3, 4, 8, 8);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    // Set directly and not typed, so that an empty text reaches the OK check as it is.
    Edit(&oDlg, "oRow")->setText(rows);
    Edit(&oDlg, "oCol")->setText(cols);
    QTest::mouseClick(Button(&oDlg, "btnOk"), Qt::LeftButton);

    // A dialog's result starts as Rejected, so a refused OK leaves it unchanged. The dialog must
    // also stay open with its notice, so that the entry can be completed.
    QCOMPARE(oDlg.result() == QDialog::Accepted, accepted);
    QCOMPARE(oDlg.isVisible(), !accepted);
    QCOMPARE(oNotices.Texts(), accepted ? QStringList() : QStringList{EMPTY_ROW_COL});
    if (accepted) {
        int nRows = 0;
        int nCols = 0;
        oDlg.GetValues(&nRows, &nCols);
        QCOMPARE(nRows, rows.toInt());
        QCOMPARE(nCols, cols.toInt());
    }
}

void tst_WallDialogs::customWallLimitDigits()
{
    // A limit of 8 allows one digit.
    CustomWall oDlg(3, 4, 8, 12);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    // The 1 is taken and the 0 refused, because a limit of 8 leaves room for one digit.
    Type(Edit(&oDlg, "oRow"), QStringLiteral("10"));
    QCOMPARE(Edit(&oDlg, "oRow")->text(), QStringLiteral("1"));
    // Two digits where the limit has two; a key that goes above it is
    // refused.
    Type(Edit(&oDlg, "oCol"), QStringLiteral("11"));
    QCOMPARE(Edit(&oDlg, "oCol")->text(), QStringLiteral("11"));
    // The 1 fits, but the 5 would make 15, above the limit of 12.
    Type(Edit(&oDlg, "oCol"), QStringLiteral("15"));
    QCOMPARE(Edit(&oDlg, "oCol")->text(), QStringLiteral("1"));
}

void tst_WallDialogs::customWallCancel()
{
    CustomWall oDlg(3, 4, 8, 8);
    oDlg.show();
    QTest::mouseClick(Button(&oDlg, "btnCancel"), Qt::LeftButton);
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
    // Rejected is also the result of a dialog nobody has answered, so only the closed window shows
    // that Cancel worked.
    QVERIFY(!oDlg.isVisible());
}

std::unique_ptr<WallScreenInfo> tst_WallDialogs::MakeScreenInfo(int nMinW, int nMinH, int nWallW, int nWallH)
{
    // The constructor takes pointers, here to this function's own parameters. They are gone once
    // it returns, so the dialog has to read the values while it is being constructed and must not
    // keep the pointers.
    std::unique_ptr<WallScreenInfo> pDlg(new WallScreenInfo(&nMinW, &nMinH, &nWallW, &nWallH, nullptr));
    pDlg->show();
    return pDlg;
}

void tst_WallDialogs::screenInfoRanges()
{
    auto pDlg = MakeScreenInfo();
    QCOMPARE(pDlg->windowTitle(), QStringLiteral("Window Configuration"));
    QVERIFY(!pDlg->CanMaximize());
    // The largest position still leaves room for the smallest window: 3840 - 480 = 3360 across and
    // 2160 - 270 = 1890 down. The sizes run from that smallest window to the whole wall.
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_X")), Range(0, 3360));
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_Y")), Range(0, 1890));
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_Width")), Range(480, 3840));
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_Height")), Range(270, 2160));
    QVERIFY(Button(pDlg.get(), "btnOk")->isDefault());
}

void tst_WallDialogs::screenInfoNarrowsSize_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("narrowed");
    QTest::addColumn<Range>("range");

    // A position narrows the upper bound of the matching size to what is left of the wall, and the
    // lower bound stays at the minimum. Here 3840 - 3000 = 840.
    QTest::newRow("x 3000") << QByteArray("edit_X") << QStringLiteral("3000") << QByteArray("edit_Width")
                            << Range(480, 840);
    QTest::newRow("x 0") << QByteArray("edit_X") << QStringLiteral("0") << QByteArray("edit_Width")
                         << Range(480, 3840);
    // Beyond its own limit of 3360 the last digit is refused: x stays 390.
    QTest::newRow("x 3900") << QByteArray("edit_X") << QStringLiteral("3900") << QByteArray("edit_Width")
                            << Range(480, 3450);
    // The same rule downwards: 2160 - 1000 = 1160.
    QTest::newRow("y 1000") << QByteArray("edit_Y") << QStringLiteral("1000") << QByteArray("edit_Height")
                            << Range(270, 1160);
}

void tst_WallDialogs::screenInfoNarrowsSize()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, value);
    QFETCH(QByteArray, narrowed);
    QFETCH(Range, range);

    auto pDlg = MakeScreenInfo();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
    Type(Edit(pDlg.get(), field.constData()), value);
    QCOMPARE(RangeOf(Edit(pDlg.get(), narrowed.constData())), range);
}

void tst_WallDialogs::screenInfoOk_data()
{
    // A row may have up to six entries. The fifth and sixth go to x and y again, so a position can
    // be typed after the sizes.
    QTest::addColumn<QStringList>("typed");     // x, y, width, height in typing order below
    QTest::addColumn<QString>("notice");        // empty: accepted

    // 3000 + 840 = 3840, so the window ends exactly on the wall's edge, which is still allowed.
    // The width is typed after x and so has to fit the narrowed range as well.
    QTest::newRow("right edge on the wall's edge") << QStringList{"3000", "0", "840", "2160"} << QString();
    QTest::newRow("whole wall") << QStringList{"0", "0", "3840", "2160"} << QString();
    QTest::newRow("height missing") << QStringList{"0", "0", "840", ""} << INCOMPLETE;
    QTest::newRow("x missing") << QStringList{"", "0", "840", "500"} << INCOMPLETE;
    // Width typed first, then x: the width keeps its text.
    QTest::newRow("width then x") << QStringList{"", "0", "3840", "500", "100"} << OUT_OF_RANGE;
    // The same downwards: 10 + 2160 = 2170 is more than 2160.
    QTest::newRow("height then y") << QStringList{"0", "", "500", "2160", "", "10"} << OUT_OF_RANGE;
}

void tst_WallDialogs::screenInfoOk()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, notice);

    test_notices::Notices oNotices;
    auto pDlg = MakeScreenInfo();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
    // The position in this table is the position in the row's list; the last two names return to
    // the fields that were left empty at first.
    const char* lstField[] = {"edit_X", "edit_Y", "edit_Width", "edit_Height", "edit_X", "edit_Y"};
    for (int n = 0; n < typed.size(); ++n) {
        // An empty entry leaves its field untouched, which is how the rows with a missing value
        // keep it empty.
        if (!typed.at(n).isEmpty())
            Type(Edit(pDlg.get(), lstField[n]), typed.at(n));
    }
    QTest::mouseClick(Button(pDlg.get(), "btnOk"), Qt::LeftButton);

    const bool bAccepted = notice.isEmpty();
    QCOMPARE(pDlg->result() == QDialog::Accepted, bAccepted);
    QCOMPARE(pDlg->isVisible(), !bAccepted);
    QCOMPARE(oNotices.Texts(), bAccepted ? QStringList() : QStringList{notice});
    if (bAccepted) {
        QRectF oRect;
        pDlg->GetRect(oRect);
        // Reached only by accepted rows, whose first four entries are all filled in, so each toInt
        // gives the typed number.
        QCOMPARE(oRect, QRectF(typed.at(0).toInt(), typed.at(1).toInt(), typed.at(2).toInt(), typed.at(3).toInt()));
    }
}

void tst_WallDialogs::screenInfoSetRectRounds()
{
    auto pDlg = MakeScreenInfo();
    // Fractions are rounded to the nearest whole number, with halves going up: 10.5 gives 11 and
    // 959.5 gives 960, while 100.4 and 539.49 go down to 100 and 539. GetRect returns the rounded
    // numbers.
    pDlg->SetRect(QRectF(100.4, 10.5, 959.5, 539.49));
    QCOMPARE(Edit(pDlg.get(), "edit_X")->text(), QStringLiteral("100"));
    QCOMPARE(Edit(pDlg.get(), "edit_Y")->text(), QStringLiteral("11"));
    QCOMPARE(Edit(pDlg.get(), "edit_Width")->text(), QStringLiteral("960"));
    QCOMPARE(Edit(pDlg.get(), "edit_Height")->text(), QStringLiteral("539"));
    QRectF oRect;
    pDlg->GetRect(oRect);
    QCOMPARE(oRect, QRectF(100, 11, 960, 539));
}

void tst_WallDialogs::screenInfoReportsArea()
{
    auto pDlg = MakeScreenInfo();
    QList<QRect> lstArea;
    // The signal passes the rectangle by reference, so the list stores a copy of each report.
    connect(pDlg.get(), &WallScreenInfo::sig_AreaChanged, this, [&](QRect& oArea) { lstArea << oArea; });

    pDlg->SetRect(QRectF(100, 200, 960, 540));
    // SetRect fills the four fields one after the other and each change is reported, so one call
    // gives four signals. Only the last one can carry the real rectangle.
    QCOMPARE(lstArea.size(), 4);
    // Until all four are there: one pixel at the origin.
    QCOMPARE(lstArea.at(0), QRect(0, 0, 1, 1));
    QCOMPARE(lstArea.at(2), QRect(0, 0, 1, 1));
    QCOMPARE(lstArea.at(3), QRect(100, 200, 960, 540));

    lstArea.clear();
    Edit(pDlg.get(), "edit_Width")->clear();
    // Emptying one field is enough to fall back to the placeholder, and it is reported once.
    QCOMPARE(lstArea, QList<QRect>{QRect(0, 0, 1, 1)});
    Edit(pDlg.get(), "edit_Width")->setText(QStringLiteral("1280"));
    // Only the last report counts here. Once the width is back, the other three fields still hold
    // their values, so the rectangle is whole again.
    QCOMPARE(lstArea.last(), QRect(100, 200, 1280, 540));
    Edit(pDlg.get(), "edit_Y")->setText(QStringLiteral("0"));
    QCOMPARE(lstArea.last(), QRect(100, 0, 1280, 540));
}

void tst_WallDialogs::screenInfoSmallWall()
{
    // A wall narrower than the minimum window (or of unknown size) gives
    // empty ranges, not wrapped-around ones.
    auto pDlg = MakeScreenInfo(480, 270, 0, 0);
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_X")), Range(0, 0));
    QCOMPARE(RangeOf(Edit(pDlg.get(), "edit_Y")), Range(0, 0));
    test_notices::Notices oNotices;
    // All four fields are filled, so the check for missing values passes. The 480 x 270 window is
    // then refused because it is larger than the 0 x 0 wall.
    pDlg->SetRect(QRectF(0, 0, 480, 270));
    QTest::mouseClick(Button(pDlg.get(), "btnOk"), Qt::LeftButton);
    QVERIFY(pDlg->result() != QDialog::Accepted);
    QCOMPARE(oNotices.Texts(), QStringList{OUT_OF_RANGE});
}

void tst_WallDialogs::previewFrameCreatedHidden()
{
    // Declared outside the inner block so that it outlives the canvas. It turns null once the
    // frame is destroyed, which shows that the canvas takes its frame with it.
    QPointer<WallCustomScreen> pPreview;
    {
        WallScene oCanvas(false);
        oCanvas.show();
        const QList<WallCustomScreen*> lstPreview = oCanvas.findChildren<WallCustomScreen*>();
        QCOMPARE(lstPreview.size(), 1);
        pPreview = lstPreview.first();
        // Showing a parent shows its children too unless they were hidden explicitly, so the frame
        // must have been hidden before the canvas was shown.
        QVERIFY(!pPreview->isVisible());
        QCOMPARE(pPreview->parentWidget(), &oCanvas);
    }
    QVERIFY(pPreview.isNull());
}

void tst_WallDialogs::previewFrameBorder()
{
    QWidget oParent;
    oParent.resize(400, 300);
    // Owned by the parent widget, which deletes it at the end of the test.
    auto* pPreview = new WallCustomScreen(&oParent);
    QCOMPARE(pPreview->objectName(), QStringLiteral("WallCustomScreen"));
    QVERIFY(pPreview->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(pPreview->testAttribute(Qt::WA_TranslucentBackground));
    auto* pGrid = pPreview->findChild<WallCustomGrid*>(QStringLiteral("frame"));
    QVERIFY(pGrid);
    QCOMPARE(pGrid->frameShape(), QFrame::NoFrame);

    pPreview->setGeometry(20, 30, 120, 80);
    oParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oParent));
    // grab renders the widget itself and not the screen behind it, so the alpha of the middle can
    // be tested. The conversion fixes the pixel format for that.
    QImage oShot = pPreview->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(oShot.size(), QSize(120, 80));
    const QRgb white = qRgba(255, 255, 255, 255);
    // The points touch all four sides at the outermost pixel. In a 120 x 80 frame the last column
    // is 119 and the last row 79, so a border drawn one pixel too far out would miss them.
    for (const QPoint& pt : {QPoint(0, 0), QPoint(60, 0), QPoint(119, 40), QPoint(60, 79), QPoint(0, 40),
                             QPoint(119, 79)})
        QCOMPARE(oShot.pixel(pt), white);
    // Only the border shows.
    QVERIFY(oShot.pixel(60, 40) != white);
    QVERIFY(qAlpha(oShot.pixel(60, 40)) < 255);
    // The grid fills the frame and remembers its place in the frame's coordinates, so the position
    // 20, 30 in the parent does not appear.
    QCOMPARE(pGrid->LastGeometry(), QRect(0, 0, 120, 80));
}

void tst_WallDialogs::previewFrameShowOnTop()
{
    QWidget oParent;
    oParent.resize(400, 300);
    auto* pPreview = new WallCustomScreen(&oParent);
    // Created after the frame and as large as the parent, so it covers the frame until ShowOnTop
    // raises it.
    auto* pSibling = new QWidget(&oParent);
    pSibling->setGeometry(0, 0, 400, 300);
    oParent.show();

    pPreview->move(40, 50);
    pPreview->resize(100, 60);
    QCOMPARE(pPreview->LastGeometry(), QRect(40, 50, 100, 60));
    pPreview->move(70, 70);     // a move alone is not remembered
    QCOMPARE(pPreview->LastGeometry(), QRect(40, 50, 100, 60));
    // A resize remembers the position as well as the size, which is why the earlier move to 70, 70
    // appears only now.
    pPreview->resize(110, 61);
    QCOMPARE(pPreview->LastGeometry(), QRect(70, 70, 110, 61));

    // Moves the frame away from the remembered place, so the geometry check below proves that
    // ShowOnTop puts it back.
    pPreview->move(0, 0);
    pPreview->ShowOnTop();
    QVERIFY(pPreview->isVisible());
    QCOMPARE(pPreview->geometry(), QRect(70, 70, 110, 61));
    QVERIFY(!(pPreview->windowState() & Qt::WindowMinimized));
    // Above its sibling.
    QCOMPARE(oParent.childAt(80, 80) == pSibling, false);
    const QObjectList& lstChild = oParent.children();
    // Qt keeps child widgets in stacking order and raising one moves it to the end of the list, so
    // a higher index means further up.
    QVERIFY(lstChild.indexOf(pPreview) > lstChild.indexOf(pSibling));
}

QTEST_MAIN(tst_WallDialogs)
#include "tst_wall_dialogs.moc"
