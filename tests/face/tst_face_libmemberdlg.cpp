// "Person Info": what each mode shows and allows (also for a member in
// use), where the switched-on attributes sit, how the fields are collected
// (an unknown date of birth stays unknown) and the picture checks.
#include "face/lib/face_libmemberdlg.h"

#include "svc/face/face_portrait.h"

#include "svc/core/core_testseam.h"
#include "svc/resultcode.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"
#include "tests/picture_inputs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks the face library page's texts with "F:".
class FaceFormMark : public QTranslator
{
public:
    // Matching goes by context alone. A null QString means "no translation" to Qt, so texts of
    // other contexts fall through to the next translator or to their source text.
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        return qstrcmp(pszContext, "FaceLibForm") == 0 ? QStringLiteral("F:") + QString::fromUtf8(pszSource)
                                                       : QString();
    }
    // The base class reports an object with no loaded .qm data as empty, and installTranslator()
    // returns false for an empty translator, so without this override the QVERIFY around the
    // install would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

using namespace face_test;

namespace {

// The record most tests open the dialog with. The expected values further down (gender 2, ID type
// 3, 14 March 1985, "E-17") come from here, so a change here has to be carried into those checks.
CFaceInfo person(int nMonitor = 0)
{
    CFaceInfo f;
    // 4294967297, one past the 32-bit range: cut to 32 bits it would become 1, a different id.
    f.m_lFaceId = (Q_INT64_C(1) << 32) + 1;
    f.m_strName = "Li Wei";
    f.m_nGender = 2;
    f.m_strBirthday = "19850314";
    f.m_strNationality = "CN";
    f.m_nIdType = 3;
    f.m_strIdNo = "DEMOP0042";
    f.m_nMonitor = nMonitor;
    // Values exist for attributes 2 and 5 whether or not these are switched on; which ones get an
    // edit is decided by setAttributes().
    f.m_mapCustomValue[2] = "E-17";
    f.m_mapCustomValue[5] = "note";
    return f;
}

// Switches on exactly the attributes in lstOn and the rest of the five off. Needs the attributes
// seeded by init(). A QCOMPARE that fails in here returns from this helper only: the failure is
// recorded, but the calling test runs on.
void setAttributes(const QList<int>& lstOn)
{
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty p;
        // Reads the stored property first, so that the edit below changes the switch and the name
        // and hands the other fields back as they were.
        QCOMPARE(Svc()->FaceGetPropertyInfo(i, p), 0);
        p.m_nEnable = lstOn.contains(i) ? 1 : 0;
        // Differs from the "Attribute1" to "Attribute5" that init() seeds, so a label reading
        // "Attr 2" proves that the edited name reached the dialog.
        p.m_strName = QStringLiteral("Attr %1").arg(i).toStdString();
        QCOMPARE(Svc()->FaceEditProperty(p), 0);
    }
}

} // namespace

class tst_FaceLibMemberDlg : public QObject
{
    Q_OBJECT
private slots:
    void rootLibraryTranslated();
    // Qt Test finds these two by name and runs them around each test function and each of its data
    // rows, so a row gets its own start and stop of the site.
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void viewModeShowsOnlyTheGender();
    void libraryNamesJoined();
    void attributePlacement_data();
    void attributePlacement();
    void newModeLeavesAttributeEditsEmpty();
    void collectKeepsUnknownBirthEmpty_data();
    void collectKeepsUnknownBirthEmpty();
    void collectRefusals_data();
    void collectRefusals();
    void pictureChecks_data();
    void pictureChecks();
    void hostilePicturesRefused_data();
    void hostilePicturesRefused();
    void editSavesThroughTheService();
    void idTypeChoices();

private:
    Site m_site;
    // Lives as long as the test object, so the data rows share the directory and rewrite the same
    // file name; the files are therefore opened with Truncate.
    QTemporaryDir m_dir;
};

// If the start fails, the QCOMPARE returns and Qt Test skips the test function for that row.
void tst_FaceLibMemberDlg::init()
{
    QCOMPARE(m_site.Start(), 0);
    std::list<CCustomProperty> lst;
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty p;
        p.m_lPropertyId = i;
        p.m_strName = QStringLiteral("Attribute%1").arg(i).toStdString();
        lst.push_back(p);
    }
    // Registers ids 1 to 5, the ones setAttributes() reads back and edits. m_nEnable stays at its
    // default here, so a test that depends on the switches has to call setAttributes() itself.
    Svc()->InitCustomProperty(lst);
}

void tst_FaceLibMemberDlg::cleanup()
{
    m_site.Stop();
}

// Each mode comes once with a free member and once with one in use. The pairs show that the flag
// matters in edit mode alone: new and view expect the same either way.
void tst_FaceLibMemberDlg::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("buttons");   // the button bar shown
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("libs");      // the library row shown
    QTest::addColumn<bool>("nameEditable");
    QTest::addColumn<bool>("idEditable");
    QTest::newRow("0 new") << 0 << 0 << true << true << true << "Cancel" << false << true << false << true << true;
    QTest::newRow("0 new, in use flag ignored")
        << 0 << 1 << true << true << true << "Cancel" << false << true << false << true << true;
    // Even for a free member the ID number and ID type are fixed after creation; the name can
    // still be changed.
    QTest::newRow("1 edit") << 1 << 0 << true << false << true << "Cancel" << false << false << true << true << false;
    // A member in use turns the edit dialog into a reading one: no finish button, "Close" in place
    // of "Cancel", the note shown and the fields locked, while the library row stays.
    QTest::newRow("1 edit, in use")
        << 1 << 1 << true << false << false << "Close" << true << false << true << false << false;
    // With the bar hidden, modes() skips the next, finish and cancel columns, so what the two view
    // rows hold there is not compared.
    QTest::newRow("2 view") << 2 << 0 << false << false << true << "Cancel" << false << false << false << false
                            << false;
    QTest::newRow("2 view, in use")
        << 2 << 1 << false << false << true << "Cancel" << false << false << false << false << false;
}

void tst_FaceLibMemberDlg::modes()
{
    QFETCH(int, mode);
    QFETCH(int, monitor);
    QFETCH(bool, buttons);
    QFETCH(bool, next);
    QFETCH(bool, finish);
    QFETCH(QString, cancel);
    QFETCH(bool, note);
    QFETCH(bool, tip);
    QFETCH(bool, libs);
    QFETCH(bool, nameEditable);
    QFETCH(bool, idEditable);
    // The dialog is given the address of this record, so it is declared first and outlives the
    // dialog.
    CFaceInfo face = person(monitor);
    FaceLibMemberDlg dlg(&face, mode);
    // isVisible() is true only once the window itself is shown; without this call the visibility
    // checks would read false throughout.
    dlg.show();
    QCOMPARE(dlg.ButtonBar()->isVisible(), buttons);
    // A child of a hidden bar reports itself as not visible whatever its own state, so the buttons
    // can be judged only while the bar is shown.
    if (buttons) {
        QCOMPARE(dlg.NextButton()->isVisible(), next);
        QCOMPARE(dlg.OkButton()->isVisible(), finish);
        QCOMPARE(dlg.CancelButton()->text(), cancel);
    }
    QCOMPARE(dlg.NoteLabel()->isVisible(), note);
    QCOMPARE(dlg.TipLabel()->isVisible(), tip);
    QCOMPARE(dlg.LibEdit()->isVisible(), libs);
    // A field may be locked by disabling it or by making it read-only; either counts as not
    // editable.
    const bool bNameEditable = dlg.NameEdit()->isEnabled() && !dlg.NameEdit()->isReadOnly();
    QCOMPARE(bNameEditable, nameEditable);
    const bool bIdEditable = dlg.IdNoEdit()->isEnabled() && !dlg.IdNoEdit()->isReadOnly();
    QCOMPARE(bIdEditable, idEditable);
    QCOMPARE(dlg.IdTypeCombo()->isEnabled(), idEditable);
    // This is the code stored with the item, not its position: code 3 sits at index 2 of the list
    // checked in idTypeChoices().
    QCOMPARE(dlg.IdTypeCombo()->currentData().toInt(), 3);
    QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Li Wei"));
    QCOMPARE(dlg.BirthEdit()->date(), QDate(1985, 3, 14));
    if (mode == 1 && monitor == 1) {
        // Button 1 is not the stored gender, so this shows that an operator cannot switch to
        // another one.
        QVERIFY(!dlg.BirthEdit()->isEnabled());
        QVERIFY(!dlg.GenderButton(1)->isEnabled());
    }
}

// GenderButton() goes by gender code. person() holds 2, so button 2 stays, checked, and buttons 0
// and 1 disappear.
void tst_FaceLibMemberDlg::viewModeShowsOnlyTheGender()
{
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_VIEW);
    dlg.show();
    QVERIFY(dlg.GenderButton(2)->isVisible());
    QVERIFY(dlg.GenderButton(2)->isChecked());
    QVERIFY(!dlg.GenderButton(1)->isVisible());
    QVERIFY(!dlg.GenderButton(0)->isVisible());
    QVERIFY(dlg.GenderButton(2)->styleSheet().contains(QStringLiteral("image: none")));
}

// Each id adds its name and a semicolon, in the order of the list. An id with no library adds an
// empty name but keeps its semicolon: "A;" + "B;" + ";" gives "A;B;;".
void tst_FaceLibMemberDlg::libraryNamesJoined()
{
    const qint64 a = AddLib(QStringLiteral("A"));
    const qint64 b = AddLib(QStringLiteral("B"));
    CFaceInfo face = person();
    face.m_listLibId = {a, b, 999999};
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    QCOMPARE(dlg.LibEdit()->text(), QStringLiteral("A;B;;"));
    QCOMPARE(dlg.LibEdit()->toolTip(), QStringLiteral("A;B;;"));
}

void tst_FaceLibMemberDlg::rootLibraryTranslated()
{
    // The root library is named by the program, in the interface's language.
    const qint64 a = AddLib(QStringLiteral("A"));
    CFaceInfo face = person();
    // Id 1 is the root library. The other one keeps the name it was added with, so "F:" may appear
    // on the first entry only.
    face.m_listLibId = {1, a};
    FaceFormMark mark;
    // Installed just for the time of the constructor. The text is read after the removal, so the
    // expected "F:" shows that the name was translated while the dialog was being built.
    QVERIFY(QCoreApplication::installTranslator(&mark));
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    QVERIFY(QCoreApplication::removeTranslator(&mark));
    QCOMPARE(dlg.LibEdit()->text(), QStringLiteral("F:Root Library;A;"));
}

// Attributes that are on close up in id order, two to a row from row 5, in columns 1 and 4.
// Counting from 0, number n sits in row 5 + n / 2: with all five on, attribute 5 is n = 4 and
// lands in row 7, column 1.
void tst_FaceLibMemberDlg::attributePlacement_data()
{
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QList<int>>("cells"); // per attribute on: row, column
    QTest::newRow("2 and 5") << QList<int>{2, 5} << QList<int>{5, 1, 5, 4};
    QTest::newRow("all five") << QList<int>{1, 2, 3, 4, 5} << QList<int>{5, 1, 5, 4, 6, 1, 6, 4, 7, 1};
    // The place follows from how many attributes before it are on, not from the id: attribute 4
    // takes the first cell here.
    QTest::newRow("4 alone") << QList<int>{4} << QList<int>{5, 1};
    QTest::newRow("none") << QList<int>{} << QList<int>{};
}

void tst_FaceLibMemberDlg::attributePlacement()
{
    QFETCH(QList<int>, on);
    QFETCH(QList<int>, cells);
    // Done before the dialog is built, since the cells are read straight after construction.
    setAttributes(on);
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    QList<int> got;
    for (int id = 1; id <= 5; ++id) {
        int nRow = -1;
        int nColumn = -1;
        // The return value says whether the attribute is shown; row and column come back through
        // the two arguments.
        const bool bShown = dlg.AttributeCell(id, nRow, nColumn);
        QCOMPARE(bShown, on.contains(id));
        if (bShown) {
            // Only shown attributes add a pair, so the list compares directly with the cells
            // column: 2 and 5 on give 5, 1, 5, 4.
            got << nRow << nColumn;
            QCOMPARE(dlg.AttributeLabel(id)->text(), QStringLiteral("Attr %1").arg(id));
        }
    }
    QCOMPARE(got, cells);
    if (on.contains(2))
        QCOMPARE(dlg.AttributeEdit(2)->text(), QStringLiteral("E-17"));
}

// The record passed in does hold "E-17" for attribute 2, yet new mode must not show it. Collecting
// returns an entry for each attribute that is on, empty if nothing was typed, and no entry for one
// that is off.
void tst_FaceLibMemberDlg::newModeLeavesAttributeEditsEmpty()
{
    setAttributes({2, 5});
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_NEW);
    QVERIFY(dlg.AttributeEdit(2)->text().isEmpty());
    CFaceInfo out;
    QVERIFY(dlg.GetFaceInfo(out));
    QCOMPARE(out.m_mapCustomValue.size(), size_t(2));
    QCOMPARE(out.m_mapCustomValue.at(2), std::string());
    QCOMPARE(out.m_mapCustomValue.count(1), size_t(0));
}

// A stored date is accepted with or without slashes and collected as yyyyMMdd, so "1985/3/14"
// becomes "19850314". Text that cannot be read counts as no date and is collected as empty, not
// handed back as it was.
void tst_FaceLibMemberDlg::collectKeepsUnknownBirthEmpty_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("collected");
    QTest::newRow("none, unchanged") << "" << false << "";
    QTest::newRow("unreadable, unchanged") << "31/02/x" << false << "";
    QTest::newRow("none, set by the operator") << "" << true << "19991231";
    QTest::newRow("known, unchanged") << "1985/3/14" << false << "19850314";
    QTest::newRow("known, changed") << "19850314" << true << "19991231";
}

void tst_FaceLibMemberDlg::collectKeepsUnknownBirthEmpty()
{
    QFETCH(QString, stored);
    QFETCH(bool, changed);
    QFETCH(QString, collected);
    CFaceInfo face = person();
    face.m_strBirthday = stored.toStdString();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    // Stands for the operator's entry: from here on the date is known, even if the record had
    // none.
    if (changed)
        dlg.BirthEdit()->setDate(QDate(1999, 12, 31));
    CFaceInfo out;
    QVERIFY(dlg.GetFaceInfo(out));
    // The field displays slashes where the collected value has none, so the second check strips
    // them: "1985/03/14" becomes "19850314". The trim lets an unknown date be displayed as blanks.
    QCOMPARE(QString::fromStdString(out.m_strBirthday), collected);
    // The field shows what is collected: nothing for no date.
    QCOMPARE(dlg.BirthEdit()->text().trimmed().remove(QLatin1Char('/')), collected);
    QCOMPARE(out.m_nGender, 2);
    QCOMPARE(out.m_nIdType, 3);
}

// The name is checked before the ID number, and the first refusal ends the check: with both empty
// a single notice comes.
void tst_FaceLibMemberDlg::collectRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no name") << "" << "X1" << "Please enter a name.";
    QTest::newRow("no ID number") << "Li" << "" << "Please enter an ID number.";
    QTest::newRow("neither: the name first") << "" << "" << "Please enter a name.";
}

void tst_FaceLibMemberDlg::collectRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_NEW);
    dlg.NameEdit()->setText(name);
    dlg.IdNoEdit()->setText(idNo);
    // Has to exist before OK is pressed, as a spy records only what is emitted after its creation.
    QSignalSpy spy(&dlg, &FaceLibMemberDlg::sig_FaceEditInfo);
    dlg.on_btnOK_clicked();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(face.m_strName, std::string("Li Wei")); // the caller's record untouched
}

// The limit of 524288 bytes (512 x 1024) is inclusive: that size is taken and one byte more is
// refused.
void tst_FaceLibMemberDlg::pictureChecks_data()
{
    QTest::addColumn<int>("size");     // bytes; 0: not a picture
    QTest::addColumn<int>("result");
    QTest::newRow("exactly 524288 accepted") << 524288 << 0;
    QTest::newRow("524289 too large") << 524289 << 2099;
    QTest::newRow("not a picture") << 0 << 2127;
}

void tst_FaceLibMemberDlg::pictureChecks()
{
    QFETCH(int, size);
    QFETCH(int, result);
    test_notices::Notices notices;
    const QString strFile = m_dir.path() + QStringLiteral("/pic.jpg");
    QFile oFile(strFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (size > 0) {
        QByteArray ba = FacePortrait::Render(77, 1, 1);
        // Guards the padding below, whose length is size minus the bytes of the rendered picture
        // and must be positive.
        QVERIFY(ba.size() < size);
        ba.append(QByteArray(size - ba.size(), '\0')); // padding after the end of the image
        oFile.write(ba);
    } else {
        oFile.write("this is no jpeg");
    }
    // ChoosePicture() gets the path and reads the file itself, so the data must be written out
    // before the call.
    oFile.close();
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    QCOMPARE(dlg.ChoosePicture(strFile), result);
    CFaceInfo out;
    // Holds for the refused pictures too: a refusal leaves the record without a picture but does
    // not stop the rest from being collected.
    QVERIFY(dlg.GetFaceInfo(out));
    if (result == 0) {
        // Only the file name is kept, not the directory it was chosen from.
        QCOMPARE(out.m_strPicName, QStringLiteral("pic.jpg"));
        QCOMPARE(out.m_byPicData.size(), size);
        QVERIFY(notices.Texts().isEmpty());
    } else {
        QVERIFY(out.m_byPicData.isNull());
        QCOMPARE(notices.Texts().size(), 1);
    }
}

// Pictures that would cost gigabytes, or are cut or damaged: each refused
// with its reason, nothing taken or shown, and the first three refused by
// their header and their end, before any decode.
void tst_FaceLibMemberDlg::hostilePicturesRefused_data()
{
    using namespace picture_inputs;
    QTest::addColumn<QByteArray>("data");
    // The codes are cast to int in the rows because Qt Test requires each value to have exactly
    // the type of its column.
    QTest::addColumn<int>("result");
    // Whether a decode is expected to start; hostilePicturesRefused() reads this from the decode
    // counter.
    QTest::addColumn<bool>("decoded");
    QTest::newRow("JPEG of 331 bytes declaring 30000 x 30000") << BombJpeg() << int(SVC_ERR_PICTURE_RESOLUTION) << false;
    // Just as many pixels as the JPEG above, but the reason given is the format: that is judged
    // before the resolution, and from the content, as the file is named hostile.jpg.
    QTest::newRow("1-bit PNG of 30000 x 30000") << BombPng() << int(SVC_ERR_PICTURE_FORMAT) << false;
    const QByteArray portrait = FacePortrait::Render(78, 1, 1);
    // Two thirds keep the header whole and lose the end of the image, so the refusal has to come
    // from the missing end.
    QTest::newRow("cut JPEG") << portrait.left(portrait.size() * 2 / 3) << int(SVC_ERR_PICTURE_LOAD) << false;
    // Header and end are in order here, so the damage comes to light only in the decode. This is
    // the one row that expects one.
    QTest::newRow("JPEG with stray bytes in its coded data") << DamagedJpeg() << int(SVC_ERR_PICTURE_LOAD) << true;
    QTest::newRow("JPEG of 1921 x 1080") << Jpeg(1921, 1080, 30) << int(SVC_ERR_PICTURE_RESOLUTION) << false;
}

void tst_FaceLibMemberDlg::hostilePicturesRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(bool, decoded);
    // Keeps the input under the size limit, so that the refusal cannot come from the size check.
    QVERIFY(data.size() < 524288);
    const QString strFile = m_dir.path() + QStringLiteral("/hostile.jpg");
    QFile oFile(strFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(oFile.write(data), qint64(data.size()));
    oFile.close();

    test_notices::Notices notices;
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_NEW);
    // The counter runs on across rows, so it is read just before the call and only its growth
    // counts.
    const int nDecodes = svc_test::PictureDecodes();
    QCOMPARE(dlg.ChoosePicture(strFile), result);
    QCOMPARE(svc_test::PictureDecodes() > nDecodes, decoded);
    QCOMPARE(notices.Texts().size(), 1);
    QVERIFY(dlg.PicLabel()->pixmap(Qt::ReturnByValue).isNull());
    // OK passes no picture on.
    QSignalSpy spy(&dlg, &FaceLibMemberDlg::sig_FaceEditInfo);
    dlg.on_btnOK_clicked();
    // A refused picture does not block OK: person() supplies the name and the ID number, so the
    // signal is still sent.
    QCOMPARE(spy.count(), 1);
    QVERIFY(face.m_byPicData.isEmpty());
    QVERIFY(face.m_strPicName.isEmpty());
}

// Takes the edit through to storage: the member is read from the service, renamed in the dialog,
// and read again into a fresh record.
void tst_FaceLibMemberDlg::editSavesThroughTheService()
{
    const qint64 lLib = AddLib(QStringLiteral("Test Guests"));
    QCOMPARE(svc_test::SeedFaceMembers(lLib, 1, 3), 0);
    const QList<qint64> ids = MemberIds(lLib);
    QCOMPARE(ids.size(), 1);
    CFaceInfo face;
    QCOMPARE(Svc()->FaceGetMemberInfo(ids.first(), face), 0);
    // Kept to show that a birth date nobody touched survives the way through the date field and
    // the save unchanged.
    const std::string strBirth = face.m_strBirthday;
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_EDIT);
    dlg.NameEdit()->setText(QStringLiteral("Renamed Person"));
    dlg.on_btnOK_clicked();
    // The save is finished when the slot returns, so the stored record can be read at once.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(face.m_strName == "Renamed Person", false); // the caller's copy is not changed
    CFaceInfo stored;
    QCOMPARE(Svc()->FaceGetMemberInfo(ids.first(), stored), 0);
    QCOMPARE(stored.m_strName, std::string("Renamed Person"));
    QCOMPARE(stored.m_strBirthday, strBirth);
}

// The codes have gaps, so an index must not be used in their place: "Passport" is at index 1 with
// code 2, "Other" at index 3 with code 99. A new choice needs its text, its code and the count of
// 4 changed together.
void tst_FaceLibMemberDlg::idTypeChoices()
{
    CFaceInfo face = person();
    FaceLibMemberDlg dlg(&face, FaceLibMemberDlg::MODE_NEW);
    QComboBox* pCombo = dlg.IdTypeCombo();
    QCOMPARE(pCombo->count(), 4);
    const QStringList texts{"ID Card", "Passport", "Driver's License", "Other"};
    const QList<int> codes{0, 2, 3, 99};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(pCombo->itemText(i), texts.at(i));
        QCOMPARE(pCombo->itemData(i).toInt(), codes.at(i));
    }
}

// The class has Q_OBJECT but stands in a .cpp file, so its moc output is included here, after the
// class definition it needs.
QTEST_MAIN(tst_FaceLibMemberDlg)
#include "tst_face_libmemberdlg.moc"
