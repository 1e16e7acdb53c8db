// Every call that stores a name (devices, channels, groups, walls, scenes,
// plans, views, sequences, maps, presets, tags, alarm plans and tasks,
// templates, members, attributes, tasks, permission groups, login and cloud
// devices) refuses one that holds a control character (C0, DEL, C1, the line
// and paragraph separators, the bidi controls) with 2: nothing is stored and
// the log names the field, while the same call with a clean name goes
// through. Face ID numbers take the visitors' rule; a site file with such a
// name or ID number is refused whole.

#include "tests/control_chars.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/beans.h"
#include "svc/resultcode.h"
#include "svc/site/sitefile.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/face/face_portrait.h"
#include "svc/face/face_testseam.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>

namespace {

// Puts names with control characters through the calls listed in kCalls, on a demo site that is
// started once for the whole class. initTestCase() makes the records that changing calls need and
// keeps their ids; run() turns an Op and a name into the service call; refused() reads the target
// column over a connection of its own before and after the call and searches the captured log.
// faceIdNumber() and siteFileRefusedWhole() also edit a copy of the demo site's JSON and pass it
// to CSiteFile::Validate. Records persist between data rows, so what one row stores is there for
// the next.
constexpr N_TIME_T kNow = 1767225600;                 // 2026-01-01 00:00 UTC
const CHN_ID kEntranceA = MakeChnId(1, 101);          // "A Entrance" of "NVR Building A"
const CHN_ID kPtz = MakeChnId(1, 201);                // "Lobby PTZ", presets 1, 2, 10
const CHN_ID kMainDoor = MakeChnId(1, 601);           // a door of the access controller
constexpr DEV_ID kNvrA = 101;
constexpr DEV_ID kNvrB = 102;                         // alarm inputs
constexpr WALL_ID kMainWall = 1;
constexpr WALL_ID kRxcWall = 2;
constexpr DEV_ID kDecoder = 301;
constexpr qint64 kFaceRoot = 1;
// Above 2147483647, so the id does not fit a signed 32-bit integer.
constexpr qint64 kFaceTaskVip = 2147484003;
constexpr qint64 kDock = 7700000004;                  // a cloud device of the demo account
const char* const kCloudAccount = "demo@cloud.example";

// Member ids count on from a base above 2^32 (4294967296): FaceMember(2) is 4294967402, which a
// 32-bit id would cut short.
constexpr qint64 FaceMember(int n)
{
    return 4294967400LL + n;
}

// The calls, each with what it stores its name in and the field it logs.
enum Op {
    // A new call needs an entry here, a row in kCalls and a case in run(). Without the case run()
    // answers -1, which matches neither expected result, and the row fails.
    AddDevice,
    ModifyDevice,
    ModifyChannel,
    AddChannelGroup,
    AddOrg,
    ModifyOrg,
    AddLoginDevice,
    ModifyLoginDevice,
    AddCloudDevice,
    RenameCloudDevice,
    AddWall,
    EditWall,
    AddScene,
    RenameScene,
    AddScenePlan,
    ModifyScenePlan,
    AddViewPlan,
    ModifyViewPlan,
    AddView,
    ModifyView,
    AddPatrol,
    ModifyPatrol,
    AddWallPicture,
    EditWallPicture,
    AddMap,
    ModifyMap,
    AddMapPicture,
    SetPreset,
    AddCruise,
    ModifyCruise,
    RecordRoute,
    AddTag,
    RenameTag,
    AddAlarmPlan,
    ModifyAlarmPlan,
    AddAlarmTask,
    ModifyAlarmTask,
    SetAlarmInput,
    ModifyTemplate,
    AddFaceMember,
    EditFaceMember,
    EditFaceAttribute,
    InitFaceAttribute,
    AddFaceTask,
    ModifyFaceTask,
    AddVehicleTask,
    ModifyVehicleTask,
    AddPermissionGroup,
    ModifyPermissionGroup,
};

// One row of kCalls: op picks the case in run(), table and column say where refused() looks for
// the name, and field is the word it expects in the log line.
struct Call
{
    Op op;
    // Joined with the tag of the hostile name to form the title of the data row, so it should
    // differ from call to call.
    const char* tag;
    const char* table;
    const char* column;
    const char* field;
    bool cString;       // the name travels as a C string: it cannot carry a NUL
};

// Several calls share a table: scene plans and view plans both go to seq_plans, and an add and its
// modify usually look at the same column. The cloud device rename is the one call that takes a C
// string, and its name is stored as an alias in a table of its own.
const Call kCalls[] = {
    {AddDevice, "device add", "devices", "name", "strName", false},
    {ModifyDevice, "device modify", "devices", "name", "strName", false},
    {ModifyChannel, "channel modify", "channels", "name", "strName", false},
    {AddChannelGroup, "channel group add", "channel_groups", "name", "strName", false},
    {AddOrg, "organisation group add", "organisations", "name", "strName", false},
    {ModifyOrg, "organisation group modify", "organisations", "name", "strName", false},
    {AddLoginDevice, "login device add", "login_devices", "name", "strName", false},
    {ModifyLoginDevice, "login device modify", "login_devices", "name", "strName", false},
    {AddCloudDevice, "cloud device add", "mycloud_devices", "name", "strName", false},
    {RenameCloudDevice, "cloud device rename", "mycloud_local", "alias", "name", true},
    {AddWall, "wall add", "walls", "name", "strName", false},
    {EditWall, "wall edit", "walls", "name", "strName", false},
    {AddScene, "scene add", "wall_scenes", "name", "m_strName", false},
    {RenameScene, "scene rename", "wall_scenes", "name", "m_strName", false},
    {AddScenePlan, "scene plan add", "seq_plans", "name", "strPlanName", false},
    {ModifyScenePlan, "scene plan modify", "seq_plans", "name", "strPlanName", false},
    {AddViewPlan, "view plan add", "seq_plans", "name", "strPlanName", false},
    {ModifyViewPlan, "view plan modify", "seq_plans", "name", "strPlanName", false},
    {AddView, "view add", "views", "name", "strName", false},
    {ModifyView, "view modify", "views", "name", "strName", false},
    {AddPatrol, "sequence add", "patrols", "name", "strName", false},
    {ModifyPatrol, "sequence modify", "patrols", "name", "strName", false},
    {AddWallPicture, "wall picture add", "wall_pictures", "name", "strName", false},
    {EditWallPicture, "wall picture edit", "wall_pictures", "name", "strName", false},
    {AddMap, "map add", "emap_elements", "name", "strName", false},
    {ModifyMap, "map modify", "emap_elements", "name", "strName", false},
    {AddMapPicture, "map picture add", "emap_pictures", "name", "strName", false},
    {SetPreset, "preset set", "ptz_presets", "name", "strName", false},
    {AddCruise, "patrol route add", "ptz_cruises", "name", "strName", false},
    {ModifyCruise, "patrol route modify", "ptz_cruises", "name", "strName", false},
    {RecordRoute, "recorded patrol stop", "ptz_cruises", "name", "strName", false},
    {AddTag, "tag add", "rec_tags", "name", "strTagName", false},
    {RenameTag, "tag rename", "rec_tags", "name", "strTagName", false},
    {AddAlarmPlan, "alarm plan add", "alarm_plans", "name", "m_strName", false},
    {ModifyAlarmPlan, "alarm plan modify", "alarm_plans", "name", "m_strName", false},
    {AddAlarmTask, "alarm task add", "alarm_tasks", "name", "m_strName", false},
    {ModifyAlarmTask, "alarm task modify", "alarm_tasks", "name", "m_strName", false},
    {SetAlarmInput, "alarm input set", "alarm_input_cfg", "name", "strName", false},
    {ModifyTemplate, "template modify", "rec_templates", "name", "strTemplateName", false},
    {AddFaceMember, "face member add", "face_members", "name", "m_strName", false},
    {EditFaceMember, "face member edit", "face_members", "name", "m_strName", false},
    {EditFaceAttribute, "face attribute edit", "face_properties", "name", "m_strName", false},
    {InitFaceAttribute, "face attribute init", "face_properties", "name", "m_strName", false},
    {AddFaceTask, "face task add", "face_tasks", "name", "m_strTaskName", false},
    {ModifyFaceTask, "face task modify", "face_tasks", "name", "m_strTaskName", false},
    {AddVehicleTask, "vehicle task add", "vehicle_tasks", "name", "strTaskName", false},
    {ModifyVehicleTask, "vehicle task modify", "vehicle_tasks", "name", "strTaskName", false},
    {AddPermissionGroup, "permission group add", "acs_groups", "name", "strGroupName", false},
    {ModifyPermissionGroup, "permission group modify", "acs_groups", "name", "strGroupName", false},
};

// The character stands between two words, where trimming the ends of the name would not remove it.
QString around(QChar c)
{
    return QStringLiteral("Gate") + c + QStringLiteral("West");
}

struct Hostile
{
    const char* tag;
    QString name;
    // Marks the name that a C string would cut at the NUL: "Gate", NUL, "West" would arrive as
    // "Gate", which is a clean name.
    bool nul;
};

QList<Hostile> hostileNames()
{
    // The NUL comes from a QChar joined into the string, which keeps its full length, as
    // toStdString() does later. In "\x1b[31m" the bracket ends the hex escape; a hex digit in its
    // place would be read as part of the character.
    return {
        {"tab", around(QLatin1Char('\t')), false},
        {"escape", QStringLiteral("Gate\x1b[31mWest"), false},
        {"NUL", around(QChar(0)), true},
        {"CR LF", QStringLiteral("Gate\r\nWest"), false},
        {"delete", around(QChar(0x7f)), false},
        {"C1", around(QChar(0x9b)), false},
        {"line separator", around(QChar(0x2028)), false},
        {"right-to-left override", around(QChar(0x202e)), false},
    };
}

QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    img.fill(QColor(20, 90, 160));
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return data;
}

// The same body serves scene plans and view plans. The id is left alone: an add fills it in, and
// the modifying cases of run() set it themselves.
CPatrolPlanInfo planOf(const QString& name)
{
    CPatrolPlanInfo p;
    p.strPlanName = name.toStdString();
    p.nPlanMode = PLAN_MODE_INTERVAL;
    p.intervalInfo.nInterval = 60;
    p.intervalInfo.lstResId.push_back(1);
    return p;
}

CCruiseBean cruiseOf(int routeNo, const QString& name)
{
    CCruiseBean c;
    c.nRouteNo = routeNo;
    c.strName = name.toStdString();
    // Two stops, index 0 at preset 1 and index 1 at preset 2, both presets that kPtz has.
    for (int i = 0; i < 2; ++i) {
        CTrackBean t;
        t.nIndex = i;
        t.nPresetNo = i + 1;
        t.nPauseTime = 10;
        c.lstTrack.push_back(t);
    }
    return c;
}

CFaceTaskInfo faceTaskOf(const QString& name)
{
    CFaceTaskInfo t;
    t.m_nStatus = 1;
    t.m_strTaskName = name.toStdString();
    // The span encloses the fixed clock: 978307200 < 1767225600 < 2114380799.
    t.m_nStartTime = 978307200;
    t.m_nEndTime = 2114380799;
    t.m_mapFace[FaceMember(1)] = std::string();
    t.m_listDevId = {kNvrA};
    return t;
}

CVehicleTaskInfo vehicleTaskOf(const QString& name)
{
    CVehicleTaskInfo t;
    t.strTaskName = name.toStdString();
    t.nStartTime = 978307200;
    t.nEndTime = 2114380799;
    t.nMonitorReason = 4;
    t.lLibId = 1;
    return t;
}

// Everything but the name and the ID number is fixed, so a different answer for two persons made
// here comes from one of those two.
CFaceInfo personOf(const QString& name, const QString& idNo)
{
    CFaceInfo f;
    f.m_strName = name.toStdString();
    f.m_strIdNo = idNo.toStdString();
    f.m_nGender = 1;
    f.m_nIdType = 99;
    f.m_strPicName = QStringLiteral("person.jpg");
    // The portrait is rendered in memory; no file called person.jpg is read here.
    f.m_byPicData = FacePortrait::Render(7, 1, 1);
    return f;
}

using test_text::HasControl;

} // namespace

// QObject comes first among the bases, as moc requires. The fixture supplies the service, m_svc,
// and the folder with its database, m_dir.
class tst_StoredNames : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refused_data();
    void refused();
    void faceIdNumber_data();
    void faceIdNumber();
    void siteFileRefusedWhole_data();
    void siteFileRefusedWhole();

private:
    // Runs the call with name; its answer.
    int run(Op op, const QString& name);
    // The texts of table.column as stored.
    QStringList stored(const char* table, const char* column);
    // A counter for addresses and numbers no two calls share.
    int next() { return ++m_serial; }

    // Goes up over all data rows and is never set back, so a number is not handed out twice in a
    // run.
    int m_serial = 0;
    QString m_picture;      // a map picture file
    // This id and the ones below are filled once by initTestCase(). The modifying rows rename
    // these records but do not remove them, so the ids hold for all rows.
    qint64 m_device = 0;
    qint64 m_org = 0;
    qint64 m_loginDevice = 0;
    qint64 m_scene = 0;
    qint64 m_scenePlan = 0;
    qint64 m_viewPlan = 0;
    qint64 m_view = 0;
    qint64 m_patrol = 0;
    qint64 m_wallPicture = 0;
    qint64 m_map = 0;
    qint64 m_mapPicture = 0;
    // Tags are named by a text id, unlike the numeric ids around it.
    std::string m_tag;
    qint64 m_alarmPlan = 0;
    qint64 m_alarmTask = 0;
    qint64 m_vehicleTask = 0;
    qint64 m_permissionGroup = 0;
};

void tst_StoredNames::initTestCase()
{
    // Set before the service starts, so that it runs under the fixed time from its first start on.
    svc_test::SetClock([] { return kNow; });
    svc_test::SetMyCloudDelays(0, 0);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    // One attribute the installation lacks, for its initialisation.
    m_svc->CleanupService();
    {
        // The row is deleted between a stop and a start of the service, so the running service
        // cannot hold an older copy of it.
        const QString connection = QStringLiteral("stored_names_prep");
        {
            // The inner braces end the query and the handle before removeDatabase(), which must
            // not find the connection in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // 5 is also the id that run() gives to InitFaceAttribute; the two have to stay the
            // same.
            QVERIFY(q.exec(QStringLiteral("DELETE FROM face_properties WHERE id = 5")));
        }
        QSqlDatabase::removeDatabase(connection);
    }
    QCOMPARE(m_svc->StartupService(), 0);
    // The logins follow the second start, so they belong to the service run that the tests use.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    QCOMPARE(m_svc->MyCloudLogin(kCloudAccount, "Cloud@123"), 0);

    // The records the changing calls change, each with a clean name.
    CDeviceBean dev;
    dev.strName = "Names Device";
    dev.strIp = "192.0.2.200";
    dev.nPort = 80;
    dev.strUser = "admin";
    dev.strPassword = "Secret#1";
    dev.nDevType = 2;
    std::list<CDeviceBean> devs{dev};
    QCOMPARE(m_svc->DevAddElement(devs), 0);
    // The new id is written into the list's element. dev was copied into the list, so it does not
    // receive it.
    m_device = devs.front().lDevId;
    COrgBean org;
    org.nOrgType = ORG_TYPE_CHANNEL_GROUP;
    org.strName = "Names Group";
    QCOMPARE(m_svc->AddOrgInfo(org), 0);
    m_org = org.lOrgId;
    CDeviceBean login;
    login.strName = "Names Decoder";
    // ModifyLoginDevice sends this address and the same port, user and password again, so the name
    // is all that changes.
    login.strIp = "192.168.21.1";
    login.nPort = 80;
    login.nDevSubType = DEV_SUBTYPE_DECODER;
    login.strUser = "admin";
    login.strPassword = "Dec@5678";
    login.nFullMode = 1;
    QCOMPARE(m_svc->AddLoginDev(login), 0);
    m_loginDevice = login.lDevId;
    CVideoWallSceneInfo scene;
    scene.m_strName = "Names Scene";
    QCOMPARE(m_svc->VideoWallAddScene(kMainWall, scene), 0);
    m_scene = scene.m_lSceneId;
    CPatrolPlanInfo plan = planOf(QStringLiteral("Names Scene Plan"));
    QCOMPARE(m_svc->ScenePlanAddElement(kMainWall, plan), 0);
    m_scenePlan = plan.lPlanId;
    // Assigned a new plan, so the id of the scene plan is not carried over into the view plan.
    plan = planOf(QStringLiteral("Names View Plan"));
    QCOMPARE(m_svc->ViewPlanAddElement(plan), 0);
    m_viewPlan = plan.lPlanId;
    CViewBean view;
    view.strName = "Names View";
    view.nKind = VIEW_KIND_CUSTOM;
    view.nLayout = VLAYOUT_4;
    QCOMPARE(m_svc->ViewAddElement(view), 0);
    m_view = view.lViewId;
    CPatrolBean patrol;
    patrol.strName = "Names Sequence";
    patrol.nInterval = 20;
    patrol.bEnable = 1;
    QCOMPARE(m_svc->PatrolAddElement(patrol), 0);
    m_patrol = patrol.lId;
    CVideoWallBaseMapStatus picture;
    picture.strName = QStringLiteral("Names Picture");
    picture.rcArea = QRectF(0, 0, 100, 100);
    picture.oImageData = jpeg(800, 600);
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, picture), 0);
    m_wallPicture = picture.lId;
    // The file stays for the whole class: AddMapPicture passes the same path in each of its rows.
    m_picture = m_dir->filePath(QStringLiteral("map.jpg"));
    QVERIFY(QImage(800, 600, QImage::Format_RGB32).save(m_picture, "JPG"));
    CEmapPic pic;
    pic.strName = QStringLiteral("Names Map Picture");
    pic.strPath = m_picture;
    pic.nType = PIC_TYPE_MAP;
    QCOMPARE(m_svc->PicAddElement(pic), 0);
    m_mapPicture = pic.lId;
    CEmapPointBean map;
    map.strName = "Names Map";
    map.bMap = 1;
    // The map links to the picture, so the picture has to be added first.
    map.lLinkId = m_mapPicture;
    QCOMPARE(m_svc->EmapAddElement(map), 0);
    m_map = map.lId;
    // Route 6 is the one ModifyCruise changes; AddCruise uses route 5, so the two do not meet.
    CCruiseBean cruise = cruiseOf(6, QStringLiteral("Names Route"));
    QCOMPARE(m_svc->PtzAddCruise(kPtz, cruise), 0);
    CPlaybackTagInfo tag;
    tag.lChnId = kEntranceA;
    // An hour before the fixed time; AddTag uses half an hour before it, so the tags lie at
    // different times.
    tag.lTagTime = kNow - 3600;
    tag.strTagName = "Names Tag";
    // The id of the new tag comes back through the last argument.
    QCOMPARE(m_svc->AvAddChnTag(tag, RECSRC_CENTER, m_tag), 0);
    CAlarmPlanBean alarmPlan;
    alarmPlan.m_strName = "Names Alarm Plan";
    alarmPlan.m_lTemplateId = 1;
    QCOMPARE(m_svc->AlarmAddPlan(alarmPlan), 0);
    // The id is looked up by name in the list of plans, so no other plan of the site may have this
    // name: with two matches the later one would be taken.
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
    for (const CAlarmPlanInfo& p : plans) {
        if (p.m_strName == "Names Alarm Plan")
            m_alarmPlan = p.m_lPlanId;
    }
    // Catches a plan that was added but is not in the list; with id 0 the modify rows would fail
    // far from the cause.
    QVERIFY(m_alarmPlan > 0);
    CVideoWallScene task;
    // Goes with a new task; run() passes the same value for AddAlarmTask.
    task.m_lSceneId = -1;
    task.m_lWallId = kMainWall;
    task.m_strName = "Names Alarm Task";
    QCOMPARE(m_svc->AlarmAddTask(task), 0);
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(m_svc->AlarmGetAllTasks(tasks), 0);
    // Found by name like the alarm plan: the list holds another type than the one the add takes.
    for (const CVideoWallSceneInfo& t : tasks) {
        if (t.m_strName == "Names Alarm Task")
            m_alarmTask = t.m_lSceneId;
    }
    QVERIFY(m_alarmTask > 0);
    CVehicleTaskInfo vehicleTask = vehicleTaskOf(QStringLiteral("Names Vehicle Task"));
    QCOMPARE(m_svc->VehicleAddTaskInfo(vehicleTask), 0);
    // Called after each task call that succeeds, here as in run(), before anything else is asked
    // of the service.
    QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
    m_vehicleTask = vehicleTask.lTaskId;
    CAcsPermissionGroupInfo group;
    group.strGroupName = QStringLiteral("Names Permission Group");
    group.uTemplateId = 1;
    group.lstChnId = {kMainDoor};
    QCOMPARE(m_svc->AcsAddPermissionGroup(group), 0);
    m_permissionGroup = group.lGroupId;
}

void tst_StoredNames::cleanupTestCase()
{
    // Comes first, so that the service is left while the fixed clock is still set.
    LeaveDemoSite();
    svc_test::SetMyCloudDelays(-1, -1);
    svc_test::SetClock(nullptr);
}

void tst_StoredNames::init()
{
    // Qt Test calls init() before each data row, so the capture is started for every single call
    // and not once for the whole function.
    svc_test::StartLogCapture();
}

void tst_StoredNames::cleanup()
{
    svc_test::StopLogCapture();
}

// Opens a connection for each reading and drops it again, so it sees what is in the file at that
// moment and not what the service holds in memory. The query has no order; refused() depends on
// membership and size alone.
QStringList tst_StoredNames::stored(const char* table, const char* column)
{
    const QString connection = QStringLiteral("stored_names_read");
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
        // Read-only, so looking at the table cannot change the file the service works on.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // SQL cannot bind table and column names as values, so they go into the text; they
            // come from kCalls and from literals in this class.
            if (q.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)))) {
                while (q.next())
                    out << q.value(0).toString();
            } else {
                // A failed query gives one marker text and a failed open gives an empty list.
                // Neither holds the expected name, so the clean row of a call also shows that its
                // table and column can be read.
                out << QStringLiteral("(unreadable)");
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
}

void tst_StoredNames::refused_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clean");
    int n = 0;
    for (const Call& c : kCalls) {
        for (const Hostile& h : hostileNames()) {
            // Cut at the NUL, the name would reach the call as the clean "Gate" and rightly be
            // accepted, so there is nothing to refuse.
            if (h.nul && c.cString)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.tag), QLatin1String(h.tag))))
                << int(c.op) << QString::fromLatin1(c.table) << QString::fromLatin1(c.column)
                << QString::fromLatin1(c.field) << h.name << false;
        }
        // The clean row follows the hostile ones and shows that the call works with the same
        // arguments, so the refusals are owed to the name. The number keeps the names apart:
        // device add stores "Clean 1" and device modify "Clean 2", so the modify cannot pass on
        // the text the add left in the same column.
        QTest::newRow(qPrintable(QStringLiteral("%1, clean").arg(QLatin1String(c.tag))))
            << int(c.op) << QString::fromLatin1(c.table) << QString::fromLatin1(c.column)
            << QString::fromLatin1(c.field) << QStringLiteral("Clean %1").arg(++n) << true;
    }
}

void tst_StoredNames::refused()
{
    QFETCH(int, op);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(bool, clean);
    // Kept as variables so that the character pointers taken from them stay valid for both
    // readings.
    const QByteArray t = table.toLatin1(), c = column.toLatin1();
    const QStringList before = stored(t.constData(), c.constData());
    const int rc = run(Op(op), name);
    const QStringList after = stored(t.constData(), c.constData());
    if (clean) {
        QCOMPARE(rc, 0);
        // Membership is checked and not the size: an add makes one text more, while a modify
        // replaces one.
        QVERIFY2(after.contains(name), qPrintable(after.join(QLatin1Char('|'))));
        return;
    }
    QCOMPARE(rc, int(SVC_ERR_INVALID_PARAM));
    // A text with a control character is accepted only if it was there before the call. The
    // failure message is percent-encoded, so that the character shows in the output and does not
    // act on the terminal.
    for (const QString& s : after)
        QVERIFY2(!HasControl(s) || before.contains(s), s.toUtf8().toPercentEncoding().constData());
    // Catches an add that stored the name with the character taken out: the loop above would
    // accept that text, but there would be one more of them.
    QCOMPARE(after.size(), before.size());
    // One line that names the field is enough; the call may log other lines around it.
    bool named = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog())
        named = named || line.text.contains(QStringLiteral("Invalid %1: a control character").arg(field));
    QVERIFY(named);
}

// Besides the service's own answers, -1 says that something the case needs could not be read or
// finished, and -2 that the recording is in the wrong state. Neither is a result refused()
// expects, so such a row fails.
int tst_StoredNames::run(Op op, const QString& name)
{
    // For the beans that hold a std::string; those that hold a QString take name itself. The
    // conversion gives UTF-8 and keeps a NUL inside.
    const std::string text = name.toStdString();
    switch (op) {
    case AddDevice: {
        CDeviceBean dev;
        dev.strName = text;
        // A new address for each call, so an address already in use cannot decide the answer in
        // place of the name. The counter has to stay below 200, which is the address of the device
        // made in initTestCase().
        dev.strIp = QStringLiteral("192.0.2.%1").arg(next()).toStdString();
        dev.nPort = 80;
        dev.strUser = "admin";
        dev.strPassword = "Secret#1";
        dev.nDevType = 2;
        std::list<CDeviceBean> lst{dev};
        return m_svc->DevAddElement(lst);
    }
    case ModifyDevice: {
        CDeviceBean dev;
        // Reads the stored device, changes its name and sends it back, so the other fields are
        // ones the service already holds and the name alone can be refused.
        if (m_svc->DevGetElement(m_device, dev) != 0)
            return -1;
        dev.strName = text;
        return m_svc->DevModifyElement(dev);
    }
    case ModifyChannel: {
        CChannelBean chn;
        if (m_svc->GetChnInfo(kEntranceA, chn) != 0)
            return -1;
        // The other fields go back as they were read.
        chn.strName = text;
        return m_svc->ModifyChnInfo(chn);
    }
    case AddChannelGroup: {
        CGroupBean group;
        group.strName = text;
        return m_svc->GroupAddElement(group);
    }
    case AddOrg: {
        COrgBean org;
        org.nOrgType = ORG_TYPE_CHANNEL_GROUP;
        org.strName = text;
        return m_svc->AddOrgInfo(org);
    }
    case ModifyOrg: {
        COrgBean org;
        // Built anew with the id of the group made at the start, not read first as the device and
        // the channel are.
        org.lOrgId = m_org;
        org.nOrgType = ORG_TYPE_CHANNEL_GROUP;
        org.strName = text;
        return m_svc->ModifyOrgInfo(org);
    }
    case AddLoginDevice:
    case ModifyLoginDevice: {
        CDeviceBean dev;
        dev.strName = text;
        dev.strIp = op == AddLoginDevice ? QStringLiteral("192.168.22.%1").arg(next()).toStdString() : "192.168.21.1";
        dev.nPort = 80;
        dev.nDevSubType = DEV_SUBTYPE_DECODER;
        dev.strUser = "admin";
        dev.strPassword = "Dec@5678";
        dev.nFullMode = 1;
        return op == AddLoginDevice ? m_svc->AddLoginDev(dev) : m_svc->ModifyLoginDev(m_loginDevice, dev);
    }
    case AddCloudDevice: {
        CDeviceBean dev;
        // This device is given by its code, without an address, and goes through the overload for
        // a single device.
        dev.strRegCode = "CLDNEW000201";
        dev.strName = text;
        return m_svc->DevAddElement(dev, -1);
    }
    case RenameCloudDevice:
        // constData() passes the name as a C string, which is why kCalls marks this call and its
        // NUL row is left out.
        return m_svc->MyCloudRenameDevice(kDock, name.toUtf8().constData(), 1);
    case AddWall:
    case EditWall: {
        CVideoWallInfo wall;
        if (op == EditWall) {
            // The edit starts from the stored wall, so its type, device and size stay as they are.
            if (m_svc->VideoWallGetWall(kRxcWall, wall) != 0)
                return -1;
        } else {
            // Goes with a wall that has no id yet.
            wall.lWallId = -1;
            wall.nType = VIDEOWALL_TYPE_DECODER;
            wall.lDevId = kDecoder;
            wall.nRows = 1;
            wall.nColumns = 1;
            wall.nVideoFmt = 20;
        }
        wall.strName = text;
        return op == AddWall ? m_svc->VideoWallAddWall(wall) : m_svc->VideoWallEditWall(wall);
    }
    case AddScene:
    case RenameScene: {
        CVideoWallSceneInfo scene;
        scene.m_strName = text;
        if (op == AddScene)
            return m_svc->VideoWallAddScene(kMainWall, scene);
        // A rename names both the scene and its wall; the add above needs the name alone.
        scene.m_lSceneId = m_scene;
        scene.m_lWallId = kMainWall;
        return m_svc->VideoWallEditSceneName(kMainWall, scene);
    }
    case AddScenePlan:
    case ModifyScenePlan: {
        CPatrolPlanInfo plan = planOf(name);
        if (op == AddScenePlan)
            return m_svc->ScenePlanAddElement(kMainWall, plan);
        // Without the id of the plan made at the start, the body would be that of a new plan.
        plan.lPlanId = m_scenePlan;
        return m_svc->ScenePlanModifyElement(kMainWall, plan);
    }
    case AddViewPlan:
    case ModifyViewPlan: {
        CPatrolPlanInfo plan = planOf(name);
        if (op == AddViewPlan)
            return m_svc->ViewPlanAddElement(plan);
        plan.lPlanId = m_viewPlan;
        return m_svc->ViewPlanModifyElement(plan);
    }
    case AddView:
    case ModifyView: {
        CViewBean view;
        view.strName = text;
        view.nKind = VIEW_KIND_CUSTOM;
        view.nLayout = VLAYOUT_4;
        if (op == AddView)
            return m_svc->ViewAddElement(view);
        // Add and modify send the same view; the id set here is the whole difference between them.
        view.lViewId = m_view;
        return m_svc->ViewModifyElement(view);
    }
    case AddPatrol:
    case ModifyPatrol: {
        CPatrolBean patrol;
        patrol.strName = text;
        patrol.nInterval = 20;
        patrol.bEnable = 1;
        if (op == AddPatrol)
            return m_svc->PatrolAddElement(patrol);
        patrol.lId = m_patrol;
        return m_svc->PatrolModifyElement(patrol);
    }
    case AddWallPicture:
    case EditWallPicture: {
        CVideoWallBaseMapStatus picture;
        picture.strName = name;
        // The edit sends the id and the name; the area and the image are filled in for the add
        // alone.
        if (op == EditWallPicture) {
            picture.lId = m_wallPicture;
            return m_svc->VideoWallEditBaseMap(kRxcWall, picture);
        }
        picture.rcArea = QRectF(0, 0, 100, 100);
        picture.oImageData = jpeg(800, 600);
        return m_svc->VideoWallAddBaseMap(kRxcWall, picture);
    }
    case AddMap:
    case ModifyMap: {
        CEmapPointBean map;
        // The stored map is read for a modify only; for an add the && stops before the call and
        // map stays as constructed.
        if (op == ModifyMap && m_svc->EmapGetElement(m_map, map) != 0)
            return -1;
        map.strName = text;
        map.bMap = 1;
        map.lLinkId = m_mapPicture;
        return op == AddMap ? m_svc->EmapAddElement(map) : m_svc->EmapModifyElement(map);
    }
    case AddMapPicture: {
        CEmapPic pic;
        pic.strName = name;
        pic.strPath = m_picture;
        pic.nType = PIC_TYPE_MAP;
        return m_svc->PicAddElement(pic);
    }
    case SetPreset: {
        CResourceBean preset;
        // Not one of the presets 1, 2 and 10 that kPtz has, so a refused name that was stored all
        // the same would show as one more row.
        preset.lId = 30;
        preset.strName = text;
        return m_svc->PtzSetPreset(kPtz, preset);
    }
    case AddCruise: {
        // All rows of this call use the same route number; the refused ones come first, and the
        // clean one at the end is the one that stores it.
        CCruiseBean cruise = cruiseOf(5, name);
        return m_svc->PtzAddCruise(kPtz, cruise);
    }
    case ModifyCruise: {
        CCruiseBean cruise = cruiseOf(6, name);
        return m_svc->PtzModifyCruise(kPtz, cruise);
    }
    case RecordRoute: {
        // A refused name leaves the recording running.
        CTrackCruiseBean track;
        CCruiseStatus status;
        if (m_svc->GetCruiseStatus(kPtz, status) != 0)
            return -1;
        // A recording left running by the row before is used again. The first hostile row starts
        // it, the following ones find it running, and the clean row ends it.
        if (!status.bRecording && m_svc->PtzRecordCruiseTrackRec(kPtz, track) != 0)
            return -1;
        track.strName = text;
        const int rc = m_svc->PtzRecordCruiseTrackRecStop(kPtz, track);
        // Holds the recording state against the answer: after a refusal (rc not 0) it must still
        // run, after a success (rc 0) it must have ended. Any other pairing gives -2.
        if (m_svc->GetCruiseStatus(kPtz, status) != 0 || bool(status.bRecording) != (rc != 0))
            return -2;
        return rc;
    }
    case AddTag:
    case RenameTag: {
        CPlaybackTagInfo tag;
        tag.lChnId = kEntranceA;
        tag.lTagTime = kNow - 1800;
        tag.strTagName = text;
        if (op == RenameTag) {
            // The rename finds the tag by its id; the add below gets a new id and drops it, since
            // no row needs it.
            tag.strTagId = m_tag;
            return m_svc->AvModifyTagName(tag, RECSRC_CENTER);
        }
        std::string id;
        return m_svc->AvAddChnTag(tag, RECSRC_CENTER, id);
    }
    case AddAlarmPlan:
    case ModifyAlarmPlan: {
        CAlarmPlanBean plan;
        plan.m_strName = text;
        plan.m_lTemplateId = 1;
        // The plan carries no id of its own here; the modify takes it as a separate argument.
        return op == AddAlarmPlan ? m_svc->AlarmAddPlan(plan) : m_svc->AlarmModifyPlan(m_alarmPlan, plan);
    }
    case AddAlarmTask:
    case ModifyAlarmTask: {
        CVideoWallScene task;
        // The task itself carries the id that tells a new task from a change.
        task.m_lSceneId = op == AddAlarmTask ? -1 : m_alarmTask;
        task.m_lWallId = kMainWall;
        task.m_strName = text;
        return op == AddAlarmTask ? m_svc->AlarmAddTask(task) : m_svc->AlarmModifyTask(task);
    }
    case SetAlarmInput: {
        std::list<tagAlarmInputParam> params;
        // Tests for an empty list as well, because back() below needs at least one input.
        if (m_svc->DevGetAlarmInputConfig(kNvrB, params) != 0 || params.empty())
            return -1;
        tagAlarmInputParam p = params.back();
        p.strName = text;
        return m_svc->DevSetAlarmInputConfig(kNvrB, p);
    }
    case ModifyTemplate: {
        CPlanTemplateBean tpl;
        // The template is read whole and sent back with nothing but its name changed.
        if (m_svc->TempGetElement(3, tpl) != 0)
            return -1;
        tpl.strTemplateName = text;
        return m_svc->TempModifyElement(tpl);
    }
    case AddFaceMember: {
        // Each member gets an ID number not used before, so the name is what is left to refuse.
        std::list<CFaceInfo> faces{personOf(name, QStringLiteral("NAMES%1").arg(next()))};
        std::list<CBatchTaskResult> results;
        // The answer for the whole batch is enough with one face in it; faceIdNumber() looks at
        // the results one by one.
        return m_svc->BatchAddFace(kFaceRoot, faces, results);
    }
    case EditFaceMember: {
        CFaceInfo face;
        // Member 2 is renamed; the face tasks made here use member 1.
        if (m_svc->FaceGetMemberInfo(FaceMember(2), face) != 0)
            return -1;
        face.m_strName = text;
        return m_svc->FaceEditInfo(face);
    }
    case EditFaceAttribute:
    case InitFaceAttribute: {
        CCustomProperty p;
        // Attribute 2 is there to be edited; 5 is the one deleted in initTestCase(), so that it
        // can be initialised.
        p.m_lPropertyId = op == EditFaceAttribute ? 2 : 5;
        p.m_nEnable = 1;
        p.m_strName = text;
        return op == EditFaceAttribute ? m_svc->FaceEditProperty(p) : m_svc->InitCustomProperty({p});
    }
    case AddFaceTask:
    case ModifyFaceTask: {
        CFaceTaskInfo task;
        if (op == ModifyFaceTask) {
            // Sends back the task as stored with a new name, so its members and devices do not
            // change.
            if (m_svc->FaceGetTaskInfo(kFaceTaskVip, task) != 0)
                return -1;
            task.m_strTaskName = text;
        } else {
            task = faceTaskOf(name);
        }
        const int rc = op == AddFaceTask ? m_svc->FaceAddTaskInfo(task) : m_svc->FaceModifyTaskInfo(task);
        // Done after a success only: a refused task leaves nothing to complete. A failure here
        // turns the answer into -1, so the row does not pass on the call alone.
        if (rc == 0 && svc_test::CompleteFaceDeployment() != 0)
            return -1;
        return rc;
    }
    case AddVehicleTask:
    case ModifyVehicleTask: {
        CVehicleTaskInfo task;
        if (op == ModifyVehicleTask) {
            // The id comes from the task that initTestCase() added, and the steps are those of the
            // face task.
            if (m_svc->VehicleGetTaskInfo(m_vehicleTask, task) != 0)
                return -1;
            task.strTaskName = text;
        } else {
            task = vehicleTaskOf(name);
        }
        const int rc = op == AddVehicleTask ? m_svc->VehicleAddTaskInfo(task) : m_svc->VehicleModifyTaskInfo(task);
        if (rc == 0 && svc_test::CompleteFaceDeployment() != 0)
            return -1;
        return rc;
    }
    case AddPermissionGroup:
    case ModifyPermissionGroup: {
        CAcsPermissionGroupInfo group;
        // A new permission group goes with id 0, where walls and alarm tasks use -1.
        group.lGroupId = op == AddPermissionGroup ? 0 : m_permissionGroup;
        group.strGroupName = name;
        group.uTemplateId = 1;
        group.lstChnId = {kMainDoor};
        return op == AddPermissionGroup ? m_svc->AcsAddPermissionGroup(group) : m_svc->AcsModifyPermissionGroup(group);
    }
    }
    // Reached when an Op has no case above.
    return -1;
}

void tst_StoredNames::faceIdNumber_data()
{
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<int>("rc");
    QTest::newRow("10,240 characters") << QString(10240, QLatin1Char('7')) << int(SVC_ERR_INVALID_PARAM);
    // One character over the limit; the row with 32 characters further down is the longest that is
    // accepted.
    QTest::newRow("33 characters") << QString(33, QLatin1Char('7')) << int(SVC_ERR_INVALID_PARAM);
    // Joined from parts with a QChar, so the NUL stays inside the string and does not end it.
    QTest::newRow("NUL inside") << QStringLiteral("ID") + QChar(0) + QStringLiteral("4711")
                                << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("escape inside") << QStringLiteral("ID\x1b[2J4711") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("CR LF inside") << QStringLiteral("ID\r\n4711") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("right-to-left override") << QStringLiteral("ID") + QChar(0x202e) + QStringLiteral("4711")
                                            << int(SVC_ERR_INVALID_PARAM);
    // Punctuation alone is refused, while "ID-4711" below shows that it may stand between letters
    // and digits.
    QTest::newRow("only punctuation") << QStringLiteral("---") << int(SVC_ERR_INVALID_PARAM);
    // Spaces alone count as no number at all and have an answer of their own.
    QTest::newRow("blank") << QStringLiteral("   ") << int(SVC_ERR_EMPTY_ID_NO);
    QTest::newRow("good") << QStringLiteral("ID-4711") << 0;
    QTest::newRow("32 characters") << QString(32, QLatin1Char('8')) << 0;
    // 41 characters in all, but eight groups of four digits make 32 without the 9 spaces, which is
    // just within the limit.
    QTest::newRow("spaces do not count") << QStringLiteral(" 1234 5678 1234 5678 1234 5678 1234 5678 ") << 0;
}

// BatchAddFace answers the number's result and stores no member with it; a
// site file's member with that number is refused with its path.
void tst_StoredNames::faceIdNumber()
{
    QFETCH(QString, idNo);
    QFETCH(int, rc);
    const QStringList before = stored("face_members", "id_no");
    // The name is clean and new each time, so the number alone decides the answer.
    std::list<CFaceInfo> faces{personOf(QStringLiteral("Number %1").arg(next()), idNo)};
    std::list<CBatchTaskResult> results;
    QCOMPARE(m_svc->BatchAddFace(kFaceRoot, faces, results), rc);
    // A refused member has an entry in the results too, with the same code as the call itself.
    QCOMPARE(int(results.size()), 1);
    QCOMPARE(results.front().nResult, rc);
    const QStringList after = stored("face_members", "id_no");
    QCOMPARE(after.size(), before.size() + (rc == 0 ? 1 : 0));
    // The bound of 5,120 is far above the 32 characters allowed and half of the longest number
    // tried, so that number cannot have been stored whole.
    for (const QString& s : after)
        QVERIFY2(!HasControl(s) && s.size() <= 10240 / 2, qPrintable(s.left(40)));

    // Qt's JSON objects and arrays are values: toObject() and toArray() give copies. The changed
    // member therefore has to be put back level by level, into members, then faces, then site.
    QJsonObject site = demo_service::SiteJson();
    QJsonObject facesSection = site.value(QStringLiteral("faces")).toObject();
    QJsonArray members = facesSection.value(QStringLiteral("members")).toArray();
    // The index 3 comes back in the path that the error has to start with.
    QJsonObject member = members.at(3).toObject();
    member.insert(QStringLiteral("idNo"), idNo);
    members.replace(3, member);
    facesSection.insert(QStringLiteral("members"), members);
    site.insert(QStringLiteral("faces"), facesSection);
    QString error;
    // The site file has to accept exactly the numbers that BatchAddFace accepts, so both ways in
    // are held to one rule.
    QCOMPARE(CSiteFile::Validate(site, error), rc == 0);
    if (rc != 0)
        QVERIFY2(error.startsWith(QStringLiteral("faces.members[3].idNo ")), qPrintable(error));
}

void tst_StoredNames::siteFileRefusedWhole_data()
{
    // The steps from the top of the site to the value, with array positions written as digits;
    // where is the same path in the form the error message uses.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("where");
    QTest::newRow("device, tab") << QStringList{"devices", "0", "name"} << around(QLatin1Char('\t'))
                                 << "devices[0].name";
    QTest::newRow("channel, escape") << QStringList{"devices", "1", "channels", "2", "name"}
                                     << QStringLiteral("Gate\x1b[31mWest") << "devices[1].channels[2].name";
    QTest::newRow("organisation, NUL") << QStringList{"organisations", "0", "name"} << around(QChar(0))
                                       << "organisations[0].name";
    QTest::newRow("user, line separator") << QStringList{"users", "0", "name"} << around(QChar(0x2028))
                                          << "users[0].name";
    // A role is not a name, but it is refused in the same way.
    QTest::newRow("user's role, C1") << QStringList{"users", "0", "role"} << around(QChar(0x9b)) << "users[0].role";
    QTest::newRow("face member, CR LF") << QStringList{"faces", "members", "5", "name"}
                                        << QStringLiteral("Gate\r\nWest") << "faces.members[5].name";
    QTest::newRow("map room, right-to-left override") << QStringList{"maps", "0", "rooms", "1", "name"}
                                                      << around(QChar(0x202e)) << "maps[0].rooms[1].name";
    QTest::newRow("map title, delete") << QStringList{"maps", "0", "title"} << around(QChar(0x7f)) << "maps[0].title";
    QTest::newRow("visitor, tab") << QStringList{"access", "visitors", "0", "name"} << around(QLatin1Char('\t'))
                                  << "access.visitors[0].name";
}

// The site is refused with the value's path (the check that seeding runs
// before it writes anything).
void tst_StoredNames::siteFileRefusedWhole()
{
    QFETCH(QStringList, path);
    QFETCH(QString, name);
    QFETCH(QString, where);
    const QJsonObject demo = demo_service::SiteJson();
    // Sets the text at path inside value, keeping the rest.
    std::function<QJsonValue(const QJsonValue&, int)> put = [&](const QJsonValue& value, int at) -> QJsonValue {
        // Past the last step, so this is the value to replace. For devices, 0, name the calls run
        // with at = 0, 1, 2 and 3, and the last one returns the new text.
        if (at == path.size())
            return name;
        bool index = false;
        // index becomes true when the step is a number, which means that value is an array; any
        // other step is a key of an object.
        const int i = path.at(at).toInt(&index);
        if (index) {
            QJsonArray list = value.toArray();
            // The changed element replaces the old one in the copy, and the copy is returned for
            // the level above to put in place.
            list.replace(i, put(list.at(i), at + 1));
            return list;
        }
        QJsonObject o = value.toObject();
        // Would add a key that is not there, so the paths in the data have to match the demo
        // site's keys.
        o.insert(path.at(at), put(o.value(path.at(at)), at + 1));
        return o;
    };
    const QJsonObject site = put(demo, 0).toObject();
    // Were nothing changed, the refusal expected below could not come from the name.
    QVERIFY(site != demo);
    QString error;
    // The untouched site passes, so what is refused next is the one changed value.
    QVERIFY(CSiteFile::Validate(demo, error));
    QVERIFY(!CSiteFile::Validate(site, error));
    // Compared whole: the message names the path and the reason and holds nothing else, the
    // refused text included.
    QCOMPARE(error, where + QStringLiteral(" holds a control character"));
}

// Runs with a QCoreApplication; the QImage work in these tests needs no window system.
QTEST_GUILESS_MAIN(tst_StoredNames)
#include "tst_stored_names.moc"
