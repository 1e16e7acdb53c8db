// The date of birth of the person information dialog in the whole program
// under a window manager: digits typed through the X server into the year of
// the field reach the service, and the next person of a batch is stored with
// the date the field shows for them.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "face/face_form.h"
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_libmemberdlg.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/x11_program_test.h"
#include "tests/face/face_test_site.h"
#include "tests/wall/page/modal_answer.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Enters two people through the member dialog opened from Batch Add, using real X clicks and keys,
// and then reads them back from the service. Two ModalAnswer callbacks are nested: the outer one
// handles the batch dialog, and inside it a second one handles the member dialog. What the date
// field showed is kept in local strings, since the dialogs are gone when the stored members are
// read. Shown() turns a stored date into the form of the field so that the two can be compared.
const char kLibrary[] = "Visitors";

// The stored date of birth as the dialog shows it ("yyyy/MM/dd", or nothing).
QString Shown(const std::string& strStored)
{
    if (strStored.empty())
        return QString();
    const QDate date = QDate::fromString(QString::fromStdString(strStored), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString::fromStdString(strStored);
}
} // namespace

class tst_FaceBirthdateE2e : public QObject, private app_test::X11ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedYearIsStoredAndNextShowsWhatIsStored();

private:
    void TypeInto(QWidget* pField, const QString& strText);
};

void tst_FaceBirthdateE2e::initTestCase()
{
    StartAsAdmin();
    // A check that fails or skips inside StartAsAdmin() returns only from that method, so the
    // caller has to ask before it touches the frame.
    if (!Started())
        return;
    QVERIFY(app_test::OpenFromHome<FaceForm>(m_pDlg->GetFrame(), PAGE_BTN_FACE, TAB_PAGE_FACE));
}

void tst_FaceBirthdateE2e::cleanupTestCase()
{
    EndProgram();
}

// A click on the field's left part (the year of a date field), then keys.
void tst_FaceBirthdateE2e::TypeInto(QWidget* pField, const QString& strText)
{
    // A date field keeps its text in an inner QLineEdit, and the click must land there; a plain
    // line edit has no such child and is used itself.
    QWidget* pText = pField->findChild<QLineEdit*>();
    if (!pText)
        pText = pField;
    // The width of "20" plus 3 pixels falls within the four year digits of "yyyy/MM/dd", so typing
    // starts in the year section whatever the font size.
    const int nX = pText->fontMetrics().horizontalAdvance(QStringLiteral("20")) + 3;
    m_oX.Click(pText->mapToGlobal(QPoint(nX, pText->height() / 2)));
    // Keys go to whatever has the focus, so typing waits for it. Either widget may report it, as a
    // date field and its inner editor share the focus.
    QTRY_VERIFY(pField->hasFocus() || pText->hasFocus());
    m_oX.TypeText(strText);
}

void tst_FaceBirthdateE2e::typedYearIsStoredAndNextShowsWhatIsStored()
{
    auto* pPage = qobject_cast<FaceForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_FACE));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->LibForm()->isVisible());
    const qint64 lLib = face_test::LibId(QLatin1String(kLibrary));
    QVERIFY(lLib > 0);
    pPage->LibForm()->OnQueryLib(lLib);
    auto* pButton = pPage->LibForm()->findChild<QPushButton*>(QStringLiteral("btnBatchAdd"));
    QVERIFY(pButton);
    QTRY_VERIFY(pButton->isEnabled());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList lstFiles{face_test::PortraitFile(dir, QStringLiteral("first.jpg"), 9101),
                               face_test::PortraitFile(dir, QStringLiteral("second.jpg"), 9102)};
    QVERIFY(!lstFiles.contains(QString()));

    QString strFirstShown;
    QString strSecondShown;
    bool bBatchStored = false;
    // Both callbacks are in place before the step that opens their dialog, because each dialog
    // blocks the code that opened it. Every early exit rejects the dialog first, as otherwise the
    // click on pButton would never return.
    ModalAnswer oBatch("FaceBatchAdddlg", [&](QDialog* pBatchDlg) {
        auto* pBatch = qobject_cast<FaceBatchAdddlg*>(pBatchDlg);
        pBatch->AddPictures(lstFiles);
        if (pBatch->Pending().size() != 2) {
            pBatch->reject();
            return;
        }
        ModalAnswer oMember("FaceLibMemberDlg", [&](QDialog* pDlg) {
            auto* pMember = qobject_cast<FaceLibMemberDlg*>(pDlg);
            // A click through the server needs the window to be on screen; before that its
            // position means nothing.
            if (!QTest::qWaitForWindowExposed(pMember, 10000)) {
                pMember->reject();
                return;
            }
            auto* pName = pMember->findChild<QLineEdit*>(QStringLiteral("oName"));
            auto* pIdNo = pMember->findChild<QLineEdit*>(QStringLiteral("oIdNo"));
            QDateEdit* pBirth = pMember->BirthEdit();
            TypeInto(pName, QStringLiteral("Birth Alpha"));
            TypeInto(pIdNo, QStringLiteral("B850307"));
            // The digits are typed without separators: the field moves on by itself when a section
            // is full, so 1985 fills the year, 03 the month and 07 the day.
            TypeInto(pBirth, QStringLiteral("19850307"));
            // Read before the step to the next person, because the same field then shows that
            // person's date.
            strFirstShown = pBirth->text().trimmed();
            auto* pNext = pMember->findChild<QPushButton*>(QStringLiteral("btnStep"));
            m_oX.Click(pNext->mapToGlobal(pNext->rect().center()));
            // The second person: nothing typed into the date.
            if (!QTest::qWaitFor([&] { return pName->text().isEmpty(); }, 5000)) {
                pMember->reject();
                return;
            }
            TypeInto(pName, QStringLiteral("Birth Beta"));
            TypeInto(pIdNo, QStringLiteral("B000002"));
            // The date is only read here, so it is whatever the dialog put there by itself.
            strSecondShown = pBirth->text().trimmed();
            auto* pOk = pMember->findChild<QPushButton*>(QStringLiteral("btnOk"));
            m_oX.Click(pOk->mapToGlobal(pOk->rect().center()));
            // If the click on OK does not close the dialog within five seconds, it is rejected so
            // that the call that opened it can end.
            if (!QTest::qWaitFor([pMember] { return !pMember->isVisible(); }, 5000))
                pMember->reject();
        });
        // Called by name in the same thread, the slot runs at once and comes back only when the
        // member dialog is closed. The OK of the batch therefore follows with both people filled
        // in.
        QMetaObject::invokeMethod(pBatch, "slot_OnEditFaceInfo", Q_ARG(COMMON_ID, 0));
        QMetaObject::invokeMethod(pBatch, "on_btnOK_clicked");
        // A batch dialog that is still visible after OK has not accepted the batch; it is then
        // closed by hand and the flag fails the test.
        bBatchStored = !pBatch->isVisible();
        if (!bBatchStored)
            pBatch->reject();
    });
    pButton->click();
    QCOMPARE(oBatch.Shown(), 1);
    QVERIFY2(bBatchStored, "the batch was not stored");

    int nTotal = 0;
    CAlarmQueryCond cond;
    // The query delivers the number of members, which the next call uses as its count to read the
    // library from the first member to the last.
    QCOMPARE(CServiceManager::GetInstance()->FaceQueryElement(lLib, cond, nTotal), 0);
    std::list<CFaceInfo> lstFaces;
    QCOMPARE(CServiceManager::GetInstance()->FaceGetElement(lLib, 0, nTotal, lstFaces), 0);
    QMap<QString, std::string> mapBirth;
    for (const CFaceInfo& face : lstFaces)
        mapBirth.insert(QString::fromStdString(face.m_strName), face.m_strBirthday);
    // value() gives an empty date for a missing name, which could match an empty field, so the
    // names are checked first.
    QVERIFY(mapBirth.contains(QStringLiteral("Birth Alpha")));
    QVERIFY(mapBirth.contains(QStringLiteral("Birth Beta")));
    QCOMPARE(QString::fromStdString(mapBirth.value(QStringLiteral("Birth Alpha"))), QStringLiteral("19850307"));
    QCOMPARE(strFirstShown, QStringLiteral("1985/03/07"));
    // What the field showed for the second person is what was stored.
    QCOMPARE(Shown(mapBirth.value(QStringLiteral("Birth Beta"))), strSecondShown);
}

QTEST_MAIN(tst_FaceBirthdateE2e)
#include "tst_face_birthdate_e2e_xvfb.moc"
