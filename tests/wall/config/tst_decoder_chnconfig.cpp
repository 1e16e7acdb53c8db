// The output format table and the "Video Wall Resolution" dialog: every
// text of the table, the codes without text and their log line, the
// dialog's form, an output's formats in code order, OK and Cancel, and an
// output the service does not know.

#include "wall/config/decoder_chnconfig.h"

#include "tests/wall/wall_test_util.h"
#include "tests/svc/wall/wall_format_texts.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wall_test;

namespace {

QComboBox* ResoOf(DecoderChnConfig& oDlg)
{
    return oDlg.findChild<QComboBox*>(QStringLiteral("cbxReso"));
}

QString TextOf(DecoderChnConfig& oDlg, const char* pszName)
{
    return oDlg.findChild<QLineEdit*>(QLatin1String(pszName))->text();
}

// Joins code and text of each item, as in "20=1920*1080/60Hz(1080P)", so one list comparison
// covers the stored codes, the texts and their order.
QStringList ItemsOf(QComboBox* pCombo)
{
    QStringList lst;
    for (int i = 0; i < pCombo->count(); ++i)
        lst << QStringLiteral("%1=%2").arg(pCombo->itemData(i).toInt()).arg(pCombo->itemText(i));
    return lst;
}

// The name passed in is matched against the object name of the button.
QPushButton* ButtonOf(DecoderChnConfig& oDlg, const char* pszStyleName)
{
    return oDlg.findChild<QPushButton*>(QLatin1String(pszStyleName));
}

} // namespace

// Every data row gets a freshly started demo service from init(), so an output's formats are the
// same at the start of each test. The format table is tested through GetVideoFmtText() alone, the
// rest through the dialog.
class tst_DecoderChnConfig : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_service.Start(), 0); }
    void cleanup() { m_service.Stop(); }

    void formatTexts_data();
    void formatTexts();
    void codesWithoutText_data();
    void codesWithoutText();
    void form();
    void outputFormatsInCodeOrder();
    void okTakesTheChoice_data();
    void okTakesTheChoice();
    void unknownOutputLeavesTheDialog();

private:
    DemoService m_service;
};

// The index in the expected table is the format code itself, 0 to 28, and also names the row. The
// count is checked first, so a table of another size fails here instead of quietly adding or
// dropping rows.
void tst_DecoderChnConfig::formatTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QCOMPARE(wall_format_test::kFormatCount, 29);
    for (int i = 0; i < wall_format_test::kFormatCount; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(wall_format_test::kFormatTexts[i]);
}

void tst_DecoderChnConfig::formatTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Capture starts before the lookup, so the empty log shows that a code with a text is found
    // without a complaint.
    svc_test::StartLogCapture();
    QCOMPARE(GetVideoFmtText(code), text);
    QVERIFY(LogOf("decoder_chnconfig.cpp").isEmpty());
    svc_test::StopLogCapture();
}

// The codes cover both ends of the range check: 29 is the first one past the table, -1 lies just
// below it, and 2147483647 is the largest int.
void tst_DecoderChnConfig::codesWithoutText_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("no format (just past the table)") << 29;
    QTest::newRow("custom") << 100;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 2147483647;
}

void tst_DecoderChnConfig::codesWithoutText()
{
    QFETCH(int, code);
    svc_test::StartLogCapture();
    QVERIFY(GetVideoFmtText(code).isEmpty());
    const QList<svc_test::LogLine> lines = LogOf("decoder_chnconfig.cpp");
    svc_test::StopLogCapture();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, 3);
    // The reported source line is part of the check, so moving the log call within its file means
    // changing this number too.
    QCOMPARE(lines.at(0).line, 171);
    QCOMPARE(lines.at(0).text, QStringLiteral("Invalid video fmt [%1]").arg(code));
}

void tst_DecoderChnConfig::form()
{
    DecoderChnConfig oDlg;
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Video Wall Resolution"));
    QVERIFY(ButtonOf(oDlg, "btnOk"));
    QVERIFY(ButtonOf(oDlg, "btnCancel"));
    QVERIFY(ButtonOf(oDlg, "btnOk")->isDefault());
    QVERIFY(oDlg.findChild<QLineEdit*>(QStringLiteral("decoder"))->isReadOnly());
    QVERIFY(oDlg.findChild<QLineEdit*>(QStringLiteral("channel"))->isReadOnly());
    QVERIFY(!(oDlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Before any SetChannel() the dialog holds 29, the code just past the table that has no text.
    QCOMPARE(oDlg.GetFormat(), 29);
}

void tst_DecoderChnConfig::outputFormatsInCodeOrder()
{
    // Output 9 of decoder 302 drives 18, 20 and 25; the current code 20.
    DecoderChnConfig oDlg;
    oDlg.SetChannel(MakeChnId(9, 302), 20);
    QCOMPARE(TextOf(oDlg, "decoder"), QStringLiteral("Decoder 2"));
    QCOMPARE(TextOf(oDlg, "channel"), QStringLiteral("Decoder 2 Output 9"));
    QCOMPARE(ItemsOf(ResoOf(oDlg)), (QStringList{QStringLiteral("18=1920*1080/50Hz(1080P)"),
                                                 QStringLiteral("20=1920*1080/60Hz(1080P)"),
                                                 QStringLiteral("25=3840*2160/30Hz")}));
    // The current code is matched by item data, not by position: 20 is the second item, at index
    // 1.
    QCOMPARE(ResoOf(oDlg)->currentData().toInt(), 20);
    QCOMPARE(oDlg.GetFormat(), 20);
    // A code the output does not list selects nothing.
    oDlg.SetChannel(MakeChnId(9, 302), 7);
    QCOMPARE(ResoOf(oDlg)->currentIndex(), -1);
    // The code is kept even though no item stands for it, so opening the dialog does not alter an
    // output's unlisted format.
    QCOMPARE(oDlg.GetFormat(), 7);
}

// A pick of -2 leaves the selection as SetChannel() made it, while -1 clears it. In the cancel row
// item 2, code 25, is picked and then dropped, so the result is still the given 20.
void tst_DecoderChnConfig::okTakesTheChoice_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("pick");        // item index picked, -1 none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::newRow("ok takes the picked code") << 20 << 0 << true << int(QDialog::Accepted) << 18;
    QTest::newRow("ok keeps the current code") << 25 << -2 << true << int(QDialog::Accepted) << 25;
    QTest::newRow("ok without a listed code keeps it") << 7 << -1 << true << int(QDialog::Accepted) << 7;
    QTest::newRow("cancel keeps the given code") << 20 << 2 << false << int(QDialog::Rejected) << 20;
}

void tst_DecoderChnConfig::okTakesTheChoice()
{
    QFETCH(int, current);
    QFETCH(int, pick);
    QFETCH(bool, ok);
    QFETCH(int, result);
    QFETCH(int, code);
    DecoderChnConfig oDlg;
    oDlg.SetChannel(MakeChnId(9, 302), current);
    if (pick >= -1)
        ResoOf(oDlg)->setCurrentIndex(pick);
    // exec() blocks in its own event loop, so the click is queued first and fires once that loop
    // runs. The lambda refers to locals, which outlive the exec() call.
    QTimer::singleShot(0, &oDlg, [&] { ButtonOf(oDlg, ok ? "btnOk" : "btnCancel")->click(); });
    QCOMPARE(oDlg.exec(), result);
    QCOMPARE(oDlg.GetFormat(), code);
}

// SetChannel() with an output the service does not know changes nothing at all: not the fields,
// not the list and not the format code passed along with it.
void tst_DecoderChnConfig::unknownOutputLeavesTheDialog()
{
    DecoderChnConfig oDlg;
    oDlg.SetChannel(MakeChnId(77, 302), 20);
    QVERIFY(TextOf(oDlg, "decoder").isEmpty());
    QVERIFY(TextOf(oDlg, "channel").isEmpty());
    QCOMPARE(ResoOf(oDlg)->count(), 0);
    // The given 20 is ignored and the initial 29 remains.
    QCOMPARE(oDlg.GetFormat(), 29);
    // A later unknown id leaves what a known one filled in.
    oDlg.SetChannel(MakeChnId(9, 302), 20);
    oDlg.SetChannel(MakeChnId(77, 302), 18);
    QCOMPARE(TextOf(oDlg, "channel"), QStringLiteral("Decoder 2 Output 9"));
    QCOMPARE(ResoOf(oDlg)->count(), 3);
    // Still 20 from the known output; the 18 that came with the unknown id was not taken, although
    // it is in the list.
    QCOMPARE(oDlg.GetFormat(), 20);
}

QTEST_MAIN(tst_DecoderChnConfig)
#include "tst_decoder_chnconfig.moc"
