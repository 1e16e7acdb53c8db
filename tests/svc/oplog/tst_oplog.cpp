// The operation log in the service: the condition grammar (and what it
// refuses), the limits of the user's level, paging, the log lines of the
// changing operations and the retention limit.
#include "tests/svc/demosite_fixture.h"

#include "svc/oplog/logcondition.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/download/beans_download.h"
#include "svc/recplan/beans_recplan.h"
#include "svc/settings/beans_settings.h"
#include "svc/view/beans_view.h"
#include "svc/session/session_testseam.h"
#include "tests/wall_live_request.h"

#include <QtTest>

#include <atomic>

namespace {

// Counts the log records purged, for retentionLimit(). The numbers are summed, so the total is
// right whether the purge is told in one notice or in several. The caller owns the watcher and
// must keep it alive while it is attached.
class PurgeWatcher : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        // The parameters of a notice mean different things for different codes, so lParam1 is
        // taken as a number of records only for this one.
        if (e->nType == EVENT_OPERATION_LOG_PURGED)
            purged += e->lParam1;
    }
    // Atomic because the notice may arrive on another thread than the one that waits for the
    // total.
    std::atomic<qint64> purged{0};
};

// Builds a record as the log would hold it. Only the code is given: type and module follow from
// it, so a seeded record cannot disagree with the service's own classification. A result other
// than 0 marks a failed operation.
CLogBean record(const char* user, int code, const char* time, int result = 0)
{
    CLogBean r;
    OpLog::Classify(code, r.nLogType, r.nLogModule);
    r.strUserName = user;
    r.nLogCode = code;
    r.strLogTime = time;
    r.nResult = result;
    r.strParam1 = "p";
    return r;
}

// Changing operations whose log lines are checked one by one.
enum LoggedOp {
    // These values travel through the test tables as int and come back in runOp(). A new one needs
    // a case there, or runOp() gives -1 for it.
    OpPtzSetPreset,
    OpPtzSetPresetNoName,
    OpPtzGotoPreset,
    OpPtzDelPreset,
    OpPtzStartCruise,
    OpWallLayout,
    OpWallPlayLive,
    OpWallStopPlay,
    OpWallBind,
    OpWallUnbind,
    OpSetVideoConfig,
    OpResetLogConfig,
    OpResetAudioConfig,
    OpStopUnknownDownload,
    OpAddLinkageLive,
    OpAddLinkageAlarmOut,
    OpRenameGroup,
    OpRedownloadUnknown,
    OpAddRole,
    OpDeleteDevice,
    OpRenameChannel,
    OpSetEncoder,
    OpSetImage,
    OpDeleteSequence,
    OpArmPartition,
    OpBypassZone,
    OpOwnPassword,
    OpEditUserKeepsLevel,
    OpAddChannelGroup,
    OpFileIntoGroup,
    OpUnfileFromGroup,
    OpDeleteChannelGroup,
    OpAutoLock,
};

const CHN_ID kPtzChn = MakeChnId(1, 201);      // "Lobby PTZ" of "IPC Lobby PTZ", presets 1, 2, 10
const CHN_ID kEntranceA = MakeChnId(1, 101);   // "A Entrance" of "NVR Building A"
const qint64 kLargeWall = 2;                   // "Large Wall"
const int kSplitWnd = 1;                       // "A Entrance" live in sub-window 0
const int kEmptyWnd = 2;
const DEV_ID kNvrB = 102;                      // "NVR Building B"
const CHN_ID kMeetingRoom = MakeChnId(3, kNvrB);
const qint64 kIpcGroup = 2;                    // channel group "IPC"
const qint64 kShanghaiGroup = 1006;            // channel group "上海分部"

} // namespace

// The tests share the service m_svc and the log query it holds: LogQueryElement() sets the
// condition and counts the matches, and LogGetElement() then reads pages of that result. A change
// made after the query shows only once the query is run again. QObject has to stay the first base
// class, as moc requires.
class tst_OpLog : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void userLinesNameTheLevel();

    void grammar_data();
    void grammar();
    void valuesAreBound();
    void levelLimits_data();
    void levelLimits();
    void paging();
    void operationsWriteTheirLines();
    void moreOperationsWriteTheirLines_data();
    void moreOperationsWriteTheirLines();
    void groupLinesComeFromTheRightsTable_data();
    void groupLinesComeFromTheRightsTable();
    void retentionLimit();

private:
    int runOp(int op);
    int login(const std::string& user, const std::string& pwd)
    {
        return m_svc->SessionLogin("127.0.0.1", 9000, user, pwd, LOGIN_FORM_SERVER, std::string());
    }
    // Gives the user names of all matching records, newest first, with one entry per record and
    // not per user. The list alone does not tell a refused condition from one without matches, so
    // a caller that cares passes rc.
    QStringList usersFound(const char* condition, int* rc = nullptr)
    {
        unsigned count = 0;
        const int r = m_svc->LogQueryElement(condition, &count);
        if (rc)
            *rc = r;
        std::list<CLogBean> lst;
        // Start 0 with size 0 asks for the whole result, not for an empty page.
        m_svc->LogGetElement(0, 0, lst);
        QStringList out;
        for (const CLogBean& b : lst)
            out << QString::fromStdString(b.strUserName);
        return out;
    }
};

// Runs before every test function and every table row, so each starts with the same users and
// records. op2 is made a real level 2 user, which is why levelLimits() can expect its record in
// the admin's list. Adding op2 writes a log line too, ahead of the seeded ones, and
// retentionLimit() counts it.
void tst_OpLog::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    CUserBean op2;
    op2.strUserName = "op2";
    op2.nUserLevel = 2;
    op2.nRoleId = 2;
    op2.strPassword = "Some_Pass1";
    QCOMPARE(m_svc->UserAddElement(op2), 0);
    // The days rise with the position, so "newest first" reads this list backwards. Only the
    // operator's record has a failed result (5070), and only root's has a code of the login type
    // (0). Several expectations rest on these two being the only ones.
    QCOMPARE(svc_test::AddOperationLogs({record("admin", 79, "2025-01-01 10:00:00"),
                                         record("operator", 20, "2025-01-02 10:00:00", 5070),
                                         record("op2", 44, "2025-01-03 10:00:00"),
                                         record("o'brien", 84, "2025-01-04 10:00:00"),
                                         record("root", 0, "2025-01-05 10:00:00")},
                                        QStringLiteral("NVR Lobby")),
             0);
}

// Runs after a failed test as well. The limit is set back here and not in retentionLimit(),
// because it is set through a free function and a test that stops half-way must not leave a limit
// of 4 to the next one. The session ends while the service is still up.
void tst_OpLog::cleanup()
{
    m_svc->SessionLogout();
    m_svc->CleanupService();
    svc_test::SetOperationLogLimit(0);
    LeaveDemoSite();
}

void tst_OpLog::grammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("int equal") << "fl_log_type= 1 " << true;
    QTest::newRow("int not equal") << "fl_log_result!= 0 " << true;
    // Two escapes meet here: the doubled quote stands for one quote inside the text, and the
    // backslash makes the underscore an ordinary character. The AND follows the closing quote of
    // ESCAPE without a space, and that has to be accepted.
    QTest::newRow("like with escape") << "fl_log_user LIKE '%o''b\\_%' ESCAPE '\\'AND fl_log_type= 1 " << true;
    QTest::newRow("text") << "fl_log_user = 'admin' " << true;
    QTest::newRow("range") << "fl_log_time BETWEEN '2025-01-01 00:00:00' AND '2025-01-02 00:00:00' " << true;
    QTest::newRow("in list") << "fl_log_type= 1 AND fl_log_user IN ('admin','op2') " << true;
    // A list without names is valid grammar. This row checks only that it is accepted, not what it
    // finds.
    QTest::newRow("empty in list") << "fl_log_user IN () " << true;
    QTest::newRow("unknown column") << "password = 'x' " << false;
    QTest::newRow("or") << "fl_log_type= 1 OR 1=1 " << false;
    QTest::newRow("unclosed quote") << "fl_log_user = 'admin " << false;
    // The quote after a closes the value, so the rest is read as grammar, where OR has no place.
    // Compare the doubled quote in the row "like with escape", which stays in the value.
    QTest::newRow("quote breakout") << "fl_log_user = 'a' OR '1'='1' " << false;
    QTest::newRow("statement") << "fl_log_type= 1; DROP TABLE op_log " << false;
    QTest::newRow("subquery") << "fl_log_user IN (SELECT name FROM users) " << false;
    QTest::newRow("comment") << "fl_log_type= 1 -- " << false;
    // Each column takes values and operators of its own kind: a number column refuses quoted text
    // and LIKE, and the user name refuses BETWEEN, which the time accepts.
    QTest::newRow("text for a number") << "fl_log_type= 'x' " << false;
    QTest::newRow("like on a number") << "fl_log_type LIKE '%1%' " << false;
    QTest::newRow("between on a name") << "fl_log_user BETWEEN 'a' AND 'b' " << false;
    QTest::newRow("other escape") << "fl_log_user LIKE '%a%' ESCAPE '!' " << false;
    QTest::newRow("dangling and") << "fl_log_type= 1 AND " << false;
}

// Each text is judged twice, by the parser directly and by the service, and both must agree with
// the table. This catches a service that would let through a condition the parser refuses.
void tst_OpLog::grammar()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QString sql;
    QVariantList values;
    QCOMPARE(LogCondition::Parse(text, sql, values), accepted);
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement(text.toUtf8().constData(), &count) == 0, accepted);
    // Holds for the empty condition too: no text still has to become some SQL.
    if (accepted)
        QVERIFY(!sql.isEmpty());
}

void tst_OpLog::valuesAreBound()
{
    // A quote inside a value stays inside it: the user is "o'brien".
    QCOMPARE(usersFound("fl_log_user = 'o''brien' "), QStringList{"o'brien"});
    // Inside the pattern the doubled quote is one quote between two wildcards, so only a name with
    // a quote in it matches.
    QCOMPARE(usersFound("fl_log_user LIKE '%''%' ESCAPE '\\'"), QStringList{"o'brien"});
    // "_" escaped matches only itself; no user holds one.
    QCOMPARE(usersFound("fl_log_user LIKE '%\\_%' ESCAPE '\\'"), QStringList());
    QCOMPARE(usersFound("fl_log_result!= 0 "), QStringList{"operator"});
    // All five seeded records were added with "NVR Lobby", so the device term alone would find
    // them all. The login type leaves just root's, with code 0.
    QCOMPARE(usersFound("fl_log_devname LIKE '%Lobby%' ESCAPE '\\'AND fl_log_type= 0 ").size(), 1);
    // The range starts after the admin's record of 1 January 10:00 and ends before o'brien's of 4
    // January. That leaves the 2nd and the 3rd, listed newest first.
    QCOMPARE(usersFound("fl_log_time BETWEEN '2025-01-02 00:00:00' AND '2025-01-03 23:00:00' "),
             (QStringList{"op2", "operator"}));
}

void tst_OpLog::levelLimits_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("seen");
    // The demo admin is level 1: the own and the operators' records, also
    // through the list term the page builds for it.
    QTest::newRow("admin, all") << "admin" << "123456" << QString()
                                << QStringList{"op2", "operator", "admin"};
    // The list names root, yet the result is the same as without a condition: the limit of the
    // level applies on top of the condition and cannot be widened by it.
    QTest::newRow("admin, in list") << "admin" << "123456" << "fl_log_user IN ('admin','operator','op2','root') "
                                    << QStringList{"op2", "operator", "admin"};
    // Asking for a user out of reach is no error. levelLimits() expects result 0 and an empty
    // list.
    QTest::newRow("admin asks for root") << "admin" << "123456" << "fl_log_user = 'root' " << QStringList();
    // An operator sees only the own records, not those of op2, who has the same level.
    QTest::newRow("operator, all") << "operator" << "Operator@123" << QString() << QStringList{"operator"};
    QTest::newRow("operator asks for admin") << "operator" << "Operator@123" << "fl_log_user = 'admin' " << QStringList();
}

void tst_OpLog::levelLimits()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, condition);
    QFETCH(QStringList, seen);
    QCOMPARE(login(user.toStdString(), password.toStdString()), 0);
    // The login wrote its own line: leave out login lines.
    QString text = condition;
    // The term is joined with AND only when there is a condition before it, since an AND with
    // nothing on one side is no valid condition. The conditions in the table end with a space,
    // which keeps the two parts apart.
    text += text.isEmpty() ? QStringLiteral("fl_log_type!= 0 ") : QStringLiteral("AND fl_log_type!= 0 ");
    // Starts at a value other than success, so the check below passes only if the query has really
    // set it.
    int rc = -1;
    QCOMPARE(usersFound(text.toUtf8().constData(), &rc), seen);
    QCOMPARE(rc, 0);
}

void tst_OpLog::paging()
{
    std::list<CLogBean> many;
    // The minute is padded to two digits, as in 10:07:00 for i = 7, so that the order of the texts
    // is the order of the times. The 45 records run from 10:00 to 10:44.
    for (int i = 0; i < 45; ++i)
        many.push_back(record("pager", 44, QStringLiteral("2025-02-01 10:%1:00").arg(i, 2, 10, QLatin1Char('0'))
                                               .toLatin1().constData()));
    QCOMPARE(svc_test::AddOperationLogs(many), 0);
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'pager' ", &count), 0);
    QCOMPARE(count, 45u);
    std::list<CLogBean> page;
    // Only 45 - 40 = 5 records are left from this start. A page that reaches past the end is cut
    // short, not refused.
    QCOMPARE(m_svc->LogGetElement(40, 20, page), 0);
    QCOMPARE(page.size(), size_t(5));
    // Newest first: the last page holds the oldest.
    QCOMPARE(page.back().strLogTime, std::string("2025-02-01 10:00:00"));
    // A negative start is refused with code 2. The query stays usable, as the next call shows.
    QCOMPARE(m_svc->LogGetElement(-1, 20, page), 2);
    QCOMPARE(m_svc->LogGetElement(0, 0, page), 0);
    QCOMPARE(page.size(), size_t(45));
    // Page after page (each continuing where the last ended) gives the same
    // records, also when a record is written between two pages.
    std::vector<std::string> all, paged;
    for (const CLogBean& r : page)
        all.push_back(r.strLogTime);
    // The starts are 0, 20 and 40, which give pages of 20, 20 and 5 records.
    for (int start = 0; start < 45; start += 20) {
        std::list<CLogBean> part;
        QCOMPARE(m_svc->LogGetElement(start, 20, part), 0);
        for (const CLogBean& r : part)
            paged.push_back(r.strLogTime);
        // The new record matches the condition and is newer than all the others. The first page
        // held 10:44 down to 10:25. If the next page counted from the new top, everything would
        // move down by one and 10:25 would come twice.
        if (start == 0)
            QCOMPARE(svc_test::AddOperationLogs({record("pager", 44, "2025-02-02 00:00:00")}), 0);
    }
    QCOMPARE(paged, all);
}

// A user added, edited and deleted in a role of the operator's own: each
// line names the user's level as a decimal number, not the role.
void tst_OpLog::userLinesNameTheLevel()
{
    QCOMPARE(login("admin", "123456"), 0);
    CRoleBean role;
    role.strRoleName = QStringLiteral("Cashiers");
    QCOMPARE(m_svc->addRoleElement(role), 0);
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    // Adding the role gives back no id, so the role is looked up by its name.
    for (const CRoleBean& r : roles) {
        if (r.strRoleName == QLatin1String("Cashiers"))
            role.nRoleId = r.nRoleId;
    }
    // The id has to differ from the user level 2 used below. Otherwise a line that held the role
    // instead of the level would pass unnoticed.
    QVERIFY(role.nRoleId > 3);
    CUserBean u;
    u.strUserName = "clerk";
    u.nUserLevel = 2;
    u.nRoleId = role.nRoleId;
    u.strPassword = "Some_Pass1";
    QCOMPARE(m_svc->UserAddElement(u), 0);
    std::list<CUserBean> users;
    QCOMPARE(m_svc->UserGetList(users), 0);
    // Reads the stored record back for its id, which the edit and the deletion need.
    for (const CUserBean& x : users) {
        if (x.strUserName == "clerk")
            u = x;
    }
    u.strPassword = USER_PASSWORD_PLACEHOLDER;
    QCOMPARE(m_svc->UserModifyElement(u), 0);
    // The deletion is given only the id, but its line must still carry the name "clerk" and the
    // level.
    std::list<qint64> ids{u.lUserId};
    QCOMPARE(m_svc->UserDelElements(ids), 0);
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'admin' ", &count), 0);
    std::list<CLogBean> lst;
    QCOMPARE(m_svc->LogGetElement(0, 0, lst), 0);
    QStringList lines;
    for (const CLogBean& r : lst) {
        // Module and name together pick out the three lines about this user and leave out the
        // login and the adding of the role.
        if (r.nLogModule == 4 && r.strParam1 == "clerk")
            lines << QStringLiteral("%1 %2").arg(r.nLogCode).arg(QString::fromStdString(r.strParam2));
    }
    // Newest first: delete, edit, add.
    QCOMPARE(lines, QStringList({"10 2", "11 2", "9 2"}));
}

void tst_OpLog::operationsWriteTheirLines()
{
    // A refused login is logged as well, under the name that was tried: code 1 with the result
    // 5013.
    QCOMPARE(login("admin", "wrong"), 5013);
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u;
    u.strUserName = "guard";
    u.nUserLevel = 2;
    u.nRoleId = 2;
    u.strPassword = "Some_Pass1";
    QCOMPARE(m_svc->UserAddElement(u), 0);
    CLocalRecordPlanBean plan;
    QCOMPARE(m_svc->CameraGetDefaultLocalRecordPlan(MakeChnId(1, 101), plan), 0);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(MakeChnId(1, 101), plan), 0);
    CPlanTemplateBean tpl;
    QCOMPARE(m_svc->TempGetElement(3, tpl), 0);
    QCOMPARE(m_svc->TempModifyElement(tpl), 2); // no name: refused, logged as failed
    unsigned count = 0;
    // The user is the only term here, so login lines count too. The adding of op2 in init() is not
    // among the admin's lines, as nobody was logged in then.
    QCOMPARE(m_svc->LogQueryElement("fl_log_user = 'admin' ", &count), 0);
    std::list<CLogBean> lst;
    QCOMPARE(m_svc->LogGetElement(0, 0, lst), 0);
    QList<QPair<int, int>> codes;
    for (const CLogBean& r : lst)
        codes << qMakePair(r.nLogCode, r.nResult);
    // Newest first; the seeded record last.
    const QList<QPair<int, int>> expected{{82, 2}, {79, 0}, {9, 0}, {0, 0}, {1, 5013}, {79, 0}};
    QCOMPARE(codes, expected);
    QCOMPARE(lst.front().nLogModule, 2);
    QCOMPARE(lst.front().nLogType, 1);
    // Third from the front, after the template and the record plan: the adding of "guard". The
    // reference points into lst, so it must not be used after lst is filled again below.
    const CLogBean& add = *std::next(lst.begin(), 2);
    QCOMPARE(add.strParam1, std::string("guard"));
    // The user's level, as a number.
    QCOMPARE(add.strParam2, std::string("2"));
    QCOMPARE(add.nLogModule, 4);
    m_svc->SessionLogout();
    // The logout names who left.
    QCOMPARE(m_svc->LogQueryElement("fl_log_type= 0 AND fl_log_user = 'admin' ", &count), 0);
    QCOMPARE(m_svc->LogGetElement(0, 1, lst), 0);
    QCOMPARE(lst.front().nLogCode, 2);
}

// Carries out one operation with fixed arguments and returns the service's result. -1 means that
// reading the record to be changed failed, or that op has no case, so the row fails on its result
// before any line is compared. The caller logs in first, as the rights of that user decide the
// outcome.
int tst_OpLog::runOp(int op)
{
    switch (op) {
    case OpPtzSetPreset:
    case OpPtzSetPresetNoName: {
        CResourceBean preset;
        preset.lId = 5;
        preset.strName = op == OpPtzSetPreset ? "Door" : "";
        return m_svc->PtzSetPreset(kPtzChn, preset);
    }
    case OpPtzGotoPreset:
        return m_svc->PtzGotoPreset(kPtzChn, 10);
    case OpPtzDelPreset:
        return m_svc->PtzDelPreset(kPtzChn, 2);
    case OpPtzStartCruise:
        return m_svc->PtzStartCruise(kPtzChn, 9); // no such route
    case OpWallLayout:
        return m_svc->VideoWallSetLayout(kLargeWall, kEmptyWnd, tagVideoLayout(3));
    case OpWallPlayLive: {
        CVideoWallLiveParam live = wall_request::Live(kLargeWall, kEmptyWnd, 0, kEntranceA, 1);
        return m_svc->VideoWallRealPlay(live);
    }
    case OpWallStopPlay:
        return m_svc->VideoWallStopPlay(kLargeWall, kSplitWnd, 0);
    case OpWallBind:
    case OpWallUnbind:
        return m_svc->VideoWallSubWndBindChn(kLargeWall, kEmptyWnd, 0, kEntranceA, 1, op == OpWallBind ? 1 : 0);
    // Writes back the settings just read. A line is expected even though nothing changes. In the
    // row of the operator the reading must succeed and only the writing be refused.
    case OpSetVideoConfig: {
        CVideoParam video;
        if (m_svc->GetSysConfig(SYSCFG_VIDEO, video) != SVC_OK)
            return -1;
        return m_svc->SetSysConfig(SYSCFG_VIDEO, video);
    }
    case OpResetLogConfig:
        return m_svc->ResetSysConfig(SYSCFG_LOG);
    case OpResetAudioConfig:
        return m_svc->ResetSysConfig(SYSCFG_AUDIO);
    case OpStopUnknownDownload:
        return m_svc->BatchTaskStop(987654);
    case OpAddLinkageLive:
    case OpAddLinkageAlarmOut: {
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean b;
        b.lChnId = kMeetingRoom;
        // What the linkage contains decides the code of the line: live view gives 21 and alarm
        // output gives 30, though the call is the same.
        if (op == OpAddLinkageLive)
            b.nLiveTime = 30;
        else
            b.nAlarmOut = 1;
        cfg.mapLinkAct[kMeetingRoom] = b;
        return m_svc->AlarmSetLink(kNvrB, 601, "B Door Contact", cfg);
    }
    case OpRedownloadUnknown: {
        CDownloadTaskBean task;
        task.nTaskId = 987654;
        return m_svc->AvRecordReDownload(task);
    }
    case OpRenameGroup: {
        CGroupBean group;
        if (m_svc->GroupGetElement(2, group) != SVC_OK)
            return -1;
        // The spaces around the name are deliberate: the line must show the trimmed "Building B
        // East". The rest of the group is sent back as it was read.
        group.strName = " Building B East ";
        return m_svc->GroupModifyElement(group);
    }
    case OpAddRole: {
        CRoleBean role;
        role.strRoleName = QStringLiteral("Night shift");
        return m_svc->addRoleElement(role);
    }
    case OpDeleteDevice: {
        std::list<qint64> ids{kNvrB};
        return m_svc->DevDelElements(ids);
    }
    case OpRenameChannel: {
        CChannelBean chn;
        if (m_svc->GetChnInfo(kEntranceA, chn) != SVC_OK)
            return -1;
        // The line needs both names, the old one as first parameter and the new one as second.
        chn.strName = "A Main Gate";
        return m_svc->ModifyChnInfo(chn);
    }
    case OpSetEncoder: {
        tagVideoStreamInfoList streams;
        if (m_svc->DevGetEncodeInfo(kEntranceA, streams) != SVC_OK)
            return -1;
        return m_svc->DevSetEncodeInfo(kEntranceA, streams);
    }
    case OpSetImage: {
        CImageBean image;
        if (m_svc->DevGetImageInfo(kEntranceA, image) != SVC_OK)
            return -1;
        return m_svc->DevSetImageInfo(kEntranceA, image);
    }
    case OpDeleteSequence: {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 2;
        return m_svc->PatrolDelElements(items);
    }
    case OpArmPartition:
    case OpBypassZone: {
        std::list<CBatchTaskResult> points(1);
        points.front().lId = MakeChnId(op == OpArmPartition ? 1 : 3, 480);
        const int rc = m_svc->AlarmPointSetCommand(op == OpArmPartition ? ALARM_POINT_ARM : ALARM_POINT_BYPASS, points);
        // The call can succeed as a whole while a single point fails, so the result of the one
        // point counts when the call itself gives no error.
        return rc != SVC_OK ? rc : points.front().nResult;
    }
    case OpOwnPassword: {
        // User 2 is the demo operator. Later rows log in with the old password again, so the
        // change must not outlive this row. The fresh site that init() sets up sees to that.
        CUserBean self;
        self.lUserId = 2;
        self.strOldPassword = "Operator@123";
        self.strPassword = "Operator@456";
        return m_svc->UserModifyPassword(self);
    }
    case OpEditUserKeepsLevel: {
        // The record as read back: name, level and role as stored.
        CUserBean user;
        if (m_svc->UserGetElement(2, user) != SVC_OK)
            return -1;
        user.strPassword = USER_PASSWORD_PLACEHOLDER;
        return m_svc->UserModifyElement(user);
    }
    case OpAddChannelGroup: {
        COrgBean org;
        org.lParentId = 0;
        org.nOrgType = ORG_TYPE_CHANNEL_GROUP;
        org.strName = " Night Cameras ";
        return m_svc->AddOrgInfo(org);
    }
    case OpFileIntoGroup:
        return m_svc->AvAddChnsByOrg(kIpcGroup, {kEntranceA, kMeetingRoom});
    case OpUnfileFromGroup:
        return m_svc->AvDelChnsByOrg(kIpcGroup, {kPtzChn});
    case OpDeleteChannelGroup: {
        std::list<qint64> ids{kShanghaiGroup};
        return m_svc->BatchDeleteOrgInfo(ids);
    }
    case OpAutoLock: {
        CLockAppParam lock;
        if (m_svc->GetSysConfig(SYSCFG_LOCK, &lock) != SVC_OK)
            return -1;
        lock.bLockApp = 1;
        lock.nLockMinutes = 7;
        return m_svc->SetSysConfig(SYSCFG_LOCK, &lock);
    }
    }
    return -1;
}

void tst_OpLog::moreOperationsWriteTheirLines_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("param1");
    QTest::addColumn<QString>("param2");
    // An empty name here means that the device column is not checked, not that it must be empty.
    QTest::addColumn<QString>("devName");
    const QString admin = QStringLiteral("admin");
    const QString op = QStringLiteral("operator");
    QTest::newRow("ptz set preset") << int(OpPtzSetPreset) << admin << 0 << 61 << "Lobby PTZ" << "5"
                                    << "IPC Lobby PTZ";
    QTest::newRow("ptz set preset without name")
        << int(OpPtzSetPresetNoName) << admin << int(SVC_ERR_INVALID_PARAM) << 61 << "Lobby PTZ" << "5"
        << "IPC Lobby PTZ";
    QTest::newRow("ptz goto preset") << int(OpPtzGotoPreset) << op << 0 << 63 << "Lobby PTZ" << "10"
                                     << "IPC Lobby PTZ";
    QTest::newRow("ptz delete preset") << int(OpPtzDelPreset) << admin << 0 << 62 << "Lobby PTZ" << "2"
                                       << "IPC Lobby PTZ";
    // The failed operation still names what was asked for: the channel and route 9.
    QTest::newRow("ptz start unknown route") << int(OpPtzStartCruise) << admin << int(SVC_ERR_ROUTE_NOT_FOUND) << 70
                                             << "Lobby PTZ" << "9" << "IPC Lobby PTZ";
    QTest::newRow("wall layout") << int(OpWallLayout) << op << 0 << 89 << "Large Wall" << "" << "";
    QTest::newRow("wall live") << int(OpWallPlayLive) << admin << 0 << 90 << "A Entrance" << ""
                               << "NVR Building A";
    // The second parameter is made of window and sub-window: window 1, sub-window 0 gives "1-0".
    QTest::newRow("wall stop") << int(OpWallStopPlay) << op << 0 << 91 << "Large Wall" << "1-0" << "";
    QTest::newRow("wall bind") << int(OpWallBind) << admin << 0 << 87 << "Large Wall" << "" << "";
    QTest::newRow("wall unbind") << int(OpWallUnbind) << admin << 0 << 88 << "Large Wall" << "" << "";
    QTest::newRow("video settings") << int(OpSetVideoConfig) << admin << 0 << 102 << "" << "" << "";
    // The client configuration right is the operator's to lack.
    QTest::newRow("video settings, no right") << int(OpSetVideoConfig) << op << int(SVC_ERR_NO_PERMISSION) << 102
                                              << "" << "" << "";
    QTest::newRow("log settings reset") << int(OpResetLogConfig) << admin << 0 << 108 << ""
                                        << "" << "";
    QTest::newRow("audio settings reset") << int(OpResetAudioConfig) << admin << 0 << 103 << "" << "" << "";
    QTest::newRow("audio settings reset, no right") << int(OpResetAudioConfig) << op << int(SVC_ERR_NO_PERMISSION)
                                                    << 103 << "" << "" << "";
    QTest::newRow("stop unknown download") << int(OpStopUnknownDownload) << admin << int(SVC_ERR_NOT_FOUND) << 51
                                           << "" << "" << "";
    QTest::newRow("download again, unknown task") << int(OpRedownloadUnknown) << op << int(SVC_ERR_NOT_FOUND) << 50
                                                  << "0" << "" << "";
    QTest::newRow("linkage live view") << int(OpAddLinkageLive) << admin << 0 << 21 << "NVR Building B"
                                       << "B Meeting Room" << "NVR Building B";
    QTest::newRow("linkage alarm output") << int(OpAddLinkageAlarmOut) << admin << 0 << 30 << "NVR Building B"
                                          << "B Meeting Room" << "NVR Building B";
    QTest::newRow("group rename") << int(OpRenameGroup) << admin << 0 << 7 << "Building B East" << "" << "";
    QTest::newRow("role add") << int(OpAddRole) << admin << 0 << 122 << "Night shift" << "" << "";
    QTest::newRow("device delete names the device") << int(OpDeleteDevice) << admin << 0 << 5 << "NVR Building B"
                                                    << "192.0.2.12" << "";
    QTest::newRow("channel rename") << int(OpRenameChannel) << admin << 0 << 131 << "A Entrance" << "A Main Gate"
                                    << "NVR Building A";
    QTest::newRow("encoder") << int(OpSetEncoder) << admin << 0 << 133 << "A Entrance" << "" << "NVR Building A";
    QTest::newRow("image") << int(OpSetImage) << admin << 0 << 134 << "A Entrance" << "" << "NVR Building A";
    QTest::newRow("sequence delete") << int(OpDeleteSequence) << op << 0 << 149 << "Parking Round" << "" << "";
    QTest::newRow("arm") << int(OpArmPartition) << op << 0 << 138 << "Partition 1 Lobby" << "" << "Alarm Host";
    QTest::newRow("bypass, no right") << int(OpBypassZone) << op << int(SVC_ERR_NO_PERMISSION) << 140
                                      << "Zone 1 Front Door" << "" << "Alarm Host";
    QTest::newRow("own password") << int(OpOwnPassword) << op << 0 << 125 << "operator" << "" << "";
    QTest::newRow("user edit, stored level") << int(OpEditUserKeepsLevel) << admin << 0 << 11 << "operator" << "2"
                                             << "";
    // Channel groups and the security settings, with the names used.
    QTest::newRow("channel group add") << int(OpAddChannelGroup) << admin << 0 << 6 << "Night Cameras" << "" << "";
    QTest::newRow("channel group add, no right") << int(OpAddChannelGroup) << op << int(SVC_ERR_NO_PERMISSION) << 6
                                                 << "Night Cameras" << "" << "";
    // Several channels make one line, their names joined by a comma in the order given, with the
    // group as second parameter.
    QTest::newRow("channel group import") << int(OpFileIntoGroup) << admin << 0 << 158 << "A Entrance,B Meeting Room"
                                          << "IPC" << "";
    QTest::newRow("channel group remove channel") << int(OpUnfileFromGroup) << admin << 0 << 159 << "Lobby PTZ"
                                                  << "IPC" << "";
    QTest::newRow("channel group delete") << int(OpDeleteChannelGroup) << admin << 0 << 8
                                          << QString::fromUtf8("上海分部") << "" << "";
    QTest::newRow("channel group delete, no right") << int(OpDeleteChannelGroup) << op << int(SVC_ERR_NO_PERMISSION)
                                                    << 8 << QString::fromUtf8("上海分部") << "" << "";
    QTest::newRow("security auto-lock") << int(OpAutoLock) << op << 0 << 157 << "" << "" << "";
    // Refused for want of the alarm configuration right: logged as failed.
    QTest::newRow("linkage, no right") << int(OpAddLinkageLive) << op << int(SVC_ERR_NO_PERMISSION) << 21
                                       << "NVR Building B" << "B Meeting Room" << "NVR Building B";
}

// Takes the lines before and after one operation and expects exactly one more, with the result,
// user and names of the row. The service's return value and the result in the line must both equal
// the row's result, so refused operations have to be logged with their own error code.
void tst_OpLog::moreOperationsWriteTheirLines()
{
    QFETCH(int, op);
    QFETCH(QString, user);
    QFETCH(int, result);
    QFETCH(int, code);
    QFETCH(QString, param1);
    QFETCH(QString, param2);
    QFETCH(QString, devName);
    QCOMPARE(login(user.toStdString(), user == QLatin1String("admin") ? "123456" : "Operator@123"), 0);
    // The lines after the login's own, newest first.
    const auto linesAfterLogin = [this](std::list<CLogBean>& lst) {
        unsigned count = 0;
        QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
        QCOMPARE(m_svc->LogGetElement(0, 0, lst), 0);
    };
    std::list<CLogBean> before;
    linesAfterLogin(before);
    QCOMPARE(runOp(op), result);
    std::list<CLogBean> after;
    linesAfterLogin(after);
    QCOMPARE(after.size(), before.size() + 1);
    const CLogBean& line = after.front();
    QCOMPARE(line.nLogCode, code);
    QCOMPARE(line.nResult, result);
    QCOMPARE(QString::fromStdString(line.strUserName), user);
    QCOMPARE(QString::fromStdString(line.strParam1), param1);
    QCOMPARE(QString::fromStdString(line.strParam2), param2);
    int type = -1, module = -1;
    // Type and module are not in the table but derived from the code. They start at -1, so values
    // that were never set cannot match.
    OpLog::Classify(code, type, module);
    QCOMPARE(line.nLogType, type);
    QCOMPARE(line.nLogModule, module);
    if (devName.isEmpty())
        return;
    // The device column, read through a condition: the new line is the
    // newest one of its device.
    QString devText = devName;
    // A quote in a device name has to be doubled to stay inside the value. This must happen before
    // the name is put into the condition, or the condition's own quotes would be doubled too.
    devText.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QByteArray devCondition = QStringLiteral("fl_log_type!= 0 AND fl_log_devname = '%1' ").arg(devText).toUtf8();
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement(devCondition.constData(), &count), 0);
    std::list<CLogBean> ofDevice;
    QCOMPARE(m_svc->LogGetElement(0, 1, ofDevice), 0);
    QCOMPARE(ofDevice.size(), size_t(1));
    // The line found through the device is taken to be the same one if time, code and second
    // parameter agree.
    QCOMPARE(ofDevice.front().strLogTime, line.strLogTime);
    QCOMPARE(ofDevice.front().nLogCode, code);
    QCOMPARE(ofDevice.front().strParam2, line.strParam2);
}

// The second column is the operation's name in the rights table, which can differ from the method
// runOp() calls: the rename goes through GroupModifyElement() but stands in the table as
// ModifyOrgInfo.
void tst_OpLog::groupLinesComeFromTheRightsTable_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("add") << int(OpAddChannelGroup) << "AddOrgInfo" << 6;
    QTest::newRow("rename") << int(OpRenameGroup) << "ModifyOrgInfo" << 7;
    QTest::newRow("file channels") << int(OpFileIntoGroup) << "AvAddChnsByOrg" << 158;
    QTest::newRow("unfile a channel") << int(OpUnfileFromGroup) << "AvDelChnsByOrg" << 159;
    QTest::newRow("delete") << int(OpDeleteChannelGroup) << "BatchDeleteOrgInfo" << 8;
}

// A group operation's line is the one its row of the rights table names, as
// for every other changing operation.
void tst_OpLog::groupLinesComeFromTheRightsTable()
{
    QFETCH(int, op);
    QFETCH(QString, name);
    QFETCH(int, code);
    // Stays -1 when no row has the name, so a missing row fails the comparison with the code.
    int rowCode = -1;
    for (const svc_test::OperationRow& row : svc_test::OperationRows()) {
        if (row.op == name)
            rowCode = row.logCode;
    }
    QCOMPARE(rowCode, code);
    QCOMPARE(login("admin", "123456"), 0);
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
    QCOMPARE(runOp(op), 0);
    unsigned after = 0;
    // Run again after the operation for two reasons: to count the new line, and to make the newest
    // record of the fresh result available to the read below.
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &after), 0);
    QCOMPARE(after, count + 1);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 1, lines), 0);
    QCOMPARE(lines.front().nLogCode, rowCode);
}

void tst_OpLog::retentionLimit()
{
    PurgeWatcher watcher;
    // Attached before the limit is set and the record added, so the notice of the purge cannot be
    // missed.
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_OPERATION_LOG), 0);
    svc_test::SetOperationLogLimit(4);
    QCOMPARE(svc_test::AddOperationLogs({record("late", 44, "2025-03-01 10:00:00")}), 0);
    // Six records (the user added and the five seeded) and one more: four remain.
    QTRY_COMPARE(watcher.purged.load(), qint64(3));
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_OPERATION_LOG);
    // In the order written, the log held the adding of op2, then admin, operator, op2, o'brien,
    // root and late. With a limit of 4, 7 - 4 = 3 go, the first three written. Nobody is logged
    // in, so no level hides root's record.
    QCOMPARE(usersFound(""), (QStringList{"late", "root", "o'brien", "op2"}));
}

// Needs no display: the program runs with a core application only. The moc file is included
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_OpLog)
#include "tst_oplog.moc"
