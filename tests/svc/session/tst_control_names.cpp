// Names the operator gives (users, roles, face and vehicle libraries,
// channel groups, visitors) are refused with 2 when they hold a control
// character (C0, DEL, C1, a line or paragraph separator, a bidi control);
// nothing is stored, the log names the field, and the same call with a clean
// name goes through. A user with such a name can neither be made nor log in.

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/face/beans_face.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/view/beans_view.h"

#include <QtTest>

namespace {

// The values travel through the test data as int and are cast back with Op(op), so no metatype has
// to be registered for the enum.
enum Op {
    AddUser,
    ModifyUser,
    AddRole,
    ModifyRole,
    AddFaceLib,
    EditFaceLib,
    AddVehicleLib,
    EditVehicleLib,
    RenameGroup,
    AddVisitor,
    ModifyVisitor,
};

// The rename test expects a group with this id on the demo site and makes none itself.
constexpr qint64 kGroup = 2;

QString withNul(const QString& before, const QString& after)
{
    // The NUL is joined in as a QChar because a plain C string would end at it.
    return before + QChar(0) + after;
}

// C0, DEL, C1, the line and paragraph separators and the bidi controls.
bool isControl(QChar ch)
{
    // Space, 0x20, is not counted as a control character, and the range from 0x7f to 0x9f takes in
    // DEL and C1 together. This test uses the function to build the clean name, not to judge the
    // library's answer.
    const ushort u = ch.unicode();
    return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029 || (u >= 0x202a && u <= 0x202e)
           || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

// Each row of refused() goes through run(), which carries out one operation with the given name
// and reports the names stored afterwards. It is called twice, first with the bad name and then
// with a cleaned one, so a refusal for some other reason would show in the second call.
class tst_ControlNames : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        // The operations run in an administrator's session. Log capture starts after the login, so
        // the captured lines belong to the test itself.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        svc_test::StartLogCapture();
    }
    void cleanup()
    {
        svc_test::StopLogCapture();
        LeaveDemoSite();
    }

    void refused_data();
    void refused();
    void controlUserCannotLogIn_data();
    void controlUserCannotLogIn();

private:
    // Runs op with name (a modify on a record made for it with a clean
    // name); its answer. stored: the names of that kind afterwards.
    int run(Op op, const QString& name, QStringList& stored);
    QStringList userNames();
    // Answers 0 when no user has the name; run() takes that as the sign that the record must still
    // be made.
    qint64 userId(const QString& name);
};

void tst_ControlNames::refused_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    // "field" is the member name that the log line must contain, spelled as in the bean: face
    // libraries use m_strLibName, vehicle libraries strLibName.
    const struct
    {
        Op op;
        const char* tag;
        const char* field;
    } ops[] = {
        {AddUser, "user add", "strUserName"},         {ModifyUser, "user modify", "strUserName"},
        {AddRole, "role add", "strRoleName"},         {ModifyRole, "role modify", "strRoleName"},
        {AddFaceLib, "face lib add", "m_strLibName"}, {EditFaceLib, "face lib edit", "m_strLibName"},
        {AddVehicleLib, "vehicle lib add", "strLibName"}, {EditVehicleLib, "vehicle lib edit", "strLibName"},
        {RenameGroup, "channel group rename", "strName"}, {AddVisitor, "visitor add", "strName"},
        {ModifyVisitor, "visitor modify", "strName"},
    };
    const struct
    {
        const char* tag;
        QString name;
    } names[] = {
        {"single NUL", QString(QChar(0))},
        {"NUL inside", withNul(QStringLiteral("Ab"), QStringLiteral("cd"))},
        {"escape sequence", QStringLiteral("a\x01\x02\x1b[31m")},
        {"tab inside", QStringLiteral("Gate\tWest")},
        {"delete", QStringLiteral("Gate\x7f")},
        {"C1 control", QStringLiteral("Gate") + QChar(0x9b) + QStringLiteral("2J")},
        {"CR LF inside", QStringLiteral("Gate\r\nWest")},
        {"line separator", QStringLiteral("Gate") + QChar(0x2028) + QStringLiteral("West")},
        {"right-to-left override", QStringLiteral("Gate") + QChar(0x202e) + QStringLiteral("West")},
    };
    // Every operation is paired with every name: 11 operations and 9 names make 99 rows.
    for (const auto& o : ops) {
        for (const auto& n : names)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(o.tag), QLatin1String(n.tag))))
                << int(o.op) << QString::fromLatin1(o.field) << n.name;
    }
}

void tst_ControlNames::refused()
{
    QFETCH(int, op);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QStringList stored;
    // run() answers -1 when it cannot prepare its record, which matches neither the refusal
    // expected here nor the 0 expected below, so a failed preparation fails the test.
    QCOMPARE(run(Op(op), name, stored), int(SVC_ERR_INVALID_PARAM));
    QVERIFY2(!stored.contains(name), qPrintable(stored.join(QLatin1Char(','))));
    // Catches a library that trims the name and stores what is left.
    QVERIFY(!stored.contains(name.trimmed()));
    bool named = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog())
        named = named || line.text.contains(QStringLiteral("Invalid %1").arg(field));
    QVERIFY(named);
    // The same call with the control characters left out goes through.
    QString clean;
    // Each control character becomes an "x" instead of being dropped. "Gate", CR, LF, "West" turns
    // into "GatexxWest", and the single NUL into "x" and not into an empty name, which could be
    // refused for being empty.
    for (const QChar ch : name)
        clean += isControl(ch) ? QChar('x') : ch;
    QCOMPARE(run(Op(op), clean, stored), 0);
    QVERIFY2(stored.contains(clean), qPrintable(stored.join(QLatin1Char(','))));
}

void tst_ControlNames::controlUserCannotLogIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("NUL") << QString(QChar(0));
    QTest::newRow("line separator") << QStringLiteral("ab") + QChar(0x2028) + QStringLiteral("cd");
    QTest::newRow("pop directional isolate") << QStringLiteral("ab") + QChar(0x2069);
}

void tst_ControlNames::controlUserCannotLogIn()
{
    QFETCH(QString, name);
    CUserBean u;
    // A std::string carries its length, so a NUL in the name survives the conversion.
    u.strUserName = name.toStdString();
    u.nUserLevel = 2;
    u.nRoleId = 2;
    u.strPassword = "Nul_Pass123";
    QCOMPARE(m_svc->UserAddElement(u), int(SVC_ERR_INVALID_PARAM));
    // Ends the administrator's session from init(), so that the logins below start with nobody
    // logged in.
    QCOMPARE(m_svc->SessionLogout(), 0);
    // c_str() is read up to the first NUL, so the NUL row logs in here with an empty name. The
    // SessionLogin call below passes the std::string itself, with the NUL still in it.
    QVERIFY(demo_service::Login(u.strUserName.c_str(), "Nul_Pass123") != 0);
    QVERIFY(m_svc->SessionLogin("127.0.0.1", 9000, u.strUserName, "Nul_Pass123", LOGIN_FORM_SERVER, std::string())
            != 0);
}

QStringList tst_ControlNames::userNames()
{
    std::list<CUserBean> users;
    m_svc->UserGetList(users);
    QStringList out;
    for (const CUserBean& u : users)
        out << QString::fromStdString(u.strUserName);
    return out;
}

qint64 tst_ControlNames::userId(const QString& name)
{
    std::list<CUserBean> users;
    m_svc->UserGetList(users);
    for (const CUserBean& u : users) {
        if (QString::fromStdString(u.strUserName) == name)
            return u.lUserId;
    }
    return 0;
}

int tst_ControlNames::run(Op op, const QString& name, QStringList& stored)
{
    // refused() passes the same list to both calls, so names from the first must not remain.
    stored.clear();
    switch (op) {
    case AddUser:
    case ModifyUser: {
        CUserBean u;
        u.nUserLevel = 2;
        u.nRoleId = 2;
        u.strPassword = "Name_Pass123";
        if (op == ModifyUser) {
            // The user is made once. After the refused rename it is still called "renamed", so the
            // second call in a row finds it and uses it again.
            if (userId(QStringLiteral("renamed")) == 0) {
                u.strUserName = "renamed";
                if (m_svc->UserAddElement(u) != 0)
                    return -1;
            }
            // Loads the stored record, with its id, over the one filled in above, so that the
            // modify changes nothing but the name.
            if (m_svc->UserGetElement(userId(QStringLiteral("renamed")), u) != 0)
                return -1;
        }
        u.strUserName = name.toStdString();
        const int rc = op == AddUser ? m_svc->UserAddElement(u) : m_svc->UserModifyElement(u);
        stored = userNames();
        // A refused rename must leave the old name in place. If it is gone, this text joins the
        // list that refused() prints when a check on it fails.
        if (op == ModifyUser && rc != 0 && !stored.contains(QStringLiteral("renamed")))
            stored << QStringLiteral("(the user lost its name)");
        return rc;
    }
    case AddRole:
    case ModifyRole: {
        // Reads the roles afresh at each call: once to find the record to rename and once after
        // the operation to report what is stored.
        auto roles = [this] {
            std::list<CRoleBean> lst;
            m_svc->getRoleList(lst);
            return lst;
        };
        CRoleBean r;
        if (op == ModifyRole) {
            for (const CRoleBean& known : roles()) {
                if (known.strRoleName == QLatin1String("Renamed role"))
                    r = known;
            }
            // An id of 0 means that the loop found no such role. On the second call it finds the
            // one left by the refused rename, and r then carries its id into the modify.
            if (r.nRoleId == 0) {
                r.strRoleName = QStringLiteral("Renamed role");
                if (m_svc->addRoleElement(r) != 0)
                    return -1;
            }
        }
        r.strRoleName = name;
        // Both operations go through the same r: for an add it holds nothing but the name, for a
        // modify it is the known role with its name replaced.
        const int rc = op == AddRole ? m_svc->addRoleElement(r) : m_svc->modifyRoleElement(r);
        for (const CRoleBean& known : roles())
            stored << known.strRoleName;
        return rc;
    }
    case AddFaceLib:
    case EditFaceLib: {
        auto libs = [this] {
            std::list<CFaceLibInfo> lst;
            m_svc->FaceGetAllLib(lst);
            return lst;
        };
        CFaceLibInfo lib;
        // Works as for roles, with m_lLibId 0 meaning that the library has yet to be made.
        if (op == EditFaceLib) {
            for (const CFaceLibInfo& known : libs()) {
                if (known.m_strLibName == QLatin1String("Renamed lib"))
                    lib = known;
            }
            if (lib.m_lLibId == 0) {
                lib.m_strLibName = QStringLiteral("Renamed lib");
                if (m_svc->FaceAddLib(lib) != 0)
                    return -1;
            }
        }
        lib.m_strLibName = name;
        const int rc = op == AddFaceLib ? m_svc->FaceAddLib(lib) : m_svc->FaceEditLib(lib);
        for (const CFaceLibInfo& known : libs())
            stored << known.m_strLibName;
        return rc;
    }
    case AddVehicleLib:
    case EditVehicleLib: {
        auto libs = [this] {
            std::list<CVehicleLibInfo> lst;
            m_svc->VehicleGetAllLib(lst);
            return lst;
        };
        CVehicleLibInfo lib;
        // The same steps again, but this bean keeps its name as a std::string. The conversions
        // both ways keep an embedded NUL, so the comparison in refused() sees the full name.
        if (op == EditVehicleLib) {
            for (const CVehicleLibInfo& known : libs()) {
                if (known.strLibName == "Renamed lib")
                    lib = known;
            }
            if (lib.lLibId == 0) {
                lib.strLibName = "Renamed lib";
                if (m_svc->VehicleAddLib(lib) != 0)
                    return -1;
            }
        }
        lib.strLibName = name.toStdString();
        const int rc = op == AddVehicleLib ? m_svc->VehicleAddLib(lib) : m_svc->VehicleEditLib(lib);
        for (const CVehicleLibInfo& known : libs())
            stored << QString::fromStdString(known.strLibName);
        return rc;
    }
    case RenameGroup: {
        CGroupBean group;
        // The group is read in full and written back with a new name, so its other fields go
        // through unchanged.
        if (m_svc->GroupGetElement(kGroup, group) != 0)
            return -1;
        group.strName = name.toStdString();
        const int rc = m_svc->GroupModifyElement(group);
        // Read back from the library instead of taken from group, which holds the name that was
        // asked for even when it was refused.
        CGroupBean back;
        m_svc->GroupGetElement(kGroup, back);
        stored << QString::fromStdString(back.strName);
        return rc;
    }
    case AddVisitor:
    case ModifyVisitor: {
        CAcsPersonInfo p;
        p.nIdType = ACS_ID_PASSPORT;
        p.strIdNumber = "P2223334";
        // A visitor is made anew at each call, so there is no search for one left by an earlier
        // call.
        if (op == ModifyVisitor) {
            p.strName = "Renamed Guest";
            if (m_svc->AcsAddPersonInfo(p) != 0)
                return -1;
        }
        p.strName = name.toStdString();
        const int rc = op == AddVisitor ? m_svc->AcsAddPersonInfo(p) : m_svc->AcsModifyPersonInfo(p);
        // Visitors are looked up by id and not listed. A refused add leaves the id at 0 and so no
        // names to report, while the clean add must have filled in lPersonId for its name to be
        // found.
        if (p.lPersonId != 0) {
            CAcsPersonInfo back;
            // The record passed in names the person by its id and receives the stored data, so the
            // name reported is the library's and not the one in p.
            back.lPersonId = p.lPersonId;
            if (m_svc->AcsGetPersonInfo(back) == 0)
                stored << QString::fromStdString(back.strName);
        }
        return rc;
    }
    }
    // Reached only with a value outside the enum, since every case above returns.
    return -1;
}

QTEST_GUILESS_MAIN(tst_ControlNames)
#include "tst_control_names.moc"
