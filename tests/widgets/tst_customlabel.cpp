/*
 * Drives CustomLabel, a picture label with a hover strip holding a button, through synthetic
 * events and direct calls. The show type decides whether hovering brings up the strip, where the
 * strip sits, and whether its button runs the add dialog or emits sigBtnAddFaceToLibClick. The
 * dialog is replaced before each test by a runner that counts its calls and keeps the last picture
 * in the test object, so no test opens the dialog itself.
 */
#include "widgets/labels/customlabel.h"

#include "tests/message_box_watcher.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The event is delivered directly, before sendEvent returns, so the effect can be checked on the
// next line without a real pointer or an event loop. sendEvent does not take ownership, which is
// why a stack event will do.
void hover(QWidget* pWidget, bool bEnter)
{
    QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class tst_CustomLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showType_data();
    void showType();
    void neverSetIsPlainLabel();
    void bottomEdgeTypesSitOnePixelHigher();
    void buttonByShowType_data();
    void buttonByShowType();
    void emptySnapshotRefused_data();
    void emptySnapshotRefused();
    void typeWithoutStripHidesAShownOne();

private:
    int m_nRuns = 0;
    CPicFile m_lastRun;
};

// Counter and last picture are reset per test because one test object serves all data rows. The
// runner captures this, so it must not outlive the object.
void tst_CustomLabel::init()
{
    m_nRuns = 0;
    m_lastRun = CPicFile();
    CustomLabel::SetAddDialogRunner([this](const CPicFile& snapshot, QWidget*) {
        ++m_nRuns;
        m_lastRun = snapshot;
    });
}

// Drops the runner that captured this; it is held by the class, not by a label.
void tst_CustomLabel::cleanup()
{
    CustomLabel::SetAddDialogRunner(nullptr);
}

void tst_CustomLabel::showType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QPoint>("pos");
    // Declared size 120 x 150, real geometry (10, 20) 120 x 160.
    QTest::newRow("2") << 2 << true << QPoint(0, 110);
    // Types 2 to 4 take the declared height: 150 - 40 gives 110, although the real height is 160.
    QTest::newRow("3") << 3 << true << QPoint(1, 110);
    QTest::newRow("4") << 4 << true << QPoint(1, 110);
    // Types 5 and 6 follow the real geometry: its bottom edge is 20 + 160 - 1 = 179, less the
    // strip height of 40 gives 139.
    QTest::newRow("5") << 5 << true << QPoint(0, 20 + 160 - 1 - 40);
    QTest::newRow("6") << 6 << true << QPoint(0, 20 + 160 - 1 - 40);
    QTest::newRow("1") << 1 << false << QPoint();
    QTest::newRow("0") << 0 << false << QPoint();
    QTest::newRow("7") << 7 << false << QPoint();
    QTest::newRow("-1") << -1 << false << QPoint();
}

void tst_CustomLabel::showType()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(QPoint, pos);
    QWidget parent;
    parent.resize(300, 300);
    auto* pLabel = new CustomLabel(&parent);
    pLabel->setGeometry(10, 20, 120, 160);
    pLabel->SetShowType(type);
    pLabel->SetLabelSize(120, 150);
    // isVisible is true only when the ancestors are shown too, so the parent must be shown before
    // hovering.
    parent.show();
    hover(pLabel, true);
    QCOMPARE(pLabel->AddFaceStrip()->isVisible(), shown);
    if (shown) {
        QCOMPARE(pLabel->AddFaceStrip()->pos(), pos);
        QCOMPARE(pLabel->AddFaceStrip()->size(), QSize(120, 40));
    }
    hover(pLabel, false);
    QVERIFY(!pLabel->AddFaceStrip()->isVisible());
}

// SetShowType is never called here, so this pins the default: hovering shows no strip, yet the
// strip and button exist with the names and tool tip expected of them.
void tst_CustomLabel::neverSetIsPlainLabel()
{
    CustomLabel label;
    label.SetLabelSize(100, 100);
    label.show();
    hover(&label, true);
    QVERIFY(!label.AddFaceStrip()->isVisible());
    QCOMPARE(label.AddFaceButton()->objectName(), QStringLiteral("PicAddSnapToLibBtn"));
    QCOMPARE(label.AddFaceStrip()->objectName(), QStringLiteral("AddFaceToLibWdt"));
    QCOMPARE(label.AddFaceButton()->toolTip(), QStringLiteral("Add To Face Lib"));
}

// Declared and real size are equal and the label sits at y 0, so just the one pixel remains: 90 -
// 40 = 50 for type 2 against 0 + 90 - 1 - 40 = 49 for type 5.
void tst_CustomLabel::bottomEdgeTypesSitOnePixelHigher()
{
    QWidget parent;
    parent.resize(200, 200);
    auto* pLabel = new CustomLabel(&parent);
    pLabel->setGeometry(0, 0, 100, 90);
    pLabel->SetLabelSize(100, 90);
    parent.show();
    pLabel->SetShowType(2);
    hover(pLabel, true);
    const int top2 = pLabel->AddFaceStrip()->y();
    hover(pLabel, false);
    pLabel->SetShowType(5);
    hover(pLabel, true);
    QCOMPARE(pLabel->AddFaceStrip()->y(), top2 - 1);
}

void tst_CustomLabel::buttonByShowType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << true;
    QTest::newRow("5") << 5 << true;
    QTest::newRow("6") << 6 << false;
}

// A click takes exactly one of two routes, so both counts are checked: types 2 to 5 run the dialog
// with the picture set before, type 6 emits the signal instead.
void tst_CustomLabel::buttonByShowType()
{
    QFETCH(int, type);
    QFETCH(bool, dialog);
    CustomLabel label;
    label.SetShowType(type);
    CPicFile pic;
    pic.strFileName = QStringLiteral("face_4294967297.jpg");
    pic.baData = QByteArray("jpeg", 4);
    label.SetPicFile(pic);
    QSignalSpy spy(&label, &CustomLabel::sigBtnAddFaceToLibClick);
    QTest::mouseClick(label.AddFaceButton(), Qt::LeftButton);
    QCOMPARE(m_nRuns, dialog ? 1 : 0);
    QCOMPARE(spy.count(), dialog ? 0 : 1);
    if (dialog) {
        QCOMPARE(m_lastRun.strFileName, pic.strFileName);
        QCOMPARE(m_lastRun.baData, pic.baData);
    }
}

void tst_CustomLabel::emptySnapshotRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("dialog type 3") << 3;
    QTest::newRow("dialog type 5") << 5;
    QTest::newRow("hand-on type 6") << 6;
}

void tst_CustomLabel::emptySnapshotRefused()
{
    // A face still being cut from its scene: nothing empty is handed on,
    // the operator is told, and once the picture is there it goes.
    QFETCH(int, type);
    CustomLabel label;
    label.SetShowType(type);
    QSignalSpy spy(&label, &CustomLabel::sigBtnAddFaceToLibClick);
    MessageBoxWatcher watcher;
    label.slotAddFaceToLib();
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("The face picture is not ready yet. Please try again in a moment.")});
    QCOMPARE(m_nRuns, 0);
    QCOMPARE(spy.count(), 0);
    CPicFile pic;
    pic.strFileName = QStringLiteral("face_4294967297.jpg");
    pic.baData = QByteArray("jpeg", 4);
    label.SetPicFile(pic);
    label.slotAddFaceToLib();
    QCOMPARE(watcher.texts.size(), 1);
    // The sum covers both routes: the runner for types 3 and 5, the signal for type 6. A total of
    // 1 also shows that the refused first call was not queued and sent later.
    QCOMPARE(m_nRuns + spy.count(), 1);
}

void tst_CustomLabel::typeWithoutStripHidesAShownOne()
{
    // The picture pair turns a stranger's label (5) into a match's (1)
    // while the pointer may still be over it.
    CustomLabel label;
    label.SetLabelSize(100, 100);
    label.resize(100, 100);
    label.SetShowType(5);
    label.show();
    hover(&label, true);
    QVERIFY(label.AddFaceStrip()->isVisible());
    // No leave event is sent in between, so SetShowType itself has to hide the strip.
    label.SetShowType(1);
    QVERIFY(!label.AddFaceStrip()->isVisible());
}

QTEST_MAIN(tst_CustomLabel)
#include "tst_customlabel.moc"
