// The face page of the running program in Chinese, in a real X server
// (xvfb-run): the administrator picks 简体中文 in the login dialog, opens
// 人脸识别 from the home page and the Visitors library; the member table
// names every member's gender and ID type in Chinese. With WC_SHOT_DIR set
// it saves a picture.
//
//   WC_SHOT_DIR=/tmp/shots/face xvfb-run -a build/tests/bin/tests_face tst_face_chinese_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "face/face_form.h"
#include "face/lib/face_liblist.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_libmembermodel.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QHash>
#include <QScreen>
#include <QtTest>

class tst_FaceChineseE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void memberCodesInChinese();
};

void tst_FaceChineseE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_FaceChineseE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_FaceChineseE2e::memberCodesInChinese()
{
    QVERIFY(app_test::PickLanguage(m_pDlg, QStringLiteral("Chs")));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    auto* pPage = app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE);
    QVERIFY(pPage);
    FaceLibForm* pLib = pPage->LibForm();
    QTRY_VERIFY(pLib->isVisible());
    // A press on the Visitors library, beside its buttons.
    TreeItem* pVisitors = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        QList<TreeItem*> lstItems;
        pLib->LibList()->Model()->GetAllItems(lstItems);
        for (TreeItem* pItem : lstItems)
            if (pItem->GetText().startsWith(QStringLiteral("Visitors")))
                pVisitors = pItem;
        return pVisitors != nullptr;
    }()), 10000);
    TreeViewEx* pTree = pLib->LibList()->View();
    const QRect rc = pTree->visualRect(pLib->LibList()->Model()->IndexOf(pVisitors));
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 40, rc.center().y()));
    QTRY_COMPARE(pLib->TotalNum(), 20);
    const QHash<int, QString> idTypes{{0, QStringLiteral("身份证")}, {2, QStringLiteral("护照")},
                                      {3, QStringLiteral("驾驶证")}, {99, QStringLiteral("其他")}};
    const QHash<int, QString> genders{{0, QStringLiteral("未知")}, {1, QStringLiteral("男")}, {2, QStringLiteral("女")}};
    FaceLibMemeberModel* pModel = pLib->MemberModel();
    QCOMPARE(pModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral("性别"));
    QCOMPARE(pModel->headerData(7, Qt::Horizontal).toString(), QStringLiteral("证件类型"));
    QCOMPARE(pModel->rowCount(), pLib->Members().size());
    QVERIFY(pModel->rowCount() > 0);
    for (int r = 0; r < pModel->rowCount(); ++r) {
        const CFaceInfo& member = pLib->Members().at(r);
        QVERIFY(idTypes.contains(member.m_nIdType));
        QCOMPARE(pModel->data(pModel->index(r, 2)).toString(), genders.value(member.m_nGender));
        QCOMPARE(pModel->data(pModel->index(r, 7)).toString(), idTypes.value(member.m_nIdType));
    }
    Shot(QStringLiteral("face_zh_members.png"));
}

QTEST_MAIN(tst_FaceChineseE2e)
#include "tst_face_chinese_e2e_xvfb.moc"
