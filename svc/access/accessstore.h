#pragma once
// Door access control in the store: departments, persons, door states and
// passages, and the searches over them.

#include "svc/access/acsportraits.h"
#include "svc/access/beans_access.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/device/beans_device.h"
#include "svc/session/rightcheck.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QStringList>

#include <list>
#include <vector>

class CStore;

class CAccessStore
{
public:
    // The door states of the door channels of a list.
    static void Fill(CStore& store, std::list<CChannelBean>& lstChn);
    static void Fill(CStore& store, CChannelBean& chn);
    static int SetDoorState(CStore& store, CHN_ID chnId, int state, bool& changed);

    // Passages matching cond, newest first (or oldest first with (5,6)):
    // at most nCount from nStart, and the number of all matches. An unknown
    // key, operator or value answers SVC_ERR_INVALID_PARAM. Each search
    // counts only the passages of the doors scope sees.
    static int FindInout(CStore& store, const CAlarmQueryCond& cond, std::list<CAcsPersonInoutRrecord>& out,
                         unsigned& total, const SvcRights::Scope& scope = SvcRights::Scope());
    // The passages of cond in its order after (afterTime, afterId), at most
    // count, without photos; afterId 0 from the first.
    static int FindInoutAfter(CStore& store, const CAlarmQueryCond& cond, N_TIME_T afterTime, qint64 afterId,
                              unsigned count, std::list<CAcsPersonInoutRrecord>& out,
                              const SvcRights::Scope& scope = SvcRights::Scope());
    // Attendance per employee and local day, newest day first.
    static int Attendance(CStore& store, const CAlarmQueryCond& cond, unsigned& total,
                          std::list<CAttendanceRecord>& out, const SvcRights::Scope& scope = SvcRights::Scope());

    static int DeptRoot(CStore& store, COrgBean& root);
    static int SubDepts(CStore& store, qint64 deptId, std::list<COrgBean>& out);
    static int RenameDept(CStore& store, qint64 deptId, const QString& name);

    static int Person(CStore& store, qint64 personId, CAcsPersonRecord& out);

    // The blacklist, oldest entry first.
    static int BlackList(CStore& store, std::list<CAcsBlackListInfo>& out);
    // The one form in which blacklisted document numbers are stored: white
    // space and invisible format characters removed, full-width ASCII
    // folded to ASCII, letters upper-cased. Numbers compare by IdKey::Key.
    static QString NormalIdNo(const QString& idNo);
    static std::string NormalIdNo(const std::string& idNo);
    // The rule of every document number (IdNumber::Check): 2 when it holds a
    // control character, or its normal form is empty, longer than 32, holds
    // a character that does not print or has an empty key; else 0.
    static int CheckIdNo(const std::string& idNo);
    // CheckIdNo; then the number in its normal form in place.
    static int NormaliseIdNo(std::string& idNo);
    // Adds (uId set) or changes entry info.uId: 2 bad number, 2033 the
    // (type, number) already listed, 8 no such entry.
    static int AddBlackList(CStore& store, CAcsBlackListInfo& info);
    static int ModifyBlackList(CStore& store, CAcsBlackListInfo& info);
    // Removes one entry: 8 when there is none.
    static int DeleteBlackList(CStore& store, qint64 id);
    // 2090 when the document (type and the number's key; stored entries
    // compare by theirs) is on the blacklist, 0 when it is not.
    static int CheckNotBlackListed(CStore& store, int idType, const std::string& idNo);

    // Permission groups, by name. A saved group has a trimmed name of 1 to
    // 64 characters (2; 2033 when another group has it), a named time
    // template (2) and at least one door channel, each a door (2).
    static int Groups(CStore& store, QList<CAcsPermissionGroupInfo>& out);
    static int Group(CStore& store, qint64 groupId, CAcsPermissionGroupInfo& out);
    static int AddGroup(CStore& store, CAcsPermissionGroupInfo& info);
    static int ModifyGroup(CStore& store, CAcsPermissionGroupInfo& info);
    static int DeleteGroup(CStore& store, qint64 groupId, QString& name);
    // The named time templates of the recording schedules.
    static int Templates(CStore& store, std::list<CPlanTemplateInfo>& out);

    // Visitors. A saved visitor has a name of 1 to 64 characters and an ID
    // number (2; 2106 when it is empty), a known gender, a document type and
    // count (2), at most six photos (2068) of at most 512 KiB (2099) each
    // decoding as JPEG (2127), and visits an employee or nobody (id 0).
    // AcsFindPersonList's employees (keys 26, 27), the registrations
    // (keys 1, 31), newest first; pages with the number of all matches.
    static int FindPersons(CStore& store, const CAlarmQueryCond& cond, unsigned& total,
                           std::list<CAcsPersonBasicInfo>& out);
    static int FindVisitors(CStore& store, const CAlarmQueryCond& cond, std::list<CAcsPersonRegisterRecord>& out,
                            unsigned& total);
    static int AddVisitor(CStore& store, CAcsPersonInfo& info, N_TIME_T now);
    static int ModifyVisitor(CStore& store, CAcsPersonInfo& info);
    // A visitor whole, photos included; an employee with its registered photo.
    static int PersonInfo(CStore& store, CAcsPersonInfo& info);
    // Replaces a visitor's validity (start before end) and groups (each
    // existing, 2 otherwise); the doors start receiving them at now, and
    // the visitor's passages of the validity so far are generated once.
    static int SetPermission(CStore& store, const CAcsPersonPermissionInfo& info, N_TIME_T now);
    static int Permission(CStore& store, qint64 personId, CAcsPersonPermissionInfo& out);
    // The doors of a group with the delivery state of the visitor's
    // permission at now; no rows for a visitor not holding the group.
    static int DeliveryStates(CStore& store, qint64 groupId, const CAlarmQueryCond& cond, N_TIME_T now,
                              std::list<CAcsVisitorPermissionStatus>& out, unsigned& total);
    // Signs a visitor out: the person, the photos and the permissions go;
    // passages keep their copied names. 8 for an employee or no person.
    static int DeleteVisitor(CStore& store, qint64 personId, QString& name);
    // Seconds a delivery stays "Configuring".
    static constexpr N_TIME_T kDeliverySeconds = 5;

    // The site file's "access" (see svc/data/README.md).
    struct SiteDept
    {
        qint64 id = 0;
        qint64 parent = 0;
        QString name;
    };
    struct SitePerson
    {
        QString number, name, phone, idNo;
        int type = ACS_PERSON_EMPLOYEE;
        qint64 dept = 0;
    };
    struct SiteDoor
    {
        CHN_ID chnId = 0;
        int state = DOOR_STATE_CLOSED;
    };
    struct SiteGroup
    {
        QString name;
        qint64 templateId = 0;
        std::vector<CHN_ID> doors;
    };
    struct SiteBlackList
    {
        int type = ACS_ID_CARD;
        QString number;
    };
    // A registered visitor; signedInToday: valid today with its groups
    // (and passages), otherwise registered daysAgo days before now.
    struct SiteVisitor
    {
        QString name, idNo, phone, organization, interviewee;
        int gender = ACS_GENDER_NONE;
        int idType = ACS_ID_CARD;
        int count = 0;
        int photos = 1;
        int daysAgo = 0;
        bool signedInToday = false;
        QStringList groups;
    };
    struct Site
    {
        std::vector<SiteDept> depts;
        std::vector<SitePerson> persons;
        std::vector<SiteDoor> doors;
        std::vector<SiteGroup> groups;
        std::vector<SiteBlackList> blacklist;
        std::vector<SiteVisitor> visitors;
        int passageDays = 0;
        int passageCount = 0;   // > 0: that many passages spread over passageDays
        quint32 seed = 1;
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    // Writes the site's records; the persons' portraits are left noted for
    // CAcsPortraits.
    static bool InsertSite(QSqlDatabase& db, const Site& site, N_TIME_T now, QString& error);
    // The site's visitors; their photos go into portraits, drawn later.
    static bool InsertSiteVisitors(QSqlDatabase& db, const Site& site, N_TIME_T now, CAcsPortraits::Note& portraits,
                                   QString& error);
    // The passages of a visitor signed in with these permissions (once).
    static bool InsertVisitorPassages(QSqlDatabase& db, const CAcsPersonPermissionInfo& info, N_TIME_T now);
    // Passages of the employees of a site: working days of the days before
    // now (today included), entries 07:30-09:30 and exits 16:30-19:00
    // through the given doors, some unidentified passages and visitors.
    struct Door
    {
        CHN_ID id = 0;
        QString name, device;
    };
    static bool InsertPassages(QSqlDatabase& db, const std::vector<Door>& doors, int days, quint32 seed, N_TIME_T now,
                               QString& error);
    // count passages of the stored persons through the doors, spread over
    // the days before now.
    static bool InsertCountedPassages(QSqlDatabase& db, const std::vector<Door>& doors, int count, int days, quint32 seed,
                                      N_TIME_T now, QString& error);
    // Replaces persons and passages: persons generated employees (E00001...)
    // in the stored departments, count passages through every door channel.
    static bool GeneratePassages(QSqlDatabase& db, int persons, int count, int days, N_TIME_T now, quint32 seed,
                                 QString& error);
};

namespace AcsPhotos {
// A JPEG portrait: silhouette, initials and the department's colour.
QByteArray Portrait(const QString& name, qint64 deptId);
// A door-camera frame of a passage, made from its record id.
QByteArray Captured(qint64 recordId, const QString& name, const QString& door, N_TIME_T time);
} // namespace AcsPhotos
