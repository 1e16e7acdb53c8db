// The "Custom" output timing dialog: its form, the limits taken from the
// bound outputs, the resolution and advanced timing checks with their
// notices (bounds equal pass, products that would wrap in 32 bits are
// refused), switching the advanced part, storing and reading a custom
// output, and Cancel putting back what the dialog held.

#include "wall/config/wall_customfmt.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include "svc/servicemanager.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/inputs/customedit.h"

using namespace wall_test;

namespace {

// The limits belong together: 1920 * 1200 = 2304000 pixels, and at 60 Hz that makes 138240000 per
// second. The rows of resolutionChecks sit exactly on these two values and just above them.
const CHN_ID kOutput9 = MakeChnId(9, 302);  // 640..1920 x 480..1200, 2304000 pixels, 138240000 per second
// Follows the specific notice when a resolution check refuses; refusals of the advanced timing
// come without it.
const QString kFailed = QStringLiteral("Failed.");
const QString kFirst = QStringLiteral("The calculation result must meet the following condition: \n");
const QString kClock = kFirst + QStringLiteral(" 25 MHz < Total Horizontal Pixels * Total Vertical Pixels * Refresh Rate < 165 MHz");
const QString kHorizontal = kFirst
                            + QStringLiteral(" Horizontally Sync Front Porch + Horizontally Sync Width + Horizontal "
                                             "Effective Pixels < Total Horizontal Pixels");
const QString kVertical = kFirst
                          + QStringLiteral(" Vertically Sync Front Porch + Vertically Sync Width + Vertical Effective "
                                           "Pixels < Total Vertical Pixels");

// This and the next three helpers look widgets up by object name. findChild gives null for an
// unknown name and the callers use the result directly, so renaming a widget in the dialog means
// changing the names here.
CustomEdit* Edit(WallCustomFmt& oDlg, const char* pszName)
{
    return oDlg.findChild<CustomEdit*>(QLatin1String(pszName));
}

QComboBox* Combo(WallCustomFmt& oDlg, const char* pszName)
{
    return oDlg.findChild<QComboBox*>(QLatin1String(pszName));
}

QRadioButton* Radio(WallCustomFmt& oDlg, const char* pszName)
{
    return oDlg.findChild<QRadioButton*>(QLatin1String(pszName));
}

QPushButton* Button(WallCustomFmt& oDlg, const char* pszName)
{
    return oDlg.findChild<QPushButton*>(QLatin1String(pszName));
}

// The size goes in before the rate, because with the advanced part on a change of rate asks the
// service for new timing.
void SetMode(WallCustomFmt& oDlg, const QString& strWidth, const QString& strHeight, const QString& strRate)
{
    Edit(oDlg, "eWidth")->setText(strWidth);
    Edit(oDlg, "eHeight")->setText(strHeight);
    Combo(oDlg, "FrameBox")->setCurrentText(strRate);
}

// Runs the dialog and presses OK once: the result of exec() (Rejected
// when OK left it open and the test closed it).
int RunAndPressOk(WallCustomFmt& oDlg)
{
    // exec() blocks, so the click is queued beforehand and runs inside the dialog's own event
    // loop. If the click was refused, the dialog is still visible and must be closed here, or
    // exec() would not return.
    QTimer::singleShot(0, &oDlg, [&] {
        Button(oDlg, "btnOk")->click();
        if (oDlg.isVisible())
            oDlg.reject();
    });
    return oDlg.exec();
}

// Whether a notice shows the text (a notice elides a long text at its end).
bool Shows(const QString& strShown, const QString& strText)
{
    if (strShown == strText)
        return true;
    // The last character is the ellipsis; what stands before it must be the start of the expected
    // text. The length condition asks for at least 20 real characters, so a nearly empty notice
    // does not match everything.
    return strShown.endsWith(QChar(0x2026)) && strShown.size() > 20 && strText.startsWith(strShown.chopped(1));
}

// Joins the notice types into one string: two notices of type 0 give "00". One comparison then
// covers their number, order and types.
QString Kinds(const QList<PopMsg>& lst)
{
    QString str;
    for (const PopMsg& o : lst)
        str += QString::number(o.lType);
    return str;
}

} // namespace

// Tests the dialog through its named widgets and through GetCustomOutput, which returns 0 once an
// output has been accepted and 1 before that. Most tests set the limits with SetOutputChannels,
// enter a mode, press OK from inside exec() and compare the result, the notices and the output
// read back. Tests with a _data function run once per row, and the service is started and stopped
// around every row, so no row sees what another one left behind.
class tst_WallCustomFmt : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_service.Start(), 0); }
    void cleanup() { m_service.Stop(); }

    void form();
    void limitsOfTheBoundOutputs_data();
    void limitsOfTheBoundOutputs();
    void resolutionChecks_data();
    void resolutionChecks();
    void resolutionProductBeyond64Bits();
    void advancedChecks_data();
    void advancedChecks();
    void advancedOnAndOff();
    void advancedOnRefused();
    void storedOutput_data();
    void storedOutput();
    void cancelPutsBackTheAcceptedOutput();

private:
    DemoService m_service;
};

void tst_WallCustomFmt::form()
{
    WallCustomFmt oDlg;
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Custom"));
    QVERIFY(Radio(oDlg, "closeButton")->isChecked());
    QVERIFY(!Radio(oDlg, "openButton")->isChecked());
    // The dialog is not shown in this test, so isVisible() would be false for every widget;
    // isHidden() tells whether the frame itself was hidden.
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("frame"))->isHidden());
    // The height with the advanced part closed; with it open the dialog is 330 high.
    QCOMPARE(oDlg.height(), 190);
    QCOMPARE(Combo(oDlg, "FrameBox")->currentText(), QStringLiteral("60"));
    QCOMPARE(Combo(oDlg, "HSyncPolarity")->currentIndex(), 0);
    QVERIFY(Button(oDlg, "btnOk")->isDefault());
    QVERIFY(Button(oDlg, "btnCancel"));
    QVERIFY(!Edit(oDlg, "eHEPixel")->isEnabled());
    // No limits yet: no validators.
    QVERIFY(!Edit(oDlg, "eWidth")->validator());
    QVERIFY(!Edit(oDlg, "eTotalHPixel")->validator());
    CVideoWallCustomOutputInfo oInfo;
    // A marker value: with nothing accepted yet, GetCustomOutput must return 1 and leave the
    // format alone, while the mode still receives the selected rate.
    oInfo.strFormat = "kept";
    tagVideoModeInfo oMode;
    QCOMPARE(oDlg.GetCustomOutput(oInfo, oMode), 1);
    QCOMPARE(oInfo.strFormat, std::string("kept"));
    QCOMPARE(oMode.nFrameRate, 60);
}

// With several outputs the largest maximum counts: 1920 x 1200 together with 3840 x 2160 gives
// 3840 x 2160. An empty list and an unknown output end up with those same limits.
void tst_WallCustomFmt::limitsOfTheBoundOutputs_data()
{
    QTest::addColumn<QList<qint64>>("channels");
    QTest::addColumn<quint64>("maxWidth");
    QTest::addColumn<quint64>("maxHeight");
    QTest::addColumn<quint64>("minWidth");
    QTest::newRow("the small output alone") << QList<qint64>{kOutput9} << quint64(1920) << quint64(1200) << quint64(640);
    QTest::newRow("a larger output wins") << QList<qint64>{kOutput9, MakeChnId(1, 302)} << quint64(3840)
                                          << quint64(2160) << quint64(640);
    QTest::newRow("none bound: every output") << QList<qint64>{} << quint64(3840) << quint64(2160) << quint64(640);
    QTest::newRow("unknown output: the first") << QList<qint64>{MakeChnId(77, 302)} << quint64(3840) << quint64(2160)
                                               << quint64(640);
}

void tst_WallCustomFmt::limitsOfTheBoundOutputs()
{
    QFETCH(QList<qint64>, channels);
    QFETCH(quint64, maxWidth);
    QFETCH(quint64, maxHeight);
    QFETCH(quint64, minWidth);
    WallCustomFmt oDlg;
    // Setting the outputs is what brings in the bounds and the validators; the form test shows
    // that a new dialog has neither.
    oDlg.SetOutputChannels(std::list<CHN_ID>(channels.begin(), channels.end()));
    QCOMPARE(Edit(oDlg, "eWidth")->GetUpperBound(), maxWidth);
    QCOMPARE(Edit(oDlg, "eHeight")->GetUpperBound(), maxHeight);
    QCOMPARE(Edit(oDlg, "eWidth")->GetLowerBound(), minWidth);
    // Timing edits: positive numbers without a leading zero.
    const QValidator* pValidator = Edit(oDlg, "eTotalHPixel")->validator();
    QVERIFY(pValidator);
    // validate() takes its text and position by reference, hence the two variables.
    QString strText = QStringLiteral("0123");
    int nPos = 0;
    QCOMPARE(pValidator->validate(strText, nPos), QValidator::Invalid);
    // Twelve digits do not fit in 32 bits and are still accepted while typing; whether a total is
    // too large is decided when OK is pressed.
    strText = QStringLiteral("123456789012");
    QCOMPARE(pValidator->validate(strText, nPos), QValidator::Acceptable);
}

void tst_WallCustomFmt::resolutionChecks_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("accepted");
    // 1922 leaves a remainder of 2 when divided by 4.
    QTest::newRow("not a multiple of 4") << "1922" << "1080" << "60"
                                         << QStringList{QStringLiteral("Resolution cannot be divided by 4."), kFailed}
                                         << false;
    QTest::newRow("width empty") << "" << "1080" << "60"
                                 << QStringList{QStringLiteral("Resolution cannot be empty."), kFailed} << false;
    QTest::newRow("negative width counts as empty") << "-4" << "1080" << "60"
                                                   << QStringList{QStringLiteral("Resolution cannot be empty."), kFailed}
                                                   << false;
    // 1920 * 1200 * 60 = 138240000, exactly the bandwidth limit of kOutput9.
    QTest::newRow("bandwidth equal passes") << "1920" << "1200" << "60" << QStringList{} << true;
    // 1204 is the next height divisible by 4: 1920 * 1204 * 60 = 138700800, just above the limit.
    QTest::newRow("bandwidth exceeded") << "1920" << "1204" << "60"
                                        << QStringList{QStringLiteral("Resolution exceeds the maximum bandwidth limit."),
                                                       kFailed}
                                        << false;
    // At 25 Hz the bandwidth is far below its limit, which leaves the pixel count to decide: 1920
    // * 1200 = 2304000 is exactly the maximum.
    QTest::newRow("pixels equal pass") << "1920" << "1200" << "25" << QStringList{} << true;
    // 1924 * 1200 = 2308800 pixels is too many, while 57720000 per second is still well within the
    // bandwidth. The notice therefore has to come from the pixel check.
    QTest::newRow("pixels exceeded") << "1924" << "1200" << "25"
                                     << QStringList{QStringLiteral("Resolution exceeds the maximum resolution limit."),
                                                    kFailed}
                                     << false;
    // 65536 x 65536 x 60 is 0 in 32 bits.
    QTest::newRow("product wrapping 32 bits") << "65536" << "65536" << "60"
                                              << QStringList{QStringLiteral("Resolution exceeds the maximum bandwidth limit."),
                                                             kFailed}
                                              << false;
    // The width fits a signed 64-bit number and is divisible by 4, so it gets past the earlier
    // checks; multiplied by 1080 it goes beyond 64 bits.
    QTest::newRow("product wrapping 64 bits") << "4000000000000000000" << "1080" << "60"
                                              << QStringList{QStringLiteral("Resolution exceeds the maximum bandwidth limit."),
                                                             kFailed}
                                              << false;
}

void tst_WallCustomFmt::resolutionChecks()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, rate);
    QFETCH(QStringList, notices);
    QFETCH(bool, accepted);
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({kOutput9});
    SetMode(oDlg, width, height, rate);
    // Created before OK is pressed, so that it records the notices raised while the dialog runs.
    test_notices::Notices oNotices;
    QCOMPARE(RunAndPressOk(oDlg), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    const QList<PopMsg> lst = oNotices.All();
    QCOMPARE(oNotices.Texts(), notices);
    // Expects type 0 for every notice, and an empty string when the mode is accepted.
    QCOMPARE(Kinds(lst), QString(notices.size(), QLatin1Char('0')));
    CVideoWallCustomOutputInfo oInfo;
    tagVideoModeInfo oMode;
    // A refused OK must not leave a readable output behind: the return value stays 1.
    QCOMPARE(oDlg.GetCustomOutput(oInfo, oMode), accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(QString::fromStdString(oInfo.strFormat), QStringLiteral("%1x%2@%3").arg(width, height, rate));
}

// An output whose limits fill the 32-bit range: sides of 2^31 - 4 at 60 Hz
// overflow even a 64-bit product, which must still count as too large.
void tst_WallCustomFmt::resolutionProductBeyond64Bits()
{
    // init() has already started the service with the normal site, so it is stopped before the
    // data path and site file are changed.
    m_service.Stop();
    QTemporaryDir oDir;
    QVERIFY(oDir.isValid());
    QJsonObject oSite = demo_service::SiteJson();
    QJsonArray lstDev = oSite.value(QStringLiteral("devices")).toArray();
    bool bFound = false;
    for (int i = 0; i < lstDev.size(); ++i) {
        QJsonObject oDev = lstDev.at(i).toObject();
        // Device 302 and channel 9 are the two parts of kOutput9, the output whose limits are
        // replaced.
        if (oDev.value(QStringLiteral("id")).toInt() != 302)
            continue;
        QJsonArray lstChn = oDev.value(QStringLiteral("channels")).toArray();
        for (int k = 0; k < lstChn.size(); ++k) {
            QJsonObject oChn = lstChn.at(k).toObject();
            if (oChn.value(QStringLiteral("no")).toInt() != 9)
                continue;
            // Both product limits are 2^31 - 1, the largest signed 32-bit value.
            oChn[QStringLiteral("outCap")] = QJsonObject{{QStringLiteral("minWidth"), 4}, {QStringLiteral("minHeight"), 4},
                                                         {QStringLiteral("maxWidth"), 65535}, {QStringLiteral("maxHeight"), 65535},
                                                         {QStringLiteral("maxPixels"), 2147483647},
                                                         {QStringLiteral("maxBandwidth"), 2147483647}};
            // Qt's JSON values are copies, so a change has to be written back at every level:
            // channel into list, list into device, device into list, list into site. Leaving out
            // one of these steps would lose the new limits.
            lstChn.replace(k, oChn);
            bFound = true;
        }
        oDev[QStringLiteral("channels")] = lstChn;
        lstDev.replace(i, oDev);
    }
    // Without this check a site that no longer has the output would leave the normal limits in
    // place, and the test would pass without covering the overflow.
    QVERIFY(bFound);
    oSite[QStringLiteral("devices")] = lstDev;
    const QString strSite = oDir.filePath(QStringLiteral("site.json"));
    QFile oFile(strSite);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    QVERIFY(oFile.write(QJsonDocument(oSite).toJson()) > 0);
    // Closing flushes the file, which has to be complete before the service reads it.
    oFile.close();
    svc_test::SetDataPath(oDir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(strSite);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    {
        WallCustomFmt oDlg;
        oDlg.SetOutputChannels({kOutput9});
        SetMode(oDlg, QStringLiteral("2147483644"), QStringLiteral("2147483644"), QStringLiteral("60"));
        test_notices::Notices oNotices;
        QCOMPARE(RunAndPressOk(oDlg), int(QDialog::Rejected));
        QCOMPARE(oNotices.Texts(),
                 (QStringList{QStringLiteral("Resolution exceeds the maximum bandwidth limit."), kFailed}));
    }
    // Drops the service while the temporary directory still exists; the directory is removed when
    // the function returns.
    demo_service::Drop();
}

void tst_WallCustomFmt::advancedChecks_data()
{
    QTest::addColumn<QString>("mode");          // "width height rate"
    QTest::addColumn<QStringList>("timing");    // hTotal vTotal hPorch hSync vPorch vSync
    QTest::addColumn<QString>("notice");        // empty: accepted
    QTest::addColumn<int>("kind");
    const QString hd = QStringLiteral("1920 1080 60");
    // 60 * 2500 * 1100 = 165000000. One more line in the row below gives 165150000, which is
    // refused.
    QTest::newRow("165 MHz exactly") << hd << QString("2500 1100 48 32 3 5").split(' ') << QString() << 0;
    QTest::newRow("above 165 MHz") << hd << QString("2500 1101 48 32 3 5").split(' ') << kClock << 0;
    // 25 * 1000 * 1000 = 25000000. With 999 lines, as in the next row, it is 24975000 and too low.
    QTest::newRow("25 MHz exactly") << QStringLiteral("800 600 25") << QString("1000 1000 48 32 3 5").split(' ')
                                    << QString() << 0;
    QTest::newRow("below 25 MHz") << QStringLiteral("800 600 25") << QString("1000 999 48 32 3 5").split(' ') << kClock
                                  << 0;
    // 48 + 32 + 1920 = 2000 equals the horizontal total, and 60 * 2000 * 1375 is again exactly 165
    // MHz.
    QTest::newRow("horizontal sum equal passes") << hd << QString("2000 1375 48 32 3 5").split(' ') << QString() << 0;
    // The clock, 60 * 1999 * 1375 = 164917500, stays in range, so the refusal must come from the
    // sum of 2000 against a total of 1999.
    QTest::newRow("horizontal sum too large") << hd << QString("1999 1375 48 32 3 5").split(' ') << kHorizontal << 0;
    // 3 + 5 + 1080 = 1088 is more than 1000 lines. The clock is 165 MHz exactly and the horizontal
    // sum of 2000 is below 2750, so the vertical rule alone is broken.
    QTest::newRow("vertical sum too large") << hd << QString("2750 1000 48 32 3 5").split(' ') << kVertical << 0;
    // 60 x 2000 x 36625 is 100032704 (inside the range) in 32 bits.
    QTest::newRow("clock wrapping 32 bits") << hd << QString("2000 36625 48 32 3 5").split(' ') << kClock << 0;
    QTest::newRow("totals beyond 64 bits") << hd << QString("99999999999999999999999 1100 48 32 3 5").split(' ')
                                           << kClock << 0;
    // The totals are valid here, so a porch too long for 64 bits must be seen as too large by the
    // horizontal rule and not read as 0.
    QTest::newRow("porch beyond 64 bits") << hd << QString("2500 1100 99999999999999999999999 32 3 5").split(' ')
                                          << kHorizontal << 0;
    // The double space makes split() return an empty third entry, so the list still has six values
    // and the horizontal porch is the empty one. This notice has type 1, unlike the others.
    QTest::newRow("one edit empty") << hd << QString("2500 1100  32 3 5").split(' ')
                                    << QStringLiteral("Advanced Param cannot be empty.") << 1;
}

void tst_WallCustomFmt::advancedChecks()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, timing);
    QFETCH(QString, notice);
    QFETCH(int, kind);
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({MakeChnId(1, 302)});
    const QStringList lstMode = mode.split(QLatin1Char(' '));
    SetMode(oDlg, lstMode.at(0), lstMode.at(1), lstMode.at(2));
    // Turning the advanced part on fills the edits with the service's timing, so the values of the
    // row are entered after it. The next line makes sure the switch itself was not refused.
    Radio(oDlg, "openButton")->setChecked(true);
    QVERIFY(Radio(oDlg, "openButton")->isChecked());
    // Same order as the values in the timing column.
    const char* const names[] = {"eTotalHPixel", "eTotalVPixel", "eHSyncPorch", "eHSyncWidth", "eVSyncPorch",
                                 "eVSyncWidth"};
    for (int i = 0; i < 6; ++i)
        Edit(oDlg, names[i])->setText(timing.at(i));
    test_notices::Notices oNotices;
    const bool bAccepted = notice.isEmpty();
    QCOMPARE(RunAndPressOk(oDlg), int(bAccepted ? QDialog::Accepted : QDialog::Rejected));
    const QList<PopMsg> lst = oNotices.All();
    if (bAccepted) {
        QVERIFY(lst.isEmpty());
        CVideoWallCustomOutputInfo oInfo;
        tagVideoModeInfo oMode;
        QCOMPARE(oDlg.GetCustomOutput(oInfo, oMode), 0);
        QCOMPARE(oInfo.nAdvanced, 1);
        QCOMPARE(oInfo.nHTotal, timing.at(0).toInt());
        QCOMPARE(oInfo.nVTotal, timing.at(1).toInt());
        QCOMPARE(oInfo.nHFrontPorch, timing.at(2).toInt());
        QCOMPARE(oInfo.nVSyncWidth, timing.at(5).toInt());
    } else {
        // An advanced refusal has no "Failed." after it.
        QCOMPARE(lst.size(), 1);
        // The long notices may be elided, hence Shows() in place of a plain comparison.
        QVERIFY2(Shows(lst.at(0).strMsg, notice), qPrintable(lst.at(0).strMsg));
        QCOMPARE(lst.at(0).lType, kind);
    }
}

void tst_WallCustomFmt::advancedOnAndOff()
{
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({MakeChnId(1, 302)});
    SetMode(oDlg, QStringLiteral("1920"), QStringLiteral("1080"), QStringLiteral("60"));
    Radio(oDlg, "openButton")->setChecked(true);
    QVERIFY(!oDlg.findChild<QFrame*>(QStringLiteral("frame"))->isHidden());
    QCOMPARE(oDlg.height(), 330);
    // The service's timing of the mode fills the edits.
    CVideoWallCustomOutputInfo oExpected;
    tagVideoModeInfo oMode;
    oMode.nWidth = 1920;
    oMode.nHeight = 1080;
    oMode.nFrameRate = 60;
    // The expected values come from the same service call, so the test does not depend on
    // particular timing numbers.
    QCOMPARE(CServiceManager::GetInstance()->GetAdvancedResoPara(oMode, oExpected), 0);
    QCOMPARE(Edit(oDlg, "eTotalHPixel")->text(), QString::number(oExpected.nHTotal));
    QCOMPARE(Edit(oDlg, "eVSyncWidth")->text(), QString::number(oExpected.nVSyncWidth));
    QCOMPARE(Combo(oDlg, "HSyncPolarity")->currentIndex(), oExpected.nHSyncPolarity);
    // Changing the rate asks again.
    Combo(oDlg, "FrameBox")->setCurrentText(QStringLiteral("30"));
    // Width and height stay as they are; the edits must now match the timing for 30 Hz.
    oMode.nFrameRate = 30;
    QCOMPARE(CServiceManager::GetInstance()->GetAdvancedResoPara(oMode, oExpected), 0);
    QCOMPARE(Edit(oDlg, "eTotalVPixel")->text(), QString::number(oExpected.nVTotal));
    Radio(oDlg, "closeButton")->setChecked(true);
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("frame"))->isHidden());
    QCOMPARE(oDlg.height(), 190);
}

// Turning the advanced part on runs the resolution checks first. 1922 is not divisible by 4, so
// the switch goes back to closed, the frame stays hidden and both notices of a refused OK appear.
void tst_WallCustomFmt::advancedOnRefused()
{
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({kOutput9});
    SetMode(oDlg, QStringLiteral("1922"), QStringLiteral("1080"), QStringLiteral("60"));
    test_notices::Notices oNotices;
    Radio(oDlg, "openButton")->setChecked(true);
    QCOMPARE(oNotices.Texts(), (QStringList{QStringLiteral("Resolution cannot be divided by 4."), kFailed}));
    QVERIFY(Radio(oDlg, "closeButton")->isChecked());
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("frame"))->isHidden());
    QCOMPARE(oDlg.height(), 190);
}

void tst_WallCustomFmt::storedOutput_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("advanced");
    QTest::addColumn<QString>("shownRate");
    QTest::addColumn<bool>("on");
    // 24 is not kept as a rate: the box shows 60, and pressing OK then stores 60 as well.
    QTest::newRow("rate 24 shows 60") << 24 << 0 << "60" << false;
    QTest::newRow("rate 30") << 30 << 0 << "30" << false;
    QTest::newRow("advanced timing shown") << 60 << 1 << "60" << true;
}

void tst_WallCustomFmt::storedOutput()
{
    QFETCH(int, rate);
    QFETCH(int, advanced);
    QFETCH(QString, shownRate);
    QFETCH(bool, on);
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({MakeChnId(1, 302)});
    tagVideoModeInfo oMode;
    oMode.nWidth = 1920;
    oMode.nHeight = 1080;
    oMode.nFrameRate = rate;
    CVideoWallCustomOutputInfo oInfo;
    oInfo.nAdvanced = advanced;
    // These values pass the advanced checks, so OK succeeds in the last row: 60 * 2000 * 1375 =
    // 165000000, 40 + 40 + 1920 = 2000, and 4 + 4 + 1080 = 1088 is below 1375.
    oInfo.nHTotal = 2000;
    oInfo.nVTotal = 1375;
    oInfo.nHFrontPorch = 40;
    oInfo.nHSyncWidth = 40;
    oInfo.nVFrontPorch = 4;
    oInfo.nVSyncWidth = 4;
    // Polarity 1 differs from index 0, which a new dialog shows for the horizontal box, so a value
    // that was not passed on would be noticed.
    oInfo.nHSyncPolarity = 1;
    oInfo.nVSyncPolarity = 1;
    oDlg.SetCustomOutput(oMode, oInfo);
    QCOMPARE(Edit(oDlg, "eHEPixel")->text(), QStringLiteral("1920"));
    QCOMPARE(Edit(oDlg, "eVEPixel")->text(), QStringLiteral("1080"));
    QCOMPARE(Combo(oDlg, "FrameBox")->currentText(), shownRate);
    QCOMPARE(Radio(oDlg, "openButton")->isChecked(), on);
    if (on) {
        QCOMPARE(Edit(oDlg, "eTotalHPixel")->text(), QStringLiteral("2000"));
        QCOMPARE(Edit(oDlg, "eHSyncPorch")->text(), QStringLiteral("40"));
        QCOMPARE(Combo(oDlg, "VSyncPolarity")->currentIndex(), 1);
        QCOMPARE(oDlg.height(), 330);
    }
    QCOMPARE(RunAndPressOk(oDlg), int(QDialog::Accepted));
    CVideoWallCustomOutputInfo oOut;
    tagVideoModeInfo oModeOut;
    QCOMPARE(oDlg.GetCustomOutput(oOut, oModeOut), 0);
    QCOMPARE(QString::fromStdString(oOut.strFormat), QStringLiteral("1920x1080@%1").arg(shownRate));
    QCOMPARE(oOut.nAdvanced, advanced);
    // With the advanced part off, the timing handed in is not given back: the total is 0 and not
    // 2000.
    QCOMPARE(oOut.nHTotal, on ? 2000 : 0);
    QCOMPARE(oModeOut.nFrameRate, shownRate.toInt());
}

// Cancel goes back to the last accepted output and not to an empty form. The first run accepts
// 1920x1080@50, the second changes size, rate and the advanced switch before cancelling, and all
// of these must return to their earlier values.
void tst_WallCustomFmt::cancelPutsBackTheAcceptedOutput()
{
    WallCustomFmt oDlg;
    oDlg.SetOutputChannels({MakeChnId(1, 302)});
    oDlg.ClearInput();
    SetMode(oDlg, QStringLiteral("1920"), QStringLiteral("1080"), QStringLiteral("50"));
    QCOMPARE(RunAndPressOk(oDlg), int(QDialog::Accepted));

    // Another run: the operator types a different mode, switches the
    // timing on and cancels.
    QTimer::singleShot(0, &oDlg, [&] {
        SetMode(oDlg, QStringLiteral("1280"), QStringLiteral("720"), QStringLiteral("30"));
        // Opens the advanced part after the new mode is entered, so Cancel also has to hide the
        // frame and select the closed button again.
        Radio(oDlg, "openButton")->setChecked(true);
        Button(oDlg, "btnCancel")->click();
    });
    QCOMPARE(oDlg.exec(), int(QDialog::Rejected));
    QCOMPARE(Edit(oDlg, "eWidth")->text(), QStringLiteral("1920"));
    QCOMPARE(Combo(oDlg, "FrameBox")->currentText(), QStringLiteral("50"));
    QVERIFY(Radio(oDlg, "closeButton")->isChecked());
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("frame"))->isHidden());
    CVideoWallCustomOutputInfo oInfo;
    tagVideoModeInfo oMode;
    // The output accepted in the first run is still valid after the cancelled one, so the return
    // value is 0.
    QCOMPARE(oDlg.GetCustomOutput(oInfo, oMode), 0);
    QCOMPARE(oInfo.strFormat, std::string("1920x1080@50"));
    QCOMPARE(oInfo.nAdvanced, 0);
    QCOMPARE(oMode.nWidth, 1920u);

    // ClearInput empties the size and selects 60.
    oDlg.ClearInput();
    QVERIFY(Edit(oDlg, "eWidth")->text().isEmpty());
    QCOMPARE(Combo(oDlg, "FrameBox")->currentText(), QStringLiteral("60"));
}

QTEST_MAIN(tst_WallCustomFmt)
#include "tst_wall_customfmt.moc"
