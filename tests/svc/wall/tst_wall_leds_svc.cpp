/*
 * Takes the virtual LEDs of one wall through adding, editing, enabling and deleting, and checks
 * each step in the stored list, the notices or both. textLed() and clockLed() build records that
 * the service accepts, and each test changes what it is about. VideoWallAddLED writes the new id
 * back into the record it is given, and the later calls find the LED by that id. The site is
 * started anew for every data row, so the limits are counted from a wall without LEDs.
 */
#include "wall_site_fixture.h"

#include "svc/resultcode.h"

#include <QtTest>

// Virtual LEDs of the RXC wall: records kept whole, the decoder's limits per
// kind, all-or-nothing deletes, enabling, and the notices 50 of each change.
class tst_WallLedsSvc : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init() { StartWallSite(); }
    void cleanup() { LeaveWallSite(); }

    void addKeepsTheWholeRecord();
    void refusedAdds_data();
    void refusedAdds();
    void limitsPerKind_data();
    void limitsPerKind();
    void editReplacesAndKeepsTheLimits();
    void deleteIsAllOrNothing();
    void enableChangesOnlyTheFlag();
    void noticesNameTheLedsAndTheWall();
    void deletedWallTakesItsLeds();
    void versionRecord();

private:
    // The id is left at its default, which marks a new record. One that already carries an id is
    // refused by VideoWallAddLED, as refusedAdds shows.
    static CVideoWallLEDBean textLed(int nScroll = 0, double x = 0)
    {
        CVideoWallLEDBean led;
        led.rcArea = QRectF(x, 0, 2000, 1000);
        led.strText = "Hello\rWorld";
        led.oFont.nScrollMode = nScroll;
        return led;
    }
    // Only the type differs from a text. The text itself stays in the record.
    static CVideoWallLEDBean clockLed()
    {
        CVideoWallLEDBean led = textLed();
        led.nLedType = 1;
        return led;
    }
    QStringList ledNotices()
    {
        // Notices arrive with a delay, so the collected ones are complete only after the wait. If
        // it fails, the returned text matches no expectation, so a test that expects no notices
        // fails too.
        if (!svc_test::WaitForEvents())
            return QStringList(QStringLiteral("notices not delivered"));
        QStringList out;
        // Each notice becomes kind:id@wall, with further LEDs after a comma, so 1:7@3,8@3 is one
        // notice of kind 1 for the LEDs 7 and 8 of wall 3.
        for (const wall_test::SeenNotice& n : m_notices.Of(EVENT_WALL_LEDS_CHANGED)) {
            QStringList items;
            for (const auto& i : n.items)
                items << QStringLiteral("%1@%2").arg(i.first).arg(i.second);
            out << QStringLiteral("%1:%2").arg(n.kind).arg(items.join(QLatin1Char(',')));
        }
        return out;
    }
    std::list<CVideoWallLEDBean> leds()
    {
        std::list<CVideoWallLEDBean> out;
        // A failed call looks like an empty wall here. A test that needs the return code calls
        // VideoWallGetLEDList itself.
        if (m_svc->VideoWallGetLEDList(kRxcWall, out) != 0)
            out.clear();
        return out;
    }
};

void tst_WallLedsSvc::addKeepsTheWholeRecord()
{
    CVideoWallLEDBean led = textLed(1);
    // Characters outside ASCII show that the text passes through the store as UTF-8 without loss,
    // and that the carriage return is kept.
    led.strText = "第一行\rsecond";
    led.nBgColor = 0x123456;
    led.nTransparent = 0;
    // The values go by member order and replace the whole font, so the scroll mode has to be given
    // again as the ninth value. The two values of 0, third and seventh, are not compared below.
    led.oFont = {2, 96, 0, 0xabcdef, 10, 12, 0, 2, 1, 7};
    // The reserved fields get different values, so that a mix-up between them would show.
    led.nReserved1 = 5;
    led.strReserved = "kept";
    led.nReserved2 = 6;
    led.nReserved3 = 7;
    // The record is a text, yet its clock settings must be stored as well.
    led.oClockStyle.strShowFlags = "0001011011";
    led.oClockStyle.nDateFormat = 12;
    led.oClockStyle.n24Hour = 0;
    led.oClockStyle.nAmPm = 1;
    led.oClockStyle.bSingleRow = false;
    led.oClockStyle.oFont.nColor = 0x00ff00;
    led.nClockBgColor = 0x010203;
    led.nClockTransparent = 0;
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, led), 0);
    QVERIFY(led.lId > 0);

    const std::list<CVideoWallLEDBean> stored = leds();
    QCOMPARE(int(stored.size()), 1);
    const CVideoWallLEDBean& s = stored.front();
    QCOMPARE(s.lId, led.lId);
    // The test never sets this flag: a new LED is enabled from the start.
    QCOMPARE(s.nEnable, 1);
    QCOMPARE(s.rcArea, led.rcArea);
    QCOMPARE(QString::fromStdString(s.strText), QStringLiteral("第一行\rsecond"));
    QCOMPARE(s.nBgColor, 0x123456);
    QCOMPARE(s.nTransparent, 0);
    QCOMPARE(s.oFont.nFont, 2);
    QCOMPARE(s.oFont.nSize, 96);
    QCOMPARE(s.oFont.nColor, 0xabcdef);
    QCOMPARE(s.oFont.nSpacing, 10);
    QCOMPARE(s.oFont.nAutoSpacing, 12);
    QCOMPARE(s.oFont.nVAlign, 2);
    QCOMPARE(s.oFont.nScrollMode, 1);
    QCOMPARE(s.oFont.nScrollSpeed, 7);
    QCOMPARE(s.nReserved1, 5);
    QCOMPARE(s.strReserved, std::string("kept"));
    QCOMPARE(s.nReserved2, 6);
    QCOMPARE(s.nReserved3, 7);
    QCOMPARE(s.oClockStyle.strShowFlags, std::string("0001011011"));
    QCOMPARE(s.oClockStyle.nDateFormat, 12);
    QCOMPARE(s.oClockStyle.n24Hour, 0);
    QCOMPARE(s.oClockStyle.nAmPm, 1);
    QCOMPARE(s.oClockStyle.bSingleRow, false);
    QCOMPARE(s.oClockStyle.oFont.nColor, 0x00ff00);
    QCOMPARE(s.nClockBgColor, 0x010203);
    QCOMPARE(s.nClockTransparent, 0);
}

void tst_WallLedsSvc::refusedAdds_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<qint64>("ledId");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("rc");
    // Each row breaks a single rule. The id -1 stands for a record that is not stored yet.
    QTest::newRow("unknown wall") << qint64(999) << qint64(-1) << 0 << 100.0 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("stored id") << kRxcWall << qint64(5) << 0 << 100.0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown type") << kRxcWall << qint64(-1) << 2 << 100.0 << int(SVC_ERR_INVALID_PARAM);
    // A width of 0 makes the rectangle empty whatever its height is.
    QTest::newRow("empty area") << kRxcWall << qint64(-1) << 0 << 0.0 << int(SVC_ERR_INVALID_PARAM);
}

void tst_WallLedsSvc::refusedAdds()
{
    QFETCH(qint64, wallId);
    QFETCH(qint64, ledId);
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(int, rc);
    CVideoWallLEDBean led = textLed();
    led.lId = ledId;
    led.nLedType = type;
    led.rcArea.setWidth(width);
    QCOMPARE(m_svc->VideoWallAddLED(wallId, led), rc);
    // For the unknown wall this also shows that the LED did not end up on the RXC wall instead.
    QVERIFY(leds().empty());
    QCOMPARE(ledNotices(), QStringList());
}

void tst_WallLedsSvc::limitsPerKind_data()
{
    // The RXC wall's decoder: 8 text LEDs, 2 scrolling, 2 clocks.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("allowed");
    QTest::newRow("static text") << 0 << 0 << 8;
    QTest::newRow("scrolling text") << 0 << 1 << 2;
    QTest::newRow("clock") << 1 << 0 << 2;
}

void tst_WallLedsSvc::limitsPerKind()
{
    QFETCH(int, type);
    QFETCH(int, scroll);
    QFETCH(int, allowed);
    CRXCCapability cap;
    CVideoWallInfo wall;
    wall.lWallId = kRxcWall;
    // Confirms the limits the decoder reports before they are used, so that a changed demo site
    // fails here and not in the loop. Only the wall id has to be filled in.
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(cap.nMaxLed, 8);
    QCOMPARE(cap.nMaxScrollLed, 2);
    QCOMPARE(cap.nMaxTimeLed, 2);
    for (int i = 0; i < allowed; ++i) {
        CVideoWallLEDBean led = type == 1 ? clockLed() : textLed(scroll);
        QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, led), 0);
    }
    // The limit itself is still allowed and the next LED is refused: two clocks pass and the third
    // gets SVC_ERR_RANGE, with the list left at two.
    CVideoWallLEDBean extra = type == 1 ? clockLed() : textLed(scroll);
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, extra), int(SVC_ERR_RANGE));
    QCOMPARE(int(leds().size()), allowed);
}

void tst_WallLedsSvc::editReplacesAndKeepsTheLimits()
{
    // The two clocks use up the limit for their kind. The text is added last, so it is the one
    // that leds().back() returns.
    CVideoWallLEDBean a = clockLed(), b = clockLed(), text = textLed();
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, b), 0);
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, text), 0);
    // Switched off first, so that the edit below, which carries nEnable 1, would show if it
    // changed the flag.
    QCOMPARE(m_svc->VideoWallLEDSetEnable(kRxcWall, text.lId, 0), 0);

    // A text turned into a third clock is refused and nothing changes.
    CVideoWallLEDBean edited = text;
    // The limits must be checked for the new type of the record, although the number of LEDs stays
    // the same.
    edited.nLedType = 1;
    QCOMPARE(m_svc->VideoWallEditLED(kRxcWall, edited), int(SVC_ERR_RANGE));
    QCOMPARE(leds().back().nLedType, 0);

    // A clock edited as a clock passes; the text and area change, the
    // enabled flag stays the stored one.
    edited = text;
    // This is the text LED once more, edited as a text while both clocks are still on the wall.
    edited.strText = "changed";
    edited.rcArea = QRectF(100, 200, 300, 400);
    edited.nEnable = 1;
    QCOMPARE(m_svc->VideoWallEditLED(kRxcWall, edited), 0);
    const CVideoWallLEDBean s = leds().back();
    QCOMPARE(s.strText, std::string("changed"));
    QCOMPARE(s.rcArea, QRectF(100, 200, 300, 400));
    QCOMPARE(s.nEnable, 0);

    CVideoWallLEDBean unknown = textLed();
    // No LED added here has this id, and an edit must not create one.
    unknown.lId = 4711;
    QCOMPARE(m_svc->VideoWallEditLED(kRxcWall, unknown), int(SVC_ERR_NOT_FOUND));
}

void tst_WallLedsSvc::deleteIsAllOrNothing()
{
    CVideoWallLEDBean a = textLed(), b = textLed();
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, b), 0);
    std::list<CBatchTaskResult> items(2);
    items.front().lId = a.lId;
    // The first id is valid and the second is not. Both LEDs must survive, so the service has to
    // check every id before it removes anything.
    items.back().lId = 4711;
    QCOMPARE(m_svc->VideoWallDelLED(kRxcWall, items), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(int(leds().size()), 2);
    // Only the wrong id is replaced, after which the same list passes.
    items.back().lId = b.lId;
    QCOMPARE(m_svc->VideoWallDelLED(kRxcWall, items), 0);
    QVERIFY(leds().empty());
}

void tst_WallLedsSvc::enableChangesOnlyTheFlag()
{
    CVideoWallLEDBean a = textLed();
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallLEDSetEnable(kRxcWall, a.lId, 0), 0);
    QCOMPARE(leds().front().nEnable, 0);
    // The enable call gets nothing but an id and a flag, so the rest of the record has to come
    // from the store unchanged.
    QCOMPARE(leds().front().strText, a.strText);
    QCOMPARE(m_svc->VideoWallLEDSetEnable(kRxcWall, a.lId, 1), 0);
    QCOMPARE(leds().front().nEnable, 1);
    QCOMPARE(m_svc->VideoWallLEDSetEnable(kRxcWall, 4711, 1), int(SVC_ERR_NOT_FOUND));
}

void tst_WallLedsSvc::noticesNameTheLedsAndTheWall()
{
    CVideoWallLEDBean a = textLed(), b = textLed();
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, b), 0);
    QCOMPARE(m_svc->VideoWallEditLED(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallLEDSetEnable(kRxcWall, b.lId, 0), 0);
    std::list<CBatchTaskResult> items(2);
    // The LEDs are deleted as b, a, but the notice is expected to name a before b, so its order is
    // not that of the request.
    items.front().lId = b.lId;
    items.back().lId = a.lId;
    QCOMPARE(m_svc->VideoWallDelLED(kRxcWall, items), 0);
    const QString w = QString::number(kRxcWall);
    const QString ia = QString::number(a.lId), ib = QString::number(b.lId);
    // Kind 0 is an add, 2 an edit or a change of the enabled flag, and 1 a delete. Deleting two
    // LEDs in one call gives one notice that names both.
    QCOMPARE(ledNotices(), QStringList({"0:" + ia + "@" + w, "0:" + ib + "@" + w, "2:" + ia + "@" + w,
                                        "2:" + ib + "@" + w, "1:" + ia + "@" + w + "," + ib + "@" + w}));
}

void tst_WallLedsSvc::deletedWallTakesItsLeds()
{
    CVideoWallLEDBean a = textLed();
    QCOMPARE(m_svc->VideoWallAddLED(kRxcWall, a), 0);
    std::list<CBatchTaskResult> walls(1);
    walls.front().lId = kRxcWall;
    QCOMPARE(m_svc->VideoWallDelWall(walls), 0);
    std::list<CVideoWallLEDBean> out;
    // Called directly and not through leds(), which would hide the error code behind an empty
    // list. The LEDs go with the wall, so asking for them is the same as asking for an unknown
    // wall.
    QCOMPARE(m_svc->VideoWallGetLEDList(kRxcWall, out), int(SVC_ERR_NOT_FOUND));
    QVERIFY(out.empty());
}

void tst_WallLedsSvc::versionRecord()
{
    CDeviceVerInfo info;
    // Starts at 7, so that the expected 0 must have been written by the call.
    info.nInternational = 7;
    QCOMPARE(m_svc->GetDevVersion(info), 0);
    QCOMPARE(info.nInternational, 0);
}

QTEST_GUILESS_MAIN(tst_WallLedsSvc)
#include "tst_wall_leds_svc.moc"
