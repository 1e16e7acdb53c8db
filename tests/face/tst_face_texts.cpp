// The texts every face page shares: codes to texts, the CSV headers and the
// custom attribute labels, with the log lines of codes outside the tables.
#include "recognition/common/face_texts.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QtTest>

// Runs the static lookups of FaceLibTexts against tables of expected texts. Qt Test calls each
// _data slot before the slot of the same name and then runs that slot once per row, so the names
// and types in QFETCH must match the addColumn calls. The gender, ID type and template column
// tests also record the log around the lookup, because for some codes the log line is what tells a
// known code from an unknown one.
class tst_FaceTexts : public QObject
{
    Q_OBJECT
private slots:
    void gender_data();
    void gender();
    void idType_data();
    void idType();
    void templateColumn_data();
    void templateColumn();
    void customAttribute_data();
    void customAttribute();
    void defaultNames();
};

void tst_FaceTexts::gender_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Unidentified";
    QTest::newRow("1") << 1 << "Male";
    QTest::newRow("2") << 2 << "Female";
    // Codes outside 0 to 2 get the text of code 0 and, unlike unknown ID types, leave no log line.
    QTest::newRow("7 outside") << 7 << "Unidentified";
    QTest::newRow("-1 outside") << -1 << "Unidentified";
}

void tst_FaceTexts::gender()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    svc_test::StartLogCapture();
    QCOMPARE(FaceLibTexts::GenderText(code), text);
    // The count is copied out before the capture ends, then compared once the log is back to
    // normal.
    const int nLines = svc_test::CapturedLog().size();
    svc_test::StopLogCapture();
    QCOMPARE(nLines, 0);
}

void tst_FaceTexts::idType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");
    QTest::newRow("0") << 0 << "ID Card" << false;
    QTest::newRow("2") << 2 << "Passport" << false;
    QTest::newRow("3") << 3 << "Driver's License" << false;
    QTest::newRow("99") << 99 << "Other" << false;
    // Code 1 gives the same "Other" as the valid code 99, so only the logged column tells them
    // apart.
    QTest::newRow("1 is no ID type") << 1 << "Other" << true;
    QTest::newRow("42") << 42 << "Other" << true;
}

void tst_FaceTexts::idType()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, logged);
    svc_test::StartLogCapture();
    QCOMPARE(FaceLibTexts::IdTypeText(code), text);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // An unknown code logs exactly one line: 42 gives "Invalid ID type [42]" at level 3.
    QCOMPARE(lines.size(), logged ? 1 : 0);
    if (logged) {
        QCOMPARE(lines.at(0).level, 3);
        QCOMPARE(lines.at(0).source, QStringLiteral("face_libform"));
        QCOMPARE(lines.at(0).text, QStringLiteral("Invalid ID type [%1]").arg(code));
    }
}

void tst_FaceTexts::templateColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Name";
    QTest::newRow("1") << 1 << "Gender (Unidentified Male Female)";
    QTest::newRow("6") << 6 << "ID Type (ID Card Passport Driver's License Other)";
    QTest::newRow("8") << 8 << "Image Path";
    QTest::newRow("9 outside") << 9 << "";
    QTest::newRow("-1 outside") << -1 << "";
}

void tst_FaceTexts::templateColumn()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    svc_test::StartLogCapture();
    QCOMPARE(FaceLibTexts::TemplateColumnText(column), text);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // Columns 0 to 8 exist; 9 and -1, just past either end, each cost one log line.
    const bool bOutside = column < 0 || column > 8;
    QCOMPARE(lines.size(), bOutside ? 1 : 0);
    if (bOutside)
        QCOMPARE(lines.at(0).text, QStringLiteral("Invalid template col [%1]").arg(column));
}

void tst_FaceTexts::customAttribute_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Attribute1") << "Attribute1" << "Custom Attribute 1";
    QTest::newRow("Attribute4") << "Attribute4" << "Custom Attribute 4";
    QTest::newRow("Attribute5") << "Attribute5" << "Custom Attribute 5";
    QTest::newRow("renamed") << "Department" << "Department";
    // Only the default labels up to Attribute5 are reworded; Attribute6 counts as a name the user
    // chose and passes unchanged.
    QTest::newRow("Attribute6 is a name") << "Attribute6" << "Attribute6";
    QTest::newRow("empty") << "" << "";
}

void tst_FaceTexts::customAttribute()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QCOMPARE(FaceLibTexts::CustomAttributeText(label), shown);
}

void tst_FaceTexts::defaultNames()
{
    QCOMPARE(FaceLibTexts::DefaultAttributeName(1), QStringLiteral("Attribute1"));
    QCOMPARE(FaceLibTexts::DefaultAttributeName(5), QStringLiteral("Attribute5"));
    // The numbers run from 1 to 5, so 0 and 6 test both edges.
    QVERIFY(FaceLibTexts::DefaultAttributeName(0).isEmpty());
    QVERIFY(FaceLibTexts::DefaultAttributeName(6).isEmpty());
    // Compares the whole table in order, so adding, dropping or moving an ID type fails here. The
    // parentheses around the expected list keep its commas from splitting the macro's arguments.
    QCOMPARE(QList<int>(std::begin(FaceLibTexts::kIdTypes), std::end(FaceLibTexts::kIdTypes)),
             (QList<int>{0, 2, 3, 99}));
}

QTEST_APPLESS_MAIN(tst_FaceTexts)
#include "tst_face_texts.moc"
