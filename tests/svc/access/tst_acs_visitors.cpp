// Visitors in the service: the checks of a registration and its photos,
// the round trip with 64-bit ids, the searches, permissions and their
// delivery on the injectable clock, sign-out keeping the passages, rights.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/access/access_testseam.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <thread>

namespace {

// The value is 4294967296 + 9000 = 4294976296, and cutting it to 32 bits leaves 9000. The cases
// pass such a cut id as qint64(quint32(id)) and expect a refusal, so an id that loses its upper
// half anywhere on its way shows up as a failure.
constexpr qint64 kBig = (qint64(1) << 32) + 9000; // low 32 bits name no person
// A fixed instant, 28800 seconds into its UTC day (08:00). Validity windows, registrations and the
// expected passages are all offsets from it, so no result depends on when the test runs.
constexpr N_TIME_T kNow = 1800000000;
const CHN_ID kLobby = MakeChnId(2, 601);
const CHN_ID kMain = MakeChnId(1, 601);
const CHN_ID kBDoor = MakeChnId(1, 602); // offline controller

// The clock installed by init reads this variable at each call, so a plain assignment moves the
// service's time. Cases step it forward or back instead of sleeping.
N_TIME_T g_now = kNow;

// Encodes a plain square in memory. Different sides and colours give different bytes, which lets a
// round trip tell one photo from another.
QByteArray jpeg(int side, QRgb colour)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return out;
}

// A JPEG of exactly n bytes (padding after the end marker).
QByteArray jpegOfSize(int n)
{
    // n must be at least the size of the encoded 16 x 16 image: a negative padding length gives an
    // empty array, and the result would then be longer than n. The padding is there only to reach
    // the byte limit, while the start of the data stays a real JPEG.
    QByteArray data = jpeg(16, 0xff3366);
    return data + QByteArray(n - data.size(), '\0');
}

// Builds a registration that is accepted as it stands, so a case can change one field and blame
// the outcome on that field. uIntervieweeId is left alone here; a case that needs the link sets
// it.
CAcsPersonInfo visitor(const QString& name)
{
    CAcsPersonInfo p;
    p.strName = name.toStdString();
    p.nGender = ACS_GENDER_FEMALE;
    p.nIdType = ACS_ID_PASSPORT;
    p.strIdNumber = "P1234567";
    p.strPhone = "+4930123";
    p.nVisitorCount = 2;
    p.strOrganization = "Acme";
    p.strRemarks = "parcel";
    p.listPictures << CPicFile{QStringLiteral("a.jpg"), jpeg(32, 0x00ff00)} << CPicFile{QStringLiteral("b.jpg"), jpeg(24, 0x0000ff)};
    // The second photo is the major one, because an index of 0 could not be told from a value that
    // was never stored.
    p.nMajorPicIndex = 1;
    p.strIntervieweeName = "Liam Huang";
    p.strIntervieweeDept = "Sales";
    return p;
}

using Items = QList<QPair<int, QString>>;

// Builds the condition shared by the searches: the default is the first page of 20 rows, and start
// skips that many matches. An empty item list sets no filter.
CAlarmQueryCond cond(const Items& items, quint32 count = 20, quint32 start = 0)
{
    CAlarmQueryCond c;
    c.nCount = count;
    c.nStart = start;
    for (const auto& i : items) {
        CAlarmQueryCondItem item;
        item.nKey = i.first;
        // A person type or a visitor id has to match whole, since with "contains" a search for 1
        // would also accept 10 or 21. The text keys match any part of the value.
        item.nOperator = i.first == ACS_KEY_PERSON_TYPE || i.first == ACS_KEY_VISITOR ? ACS_OP_EQUAL : ACS_OP_CONTAINS;
        item.strValue = i.second.toStdString();
        c.lstItem.push_back(item);
    }
    return c;
}

} // namespace

// Needed for Items to be a data column that QFETCH can read back. The macro has to stand outside
// the unnamed namespace, and the alias hides the comma of QPair<int, QString>, which would
// otherwise split the macro argument.
Q_DECLARE_METATYPE(Items)

class tst_AcsVisitors : public QObject, private NoticesFixture
{
    Q_OBJECT

    qint64 m_liam = 0;
    // Set again by init before each case. The group covers three doors, the last of them on the
    // offline controller, and so yields three delivery states per visitor.
    qint64 m_lobbyGroup = 0;

    // Returns the id the service wrote into g, or 0 when the call was refused. Callers detect the
    // failure by testing for an id above 0 or above kBig.
    qint64 addGroup(const QString& name, const QList<qint64>& doors)
    {
        CAcsPermissionGroupInfo g;
        g.strGroupName = name;
        g.uTemplateId = 1;
        g.lstChnId = doors;
        return m_svc->AcsAddPermissionGroup(g) == 0 ? g.lGroupId : 0;
    }

    // The lobby group for the minute from now.
    CAcsPersonPermissionInfo lobbyMinute(qint64 personId) const
    {
        // The start is kNow itself, not g_now, so badPermissions can set the end to kNow and get a
        // window of exactly zero length.
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = personId;
        perm.uStartTime = kNow;
        perm.uEndTime = kNow + 60;
        perm.listGroups << CAcsPermissionGroup{m_lobbyGroup, QString()};
        return perm;
    }

    // Returns the state of each door in the order the service lists them. QCOMPARE cannot be used
    // in a function that returns a value, so a failed call comes back as the single element -rc; a
    // code of 5 would give {-5}. An empty list therefore means a successful search without rows.
    QList<int> states(qint64 visitor, qint64 group, unsigned* totalOut = nullptr, quint32 count = 20)
    {
        std::list<CAcsVisitorPermissionStatus> lst;
        // Starts at a number no case expects, so a search that leaves the total unwritten fails
        // the comparison with 0 or 3.
        unsigned total = 99;
        const int rc = m_svc->AcsSearchVisitorPermissionStatus(
            group, cond({{ACS_KEY_VISITOR, QString::number(visitor)}}, count), lst, total);
        if (totalOut)
            *totalOut = total;
        QList<int> out;
        if (rc != 0)
            return {-rc};
        for (const CAcsVisitorPermissionStatus& s : lst)
            out << s.nStatus;
        return out;
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so every row starts
    // with the same time, the same employee id, a lobby group and no visitors.
    void init()
    {
        g_now = kNow;
        // The clock is replaced before the login and the setup calls, so whatever they stamp
        // already uses the test time.
        svc_test::SetClock([] { return g_now; });
        StartListening(EVENT_GROUP_ACCESS);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // The employee visited and every later person get ids beyond 32 bits.
        QCOMPARE(svc_test::SetAcsPersonId(QStringLiteral("E0032"), kBig), 0);
        m_liam = kBig;
        // Moves the group counter as well, so the group created next lies above kBig; the check
        // after addGroup confirms it and also catches the 0 of a failed call.
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_groups"), kBig), 0);
        m_lobbyGroup = addGroup(QStringLiteral("Visit Lobby"), {kLobby, kMain, kBDoor});
        QVERIFY(m_lobbyGroup > kBig);
        // The visitors of the demo site are signed out: each case counts its own.
        std::list<CAcsPersonRegisterRecord> lst;
        unsigned total = 0;
        // The limit of 1000 is there to fetch the registrations in one page. With the default of
        // 20, any further visitors would stay and spoil the totals.
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond({}, 1000), lst, total), 0);
        std::list<CBatchTaskResult> items;
        for (const CAcsPersonRegisterRecord& r : lst) {
            // Only the id is filled in; the result field of each entry is for the service to
            // write.
            items.emplace_back();
            items.back().lId = r.nPersonId;
        }
        if (!items.empty())
            QCOMPARE(m_svc->AcsBatchDeletePerson(items), 0);
    }
    void cleanup()
    {
        // Undoes init in reverse: listening stops first, then an empty function takes the place of
        // the clock that reads g_now.
        StopListening();
        svc_test::SetClock({});
    }

    void add_data()
    {
        // The field key picks the one change that add() makes to a valid visitor. An empty key
        // matches no branch, so the "whole" row sends the record unchanged.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rc");
        QTest::newRow("whole") << "" << 0;
        QTest::newRow("no photo") << "nophoto" << 0;
        QTest::newRow("only the required fields, unnamed photos") << "bare" << 0;
        QTest::newRow("six photos") << "six" << 0;
        QTest::newRow("seven photos") << "seven" << int(SVC_ERR_PICTURE_COUNT);
        QTest::newRow("524288 bytes") << "max" << 0;
        // The limit is inclusive: a photo of exactly kAcsMaxPictureBytes is stored, and one byte
        // more is refused.
        QTest::newRow("524289 bytes") << "over" << int(SVC_ERR_PICTURE_SIZE);
        QTest::newRow("not a JPEG") << "png" << int(SVC_ERR_PICTURE_FORMAT);
        // The row sends two blanks, not an empty string, so a name of blanks has to count as
        // empty.
        QTest::newRow("empty name") << "name" << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("65 characters") << "longname" << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty ID number") << "idno" << int(SVC_ERR_EMPTY_ID_NO);
        QTest::newRow("gender neither") << "gender255" << 0;
        QTest::newRow("gender 7") << "gender7" << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown document type kept") << "idtype" << 0;
        QTest::newRow("count -5") << "count" << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("visits a visitor") << "interviewee" << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("narrowed interviewee id") << "narrowed" << int(SVC_ERR_INVALID_PARAM);
        // A bad index does not refuse the registration; it is stored as 0.
        QTest::newRow("major index out of range") << "major" << 0;
    }
    // Runs one registration from the data row. A refusal must leave nothing behind, and a success
    // must read back field by field under a new id above kBig.
    void add()
    {
        QFETCH(QString, field);
        QFETCH(int, rc);
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        p.uIntervieweeId = m_liam;
        // The index expected on reading back, which differs from the one sent when there are no
        // photos or when the index lies outside the list.
        int major = 1;
        if (field == "nophoto") {
            p.listPictures.clear();
            major = 0;
        } else if (field == "six" || field == "seven") {
            p.listPictures.clear();
            // Side and grey level both change with i, so no two photos share their bytes and a
            // swapped order would be noticed in the read-back loop.
            for (int i = 0; i < (field == "six" ? 6 : 7); ++i)
                p.listPictures << CPicFile{QString::number(i), jpeg(8 + i, 0x101010 * i)};
        } else if (field == "max" || field == "over") {
            // Only the second photo is replaced, so one oversized photo among good ones is enough
            // to refuse the whole registration.
            p.listPictures[1].baData = jpegOfSize(field == "max" ? kAcsMaxPictureBytes : kAcsMaxPictureBytes + 1);
        } else if (field == "png") {
            QByteArray png;
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            QImage(8, 8, QImage::Format_RGB32).save(&buf, "PNG");
            // The entry keeps its name a.jpg, so the refusal has to come from the bytes and not
            // from the file extension.
            p.listPictures[0].baData = png;
        } else if (field == "bare") {
            p.strPhone.clear();
            p.strOrganization.clear();
            p.strRemarks.clear();
            p.strIntervieweeName.clear();
            p.strIntervieweeDept.clear();
            // An id of 0 links no employee and is accepted, unlike an id that names nobody.
            p.uIntervieweeId = 0;
            p.listPictures[0].strFileName = QString();
            p.listPictures[1].strFileName = QString();
        } else if (field == "name") {
            p.strName = "  ";
        } else if (field == "longname") {
            p.strName = std::string(65, 'n');
        } else if (field == "idno") {
            p.strIdNumber.clear();
        } else if (field == "gender255") {
            p.nGender = ACS_GENDER_NONE;
        } else if (field == "gender7") {
            p.nGender = 7;
        } else if (field == "idtype") {
            p.nIdType = 42;
        } else if (field == "count") {
            p.nVisitorCount = -5;
        } else if (field == "interviewee") {
            // The other visitor is stored first, so the id does exist and is refused because it
            // belongs to a visitor. Its name lacks "Vivian", which keeps it out of the search
            // total checked below.
            CAcsPersonInfo other = visitor(QStringLiteral("Other"));
            QCOMPARE(m_svc->AcsAddPersonInfo(other), 0);
            p.uIntervieweeId = other.lPersonId;
        } else if (field == "narrowed") {
            // 4294976296 becomes 9000 here. The service must refuse it rather than store a link to
            // nobody.
            p.uIntervieweeId = qint64(quint32(m_liam));
        } else if (field == "major") {
            p.nMajorPicIndex = 5;
            major = 0;
        }
        // The preset id shows both outcomes: success replaces it with the new id, and a refusal
        // resets it to 0, so the caller cannot go on with a stale one.
        p.lPersonId = 77; // ignored on add
        QCOMPARE(m_svc->AcsAddPersonInfo(p), rc);
        std::list<CAcsPersonRegisterRecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond({{ACS_KEY_NAME, QStringLiteral("Vivian")}}), lst, total), 0);
        if (rc != 0) {
            QCOMPARE(p.lPersonId, qint64(0));
            QCOMPARE(total, 0u);
            return;
        }
        QVERIFY(p.lPersonId > kBig);
        QCOMPARE(total, 1u);
        QCOMPARE(lst.front().nPersonId, p.lPersonId);

        // Only the id is set on this fresh object, so the values compared below have to come from
        // the service.
        CAcsPersonInfo read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.strName, p.strName);
        QCOMPARE(read.nGender, p.nGender);
        QCOMPARE(read.nIdType, p.nIdType);
        QCOMPARE(read.strIdNumber, p.strIdNumber);
        QCOMPARE(read.strPhone, p.strPhone);
        QCOMPARE(read.nVisitorCount, p.nVisitorCount);
        QCOMPARE(read.strOrganization, p.strOrganization);
        QCOMPARE(read.uIntervieweeId, p.uIntervieweeId);
        QCOMPARE(read.strRemarks, p.strRemarks);
        QCOMPARE(read.strIntervieweeName, p.strIntervieweeName);
        QCOMPARE(read.strIntervieweeDept, p.strIntervieweeDept);
        QCOMPARE(read.nMajorPicIndex, major);
        QCOMPARE(read.listPictures.size(), p.listPictures.size());
        for (int i = 0; i < p.listPictures.size(); ++i) {
            QCOMPARE(read.listPictures.at(i).baData, p.listPictures.at(i).baData);
            QCOMPARE(read.listPictures.at(i).strFileName.isEmpty(), p.listPictures.at(i).strFileName.isEmpty());
            QCOMPARE(read.listPictures.at(i).strFileName, p.listPictures.at(i).strFileName.isNull() ? QString("") : p.listPictures.at(i).strFileName);
        }
    }

    // An edit replaces the stored record, photos included. The object passed in is the one
    // AcsAddPersonInfo filled with its id; without that id the service could not find the
    // registration.
    void modify()
    {
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        p.strPhone = "555";
        p.listPictures.removeFirst();
        // With a.jpg removed, b.jpg moves from position 1 to 0, and the major index has to follow
        // it.
        p.nMajorPicIndex = 0;
        QCOMPARE(m_svc->AcsModifyPersonInfo(p), 0);
        CAcsPersonInfo read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.strPhone, std::string("555"));
        QCOMPARE(read.listPictures.size(), 1);
        QCOMPARE(read.listPictures.first().baData, p.listPictures.first().baData);

        std::list<CAcsPersonRegisterRecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond({}), lst, total), 0);
        QCOMPARE(total, 1u); // modified, not added again

        CAcsPersonInfo bad = p;
        // The cut id names no one, so the edit must fail instead of reaching another person.
        bad.lPersonId = qint64(quint32(p.lPersonId));
        QCOMPARE(m_svc->AcsModifyPersonInfo(bad), int(SVC_ERR_NOT_FOUND));
        bad.lPersonId = m_liam; // an employee is not changed here
        QCOMPARE(m_svc->AcsModifyPersonInfo(bad), int(SVC_ERR_NOT_FOUND));
        bad = p;
        bad.strIdNumber.clear();
        QCOMPARE(m_svc->AcsModifyPersonInfo(bad), int(SVC_ERR_EMPTY_ID_NO));
        // read still carries the visitor's id, so this fetches the record again and shows that the
        // refused edit did not clear the stored number.
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.strIdNumber, p.strIdNumber);
    }

    void registrations_data()
    {
        // The expectations rest on the three people seeded in registrations(). An "e" occurs in
        // Cleo and Bea but not in Ann, and two conditions must both hold: Cleo also visits Mei but
        // has no "a" in her name, which leaves Ann. A percent sign is plain text, so it finds
        // nobody, while a key this search does not support is an error and not an empty result.
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all, newest first") << Items{} << 0 << QStringList{"Cleo", "Bea", "Ann"};
        QTest::newRow("name contains") << Items{{ACS_KEY_NAME, "e"}} << 0 << QStringList{"Cleo", "Bea"};
        QTest::newRow("person to visit") << Items{{ACS_KEY_INTERVIEWEE, "Liam"}} << 0 << QStringList{"Bea"};
        QTest::newRow("both") << Items{{ACS_KEY_NAME, "A"}, {ACS_KEY_INTERVIEWEE, "Mei"}} << 0 << QStringList{"Ann"};
        QTest::newRow("wildcard literal") << Items{{ACS_KEY_NAME, "%"}} << 0 << QStringList{};
        QTest::newRow("unknown key") << Items{{ACS_KEY_DOOR, "x"}} << int(SVC_ERR_INVALID_PARAM) << QStringList{};
    }
    void registrations()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(QStringList, names);
        const QList<QPair<QString, QString>> seed{{"Ann", "Mei Chen"}, {"Bea", "Liam Huang"}, {"Cleo", "Mei Chen"}};
        for (const auto& s : seed) {
            CAcsPersonInfo p = visitor(s.first);
            p.strIntervieweeName = s.second.toStdString();
            QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
            // Each registration gets its own minute, so the order "newest first" never depends on
            // how equal times are sorted.
            g_now += 60;
        }
        std::list<CAcsPersonRegisterRecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond(items), lst, total), rc);
        QStringList got;
        for (const CAcsPersonRegisterRecord& r : lst)
            got << QString::fromStdString(r.strName);
        QCOMPARE(got, names);
        // This holds for the refused search too: the names are empty there, and the total has to
        // be 0.
        QCOMPARE(total, unsigned(names.size()));
        // The export reads one row first for the total.
        if (rc == 0 && names.size() > 1) {
            // One row from offset 1 must be the second name, for instance Bea out of Cleo, Bea,
            // Ann, while the total still counts all matches and not just the page.
            QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond(items, 1, 1), lst, total), 0);
            QCOMPARE(total, unsigned(names.size()));
            QCOMPARE(lst.size(), size_t(1));
            QCOMPARE(QString::fromStdString(lst.front().strName), names.at(1));
        }
    }

    void persons_data()
    {
        // total counts all matches and rows only those on the page, so the empty name gives 40 and
        // 20.
        QTest::addColumn<QString>("name");
        QTest::addColumn<unsigned>("total");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::newRow("none") << "Nobody" << 0u << 0 << "";
        QTest::newRow("one") << "Liam" << 1u << 1 << "Liam Huang";
        QTest::newRow("two of one part") << "Zhou" << 2u << 2 << "Emil Zhou";
        QTest::newRow("more than a page") << "" << 40u << 20 << "Alice Wang";
    }
    void persons()
    {
        QFETCH(QString, name);
        QFETCH(unsigned, total);
        QFETCH(int, rows);
        QFETCH(QString, first);
        // This visitor shares the first name with the employee. The row "one" still expects a
        // single match, which proves that the person type condition keeps visitors out.
        CAcsPersonInfo guest = visitor(QStringLiteral("Liam Visitor"));
        QCOMPARE(m_svc->AcsAddPersonInfo(guest), 0);
        std::list<CAcsPersonBasicInfo> lst;
        unsigned got = 0;
        // The total comes before the list in this call, the reverse of the registration search.
        QCOMPARE(m_svc->AcsFindPersonList(cond({{ACS_KEY_PERSON_TYPE, "1"}, {ACS_KEY_PERSON_NAME, name}}), got, lst), 0);
        QCOMPARE(got, total);
        QCOMPARE(int(lst.size()), rows);
        if (rows > 0)
            QCOMPARE(QString::fromStdString(lst.front().strName), first);
        if (name == "Liam") {
            // The id here is above 32 bits, so the list must carry it in full for the caller to
            // use it as an interviewee id.
            QCOMPARE(lst.front().lPersonId, m_liam);
            QVERIFY(!lst.front().strDepartment.empty());
        }
    }

    // A document on the blacklist: no sign-in, no edit onto it, no
    // permission once it is listed; each refusal is a failed line with the
    // visitor's name. The type and number decide together.
    void blacklistedDocument_data()
    {
        // Step 0 registers with the listed number, step 1 edits a registration onto it, and step 2
        // lists the document after the visitor already has it. The column code is the log code
        // expected for the step.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("idType");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("code");
        QTest::newRow("sign in") << 0 << int(ACS_ID_PASSPORT) << int(SVC_ERR_BLACKLISTED) << 316;
        // The same number under another document type is accepted, and its log line carries the
        // same code with result 0.
        QTest::newRow("sign in, other document type") << 0 << int(ACS_ID_CARD) << 0 << 316;
        QTest::newRow("edit onto the number") << 1 << int(ACS_ID_PASSPORT) << int(SVC_ERR_BLACKLISTED) << 317;
        QTest::newRow("permission after listing") << 2 << int(ACS_ID_PASSPORT) << int(SVC_ERR_BLACKLISTED) << 318;
    }
    void blacklistedDocument()
    {
        QFETCH(int, step);
        QFETCH(int, idType);
        QFETCH(int, rc);
        QFETCH(int, code);
        CAcsPersonInfo p = visitor(QStringLiteral("Xavier Blocked"));
        p.nIdType = idType;
        // The blanks around the number are deliberate: it must still match the entry written
        // without them. The other steps begin with an unlisted number so that the registration
        // itself succeeds.
        p.strIdNumber = step == 0 ? " X1234567 " : "P7654321";
        CAcsBlackListInfo entry;
        entry.nIdType = ACS_ID_PASSPORT;
        entry.strIdNo = "X1234567";
        // In step 2 the entry has to wait, because the edit onto the number further down would
        // otherwise be refused before the permission is tried.
        if (step != 2)
            QCOMPARE(m_svc->AcsAddPersonBlackList(entry), 0);
        int result = 0;
        if (step == 0) {
            result = m_svc->AcsAddPersonInfo(p);
        } else {
            QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
            if (step == 1) {
                p.strIdNumber = "X1234567";
                result = m_svc->AcsModifyPersonInfo(p);
            } else {
                p.strIdNumber = "X1234567";
                QCOMPARE(m_svc->AcsModifyPersonInfo(p), 0);
                QCOMPARE(m_svc->AcsAddPersonBlackList(entry), 0);
                CAcsPersonPermissionInfo perm;
                perm.lPersonId = p.lPersonId;
                perm.uStartTime = kNow - 60;
                perm.uEndTime = kNow + 3600;
                perm.listGroups << CAcsPermissionGroup{m_lobbyGroup, QString()};
                result = m_svc->AcsSetPersonPermission(perm);
                // A refused permission must not start a delivery, so no door reports a state for
                // this visitor.
                QCOMPARE(states(p.lPersonId, m_lobbyGroup), QList<int>{});
            }
        }
        QCOMPARE(result, rc);
        unsigned count = 0;
        // The query has to run first, since LogGetElement reads from its result. The front line is
        // the newest one and must belong to the step just made; the search for states in step 2
        // adds no line that would push it down.
        QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
        std::list<CLogBean> lines;
        QCOMPARE(m_svc->LogGetElement(0, 1, lines), 0);
        QVERIFY(!lines.empty());
        QCOMPARE(lines.front().nLogCode, code);
        QCOMPARE(lines.front().nResult, rc);
        QCOMPARE(QString::fromStdString(lines.front().strParam1), QStringLiteral("Xavier Blocked"));
        // A second entry for the same document is refused with its own code.
        QCOMPARE(m_svc->AcsAddPersonBlackList(entry), int(SVC_ERR_ALREADY_BLACKLISTED));
    }

    // Follows one permission from storage through delivery to the passages it produces, moving
    // only g_now. The order matters: the states are read before, during and after the five seconds
    // that the delivery takes.
    void permissionsAndDelivery()
    {
        // Signed in an hour ago.
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        // The service stamps the registration with this earlier time, and the clock returns to
        // kNow before the permission is set, so delivery counts from kNow.
        g_now = kNow - 3600;
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        g_now = kNow;
        QCOMPARE(states(p.lPersonId, m_lobbyGroup), QList<int>{}); // no groups yet

        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.uStartTime = kNow - 3600;
        perm.uEndTime = kNow + 3600;
        perm.listGroups << CAcsPermissionGroup{m_lobbyGroup, QString()};
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), 0);

        CAcsPersonPermissionInfo read;
        QCOMPARE(m_svc->AcsGetPersonPermission(p.lPersonId, read), 0);
        QCOMPARE(read.lPersonId, p.lPersonId);
        QCOMPARE(read.uStartTime, perm.uStartTime);
        QCOMPARE(read.uEndTime, perm.uEndTime);
        QCOMPARE(read.listGroups.size(), 1);
        QCOMPARE(read.listGroups.first().lGroupId, m_lobbyGroup);
        // The request carried an empty group name, so the name read back was looked up by the
        // group's id.
        QCOMPARE(read.listGroups.first().strGroupName, QStringLiteral("Visit Lobby"));
        QCOMPARE(m_svc->AcsGetPersonPermission(qint64(quint32(p.lPersonId)), read), int(SVC_ERR_NOT_FOUND));

        unsigned total = 0;
        // The group's three doors each report 2 while the delivery runs. That holds through second
        // 4, and the outcome appears at second 5.
        QCOMPARE(states(p.lPersonId, m_lobbyGroup, &total), (QList<int>{2, 2, 2}));
        QCOMPARE(total, 3u);
        g_now += 4;
        QCOMPARE(states(p.lPersonId, m_lobbyGroup), (QList<int>{2, 2, 2}));
        g_now += 1;
        const QList<int> done = states(p.lPersonId, m_lobbyGroup);
        QCOMPARE(done.size(), 3);
        QCOMPARE(done.mid(0, 2), (QList<int>{0, 0}));
        // The third door sits on the offline controller, so it must end in some state other than
        // 0; which one is left open within the accepted values.
        QVERIFY(done.at(2) == 1 || (done.at(2) >= 4 && done.at(2) <= 18));
        QCOMPARE(states(p.lPersonId, m_lobbyGroup), done); // deterministic
        // A page of two rows shortens the list but not the total, which stays at 3.
        QCOMPARE(states(p.lPersonId, m_lobbyGroup, &total, 2), (QList<int>{0, 0}));
        QCOMPARE(total, 3u);
        // A group the visitor does not hold, and the narrowed group id.
        const qint64 other = addGroup(QStringLiteral("Other"), {kMain});
        // kMain belongs to the lobby group as well, so the visitor does have this door. The search
        // goes by group, though, and must return nothing for one the visitor was not given.
        QCOMPARE(states(p.lPersonId, other, &total), QList<int>{});
        QCOMPARE(total, 0u);
        QCOMPARE(states(p.lPersonId, qint64(quint32(m_lobbyGroup))), QList<int>{});

        // Passages of the validity so far.
        std::list<CAcsPersonInoutRrecord> passages;
        QCOMPARE(m_svc->AcsFindInoutRecord(cond({{ACS_KEY_NAME, "Vivian"}}), passages, total), 0);
        // One hour of the validity has passed, which gives a single passage, at the lobby door.
        QCOMPARE(total, 1u);
        QCOMPARE(passages.front().nPersonType, int(ACS_PERSON_VISITOR));
        QCOMPARE(passages.front().lDoorId, kLobby);
    }

    void badPermissions_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("rc");
        // The start stays at kNow: change 0 puts the end one second before it and change 1 exactly
        // on it. Both are refused, so a window must last at least one second.
        QTest::newRow("end before start") << 0 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("end equals start") << 1 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("no such group") << 2 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("an employee") << 3 << int(SVC_ERR_NOT_FOUND);
        // An empty group list is valid and takes away the groups the visitor had.
        QTest::newRow("no groups") << 4 << 0;
    }
    void badPermissions()
    {
        QFETCH(int, change);
        QFETCH(int, rc);
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        CAcsPersonPermissionInfo perm = lobbyMinute(p.lPersonId);
        // A valid permission with one group is stored first; without it, a refusal that wiped the
        // old groups would look the same as one that kept them.
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), 0);
        if (change == 0)
            perm.uEndTime = kNow - 1;
        else if (change == 1)
            perm.uEndTime = kNow;
        else if (change == 2)
            perm.listGroups << CAcsPermissionGroup{m_lobbyGroup + 100, QString()};
        else if (change == 3)
            perm.lPersonId = m_liam;
        else
            perm.listGroups.clear();
        // In the case of the unknown group the list still holds the good one too, so the request
        // is refused as a whole and not stored in part.
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), rc);
        CAcsPersonPermissionInfo read;
        QCOMPARE(m_svc->AcsGetPersonPermission(p.lPersonId, read), 0);
        QCOMPARE(read.listGroups.size(), rc == 0 ? 0 : 1); // a refusal changes nothing
    }

    // Another writer commits between the permission's checks and its write:
    // the write still begins and lands.
    void permissionBesideAnotherWriter()
    {
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        CAcsPersonPermissionInfo perm = lobbyMinute(p.lPersonId);
        // Stays -1 if the hook never runs, becomes 0 when the second writer added its group and 1
        // when that failed. Comparing with 0 later proves that the interleaving really took place.
        int nOther = -1;
        // disarmed also when the case fails before the write
        const auto disarm = qScopeGuard([] { svc_test::BeforeNextWriteTx(nullptr); });
        svc_test::BeforeNextWriteTx([&] {
            // on a connection of its own
            std::thread oWriter([&] { nOther = int(addGroup(QStringLiteral("Visit Hall"), {kMain}) > 0 ? 0 : 1); });
            // Waiting here means the other write is finished before the hook returns and the
            // permission's own write goes on. It also makes nOther ready to read in this thread.
            oWriter.join();
        });
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), 0);
        QCOMPARE(nOther, 0);
        CAcsPersonPermissionInfo read;
        QCOMPARE(m_svc->AcsGetPersonPermission(p.lPersonId, read), 0);
        QCOMPARE(read.listGroups.size(), 1);
        QCOMPARE(read.listGroups.front().lGroupId, m_lobbyGroup);
    }

    void signOut()
    {
        // Signed in yesterday, an hour before this time.
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        // That is 90000 seconds, or 25 hours, before kNow, so the validity spans yesterday's visit
        // and the start of today's.
        g_now = kNow - 86400 - 3600;
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        g_now = kNow;
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.uStartTime = kNow - 86400 - 3600;
        perm.uEndTime = kNow + 3600;
        perm.listGroups << CAcsPermissionGroup{m_lobbyGroup, QString()};
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), 0);
        std::list<CAcsPersonInoutRrecord> passages;
        unsigned before = 0;
        QCOMPARE(m_svc->AcsFindInoutRecord(cond({{ACS_KEY_NAME, "Vivian"}}), passages, before), 0);
        QCOMPARE(before, 3u); // yesterday in and out, today in

        // The batch mixes a cut id, an employee and the visitor. The call itself returns 0
        // although two entries fail, so a caller must look at the nResult of each entry.
        std::list<CBatchTaskResult> items(3);
        items.front().lId = qint64(quint32(p.lPersonId));
        std::next(items.begin())->lId = m_liam;
        items.back().lId = p.lPersonId;
        QCOMPARE(m_svc->AcsBatchDeletePerson(items), 0);
        QCOMPARE(items.front().nResult, int(SVC_ERR_NOT_FOUND));
        QCOMPARE(std::next(items.begin())->nResult, int(SVC_ERR_NOT_FOUND)); // employees stay
        QCOMPARE(items.back().nResult, 0);

        CAcsPersonInfo read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), int(SVC_ERR_NOT_FOUND));
        CAcsPermissionGroupInfo g;
        CAcsPersonPermissionInfo pr;
        // The permission goes with the person: asking for it now gives "not found" and not an
        // empty permission.
        QCOMPARE(m_svc->AcsGetPersonPermission(p.lPersonId, pr), int(SVC_ERR_NOT_FOUND));
        read.lPersonId = m_liam;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        std::list<CAcsPersonRegisterRecord> lst;
        // The starting value is not 0, so the search has to write the total for the check to pass.
        unsigned total = 9;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond({}), lst, total), 0);
        QCOMPARE(total, 0u);
        unsigned after = 0;
        QCOMPARE(m_svc->AcsFindInoutRecord(cond({{ACS_KEY_NAME, "Vivian"}}), passages, after), 0);
        // The passages outlive the visitor they belong to and still show the name, although the
        // person can no longer be read.
        QCOMPARE(after, before);
        QCOMPARE(QString::fromStdString(passages.front().strName), QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsGetPermissionGroupInfo(m_lobbyGroup, g), 0); // the group stays
    }

    void logWithoutPersonalData()
    {
        // Only the lines of this case (the demo site's visitors were signed out).
        auto visitorLines = [this] {
            // The empty filter takes in the whole log, and the query has to come before
            // LogGetElement. The lines arrive newest first, so prepending turns them into the
            // order of the actions.
            unsigned count = 0;
            m_svc->LogQueryElement("", &count);
            std::list<CLogBean> logs;
            m_svc->LogGetElement(0, 0, logs);
            QList<CLogBean> out;
            for (const CLogBean& b : logs) {
                if (b.nLogCode >= 316 && b.nLogCode <= 319)
                    out.prepend(b);
            }
            return out;
        };
        // Lines written earlier, such as the sign-outs from init, are counted here and skipped
        // later with mid(before).
        const int before = visitorLines().size();
        // Capture starts before the first call that handles the ID number and phone, so none of
        // their output is missed.
        svc_test::StartLogCapture();
        CAcsPersonInfo p = visitor(QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        QCOMPARE(m_svc->AcsModifyPersonInfo(p), 0);
        // No group is given; a permission without groups is accepted and still writes its log
        // line.
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.uStartTime = kNow;
        perm.uEndTime = kNow + 60;
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = p.lPersonId;
        QCOMPARE(m_svc->AcsBatchDeletePerson(items), 0);
        QList<int> codes;
        for (const CLogBean& b : visitorLines().mid(before)) {
            codes << b.nLogCode;
            QCOMPARE(QString::fromStdString(b.strParam1), QStringLiteral("Vivian Guest"));
            QVERIFY(!QString::fromStdString(b.strParam2).contains(QLatin1String("P1234567")));
        }
        // One line for each of the four calls, in their order: sign-in, edit, permission,
        // sign-out. A missing, doubled or swapped line fails here.
        QCOMPARE(codes, (QList<int>{316, 317, 318, 319}));
        for (const auto& l : svc_test::CapturedLog()) {
            QVERIFY2(!l.text.contains(QLatin1String("P1234567")), qPrintable(l.text));
            // The number is searched without its plus sign, so it is found whether or not the log
            // text kept the sign.
            QVERIFY2(!l.text.contains(QLatin1String("4930123")), qPrintable(l.text));
        }
        svc_test::StopLogCapture();
    }

    void rights()
    {
        // The registration is made with the admin's rights, so the refusals below concern a record
        // that exists and cannot come from a missing one.
        CAcsPersonInfo kept = visitor(QStringLiteral("Vivian Guest"));
        QCOMPARE(m_svc->AcsAddPersonInfo(kept), 0);
        // From here on the calls run with the operator's rights, and every visitor call, reading
        // as well as writing, must return the same refusal.
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        const int no = SVC_ERR_NO_PERMISSION;
        CAcsPersonInfo p = visitor(QStringLiteral("Other"));
        QCOMPARE(m_svc->AcsAddPersonInfo(p), no);
        QCOMPARE(m_svc->AcsModifyPersonInfo(kept), no);
        CAcsPersonInfo read;
        read.lPersonId = kept.lPersonId;
        QCOMPARE(m_svc->AcsGetPersonInfo(read), no);
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = kept.lPersonId;
        perm.uEndTime = 10;
        QCOMPARE(m_svc->AcsSetPersonPermission(perm), no);
        QCOMPARE(m_svc->AcsGetPersonPermission(kept.lPersonId, perm), no);
        std::list<CAcsPersonRegisterRecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindPersonRegisterRecord(cond({}), lst, total), no);
        std::list<CAcsPersonBasicInfo> persons;
        QCOMPARE(m_svc->AcsFindPersonList(cond({}), total, persons), no);
        std::list<CAcsVisitorPermissionStatus> st;
        QCOMPARE(m_svc->AcsSearchVisitorPermissionStatus(m_lobbyGroup, cond({}), st, total), no);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kept.lPersonId;
        QCOMPARE(m_svc->AcsBatchDeletePerson(items), no);
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        // Back as admin, the record is still there with its name, so neither the refused edit nor
        // the refused sign-out had an effect.
        QCOMPARE(m_svc->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.strName, kept.strName);
    }
};

// The generated main runs the private slots and pairs each one with the slot of the same name
// ending in _data. The moc file has to be included below it, because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(tst_AcsVisitors)
#include "tst_acs_visitors.moc"
