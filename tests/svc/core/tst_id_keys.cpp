// Document numbers, plates and face ID numbers by one key: every spelling a
// reader takes for a listed number or a stored plate is refused at every
// entry (sign-in, change, grant, blacklist, face and vehicle member add and
// import) and found by the searches; what is kept is the stored form. The
// stored keys are made afresh when the key changes.

#include "tests/svc/access/acs_visitor_fixture.h"
#include "tests/svc/raw_store.h"

#include "face/lib/face_importdlg.h"
#include "svc/access/beans_access.h"
#include "svc/core/idkey.h"
#include "svc/face/beans_face.h"
#include "svc/resultcode.h"
#include "svc/vehicle/beans_vehicle.h"
#include "vehicle/lib/vehicle_membercsv.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

namespace {

// Runs a real service on a store of its own and checks that numbers and plates which look alike
// count as one, and that different ones do not. Small helpers build a record with a given
// spelling, send it through the service and hand back the single result code or the ids found, so
// a test reads as a list of entries and expected answers. Two tests also stop the service, edit
// its SQLite file by hand and start it again, to see what a start does with keys that are absent
// or out of date.
constexpr qint64 kFaceRoot = 1;
// The vehicle searches run on this library and expect exact lists of ids, so it must hold no
// vehicles but the ones a test adds.
constexpr qint64 kEmptyVehicleLib = 6;
constexpr int kFaceIdType = 99;

// The number the spelling rows imitate. It has a 1 but no 0, so the look-alikes of zero are tried
// on the plate below, which has three zeros.
const char kListed[] = "AB1234567";
const char kPlate[] = "\xe6\xb2\xaa" "H00062";      // 沪H00062

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The number goes in exactly as spelled. Putting it in the stored form is left to the service,
// which is what the tests look at.
CFaceInfo face(const char* name, const QString& idNo)
{
    CFaceInfo f;
    f.m_strName = name;
    f.m_strIdNo = idNo.toStdString();
    f.m_nGender = 1;
    f.m_nIdType = kFaceIdType;
    return f;
}

CVehicleInfo vehicle(const QString& plate)
{
    CVehicleInfo v;
    v.strPlateNo = plate.toStdString();
    v.nPlateColor = 4;
    v.nVehicleType = 9;
    v.nVehicleColor = 1;
    return v;
}

// A query with one condition and a page of 16 from the start. No search here expects more than two
// hits, so a surplus hit would show up in the page and fail the comparison.
CAlarmQueryCond cond(int key, int op, const QString& value)
{
    CAlarmQueryCond c;
    c.nStart = 0;
    c.nCount = 16;
    CAlarmQueryCondItem item;
    item.nKey = key;
    item.nOperator = op;
    item.strValue = value.toStdString();
    c.lstItem.push_back(item);
    return c;
}

} // namespace

// The fixture is a private base that supplies the service, its folder and the visitor helpers.
// Tests share no records on purpose: each adds what it needs and reads back the ids the service
// gave.
class tst_IdKeys : public QObject, private AcsVisitorFixture
{
    Q_OBJECT

    qint64 m_face = 0;
    // Both ids are set by spellings() on each row before its searches compare against them. The
    // test object outlives a row, so a value left from the row before means nothing.
    qint64 m_vehicle = 0;

    // The result of adding one face member to the root.
    int addFace(const CFaceInfo& f, qint64* id = nullptr)
    {
        std::list<CFaceInfo> faces{f};
        std::list<CBatchTaskResult> results;
        // A failed call gives its own code, and a reply without exactly one result gives -1, so
        // neither can pass for an accepted member.
        const int rc = m_svc->BatchAddFace(kFaceRoot, faces, results);
        if (rc != 0 || results.size() != 1)
            return rc != 0 ? rc : -1;
        // The id is copied even when the member was refused. Use it only after a result of 0.
        if (id)
            *id = results.front().lId;
        return results.front().nResult;
    }

    // The result of adding one vehicle to the empty library.
    int addVehicle(const CVehicleInfo& v, qint64* id = nullptr)
    {
        std::list<CVehicleInfo> vehicles{v};
        std::list<CBatchTaskResult> results;
        const int rc = m_svc->BatchAddVehicle(kEmptyVehicleLib, vehicles, results);
        if (rc != 0 || results.size() != 1)
            return rc != 0 ? rc : -1;
        if (id)
            *id = results.front().lId;
        return results.front().nResult;
    }

    // A failed query gives a list holding -1 instead of an empty list, so that it cannot be
    // mistaken for a search that found nothing.
    QList<qint64> faceSearch(int op, const QString& value)
    {
        int total = 0;
        std::list<CFaceInfo> page;
        if (m_svc->FaceQueryLib(kFaceRoot, cond(FaceKey::kIdNumber, op, value), total, page) != 0)
            return {-1};
        QList<qint64> ids;
        for (const CFaceInfo& f : page)
            ids << f.m_lFaceId;
        return ids;
    }

    // The version of the keys the stored database says it holds.
    QString storedKeyVersion()
    {
        // Stays empty when the file does not open or the table has no row, which then differs from
        // the version the caller expects.
        QString value;
        {
            // The inner block ends the life of the query and the database object before
            // removeDatabase(). Qt warns that a connection is still in use, and its queries stop
            // working, if one is alive at that point.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("key_version"));
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT version FROM id_key_version")) && q.next())
                    value = q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("key_version"));
        return value;
    }

    // Searches by a part of the plate, so a caller may give a fragment such as H0007. A failed
    // query gives -1, as in faceSearch().
    QList<qint64> vehicleSearch(const QString& value)
    {
        int total = 0;
        std::list<CVehicleInfo> page;
        if (m_svc->VehicleQueryLib(cond(VehicleKey::kPlate, CondOp::kContains, value), kEmptyVehicleLib, total,
                                   page)
            != 0)
            return {-1};
        QList<qint64> ids;
        for (const CVehicleInfo& v : page)
            ids << v.lMemberId;
        return ids;
    }

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not once per function. So a
    // row that lists a number or adds a plate starts from a newly started site.
    void init() { StartVisitorSite(); }
    void cleanup() { StopVisitorSite(); }

    // Each row writes the same number and the same plate in another way, and spellings() takes
    // both through the service. The bytes are given as escapes because many of these characters
    // cannot be told apart on the screen.
    void spellings_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("plate");
        QTest::newRow("as stored") << u(kListed) << u(kPlate);
        QTest::newRow("lower case") << "ab1234567" << u("\xe6\xb2\xaa" "h00062");
        QTest::newRow("full width") << u("\xef\xbc\xa1\xef\xbc\xa2\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94"
                                         "\xef\xbc\x95\xef\xbc\x96\xef\xbc\x97")
                                    << u("\xe6\xb2\xaa\xef\xbc\xa8\xef\xbc\x90\xef\xbc\x90\xef\xbc\x90\xef\xbc\x96"
                                         "\xef\xbc\x92");
        // The accent is a separate character after the A. The literal is split there because B is
        // a hexadecimal digit and would otherwise be read as part of the escape.
        QTest::newRow("combining grave") << u("A\xcc\x80" "B1234567") << u("\xe6\xb2\xaa" "H\xcc\x80" "00062");
        // U+034F shows nothing on the screen, so the text looks the same as the stored one while
        // its characters differ.
        QTest::newRow("grapheme joiner") << u("AB\xcd\x8f" "1234567") << u("\xe6\xb2\xaa" "H\xcd\x8f" "00062");
        // These letters lie above U+FFFF, so a QString holds each as two QChars. A key made one
        // QChar at a time would miss them.
        QTest::newRow("mathematical bold letters")
            << u("\xf0\x9d\x90\x80\xf0\x9d\x90\x81" "1234567") << u("\xe6\xb2\xaa\xf0\x9d\x90\x87" "00062");
        // A circled one stands for the first digit of the number, and a circled two for the last
        // digit of the plate.
        QTest::newRow("circled digit") << u("AB\xe2\x91\xa0" "234567") << u("\xe6\xb2\xaa" "H0006\xe2\x91\xa1");
        QTest::newRow("arabic-indic digits")
            << u("AB\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7")
            << u("\xe6\xb2\xaa" "H\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa6\xd9\xa2");
        QTest::newRow("hyphen") << "AB-1234567" << u("\xe6\xb2\xaa" "H-00062");
        // Matched by shape, not by sound: the Cyrillic letter that looks like H is the one for N,
        // and the one that looks like B is the one for V.
        QTest::newRow("cyrillic letters") << u("\xd0\x90\xd0\x92" "1234567") << u("\xe6\xb2\xaa\xd0\x9d" "00062");
        QTest::newRow("greek letters") << u("\xce\x91\xce\x92" "1234567") << u("\xe6\xb2\xaa\xce\x97" "00062");
        // The zero-width space is not removed by trimming, and it stands in the middle of the
        // digits.
        QTest::newRow("spaces and zero-width space")
            << u(" AB 123\xe2\x80\x8b" "4567 ") << u(" \xe6\xb2\xaa" "H 00062 ");
        QTest::newRow("capital I for one, capital O for zero") << "ABI234567" << u("\xe6\xb2\xaa" "HOO062");
        QTest::newRow("small l for one, small o for zero") << "abl234567" << u("\xe6\xb2\xaa" "Hoo062");
        QTest::newRow("small i for one, O and o") << "ABi234567" << u("\xe6\xb2\xaa" "HOo062");
        QTest::newRow("greek iota and omicron")
            << u("AB\xce\x99" "234567") << u("\xe6\xb2\xaa" "H\xce\x9f\xce\x9f" "062");
        QTest::newRow("cyrillic palochka and O")
            << u("AB\xd3\x80" "234567") << u("\xe6\xb2\xaa" "H\xd0\x9e\xd0\x9e" "062");
        QTest::newRow("full-width I and O")
            << u("AB\xef\xbc\xa9" "234567") << u("\xe6\xb2\xaa" "H\xef\xbc\xaf\xef\xbd\x8f" "062");
        // Neither sign is an ordinary letter or digit: U+2160 is a number sign shaped like I, and
        // U+3007 is the round zero used in Chinese text.
        QTest::newRow("roman numeral one, ideographic zero")
            << u("AB\xe2\x85\xa0" "234567") << u("\xe6\xb2\xaa" "H\xe3\x80\x87\xe3\x80\x87" "062");
        QTest::newRow("at sign") << "AB@1234567" << u("\xe6\xb2\xaa" "H@00062");
        QTest::newRow("plus sign") << "AB+1234567" << u("\xe6\xb2\xaa" "H+00062");
        // One sign stands inside and one at the very end, so a sign after the last digit must not
        // matter either.
        QTest::newRow("currency, modifier and other symbols")
            << u("AB$1234567\xc2\xa9") << u("\xe6\xb2\xaa" "H^00062\xc2\xb0");
    }
    // Listed, stored and added before: each spelling is the same number and
    // plate at every entry.
    void spellings()
    {
        QFETCH(QString, number);
        QFETCH(QString, plate);
        // The keys are compared directly first, so a failure here points at the key and a later
        // one at the entry that did not use it.
        QCOMPARE(IdKey::Key(number), IdKey::Key(u(kListed)));
        QCOMPARE(IdKey::Key(plate), IdKey::Key(u(kPlate)));

        // A visitor signed in under the spelling before its number is listed.
        CAcsPersonInfo early = Visitor("Early Guest", number);
        // Accepted because nothing is listed yet. This visitor is needed later, to show that a
        // grant looks at the blacklist again and does not rely on the check made at sign-in.
        QCOMPARE(m_svc->AcsAddPersonInfo(early), 0);
        CAcsBlackListInfo listing = Entry(u(kListed));
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        // This succeeds although a visitor and the blacklist already hold the number: a face
        // member's number is refused for another face member's, not for those.
        QCOMPARE(addFace(face("Listed Member", u(kListed)), &m_face), 0);
        QCOMPARE(addVehicle(vehicle(u(kPlate)), &m_vehicle), 0);

        // Sign-in, the document check, a change and a grant.
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, number.toStdString()), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo late = Visitor("Late Guest", number);
        QCOMPARE(m_svc->AcsAddPersonInfo(late), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo other = Visitor("Other Guest", QStringLiteral("P1111111"));
        QCOMPARE(m_svc->AcsAddPersonInfo(other), 0);
        // The visitor was let in under a harmless number, so the refusal of the change can come
        // only from the new one.
        other.strIdNumber = number.toStdString();
        QCOMPARE(m_svc->AcsModifyPersonInfo(other), int(SVC_ERR_BLACKLISTED));
        QCOMPARE(Grant(early.lPersonId), int(SVC_ERR_BLACKLISTED));
        // The blacklist itself.
        CAcsBlackListInfo twice = Entry(number);
        // Listing the number again under another spelling has a result code of its own, unlike the
        // refusal a visitor gets.
        QCOMPARE(m_svc->AcsAddPersonBlackList(twice), int(SVC_ERR_ALREADY_BLACKLISTED));

        // Face members: added, imported and searched.
        QCOMPARE(addFace(face("Second Member", number)), int(SVC_ERR_ID_NO_EXISTS));
        CFaceInfo imported;
        const QStringList cells{QStringLiteral("Imported Member"), QStringLiteral("Male"), {}, {}, {}, {},
                                QStringLiteral("Other"), number, {}};
        // Reading the row succeeds, since the cells are well formed by themselves. The clash comes
        // to light when the member is added.
        QCOMPARE(ImportBackground::ReadRow(cells, QString(), {}, imported), 0);
        QCOMPARE(addFace(imported), int(SVC_ERR_ID_NO_EXISTS));
        QCOMPARE(faceSearch(CondOp::kEqual, number), QList<qint64>{m_face});
        // The last character is cut off to get a true fragment: AB1234567 becomes AB123456. In a
        // row that ends in a space or a sign only that goes, and the search then has the whole
        // number.
        QCOMPARE(faceSearch(CondOp::kContains, number.mid(0, number.size() - 1)), QList<qint64>{m_face});

        // Vehicle members: added, imported and searched.
        QCOMPARE(addVehicle(vehicle(plate)), int(SVC_ERR_EXISTS));
        CVehicleInfo read;
        const QStringList fields{plate, QStringLiteral("Blue"), {}, {}, {}};
        // The header is read from the template's own fields, so the columns of the line are
        // matched as they are for a file made from the template.
        QCOMPARE(VehicleMemberCsv::ReadLine(VehicleMemberCsv::ReadHeader(VehicleMemberCsv::TemplateFields()), fields,
                                            QString(), read),
                 0);
        QCOMPARE(addVehicle(read), int(SVC_ERR_EXISTS));
        QCOMPARE(vehicleSearch(plate), QList<qint64>{m_vehicle});
    }

    // What is kept: a visitor's number as typed, members' numbers and
    // plates in capitals and half width.
    void storedForms()
    {
        // Only the outer spaces go. The small letters, the hyphen and the full-width 3 are still
        // there when the visitor is read back, although the key passes over such differences.
        CAcsPersonInfo guest = Visitor("Guest", u(" ab-12\xef\xbc\x93 "));
        QCOMPARE(m_svc->AcsAddPersonInfo(guest), 0);
        CAcsPersonInfo read;
        read.lPersonId = guest.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        QCOMPARE(QString::fromStdString(read.strIdNumber), u("ab-12\xef\xbc\x93"));

        qint64 id = 0;
        // Small letters and full-width digits are turned into HQ001 before storing, so a member
        // reads back differently from what was sent.
        QCOMPARE(addFace(face("Member", u("hq\xef\xbc\x90\xef\xbc\x90\xef\xbc\x91")), &id), 0);
        CFaceInfo f;
        QCOMPARE(m_svc->FaceGetMemberInfo(id, f), 0);
        QCOMPARE(f.m_strIdNo, std::string("HQ001"));

        // The plate mixes a full-width small h and one full-width zero with plain digits. The
        // literal is split before 0063 because those digits would run on into the escape.
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa\xef\xbd\x88\xef\xbc\x90" "0063")), &id), 0);
        CVehicleInfo v;
        QCOMPARE(m_svc->VehicleGetMemberInfo(id, v), 0);
        QCOMPARE(QString::fromStdString(v.strPlateNo), u("\xe6\xb2\xaa" "H00063"));
    }

    // Members a store of before the keys holds, as they were typed, are
    // kept so and compare by their keys once it is migrated.
    void storedBeforeTheKeys()
    {
        qint64 faceId = 0, vehicleId = 0;
        QCOMPARE(addFace(face("Stored Member", QStringLiteral("HQ7777")), &faceId), 0);
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa" "H00077")), &vehicleId), 0);
        // The service is stopped before its file is edited from outside, so that the changes are
        // met by a fresh start and not by a running service.
        m_svc->CleanupService();
        // Without the key tables and with user_version set back, the file looks like one from
        // before the keys, and the start has to make them from the members. The two members are
        // rewritten by SQL because the service would have turned them into capitals.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("DROP TRIGGER trg_face_member_keys_insert"),
                            QStringLiteral("DROP TRIGGER trg_face_member_keys_update"),
                            QStringLiteral("DROP TRIGGER trg_face_member_keys_delete"),
                            QStringLiteral("DROP TABLE face_member_keys"),
                            QStringLiteral("DROP TRIGGER trg_vehicle_member_keys_insert"),
                            QStringLiteral("DROP TRIGGER trg_vehicle_member_keys_update"),
                            QStringLiteral("DROP TRIGGER trg_vehicle_member_keys_delete"),
                            QStringLiteral("DROP TABLE vehicle_member_keys"),
                            QStringLiteral("UPDATE face_members SET id_no = 'hq 7777' WHERE id = %1").arg(faceId),
                            QStringLiteral("UPDATE vehicle_members SET plate = '%1' WHERE id = %2")
                                .arg(u("\xe6\xb2\xaa" "h00077"))
                                .arg(vehicleId),
                            QStringLiteral("PRAGMA user_version = 143")}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        CFaceInfo f;
        QCOMPARE(m_svc->FaceGetMemberInfo(faceId, f), 0);
        // The start makes a key for the old text but does not rewrite the text: the space and
        // small letters remain, while HQ7777 is refused as the same number.
        QCOMPARE(f.m_strIdNo, std::string("hq 7777"));
        QCOMPARE(addFace(face("Second Member", QStringLiteral("HQ7777"))), int(SVC_ERR_ID_NO_EXISTS));
        CVehicleInfo v;
        QCOMPARE(m_svc->VehicleGetMemberInfo(vehicleId, v), 0);
        QCOMPARE(QString::fromStdString(v.strPlateNo), u("\xe6\xb2\xaa" "h00077"));
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa" "H00077"))), int(SVC_ERR_EXISTS));
        // The stored plate has a small h, so the fragment with a capital H is found through the
        // key.
        QCOMPARE(vehicleSearch(QStringLiteral("H0007")), QList<qint64>{vehicleId});
    }

    // A store whose keys were made by another version of the key, or by
    // none it says: at the next start its keys are made afresh (unless it
    // says this version), members and entries that now share a key are all
    // kept and can still be changed, and what is added after is checked
    // against them.
    void keysOfAnotherVersion_data()
    {
        QTest::addColumn<QString>("stored");    // the version it says, empty for none
        QTest::addColumn<bool>("rebuilt");
        // The version reads as rule, slash, ICU version. Taking the part after the slash lets the
        // next rows change one half and keep the other, so each half is shown to matter by itself.
        const QString icu = IdKey::Version().section(QLatin1Char('/'), 1);
        QTest::newRow("an older rule") << QStringLiteral("%1/%2").arg(IdKey::kRuleVersion - 1).arg(icu) << true;
        QTest::newRow("another ICU") << QStringLiteral("%1/0.1").arg(IdKey::kRuleVersion) << true;
        // An empty text makes the test leave the version table without a row.
        QTest::newRow("none") << QString() << true;
        // The one row in which the keys must be left alone. The store is given keys that do not
        // fit the present rule, so an unneeded rebuild would be noticed.
        QTest::newRow("this version") << IdKey::Version() << false;
    }
    void keysOfAnotherVersion()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rebuilt);
        // With both O's read as 0 this has the same key as kPlate. The service would refuse it
        // now, so it is put in by SQL under a vehicle first added as H77777.
        const QString plate = u("\xe6\xb2\xaa" "HOO062");    // 沪HOO062, as the older rule let it in
        qint64 faceA = 0, faceB = 0, carA = 0, carB = 0;
        QCOMPARE(addFace(face("First Member", QStringLiteral("HQ101")), &faceA), 0);
        QCOMPARE(addFace(face("Second Member", QStringLiteral("HQ777")), &faceB), 0);
        QCOMPARE(addVehicle(vehicle(u(kPlate)), &carA), 0);
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa" "H77777")), &carB), 0);
        CAcsBlackListInfo listing = Entry("AB102030");
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        m_svc->CleanupService();
        // The second of each as the older rule stored it, with its key.
        QStringList sql{
            QStringLiteral("UPDATE face_members SET id_no = 'HQ1O1' WHERE id = %1").arg(faceB),
            QStringLiteral("UPDATE face_member_keys SET id_key = 'HQ1O1' WHERE member_id = %1").arg(faceB),
            QStringLiteral("UPDATE vehicle_members SET plate = '%1' WHERE id = %2").arg(plate).arg(carB),
            QStringLiteral("UPDATE vehicle_member_keys SET plate_key = '%1' WHERE member_id = %2").arg(plate).arg(carB),
            QStringLiteral("INSERT INTO acs_blacklist (id_type, id_no) VALUES (%1, 'AB1O2O3O')").arg(ACS_ID_PASSPORT),
            QStringLiteral("DELETE FROM id_key_version")};
        // The old version row is deleted in the list above, so with nothing added here the store
        // names no version at all.
        if (!stored.isEmpty())
            sql << QStringLiteral("INSERT INTO id_key_version (id, version) VALUES (1, '%1')").arg(stored);
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")), sql));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);

        // Every member and entry kept as stored.
        CFaceInfo f;
        // Making the keys afresh must not drop or merge members: HQ1O1 and HQ101 now share a key,
        // and both are still there with their own text.
        QCOMPARE(m_svc->FaceGetMemberInfo(faceB, f), 0);
        QCOMPARE(f.m_strIdNo, std::string("HQ1O1"));
        QCOMPARE(m_svc->FaceGetMemberInfo(faceA, f), 0);
        QCOMPARE(f.m_strIdNo, std::string("HQ101"));
        CVehicleInfo v;
        QCOMPARE(m_svc->VehicleGetMemberInfo(carB, v), 0);
        QCOMPARE(QString::fromStdString(v.strPlateNo), plate);
        QList<CAcsBlackListInfo> entries;
        m_svc->AcsGetBlackListList(entries);
        QStringList numbers;
        for (const CAcsBlackListInfo& b : entries)
            numbers << QString::fromStdString(b.strIdNo);
        QVERIFY2(numbers.contains(QStringLiteral("AB102030")) && numbers.contains(QStringLiteral("AB1O2O3O")),
                 qPrintable(numbers.join(QLatin1Char(','))));
        // The blacklist compares by the key at every check.
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, "ABIO2O3O"), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo guest = Visitor("Look-alike Guest", "abio2o3o");
        QCOMPARE(m_svc->AcsAddPersonInfo(guest), int(SVC_ERR_BLACKLISTED));
        // Found by their keys; taken as they are, the hand-written keys
        // stay.
        QList<qint64> faces = faceSearch(CondOp::kEqual, QStringLiteral("HQIOI"));
        // The order of the hits is no part of the test, so they are sorted. The expected lists
        // rely on the second member having the larger id.
        std::sort(faces.begin(), faces.end());
        QCOMPARE(faces, rebuilt ? (QList<qint64>{faceA, faceB}) : QList<qint64>{faceA});
        // HO006 becomes H0006, which is part of H00062. The hand-written plate key still has its
        // O's and does not contain it.
        QList<qint64> cars = vehicleSearch(QStringLiteral("HO006"));
        std::sort(cars.begin(), cars.end());
        QCOMPARE(cars, rebuilt ? (QList<qint64>{carA, carB}) : QList<qint64>{carA});
        // The store says which keys it holds now.
        QCOMPARE(storedKeyVersion(), IdKey::Version());
        if (!rebuilt)
            return;
        // New entries are checked against both.
        QCOMPARE(addFace(face("Third Member", QStringLiteral("hqi0l"))), int(SVC_ERR_ID_NO_EXISTS));
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa" "H0o062"))), int(SVC_ERR_EXISTS));
        CAcsBlackListInfo third = Entry("ab1o2o30");
        QCOMPARE(m_svc->AcsAddPersonBlackList(third), int(SVC_ERR_ALREADY_BLACKLISTED));
        // Either of two that share a key is changed with its number as it
        // stands; a changed number is checked like a new one.
        v.nVehicleColor = 3;
        QCOMPARE(m_svc->VehicleEditMemberInfo(v), 0);
        QCOMPARE(m_svc->VehicleGetMemberInfo(carB, v), 0);
        QCOMPARE(v.nVehicleColor, 3);
        // numbers was filled from entries in the same order, so an index in one is valid in the
        // other.
        CAcsBlackListInfo second = entries.at(int(numbers.indexOf(QStringLiteral("AB1O2O3O"))));
        QCOMPARE(m_svc->AcsModifyPersonBlackList(second), 0);
        // The new text has the same key as the entry's old one, AB102030, yet it is refused: once
        // the text changes, the other entry with that key counts.
        second.strIdNo = "ab10203o";
        QCOMPARE(m_svc->AcsModifyPersonBlackList(second), int(SVC_ERR_ALREADY_BLACKLISTED));
        CAcsBlackListInfo moved = Entry("Q1");
        QCOMPARE(m_svc->AcsAddPersonBlackList(moved), 0);
        // Here the entry starts with a number of its own and moves onto a key two others share, so
        // a change is no way round the check made on adding.
        moved.strIdNo = "AB1O2O3O";
        QCOMPARE(m_svc->AcsModifyPersonBlackList(moved), int(SVC_ERR_ALREADY_BLACKLISTED));
        CVehicleInfo other;
        qint64 carC = 0;
        QCOMPARE(addVehicle(vehicle(u("\xe6\xb2\xaa" "H55555")), &carC), 0);
        QCOMPARE(m_svc->VehicleGetMemberInfo(carC, other), 0);
        // HO0062 becomes H00062, which the first two vehicles hold, so the third may not take it.
        other.strPlateNo = u("\xe6\xb2\xaa" "HO0062").toStdString();
        QCOMPARE(m_svc->VehicleEditMemberInfo(other), int(SVC_ERR_EXISTS));
    }

    // Numbers and plates that differ stay apart.
    void distinct_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("one digit") << u(kListed) << "AB1234568";
        // The first number is the beginning of the second, so keys have to be compared whole.
        QTest::newRow("one digit more") << u(kListed) << "AB12345670";
        QTest::newRow("letters swapped") << u(kListed) << "BA1234567";
        QTest::newRow("province") << u(kPlate) << u("\xe4\xba\xac" "H00062");
        QTest::newRow("another province") << u("\xe4\xba\xac" "A12345") << u("\xe6\xb4\xa5" "A12345");
        // A circled two counts as 2, giving AB2234567, so such signs keep their value and are not
        // just dropped.
        QTest::newRow("circled two for one") << u(kListed) << u("AB\xe2\x91\xa1" "234567");
        // The look-alikes are resolved and the rest still counts: AB1O2O3O becomes AB102030, which
        // differs from AB102031 in the last digit.
        QTest::newRow("O for zero, another digit") << "AB1O2O3O" << "AB102031";
        // Q, S and B also resemble digits, but the key keeps them apart from 0, 5 and 8. Widening
        // the rule to them would make this row and the next two fail.
        QTest::newRow("Q for O") << "AB1Q2O3O" << "AB102030";
        QTest::newRow("S for five") << "AB5234567" << "ABS234567";
        QTest::newRow("B for eight") << "A81234567" << u(kListed);
    }
    void distinct()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QVERIFY(IdKey::Key(a) != IdKey::Key(b));
        // Both texts are added as plates, the document numbers too, since one library refuses a
        // second plate with the same key. Two accepted vehicles show that the service keeps them
        // apart, not just the key.
        QCOMPARE(addVehicle(vehicle(a)), 0);
        QCOMPARE(addVehicle(vehicle(b)), 0);
    }

    // A visitor's number passes the blacklist's checks before it is
    // compared or stored.
    void badVisitorNumbers_data()
    {
        QTest::addColumn<QString>("number");
        // The length is given because the text would otherwise end at the NUL: 2 letters, the NUL
        // and 7 digits make 10. The literal is split because 12 after \0 would be read as part of
        // an octal escape.
        QTest::newRow("NUL inside") << QString::fromUtf8("AB\0" "1234567", 10);
        QTest::newRow("33 characters") << QString(33, QLatin1Char('7'));
        QTest::newRow("10240 digits") << QString(10240, QLatin1Char('1'));
        // Split for the same kind of reason: a digit right after \x1b would belong to the escape.
        QTest::newRow("escape inside") << QStringLiteral("AB\x1b" "1234567");
    }
    void badVisitorNumbers()
    {
        QFETCH(QString, number);
        // The good number is listed first, so the expected result tells which check came first: a
        // bad number must be called invalid, not blacklisted.
        CAcsBlackListInfo listing = Entry(u(kListed));
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        CAcsPersonInfo p = Visitor("Bad Guest", number);
        QCOMPARE(m_svc->AcsAddPersonInfo(p), int(SVC_ERR_INVALID_PARAM));
        // A refused visitor gets no id, so the caller cannot go on with a record that was not
        // stored.
        QCOMPARE(p.lPersonId, qint64(0));
        CAcsPersonInfo fine = Visitor("Fine Guest", QStringLiteral("P7777777"));
        QCOMPARE(m_svc->AcsAddPersonInfo(fine), 0);
        // toStdString() goes by length, so the NUL and what follows it reach the service.
        fine.strIdNumber = number.toStdString();
        QCOMPARE(m_svc->AcsModifyPersonInfo(fine), int(SVC_ERR_INVALID_PARAM));
        CAcsPersonInfo read;
        read.lPersonId = fine.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        // The refused change left the stored number as it was.
        QCOMPARE(read.strIdNumber, std::string("P7777777"));
    }
};

// Makes a QCoreApplication, which the Qt SQL drivers need, but no window system, so the test can
// run without a display.
QTEST_GUILESS_MAIN(tst_IdKeys)
#include "tst_id_keys.moc"
