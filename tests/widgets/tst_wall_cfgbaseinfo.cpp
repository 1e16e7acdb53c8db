/*
 * Drives the input timing dialog through its child widgets, found by object name, against a
 * service layer running on a demo site. Tests load a capability and a mode with SetInputInfo, edit
 * fields as an operator would, then check three places: the dialog's working copy (ModeInfo), the
 * captured notices and the mode the service has stored. The service is shared by the whole run, so
 * init() clears injected failures and puts the input back to adaptive mode before a test function
 * or data row starts. A stored mode of 0 after a refused save therefore shows that nothing was
 * written.
 */
#include "widgets/dialogs/wall_cfgbaseinfo.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

// The timing dialog of a decoder local input on the demo site.
class tst_WallCfgBaseInfo : public QObject
{
    Q_OBJECT

private:
    // A missing name ends the whole run through qFatal, so callers may dereference the result
    // unchecked.
    template <typename T>
    static T* W(WallCfgBaseInfo& d, const char* name)
    {
        T* p = d.findChild<T*>(QLatin1String(name));
        if (!p)
            qFatal("no child %s", name);
        return p;
    }
    static CustomEdit* E(WallCfgBaseInfo& d, const char* name) { return W<CustomEdit>(d, name); }
    static QComboBox* Rates(WallCfgBaseInfo& d) { return W<QComboBox>(d, "Framebox"); }
    static QComboBox* Type(WallCfgBaseInfo& d) { return W<QComboBox>(d, "TypeBox"); }
    // The frame is reached as the parent of one of its edits, so moving editTotalHPixel into
    // another container changes what the visibility checks look at.
    static QFrame* Advanced(WallCfgBaseInfo& d) { return qobject_cast<QFrame*>(E(d, "editTotalHPixel")->parentWidget()); }
    static QRadioButton* On(WallCfgBaseInfo& d) { return W<QRadioButton>(d, "radioButtonON"); }
    static QRadioButton* Off(WallCfgBaseInfo& d) { return W<QRadioButton>(d, "radioButtonOff"); }
    static QFrame* CustomSection(WallCfgBaseInfo& d)
    {
        // Both sections carry the style name; the custom one holds the type's rows.
        return qobject_cast<QFrame*>(Rates(d)->parentWidget());
    }
    // Types a size as the operator does (the edit clamps it first).
    static void Type(CustomEdit* pEdit, int value)
    {
        // setText alone does not count as finishing an edit. The signal is emitted by hand because
        // the dialog updates its rates and timing for a new size on it.
        pEdit->setText(QString::number(value));
        emit pEdit->editingFinished();
    }
    static QStringList RateTexts(WallCfgBaseInfo& d)
    {
        QStringList lst;
        for (int i = 0; i < Rates(d)->count(); ++i)
            lst << Rates(d)->itemText(i);
        return lst;
    }
    // Presses OK and waits until a started save has finished.
    static void PressOk(WallCfgBaseInfo& d)
    {
        // click() does nothing on a disabled button. When a check refuses the input no save
        // starts, so the wait below ends at once. A timeout there leaves only this helper; the
        // calling test goes on to its next line.
        W<QPushButton>(d, "btnOk")->click();
        QTRY_VERIFY(!d.IsSaving());
    }
    // Reads the mode back from the service, not from the dialog. If the input is not listed, the
    // result is a default mode with nMode 0, which looks the same as a stored adaptive mode.
    CImgInModeInfo Stored() const
    {
        std::list<CImgInModeInfo> modes;
        CServiceManager::GetInstance()->GetAllImgInModeList(modes);
        for (const CImgInModeInfo& m : modes) {
            if (m.nChnId == m_cap.nChnId)
                return m;
        }
        return CImgInModeInfo();
    }
    // A custom mode of the input at 25 with timing values that pass.
    CImgInModeInfo Custom(int width, int height, bool advanced) const
    {
        // The porch and sync sums leave room at any size: width + 48 + 32 stays below width + 160,
        // and height + 3 + 5 below height + 45. The clock rule depends on the size: 1280 x 720
        // gives 1440 * 765 * 25 = 27.54 MHz, just above the 25 MHz limit, while smaller sizes can
        // fall under it. Tests with such sizes set their own totals.
        CImgInModeInfo m;
        m.nChnId = m_cap.nChnId;
        m.nMode = 1;
        m.nWidth = width;
        m.nHeight = height;
        m.nFrameRate = 25;
        m.nAdvanced = advanced ? 1 : 0;
        m.nHTotal = width + 160;
        m.nHFrontPorch = 48;
        m.nHSyncWidth = 32;
        m.nVTotal = height + 45;
        m.nVFrontPorch = 3;
        m.nVSyncWidth = 5;
        return m;
    }
    void ResetStored()
    {
        // A default-constructed mode is the adaptive one, so only the channel has to be filled in.
        CImgInModeInfo adaptive;
        adaptive.nChnId = m_cap.nChnId;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallEditConfig(adaptive), 0);
    }

    // Being a member, the directory outlives cleanupTestCase(), so the service is dropped before
    // its files are removed.
    QTemporaryDir m_dir;
    // Capability of the first input on the demo site. Tests that need other limits change a copy,
    // since this one is shared by all of them.
    CChnInCapInfo m_cap;

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once at the start, init() before each
    // test function and again for each data row, and a _data slot supplies the rows of the
    // function it is named after.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void construction();
    void offeredFrameRates_data();
    void offeredFrameRates();
    void loadingSelectsRate_data();
    void loadingSelectsRate();
    void resolutionChecks_data();
    void resolutionChecks();
    void resolutionProductInSixtyFourBits();
    void timingChecks_data();
    void timingChecks();
    void failedSaveStaysOpen();
    void adaptiveToCustomNeedsARate();
    void switchingKeepsTheAdvancedFlag();
    void adaptiveSaveIgnoresHiddenTiming();
    void advancedOnFetchesTiming();
    void advancedOnRefusedFallsBackToOff();
    void cancelKeepsStoredMode();
};

void tst_WallCfgBaseInfo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
    std::list<CChnInCapInfo> caps;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInputCap(caps), 0);
    // front() on an empty list is undefined, so this check has to come first. A failure in this
    // function keeps the tests from running at all.
    QVERIFY(!caps.empty());
    m_cap = caps.front();
}

void tst_WallCfgBaseInfo::init()
{
    // Failures go first: one left over for VideoWallEditConfig would otherwise hit the reset
    // below.
    svc_test::ClearFailures();
    ResetStored();
}

void tst_WallCfgBaseInfo::cleanupTestCase()
{
    svc_test::ClearFailures();
    demo_service::Drop();
}

void tst_WallCfgBaseInfo::construction()
{
    WallCfgBaseInfo d;
    QCOMPARE(d.objectName(), QStringLiteral("DialogBK"));
    QCOMPARE(Type(d)->count(), 2);
    QCOMPARE(Type(d)->currentData().toInt(), 0);
    QCOMPARE(Type(d)->itemText(1), QStringLiteral("Custom"));
    // isHidden() is used because the dialog is never shown here. isVisible() would be false for
    // every child and prove nothing.
    QVERIFY(CustomSection(d)->isHidden());
    QVERIFY(Advanced(d)->isHidden());
    // 220 is the height without the advanced section; with it the dialog is 350 high.
    QCOMPARE(d.height(), 220);
    // The effective pixels are only displayed; they follow the size typed in the resolution edits.
    QVERIFY(!E(d, "editHEffectPixels")->isEnabled());
    // The hint names the rule the check applies.
    QCOMPARE(E(d, "lWidth_2")->placeholderText(), QStringLiteral("Please input a multiple of 4"));
    QCOMPARE(E(d, "lHeight_2")->placeholderText(), E(d, "lWidth_2")->placeholderText());
    // Timing edits take positive numbers without leading zeros.
    CustomEdit* pTotal = E(d, "editTotalHPixel");
    QVERIFY(pTotal->validator());
    QString strText = QStringLiteral("0123");
    // validate() takes both the text and the position by non-const reference, so neither can be a
    // literal.
    int nPos = 0;
    QCOMPARE(pTotal->validator()->validate(strText, nPos), QValidator::Invalid);
    strText = QStringLiteral("2200");
    QCOMPARE(pTotal->validator()->validate(strText, nPos), QValidator::Acceptable);
}

void tst_WallCfgBaseInfo::offeredFrameRates_data()
{
    // QFETCH needs exactly the column's type, hence the qint64 cast on each number in the rows.
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("maxRate");
    QTest::addColumn<QList<int>>("rates");

    // 1920 * 1080 * 60 = 124416000, and a rate that just reaches the limit is still offered. One
    // less drops 60.
    QTest::newRow("60 exactly at the limit") << qint64(1920) << qint64(1080) << qint64(124416000)
                                             << QList<int>{25, 30, 50, 60};
    QTest::newRow("one below") << qint64(1920) << qint64(1080) << qint64(124415999) << QList<int>{25, 30, 50};
    // 1920 * 1080 * 50 = 103680000. Below that only 25 and 30 remain, which are offered whatever
    // the limit is.
    QTest::newRow("50 exactly at the limit") << qint64(1920) << qint64(1080) << qint64(103680000)
                                             << QList<int>{25, 30, 50};
    QTest::newRow("below 50") << qint64(1920) << qint64(1080) << qint64(103679999) << QList<int>{25, 30};
    // A zero side makes the product 0, which would fit under any limit. The higher rates must stay
    // out all the same until both sides are known.
    QTest::newRow("no width") << qint64(0) << qint64(1080) << qint64(INT_MAX) << QList<int>{25, 30};
    QTest::newRow("no height") << qint64(1920) << qint64(0) << qint64(INT_MAX) << QList<int>{25, 30};
    // 40000 x 40000 x 50 wraps to a negative number in 32 bits.
    QTest::newRow("product beyond 32 bits") << qint64(40000) << qint64(40000) << qint64(INT_MAX) << QList<int>{25, 30};
}

void tst_WallCfgBaseInfo::offeredFrameRates()
{
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(qint64, maxRate);
    QFETCH(QList<int>, rates);
    QCOMPARE(WallCfgBaseInfo::OfferedFrameRates(width, height, maxRate), rates);
}

void tst_WallCfgBaseInfo::loadingSelectsRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("maxRate");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("index");

    // The index is the position in the offered list: 25 is 0, 30 is 1, 50 is 2 and 60 is 3.
    QTest::newRow("60 offered") << 60 << 124416000 << QStringList{"25", "30", "50", "60"} << 3;
    // A known rate that the limit rules out leaves the box without a selection (-1). It is not
    // replaced by another rate, unlike the unknown 24 below, which selects the first entry.
    QTest::newRow("60 not offered") << 60 << 124415999 << QStringList{"25", "30", "50"} << -1;
    QTest::newRow("50") << 50 << 124415999 << QStringList{"25", "30", "50"} << 2;
    // Even a limit of 0 leaves 25 and 30 on offer.
    QTest::newRow("30") << 30 << 0 << QStringList{"25", "30"} << 1;
    QTest::newRow("a rate not in the table") << 24 << 124416000 << QStringList{"25", "30", "50", "60"} << 0;
}

void tst_WallCfgBaseInfo::loadingSelectsRate()
{
    QFETCH(int, rate);
    QFETCH(int, maxRate);
    QFETCH(QStringList, offered);
    QFETCH(int, index);

    WallCfgBaseInfo d;
    // Works on a copy so that the changed limit does not reach later tests.
    CChnInCapInfo cap = m_cap;
    cap.nMaxPixelRate = maxRate;
    CImgInModeInfo mode = Custom(1920, 1080, false);
    mode.nFrameRate = rate;
    d.SetInputInfo(cap, mode);
    QCOMPARE(RateTexts(d), offered);
    QCOMPARE(Rates(d)->currentIndex(), index);
    QCOMPARE(Type(d)->currentData().toInt(), 1);
    QVERIFY(!CustomSection(d)->isHidden());
    QCOMPARE(E(d, "editHEffectPixels")->text(), QStringLiteral("1920"));
    QCOMPARE(E(d, "editVEffectPixels")->text(), QStringLiteral("1080"));
    QVERIFY(Off(d)->isChecked());
    // The advanced flag is off in this mode, so the dialog keeps its low height although the
    // custom rows are shown.
    QCOMPARE(d.height(), 220);
}

void tst_WallCfgBaseInfo::resolutionChecks_data()
{
    // An empty notice means that the size is expected to be saved.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("notice");

    // The input's limits: 640..4096 x 480..2160, 3840 x 2160 pixels.
    QTest::newRow("1920 x 1080") << 1920 << 1080 << QString();
    QTest::newRow("height not a multiple of 4") << 1920 << 1081 << "Resolution cannot be divided by 4.";
    QTest::newRow("width not a multiple of 4") << 1921 << 1080 << "Resolution cannot be divided by 4.";
    // The limit is 3840 * 2160 = 8294400 pixels. 4096 * 2024 = 8290304 fits and 4096 * 2028 =
    // 8306688 does not. 2024 and 2028 are neighbouring multiples of 4, so the step rule cannot
    // interfere.
    QTest::newRow("pixel count just within") << 4096 << 2024 << QString();
    QTest::newRow("pixel count just above") << 4096 << 2028 << "Resolution exceeds the maximum resolution limit.";
    // Its last digit is refused: 500 stays for correction and is not saved.
    QTest::newRow("width typed above the largest is refused")
        << 5000 << 1080 << "Enter a number from 640 to 4096.";
}

void tst_WallCfgBaseInfo::resolutionChecks()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, notice);

    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    test_notices::Notices notices;
    WallCfgBaseInfo d;
    // Starts from a valid size that no row uses, so a stored 1280 x 720 could not pass for the
    // typed one.
    d.SetInputInfo(m_cap, Custom(1280, 720, false));
    d.show();
    Type(E(d, "lWidth_2"), width);
    Type(E(d, "lHeight_2"), height);
    PressOk(d);
    if (notice.isEmpty()) {
        QCOMPARE(notices.Texts(), QStringList());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const CImgInModeInfo stored = Stored();
        QCOMPARE(stored.nMode, 1);
        QCOMPARE(stored.nWidth, qMin(width, m_cap.nMaxWidth));
        QCOMPARE(stored.nHeight, height);
    } else {
        QCOMPARE(notices.Texts(), QStringList{notice});
        QVERIFY(d.isVisible());
        // Still the adaptive mode written by init(), so the refused size did not reach the
        // service.
        QCOMPARE(Stored().nMode, 0);
    }
}

void tst_WallCfgBaseInfo::resolutionProductInSixtyFourBits()
{
    // 65532 x 65532 is 4294443024: negative in 32 bits.
    test_notices::Notices notices;
    WallCfgBaseInfo d;
    CChnInCapInfo cap = m_cap;
    // The side limits are raised so that only the pixel count can refuse. 65532 is 4 * 16383, so
    // the step rule passes too. In 32 bits the product would become -524272 and slip under the
    // INT_MAX limit.
    cap.nMaxWidth = cap.nMaxHeight = 65532;
    cap.nMaxPixels = INT_MAX;
    d.SetInputInfo(cap, Custom(1280, 720, false));
    d.show();
    Type(E(d, "lWidth_2"), 65532);
    Type(E(d, "lHeight_2"), 65532);
    PressOk(d);
    QCOMPARE(notices.Texts(), QStringList{"Resolution exceeds the maximum resolution limit."});
    QVERIFY(d.isVisible());
}

void tst_WallCfgBaseInfo::timingChecks_data()
{
    QTest::addColumn<QStringList>("values");     // h total, v total, h front, h sync, v front, v sync
    QTest::addColumn<QString>("notice");

    const QString strClock = QStringLiteral("The calculation result must meet the following condition:\nTotal "
                                            "Horizontal Pixels * Total Vertical Pixels * Refresh Rate > 25 MHz");
    const QString strH = QStringLiteral("The calculation result must meet the following condition:\nHorizontally "
                                        "Sync Front Porch + Horizontally Sync Width + Horizontal Effective Pixels < "
                                        "Total Horizontal Pixels");
    const QString strV = QStringLiteral("The calculation result must meet the following condition: \nVertically "
                                        "Sync Front Porch + Vertically Sync Width + Vertical Effective Pixels < "
                                        "Total Vertical Pixels");
    // 640 x 480 at 25.
    QTest::newRow("sound") << QStringList{"800", "1300", "16", "96", "10", "2"} << QString();
    // 1000 * 1000 * 25 is exactly 25 MHz, and the rule asks for more. A total of 1004 gives 25.1
    // MHz.
    QTest::newRow("exactly 25 MHz") << QStringList{"1000", "1000", "16", "96", "10", "2"} << strClock;
    QTest::newRow("just above 25 MHz") << QStringList{"1004", "1000", "16", "96", "10", "2"} << QString();
    // 65536 x 65536 x 25 wraps to 0 in 32 bits.
    QTest::newRow("totals beyond 32 bits") << QStringList{"65536", "65536", "16", "96", "10", "2"} << QString();
    // 16 + 96 + 640 = 752 equals the total, and the sum must be strictly smaller. The large
    // vertical total keeps the clock far above 25 MHz, so only this rule can fail.
    QTest::newRow("horizontal exactly used up") << QStringList{"752", "40000", "16", "96", "10", "2"} << strH;
    QTest::newRow("horizontal one to spare") << QStringList{"753", "40000", "16", "96", "10", "2"} << QString();
    // 10 + 2 + 480 = 492 equals the vertical total. Here the horizontal total of 60000 keeps the
    // other two rules satisfied.
    QTest::newRow("vertical exactly used up") << QStringList{"60000", "492", "16", "96", "10", "2"} << strV;
    QTest::newRow("vertical one to spare") << QStringList{"60000", "493", "16", "96", "10", "2"} << QString();
    QTest::newRow("an empty value") << QStringList{"800", "1300", "", "96", "10", "2"}
                                    << "Advanced Param cannot be empty.";
}

void tst_WallCfgBaseInfo::timingChecks()
{
    QFETCH(QStringList, values);
    QFETCH(QString, notice);

    test_notices::Notices notices;
    WallCfgBaseInfo d;
    d.SetInputInfo(m_cap, Custom(640, 480, true));
    d.show();
    QVERIFY(On(d)->isChecked());
    // Same order as the values column. The spelling "eidtHSyncWidth" is the object name the lookup
    // needs; any other would end the run in W().
    const char* names[] = {"editTotalHPixel", "editTotalVPixel", "editHSyncFront",
                           "eidtHSyncWidth",  "editVSyncFront",  "editVSyncWidth"};
    for (int i = 0; i < 6; ++i)
        E(d, names[i])->setText(values[i]);
    // The timing edits were filled without editingFinished, unlike the sizes, so this also shows
    // that OK picks up their current text.
    PressOk(d);
    if (notice.isEmpty()) {
        QCOMPARE(notices.Texts(), QStringList());
        QVERIFY(!d.isVisible());
        const CImgInModeInfo stored = Stored();
        QCOMPARE(stored.nAdvanced, 1);
        QCOMPARE(stored.nHTotal, values[0].toInt());
        QCOMPARE(stored.nVTotal, values[1].toInt());
        QCOMPARE(stored.nHFrontPorch, values[2].toInt());
        QCOMPARE(stored.nVSyncWidth, values[5].toInt());
    } else {
        const QList<PopMsg> all = notices.All();
        // A refused timing gives two notices: the reason first (type 1), then a general "Failed."
        // (type 0).
        QCOMPARE(all.size(), 2);
        // The notice window elides long texts.
        QCOMPARE(all[0].strMsg, PopMsg(PopMsg::Kind::Info, notice).strMsg);
        QCOMPARE(all[0].lType, 1);
        QCOMPARE(all[1].strMsg, QStringLiteral("Failed."));
        QCOMPARE(all[1].lType, 0);
        QVERIFY(d.isVisible());
        QCOMPARE(Stored().nMode, 0);
    }
}

void tst_WallCfgBaseInfo::failedSaveStaysOpen()
{
    test_notices::Notices notices;
    WallCfgBaseInfo d;
    d.SetInputInfo(m_cap, Custom(1280, 720, false));
    d.show();
    Type(E(d, "lWidth_2"), 1920);
    Type(E(d, "lHeight_2"), 1080);
    // Set up just before the press because init() saves through the same operation. It hits one
    // save only: the second press below succeeds without clearing anything.
    svc_test::FailOperation("VideoWallEditConfig", 1001, 1);
    PressOk(d);
    QCOMPARE(notices.Texts(), QStringList{"Setting input resolution failed."});
    QCOMPARE(notices.All().front().lType, 0);
    QVERIFY(d.isVisible());
    // The button must be usable again, or the second press would have no effect.
    QVERIFY(W<QPushButton>(d, "btnOk")->isEnabled());
    // The operator's values stay for another try.
    QCOMPARE(E(d, "lWidth_2")->text(), QStringLiteral("1920"));
    QCOMPARE(Stored().nMode, 0);
    PressOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(Stored().nWidth, 1920);
}

void tst_WallCfgBaseInfo::adaptiveToCustomNeedsARate()
{
    test_notices::Notices notices;
    WallCfgBaseInfo d;
    CImgInModeInfo adaptive;
    adaptive.nChnId = m_cap.nChnId;
    d.SetInputInfo(m_cap, adaptive);
    d.show();
    // Adaptive mode offers no rates; the list is filled once a custom size is known.
    QCOMPARE(Rates(d)->count(), 0);
    Type(d)->setCurrentIndex(1);
    QCOMPARE(d.ModeInfo().nMode, 1);
    QVERIFY(CustomSection(d)->isVisible());
    Type(E(d, "lWidth_2"), 1920);
    Type(E(d, "lHeight_2"), 1080);
    QCOMPARE(RateTexts(d), (QStringList{"25", "30", "50", "60"}));
    // No rate was chosen before, so none is preselected and the operator has to pick one.
    QCOMPARE(Rates(d)->currentIndex(), -1);
    PressOk(d);
    // A missing rate is reported with the same text as a missing size.
    QCOMPARE(notices.Texts(), QStringList{"Resolution cannot be empty."});
    QVERIFY(d.isVisible());
    Rates(d)->setCurrentIndex(1);
    QCOMPARE(d.ModeInfo().nFrameRate, 30);
    PressOk(d);
    QVERIFY(!d.isVisible());
    const CImgInModeInfo stored = Stored();
    QCOMPARE(stored.nMode, 1);
    QCOMPARE(stored.nFrameRate, 30);
}

void tst_WallCfgBaseInfo::switchingKeepsTheAdvancedFlag()
{
    WallCfgBaseInfo d;
    d.SetInputInfo(m_cap, Custom(1920, 1080, true));
    d.show();
    QVERIFY(Advanced(d)->isVisible());
    QCOMPARE(d.height(), 350);
    Type(d)->setCurrentIndex(0);
    QCOMPARE(d.ModeInfo().nMode, 0);
    QVERIFY(!CustomSection(d)->isVisible());
    QVERIFY(!Advanced(d)->isVisible());
    QCOMPARE(d.height(), 220);
    // Adaptive mode only hides the advanced section. The flag stays 1, which is why switching back
    // to custom opens it again at full height.
    QCOMPARE(d.ModeInfo().nAdvanced, 1);
    Type(d)->setCurrentIndex(1);
    QCOMPARE(d.ModeInfo().nMode, 1);
    QVERIFY(Advanced(d)->isVisible());
    QCOMPARE(d.height(), 350);
    // A smaller rate list keeps the selection only while it is offered.
    Rates(d)->setCurrentIndex(3);
    QCOMPARE(d.ModeInfo().nFrameRate, 60);
    // 2560 * 2160 * 50 = 276480000 is above the input's pixel rate limit, so 50 and 60 drop out.
    // The selected 60 is gone, and both the box and the working copy move to 25.
    Type(E(d, "lWidth_2"), 2560);
    Type(E(d, "lHeight_2"), 2160);
    QCOMPARE(RateTexts(d), (QStringList{"25", "30"}));
    QCOMPARE(Rates(d)->currentIndex(), 0);
    QCOMPARE(d.ModeInfo().nFrameRate, 25);
}

void tst_WallCfgBaseInfo::adaptiveSaveIgnoresHiddenTiming()
{
    test_notices::Notices notices;
    WallCfgBaseInfo d;
    CImgInModeInfo mode = Custom(1920, 1080, true);
    d.SetInputInfo(m_cap, mode);
    d.show();
    // In custom mode this empty value would be refused with "Advanced Param cannot be empty.", as
    // the advanced flag is still set.
    E(d, "editTotalHPixel")->clear();
    Type(d)->setCurrentIndex(0);
    PressOk(d);
    QCOMPARE(notices.Texts(), QStringList());
    // The closed dialog and the absence of notices are the real proof here, since the stored mode
    // was already 0 before the save.
    QVERIFY(!d.isVisible());
    QCOMPARE(Stored().nMode, 0);
}

void tst_WallCfgBaseInfo::advancedOnFetchesTiming()
{
    WallCfgBaseInfo d;
    d.SetInputInfo(m_cap, Custom(1920, 1080, false));
    d.show();
    QVERIFY(Off(d)->isChecked());
    On(d)->click();
    QVERIFY(On(d)->isChecked());
    QCOMPARE(d.ModeInfo().nAdvanced, 1);
    QVERIFY(Advanced(d)->isVisible());
    QCOMPARE(d.height(), 350);
    // The expected timing is asked from the same service call instead of being written down, so
    // the test does not depend on the service's formula.
    CImgInModeInfo expected = Custom(1920, 1080, true);
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetResolutionAdvanceParam(expected), 0);
    QCOMPARE(E(d, "editTotalHPixel")->text(), QString::number(expected.nHTotal));
    QCOMPARE(E(d, "editTotalVPixel")->text(), QString::number(expected.nVTotal));
    // A new size fetches the timing again.
    Type(E(d, "lWidth_2"), 1280);
    expected.nWidth = 1280;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetResolutionAdvanceParam(expected), 0);
    QCOMPARE(E(d, "editTotalHPixel")->text(), QString::number(expected.nHTotal));
    QCOMPARE(E(d, "editHEffectPixels")->text(), QStringLiteral("1280"));
    // Off hides the values but keeps them.
    Off(d)->click();
    QCOMPARE(d.ModeInfo().nAdvanced, 0);
    QCOMPARE(d.height(), 220);
    QCOMPARE(E(d, "editTotalHPixel")->text(), QString::number(expected.nHTotal));
}

void tst_WallCfgBaseInfo::advancedOnRefusedFallsBackToOff()
{
    {
        // Each case has its own scope, so the second one starts with a fresh dialog and an empty
        // list of notices.
        test_notices::Notices notices;
        WallCfgBaseInfo d;
        d.SetInputInfo(m_cap, Custom(1920, 1080, false));
        d.show();
        // 1922 leaves a remainder of 2 when divided by 4, so the size check refuses before
        // advanced timing can be turned on.
        Type(E(d, "lWidth_2"), 1922);
        On(d)->click();
        QVERIFY(Off(d)->isChecked());
        QCOMPARE(d.ModeInfo().nAdvanced, 0);
        QVERIFY(!Advanced(d)->isVisible());
        QCOMPARE(notices.Texts(), QStringList{"Resolution cannot be divided by 4."});
    }
    {
        test_notices::Notices notices;
        WallCfgBaseInfo d;
        d.SetInputInfo(m_cap, Custom(1920, 1080, false));
        d.show();
        // The size is valid in this case; it is the service call that fails. Off must be selected
        // again and the flag must stay 0, so that the buttons and the working copy agree.
        svc_test::FailOperation("VideoWallGetResolutionAdvanceParam", 1, 1);
        On(d)->click();
        QVERIFY(Off(d)->isChecked());
        QCOMPARE(d.ModeInfo().nAdvanced, 0);
        QCOMPARE(notices.Texts(), QStringList{"Failed to get advanced parameters."});
    }
}

void tst_WallCfgBaseInfo::cancelKeepsStoredMode()
{
    WallCfgBaseInfo d;
    d.SetInputInfo(m_cap, Custom(1280, 720, false));
    d.show();
    Type(E(d, "lWidth_2"), 1920);
    W<QPushButton>(d, "btnCancel")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Loading a mode into the dialog does not store it either, so the service still holds the
    // adaptive mode from init().
    QCOMPARE(Stored().nMode, 0);
    // The working copy keeps the change until the next load.
    QCOMPARE(d.ModeInfo().nWidth, 1920);
    d.SetInputInfo(m_cap, Custom(1280, 720, false));
    QCOMPARE(d.ModeInfo().nWidth, 1280);
}

// Creates the QApplication that widgets need and runs the slots above. The .moc file has to be
// included because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_WallCfgBaseInfo)
#include "tst_wall_cfgbaseinfo.moc"
