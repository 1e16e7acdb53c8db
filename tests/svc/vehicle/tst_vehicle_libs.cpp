// Vehicle libraries and members: the writes, their checks and result
// codes, and the counts they leave.

#include "tests/svc/demosite_fixture.h"
#include "tests/picture_inputs.h"
#include "tests/svc/vehicle/vehiclelib_test_util.h"

#include "svc/resultcode.h"

#include <QtTest>

using namespace vehiclelib_test;

// Covers adding, renaming, deleting and assigning. Most tests compare the result code first and
// then read the library counts back, so a refused write that still left something behind is
// noticed too.
class tst_VehicleLibs : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // Reset here and not at the end of the tests that set it, because a failed QCOMPARE
        // returns at once and would skip a reset there.
        svc_test::SetVehicleLibLimit(0);
        LeaveDemoSite();
    }

    // The demo libraries: the root first, counted members, "Empty" empty.
    void demoLibraries()
    {
        std::list<CVehicleLibInfo> libs;
        QCOMPARE(m_svc->VehicleGetAllLib(libs), 0);
        QStringList names;
        QList<qint64> ids;
        QList<int> counts;
        QList<int> monitored;
        for (const CVehicleLibInfo& lib : libs) {
            names << QString::fromStdString(lib.strLibName);
            ids << lib.lLibId;
            counts << lib.nVehicleCount;
            monitored << lib.nMonitor;
        }
        // The demo tasks in use watch "Stolen Vehicles" and "Suspects".
        QCOMPARE(monitored, (QList<int>{0, 1, 1, 0, 0, 0}));
        QCOMPARE(ids, (QList<qint64>{kRoot, kStolen, kSuspects, kStaff, kVisitors, kEmpty}));
        // The root's own name is left out of this comparison by mid(1).
        QCOMPARE(names.mid(1), (QStringList{"Stolen Vehicles", "Suspects", "Staff Cars", "Visitors", "Empty"}));
        // The root counts every vehicle, so its 200 is the sum of the four filled libraries.
        QCOMPARE(counts, (QList<int>{200, 50, 50, 50, 50, 0}));
        CVehicleLibInfo one;
        QCOMPARE(m_svc->VehicleGetLibInfo(kStaff, one), 0);
        QCOMPARE(one.strLibName, std::string("Staff Cars"));
        QCOMPARE(one.nVehicleCount, 50);
        QCOMPARE(m_svc->VehicleGetLibInfo(77, one), int(SVC_ERR_NOT_FOUND));
        // "one" still held "Staff Cars" from the call before, so an id of 0 shows that a failed
        // read clears the output.
        QCOMPARE(one.lLibId, 0);
    }

    void addLibrary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "New Library1" << 0 << "New Library1";
        QTest::newRow("trimmed") << "  Gate 3  " << 0 << "Gate 3";
        QTest::newRow("20 characters") << QString(20, 'x') << 0 << QString(20, 'x');
        // The limit counts characters, not bytes: these 20 take 60 bytes in UTF-8 and are still
        // accepted.
        QTest::newRow("20 Chinese characters") << QString(20, QChar(0x8f66)) << 0 << QString(20, QChar(0x8f66));
        QTest::newRow("21 characters") << QString(21, 'x') << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("empty") << "" << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("blanks only") << "   " << int(SVC_ERR_INVALID_PARAM) << "";
        QTest::newRow("taken") << "Staff Cars" << int(SVC_ERR_NAME_EXISTS) << "";
        // Blanks are trimmed before the name is compared, so they cannot be used to get a second
        // "Visitors".
        QTest::newRow("taken after trimming") << " Visitors " << int(SVC_ERR_NAME_EXISTS) << "";
    }
    void addLibrary()
    {
        QFETCH(QString, name);
        QFETCH(int, rc);
        QFETCH(QString, stored);
        CVehicleLibInfo lib;
        lib.strLibName = name.toStdString();
        // On success the call writes the new library's id into lib, which the checks below rely
        // on.
        QCOMPARE(m_svc->VehicleAddLib(lib), rc);
        std::list<CVehicleLibInfo> libs;
        m_svc->VehicleGetAllLib(libs);
        // Six demo libraries, plus one only if the name was accepted.
        QCOMPARE(int(libs.size()), rc == 0 ? 7 : 6);
        if (rc != 0)
            return;
        // New ids need all 64 bits and come after the demo's.
        QVERIFY(lib.lLibId > (qint64(1) << 32));
        // The newest library has the highest id and is listed last.
        QCOMPARE(libs.back().lLibId, lib.lLibId);
        QCOMPARE(QString::fromStdString(libs.back().strLibName), stored);
        QCOMPARE(libs.back().nVehicleCount, 0);
    }

    void editLibrary_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rc");
        QTest::newRow("renamed") << kStaff << "Staff" << 0;
        // The library being renamed is left out of the name check, so saving it unchanged
        // succeeds.
        QTest::newRow("its own name") << kStaff << "Staff Cars" << 0;
        QTest::newRow("another's name") << kStaff << "Suspects" << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("too long") << kStaff << QString(21, 'y') << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty") << kStaff << " " << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown library") << qint64(99) << "Other" << int(SVC_ERR_NOT_FOUND);
        // The root keeps its name; even a free and valid one is refused.
        QTest::newRow("the root") << kRoot << "Everything" << int(SVC_ERR_INVALID_PARAM);
    }
    void editLibrary()
    {
        QFETCH(qint64, lib);
        QFETCH(QString, name);
        QFETCH(int, rc);
        CVehicleLibInfo before;
        // For the unknown library this read and the one after the edit both fail and leave the
        // same defaults, so the comparisons below hold for that row too.
        m_svc->VehicleGetLibInfo(lib, before);
        CVehicleLibInfo edit;
        edit.lLibId = lib;
        edit.strLibName = name.toStdString();
        QCOMPARE(m_svc->VehicleEditLib(edit), rc);
        CVehicleLibInfo after;
        m_svc->VehicleGetLibInfo(lib, after);
        // A new name is stored trimmed; after a refusal the old one must still be there.
        QCOMPARE(after.strLibName, rc == 0 ? name.trimmed().toStdString() : before.strLibName);
        QCOMPARE(after.nVehicleCount, before.nVehicleCount);
    }

    void deleteLibrary_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("withVehicles");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QList<int>>("counts");     // root, Stolen, Suspects, Staff, Visitors, Empty (-1 gone)
        // Member 2 (Staff Cars) is also assigned to Visitors first.
        QTest::newRow("keeping the vehicles") << kStaff << 0 << 0 << QList<int>{200, 50, 50, -1, 51, 0};
        // The 50 vehicles of "Staff Cars" leave every library: the root drops to 150, and
        // "Visitors" goes from 51 back to 50 because member 2 was one of them.
        QTest::newRow("with the vehicles") << kStaff << 1 << 0 << QList<int>{150, 50, 50, -1, 50, 0};
        QTest::newRow("empty library") << kEmpty << 1 << 0 << QList<int>{200, 50, 50, 50, 51, -1};
        // Deleting the root removes all vehicles but no library, which is why the counts are 0 and
        // not -1. The flag makes no difference there.
        QTest::newRow("the root is emptied") << kRoot << 0 << 0 << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("the root with the flag") << kRoot << 1 << 0 << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("unknown library") << qint64(42) << 1 << int(SVC_ERR_NOT_FOUND)
                                         << QList<int>{200, 50, 50, 50, 51, 0};
    }
    void deleteLibrary()
    {
        QFETCH(qint64, lib);
        QFETCH(int, withVehicles);
        QFETCH(int, rc);
        QFETCH(QList<int>, counts);
        std::list<qint64> ids{Member(2)};
        std::list<CBatchTaskResult> results;
        // Puts member 2 into a second library first, so that "Visitors" starts at 51 and each row
        // shows what happens to a vehicle held twice.
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, kVisitors, results), 0);
        QCOMPARE(m_svc->VehicleDeleteLib(lib, withVehicles), rc);
        QList<int> now;
        // CountOf gives -1 for a library that no longer exists, which tells a deleted library from
        // an empty one.
        for (qint64 id : {kRoot, kStolen, kSuspects, kStaff, kVisitors, kEmpty})
            now << CountOf(m_svc, id);
        QCOMPARE(now, counts);
        // A vehicle deleted everywhere is gone; one kept still reads.
        CVehicleInfo member;
        // A root count of 200 means that no vehicle was deleted, so member 2 must still be
        // readable.
        const bool kept = counts.first() == 200;
        QCOMPARE(m_svc->VehicleGetMemberInfo(Member(2), member), kept ? 0 : int(SVC_ERR_NOT_FOUND));
        // Emptying the root keeps the libraries: they can be refilled.
        if (lib == kRoot)
            QCOMPARE(Add(m_svc, kStaff, {Vehicle("京A00001")}).size(), 1);
    }

    void batchAdd_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("rc");
        QTest::newRow("plate only") << "京A12345" << QByteArray() << 0;
        // 14 characters is the longest plate accepted; the next row has one more.
        QTest::newRow("14 characters") << QString(14, 'A') << QByteArray() << 0;
        QTest::newRow("15 characters") << QString(15, 'A') << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty plate") << "" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("blank plate") << "  " << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        // The plate rules: no control characters, quotes, separators or formula marks.
        QTest::newRow("blank and dash inside") << "AB-123 X" << QByteArray() << 0;
        QTest::newRow("semicolon in the plate") << "AB;123" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("quote in the plate") << "京A1\"345" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("comma in the plate") << "京A1,345" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("tab in the plate") << "京A1\t345" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("formula sign") << "=1+2" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("photo") << "京A12346" << Jpeg() << 0;
        // The size limit is 2 * 1024 * 1024 = 2,097,152 bytes and is itself allowed.
        QTest::newRow("photo of 2,097,152 bytes") << "京A12347" << JpegOfSize(2097152) << 0;
        QTest::newRow("photo of 2,097,153 bytes") << "京A12348" << JpegOfSize(2097153) << int(SVC_ERR_PICTURE_SIZE);
        QTest::newRow("photo not a JPEG") << "京A12349" << picture_inputs::Png(8, 8, Qt::red) << int(SVC_ERR_PICTURE_FORMAT);
        QTest::newRow("text as photo") << "京A12350" << QByteArray("not a picture") << int(SVC_ERR_PICTURE_FORMAT);
        // The first 20 bytes still begin like a JPEG, so the format check passes and the failure
        // comes from decoding. That is a different code from the one for a PNG or for text.
        QTest::newRow("JPEG that does not decode") << "京A12351" << Jpeg().left(20) << int(SVC_ERR_PICTURE_LOAD);
        QTest::newRow("JPEG start marker only") << "京A12352" << QByteArray::fromHex("ffd8ffe0") + QByteArray(64, 'Z')
                                                << int(SVC_ERR_PICTURE_LOAD);
    }
    void batchAdd()
    {
        QFETCH(QString, plate);
        QFETCH(QByteArray, photo);
        QFETCH(int, rc);
        // A good vehicle on either side: every input gets its own item.
        std::list<CVehicleInfo> vehicles{Vehicle("沪B00001", 4, 1, 7), Vehicle(plate.toStdString(), 5, 2, 8, photo),
                                         Vehicle("沪B00002", 4, 1, 9)};
        std::list<CBatchTaskResult> results;
        // The call answers 0 even if the middle vehicle is refused; a single failure shows only in
        // that item's own code.
        QCOMPARE(m_svc->BatchAddVehicle(kVisitors, vehicles, results), 0);
        QCOMPARE(CodesOf(results), (QList<int>{0, rc, 0}));
        QList<qint64> indexes;
        for (const CBatchTaskResult& r : results) {
            indexes << r.lIndex;
            QCOMPARE(r.lResultId, r.lId);
            // An id of 0 marks a refused vehicle, and an accepted one always has another id.
            QCOMPARE(r.lId != 0, r.nResult == 0);
        }
        // lIndex returns the number the caller gave each vehicle, here 7 to 9, and not its
        // position in the list.
        QCOMPARE(indexes, (QList<qint64>{7, 8, 9}));
        // "Visitors" starts at 50 and gains the two good neighbours, plus the tested vehicle if it
        // was accepted. The root grows by the same number.
        QCOMPARE(CountOf(m_svc, kVisitors), rc == 0 ? 53 : 52);
        QCOMPARE(CountOf(m_svc, kRoot), rc == 0 ? 203 : 202);
        if (rc != 0)
            return;
        CVehicleInfo stored;
        QCOMPARE(m_svc->VehicleGetMemberInfo(std::next(results.begin())->lId, stored), 0);
        // Only the outer blanks are removed: "AB-123 X" keeps its dash and its inner blank.
        QCOMPARE(QString::fromStdString(stored.strPlateNo), plate.trimmed());
        QCOMPARE(stored.nPlateColor, 5);
        QCOMPARE(stored.nVehicleColor, 2);
        // The photo comes back byte for byte, without being encoded again, and stays empty if none
        // was given.
        QCOMPARE(stored.baPicData, photo);
        QVERIFY(stored.lMemberId > (qint64(1) << 32));
    }

    // A request of many vehicles with good and bad photos mixed: each item
    // keeps its own code, in input order, and the good ones their photos.
    void batchAddManyPhotos()
    {
        const QByteArray tooLarge = JpegOfSize(2097153);
        const QByteArray cut = Jpeg().left(20);
        std::list<CVehicleInfo> vehicles;
        QList<int> expected;
        for (int i = 0; i < 45; ++i) {
            // Every photo gets its own size and colour, so a photo stored with the wrong vehicle
            // would be noticed.
            QByteArray photo = Jpeg(40 + i, 30 + i, QColor(i * 5, 100, 200 - i * 4));
            int rc = 0;
            std::string plate = "鲁C" + std::to_string(10000 + i);
            // The remainder by 6 picks the fault: 1 a cut photo, 2 a wrong format, 3 a photo too
            // large, 4 an empty plate. The large photo is used only below 20, for 3, 9 and 15;
            // item 21 and later ones with remainder 3 stay good, as do remainders 0 and 5.
            if (i % 6 == 1) {
                photo = cut;
                rc = SVC_ERR_PICTURE_LOAD;
            } else if (i % 6 == 2) {
                photo = QByteArray("GIF89a");
                rc = SVC_ERR_PICTURE_FORMAT;
            } else if (i % 6 == 3 && i < 20) {
                photo = tooLarge;
                rc = SVC_ERR_PICTURE_SIZE;
            } else if (i % 6 == 4) {
                plate.clear();
                rc = SVC_ERR_INVALID_PARAM;
            }
            vehicles.push_back(Vehicle(plate, 4, 1, 100 + i, photo));
            expected << rc;
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddVehicle(kVisitors, vehicles, results), 0);
        QCOMPARE(CodesOf(results), expected);
        // Inputs and results are walked side by side, which works only because there is one result
        // for each input in the same order.
        auto v = vehicles.begin();
        int index = 100;
        for (const CBatchTaskResult& r : results) {
            QCOMPARE(r.lIndex, qint64(index++));
            if (r.nResult == 0) {
                CVehicleInfo stored;
                QCOMPARE(m_svc->VehicleGetMemberInfo(r.lId, stored), 0);
                QCOMPARE(stored.strPlateNo, v->strPlateNo);
                QCOMPARE(stored.baPicData, v->baPicData);
            }
            ++v;
        }
        // 19 of the 45 vehicles are good, so the library ends at 69.
        QCOMPARE(CountOf(m_svc, kVisitors), 50 + int(expected.count(0)));
    }

    void batchAddToUnknownLibrary()
    {
        std::list<CVehicleInfo> vehicles{Vehicle("京A1", 4, 1, 3), Vehicle("京A2", 4, 1, 4)};
        std::list<CBatchTaskResult> results;
        // An unknown library fails the whole call, and every item still gets a result with the
        // same code and its own index.
        QCOMPARE(m_svc->BatchAddVehicle(999, vehicles, results), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(CodesOf(results), (QList<int>{int(SVC_ERR_NOT_FOUND), int(SVC_ERR_NOT_FOUND)}));
        QCOMPARE(results.back().lIndex, qint64(4));
        QCOMPARE(CountOf(m_svc, kRoot), 200);
        std::list<CVehicleInfo> none;
        // An empty request succeeds. The results still held two items from the call before, so
        // they must have been cleared.
        QCOMPARE(m_svc->BatchAddVehicle(kStaff, none, results), 0);
        QVERIFY(results.empty());
    }

    // A plate is there once in a library: a second one is refused with 7,
    // in the same request or a later one; other libraries and the root,
    // which gathers every vehicle, may hold it too.
    void samePlateTwice_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::addColumn<bool>("together");
        QTest::addColumn<int>("rc");
        QTest::newRow("one request, one library") << kStaff << kStaff << true << int(SVC_ERR_EXISTS);
        QTest::newRow("two requests, one library") << kStaff << kStaff << false << int(SVC_ERR_EXISTS);
        QTest::newRow("two libraries") << kStaff << kVisitors << false << 0;
        QTest::newRow("the root") << kRoot << kRoot << false << 0;
    }
    // Adds the same plate twice and then counts it in the second library, to show that a refused
    // copy was not stored.
    void samePlateTwice()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QFETCH(bool, together);
        QFETCH(int, rc);
        std::list<CBatchTaskResult> results;
        if (together) {
            // The second plate differs only by outer blanks and must count as the same one.
            std::list<CVehicleInfo> both{Vehicle("京A99999", 4, 1, 1), Vehicle(" 京A99999 ", 4, 1, 2)};
            QCOMPARE(m_svc->BatchAddVehicle(first, both, results), 0);
            QCOMPARE(CodesOf(results), (QList<int>{0, rc}));
        } else {
            QCOMPARE(Add(m_svc, first, {Vehicle("京A99999")}).size(), 1);
            // Other colours do not make it another vehicle: the plate alone decides.
            std::list<CVehicleInfo> again{Vehicle("京A99999", 5, 2, 1)};
            QCOMPARE(m_svc->BatchAddVehicle(second, again, results), 0);
            QCOMPARE(CodesOf(results), (QList<int>{rc}));
        }
        int total = 0;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 16, {{18, 5, "A99999"}}), second, total, page), 0);
        // Two copies are found only in the root, which took both. In the row with two libraries
        // each holds one copy, and after a refusal only the first remains.
        QCOMPARE(total, rc == 0 && first == second ? 2 : 1);
    }

    // Past the library's limit every further vehicle answers 2105.
    void libraryFull_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("codes");
        const int full = SVC_ERR_LIBRARY_FULL;
        QTest::newRow("room for two") << kEmpty << 2 << QList<int>{0, 0, full, full};
        // "Staff Cars" already has 50 members, so a limit of 50 leaves no room at all.
        QTest::newRow("full already") << kStaff << 50 << QList<int>{full, full, full, full};
        QTest::newRow("room for all") << kEmpty << 4 << QList<int>{0, 0, 0, 0};
        // The root already holds 200 vehicles, so with a limit of 200 it would refuse all four if
        // the limit applied to it.
        QTest::newRow("the root has no limit") << kRoot << 200 << QList<int>{0, 0, 0, 0};
    }
    void libraryFull()
    {
        QFETCH(qint64, lib);
        QFETCH(int, limit);
        QFETCH(QList<int>, codes);
        svc_test::SetVehicleLibLimit(limit);
        std::list<CVehicleInfo> vehicles;
        for (int i = 0; i < 4; ++i)
            vehicles.push_back(Vehicle("浙A0000" + std::to_string(i), 4, 1, i));
        std::list<CBatchTaskResult> results;
        m_svc->BatchAddVehicle(lib, vehicles, results);
        QCOMPARE(CodesOf(results), codes);
        // The root row ends here, because nothing can be assigned into the root and the steps
        // below would answer with another code.
        if (lib == kRoot) {
            QCOMPARE(CountOf(m_svc, kRoot), 204);
            return;
        }
        // Full now: assigning into it is refused the same way.
        QCOMPARE(CountOf(m_svc, lib), limit);
        std::list<qint64> ids{Member(1)};
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, lib, results), 0);
        QCOMPARE(CodesOf(results), (QList<int>{int(SVC_ERR_LIBRARY_FULL)}));
        // One more place lets in the same vehicle that was refused just before, so the refusal
        // came from the limit alone.
        svc_test::SetVehicleLibLimit(limit + 1);
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, lib, results), 0);
        QCOMPARE(CodesOf(results), (QList<int>{0}));
    }

    // A library already holding members, close to its limit: the last free
    // places go to the first vehicles, added or assigned.
    void libraryFullAfterMembers_data()
    {
        // Three members are there before the limit is set, so the free places are the limit less
        // 3: a limit of 6 takes three of the four vehicles and refuses the last.
        QTest::addColumn<bool>("spread");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("assign");
        QTest::addColumn<QList<int>>("codes");
        const int full = SVC_ERR_LIBRARY_FULL;
        QTest::newRow("room for all four, exactly") << false << 7 << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("room for three") << false << 6 << false << QList<int>{0, 0, 0, full};
        QTest::newRow("members far apart, room for one") << true << 4 << false << QList<int>{0, full, full, full};
        QTest::newRow("assigned, room for all four") << false << 7 << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("assigned, room for three") << false << 6 << true << QList<int>{0, 0, 0, full};
        QTest::newRow("assigned, far apart, room for two") << true << 5 << true << QList<int>{0, 0, full, full};
    }
    void libraryFullAfterMembers()
    {
        QFETCH(bool, spread);
        QFETCH(int, limit);
        QFETCH(bool, assign);
        QFETCH(QList<int>, codes);
        // Three members first: new ones side by side, or demo members far apart.
        std::list<CBatchTaskResult> results;
        // Assigning demo members gives ids with wide gaps between them, while new vehicles get
        // theirs one after the other. The free places must come out right for both.
        if (spread) {
            std::list<qint64> ids{Member(0), Member(100), Member(199)};
            QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, kEmpty, results), 0);
        } else {
            QCOMPARE(Add(m_svc, kEmpty, {Vehicle("苏E00001"), Vehicle("苏E00002"), Vehicle("苏E00003")}).size(), 3);
        }
        QCOMPARE(CountOf(m_svc, kEmpty), 3);
        // Set only now, so that the three members above are never measured against it.
        svc_test::SetVehicleLibLimit(limit);
        if (assign) {
            // None of these is among members 0, 100 and 199, so each one needs a free place of its
            // own.
            std::list<qint64> ids{Member(1), Member(2), Member(3), Member(4)};
            QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, kEmpty, results), 0);
        } else {
            std::list<CVehicleInfo> vehicles;
            for (int i = 0; i < 4; ++i)
                vehicles.push_back(Vehicle("苏F0000" + std::to_string(i), 4, 1, i));
            QCOMPARE(m_svc->BatchAddVehicle(kEmpty, vehicles, results), 0);
        }
        QCOMPARE(CodesOf(results), codes);
        QCOMPARE(CountOf(m_svc, kEmpty), 3 + int(codes.count(0)));
    }

    // A plate written as "@9" stands for the plate that demo member 9 has; editMember() looks it
    // up.
    void editMember_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("rc");
        QTest::newRow("demo member, new photo") << Member(5) << "京N11111" << Jpeg(80, 60) << 0;
        // An empty photo in an edit means that the stored one is removed, not that it is kept.
        QTest::newRow("photo taken away") << Member(6) << "京N22222" << QByteArray() << 0;
        QTest::newRow("empty plate") << Member(5) << "" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("photo too large") << Member(5) << "京N33333" << JpegOfSize(2097153) << int(SVC_ERR_PICTURE_SIZE);
        QTest::newRow("photo not a JPEG") << Member(5) << "京N44444" << QByteArray("GIF89a....") << int(SVC_ERR_PICTURE_FORMAT);
        QTest::newRow("unknown member") << qint64(77) << "京N55555" << QByteArray() << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("quote in the plate") << Member(5) << "京N5\"555" << QByteArray() << int(SVC_ERR_INVALID_PARAM);
        // Members 5 and 9 share "Suspects", 5 and 6 share only the root.
        QTest::newRow("plate of another member of its library") << Member(5) << "@9" << QByteArray()
                                                                << int(SVC_ERR_EXISTS);
        QTest::newRow("plate of a member of another library") << Member(5) << "@6" << QByteArray() << 0;
        // A member's own plate is no duplicate, so an edit that leaves the plate alone succeeds.
        QTest::newRow("its own plate again") << Member(5) << "@5" << QByteArray() << 0;
    }
    void editMember()
    {
        QFETCH(qint64, id);
        QFETCH(QString, plate);
        QFETCH(QByteArray, photo);
        QFETCH(int, rc);
        if (plate.startsWith(QLatin1Char('@'))) {
            CVehicleInfo other;
            QCOMPARE(m_svc->VehicleGetMemberInfo(Member(plate.mid(1).toInt()), other), 0);
            plate = QString::fromStdString(other.strPlateNo);
        }
        CVehicleInfo before;
        m_svc->VehicleGetMemberInfo(id, before);
        CVehicleInfo edit = before;
        // Set explicitly, because for the unknown member the read above fails and does not supply
        // the id under test.
        edit.lMemberId = id;
        edit.strPlateNo = plate.toStdString();
        edit.nVehicleColor = 11;
        edit.baPicData = photo;
        // The path in front must be cut off; only "car.jpg" may be stored.
        edit.strPicName = QStringLiteral("../../elsewhere/car.jpg");
        QCOMPARE(m_svc->VehicleEditMemberInfo(edit), rc);
        CVehicleInfo after;
        m_svc->VehicleGetMemberInfo(id, after);
        // An edit is all or nothing: the new colour is valid in every row, but it must not be
        // stored when the plate or the photo is refused.
        if (rc != 0) {
            QCOMPARE(after.strPlateNo, before.strPlateNo);
            QCOMPARE(after.baPicData, before.baPicData);
            QCOMPARE(after.nVehicleColor, before.nVehicleColor);
            return;
        }
        QCOMPARE(after.strPlateNo, plate.toStdString());
        QCOMPARE(after.nVehicleColor, 11);
        // Stored as bytes: the same ones come back, under the last part of the name.
        QCOMPARE(after.baPicData, photo);
        // Removing the photo also removes its name, although the edit supplied one.
        QCOMPARE(after.strPicName, photo.isEmpty() ? QString() : QStringLiteral("car.jpg"));
    }

    // Operation log lines name vehicles by id and libraries by name; no
    // plate reaches the operation log or the system log.
    void logLinesWithoutPlates()
    {
        svc_test::StartLogCapture();
        const qint64 lib = NewLib(m_svc, "Log Lib");
        QVERIFY(lib != 0);
        CVehicleLibInfo again;
        again.strLibName = "Log Lib";
        QCOMPARE(m_svc->VehicleAddLib(again), int(SVC_ERR_NAME_EXISTS));
        // The second plate has 15 characters and is refused, so the check also covers plates from
        // rejected input.
        std::list<CVehicleInfo> vehicles{Vehicle("京Z24680", 4, 1, 0), Vehicle("京Z24680XXXXXXXX", 4, 1, 1)};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddVehicle(lib, vehicles, results), 0);
        const qint64 id = results.front().lResultId;
        CVehicleInfo v;
        QCOMPARE(m_svc->VehicleGetMemberInfo(id, v), 0);
        v.strPlateNo = "沪Z13579";
        QCOMPARE(m_svc->VehicleEditMemberInfo(v), 0);
        v.baPicData = QByteArray("no picture");
        // A refused edit is logged as well, with its result code: it is the "370 2127" line
        // expected below.
        QCOMPARE(m_svc->VehicleEditMemberInfo(v), int(SVC_ERR_PICTURE_FORMAT));
        std::list<qint64> ids{id};
        QCOMPARE(m_svc->VehicleWipeInfoCancel(ids, lib, results), 0);
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(ids, lib, results), 0);
        QCOMPARE(m_svc->BatchVehicleDelete(ids, results), 0);
        QCOMPARE(m_svc->VehicleDeleteLib(lib, 0), 0);
        QCOMPARE(m_svc->VehicleDeleteLib(kRoot, 1), 0);
        // The lines are copied before the capture is stopped and then searched for the digits of
        // both plates, so a plate logged without its first character is found too.
        const QList<svc_test::LogLine> sysLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        for (const svc_test::LogLine& line : sysLog)
            QVERIFY2(!line.text.contains(QLatin1String("Z24680")) && !line.text.contains(QLatin1String("Z13579")),
                     qPrintable(line.text));
        unsigned count = 0;
        // This call selects the records and the next one reads from that selection, so the order
        // matters. A start and count of 0 read the records here, unlike VehicleGetElement, where a
        // count of 0 gives none.
        QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'admin' ", &count), 0);
        std::list<CLogBean> records;
        QCOMPARE(m_svc->LogGetElement(0, 0, records), 0);
        QStringList lines;
        for (const CLogBean& r : records) {
            // Keeps the vehicle library's codes and leaves out other records of the same user,
            // such as logins.
            if (r.nLogCode < 365 || r.nLogCode > 379)
                continue;
            // Records arrive newest first, so prepending puts them in the order of the calls
            // above. Both parameters go into one arg() call, so a percent sign in the first cannot
            // be taken for a place marker.
            lines.prepend(QStringLiteral("%1 %2 %3 %4")
                              .arg(r.nLogCode)
                              .arg(r.nResult)
                              .arg(QString::fromStdString(r.strParam1), QString::fromStdString(r.strParam2)));
        }
        const QString idText = QString::number(id);
        // One line for each logged call, with an empty second parameter leaving a blank at the
        // end. The batch has a single 369 line, for the accepted vehicle; the refused one leaves
        // none.
        QCOMPARE(lines, (QStringList{"365 0 Log Lib ", "365 2033 Log Lib ", QStringLiteral("369 0 %1 Log Lib").arg(idText),
                                     QStringLiteral("370 0 %1 ").arg(idText),
                                     QStringLiteral("370 2127 %1 ").arg(idText),
                                     QStringLiteral("373 0 %1 Log Lib").arg(idText),
                                     QStringLiteral("372 0 %1 Log Lib").arg(idText),
                                     QStringLiteral("371 0 %1 ").arg(idText), "367 0 Log Lib ",
                                     "368 0 Vehicle Library "}));
    }

    void batchDelete()
    {
        std::list<qint64> assign{Member(2)};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(assign, kVisitors, results), 0);
        // Mixes an unknown id and a repeated one into the request. The unknown id does not stop
        // the rest, and the repeat is answered like the first mention instead of as not found.
        std::list<qint64> ids{Member(2), Member(3), 4242, Member(2)};
        QCOMPARE(m_svc->BatchVehicleDelete(ids, results), 0);
        QCOMPARE(IdsOf(results), (QList<qint64>{Member(2), Member(3), 4242, Member(2)}));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, int(SVC_ERR_NOT_FOUND), 0}));
        // Out of every library: Staff Cars, Visitors (assigned) and the root.
        QCOMPARE(CountOf(m_svc, kRoot), 198);
        QCOMPARE(CountOf(m_svc, kStaff), 49);
        // 50 plus the assigned member 2, less members 2 and 3, which are both deleted.
        QCOMPARE(CountOf(m_svc, kVisitors), 49);
        QCOMPARE(CountOf(m_svc, kStolen), 50);
        CVehicleInfo gone;
        QCOMPARE(m_svc->VehicleGetMemberInfo(Member(3), gone), int(SVC_ERR_NOT_FOUND));
    }

    // "join" chooses the call, and the names are easily confused: VehicleWipeVehicleInfo assigns
    // vehicles to a library, VehicleWipeInfoCancel takes them out again.
    void wipe_data()
    {
        QTest::addColumn<bool>("join");
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("count");     // the library's members afterwards
        const int missing = SVC_ERR_NOT_FOUND;
        QTest::newRow("assign") << true << kEmpty << QList<qint64>{Member(0), Member(1)} << 0 << QList<int>{0, 0} << 2;
        // Member 0 is in "Stolen Vehicles" already. Assigning it again succeeds without counting
        // twice, so the library grows only by member 1, to 51.
        QTest::newRow("assign one already there") << true << kStolen << QList<qint64>{Member(0), Member(1)} << 0
                                                  << QList<int>{0, 0} << 51;
        // An unknown vehicle fails alone: the call answers 0 and member 0 is still assigned.
        QTest::newRow("assign an unknown vehicle") << true << kEmpty << QList<qint64>{Member(0), 5} << 0
                                                   << QList<int>{0, missing} << 1;
        QTest::newRow("assign into the root") << true << kRoot << QList<qint64>{Member(0)}
                                              << int(SVC_ERR_INVALID_PARAM) << QList<int>{int(SVC_ERR_INVALID_PARAM)}
                                              << 200;
        // The library does not exist, so its count reads as -1.
        QTest::newRow("assign into an unknown library") << true << qint64(31) << QList<qint64>{Member(0)} << missing
                                                        << QList<int>{missing} << -1;
        QTest::newRow("remove") << false << kStolen << QList<qint64>{Member(0), Member(4)} << 0 << QList<int>{0, 0}
                                << 48;
        // Removing a vehicle that is not in the library counts as done and changes nothing.
        QTest::newRow("remove one not there") << false << kStolen << QList<qint64>{Member(1)} << 0 << QList<int>{0}
                                              << 50;
        // The root holds every vehicle, so none can be taken out of it this way;
        // BatchVehicleDelete is the call that does that.
        QTest::newRow("remove from the root") << false << kRoot << QList<qint64>{Member(0)}
                                              << int(SVC_ERR_INVALID_PARAM) << QList<int>{int(SVC_ERR_INVALID_PARAM)}
                                              << 200;
    }
    void wipe()
    {
        QFETCH(bool, join);
        QFETCH(qint64, lib);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, rc);
        QFETCH(QList<int>, codes);
        QFETCH(int, count);
        std::list<qint64> list(ids.begin(), ids.end());
        std::list<CBatchTaskResult> results;
        QCOMPARE(join ? m_svc->VehicleWipeVehicleInfo(list, lib, results)
                      : m_svc->VehicleWipeInfoCancel(list, lib, results),
                 rc);
        // Every id comes back in the order given, refused ones included.
        QCOMPARE(IdsOf(results), ids);
        QCOMPARE(CodesOf(results), codes);
        QCOMPARE(CountOf(m_svc, lib), count);
        // Holds for every row: assigning and removing change membership only and never create or
        // delete a vehicle.
        QCOMPARE(CountOf(m_svc, kRoot), 200);
    }
};

QTEST_GUILESS_MAIN(tst_VehicleLibs)
#include "tst_vehicle_libs.moc"
