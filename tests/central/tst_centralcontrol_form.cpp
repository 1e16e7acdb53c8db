// The central-control page and its web view on an unpacked project: the
// stack entry chosen by the load, the import panel without a project, Back
// and Forward in the context menu after a followed link, and a page asking
// for a new window getting none.
#include "central/centralcontrol_form.h"
#include "central/centralctrl_webview.h"

#include "widgets/dialogs/file_dialogs.h"
#include "widgets/dialogs/importform.h"

#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineHistory>
#include <QtTest>

namespace {

// Returns true when the file opened and took the whole array; a short write counts as a failure
// too. WriteOnly truncates, so an earlier file of that name is replaced. The folder must exist
// already, since QFile creates none.
bool writeFile(const QString& strPath, const QByteArray& data)
{
    QFile f(strPath);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Finds a menu entry by its object name, not by its visible text, and gives null when there is
// none. The entry belongs to the menu, so the pointer is dead once the menu is deleted.
QAction* action(QMenu* pMenu, const char* name)
{
    return pMenu->findChild<QAction*>(QLatin1String(name));
}

} // namespace

class tst_CentralControlForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noProjectShowsTheImportPanel();
    void loadResultChoosesTheEntry_data();
    void loadResultChoosesTheEntry();
    void backAndForwardFollowTheHistory();
    void newWindowOpensNothing();
    void localImport_data();
    void localImport();
    void importDuringACopyIsQueued();
    void menuHasThemeIcons();

private:
    // One folder for the whole run: initTestCase() fills it and the page tests only read from it.
    // It is removed with the test object.
    QTemporaryDir m_oDir;
    // Ends in a slash because file names are appended to it directly.
    QString Project() const { return m_oDir.filePath(QStringLiteral("project/")); }
};

void tst_CentralControlForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(QDir().mkpath(Project() + QStringLiteral("build")));
    // The sizes matter to the clicks below. With no margin the link covers y 0 to 200 and the
    // button y 200 to 300, so a click at (40, 40) hits the link and one at (40, 250) the button.
    // Change the layout and those points together.
    QVERIFY(writeFile(Project() + QStringLiteral("build/index.html"),
                      "<html><body style='margin:0'><a id='next' href='second.html' style='display:block;height:200px'>next</a>"
                      "<button id='pop' style='display:block;height:100px;width:300px' onclick=\"window.open('second.html')\">pop"
                      "</button></body></html>"));
    QVERIFY(writeFile(Project() + QStringLiteral("build/second.html"), "<html><body>second</body></html>"));
}

void tst_CentralControlForm::noProjectShowsTheImportPanel()
{
    CentralControlForm oPage;
    // This folder is never created, so the page is given a path with no build/index.html beneath
    // it.
    const QString strEmpty = m_oDir.filePath(QStringLiteral("none/"));
    // The page takes a function rather than a path. The lambda holds its own copy of the string,
    // so it does not depend on this local.
    oPage.SetProjectDir([strEmpty] { return strEmpty; });
    oPage.ReloadProject();
    QVERIFY(!oPage.IsProjectShown());
}

void tst_CentralControlForm::loadResultChoosesTheEntry_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("loaded") << true;
    QTest::newRow("failed") << false;
}

void tst_CentralControlForm::loadResultChoosesTheEntry()
{
    QFETCH(bool, ok);
    CentralControlForm oPage;
    // Puts the page in the opposite state first. Without it, the row whose result equals the
    // starting state would pass even if slotLoadFinished() did nothing. For "failed" the calls are
    // true, then false, and the project must no longer be shown.
    oPage.slotLoadFinished(!ok);
    oPage.slotLoadFinished(ok);
    QCOMPARE(oPage.IsProjectShown(), ok);
}

void tst_CentralControlForm::backAndForwardFollowTheHistory()
{
    CentralControlForm oPage;
    const QString strProject = Project();
    oPage.SetProjectDir([strProject] { return strProject; });
    oPage.resize(800, 600);
    oPage.show();
    // The spy is connected before the load starts, so that the signal cannot be missed. Its count
    // goes on through the test: entry 1 is this load, entry 2 the followed link.
    QSignalSpy oLoaded(oPage.WebView(), &QWebEngineView::loadFinished);
    oPage.ReloadProject();
    QVERIFY(oLoaded.wait(20000));
    QCOMPARE(oLoaded.last().at(0).toBool(), true);
    QVERIFY(oPage.IsProjectShown());
    // The menu is built anew at each stage, and the test deletes every one it asks for. After the
    // first load there is nothing to go back or forward to, but Reload must work already.
    QMenu* pMenu = oPage.WebView()->BuildMenu();
    QVERIFY(!action(pMenu, "actBack")->isEnabled());
    QVERIFY(!action(pMenu, "actForward")->isEnabled());
    QVERIFY(action(pMenu, "actReload")->isEnabled());
    delete pMenu;

    // A real click: navigations without one are skipped by Back.
    QWidget* pInput = oPage.WebView()->focusProxy();
    QVERIFY(pInput);
    // The click counts once the page has laid the link out under the point.
    bool bLinkReady = false;
    // runJavaScript() answers later, through the callback, while the retry macro runs the event
    // loop. Each try therefore sends a new query and returns what an earlier one reported; the
    // first normally returns false.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 oPage.WebView()->page()->runJavaScript(
                                     QStringLiteral("(function(){var e = document.elementFromPoint(40, 40);"
                                                    " return !!(e && e.closest('a'));})()"),
                                     [&bLinkReady](const QVariant& v) { bLinkReady = v.toBool(); });
                                 return bLinkReady;
                             }()),
                             20000);
    QTest::mouseClick(pInput, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // The second loadFinished belongs to the link. Only after it are the address and the history
    // read.
    QTRY_VERIFY_WITH_TIMEOUT(oLoaded.size() >= 2, 20000);
    QCOMPARE(oPage.WebView()->url().fileName(), QStringLiteral("second.html"));
    QVERIFY(oPage.WebView()->history()->canGoBack());
    pMenu = oPage.WebView()->BuildMenu();
    QVERIFY(action(pMenu, "actBack")->isEnabled());
    QVERIFY(!action(pMenu, "actForward")->isEnabled());
    // Triggered before the delete, because the action goes with its menu.
    action(pMenu, "actBack")->trigger();
    delete pMenu;
    // Going back is asynchronous, so first the address and then the history are polled. The last
    // menu is built only once the history can go forward, as its entries are looked at right after
    // building.
    QTRY_VERIFY_WITH_TIMEOUT(oPage.WebView()->url().fileName() == QLatin1String("index.html"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(oPage.WebView()->history()->canGoForward(), 20000);
    pMenu = oPage.WebView()->BuildMenu();
    QVERIFY(action(pMenu, "actForward")->isEnabled());
    delete pMenu;
}

void tst_CentralControlForm::newWindowOpensNothing()
{
    CentralControlForm oPage;
    const QString strProject = Project();
    oPage.SetProjectDir([strProject] { return strProject; });
    oPage.show();
    QSignalSpy oLoaded(oPage.WebView(), &QWebEngineView::loadFinished);
    oPage.ReloadProject();
    QVERIFY(oLoaded.wait(20000));
    // Counted once the page is shown and loaded, so the page itself is in the figure and only a
    // window opened by the click can change it.
    const int nWindows = QApplication::topLevelWidgets().size();
    // A real click, which the pop-up rule lets through to createWindow.
    QTest::mouseClick(oPage.WebView()->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 250));
    test_wait::StaysStill(1000);
    QCOMPARE(QApplication::topLevelWidgets().size(), nWindows);
    // The request must not be turned into a navigation of the same view either: second.html would
    // show here.
    QCOMPARE(oPage.WebView()->url().fileName(), QStringLiteral("index.html"));
}

// A chosen file that is missing, a copy that fails and one that succeeds:
// the Part's two messages (OK only), the unpack request only after a copy.
void tst_CentralControlForm::localImport_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("projectUnderAFile");
    // The expected message texts, in order. An empty list means that no box may appear.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("unpacks");
    QTest::newRow("missing file") << "missing.zip" << false << QStringList{"Project file does not exist!"} << 0;
    // The chosen file is good here; the copy fails because the project path lies beneath a regular
    // file.
    QTest::newRow("copy fails") << "good.zip" << true << QStringList{"Project file copy failed!"} << 0;
    QTest::newRow("copied") << "good.zip" << false << QStringList{} << 1;
}

void tst_CentralControlForm::localImport()
{
    QFETCH(QString, chosen);
    QFETCH(bool, projectUnderAFile);
    QFETCH(QStringList, boxes);
    QFETCH(int, unpacks);
    QTemporaryDir oDir;
    QVERIFY(writeFile(oDir.filePath(QStringLiteral("good.zip")), "archive"));
    QVERIFY(writeFile(oDir.filePath(QStringLiteral("plain")), "a file, not a folder"));
    // "plain" is a file, so "plain/project/" cannot be created, which makes the copy fail without
    // relying on permissions.
    const QString strProject = projectUnderAFile ? oDir.filePath(QStringLiteral("plain/project/"))
                                                 : oDir.filePath(QStringLiteral("project/"));
    QStringList lstTitles;
    QStringList lstFilters;
    const QString strChosen = oDir.filePath(chosen);
    // Answers the file dialog and records what was asked for. It captures locals by reference, so
    // it is taken out again as soon as the import has been called.
    FileDialogs::SetHook([&](const FileDialogs::Request& r) {
        lstTitles << r.strTitle;
        lstFilters << r.strFilter;
        return QStringList{strChosen};
    });
    MessageBoxWatcher oBoxes;
    CentralControlForm oPage;
    oPage.SetProjectDir([strProject] { return strProject; });
    QSignalSpy oUnpack(&oPage, &CentralControlForm::sigCanDecompression);
    oPage.OnpbManualImport();
    FileDialogs::SetHook(nullptr);
    // The copy runs on after OnpbManualImport() returns, so its results are read only when it has
    // ended.
    QTRY_VERIFY(!oPage.IsCopying());
    QTRY_COMPARE(oBoxes.texts, boxes);
    QCOMPARE(oUnpack.size(), unpacks);
    // Comparing whole lists also proves that the dialog was asked for exactly once.
    QCOMPARE(lstTitles, QStringList{QStringLiteral("Select Project Document")});
    QCOMPARE(lstFilters, QStringList{QStringLiteral("Zip File(*.zip)")});
    // Holds both ways: the archive exists in the "copied" row and must be absent in the two
    // others.
    QCOMPARE(QFileInfo::exists(strProject + QStringLiteral("project.zip")), unpacks == 1);
    // The overlay stays for the unpacking after a copy, and goes otherwise.
    QCOMPARE(oPage.IsWaitShown(), unpacks == 1);
}

// A second import while the first is copied is copied after it.
void tst_CentralControlForm::importDuringACopyIsQueued()
{
    QTemporaryDir oDir;
    // 8 << 20 is 8388608 bytes, enough work for the first copy to be still running when the second
    // import is asked for.
    QVERIFY(writeFile(oDir.filePath(QStringLiteral("first.zip")), QByteArray(8 << 20, 'a')));
    QVERIFY(writeFile(oDir.filePath(QStringLiteral("second.zip")), "second"));
    const QString strProject = oDir.filePath(QStringLiteral("project/"));
    QStringList lstNext{oDir.filePath(QStringLiteral("first.zip")), oDir.filePath(QStringLiteral("second.zip"))};
    // Each dialog takes the next name off the list, so the hook can serve two imports and no more.
    FileDialogs::SetHook([&](const FileDialogs::Request&) { return QStringList{lstNext.takeFirst()}; });
    CentralControlForm oPage;
    oPage.SetProjectDir([strProject] { return strProject; });
    QSignalSpy oUnpack(&oPage, &CentralControlForm::sigCanDecompression);
    oPage.OnpbManualImport();
    QVERIFY(oPage.IsCopying());
    oPage.OnpbManualImport();
    FileDialogs::SetHook(nullptr);
    // Two unpack requests show that the second import was neither dropped nor merged with the
    // first.
    QTRY_COMPARE(oUnpack.size(), 2);
    QVERIFY(!oPage.IsCopying());
    QFile f(strProject + QStringLiteral("project.zip"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Both copies go to the same project.zip. Finding "second" there proves the order, as the
    // larger first file would otherwise have been left.
    QCOMPARE(f.readAll(), QByteArray("second"));
}

void tst_CentralControlForm::menuHasThemeIcons()
{
    // The theme is set before the menu is built, so that its icons can be looked up in the test's
    // own theme folder and do not depend on the desktop.
    QIcon::setThemeSearchPaths({QStringLiteral(WC_SOURCE_DIR "/tests/central/theme")});
    QIcon::setThemeName(QStringLiteral("wc-test"));
    CentralControlForm oPage;
    QMenu* pMenu = oPage.WebView()->BuildMenu();
    for (const char* name : {"actBack", "actForward", "actReload"}) {
        QAction* pAct = action(pMenu, name);
        QVERIFY(pAct);
        // The name is the failure message, which tells which of the three entries lacks its icon.
        QVERIFY2(!pAct->icon().isNull(), name);
    }
    delete pMenu;
    // The icon theme is process-wide, so the test's theme must not stay in force after it.
    QIcon::setThemeName(QString());
}

// The test class is declared in this source file, so its moc file has to be included here for the
// slots to be found.
QTEST_MAIN(tst_CentralControlForm)
#include "tst_centralcontrol_form.moc"
