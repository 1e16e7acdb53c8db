// The language picked in the login dialog in a real X server: Qt's own
// dialogs (the file chooser) speak it too, and switching back swaps both.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/frame/maintabbutton.h"
#include "devmgr/devmanage_form.h"
#include "user/usermanage_form.h"
#include "widgets/buttons/module_btn.h"
#include "app/startup/startup.h"
#include "widgets/dialogs/file_dialogs.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// Works the language box of the login dialog and checks what follows: where its list drops, which
// language Qt's file chooser speaks, and whether the main window's pages change language after a
// return to the login dialog. One program, started in initTestCase(), serves all test functions,
// so a picked language stays until the next pick and tests that depend on it pick their own first.
// PickLanguage() makes the change; ChooserLabels() and ShownTexts() then collect displayed texts,
// which are searched for Chinese characters or a known label.
class tst_LanguageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageListDropsUnderItsBox_data();
    void languageListDropsUnderItsBox();
    void fileChooserFollowsLanguage_data();
    void fileChooserFollowsLanguage();
    void languageAfterBackToLoginReachesEveryPage();

private:
    // strCode is the item data of the language box, such as "Eng" or "Chs", and not the text
    // shown.
    void PickLanguage(const QString& strCode);
    // The texts of the labels of the file chooser opened over the login
    // dialog (saved as strShot with WC_SHOT_DIR).
    QStringList ChooserLabels(const QString& strShot);
};

void tst_LanguageE2e::initTestCase()
{
    // A skip in initTestCase() leaves out all the test functions, whose popup positions and screen
    // grabs depend on a window system.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 20000));
}

void tst_LanguageE2e::cleanupTestCase()
{
    // Has to come before EndProgram(), since PickLanguage() works through the dialog's combo box.
    PickLanguage(QStringLiteral("Eng"));
    EndProgram();
}

namespace {

// Tests for the basic block of CJK ideographs: 文 (U+6587) counts, while Latin letters, digits and
// full-width punctuation such as ： (U+FF1A) do not.
bool HasChinese(const QString& strText)
{
    for (const QChar ch : strText) {
        if (ch.unicode() >= 0x4e00 && ch.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// The shown texts of the labels and buttons of a page.
QStringList ShownTexts(QWidget* pPage)
{
    QStringList lst;
    for (QLabel* pLabel : pPage->findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show if the page did, so a page behind
        // another tab can be read as well. Blank labels are left out.
        if (pLabel->isVisibleTo(pPage) && !pLabel->text().trimmed().isEmpty())
            lst << pLabel->text();
    }
    for (QAbstractButton* pBtn : pPage->findChildren<QAbstractButton*>()) {
        if (pBtn->isVisibleTo(pPage) && !pBtn->text().trimmed().isEmpty())
            lst << pBtn->text();
    }
    return lst;
}

// One text with a Chinese character is enough; an empty list gives false.
bool AnyChinese(const QStringList& lst)
{
    for (const QString& str : lst) {
        if (HasChinese(str))
            return true;
    }
    return false;
}

} // namespace

// The pages are first opened in English, then the language changes on the login dialog and a
// second login follows. This catches pages or tab titles that keep the texts of the first login.
void tst_LanguageE2e::languageAfterBackToLoginReachesEveryPage()
{
    PickLanguage(QStringLiteral("Eng"));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(app_test::OpenFromHome<DevManageForm>(pFrame, PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE));
    QVERIFY(app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE));
    const QList<int> lstPages{TAB_PAGE_HOME, TAB_PAGE_DEV_MANAGE, TAB_PAGE_USER_MANAGE};
    for (int nPage : lstPages)
        QVERIFY2(!AnyChinese(ShownTexts(pFrame->GetPage(nPage))), qPrintable(QString::number(nPage)));
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    QTRY_VERIFY(pFrame->GetPage(TAB_PAGE_HOME)->isVisible());
    Shot(QStringLiteral("home_english.png"));

    // "Back to Login", 简体中文, logging in again.
    m_pDlg->ReturnLoginForm();
    QTRY_VERIFY(m_pDlg->isVisible());
    PickLanguage(QStringLiteral("Chs"));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    // Asked for again after the second login and not carried over from the first.
    pFrame = m_pDlg->GetFrame();
    QVERIFY(app_test::OpenFromHome<DevManageForm>(pFrame, PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE));
    QVERIFY(app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE));
    for (int nPage : lstPages) {
        QWidget* pPage = pFrame->GetPage(nPage);
        QVERIFY(pPage);
        const QStringList lstTexts = ShownTexts(pPage);
        // One Chinese text per page suffices, since names, numbers and addresses may stay in Latin
        // script. On failure all the collected texts are printed.
        QVERIFY2(AnyChinese(lstTexts), qPrintable(lstTexts.join(QStringLiteral(" | "))));
        // The titles of the two opened tabs are checked too; the home page is left out of this.
        if (nPage != TAB_PAGE_HOME) {
            MainTabButton* pTab = pFrame->GetTabWidget()->GetTab(nPage);
            QVERIFY(pTab);
            QVERIFY2(HasChinese(pTab->GetTitle()), qPrintable(pTab->GetTitle()));
        }
    }
    Shot(QStringLiteral("relogin_chinese_page.png"));
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    QTRY_VERIFY(pFrame->GetPage(TAB_PAGE_HOME)->isVisible());
    Shot(QStringLiteral("relogin_chinese_home.png"));
    m_pDlg->ReturnLoginForm();
    QTRY_VERIFY(m_pDlg->isVisible());
}

void tst_LanguageE2e::PickLanguage(const QString& strCode)
{
    QComboBox* pList = m_pDlg->Form()->cbxLanguage;
    const int nIndex = pList->findData(strCode);
    // An unknown code fails the test here and leaves the language as it was.
    QVERIFY(nIndex >= 0);
    pList->setCurrentIndex(nIndex);
    // setCurrentIndex() does not emit textActivated, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand to stand for that choice.
    emit pList->textActivated(pList->itemText(nIndex));
}

QStringList tst_LanguageE2e::ChooserLabels(const QString& strShot)
{
    QStringList lstTexts;
    // OpenFile() below holds the caller until the chooser closes, so the reading is queued first
    // and runs in the chooser's event loop. The locals captured by reference are still alive then.
    QTimer::singleShot(0, this, [&] {
        QFileDialog* pChooser = nullptr;
        const bool bShown = QTest::qWaitFor(
            [&] {
                pChooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return pChooser && pChooser->isVisible();
            },
            10000);
        // A chooser that was found but not exposed in time is still rejected, or OpenFile() would
        // not return. The list stays empty, which the calling test reports as "no file chooser".
        if (!bShown || !pChooser || !QTest::qWaitForWindowExposed(pChooser, 5000)) {
            if (pChooser)
                pChooser->reject();
            return;
        }
        for (QLabel* pLabel : pChooser->findChildren<QLabel*>())
            lstTexts << pLabel->text();
        if (!m_strShots.isEmpty()) {
            QTest::qWait(200); // the picture reaches the screen; no signal says so
            pChooser->screen()->grabWindow(pChooser->winId()).save(QDir(m_strShots).filePath(strShot));
        }
        // Closing the chooser is what lets OpenFile(), and with it this function, return.
        pChooser->reject();
    });
    FileDialogs::OpenFile(m_pDlg, QStringLiteral("Import"), QString(), FileDialogs::Documents,
                          QStringLiteral("CSV (*.csv)"));
    return lstTexts;
}

void tst_LanguageE2e::languageListDropsUnderItsBox_data()
{
    QTest::addColumn<QPoint>("ptDialog");
    // A negative position means the dialog is not moved.
    QTest::newRow("where it opens") << QPoint(-1, -1);
    QTest::newRow("near the top left") << QPoint(10, 10);
    QTest::newRow("moved right and down") << QPoint(420, 260);
}

void tst_LanguageE2e::languageListDropsUnderItsBox()
{
    QFETCH(QPoint, ptDialog);
    if (ptDialog.x() >= 0) {
        m_pDlg->move(ptDialog);
        // The window system carries out a move in its own time, so the position is polled before
        // the box is measured.
        QTRY_COMPARE(m_pDlg->frameGeometry().topLeft(), ptDialog);
    }
    QComboBox* pList = m_pDlg->Form()->cbxLanguage;
    QVERIFY(pList->isVisible());
    pList->showPopup();
    // The view sits inside a separate top-level window, and it is that window whose place on the
    // screen counts.
    QWidget* pPopup = pList->view()->window();
    QTRY_VERIFY(pPopup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(pPopup, 5000));
    // QRect::bottom() is top + height - 1. A box with top 100 and height 30 has bottom 129, so a
    // list right below starts at 130 and 130 - 129 - 1 gives 0; one right above ends at 99 and 99
    // - 100 + 1 gives 0. Two pixels of play are allowed.
    const QRect rcBox(pList->mapToGlobal(QPoint(0, 0)), pList->size());
    // The list hangs from its box: beside it horizontally, touching its
    // lower (or, with no room below, its upper) edge.
    QTRY_VERIFY2(qAbs(pPopup->frameGeometry().left() - rcBox.left()) <= 2
                     && (qAbs(pPopup->frameGeometry().top() - rcBox.bottom() - 1) <= 2
                         || qAbs(pPopup->frameGeometry().bottom() - rcBox.top() + 1) <= 2)
                     && !pPopup->frameGeometry().contains(rcBox.center()),
                 qPrintable(QStringLiteral("box %1,%2 list %3,%4")
                                .arg(rcBox.left()).arg(rcBox.top())
                                .arg(pPopup->frameGeometry().left()).arg(pPopup->frameGeometry().top())));
    if (!m_strShots.isEmpty() && ptDialog.x() < 0) {
        // Dialog and list are separate windows, so the picture is cut from the whole screen over
        // the rectangle that holds both.
        const QRect rc = m_pDlg->frameGeometry().united(pPopup->frameGeometry());
        m_pDlg->screen()->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height())
            .save(QDir(m_strShots).filePath(QStringLiteral("language_list.png")));
    }
    // Closed again, so the next row opens the list afresh at its new position.
    pList->hidePopup();
    QTRY_VERIFY(!pPopup->isVisible());
}

// The order matters: English comes second, to prove that the chooser also switches back from
// Chinese.
void tst_LanguageE2e::fileChooserFollowsLanguage_data()
{
    QTest::addColumn<QString>("strCode");
    QTest::addColumn<QString>("strFileName");
    QTest::newRow("Chinese") << QStringLiteral("Chs") << QStringLiteral("文件名");
    QTest::newRow("English again") << QStringLiteral("Eng") << QStringLiteral("File name");
}

void tst_LanguageE2e::fileChooserFollowsLanguage()
{
    QFETCH(QString, strCode);
    QFETCH(QString, strFileName);
    PickLanguage(strCode);
    const QStringList lstLabels = ChooserLabels(QStringLiteral("file_chooser_%1.png").arg(strCode));
    QVERIFY2(!lstLabels.isEmpty(), "no file chooser");
    bool bFound = false;
    // Mnemonic marks are removed first, so "File &name:" matches "File name"; contains() allows
    // for the colon or a shortcut letter after it.
    for (const QString& strText : lstLabels)
        bFound = bFound || QString(strText).remove(QLatin1Char('&')).contains(strFileName);
    QVERIFY2(bFound, qPrintable(lstLabels.join(QStringLiteral(" | "))));
}

QTEST_MAIN(tst_LanguageE2e)
#include "tst_language_e2e.moc"
