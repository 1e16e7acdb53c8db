/*
 * Checks the table that turns numeric ids into style sheets, colours, icons and picture paths. The
 * expected texts are written out as data rows, while paths beside the executable are built from a
 * module folder that each test sets. The table takes that folder when it is built, so a test must
 * set the module path before its first GetInstance(), and cleanup() releases the table after each
 * test. Further tests load the named pictures, compiled in or beside the executable, to show that
 * the texts lead to real files.
 */
#include "framework/style_table.h"

#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

namespace {

// Ids whose texts name pictures beside the executable, with the file.
struct ModuleFile
{
    int nId;
    const char* pszFile;
    // True when the text is a style sheet holding the path as url("..."); false when the whole
    // text is the bare path.
    bool bInsideUrl;
};

// Shared by modulePaths, which compares the texts, and filesBesideExecutable, which loads the
// files. A new id whose text depends on the executable's folder belongs here, so that both tests
// cover it.
const ModuleFile kModuleFiles[] = {
    {0, "res/custom/mainFrame_logo.png", true},
    {153, "res/custom_pic/svg/checkbox_checked.svg", false},
    {154, "res/custom_pic/svg/tree_checkbox_partiallychecked.svg", false},
    {156, "res/custom_pic/svg/checkbox_hover.svg", false},
    {526, "res/custom_pic/svg/step_hover.svg", true},
    {527, "res/custom_pic/svg/step_hover.svg", true},
    {528, "res/custom_pic/svg/step_succeed.svg", true},
    {657, "res/custom_pic/svg/custom_action_check_hover.svg", false},
};

// Every compiled-in picture path of a text: the whole text or inside url().
QStringList CompiledPictures(const QString& strText)
{
    // A text that is itself a path gives one entry; a style sheet gives one for each url(:/...).
    // Id 498, for example, gives sound_on_normal.png and sound_on_active.png. A colour or a plain
    // rule gives an empty list.
    QStringList lstPaths;
    if (strText.startsWith(QLatin1String(":/")))
        lstPaths << strText;
    // The pattern wants ":/" directly after the bracket, so the quoted url("...") of a file beside
    // the executable is not taken for a compiled-in picture.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\((:/[^)]*)\\)")).globalMatch(strText);
    while (it.hasNext())
        lstPaths << it.next().captured(1);
    return lstPaths;
}

} // namespace

class tst_StyleTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void countAndRange();
    void style_data();
    void style();
    void modulePaths_data();
    void modulePaths();
    void filesBesideExecutable();
    void styleSheetFindsPictureInFolderWithBlank();
    void compiledPicturesExist();
    void color_data();
    void color();
    void icon();
    void modelBtnStyle_data();
    void modelBtnStyle();
    void singleInstance();

private:
    // Lives as long as the test object, so all tests share it; the module folders the tests use
    // are subfolders with different names.
    QTemporaryDir m_dataDir;
};

void tst_StyleTable::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
}

void tst_StyleTable::cleanup()
{
    // The table keeps the paths it was built with. Without the release, the next test would read
    // paths of this test's module folder, whatever it sets itself.
    StyleTable::ReleaseInstance();
    // With the empty override, singleInstance expects paths under applicationDirPath() again.
    svc_test::SetModulePath(QString());
}

void tst_StyleTable::countAndRange()
{
    const StyleTable* pTable = StyleTable::GetInstance();
    QList<int> lstIds;
    // The range reaches well past both ends of the table, so an entry outside 0 to 657 would be
    // noticed. The loop counts upwards, which makes first() and last() the smallest and largest
    // id. Of the 658 ids from 0 to 657, 544 have a text and 114 are gaps.
    for (int n = -1000; n <= 2000; ++n)
        if (!pTable->GetStyle(n).isEmpty())
            lstIds.append(n);
    QCOMPARE(lstIds.size(), 544);
    QCOMPARE(lstIds.first(), 0);
    QCOMPARE(lstIds.last(), 657);
}

void tst_StyleTable::style_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral(":/picwhite/gif/loading.gif");
    QTest::newRow("4") << 4 << QStringLiteral("QFrame{border:none;}");
    QTest::newRow("12") << 12 << QStringLiteral(":/picwhite/button/add_normal.png");
    QTest::newRow("15 edit") << 15 << QStringLiteral(":/picwhite/button/edit_normal.png");
    QTest::newRow("20") << 20 << QStringLiteral(":/picwhite/button/delete_disable.png");
    QTest::newRow("22 other set") << 22 << QStringLiteral(":/pic/button/playscreen_hover.png");
    QTest::newRow("25 second insertion") << 25 << QStringLiteral(":/picwhite/button/playwall_active.png");
    QTest::newRow("75 colour") << 75 << QStringLiteral("#666666");
    QTest::newRow("87 alpha first") << 87 << QStringLiteral("#334B90DE");
    // GetStyle() hands out the placeholder %1 unfilled; putting the colour in is left to the
    // caller. The same holds for the two placeholders of id 306.
    QTest::newRow("92 template") << 92 << QStringLiteral("TreeViewEx{background-color:%1;color:#FFFFFF;border:none;}");
    QTest::newRow("155") << 155 << QStringLiteral(":/picwhite/widget/checkbox_normal.png");
    QTest::newRow("193") << 193 << QStringLiteral(":/pic/tree_node/dev_da_normal_offline.png");
    QTest::newRow("208") << 208 << QStringLiteral(":/pic/tree_node/chn_dc_normal.png");
    QTest::newRow("209") << 209 << QStringLiteral(":/pic/tree_node/chn_dc_offline.png");
    QTest::newRow("298") << 298 << QStringLiteral("#VideoFrame{border:2px solid #FFB94B;background-color: #19191A;}");
    QTest::newRow("302 fragment") << 302 << QStringLiteral("border: 1px solid #262627;");
    QTest::newRow("306 template") << 306 << QStringLiteral("WallGrid{%1 %2}");
    QTest::newRow("312 row delete") << 312 << QStringLiteral(":/picwhite/button/del_normal.png");
    QTest::newRow("399 file name as named") << 399 << QStringLiteral(":/picwhite/tab/move_top_disabe.png");
    QTest::newRow("403 remote") << 403 << QStringLiteral(":/picwhite/tab/dev_remote_normal.png");
    QTest::newRow("423 two rules") << 423
                                   << QStringLiteral("QPushButton{background-color: #519AED; color:#FFFFFF;} "
                                                     "QFrame{background-color: #519AED;}");
    QTest::newRow("460 menu") << 460 << QStringLiteral(":/picwhite/button/menu_normal.png");
    QTest::newRow("467 menu active") << 467 << QStringLiteral(":/picwhite/button/menu_hover.png");
    QTest::newRow("488 second insertion") << 488 << QStringLiteral(":/picwhite/button/export_active.png");
    QTest::newRow("498") << 498
                         << QStringLiteral("QPushButton{background-image: url(:/picwhite/video/sound_on_normal.png);"
                                           "background-position: center;}QPushButton:hover{background-image: "
                                           "url(:/pic/video/sound_on_active.png);background-position: center;}");
    QTest::newRow("506 second insertion")
        << 506
        << QStringLiteral("QFrame{background-color:#F5F5F5;border-top-left-radius:2px;border-top-right-radius:2px;"
                          "border-bottom-right-radius:0px;border-bottom-left-radius:0px;border:none;}"
                          "QLabel{background:transparent;color:#4B90DE;}");
    // The $pic$ part comes back untouched, so this text is no usable path until it is replaced.
    // compiledPicturesExist skips it for that reason.
    QTest::newRow("511 token kept") << 511 << QStringLiteral(":/$pic$/tree/tree_unfold_normal.png");
    QTest::newRow("529 line") << 529
                              << QStringLiteral("QFrame{border:none;background-color:#D1D1D1;min-height:1px;"
                                                "max-height:1px;}");
    QTest::newRow("530 line") << 530
                              << QStringLiteral("QFrame{border:none;background-color:#4B90DE;min-height:1px;"
                                                "max-height:1px;}");
    QTest::newRow("574 fragment without ;") << 574 << QStringLiteral("color:#666666");
    QTest::newRow("607 lower case") << 607 << QStringLiteral("#ffffff");
    QTest::newRow("647") << 647 << QStringLiteral("#68A6ED");
    QTest::newRow("656") << 656 << QStringLiteral(":/picwhite/widget/custom_action_check_normal.png");
    // Ids without entry.
    QTest::newRow("2 gap") << 2 << QString();
    QTest::newRow("5") << 5 << QString();
    QTest::newRow("434 module button") << 434 << QString();
    QTest::newRow("454 module button") << 454 << QString();
    QTest::newRow("648") << 648 << QString();
    QTest::newRow("658 no picture") << 658 << QString();
    QTest::newRow("-1") << -1 << QString();
    // The extreme values check that an id far outside the table gives an empty answer, like any
    // gap.
    QTest::newRow("INT_MIN") << INT_MIN << QString();
    QTest::newRow("INT_MAX") << INT_MAX << QString();
}

void tst_StyleTable::style()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    const QString strStyle = StyleTable::GetInstance()->GetStyle(id);
    QCOMPARE(strStyle, text);
    // Qt treats a null and an empty string as equal, so the comparison above cannot tell them
    // apart. This line demands a null string for ids without entry.
    QCOMPARE(strStyle.isNull(), text.isNull());
}

void tst_StyleTable::modulePaths_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("insideUrl");
    for (const ModuleFile& entry : kModuleFiles)
        QTest::newRow(qPrintable(QString::number(entry.nId)))
            << entry.nId << QString::fromLatin1(entry.pszFile) << entry.bInsideUrl;
}

void tst_StyleTable::modulePaths()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    QFETCH(bool, insideUrl);

    // Another working folder must not matter.
    const QString strModule = m_dataDir.path() + QStringLiteral("/program files/wall client/");
    // Has to come before GetInstance(): a table already built would keep its earlier folder. The
    // folder need not exist, as only texts are compared here.
    svc_test::SetModulePath(strModule);
    QCOMPARE(CCommonUtil::GetModulePath(), strModule);
    const QString strText = StyleTable::GetInstance()->GetStyle(id);

    if (insideUrl) {
        // The folder has blanks in its name, so the path must stand in quotes inside url().
        QVERIFY2(strText.contains(QStringLiteral("url(\"") + strModule + file + QStringLiteral("\")")),
                 qPrintable(strText));
        // A path starting with res/ would be resolved against the working folder instead of the
        // executable's folder.
        QVERIFY2(!strText.contains(QStringLiteral("url(res/")), qPrintable(strText));
    } else {
        QCOMPARE(strText, strModule + file);
    }
}

void tst_StyleTable::filesBesideExecutable()
{
    // The pictures as they are copied beside the executable.
    const QString strSourceRes = QStringLiteral(WC_SOURCE_DIR "/resources/res");
    QVERIFY2(QFileInfo(strSourceRes).isDir(), qPrintable(strSourceRes));
    // Cutting the last three characters removes "res" and keeps the slash: ".../resources/res"
    // becomes ".../resources/". The file names of kModuleFiles begin with "res/" and complete the
    // path again.
    svc_test::SetModulePath(QDir(strSourceRes).absolutePath().chopped(3));

    const StyleTable* pTable = StyleTable::GetInstance();
    for (const ModuleFile& entry : kModuleFiles) {
        const QString strPath = CCommonUtil::GetModulePath() + QString::fromLatin1(entry.pszFile);
        // Tested with contains() because some texts are the bare path and others wrap it in a
        // style sheet.
        QVERIFY2(pTable->GetStyle(entry.nId).contains(strPath), qPrintable(pTable->GetStyle(entry.nId)));
        // Decoding the picture proves more than its existence, and the reader supplies an error
        // text for the message. The svg files also need Qt's svg image plugin at run time.
        QImageReader reader(strPath);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(strPath + QStringLiteral(": ") + reader.errorString()));
    }
    QCOMPARE(QImage(CCommonUtil::GetModulePath() + QStringLiteral("res/custom/mainFrame_logo.png")).size(),
             QSize(131, 60));
}

void tst_StyleTable::styleSheetFindsPictureInFolderWithBlank()
{
    const QString strSourceSvg = QStringLiteral(WC_SOURCE_DIR "/resources/res/custom_pic/svg/step_succeed.svg");
    QVERIFY2(QFileInfo::exists(strSourceSvg), qPrintable(strSourceSvg));
    const QString strModule = m_dataDir.path() + QStringLiteral("/wall client/");
    QVERIFY(QDir().mkpath(strModule + QStringLiteral("res/custom_pic/svg")));
    const QString strCopy = strModule + QStringLiteral("res/custom_pic/svg/step_succeed.svg");
    // QFile::copy() does not overwrite, so a file already there would make the copy fail.
    QFile::remove(strCopy);
    QVERIFY(QFile::copy(strSourceSvg, strCopy));
    svc_test::SetModulePath(strModule);

    QPushButton button;
    // Goes the whole way from the text through Qt's style sheet parser to the painted picture. The
    // blank in "wall client" is what the quotes in url("...") must survive.
    button.setStyleSheet(StyleTable::GetInstance()->GetStyle(528));
    button.setFixedSize(32, 32);
    // grab() renders the button without showing a window. Were the picture not found, the middle
    // would have the button's own background.
    const QImage image = button.grab().toImage();
    // The middle of the green step circle.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    // Each channel may differ by up to 7, which leaves room for rendering differences: red 0x32 is
    // 50, so 43 to 57 pass.
    QVERIFY2(qAbs(middle.red() - 0x32) < 8 && qAbs(middle.green() - 0xC5) < 8 && qAbs(middle.blue() - 0x77) < 8,
             qPrintable(middle.name()));
}

void tst_StyleTable::compiledPicturesExist()
{
    const StyleTable* pTable = StyleTable::GetInstance();
    QStringList lstMissing;
    int nChecked = 0;
    // The upper bound is the last id that countAndRange expects; entries added beyond it are
    // checked only if this bound grows too.
    for (int n = 0; n <= 657; ++n) {
        for (const QString& strPath : CompiledPictures(pTable->GetStyle(n))) {
            if (strPath.contains(QLatin1Char('$')))
                continue; // a token for the caller to replace, no picture
            // Counts every mention, so a picture used by several ids counts several times. Skipped
            // tokens do not count.
            ++nChecked;
            if (!QFile::exists(strPath))
                lstMissing << QStringLiteral("%1 %2").arg(n).arg(strPath);
        }
    }
    // Without this lower bound, an empty table or a pattern that matches nothing would pass with
    // no picture missing.
    QVERIFY(nChecked > 300); // the extraction found the pictures
    // Each missing picture gets its own warning, because the check that follows fails once and
    // gives only their number.
    for (const QString& strMissing : qAsConst(lstMissing))
        qWarning("missing picture: %s", qPrintable(strMissing));
    QVERIFY2(lstMissing.isEmpty(), qPrintable(QStringLiteral("%1 pictures missing").arg(lstMissing.size())));
}

void tst_StyleTable::color_data()
{
    QTest::addColumn<int>("id");
    // Validity has its own column because the value 0 is ambiguous: id 110 is a valid, fully
    // transparent black with rgba 0, while rows without a colour carry 0 as a filler that color()
    // never compares.
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRgb>("rgba");
    QTest::newRow("75") << 75 << true << qRgba(0x66, 0x66, 0x66, 0xFF);
    // The table text is "#334B90DE" with alpha first, whereas qRgba() takes alpha last.
    QTest::newRow("87 alpha 0x33") << 87 << true << qRgba(0x4B, 0x90, 0xDE, 0x33);
    QTest::newRow("110 transparent black") << 110 << true << qRgba(0, 0, 0, 0);
    QTest::newRow("111 mixed case") << 111 << true << qRgba(0x7E, 0xC0, 0x36, 0xFF);
    QTest::newRow("118") << 118 << true << qRgba(0x13, 0x14, 0x14, 0x0D);
    QTest::newRow("12 picture path") << 12 << false << QRgb(0);
    QTest::newRow("331 fragment") << 331 << false << QRgb(0);
    QTest::newRow("658 no entry") << 658 << false << QRgb(0);
}

void tst_StyleTable::color()
{
    QFETCH(int, id);
    QFETCH(bool, valid);
    QFETCH(QRgb, rgba);
    const QColor colour = StyleTable::GetInstance()->GetColor(id);
    QCOMPARE(colour.isValid(), valid);
    if (valid)
        QCOMPARE(colour.rgba(), rgba);
}

void tst_StyleTable::icon()
{
    const StyleTable* pTable = StyleTable::GetInstance();
    const QIcon edit = pTable->GetIcon(15);
    QVERIFY(!edit.isNull());
    // Rendering at 16 by 16 shows that the picture behind the icon really loads, beyond the icon
    // being set.
    QVERIFY(!edit.pixmap(16, 16).isNull());
    QVERIFY(pTable->GetIcon(658).isNull());
    QVERIFY(pTable->GetIcon(2).isNull());
}

void tst_StyleTable::modelBtnStyle_data()
{
    QTest::addColumn<int>("index");
    // The rows test both sides of each border: 19 and 21 pass silently while 20 between them is
    // logged, and 22 passes while 23 is logged.
    QTest::addColumn<bool>("logged");
    QTest::newRow("0 none") << 0 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("7 shares 6") << 7 << false;
    QTest::newRow("19") << 19 << false;
    QTest::newRow("21") << 21 << false;
    QTest::newRow("22") << 22 << false;
    QTest::newRow("20 invalid") << 20 << true;
    QTest::newRow("23 above") << 23 << true;
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("INT_MIN") << INT_MIN << true;
    QTest::newRow("INT_MAX") << INT_MAX << true;
}

void tst_StyleTable::modelBtnStyle()
{
    QFETCH(int, index);
    QFETCH(bool, logged);
    // Fetched before the capture starts, so that lines logged while the table is built cannot
    // spoil the count.
    const StyleTable* pTable = StyleTable::GetInstance();
    svc_test::StartLogCapture();
    const QString strStyle = pTable->GetModelBtnStyle(index);
    // Read before the capture is stopped, so the lines belong to the one call above.
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    // The module button ids have no entries: every index answers empty.
    QVERIFY(strStyle.isEmpty());
    if (!logged) {
        QVERIFY(lstLog.isEmpty());
        return;
    }
    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.first().level, 3);
    QCOMPARE(lstLog.first().source, QStringLiteral("style_table"));
    // The message repeats the index as given, so the row -1 expects "Invalid model btn [-1]".
    QCOMPARE(lstLog.first().text, QStringLiteral("Invalid model btn [%1]").arg(index));
}

void tst_StyleTable::singleInstance()
{
    StyleTable* pFirst = StyleTable::GetInstance();
    QCOMPARE(StyleTable::GetInstance(), pFirst);

    // A released table is rebuilt, here with the new executable folder.
    svc_test::SetModulePath(m_dataDir.path() + QStringLiteral("/a/"));
    // The table was built before the folder changed, so it still answers with the old one; the new
    // folder shows only after the release below.
    QCOMPARE(StyleTable::GetInstance()->GetStyle(153),
             QString(QCoreApplication::applicationDirPath() + QStringLiteral("/res/custom_pic/svg/checkbox_checked.svg")));
    StyleTable::ReleaseInstance();
    QCOMPARE(StyleTable::GetInstance()->GetStyle(153),
             QString(m_dataDir.path() + QStringLiteral("/a/res/custom_pic/svg/checkbox_checked.svg")));
}

QTEST_MAIN(tst_StyleTable)
#include "tst_style_table.moc"
