// The title bar: its menus per session and rights, the signals of its
// buttons and entries, the documents it opens, dragging and maximising, and
// the device switcher under its device button.

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frametitle.h"
#include "app/frame/menuwdt.h"
#include "framework/popinfo.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Collects the entry texts in menu order. A null menu gives an empty list just as a menu without
// entries does, so a data row can expect an empty list in both cases.
QStringList Texts(QMenu* pMenu)
{
    QStringList lst;
    if (pMenu) {
        for (QAction* a : pMenu->actions())
            lst.append(a->text());
    }
    return lst;
}

} // namespace

// A stand-in for the device switcher: counts reloads, can choose a device.
class FakeSwitcher : public QWidget
{
    Q_OBJECT
public:
    // Counts how often the title asked for a new device list; a click on its device button must
    // add exactly one.
    int nRefresh = 0;
public slots:
    void RefreshDevLists() { ++nRefresh; }
signals:
    // The test emits this itself to play the choice of a device, and the title must pass it on
    // under the same name.
    void sigFullModeLogin(bool bFlag, CDeviceBean oDev);
};

// Replaces what the title asks for from outside (session, opening of files, password dialog,
// access rights) with functions that mostly read or fill members of this object. A test changes
// m_oSession or m_setOffered and then builds a title or calls InitTitle, and afterwards reads
// m_lstOpened, m_lstNotices or signal spies. init() puts the members back before every test and
// every data row, so a test states only what differs from an admin with all rights.
class tst_FrameTitle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void reloginReplacesMenus();
    void moduleActionsFollowAccess();
    void exitLockAndSessionEntries();
    void userManual_data();
    void userManual();
    void sourceNotices();
    void maximiseAndDrag();
    void deviceSwitcher();
    void tabRowFitsTheStrip();

private:
    QStringList Notices() const { return m_lstNotices; }

    QTemporaryDir m_oDir;
    // Handed out as a copy each time the title asks, so a change reaches a title that already
    // exists only when it reads the session again.
    FrameTitleSession m_oSession;
    // Numbers of the modules the access check grants; a number that is not in the set is refused.
    QSet<int> m_setOffered;
    // Files the title wanted to open, recorded here instead of being passed to the desktop.
    QList<QUrl> m_lstOpened;
    // Answer of the replaced opener; false plays a system where no program takes the file.
    bool m_bOpenResult = true;
    QStringList m_lstNotices;
};

void tst_FrameTitle::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    // The paths have to be set before StartupService. They end in a slash because file names are
    // appended directly, and the blank in "program dir" makes the file URLs need escaping.
    svc_test::SetDataPath(m_oDir.path() + QStringLiteral("/data/"));
    svc_test::SetModulePath(m_oDir.path() + QStringLiteral("/program dir/"));
    QVERIFY(QDir().mkpath(m_oDir.path() + QStringLiteral("/program dir")));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    // These functions capture this object but are kept in static places, so cleanupTestCase must
    // take them out again before the object goes.
    FrameTitle::SetSessionReader([this]() { return m_oSession; });
    FrameTitle::SetUrlOpener([this](const QUrl& url) {
        m_lstOpened.append(url);
        return m_bOpenResult;
    });
    CustomForm::SetAccessCheck([this](PAGE_BTN_E e) { return m_setOffered.contains(e) ? 1 : 0; });
}

void tst_FrameTitle::cleanupTestCase()
{
    FrameTitle::SetSessionReader(nullptr);
    FrameTitle::SetUrlOpener(nullptr);
    FrameTitle::SetPasswordDialog(nullptr);
    CustomForm::SetAccessCheck(nullptr);
    PopInfo::ReleaseInstance();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_FrameTitle::init()
{
    // Starts from a default session, so login mode, cloud flag and password right set by an
    // earlier row are gone.
    m_oSession = FrameTitleSession();
    m_oSession.strUserName = QStringLiteral("admin");
    m_oSession.nHelpFlag = 1;
    m_oSession.nServiceFlag = 1;
    m_setOffered.clear();
    // Offers all module numbers below PAGE_BTN_COUNT; tests take single ones away.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i)
        m_setOffered.insert(i);
    m_lstOpened.clear();
    m_bOpenResult = true;
    m_lstNotices.clear();
    // A fresh notice window shows the first notice at once.
    PopInfo::ReleaseInstance();
    // The connection belongs to the instance created here, so it has to be made anew after each
    // release.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { m_lstNotices.append(msg.strMsg); });
}

void tst_FrameTitle::cleanup()
{
    // A test may have set a dialog function that refers to one of its local variables. Clearing it
    // here also covers a test that ended early on a failed check.
    FrameTitle::SetPasswordDialog(nullptr);
}

void tst_FrameTitle::menus_data()
{
    QTest::addColumn<int>("nLoginMode");
    QTest::addColumn<int>("nCloud");
    QTest::addColumn<bool>("bOwnPassword");
    QTest::addColumn<bool>("bClientConfig");
    QTest::addColumn<QStringList>("lstSettings");
    QTest::addColumn<QStringList>("lstUser");
    QTest::addColumn<QStringList>("lstCloud");
    const QString strCfg = QStringLiteral("Client Configuration");
    // The full client configuration, right below it and under the same rule.
    const QString strAll = QStringLiteral("All Settings");
    const QString strExit = QStringLiteral("Exit");
    const QString strImport = QStringLiteral("Import Project");
    const QStringList lstUserBase{QStringLiteral("Switch User"), QStringLiteral("Back to Login")};
    QTest::newRow("server login") << 0 << 0 << false << true << QStringList{strCfg, strAll, strExit} << lstUserBase
                                  << QStringList{};
    // Without the right to the client configuration both of its entries go, and Exit alone
    // remains.
    QTest::newRow("server login without client configuration")
        << 0 << 0 << false << false << QStringList{strExit} << lstUserBase << QStringList{};
    // Logging in to a device directly adds the project import in front of the usual settings.
    QTest::newRow("direct device login") << 1 << 0 << false << true << QStringList{strImport, strCfg, strAll, strExit}
                                         << lstUserBase << QStringList{};
    // A cloud login fills a menu of its own and leaves the user menu as it is.
    QTest::newRow("cloud login") << 0 << 1 << false << true << QStringList{strCfg, strAll, strExit} << lstUserBase
                                 << QStringList{QStringLiteral("Switch User"), QStringLiteral("Switch Device")};
    // The password entry comes first and moves the other two user entries down by one.
    QTest::newRow("own password allowed")
        << 0 << 0 << true << true << QStringList{strCfg, strAll, strExit}
        << QStringList{QStringLiteral("Change Password"), QStringLiteral("Switch User"), QStringLiteral("Back to Login")}
        << QStringList{};
}

void tst_FrameTitle::menus()
{
    QFETCH(int, nLoginMode);
    QFETCH(int, nCloud);
    QFETCH(bool, bOwnPassword);
    QFETCH(bool, bClientConfig);
    QFETCH(QStringList, lstSettings);
    QFETCH(QStringList, lstUser);
    QFETCH(QStringList, lstCloud);
    // The session and the rights must be complete before the title is built: InitTitle is not
    // called in this test, so the constructor makes the menus.
    m_oSession.nLoginMode = nLoginMode;
    m_oSession.nCloudLogin = nCloud;
    m_oSession.nOwnPassword = bOwnPassword ? 1 : 0;
    m_oSession.strDevName = QStringLiteral("Wall Controller 1");
    m_oSession.nDevType = 132;
    if (!bClientConfig)
        m_setOffered.remove(PAGE_BTN_CLIENT_CONFIG);
    int nPasswordRuns = 0;
    // A counter takes the dialog's place, so triggering the entry opens no window that would hold
    // up the test.
    FrameTitle::SetPasswordDialog([&nPasswordRuns](QWidget*) { ++nPasswordRuns; });

    FrameTitle oTitle;
    QCOMPARE(Texts(oTitle.SettingsMenu()), lstSettings);
    QCOMPARE(Texts(oTitle.UserMenu()), lstUser);
    QCOMPARE(Texts(oTitle.CloudMenu()), lstCloud);
    // The last text is taken from the About action itself, so the check fixes its place in the
    // menu but not its wording.
    QCOMPARE(Texts(oTitle.HelpMenu()), (QStringList{QStringLiteral("Help The Video"),
                                                    QStringLiteral("Open Source Notices"),
                                                    QStringLiteral("User Manual"), oTitle.AboutAction()->text()}));
    // Asks isHidden because the title is never shown here; isVisible would be false for every
    // button.
    QCOMPARE(oTitle.SwitchDevButton()->isHidden(), nLoginMode != 1);
    QCOMPARE(oTitle.Button("btnWeb")->text(), QStringLiteral("admin"));
    // The module menu is offered.
    QVERIFY(!oTitle.Button("menuBtn")->isHidden());
    QVERIFY(oTitle.Button("changeBtn")->isHidden());
    if (bOwnPassword) {
        oTitle.ChangePasswordAction()->trigger();
        QCOMPARE(nPasswordRuns, 0); // queued: after the menu closed
        QTRY_COMPARE(nPasswordRuns, 1);
    }
}

void tst_FrameTitle::reloginReplacesMenus()
{
    FrameTitle::SetPasswordDialog([](QWidget*) {});
    m_oSession.nOwnPassword = 1;
    FrameTitle oTitle;
    QCOMPARE(Texts(oTitle.UserMenu()).size(), 3);
    m_oSession.strUserName = QStringLiteral("operator");
    m_oSession.nOwnPassword = 0;
    m_oSession.nHelpFlag = 0;
    m_oSession.nServiceFlag = 0;
    m_setOffered.remove(PAGE_BTN_CLIENT_CONFIG);
    // Called twice on purpose: each call must replace the entries, not add to them. Otherwise the
    // user menu would grow beyond two and the help menu beyond four.
    oTitle.InitTitle();
    oTitle.InitTitle();
    QCOMPARE(oTitle.Button("btnWeb")->text(), QStringLiteral("operator"));
    QCOMPARE(Texts(oTitle.UserMenu()), (QStringList{QStringLiteral("Switch User"), QStringLiteral("Back to Login")}));
    QCOMPARE(Texts(oTitle.SettingsMenu()), QStringList{QStringLiteral("Exit")});
    QCOMPARE(Texts(oTitle.HelpMenu()).size(), 4);
    // Flags of zero hide help and service; lock, settings and user stay.
    QVERIFY(oTitle.Button("sosBtn")->isHidden());
    QVERIFY(oTitle.Button("serviceBtn")->isHidden());
    QVERIFY(!oTitle.Button("lockBtn")->isHidden());
    QVERIFY(!oTitle.Button("configBtn")->isHidden());
    QVERIFY(!oTitle.Button("btnWeb")->isHidden());
}

void tst_FrameTitle::moduleActionsFollowAccess()
{
    FrameTitle oTitle;
    QSignalSpy spy(&oTitle, &FrameTitle::homeBtn_clicked);
    oTitle.ModuleAction(PAGE_BTN_CLIENT_CONFIG)->trigger();
    QCOMPARE(spy.count(), 1);
    // The signal carries the module number as its first argument, 8 for the client configuration
    // and 2 for playback.
    QCOMPARE(spy.at(0).at(0).toInt(), 8);
    oTitle.ModuleAction(PAGE_BTN_PLAYBACK)->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    // A module the user may not use goes nowhere.
    m_setOffered.remove(PAGE_BTN_CLIENT_CONFIG);
    // The title was built while this module was still offered, so the right must be asked for at
    // the moment of the click.
    oTitle.ModuleAction(PAGE_BTN_CLIENT_CONFIG)->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(oTitle.ModuleAction(3)->text(), QStringLiteral("E-map"));
    // A number without a module gives a null action.
    QVERIFY(!oTitle.ModuleAction(26));
    // The slot called directly, without a module action behind it.
    oTitle.OnActionClick();
    QCOMPARE(spy.count(), 2);
}

void tst_FrameTitle::exitLockAndSessionEntries()
{
    FrameTitle oTitle;
    QSignalSpy spyExit(&oTitle, &FrameTitle::exit_signal);
    QSignalSpy spyLock(&oTitle, &FrameTitle::lock_user);
    QSignalSpy spyUser(&oTitle, &FrameTitle::switch_user);
    QSignalSpy spyLogin(&oTitle, &FrameTitle::retun_login);
    QSignalSpy spyMin(&oTitle, &FrameTitle::showMin);
    // The menu entry and the close button end in the same signal, hence a count of two.
    oTitle.ExitAction()->trigger();
    oTitle.Button("closeBtn")->click();
    QCOMPARE(spyExit.count(), 2);
    oTitle.Button("minBtn")->click();
    QCOMPARE(spyMin.count(), 1);

    oTitle.Button("lockBtn")->click();
    QCOMPARE(spyLock.count(), 1);
    oTitle.LockAction()->trigger();
    QCOMPARE(spyLock.count(), 1); // 100 ms later
    // Returns at the next lock signal or gives up after two seconds. The button above locked at
    // once, while the menu entry locks only after its delay.
    QVERIFY(spyLock.wait(2000));
    QCOMPARE(spyLock.count(), 2);

    // The entries are taken by position. init() leaves the password right off, so 0 is Switch User
    // and 1 is Back to Login.
    oTitle.UserMenu()->actions().at(0)->trigger();
    oTitle.UserMenu()->actions().at(1)->trigger();
    QCOMPARE(spyUser.count(), 0);
    QCOMPARE(spyLogin.count(), 0);
    QTRY_COMPARE(spyUser.count(), 1);
    // Does not wait again: both entries were triggered in a row, so the second signal is expected
    // in the same round of events as the first.
    QCOMPARE(spyLogin.count(), 1);
}

void tst_FrameTitle::userManual_data()
{
    QTest::addColumn<QString>("strLanguage");
    QTest::addColumn<QStringList>("lstFiles");
    QTest::addColumn<bool>("bOpenResult");
    QTest::addColumn<QString>("strOpened"); // empty: nothing opened
    QTest::addColumn<bool>("bNotice");
    // Both manuals are present, so this row shows that the chosen language goes before English.
    QTest::newRow("manual of the language") << "Chs" << QStringList{"User_Manual_Chs.pdf", "User_Manual_Eng.pdf"}
                                            << true << "User_Manual_Chs.pdf" << false;
    QTest::newRow("English instead") << "Chs" << QStringList{"User_Manual_Eng.pdf"} << true
                                     << "User_Manual_Eng.pdf" << false;
    QTest::newRow("no manual at all") << "Chs" << QStringList{} << true << "" << true;
    // The file is found and handed over, but the opener answers false, so a notice appears
    // although an opening was recorded.
    QTest::newRow("no program for PDF files") << "Eng" << QStringList{"User_Manual_Eng.pdf"} << false
                                              << "User_Manual_Eng.pdf" << true;
}

void tst_FrameTitle::userManual()
{
    QFETCH(QString, strLanguage);
    QFETCH(QStringList, lstFiles);
    QFETCH(bool, bOpenResult);
    QFETCH(QString, strOpened);
    QFETCH(bool, bNotice);
    const QString strDir = m_oDir.path() + QStringLiteral("/program dir/");
    // Removes what earlier rows or tests left, since a leftover English manual would be found in
    // the row that expects none.
    for (const QString& f : QDir(strDir).entryList(QDir::Files))
        QFile::remove(strDir + f);
    for (const QString& f : lstFiles) {
        // Opening for writing creates an empty file, which is enough because the replaced opener
        // never reads it.
        QFile file(strDir + f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The language has to be stored before the entry is triggered, as it decides which file name
    // is tried first.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_LANGUAGE, strLanguage.toStdString()), 0);
    m_bOpenResult = bOpenResult;
    FrameTitle oTitle;
    oTitle.ManualAction()->trigger();
    if (strOpened.isEmpty()) {
        QVERIFY(m_lstOpened.isEmpty());
    } else {
        QCOMPARE(m_lstOpened.size(), 1);
        QCOMPARE(m_lstOpened[0], QUrl::fromLocalFile(strDir + strOpened));
        QCOMPARE(m_lstOpened[0].toLocalFile(), strDir + strOpened); // the blank survives
    }
    QCOMPARE(Notices(), bNotice ? QStringList{QStringLiteral("Failed to open user manual. Please check PDF tools.")}
                                : QStringList{});
}

void tst_FrameTitle::sourceNotices()
{
    const QString strPath = m_oDir.path() + QStringLiteral("/program dir/User_Manual_Source_Notices.pdf");
    // Begins without the file, so that the first trigger must end in a notice and open nothing.
    QFile::remove(strPath);
    FrameTitle oTitle;
    oTitle.NoticesAction()->trigger();
    QVERIFY(m_lstOpened.isEmpty());
    QCOMPARE(Notices(), QStringList{QStringLiteral("Failed to open the file.")});
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The same title now finds the file, so its presence must be checked at each trigger and not
    // once at construction.
    oTitle.NoticesAction()->trigger();
    QCOMPARE(m_lstOpened, QList<QUrl>{QUrl::fromLocalFile(strPath)});
    // Still only the notice from the first try; a successful opening adds none.
    QCOMPARE(Notices().size(), 1);
}

void tst_FrameTitle::maximiseAndDrag()
{
    // The title is a child here because dragging must move the window around it, not the title
    // itself.
    QWidget oWnd;
    oWnd.resize(800, 300);
    auto* pTitle = new FrameTitle(&oWnd);
    pTitle->setGeometry(0, 0, 800, 69);
    oWnd.move(100, 100);
    oWnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWnd));
    QSignalSpy spyMax(pTitle, &FrameTitle::showMax);
    // The window system may place the window elsewhere than asked, so the later checks compare
    // with the position actually reached.
    const QPoint ptStart = oWnd.pos();

    // Right button: nothing moves.
    QTest::mousePress(pTitle, Qt::RightButton, Qt::NoModifier, QPoint(400, 30));
    // A move event names no button as its cause; the one held down stands in the argument after
    // it, and that is where the title can tell right from left.
    QMouseEvent oRight(QEvent::MouseMove, QPoint(450, 60), pTitle->mapToGlobal(QPoint(450, 60)), Qt::NoButton,
                       Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &oRight);
    QTest::mouseRelease(pTitle, Qt::RightButton, Qt::NoModifier, QPoint(450, 60));
    QCOMPARE(oWnd.pos(), ptStart);

    // Left button: the window follows.
    QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    // From the press at (400, 30) to (430, 50) the pointer travels 30 right and 20 down, and the
    // window must move by just that.
    QMouseEvent oLeft(QEvent::MouseMove, QPoint(430, 50), pTitle->mapToGlobal(QPoint(430, 50)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &oLeft);
    QTest::mouseRelease(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(430, 50));
    QCOMPARE(oWnd.pos(), ptStart + QPoint(30, 20));

    // Double click asks to maximise; the main window confirms.
    QTest::mouseDClick(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QCOMPARE(spyMax.count(), 1);
    QCOMPARE(spyMax.at(0).at(0).toBool(), true);
    // No main window listens here, so the test gives the confirmation itself. The double click
    // only asked, and this call sets the state that later clicks and drags go by.
    pTitle->SetMaxState(true);
    QVERIFY(pTitle->Button("maxBtn")->isChecked());
    const QPoint ptMax = oWnd.pos();
    QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    // A left drag by 80 and 30 pixels, which must have no effect while the window counts as
    // maximised.
    QMouseEvent oLeft2(QEvent::MouseMove, QPoint(480, 60), pTitle->mapToGlobal(QPoint(480, 60)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &oLeft2);
    QTest::mouseRelease(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(480, 60));
    QCOMPARE(oWnd.pos(), ptMax);
    // A second double click restores.
    QTest::mouseDClick(pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QCOMPARE(spyMax.count(), 2);
    // The request is the opposite of the current state, so after SetMaxState(true) the same double
    // click sends false.
    QCOMPARE(spyMax.at(1).at(0).toBool(), false);
    pTitle->SetMaxState(false);
    QVERIFY(!pTitle->Button("maxBtn")->isChecked());
    // The maximise button sends its new check state.
    pTitle->Button("maxBtn")->click();
    QCOMPARE(spyMax.count(), 3);
    QCOMPARE(spyMax.at(2).at(0).toBool(), true);
}

void tst_FrameTitle::deviceSwitcher()
{
    // Must be set before the title is built, since the device button is hidden in any other login
    // mode.
    m_oSession.nLoginMode = 1;
    QWidget oWnd;
    oWnd.resize(1000, 200);
    auto* pTitle = new FrameTitle(&oWnd);
    pTitle->setGeometry(0, 0, 1000, 69);
    oWnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWnd));
    auto* pSwitcher = new FakeSwitcher;
    pSwitcher->resize(300, 200);
    pTitle->SetDeviceSwitcher(pSwitcher);
    int nForwarded = 0;
    connect(pTitle, &FrameTitle::sigFullModeLogin, this, [&nForwarded](bool, CDeviceBean) { ++nForwarded; });

    QWidget* pBtn = pTitle->SwitchDevButton();
    QVERIFY(!pBtn->isHidden());
    QTest::mouseClick(pBtn, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pSwitcher->nRefresh, 1);
    QVERIFY(pSwitcher->isVisible());
    const QPoint ptBtn = pBtn->mapToGlobal(QPoint(0, 0));
    // Both right edges must meet. right() is the last pixel inside, hence the minus one: a button
    // at x 700 and 40 wide ends at 739, so a switcher 300 wide starts at 440.
    QCOMPARE(pSwitcher->geometry().right(), ptBtn.x() + pBtn->width() - 1);
    // Leaves a gap of 6 pixels under the button: with its top at 50 and a height of 20 the
    // switcher starts at 76.
    QCOMPARE(pSwitcher->y(), ptBtn.y() + pBtn->height() + 6);
    emit pSwitcher->sigFullModeLogin(true, CDeviceBean());
    QCOMPARE(nForwarded, 1);
    pSwitcher->hide();
}

void tst_FrameTitle::tabRowFitsTheStrip()
{
    // Uses the application's own style sheet from the source tree, because the sizes checked below
    // depend on it.
    QFile oSheet(QStringLiteral(WC_SOURCE_DIR "/resources/res/style_wall.qss"));
    QVERIFY(oSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(oSheet.readAll()));
    QWidget oWnd;
    oWnd.resize(1078, 69);
    auto* pTitle = new FrameTitle(&oWnd);
    pTitle->setGeometry(0, 0, 1078, 69);
    oWnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWnd));
    QApplication::processEvents();
    CCustomTabWidget* pBar = pTitle->GetTabWidget();
    QWidget* pStrip = pBar->parentWidget();
    // Both rectangles are brought into the strip's coordinates, as the tab bar and the lock button
    // need not share a direct parent. mapTo requires the strip to be an ancestor of each.
    const QRect rcBar(pBar->mapTo(pStrip, QPoint(0, 0)), pBar->size());
    const QRect rcLock(pTitle->Button("lockBtn")->mapTo(pStrip, QPoint(0, 0)), pTitle->Button("lockBtn")->size());
    // The style sheet applies to the whole application. It is taken off once the sizes are
    // measured and before the checks, because a failed check returns at once.
    qApp->setStyleSheet(QString());
    // The whole row of tabs lies inside the 60-pixel strip, under the buttons.
    QCOMPARE(rcBar.height(), 37);
    // bottom() is the last row inside, so a bar 37 high may start at 23 at the latest: 23 + 37 - 1
    // = 59.
    QVERIFY2(rcBar.bottom() < 60, qPrintable(QStringLiteral("bar %1,%2 %3x%4").arg(rcBar.x()).arg(rcBar.y())
                                                 .arg(rcBar.width()).arg(rcBar.height())));
    QVERIFY2(rcLock.bottom() <= rcBar.top(), qPrintable(QStringLiteral("lock bottom %1").arg(rcLock.bottom())));
}

QTEST_MAIN(tst_FrameTitle)
#include "tst_frametitle.moc"
