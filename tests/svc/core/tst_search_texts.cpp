// Texts of record searches at the service's door: a text of a megabyte is
// cut to the longest field (no database failure), a NUL anywhere in a text
// is refused with 2, in the face and vehicle library, door access,
// attendance, visitor, vehicle record and alarm searches.

#include "tests/svc/demosite_fixture.h"

#include "svc/core/searchtexts.h"
#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/face/beans_face.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QtTest>

namespace {

// The value travels through the QtTest table as an int and is cast back in texts(). A new
// enumerator needs a case in search() and a row in texts_data(); without the case, search()
// answers -1.
enum Search {
    FaceLibrary,
    AccessInout,
    Attendance,
    Visitors,
    VehicleRecords,
    VehicleLibrary,
    VehicleLibraryCount,
    AlarmsBySource,
    AlarmsBySourceCount
};

// Builds a query with exactly one condition, so the result code of a search hangs on this one
// text. The text stays a std::string with its own length, which lets a NUL inside it reach the
// service.
CAlarmQueryCond condOf(int key, int op, const std::string& text)
{
    CAlarmQueryCond c;
    c.nCount = 20;
    CAlarmQueryCondItem item;
    item.nKey = key;
    item.nOperator = op;
    item.strValue = text;
    c.lstItem.push_back(item);
    return c;
}

} // namespace

// Tests the texts at two levels: texts() sends them through m_svc and compares result codes, cut()
// calls CheckSearchTexts() directly and looks at the shortened text itself. The codes alone could
// not show where a text was cut.
class tst_SearchTexts : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    int search(Search which, const std::string& text)
    {
        // The totals and lists are thrown away, since the rows compare result codes alone. The two
        // alarm cases call the same method name and differ only in the last argument: a list
        // selects the overload that returns alarms, an unsigned the one that counts them.
        switch (which) {
        case FaceLibrary: {
            int total = 0;
            std::list<CFaceInfo> faces;
            return m_svc->FaceQueryLib(1, condOf(1, 5, text), total, faces);
        }
        case AccessInout: {
            unsigned total = 0;
            std::list<CAcsPersonInoutRrecord> records;
            return m_svc->AcsFindInoutRecord(condOf(ACS_KEY_NAME, ACS_OP_CONTAINS, text), records, total);
        }
        case Attendance: {
            unsigned total = 0;
            std::list<CAttendanceRecord> records;
            return m_svc->AcsQueryAttendanceRecord(condOf(ACS_KEY_NAME, ACS_OP_CONTAINS, text), total, records);
        }
        case Visitors: {
            unsigned total = 0;
            std::list<CAcsPersonRegisterRecord> records;
            return m_svc->AcsFindPersonRegisterRecord(condOf(ACS_KEY_NAME, ACS_OP_CONTAINS, text), records, total);
        }
        case VehicleRecords: {
            unsigned total = 0;
            std::list<CVehicleRecordLogInfo> records;
            return m_svc->VehicleRecordGetElement(condOf(18, 5, text), VEHICLE_RECORD_PASS, total, records);
        }
        case VehicleLibrary: {
            int total = 0;
            std::list<CVehicleInfo> members;
            return m_svc->VehicleQueryLib(condOf(VehicleKey::kPlate, CondOp::kContains, text), 1, total, members);
        }
        case VehicleLibraryCount: {
            int count = 0;
            return m_svc->VehicleQueryElement(condOf(VehicleKey::kPlate, CondOp::kContains, text), 1, count);
        }
        case AlarmsBySource: {
            std::list<CAlarmBean> alarms;
            return m_svc->AlarmQueryElement(condOf(AlarmKey::kSourceName, CondOp::kContains, text), alarms);
        }
        case AlarmsBySourceCount: {
            unsigned total = 0;
            return m_svc->AlarmQueryElement(condOf(AlarmKey::kSourceName, CondOp::kContains, text), total);
        }
        }
        // Reached only with a value outside the enum; -1 equals none of the codes the rows expect,
        // so such a row fails.
        return -1;
    }

private slots:
    void initTestCase()
    {
        // One start and one login serve all rows. The order matters: the demo site is chosen
        // before the service starts, and the login needs the started service.
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase() { LeaveDemoSite(); }

    void texts_data()
    {
        // QFETCH needs the exact column type, hence the int casts on the enum and the result codes
        // below.
        QTest::addColumn<int>("search");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("rc");
        // A megabyte is cut to the longest field, or refused by a search
        // whose texts have a length of their own (plates, alarm sources).
        const int refused = SVC_ERR_INVALID_PARAM;
        const struct
        {
            Search search;
            const char* name;
            int longRc;
        } searches[] = {{FaceLibrary, "face library", 0},
                        {AccessInout, "door passages", 0},
                        {Attendance, "attendance", 0},
                        {Visitors, "visitors", 0},
                        {VehicleRecords, "plate records", 0},
                        {VehicleLibrary, "vehicle library", refused},
                        {VehicleLibraryCount, "vehicle library count", refused},
                        {AlarmsBySource, "alarms by source", refused},
                        {AlarmsBySourceCount, "alarm count by source", refused}};
        // Five rows for each of the nine searches, 45 in all; the search's name in the row title
        // tells which one failed.
        for (const auto& s : searches) {
            QTest::addRow("%s: a megabyte", s.name) << int(s.search) << QByteArray(1 << 20, 'a') << s.longRc;
            // '%' stands for any run of characters in an SQL LIKE pattern, so this long text
            // consists wholly of characters with a special meaning there. The expected code is the
            // same as for the letters.
            QTest::addRow("%s: a megabyte of wildcards", s.name) << int(s.search) << QByteArray(1 << 20, '%')
                                                                 << s.longRc;
            // The length 5 must be given: built from the bare literal, the QByteArray would end at
            // the NUL and hold just "NUL", an ordinary text.
            QTest::addRow("%s: NUL inside", s.name) << int(s.search) << QByteArray("NUL\0X", 5)
                                                    << int(SVC_ERR_INVALID_PARAM);
            // One byte long, therefore not the same as an empty text.
            QTest::addRow("%s: a lone NUL", s.name) << int(s.search) << QByteArray(1, '\0')
                                                    << int(SVC_ERR_INVALID_PARAM);
            // The control row: the same key and operator succeed with an ordinary text, so the
            // refusals above come from the text.
            QTest::addRow("%s: plain", s.name) << int(s.search) << QByteArray("an") << 0;
        }
    }
    void texts()
    {
        QFETCH(int, search);
        QFETCH(QByteArray, text);
        QFETCH(int, rc);
        // The local variable hides the method of the same name, hence this->. toStdString() copies
        // by size and keeps the NULs.
        QCOMPARE(this->search(Search(search), text.toStdString()), rc);
    }

    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short") << "abc" << "abc";
        QTest::newRow("at the cap") << QString(kSearchTextCap, 'x') << QString(kSearchTextCap, 'x');
        QTest::newRow("over the cap") << QString(kSearchTextCap + 9, 'x') << QString(kSearchTextCap, 'x');
        // Characters, not bytes: 128 Chinese characters are 384 bytes.
        QTest::newRow("non-Latin at the cap") << QString(kSearchTextCap, QChar(0x674e)) << QString(kSearchTextCap, QChar(0x674e));
        // U+674E takes three bytes in UTF-8, so one character too many is three bytes too many.
        // Cutting at a byte count could keep too few characters or split one, and the comparison
        // would fail.
        QTest::newRow("non-Latin over the cap") << QString(kSearchTextCap + 1, QChar(0x674e))
                                                << QString(kSearchTextCap, QChar(0x674e));
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        CAlarmQueryCond c = condOf(1, 5, text.toStdString());
        // The check shortens strValue inside the passed query and still returns 0: too long a text
        // is no error at this level.
        QCOMPARE(CheckSearchTexts(c), 0);
        QCOMPARE(QString::fromStdString(c.lstItem.front().strValue), cut);
    }
};

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_SearchTexts)
#include "tst_search_texts.moc"
