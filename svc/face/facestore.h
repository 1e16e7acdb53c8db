#pragma once
// The face libraries in the store: libraries, members with their pictures
// and feature vectors, the members' libraries and custom values, the five
// custom attributes and the monitoring tasks with their deployment states.
// Library 1 is the root: it holds every member. Every statement binds its
// values; each change runs in one write transaction.

#include "svc/face/beans_face.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

// What a change touched, for its notices.
struct CFaceChange
{
    std::list<qint64> members;      // members added, changed or deleted
    std::set<qint64> libs;          // libraries whose members changed
    bool tasks = false;             // monitoring tasks lost members
    bool logged = false;            // the operation's log line went with it
};

class CFaceStore
{
public:
    enum
    {
        kRootLib = 1,
        kMaxLibNameLength = 20,
        kMaxPageCount = 1000,       // members answered by one page at most
    };

    // One result of code rc per item (refused or failed batches); answers rc.
    static int FailAll(const std::list<qint64>& ids, int rc, std::list<CBatchTaskResult>& results);
    static int FailAll(const std::list<CFaceInfo>& faces, int rc, std::list<CBatchTaskResult>& results);

    // Member limits (the test seam may lower them).
    static void SetLimits(qint64 perLibrary, qint64 total);
    static qint64 LibraryLimit();
    static qint64 TotalLimit();

    // Libraries, the root first, then by id.
    static int Libraries(CStore& store, std::list<CFaceLibInfo>& out);
    static int Library(CStore& store, qint64 libId, CFaceLibInfo& out);
    // The name is trimmed: 1 empty or over 20 characters, 2033 taken.
    static int AddLibrary(CStore& store, CFaceLibInfo& lib);
    static int RenameLibrary(CStore& store, CFaceLibInfo& lib);
    // 8 unknown, 2109 in use by a task in use; withFaces deletes the
    // library's members everywhere. The root is emptied: 2132 while a task
    // in use names any member.
    static int DeleteLibrary(CStore& store, qint64 libId, bool withFaces, CFaceChange& change);
    static int LibraryInUse(CStore& store, qint64 libId, bool& inUse);

    // Members by id ascending: the total of the matches and the window
    // nStart..nStart+nCount (wantPage false: the total only). 2 for a bad
    // gender value, 8 for an unknown library.
    static int Query(CStore& store, qint64 libId, const CAlarmQueryCond& cond, bool wantPage, int& total,
                     std::list<CFaceInfo>& out);
    static int Member(CStore& store, qint64 faceId, CFaceInfo& out);
    // Saves the member's fields but ID type and number; a null picture
    // keeps the stored one.
    static int EditMember(CStore& store, const CFaceInfo& face);
    // log (when given) writes the operation's log line inside the change's
    // transaction, with the code the call answers when nothing was added
    // (0 otherwise) and the ids added: false when it could not.
    using LogInTx = std::function<bool(QSqlDatabase& db, int rc, const std::list<qint64>& added)>;
    static int AddMembers(CStore& store, qint64 libId, std::list<CFaceInfo>& faces,
                          std::list<CBatchTaskResult>& results, CFaceChange& change, const LogInTx& log = {});
    static int DeleteMembers(CStore& store, const std::list<qint64>& ids, std::list<CBatchTaskResult>& results,
                             CFaceChange& change);
    static int AssignMembers(CStore& store, const std::list<qint64>& ids, qint64 libId,
                             std::list<CBatchTaskResult>& results, CFaceChange& change);
    static int UnassignMembers(CStore& store, const std::list<qint64>& ids, qint64 libId,
                               std::list<CBatchTaskResult>& results, CFaceChange& change);

    // Custom attributes 1..5, by id.
    static int Properties(CStore& store, std::list<CCustomProperty>& out);
    static int Property(CStore& store, qint64 id, CCustomProperty& out);
    // 8 unknown id, 1 a name empty after trimming or over 20 characters.
    static int EditProperty(CStore& store, const CCustomProperty& prop);
    // Ids 1..5 not stored yet (others are skipped): whether any would be added.
    static int MissingProperties(CStore& store, const std::list<CCustomProperty>& props, bool& missing);
    static int InitProperties(CStore& store, const std::list<CCustomProperty>& props, std::list<qint64>& added);

    // Monitoring tasks by id, the faces' names filled in.
    static int Tasks(CStore& store, std::list<CFaceTaskInfo>& out);
    static int Task(CStore& store, qint64 taskId, CFaceTaskInfo& out);
    // The monitored members of a task by id: their count and the window
    // start..start+count with per-device deployment states.
    static int TaskMembers(CStore& store, qint64 taskId, int start, int count, int& total,
                           std::list<CFaceTaskConfigMemberInfo>* out);

    // Writing inside a transaction (seeding): one member with its picture
    // (picture null: none; data null and identity set: a generated
    // portrait kept as its seeds), its libraries and values. 0 or 1001.
    struct SeedMember
    {
        CFaceInfo face;                 // fields, m_listLibId, m_mapCustomValue
        qint64 lPictureId = 0;          // a picture already written (0: none)
        bool bPoorPicture = false;
    };
    static bool InsertMember(QSqlDatabase& db, const SeedMember& member, QString& error);
    // InsertMember for many members: its statements prepared once.
    class MemberWriter
    {
    public:
        explicit MemberWriter(QSqlDatabase& db);
        ~MemberWriter();
        bool Write(const SeedMember& member, QString& error);

    private:
        struct Queries;
        std::unique_ptr<Queries> m_q;
    };
    // Writes a picture (shared by digest); its id.
    static bool InsertPicture(QSqlDatabase& db, const QByteArray& data, quint64 identity, quint64 rendering,
                              const QByteArray& feature, qint64& pictureId, QString& error);
    // A generated portrait kept as its seeds (data null) is drawn for gender.
    static bool InsertPicture(QSqlDatabase& db, const QByteArray& data, quint64 identity, quint64 rendering,
                              int gender, const QByteArray& feature, qint64& pictureId, QString& error);
    // The next free member id (above 2^32).
    static bool NextMemberId(QSqlDatabase& db, qint64& id, QString& error);

    // The site file's "faces" section: attributes, libraries, members with
    // generated portraits (identity and rendering seeds), tasks with their
    // deployment states.
    struct SitePerson
    {
        CFaceInfo face;
        quint64 identity = 0;       // 0: no picture
        quint64 rendering = 1;
        bool poor = false;          // a poor picture: its deployments fail
    };
    struct Site
    {
        bool present = false;
        bool renderPictures = false;    // draw the portraits at seeding (else when read)
        std::vector<CCustomProperty> attributes;
        std::vector<std::pair<qint64, QString>> libraries;
        std::vector<SitePerson> members;
        std::vector<CFaceTaskInfo> tasks;
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
