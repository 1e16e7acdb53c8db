/*
 * Checks which picture the picture buttons show in the normal, hovered and disabled states, and
 * the class tree of the button family. One-colour picture files are written once into a temporary
 * directory, handed to a button by file name, and recognised again by the colour the button shows.
 * Pictures chosen by style id are compared as whole images with the file the style table names.
 * Further tests cover the size CustomTranPicBtn takes from its normal picture, and files that
 * cannot be used as a picture.
 */
#include "widgets/buttons/custombtn.h"
#include "widgets/buttons/customcombtn.h"
#include "widgets/buttons/customlinkbtn.h"
#include "widgets/buttons/custommainbtn.h"
#include "widgets/buttons/custompicbtn.h"
#include "widgets/buttons/customsecbtn.h"
#include "widgets/buttons/btn_icons.h"
#include "widgets/buttons/customtranpicbtn.h"

#include "framework/style_table.h"

#include "btn_test_util.h"
#include "tests/picture_inputs.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace btn_test;

namespace {

// Spelled in lower case with a leading hash, since they are compared as text with what ShownColour
// returns.
const QString kRed = QStringLiteral("#ff0000");
const QString kGreen = QStringLiteral("#00ff00");
const QString kBlue = QStringLiteral("#0000ff");
const QString kYellow = QStringLiteral("#ffff00");

// Applies one step of a sequence to a button.
void Apply(QAbstractButton* pBtn, const QString& strStep)
{
    // An unknown step fails the test, but QFAIL returns from this helper alone; the caller's loop
    // carries on with its next step.
    if (strStep == QLatin1String("enter"))
        SendEnter(pBtn);
    else if (strStep == QLatin1String("leave"))
        SendLeave(pBtn);
    else if (strStep == QLatin1String("disable"))
        pBtn->setEnabled(false);
    else if (strStep == QLatin1String("enable"))
        pBtn->setEnabled(true);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + strStep));
}

} // namespace

class tst_CustomPicBtn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void classTree_data();
    void classTree();

    void iconFilesByState_data();
    void iconFilesByState();
    void startsDisabled();
    void secondIconFiles();
    void styleIdsReplaceIcons();
    void styleIdsByState_data();
    void styleIdsByState();
    void unknownStyleIdShowsNoPicture();
    void hostilePictureFileAddsNoIcon_data();
    void hostilePictureFileAddsNoIcon();

    void tranPicTakesPictureSize();
    void tranPicStyleIdsTakePictureSize();
    void tranPicUnreadablePictureKeepsSize();

private:
    // Lives as long as the test object, so the files written in initTestCase stay readable for all
    // tests. The directory is removed with the object.
    QTemporaryDir m_dir;
    QString m_strRed, m_strGreen, m_strBlue, m_strYellow;
};

// Runs once before the other tests. If a file could not be written its name is empty, and the
// check here stops the run before later tests compare colours that were never there.
void tst_CustomPicBtn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    m_strRed = WriteColourFile(dir, QStringLiteral("red"), Qt::red);
    m_strGreen = WriteColourFile(dir, QStringLiteral("green"), Qt::green);
    m_strBlue = WriteColourFile(dir, QStringLiteral("blue"), Qt::blue);
    m_strYellow = WriteColourFile(dir, QStringLiteral("yellow"), Qt::yellow);
    QVERIFY(!m_strRed.isEmpty() && !m_strGreen.isEmpty() && !m_strBlue.isEmpty() && !m_strYellow.isEmpty());
}

void tst_CustomPicBtn::classTree_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedBase");
    // Each kind is a meta-object class of its own, known by exactly its name.
    const auto add = [](QPushButton* pBtn, const char* pszName, const char* pszBase) {
        // The names are copied into QStrings before the button is deleted. A class lacking
        // Q_OBJECT would report its base's name here, so its row would fail in classTree.
        QTest::newRow(pszName) << QString::fromLatin1(pBtn->metaObject()->className())
                               << QString::fromLatin1(pBtn->metaObject()->superClass()->className())
                               << QString::fromLatin1(pszName) << QString::fromLatin1(pszBase);
        delete pBtn;
    };
    add(new CustomBtn, "CustomBtn", "QPushButton");
    add(new CustomMainBtn, "CustomMainBtn", "CustomBtn");
    add(new CustomSecBtn, "CustomSecBtn", "CustomBtn");
    add(new CustomComBtn, "CustomComBtn", "CustomBtn");
    add(new CustomLinkBtn, "CustomLinkBtn", "CustomBtn");
    add(new CustomPicBtn, "CustomPicBtn", "CustomBtn");
    add(new CustomTranPicBtn, "CustomTranPicBtn", "CustomPicBtn");
}

void tst_CustomPicBtn::classTree()
{
    QFETCH(QString, className);
    QFETCH(QString, baseName);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedBase);
    QCOMPARE(className, expectedName);
    QCOMPARE(baseName, expectedBase);
}

void tst_CustomPicBtn::iconFilesByState_data()
{
    QTest::addColumn<bool>("withActive");
    QTest::addColumn<bool>("withDisabled");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");   // after SetIconFiles, then after each step

    // Short names for the colours expected in the normal, active and disabled states. Each shown
    // list is one entry longer than its steps, as the first entry is the state before any step.
    const QString n = kRed, a = kGreen, d = kBlue;
    QTest::newRow("resting") << true << true << QStringList() << QStringList{n};
    QTest::newRow("enter, leave") << true << true << QStringList{"enter", "leave"} << QStringList{n, a, n};
    QTest::newRow("disable, enable") << true << true << QStringList{"disable", "enable"} << QStringList{n, d, n};
    QTest::newRow("disabled ignores enter") << true << true << QStringList{"disable", "enter", "leave"}
                                            << QStringList{n, d, d, d};
    QTest::newRow("hovered, then disabled") << true << true << QStringList{"enter", "disable"} << QStringList{n, a, d};
    // Enabling brings back the normal picture, not the active one, because no new enter event has
    // arrived since the button was disabled.
    QTest::newRow("re-enabled under the mouse") << true << true << QStringList{"enter", "disable", "enable"}
                                                << QStringList{n, a, d, n};
    // An empty file name leaves the state without a picture of its own, and the normal red one is
    // shown instead.
    QTest::newRow("no active picture") << false << true << QStringList{"enter", "leave"} << QStringList{n, n, n};
    QTest::newRow("no disabled picture") << true << false << QStringList{"disable", "enter"} << QStringList{n, n, n};
}

// Collects the colour after each step and compares the whole list at once, so a failure in the
// middle of a sequence does not hide what came after it.
void tst_CustomPicBtn::iconFilesByState()
{
    QFETCH(bool, withActive);
    QFETCH(bool, withDisabled);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    CustomPicBtn btn;
    btn.SetIconFiles(m_strRed, withActive ? m_strGreen : QString(), withDisabled ? m_strBlue : QString());
    QStringList seen{ShownColour(btn)};
    for (const QString& strStep : qAsConst(steps)) {
        Apply(&btn, strStep);
        seen << ShownColour(btn);
    }
    QCOMPARE(seen, shown);
}

// The button is disabled before it has any pictures, so the state must be read when the icons are
// set and not just when it changes.
void tst_CustomPicBtn::startsDisabled()
{
    CustomPicBtn btn;
    btn.setEnabled(false);
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    QCOMPARE(ShownColour(btn), kBlue);
}

void tst_CustomPicBtn::secondIconFiles()
{
    // The pictures are added to the icons held; of two pictures of one size
    // the newest is drawn, in every state.
    CustomPicBtn btn;
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    // The empty names still count for the active and disabled states: the yellow normal picture
    // stands in for them and is newer than the green and blue ones held.
    btn.SetIconFiles(m_strYellow, QString(), QString());
    QCOMPARE(ShownColour(btn), kYellow);
    SendEnter(&btn);
    QCOMPARE(ShownColour(btn), kYellow);
    btn.setEnabled(false);
    QCOMPARE(ShownColour(btn), kYellow);
}

// Unlike a second SetIconFiles, SetStyleIds throws away the pictures held before. The last check
// makes sure the style picture is not simply the same as the red file, which would prove nothing.
void tst_CustomPicBtn::styleIdsReplaceIcons()
{
    CustomPicBtn btn;
    btn.SetIconFiles(m_strRed, m_strGreen, m_strBlue);
    btn.SetStyleIds(12, 13, 14);
    const StyleTable* pTable = StyleTable::GetInstance();
    QCOMPARE(ShownImage(btn), PictureImage(pTable->GetStyle(12), QIcon::Normal));
    QVERIFY(ShownImage(btn) != PictureImage(m_strRed, QIcon::Normal));
}

// As an active or disabled id, 658 selects no picture of its own but repeats the normal one. In
// the last row the normal id is 12, so hovering shows 12 while disabling still shows 14.
void tst_CustomPicBtn::styleIdsByState_data()
{
    QTest::addColumn<int>("activeId");
    QTest::addColumn<int>("disabledId");
    QTest::addColumn<int>("shownActive");
    QTest::addColumn<int>("shownDisabled");

    QTest::newRow("own ids") << 13 << 14 << 13 << 14;
    QTest::newRow("658 takes the normal id") << 658 << 658 << 12 << 12;
    QTest::newRow("658 as active only") << 658 << 14 << 12 << 14;
}

void tst_CustomPicBtn::styleIdsByState()
{
    QFETCH(int, activeId);
    QFETCH(int, disabledId);
    QFETCH(int, shownActive);
    QFETCH(int, shownDisabled);

    const StyleTable* pTable = StyleTable::GetInstance();
    // The three pictures must differ for the test to mean anything.
    QVERIFY(PictureImage(pTable->GetStyle(12), QIcon::Normal) != PictureImage(pTable->GetStyle(13), QIcon::Normal));
    QVERIFY(PictureImage(pTable->GetStyle(12), QIcon::Normal) != PictureImage(pTable->GetStyle(14), QIcon::Normal));

    CustomPicBtn btn;
    btn.SetStyleIds(12, activeId, disabledId);
    QCOMPARE(ShownImage(btn), PictureImage(pTable->GetStyle(12), QIcon::Normal));
    SendEnter(&btn);
    QCOMPARE(ShownImage(btn), PictureImage(pTable->GetStyle(shownActive), QIcon::Normal));
    // Disabled while still hovered, so the disabled picture must win over the active one.
    btn.setEnabled(false);
    QCOMPARE(ShownImage(btn), PictureImage(pTable->GetStyle(shownDisabled), QIcon::Normal));
}

// An id the style table cannot resolve leaves its own state blank and does not fall back to the
// normal picture, as an empty file name would. The normal picture is untouched and returns on
// leave.
void tst_CustomPicBtn::unknownStyleIdShowsNoPicture()
{
    CustomPicBtn btn;
    btn.SetStyleIds(12, 999999, 14);
    QVERIFY(!btn.icon().isNull());
    SendEnter(&btn);
    QCOMPARE(ShownColour(btn), QStringLiteral("none"));
    SendLeave(&btn);
    QVERIFY(!btn.icon().isNull());
}

// Equal minimum and maximum sizes pin the button to the 30 x 20 of its normal picture. Hovering
// then still has to show the active picture.
void tst_CustomPicBtn::tranPicTakesPictureSize()
{
    const QString strWide = WriteColourFile(QDir(m_dir.path()), QStringLiteral("wide"), Qt::red, 30, 20);
    CustomTranPicBtn btn;
    btn.SetIconFiles(strWide, m_strGreen, QString());
    QCOMPARE(btn.minimumSize(), QSize(30, 20));
    QCOMPARE(btn.maximumSize(), QSize(30, 20));
    QCOMPARE(btn.iconSize(), QSize(30, 20));
    SendEnter(&btn);
    QCOMPARE(ShownColour(btn), kGreen);
}

void tst_CustomPicBtn::tranPicStyleIdsTakePictureSize()
{
    const QString strMenu = StyleTable::GetInstance()->GetStyle(460);
    // The expected size is read from the picture file itself, so the test does not depend on a
    // fixed number. An unreadable file gives an invalid size, which counts as empty and fails the
    // next check.
    const QSize szMenu = QImageReader(strMenu).size();
    QVERIFY(!szMenu.isEmpty());
    CustomTranPicBtn btn;
    btn.SetStyleIds(460, 467, 658);
    QCOMPARE(btn.maximumSize(), szMenu);
    QCOMPARE(btn.iconSize(), szMenu);
    QCOMPARE(ShownImage(btn), PictureImage(strMenu, QIcon::Normal));
}

void tst_CustomPicBtn::hostilePictureFileAddsNoIcon_data()
{
    QTest::addColumn<QByteArray>("data");
    // One side is enough to be refused: 5200 x 4 holds few pixels but is too wide.
    QTest::newRow("past the largest side") << picture_inputs::Png(5200, 4, Qt::red);
    QTest::newRow("bomb jpeg") << picture_inputs::BombJpeg();
    QTest::newRow("no picture") << QByteArray("not a picture at all");
}

// A file past the largest picture, or no picture, is read through the picture
// gate and adds nothing; the other states keep their pictures.
void tst_CustomPicBtn::hostilePictureFileAddsNoIcon()
{
    QFETCH(QByteArray, data);
    // The row name becomes part of the file name, as in hostile_bomb_jpeg.png. The ending is png
    // whatever the bytes are, so a refusal has to come from the contents.
    const QString strFile = QDir(m_dir.path()).filePath(QStringLiteral("hostile_%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
    file.close();
    // Taken after the file is written and before it is loaded, so the limit checked at the end
    // measures the growth caused by AddFiles.
    const long lPeakBeforeMb = picture_inputs::PeakMb();

    CBtnIcons icons;
    icons.AddFiles(strFile, m_strGreen, QString());
    QVERIFY(icons.Icon(CBtnIcons::Normal).isNull());
    // No disabled file was given, and there is no normal picture to stand in for it, so this state
    // is empty as well.
    QVERIFY(icons.Icon(CBtnIcons::Disabled).isNull());
    QVERIFY(!icons.Icon(CBtnIcons::Active).isNull());
    QCOMPARE(icons.Icon(CBtnIcons::Active).pixmap(QSize(16, 16), QIcon::Active).toImage().pixelColor(8, 8), QColor(Qt::green));
    QVERIFY(picture_inputs::PeakWithinLimit(lPeakBeforeMb));
}

// Without a readable normal picture there is no size to take, so the button size, its maximum and
// the icon size must all stay as they were. An unreadable file must not collapse the button to
// nothing.
void tst_CustomPicBtn::tranPicUnreadablePictureKeepsSize()
{
    CustomTranPicBtn btn;
    btn.resize(50, 40);
    btn.setIconSize(QSize(10, 10));
    const QSize szMax = btn.maximumSize();
    btn.SetIconFiles(QDir(m_dir.path()).filePath(QStringLiteral("missing.png")), m_strGreen, m_strBlue);
    QCOMPARE(btn.size(), QSize(50, 40));
    QCOMPARE(btn.maximumSize(), szMax);
    QCOMPARE(btn.iconSize(), QSize(10, 10));
    // The other icons are set all the same.
    SendEnter(&btn);
    QCOMPARE(ShownColour(btn), kGreen);
    btn.setEnabled(false);
    QCOMPARE(ShownColour(btn), kBlue);

    // The same rule when the picture is chosen by style id: an unknown normal id leaves the icon
    // size alone.
    CustomTranPicBtn btnIds;
    btnIds.setIconSize(QSize(10, 10));
    btnIds.SetStyleIds(999999, 13, 658);
    QCOMPARE(btnIds.iconSize(), QSize(10, 10));
}

QTEST_MAIN(tst_CustomPicBtn)
#include "tst_custompicbtn.moc"
