// Adding a snapshot to face libraries: the attribute layout of step 1, the
// member it writes, and OK: the root first, then each checked library; one
// question for libraries in use; a failed assignment summarised, the
// dialog still accepted.
#include "face/common/face_addtolibdialog.h"
#include "face/common/face_addtolibsnapinfo.h"
#include "face/common/face_configsellib.h"

#include "tests/face/face_test_site.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

using namespace face_test;

namespace {

const qint64 kStaff = 2147483701;       // in use (no-match task)
const qint64 kVisitors = 2147483702;
const qint64 kWatchList = 2147483703;   // in use (match task)

// A face the service recognises as one: a demo member's photo.
CPicFile snapshot()
{
    CFaceInfo member;
    Svc()->FaceGetMemberInfo(4294967417, member);
    CPicFile pic;
    pic.strFileName = QStringLiteral("face_4294967297.jpg");
    pic.baData = member.m_byPicData;
    return pic;
}

void fill(FaceAddToLibSnapInfo* pInfo, const QString& strName)
{
    pInfo->NameEdit()->setText(strName);
    // ID numbers are unique among members.
    pInfo->IdNoEdit()->setText(QStringLiteral("ID-") + strName);
    pInfo->BirthEdit()->setDate(QDate(1990, 3, 7));
    pInfo->FemaleRadio()->setChecked(true);
}

bool memberIn(qint64 lLibId, const QString& strName)
{
    CAlarmQueryCond cond;
    cond.nCount = 1000;
    int nTotal = 0;
    std::list<CFaceInfo> lst;
    Svc()->FaceQueryLib(lLibId, cond, nTotal, lst);
    for (const CFaceInfo& f : lst)
        if (QString::fromStdString(f.m_strName) == strName)
            return true;
    return false;
}

} // namespace

class tst_FaceAddToLibDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void attributeLayout_data();
    void attributeLayout();
    void memberFields();
    void requiredFields_data();
    void requiredFields();
    void pickerOffersNoRoot();
    void twoLibrariesInUseOneQuestion();
    void answerNoAddsNothing();
    void failedAssignmentSummarisedAndAccepted();
    void previousKeepsTyping();

private:
    Site m_site;
};

void tst_FaceAddToLibDialog::initTestCase()
{
    QCOMPARE(m_site.Start(), 0);
    QVERIFY(!snapshot().baData.isEmpty());
}

void tst_FaceAddToLibDialog::cleanupTestCase()
{
    m_site.Stop();
}

void tst_FaceAddToLibDialog::cleanup()
{
    svc_test::ClearFailures();
}

void tst_FaceAddToLibDialog::attributeLayout_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The demo site switches on 1, 2 and 5: two to a row, columns 1 and 4.
    QTest::newRow("1") << 1 << true << 5 << 1;
    QTest::newRow("2") << 2 << true << 5 << 4;
    QTest::newRow("3 off") << 3 << false << 6 << 1;
    QTest::newRow("4 off") << 4 << false << 6 << 4;
    QTest::newRow("5 on the next row") << 5 << true << 6 << 1;
}

void tst_FaceAddToLibDialog::attributeLayout()
{
    QFETCH(int, attribute);
    QFETCH(bool, shown);
    QFETCH(int, row);
    QFETCH(int, column);
    FaceAddToLibSnapInfo info(snapshot());
    QCOMPARE(!info.CustomLabel(attribute)->isHidden(), shown);
    QCOMPARE(!info.CustomEdit(attribute)->isHidden(), shown);
    QCOMPARE(info.CustomCell(attribute), qMakePair(row, column));
    if (shown)
        QVERIFY(!info.CustomLabel(attribute)->text().isEmpty());
}

void tst_FaceAddToLibDialog::memberFields()
{
    const CPicFile pic = snapshot();
    FaceAddToLibSnapInfo info(pic);
    fill(&info, QStringLiteral("Stranger One"));
    info.IdTypeCombo()->setCurrentIndex(1);
    info.CustomEdit(2)->setText(QStringLiteral("E-77"));
    CFaceInfo face;
    face.m_mapCustomValue[4] = "stale";
    QVERIFY(info.GetFaceInfo(face));
    QCOMPARE(QString::fromStdString(face.m_strName), QStringLiteral("Stranger One"));
    QCOMPARE(face.m_nGender, 2);
    // The form every reader of the field expects.
    QCOMPARE(face.m_strBirthday, std::string("19900307"));
    QCOMPARE(face.m_nIdType, 2);
    QCOMPARE(face.m_strPicName, pic.strFileName);
    QCOMPARE(face.m_byPicData, pic.baData);
    const std::map<qint64, std::string> expected{{1, ""}, {2, "E-77"}, {5, ""}};
    QVERIFY(face.m_mapCustomValue == expected);
    QCOMPARE(info.PictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
}

void tst_FaceAddToLibDialog::requiredFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<bool>("ok");
    QTest::newRow("both") << "A" << "1" << true;
    QTest::newRow("no name") << "" << "1" << false;
    QTest::newRow("no id number") << "A" << "" << false;
}

void tst_FaceAddToLibDialog::requiredFields()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(bool, ok);
    FaceAddToLibDialog dlg(snapshot());
    dlg.SnapInfo()->NameEdit()->setText(name);
    dlg.SnapInfo()->IdNoEdit()->setText(idNo);
    dlg.slotBtnNextClicked();
    QCOMPARE(dlg.Stack()->currentIndex(), ok ? 1 : 0);
    QCOMPARE(dlg.OkButton()->isHidden(), !ok);
    QCOMPARE(dlg.NextButton()->isHidden(), ok);
}

void tst_FaceAddToLibDialog::pickerOffersNoRoot()
{
    FaceConfigSelLib picker(true);
    QCOMPARE(picker.TableWidget()->rowCount(), 4);
    for (int row = 0; row < picker.TableWidget()->rowCount(); ++row)
        QVERIFY(picker.TableWidget()->item(row, 2)->data(Qt::UserRole).toLongLong() != 1);
    picker.SetCheckedLib(kVisitors, true);
    QList<qint64> ids;
    picker.GetCheckedLibs(ids);
    QCOMPARE(ids, QList<qint64>{kVisitors});
}

void tst_FaceAddToLibDialog::twoLibrariesInUseOneQuestion()
{
    FaceAddToLibDialog dlg(snapshot());
    fill(dlg.SnapInfo(), QStringLiteral("Two Libs"));
    dlg.slotBtnNextClicked();
    dlg.SelLib()->SetCheckedLib(kStaff, true);
    dlg.SelLib()->SetCheckedLib(kWatchList, true);
    ModalAnswer yes("MyMessagBox", [](QDialog* pDlg) { pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    ModalAnswer again("MyMessagBox", [](QDialog* pDlg) { pDlg->reject(); });
    dlg.slotBtnOKClicked();
    QCOMPARE(yes.Shown(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(memberIn(1, QStringLiteral("Two Libs")));
    QVERIFY(memberIn(kStaff, QStringLiteral("Two Libs")));
    QVERIFY(memberIn(kWatchList, QStringLiteral("Two Libs")));
    test_wait::StaysStill(50);
    QCOMPARE(again.Shown(), 0);     // one question only
}

void tst_FaceAddToLibDialog::answerNoAddsNothing()
{
    FaceAddToLibDialog dlg(snapshot());
    fill(dlg.SnapInfo(), QStringLiteral("Said No"));
    dlg.slotBtnNextClicked();
    dlg.SelLib()->SetCheckedLib(kWatchList, true);
    ModalAnswer no("MyMessagBox", [](QDialog* pDlg) { pDlg->reject(); });
    dlg.slotBtnOKClicked();
    QCOMPARE(no.Shown(), 1);
    QVERIFY(!memberIn(1, QStringLiteral("Said No")));
    QVERIFY(dlg.isHidden() || dlg.result() != int(QDialog::Accepted));
}

void tst_FaceAddToLibDialog::failedAssignmentSummarisedAndAccepted()
{
    FaceAddToLibDialog dlg(snapshot());
    fill(dlg.SnapInfo(), QStringLiteral("Half Added"));
    dlg.slotBtnNextClicked();
    dlg.SelLib()->SetCheckedLib(kVisitors, true);
    dlg.SelLib()->SetCheckedLib(2147483704, true);
    svc_test::FailOperation("FaceWipeFaceInfo", 2000, 1);
    dlg.slotBtnOKClicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(memberIn(1, QStringLiteral("Half Added")));
    // The first assignment failed, the second went through.
    QVERIFY(!memberIn(kVisitors, QStringLiteral("Half Added")));
    QVERIFY(memberIn(2147483704, QStringLiteral("Half Added")));
}

void tst_FaceAddToLibDialog::previousKeepsTyping()
{
    FaceAddToLibDialog dlg(snapshot());
    fill(dlg.SnapInfo(), QStringLiteral("Kept"));
    dlg.slotBtnNextClicked();
    dlg.slotBtnPreClicked();
    QCOMPARE(dlg.Stack()->currentIndex(), 0);
    QVERIFY(dlg.OkButton()->isHidden());
    QVERIFY(dlg.PreButton()->isHidden());
    QCOMPARE(dlg.SnapInfo()->NameEdit()->text(), QStringLiteral("Kept"));
    // Nothing checked: no member is added.
    dlg.slotBtnNextClicked();
    dlg.slotBtnOKClicked();
    QVERIFY(!memberIn(1, QStringLiteral("Kept")));
}

QTEST_MAIN(tst_FaceAddToLibDialog)
#include "tst_face_addtolibdialog.moc"
