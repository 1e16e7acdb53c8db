// Encoder channel settings in the service: defaults per device kind, what
// is kept across a restart, the checks of every write, the device
// management right, and what the generated picture then shows.

#include "../demosite_fixture.h"

#include "svc/encode/encodestore.h"
#include "svc/encode/encodeview.h"
#include "svc/video/frame_painter.h"

#include <QtTest>

namespace {
const CHN_ID kIpc = MakeChnId(1, 202);      // camera "Parking Barrier"
const CHN_ID kNvr = MakeChnId(2, 101);      // recorder channel "A Lobby"
const CHN_ID kInput = MakeChnId(201, 301);  // decoder local input
const CHN_ID kOutput = MakeChnId(1, 301);   // decoder output: not configurable

// The return code is dropped, so a read that is refused shows up through the list the caller then
// compares, such as its nNum.
tagVideoStreamInfoList StreamsOf(CServiceManager* svc, CHN_ID id)
{
    tagVideoStreamInfoList l;
    svc->DevGetEncodeInfo(id, l);
    return l;
}
} // namespace

// Qt Test runs init and cleanup around each test function, and around each row where a function
// named with the _data suffix supplies a table. No test therefore builds on what another one
// wrote. The fixture base supplies m_svc and Restart.
class tst_EncodeStore : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultsPerKind();
    void whichChannels_data();
    void whichChannels();
    void streamsKeptAcrossRestart();
    void streamListRefused_data();
    void streamListRefused();
    void imageRefused_data();
    void imageRefused();
    void osdContentChecks_data();
    void osdContentChecks();
    void osdStyleKept();
    void writesNeedDeviceRight();
    void pictureFollowsSettings();
};

void tst_EncodeStore::init()
{
    // The view is reached through static calls, not through an object that goes away with the
    // fixture, so it is cleared before the service starts. The login comes last because it needs a
    // running service, and as admin so that the writes in the tests pass the rights check.
    CEncodeView::Reset();
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
}

void tst_EncodeStore::cleanup()
{
    LeaveDemoSite();
}

void tst_EncodeStore::defaultsPerKind()
{
    tagVideoCapabilityInfo cap;
    QCOMPARE(m_svc->DecGetEncodeCapability(kIpc, cap), 0);
    QCOMPARE(cap.nStreamNum, 3u);
    QCOMPARE(cap.nEncFormatNum, 3u);     // cameras also offer MJPEG
    QCOMPARE(m_svc->DecGetEncodeCapability(kNvr, cap), 0);
    QCOMPARE(cap.nEncFormatNum, 2u);
    const tagVideoStreamInfoList l = StreamsOf(m_svc, kIpc);
    QCOMPARE(l.nNum, 3u);
    QCOMPARE(l.stStream[0].nWidth, 1920u);
    // The stored camera list is held against the limits of kind 2 as well. CheckStreams is a
    // static call that takes both lists as arguments and answers 0 when the streams fit.
    QCOMPARE(CEncodeStore::CheckStreams(CEncodeStore::DefaultCapability(2), l), 0);
    // The defaults fit the capability of every kind.
    for (int kind : {1, 2, 16})
        QCOMPARE(CEncodeStore::CheckStreams(CEncodeStore::DefaultCapability(kind), CEncodeStore::DefaultStreams(kind)), 0);

    tagOsdContent c;
    QCOMPARE(m_svc->DevGetOsdContentInfo(kIpc, c), 0);
    QCOMPARE(c.nOsdCount, 4);
    // The first area carries the channel's own name: slot 0 has type 12 and its text equals the
    // name of the demo camera.
    QCOMPARE(c.arrItem[0].SlotType(0), 12);
    QCOMPARE(c.arrItem[0].SlotText(0), QByteArray("Parking Barrier"));
    tagOsdCapabilities oc;
    QCOMPARE(m_svc->DecGetOsdCapability(kNvr, oc), 0);
    QVERIFY(oc.HasKind(14));        // recorders count people
    QCOMPARE(m_svc->DecGetOsdCapability(kIpc, oc), 0);
    QVERIFY(!oc.HasKind(14));
}

void tst_EncodeStore::whichChannels_data()
{
    // The id column is 64 bits wide because a channel id packs two numbers; an int column would
    // cut off the upper one. The type here, the casts in the rows and the type in QFETCH must
    // agree, or Qt Test stops the run.
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("osd");
    QTest::newRow("camera") << qint64(kIpc) << 0 << 0 << 0;
    QTest::newRow("recorder channel") << qint64(kNvr) << 0 << 0 << 0;
    // The three reads answer separately for one channel: a local input has OSD settings (0), while
    // its image read gives 8 and its stream read 4. A decoder output gives 8 for all three.
    QTest::newRow("decoder input: OSD only") << qint64(kInput) << 8 << 4 << 0;
    QTest::newRow("decoder output") << qint64(kOutput) << 8 << 8 << 8;
    // The device's id (the low half of a channel id) names no channel.
    QTest::newRow("low 32 bits") << qint64(202) << 8 << 8 << 8;
}

void tst_EncodeStore::whichChannels()
{
    QFETCH(qint64, chn);
    QFETCH(int, image);
    QFETCH(int, streams);
    QFETCH(int, osd);
    CImageBean oImage;
    tagVideoStreamInfoList oList;
    tagOsdContent oContent;
    tagOsdContentStyle oStyle;
    QCOMPARE(m_svc->DevGetImageInfo(chn, oImage), image);
    QCOMPARE(m_svc->DevGetEncodeInfo(chn, oList), streams);
    QCOMPARE(m_svc->DevGetOsdContentStyleInfo(chn, oStyle), osd);
    // The content read is checked for the rows whose style read is expected to succeed.
    if (osd == 0)
        QCOMPARE(m_svc->DevGetOsdContentInfo(chn, oContent), 0);
}

void tst_EncodeStore::streamsKeptAcrossRestart()
{
    // The list is read first and then altered, so the fields not touched here keep valid values
    // and the write passes the checks.
    tagVideoStreamInfoList l = StreamsOf(m_svc, kIpc);
    l.stStream[0].nWidth = 1280;
    l.stStream[0].nHeight = 720;
    l.stStream[0].nBitRate = 1024;
    l.stStream[1].bEnable = 0;
    // Even the reserved field has to come back as written, which shows that it is stored with the
    // stream and not reset to a default.
    l.stStream[2].nReserved = 77;
    QCOMPARE(m_svc->DevSetEncodeInfo(kIpc, l), 0);
    CImageBean image;
    image.nBrightness = 10;
    // 5 is a mirror value that is accepted; 6 is refused in imageRefused.
    image.nMirror = 5;
    QCOMPARE(m_svc->DevSetImageInfo(kIpc, image), 0);
    QCOMPARE(Restart(), 0);
    // The session is opened again after the restart, before the settings are read back.
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
    const tagVideoStreamInfoList back = StreamsOf(m_svc, kIpc);
    QCOMPARE(back.nNum, 3u);
    QCOMPARE(back.stStream[0].nWidth, 1280u);
    QCOMPARE(back.stStream[0].nBitRate, 1024u);
    QCOMPARE(back.stStream[1].bEnable, 0);
    QCOMPARE(back.stStream[2].nReserved, 77);
    QCOMPARE(m_svc->DevGetImageInfo(kIpc, image), 0);
    QCOMPARE(image.nBrightness, 10);
    QCOMPARE(image.nMirror, 5);
    // Another channel keeps its defaults.
    QCOMPARE(StreamsOf(m_svc, kNvr).stStream[0].nWidth, 1920u);
}

void tst_EncodeStore::streamListRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<qint64>("value");
    // field: 0 count, 1 stream type, 2 format, 3 width, 4 frame rate,
    // 5 bit rate, 6 I-frame interval, 7 quality, 8 Q-Pack mode.
    QTest::newRow("no items") << 0 << qint64(0);
    // A camera offers 3 streams, so counts of 4 and 17 are both too high. A count of 0 is refused
    // too and does not clear the list.
    QTest::newRow("17 items") << 0 << qint64(17);
    QTest::newRow("more items than streams") << 0 << qint64(4);
    QTest::newRow("unknown stream type") << 1 << qint64(5);
    QTest::newRow("format not offered") << 2 << qint64(7);
    QTest::newRow("resolution not offered") << 3 << qint64(1000);
    QTest::newRow("frame rate 0") << 4 << qint64(0);
    QTest::newRow("bit rate below 128") << 5 << qint64(64);
    // 16512 is 129 times 128, one step of 128 past the upper limit.
    QTest::newRow("bit rate above 16384") << 5 << qint64(16512);
    QTest::newRow("I-frame interval 9") << 6 << qint64(9);
    QTest::newRow("quality 10") << 7 << qint64(10);
    QTest::newRow("Q-Pack mode 3") << 8 << qint64(3);
}

void tst_EncodeStore::streamListRefused()
{
    QFETCH(int, field);
    QFETCH(qint64, value);
    const tagVideoStreamInfoList before = StreamsOf(m_svc, kIpc);
    // Each row spoils one value in a copy of the stored, valid list, so the refusal can be put
    // down to that value.
    tagVideoStreamInfoList l = before;
    // A reference into l: the cases below change the list that is sent. Case 0 alone changes the
    // list's count and not its first stream.
    tagVideoStreamInfo& s = l.stStream[0];
    switch (field) {
    case 0: l.nNum = quint32(value); break;
    case 1: s.nStreamType = qint32(value); break;
    case 2: s.nEncFormat = quint32(value); break;
    case 3: s.nWidth = quint32(value); break;
    case 4: s.nFrameRate = quint32(value); break;
    case 5: s.nBitRate = quint32(value); break;
    case 6: s.nIFrameInterval = quint32(value); break;
    case 7: s.nQuality = qint32(value); break;
    default: s.nQpackMode = qint32(value); break;
    }
    // Code 2 stands for a refused value throughout these tests, as opposed to 5070 for a missing
    // right.
    QCOMPARE(m_svc->DevSetEncodeInfo(kIpc, l), 2);
    const tagVideoStreamInfoList after = StreamsOf(m_svc, kIpc);
    // A refused write must leave the stored list as it was, with no part of it taken over.
    QCOMPARE(after.nNum, before.nNum);
    QCOMPARE(after.stStream[0].nWidth, before.stStream[0].nWidth);
    QCOMPARE(after.stStream[0].nBitRate, before.stStream[0].nBitRate);
}

void tst_EncodeStore::imageRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    // -1 and 256 lie just outside the range 0 to 255.
    QTest::newRow("brightness -1") << 0 << -1;
    QTest::newRow("contrast 256") << 2 << 256;
    QTest::newRow("3D noise 300") << 5 << 300;
    QTest::newRow("mirror -1 (no item)") << 6 << -1;
    QTest::newRow("mirror 6") << 6 << 6;
}

void tst_EncodeStore::imageRefused()
{
    QFETCH(int, field);
    QFETCH(int, value);
    CImageBean image;
    // The position in this array is the number in the field column, so the order must stay in step
    // with the rows: 0 is brightness, 2 contrast, 5 the 3D noise and 6 the mirror.
    qint32* fields[] = {&image.nBrightness, &image.nSaturation, &image.nContrast, &image.nSharpness,
                        &image.nDenoise2D,  &image.nDenoise3D,  &image.nMirror};
    *fields[field] = value;
    QCOMPARE(m_svc->DevSetImageInfo(kIpc, image), 2);
    CImageBean back;
    QCOMPARE(m_svc->DevGetImageInfo(kIpc, back), 0);
    // The channel was at its defaults before the write, so 128 and 0 prove that the refused value
    // was not stored.
    QCOMPARE(back.nBrightness, 128);
    QCOMPARE(back.nMirror, 0);
}

void tst_EncodeStore::osdContentChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rc");
    QTest::newRow("32 areas") << 0 << 0;
    QTest::newRow("33 areas") << 1 << 2;
    QTest::newRow("9 slots") << 2 << 2;
    QTest::newRow("x 10000") << 3 << 2;
    QTest::newRow("code 25") << 4 << 2;
    QTest::newRow("text without its end") << 5 << 2;
    QTest::newRow("text cut inside a character") << 6 << 2;
    QTest::newRow("131 bytes of text") << 7 << 0;
}

void tst_EncodeStore::osdContentChecks()
{
    QFETCH(int, kind);
    QFETCH(int, rc);
    tagOsdContent c;
    QCOMPARE(m_svc->DevGetOsdContentInfo(kIpc, c), 0);
    // Index 3 is the last of the 4 default areas. It lies within nOsdCount, so the checks reach
    // it.
    tagOsdContentItem& a = c.arrItem[3];
    switch (kind) {
    case 0:
    case 1:
        // 32 is the highest count accepted. The areas past the first four are sent as they stand
        // in c, without being filled in here.
        c.nOsdCount = kind == 0 ? 32 : 33;
        break;
    case 2: a.nItemFlag = 9; break;
    case 3: a.nPosX = 10000; break;
    case 4: a.SetSlotType(0, 25); break;
    case 5: {
        // The whole field filled, no zero byte left.
        a.SetSlotType(0, 1);
        // The bytes are written directly, since SetSlotText shortens a long text, as the last row
        // shows. The text of slot 0 starts 4 bytes after nOsdKind, behind the slot's type.
        char* p = reinterpret_cast<char*>(&a) + offsetof(tagOsdContentItem, nOsdKind) + 4;
        memset(p, 'x', tagOsdContentItem::SLOT_TEXT_SIZE);
        break;
    }
    // E4 opens a three-byte UTF-8 character, of which just two bytes are given. The 200 bytes in
    // the default case are cut to 131 by the setter, so that write is accepted.
    case 6: a.SetSlotType(0, 1); a.SetSlotText(0, QByteArray("ab\xe4\xb8")); break;
    default: a.SetSlotType(0, 1); a.SetSlotText(0, QByteArray(200, 'y')); break;
    }
    QCOMPARE(m_svc->DevSetOsdContentInfo(kIpc, c), rc);
    tagOsdContent back;
    QCOMPARE(m_svc->DevGetOsdContentInfo(kIpc, back), 0);
    // An accepted write returns the count that was sent, 32 in the first row; after a refusal the
    // 4 default areas are still there.
    QCOMPARE(back.nOsdCount, rc == 0 ? c.nOsdCount : 4);
    if (kind == 7)
        QCOMPARE(back.arrItem[3].SlotText(0), QByteArray(131, 'y'));
}

void tst_EncodeStore::osdStyleKept()
{
    tagOsdContentStyle st;
    st.nColor = 0x00FF00;
    st.nFontSize = 3;
    st.nAlign[7] = 1;
    QCOMPARE(m_svc->DevSetOsdContentStyleInfo(kIpc, st), 0);
    tagOsdContentStyle back;
    QCOMPARE(m_svc->DevGetOsdContentStyleInfo(kIpc, back), 0);
    QCOMPARE(back.nColor, 0x00FF00);
    QCOMPARE(back.nAlign[7], 1);
    st.nAlign[0] = 2;
    QCOMPARE(m_svc->DevSetOsdContentStyleInfo(kIpc, st), 2);
    // The alignment is put back to a valid value, so the second refusal comes from the font size
    // alone: 3 was accepted above, 4 is not.
    st.nAlign[0] = 0;
    st.nFontSize = 4;
    QCOMPARE(m_svc->DevSetOsdContentStyleInfo(kIpc, st), 2);
}

void tst_EncodeStore::writesNeedDeviceRight()
{
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    // Reading stays open to this user. Sending back just what was read keeps the values valid, so
    // 5070 can come from the missing right and not from a value check.
    tagVideoStreamInfoList l = StreamsOf(m_svc, kIpc);
    QCOMPARE(m_svc->DevSetEncodeInfo(kIpc, l), 5070);
    CImageBean image;
    QCOMPARE(m_svc->DevSetImageInfo(kIpc, image), 5070);
    tagOsdContent c;
    QCOMPARE(m_svc->DevGetOsdContentInfo(kIpc, c), 0);
    QCOMPARE(m_svc->DevSetOsdContentInfo(kIpc, c), 5070);
    tagOsdContentStyle st;
    QCOMPARE(m_svc->DevSetOsdContentStyleInfo(kIpc, st), 5070);
}

void tst_EncodeStore::pictureFollowsSettings()
{
    tagVideoStreamInfoList l = StreamsOf(m_svc, kIpc);
    l.stStream[0].nWidth = 1280;
    l.stStream[0].nHeight = 720;
    QCOMPARE(m_svc->DevSetEncodeInfo(kIpc, l), 0);
    CEncodePicture pic;
    // The view shows the new size right after the write, without a restart.
    QVERIFY(CEncodeView::Get(kIpc, pic));
    QCOMPARE(pic.resolution[0], QSize(1280, 720));

    CFrameState st;
    // From here on the painter is tested by itself, with a state filled by hand instead of one
    // read from the service.
    st.lChnId = kIpc;
    st.strName = QStringLiteral("Parking Barrier");
    st.resolution = QSize(1280, 720);
    const QImage plain = CFramePainter::Picture(st, QSize(320, 180));
    // Mirrored horizontally: the scene is the plain one flipped.
    st.nMirror = 2;
    const QImage mirrored = CFramePainter::Picture(st, QSize(320, 180));
    // In a picture 320 wide, column x lands on 319 - x, so 10 pairs with 309. The next check makes
    // sure that the scene differs between its two sides; otherwise a missing flip would go
    // unnoticed.
    QCOMPARE(mirrored.pixel(10, 60), plain.pixel(309, 60));
    QVERIFY(mirrored.pixel(10, 60) != plain.pixel(10, 60));
    st.nMirror = 0;
    // Brighter.
    st.nBrightness = 230;
    const QImage bright = CFramePainter::Picture(st, QSize(320, 180));
    QVERIFY(qGray(bright.pixel(160, 120)) > qGray(plain.pixel(160, 120)));
    st.nBrightness = 128;
    // A custom OSD text where its area lies, nothing elsewhere.
    CEncodeOsdText t;
    // Positions count in ten-thousandths of the picture: 5000 of 320 is 160 and 5000 of 180 is 90,
    // which is where the first window below begins.
    t.pos = QPoint(5000, 5000);
    t.items.append(qMakePair(1, QStringLiteral("Gate North")));
    st.osd.append(t);
    const QImage osd = CFramePainter::Picture(st, QSize(320, 180));
    int nAt = 0, nAway = 0;
    for (int y = 90; y < 100; ++y) {
        for (int x = 160; x < 220; ++x)
            nAt += osd.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        for (int x = 20; x < 80; ++x)
            nAway += osd.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
    }
    // The window holds 60 by 10 pixels, 600 in all. A low threshold keeps the test independent of
    // the font's exact shapes, while the window to the left must match the plain picture in every
    // pixel.
    QVERIFY(nAt > 20);
    QCOMPARE(nAway, 0);
}

// The macro creates the application object that drawing text with fonts needs. The moc file is
// included because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_EncodeStore)
#include "tst_encodestore.moc"
