// The messages of the geographic map page: the script literal reaches the
// page unchanged, ids and numbers read as the protocol says, the commands'
// fields and the dispatch key.
#include "emap/gismessages.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace GisMessages;

// Each slot builds its own input and shares no state, so the cases can run alone or in any order.
// A slot named with _data fills a table, and Qt Test runs its partner once per row, where QFETCH
// reads the columns by name and type. No web page is needed: where a script has to run, a
// QJSEngine with a small recvMessage takes the page's place.
class tst_GisMessages : public QObject
{
    Q_OBJECT
private slots:
    // Each row but the plain ones holds characters that could end or change a script string:
    // quotes, backslashes, line breaks, a closing script tag. A new escape in JsLiteral deserves a
    // row here.
    void literalKeepsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QString::fromUtf8("{\"Name\":\"it's \\\"x\\\"\"}");
        QTest::newRow("windows path") << QStringLiteral("C:\\maps\\x.png");
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc");
        QTest::newRow("script end") << QString::fromUtf8("</script>…');alert(1);//");
        QTest::newRow("chinese") << QString::fromUtf8("北京分部 朝阳摄像机");
        // U+2028 and U+2029 count as line terminators in older JavaScript, where a raw one inside
        // a string literal is a syntax error.
        QTest::newRow("separators") << (QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) + "b");
        // Left unescaped, a last backslash would swallow the closing quote and the literal would
        // never end.
        QTest::newRow("backslash at end") << QStringLiteral("x\\");
        QTest::newRow("empty") << QString();
    }
    // Checks the literal twice: first its raw text for sequences that must not occur, then its
    // meaning, by running the call and comparing what arrives with what was sent.
    void literalKeepsText()
    {
        QFETCH(QString, text);
        const QString lit = JsLiteral(text);
        // no raw line terminator, no "</" may reach the script
        QVERIFY(!lit.contains('\n'));
        QVERIFY(!lit.contains('\r'));
        QVERIFY(!lit.contains(QChar(0x2028)));
        QVERIFY(!lit.contains(QChar(0x2029)));
        QVERIFY(!lit.contains(QLatin1String("</")));
        QJSEngine js;
        js.globalObject().setProperty("got", QJSValue());
        // The stub stores its argument, and the closing "got;" is the value that evaluate returns.
        // It starts on a new line so that it stands apart from the generated call.
        const QJSValue r = js.evaluate(QStringLiteral("var got = null; function recvMessage(t) { got = t; }\n")
                                       + RecvMessageScript(text) + QStringLiteral("\ngot;"));
        // evaluate reports a syntax error as an error value and throws nothing, so this comes
        // before the comparison and prints the engine's message.
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
        QCOMPARE(r.toString(), text);
    }

    // Two layers of escaping have to undo each other: Serialise writes JSON, then
    // RecvMessageScript wraps that JSON in a script literal. A backslash in the name is therefore
    // escaped twice, and JSON.parse gets valid JSON only if both layers are right.
    void messageWithNameParsesInPage()
    {
        Marker m;
        m.lId = 7;
        m.strName = QString::fromUtf8("a\"b\\c\nd</script>'");
        m.strPicUrl = QStringLiteral("C:\\maps\\x.png");
        const QString text = Serialise(AddHotspot(m));
        QJSEngine js;
        const QJSValue r = js.evaluate(QStringLiteral("var got; function recvMessage(t) { got = JSON.parse(t); }\n")
                                       + RecvMessageScript(text) + QStringLiteral("\ngot.Name + '|' + got.PicUrl;"));
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
        QCOMPARE(r.toString(), m.strName + "|" + m.strPicUrl);
    }

    // An id counts only as a whole JSON number up to 2^53, the limit to which a double holds every
    // integer exactly; anything else reads as 0. 4294967297 is 2^32 + 1, so a cut to 32 bits would
    // show up as 1. Negative ids pass through unchanged.
    void readId_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("id");
        QTest::newRow("small") << "{\"ID\":42}" << qint64(42);
        QTest::newRow("above 32 bits") << "{\"ID\":4294967297}" << Q_INT64_C(4294967297);
        QTest::newRow("2^53") << "{\"ID\":9007199254740992}" << kMaxExactId;
        QTest::newRow("beyond 2^53") << "{\"ID\":1e300}" << qint64(0);
        QTest::newRow("text") << "{\"ID\":\"42\"}" << qint64(0);
        QTest::newRow("fraction") << "{\"ID\":1.5}" << qint64(0);
        QTest::newRow("bool") << "{\"ID\":true}" << qint64(0);
        QTest::newRow("missing") << "{}" << qint64(0);
        QTest::newRow("negative") << "{\"ID\":-3}" << qint64(-3);
    }
    void readId()
    {
        QFETCH(QString, json);
        QFETCH(qint64, id);
        QJsonObject o;
        QVERIFY(Parse(json, o));
        QCOMPARE(ReadId(o.value("ID")), id);
    }

    void idGoesOutWhole()
    {
        Marker m;
        m.lId = Q_INT64_C(4294967297);
        m.lParentId = Q_INT64_C(9007199254740991);
        const QString text = Serialise(MarkerRecord(m));
        // The raw text is searched too, because reading the value back would also accept an
        // exponent form such as 4.294967297e9.
        QVERIFY2(text.contains("\"ID\":4294967297"), qPrintable(text));
        QJsonObject back;
        QVERIFY(Parse(text, back));
        QCOMPARE(ReadId(back.value("ID")), m.lId);
        QCOMPARE(ReadId(back.value("PID")), m.lParentId);
    }

    // Text is not converted, even when it looks like a number, so "116.3974" in quotes gives 0. A
    // missing or null value gives 0 as well, and the result alone does not tell it from a real 0.
    void readNumber_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << "{\"Lon\":116.3974}" << 116.3974;
        QTest::newRow("text") << "{\"Lon\":\"116.3974\"}" << 0.0;
        QTest::newRow("missing") << "{}" << 0.0;
        QTest::newRow("null") << "{\"Lon\":null}" << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, json);
        QFETCH(double, value);
        QJsonObject o;
        QVERIFY(Parse(json, o));
        QCOMPARE(ReadNumber(o.value("Lon")), value);
    }

    // The form is fixed: twelve decimals, a point, no exponent even for 1e20. NaN has no usable
    // number text and becomes zero.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("beijing") << 116.3974 << "116.397400000000";
        QTest::newRow("negative") << -33.8688 << "-33.868800000000";
        QTest::newRow("zero") << 0.0 << "0.000000000000";
        QTest::newRow("nan") << qQNaN() << "0.000000000000";
        QTest::newRow("large") << 1e20 << "100000000000000000000.000000000000";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    // German writes a decimal comma, so locale-aware formatting would give "1,500000000000".
    void numberTextIgnoresLocale()
    {
        const QLocale old;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString s = NumberText(1.5);
        // The default locale belongs to the whole process. It is put back before the comparison,
        // since a failing QCOMPARE returns at once and would leave German set for the later tests.
        QLocale::setDefault(old);
        QCOMPARE(s, QStringLiteral("1.500000000000"));
    }

    // The same coordinate travels in two forms: as twelve-decimal text in InitMarkers and as a
    // JSON number in Locate. Each form is checked in the serialised text, where quotes tell them
    // apart.
    void textInMarkersNumberInLocate()
    {
        Marker m;
        m.lId = 5;
        m.dLon = 116.3974;
        m.dLat = 39.9087;
        m.nMarkerType = 0;
        const QString init = Serialise(InitMarkers({m}));
        QVERIFY2(init.contains("\"Lon\":\"116.397400000000\""), qPrintable(init));
        QVERIFY2(init.contains("\"Lat\":\"39.908700000000\""), qPrintable(init));
        const QString loc = Serialise(Locate(5, true, "p.png", &m));
        QVERIFY2(loc.contains("\"Lon\":116.3974"), qPrintable(loc));
        QVERIFY2(!loc.contains("116.397400000000"), qPrintable(loc));
        QJsonObject o;
        QVERIFY(Parse(loc, o));
        QVERIFY(o.value("Lon").isDouble());
    }

    // A field without a value is left out of the message, not sent empty. The expected lists are
    // alphabetical because QJsonObject returns its keys sorted.
    void locateFields_data()
    {
        QTest::addColumn<bool>("hasPic");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("both") << true << true << QStringList{"Cmd", "Lat", "Lon", "MarkerType", "PicUrl", "PointId", "Type"};
        QTest::newRow("not held") << true << false << QStringList{"Cmd", "PicUrl", "PointId"};
        QTest::newRow("no picture") << false << true << QStringList{"Cmd", "Lat", "Lon", "MarkerType", "PointId", "Type"};
    }
    void locateFields()
    {
        QFETCH(bool, hasPic);
        QFETCH(bool, held);
        QFETCH(QStringList, keys);
        Marker m;
        // A null marker stands for a point that is not held and drops Lat, Lon, MarkerType and
        // Type. With hasPic false, PicUrl is missing although "x" is passed.
        QCOMPARE(Locate(3, hasPic, "x", held ? &m : nullptr).keys(), keys);
    }

    void initMarkersGroups()
    {
        QList<Marker> lst;
        // Marker types 0, 1, 2 and 3 land in IPC, Alarm, Door and HotZone, so this list must give
        // group sizes of 2, 1, 1 and 3. The sizes differ enough to show markers landing in the
        // wrong group.
        for (int t : {0, 0, 1, 2, 3, 3, 3}) {
            Marker m;
            m.nMarkerType = t;
            lst << m;
        }
        const QJsonObject o = InitMarkers(lst);
        QCOMPARE(o.value("Cmd").toString(), QStringLiteral("InitMarkers"));
        QCOMPARE(o.value("IPC").toArray().size(), 2);
        QCOMPARE(o.value("Alarm").toArray().size(), 1);
        QCOMPARE(o.value("Door").toArray().size(), 1);
        QCOMPARE(o.value("HotZone").toArray().size(), 3);
        // With no markers all four groups are still present as empty arrays; an absent key would
        // fail isArray.
        const QJsonObject empty = UpdateRedPoint({});
        for (const char* k : {"IPC", "Alarm", "Door", "HotZone"})
            QVERIFY2(empty.value(k).isArray(), k);
    }

    // The map flag decides first: channel type 0 gives 3 with it and 0 without it. Otherwise 2 and
    // 6 share marker 1, 7 gives 2, and the unlisted 11 falls to 3, the same as a zone.
    void markerType_data()
    {
        QTest::addColumn<bool>("map");
        QTest::addColumn<int>("chnType");
        QTest::addColumn<int>("marker");
        QTest::newRow("zone") << true << 0 << 3;
        QTest::newRow("video") << false << 0 << 0;
        QTest::newRow("alarm input") << false << 2 << 1;
        QTest::newRow("alarm point") << false << 6 << 1;
        QTest::newRow("door") << false << 7 << 2;
        QTest::newRow("other") << false << 11 << 3;
    }
    void markerType()
    {
        QFETCH(bool, map);
        QFETCH(int, chnType);
        QFETCH(int, marker);
        QCOMPARE(MarkerTypeOf(map, chnType), marker);
    }

    // Types 2 and 4 give language 1, the other rows 2.
    void loadMapLanguage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("language");
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 1;
    }
    void loadMapLanguage()
    {
        QFETCH(int, type);
        QFETCH(int, language);
        const QJsonObject o = LoadMap(type, 116.3974, 39.9087, 4, 0);
        QCOMPARE(o.value("Language").toInt(), language);
        // toString gives an empty string for a JSON number, so this also proves that LoadMap sends
        // the coordinate as text. The level below is a number.
        QCOMPARE(o.value("Lon").toString(), QStringLiteral("116.397400000000"));
        QCOMPARE(o.value("InitLevel").toInt(), 4);
    }

    // A text Cmd is returned as it stands, known or not. Response is looked at only when Cmd is
    // absent, and only the exact "DropPoint" counts. A Cmd of the wrong type blocks that fallback:
    // {"Cmd":3,"Response":"DropPoint"} gives an empty command.
    void commandOf_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("cmd");
        QTest::newRow("cmd") << "{\"Cmd\":\"ClearAlarm\"}" << "ClearAlarm";
        QTest::newRow("unknown kept for dispatch") << "{\"Cmd\":\"Whatever\"}" << "Whatever";
        QTest::newRow("number cmd") << "{\"Cmd\":3}" << "";
        QTest::newRow("number cmd with response") << "{\"Cmd\":3,\"Response\":\"DropPoint\"}" << "";
        QTest::newRow("response droppoint") << "{\"Response\":\"DropPoint\",\"Lon\":1}" << "DropPoint";
        QTest::newRow("response other") << "{\"Response\":\"DeleteHotspot\"}" << "";
        QTest::newRow("response number") << "{\"Response\":1}" << "";
        QTest::newRow("neither") << "{\"ID\":1}" << "";
        QTest::newRow("case matters") << "{\"Response\":\"droppoint\"}" << "";
    }
    void commandOf()
    {
        QFETCH(QString, json);
        QFETCH(QString, cmd);
        QJsonObject o;
        QVERIFY(Parse(json, o));
        QCOMPARE(CommandOf(o), cmd);
    }

    // Valid JSON is not enough: "[1,2]" parses but is refused, because a message has to be an
    // object.
    void parseRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("garbage") << "not json";
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("empty") << "";
        QTest::newRow("cut") << "{\"Cmd\":\"Lo";
    }
    void parseRefuses()
    {
        QFETCH(QString, text);
        QJsonObject o;
        // This entry shows that a failed Parse leaves the caller's object as it was.
        o.insert("kept", 1);
        QVERIFY(!Parse(text, o));
        QCOMPARE(o.value("kept").toInt(), 1);
    }

    // A bad entry stays in the list as 0 and keeps its position, so ["2",1.5,3] reads as 0, 0, 3.
    // An empty array and a missing one both give an empty list, and only the flag tells them
    // apart.
    void idList_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("isArray");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("ids") << "{\"PointIDs\":[1,4294967297]}" << true << QList<qint64>{1, Q_INT64_C(4294967297)};
        QTest::newRow("empty") << "{\"PointIDs\":[]}" << true << QList<qint64>{};
        QTest::newRow("mixed") << "{\"PointIDs\":[\"2\",1.5,3]}" << true << QList<qint64>{0, 0, 3};
        QTest::newRow("not array") << "{\"PointIDs\":5}" << false << QList<qint64>{};
        QTest::newRow("missing") << "{}" << false << QList<qint64>{};
    }
    void idList()
    {
        QFETCH(QString, json);
        QFETCH(bool, isArray);
        QFETCH(QList<qint64>, ids);
        QJsonObject o;
        QVERIFY(Parse(json, o));
        // The flag starts with the wrong answer, so the test passes only if ReadIdList sets it in
        // both cases.
        bool b = !isArray;
        QCOMPARE(ReadIdList(o.value("PointIDs"), &b), ids);
        QCOMPARE(b, isArray);
    }

    void deleteReplyCarriesData()
    {
        const QJsonObject ok = DeleteHotspotReply(0, QJsonArray{});
        // The whole text can be compared because QJsonObject writes its keys in sorted order. Data
        // is sent even when empty.
        QCOMPARE(Serialise(ok), QStringLiteral("{\"Code\":0,\"Data\":[],\"Response\":\"DeleteHotspot\",\"Result\":true}"));
        const QJsonObject bad = DeleteHotspotReply(13, QJsonArray{1, 2});
        // The default of true makes a missing or non-boolean Result fail here.
        QCOMPARE(bad.value("Result").toBool(true), false);
        QCOMPARE(bad.value("Code").toInt(), 13);
        QCOMPARE(bad.value("Data").toArray().size(), 2);
        QVERIFY(!bad.contains("Cmd"));
    }

    // A field of the wrong type falls back to its default without spoiling the rest: Lon as text
    // gives 0, a numeric Name gives an empty one, while ID, Lat and Move are still read.
    void modifyPointsDefaults()
    {
        QJsonObject o;
        QVERIFY(Parse("{\"Cmd\":\"ModifyPoints\",\"ID\":4294967297,\"Lon\":\"1\",\"Lat\":2.5,\"Move\":true,\"Name\":7}", o));
        const ModifyPoints m = ReadModifyPoints(o);
        QCOMPARE(m.lId, Q_INT64_C(4294967297));
        QCOMPARE(m.dLon, 0.0);
        QCOMPARE(m.dLat, 2.5);
        QVERIFY(m.bMove);
        QVERIFY(m.strName.isEmpty());
        QCOMPARE(m.nStyle, 0);
    }

    void zoomCenter()
    {
        QJsonObject o;
        QVERIFY(Parse("{\"Cmd\":\"SaveZoomCenter\",\"Lon\":121.47,\"Lat\":31.23,\"Zoom\":0}", o));
        const ZoomCenter z = ReadZoomCenter(o);
        QCOMPARE(z.nZoom, 0);
        QCOMPARE(z.dLon, 121.47);
        QVERIFY(Parse("{\"Zoom\":7.5}", o));
        // A fractional zoom is neither rounded nor cut to 7; it reads as 0.
        QCOMPARE(ReadZoomCenter(o).nZoom, 0);
    }

    // Entries that are not objects are dropped, while an object with an unreadable ID is kept with
    // id 0. Three entries therefore give two points, and the third moves up to index 1. ReadIdList
    // differs here, as it keeps a place for each bad entry.
    void pointList()
    {
        QJsonObject o;
        QVERIFY(Parse("{\"PointList\":[{\"ID\":4294967297,\"PosX\":10,\"PosY\":20},3,{\"ID\":\"x\"}]}", o));
        const QList<SelectedPoint> lst = ReadPointList(o.value("PointList"));
        QCOMPARE(lst.size(), 2);
        QCOMPARE(lst.at(0).lId, Q_INT64_C(4294967297));
        QCOMPARE(lst.at(0).nPosY, 20);
        QCOMPARE(lst.at(1).lId, qint64(0));
    }
};

// The test class is declared in this source file, so the moc output has to be included after it;
// otherwise the code behind Q_OBJECT is missing at link time.
QTEST_MAIN(tst_GisMessages)
#include "tst_gismessages.moc"
