// The notice window of the running program in Chinese, in a real X server:
// the window was made while the login dialog spoke English, the operator
// then picks 简体中文 and logs in; its buttons speak Chinese, and "Next"
// shows only while another notice waits. With WC_SHOT_DIR set it saves the
// screen (notice_zh.png).

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/shot_util.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

class tst_NoticeChineseE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nextInChinese();

private:
    static QPushButton* Next() { return PopInfo::GetInstance()->findChild<QPushButton*>(QStringLiteral("btnStep")); }
};

void tst_NoticeChineseE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_NoticeChineseE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_NoticeChineseE2e::nextInChinese()
{
    QVERIFY(app_test::PickLanguage(m_pDlg, QStringLiteral("Eng")));
    // A notice over the English login dialog makes the window.
    PopInfo::Notify(PopMsg::Kind::Info, QStringLiteral("first"));
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    QCOMPARE(Next()->text(), QStringLiteral("Next"));
    QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnClose_clicked");
    QTRY_VERIFY(PopInfo::GetInstance()->isHidden());

    QVERIFY(app_test::PickLanguage(m_pDlg, QStringLiteral("Chs")));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    // One notice alone: nothing to go on to.
    PopInfo::Notify(PopMsg::Kind::Info, QStringLiteral("保存成功。"));
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    QVERIFY(!Next()->isVisible());
    QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnClose_clicked");
    QTRY_VERIFY(PopInfo::GetInstance()->isHidden());
    // Two: "Next" in Chinese, on screen, and it shows the second.
    PopInfo::Notify(PopMsg::Kind::Failure, QStringLiteral("导出失败。"));
    PopInfo::Notify(PopMsg::Kind::Info, QStringLiteral("导入完成。"));
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    QVERIFY(Next()->isVisible());
    QCOMPARE(Next()->text(), QStringLiteral("下一条"));
    QVERIFY(QTest::qWaitForWindowExposed(PopInfo::GetInstance()));
    if (!qEnvironmentVariableIsEmpty("WC_SHOT_DIR")) {
        // Only for the picture: the X server paints the notice before the grab.
        QTest::qWait(300);
        QVERIFY(shot_test::SaveShotIfAsked(pFrame->screen()->grabWindow(0).toImage(), QStringLiteral("notice_zh.png")));
    }
    QTest::mouseClick(Next(), Qt::LeftButton);
    QTRY_VERIFY(!Next()->isVisible());
    QVERIFY(PopInfo::GetInstance()->isVisible());
    QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnClose_clicked");
}

QTEST_MAIN(tst_NoticeChineseE2e)
#include "tst_notice_chinese_e2e.moc"
