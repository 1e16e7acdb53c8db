/*
 * Keeps the map tree, the pictures, the settings and the unacknowledged alarms as a copy in memory
 * and answers from it. Impl::Load reads that copy from the database on the first call that needs
 * it, under one mutex. Changes go to the database first and reach the copy only when the
 * transaction succeeded, so the two stay in step. Picture files on disk are derived data, written
 * again from the database when absent. Raised and acknowledged alarms change the copy alone and
 * report the spots they touch as pairs of parent map and spot.
 */
#include "emapstore.h"

#include "emapplan.h"
#include "svc/alarm/alarmstore.h"
#include "svc/commonutil.h"
#include "svc/core/nametext.h"
#include "svc/core/picturegate.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace {

const char kSource[] = "emapstore";
// Limits for added pictures: 20 x 1024 x 1024 bytes for a map and 100 x 1024 for an icon.
const qint64 kMaxMapPictureBytes = 20971520;
const qint64 kMaxIconBytes = 102400;
const int kMaxMapPictureSide = 5000;
// Counted for each icon kind on its own, without the system icons.
const int kMaxOwnIcons = 10;

// line is the caller's __LINE__, so that the log can point at the statement and not at this
// helper.
bool emapExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, "e-map query");
}

// Runs one bound statement in a write transaction of its own.
int writeOne(CStore& store, const QString& sql, const QVariantList& values, int line)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        return emapExec(db, q, sql, values, line) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

// Deletes elements in the open transaction, the last listed first (lists
// hold parents before children): an element never stays without its parent.
bool deleteElements(QSqlDatabase& db, const std::vector<qint64>& ids)
{
    // For a map 3 with its contents Subtree may list 3, 5, 6, 9; here 9 goes first and 3 last. The
    // first failure ends the loop and leaves it to the caller's transaction to undo the rest.
    for (auto e = ids.rbegin(); e != ids.rend(); ++e) {
        QSqlQuery q;
        if (!emapExec(db, q, QStringLiteral("DELETE FROM emap_elements WHERE id = ?"), {*e}, __LINE__))
            return false;
    }
    return true;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// One row of emap_elements. The view and the floor are kept beside p because they do not travel in
// a CEmapPointBean, so Modify has to carry them over from the old node.
struct Node
{
    CEmapPointBean p;
    int viewX = 0;
    int viewY = 0;
    int viewZoom = 0;
    qint64 floor = 0;   // alarms up to this id are cleared
};

// Rests on the icon kinds being numbered without gaps between these two, with the map kind
// outside.
bool isIconKind(int kind)
{
    return kind >= PIC_TYPE_HOTZONE && kind <= PIC_TYPE_ACCESS;
}

// The icon kinds of a spot's channel: cameras either camera kind, alarm
// inputs the detector icons, doors the access control icons.
bool spotIconFits(const CChannelBean& chn, int kind)
{
    switch (chn.nChnType) {
    case 0:
        return kind == PIC_TYPE_PTZ_CAMERA || kind == PIC_TYPE_CAMERA;
    case 2:
    case 6:
        return kind == PIC_TYPE_DETECTOR;
    case 7:
        return kind == PIC_TYPE_ACCESS;
    // Other channel types accept no icon picture, and a hot zone icon fits no spot at all.
    default:
        return false;
    }
}

// A map picture's file and its 174 x 120 thumbnail under the same name,
// as the thumbnail folder keeps them; false when the file could
// not be written.
bool writePictureFile(const QString& path, int kind, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader does not
    // meet a half-written picture under this name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    if (kind != PIC_TYPE_MAP)
        return true;
    const QString thumb = CCommonUtil::GetLitPicTempDir() + QFileInfo(path).fileName();
    // An existing thumbnail is left as it is, even when the main file has just been written again.
    if (QFileInfo::exists(thumb))
        return true;
    // The thumbnail is an extra: when it cannot be made the picture still counts as written.
    // Proportions are ignored, so a square picture is squeezed to 174 x 120 as well.
    const QImage image = CPictureGate::Decode(data, QSize(174, 120));
    if (!image.isNull()
        && !image.scaled(QSize(174, 120), Qt::IgnoreAspectRatio, Qt::FastTransformation).save(thumb))
        CServiceManager::SysLog(0, nullptr, 3, kSource, __LINE__,
                                QStringLiteral("Thumbnail %1 not written").arg(QFileInfo(thumb).fileName()));
    return true;
}

} // namespace

// The methods here take no lock; the public methods hold mutex around them. std::mutex is not
// recursive, so nothing called under it may enter a public method that locks it again. dirMutex
// may be taken while mutex or fileMutex is held, but neither of those is taken under dirMutex.
// Keep that order, or two threads can block each other.
struct CEmapStore::Impl
{
    std::mutex mutex;
    bool loaded = false;
    bool alarmsLoaded = false;
    // nodes owns the elements; children and spots index them by parent id (0 for the top level)
    // and by channel id. Insert and Erase change the three together. The sets are ordered, so
    // lists come out by ascending id.
    std::map<qint64, Node> nodes;
    std::map<qint64, std::set<qint64>> children;
    std::map<CHN_ID, std::set<qint64>> spots;
    std::map<qint64, CEmapPic> pics;
    std::map<qint64, bool> picHasData;
    CEmapConfigBean config;
    // Unacknowledged alarms by source, ascending id, and each one's source
    // and time (ids follow the order of storing, not of the alarms' times).
    std::unordered_map<qint64, std::vector<qint64>> unacked;
    std::map<qint64, qint64> alarmSource;
    std::unordered_map<qint64, qint64> alarmTime;
    // Lets one thread at a time restore missing picture files. It is apart from mutex, so that
    // drawing a plan does not hold up the other calls.
    std::mutex fileMutex;
    // The picture and icon folders by kind, found once.
    std::mutex dirMutex;
    QString dirs[PIC_TYPE_ACCESS + 1];

    int Load(CStore& store);
    int LoadAlarms(CStore& store);
    // Forgets an unacknowledged alarm; false when it is not held.
    bool DropAlarm(qint64 alarmId, qint64& source)
    {
        auto a = alarmSource.find(alarmId);
        if (a == alarmSource.end())
            return false;
        source = a->second;
        alarmSource.erase(a);
        alarmTime.erase(alarmId);
        auto u = unacked.find(source);
        if (u != unacked.end()) {
            // The binary search relies on the list being ascending by id. An emptied list is
            // removed, so a source without alarms has no entry.
            auto pos = std::lower_bound(u->second.begin(), u->second.end(), alarmId);
            if (pos != u->second.end() && *pos == alarmId)
                u->second.erase(pos);
            if (u->second.empty())
                unacked.erase(u);
        }
        return true;
    }
    // The spots of a source for which the alarm counted, once each.
    void SpotsOf(qint64 source, qint64 alarmId, std::set<std::pair<qint64, qint64>>& seen,
                 std::vector<std::pair<qint64, qint64>>& changed) const
    {
        // seen is shared by the calls made for one event, so a spot hit by several alarms is
        // reported once. Alarms at or below the floor do not count: with a floor of 120, alarm 118
        // changes nothing and 125 does.
        auto s = spots.find(source);
        if (s == spots.end())
            return;
        for (qint64 spot : s->second) {
            const Node& n = nodes.at(spot);
            if (alarmId > n.floor && seen.emplace(n.p.lParentId, spot).second)
                changed.emplace_back(n.p.lParentId, spot);
        }
    }
    // The element in the loaded copy; null with rc the load's code or 8.
    Node* Loaded(CStore& store, qint64 id, int& rc)
    {
        rc = Load(store);
        if (rc != SVC_OK)
            return nullptr;
        // The pointer leads into nodes. It holds while mutex is held and until the element is
        // erased or the copy is forgotten.
        auto it = nodes.find(id);
        rc = it == nodes.end() ? int(SVC_ERR_NOT_FOUND) : int(SVC_OK);
        return it == nodes.end() ? nullptr : &it->second;
    }
    // Leaves the alarms alone, which have a flag of their own. Load calls this before reading and
    // after a later failure, so a half-read tree is not kept.
    void Forget()
    {
        loaded = false;
        nodes.clear();
        children.clear();
        spots.clear();
        pics.clear();
        picHasData.clear();
        config = CEmapConfigBean();
    }
    // Does not look for older index entries of the same id. They would stay behind when the parent
    // or channel has changed, so Modify calls Erase first.
    void Insert(const Node& n)
    {
        nodes[n.p.lId] = n;
        children[n.p.lParentId].insert(n.p.lId);
        if (!n.p.bMap)
            spots[n.p.lLinkId].insert(n.p.lId);
    }
    // Takes out one element and does not touch those below it. Modify builds on that: the children
    // entry under this id stays, so the contents are still attached once the element is inserted
    // again. To remove a branch, callers pass the ids that Subtree gave them.
    void Erase(qint64 id)
    {
        auto it = nodes.find(id);
        if (it == nodes.end())
            return;
        const CEmapPointBean& p = it->second.p;
        auto c = children.find(p.lParentId);
        if (c != children.end()) {
            c->second.erase(id);
            if (c->second.empty())
                children.erase(c);
        }
        if (!p.bMap) {
            auto s = spots.find(p.lLinkId);
            if (s != spots.end()) {
                s->second.erase(id);
                if (s->second.empty())
                    spots.erase(s);
            }
        }
        // Comes last, because p refers into this node.
        nodes.erase(it);
    }
    // The depth of an element: 0 for a top-level map, -1 when unknown.
    int Depth(qint64 id) const
    {
        // For a zone on a top-level map the first round counts 0 and moves to the parent, the
        // second counts 1 and meets parent 0, so the result is 1. When an ancestor is missing, the
        // count so far is returned. The guard ends the walk after 64 steps should the parents form
        // a ring.
        int depth = -1;
        for (int guard = 0; guard < 64; ++guard) {
            auto it = nodes.find(id);
            if (it == nodes.end())
                return depth < 0 ? -1 : depth;
            ++depth;
            id = it->second.p.lParentId;
            if (id == 0)
                return depth;
        }
        return -1;
    }
    // The element and everything below it, parents before children.
    void Subtree(qint64 id, std::vector<qint64>& out) const
    {
        // out is both result and queue: the loop starts at the id just added and runs on while
        // children are appended, level by level. Earlier entries are left alone, which lets
        // DeletePicture collect several branches in one list. An index is used because push_back
        // may move the memory. A ring of parents would keep this from ending, and Validate refuses
        // to create one.
        out.push_back(id);
        for (size_t i = out.size() - 1; i < out.size(); ++i) {
            auto c = children.find(out[i]);
            if (c == children.end())
                continue;
            for (qint64 child : c->second)
                out.push_back(child);
        }
    }
    // Levels below a map (0 for one without zones).
    int Height(qint64 id) const
    {
        // Spots do not count. A map with a zone that holds another zone gives 2.
        int best = 0;
        auto c = children.find(id);
        if (c == children.end())
            return 0;
        for (qint64 child : c->second) {
            auto n = nodes.find(child);
            if (n != nodes.end() && n->second.p.bMap)
                best = std::max(best, 1 + Height(child));
        }
        return best;
    }
    void SpotAlarms(const Node& n, std::vector<qint64>& out) const
    {
        auto it = unacked.find(n.p.lLinkId);
        if (it == unacked.end())
            return;
        for (qint64 alarmId : it->second) {
            if (alarmId > n.floor)
                out.push_back(alarmId);
        }
    }
    qint64 TimeOf(qint64 alarmId) const
    {
        auto t = alarmTime.find(alarmId);
        return t == alarmTime.end() ? 0 : t->second;
    }
    void Related(qint64 id, std::vector<qint64>& out) const
    {
        std::vector<qint64> ids;
        Subtree(id, ids);
        // A channel may have spots on several maps of the branch, so the same alarm can be
        // collected more than once.
        for (qint64 e : ids) {
            auto n = nodes.find(e);
            if (n != nodes.end() && !n->second.p.bMap)
                SpotAlarms(n->second, out);
        }
        // newest first: by the alarm's time, the later stored first within a second
        std::vector<std::pair<qint64, qint64>> keyed;
        keyed.reserve(out.size());
        for (qint64 alarmId : out)
            keyed.emplace_back(TimeOf(alarmId), alarmId);
        // Sorting by time and id downwards turns (100, 7), (90, 12), (100, 9) into alarms 9, 7,
        // 12. Doubles end up side by side, which unique needs.
        std::sort(keyed.begin(), keyed.end(), std::greater<std::pair<qint64, qint64>>());
        keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
        out.clear();
        for (const auto& k : keyed)
            out.push_back(k.second);
    }
};

// Reads once, and later calls return immediately. loaded is set at the very end, so after a
// failure the next call starts over. The caller holds mutex.
int CEmapStore::Impl::Load(CStore& store)
{
    if (loaded)
        return SVC_OK;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    Forget();
    QSqlQuery q;
    if (!emapExec(db, q,
                  QStringLiteral("SELECT id, parent_id, name, is_map, link_id, pos_x, pos_y, icon_id, color, cloud,"
                                 " view_x, view_y, view_zoom, alarm_floor FROM emap_elements ORDER BY id"),
                  {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        Node n;
        n.p.lId = q.value(0).toLongLong();
        n.p.lParentId = q.value(1).toLongLong();
        n.p.strName = q.value(2).toString().toStdString();
        n.p.bMap = q.value(3).toInt();
        n.p.lLinkId = q.value(4).toLongLong();
        n.p.dPosX = q.value(5).toDouble();
        n.p.dPosY = q.value(6).toDouble();
        n.p.nIconId = q.value(7).toLongLong();
        n.p.nColor = q.value(8).toInt();
        n.p.bCloud = q.value(9).toInt();
        n.viewX = q.value(10).toInt();
        n.viewY = q.value(11).toInt();
        n.viewZoom = q.value(12).toInt();
        n.floor = q.value(13).toLongLong();
        Insert(n);
    }
    QSqlQuery p;
    if (!emapExec(db, p,
                  QStringLiteral("SELECT id, kind, name, system, data IS NOT NULL OR plan <> '' FROM emap_pictures"
                                 " ORDER BY id"),
                  {}, __LINE__)) {
        Forget();
        return SVC_ERR_DB_OPERATE;
    }
    while (p.next()) {
        CEmapPic pic;
        pic.lId = p.value(0).toLongLong();
        pic.nType = p.value(1).toInt();
        pic.strName = p.value(2).toString();
        pic.bSystem = p.value(3).toInt() != 0;
        // strPath stays empty in the copy; Pictures and Picture fill it in for their callers.
        pic.strLitPicName = FileName(pic.lId, pic.nType);
        pics[pic.lId] = pic;
        picHasData[pic.lId] = p.value(4).toInt() != 0;
    }
    QSqlQuery c;
    if (!emapExec(db, c,
                  QStringLiteral("SELECT map_type, center_lat, center_lon, init_level, point_level FROM emap_config"
                                 " WHERE id = 1"),
                  {}, __LINE__)) {
        Forget();
        return SVC_ERR_DB_OPERATE;
    }
    // Without a row the defaults of CEmapConfigBean stay in force.
    if (c.next()) {
        config.nMapType = c.value(0).toInt();
        config.dCenterLat = c.value(1).toDouble();
        config.dCenterLon = c.value(2).toDouble();
        config.nInitLevel = c.value(3).toInt();
        config.nPointLevel = c.value(4).toInt();
    }
    if (int rc = LoadAlarms(store)) {
        Forget();
        return rc;
    }
    loaded = true;
    return SVC_OK;
}

// ORDER BY id makes the lists ascending, which DropAlarm, AlarmRaised and ClearAlarms depend on.
// Old entries are dropped only after the query has succeeded.
int CEmapStore::Impl::LoadAlarms(CStore& store)
{
    if (alarmsLoaded)
        return SVC_OK;
    QSqlDatabase db = store.Connection();
    QSqlQuery q;
    if (!emapExec(db, q,
                  QStringLiteral("SELECT id, source_id, alarm_time FROM alarms WHERE confirmed = 0 ORDER BY id"), {},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    unacked.clear();
    alarmSource.clear();
    alarmTime.clear();
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const qint64 source = q.value(1).toLongLong();
        unacked[source].push_back(id);
        alarmSource[id] = source;
        alarmTime[id] = q.value(2).toLongLong();
    }
    alarmsLoaded = true;
    return SVC_OK;
}

// Built on first use; the language lets one thread build it while others wait.
CEmapStore& CEmapStore::Instance()
{
    static CEmapStore instance;
    return instance;
}

CEmapStore::CEmapStore() : m(new Impl) {}

CEmapStore::~CEmapStore()
{
    delete m;
}

// Makes the next call read the database again and find the folders anew. Rows and files are not
// touched.
void CEmapStore::Clear()
{
    std::lock_guard<std::mutex> lock(m->mutex);
    m->Forget();
    m->alarmsLoaded = false;
    m->unacked.clear();
    m->alarmSource.clear();
    m->alarmTime.clear();
    std::lock_guard<std::mutex> dirLock(m->dirMutex);
    for (QString& dir : m->dirs)
        dir.clear();
}

// Id and kind give the whole name: 12 becomes 12.jpg for a map and 12.png for an icon. AddPicture
// converts what it is given to match the suffix.
QString CEmapStore::FileName(qint64 id, int kind)
{
    return QString::number(id) + (kind == PIC_TYPE_MAP ? QStringLiteral(".jpg") : QStringLiteral(".png"));
}

// Builds the path without looking whether a file is there. It takes dirMutex for a moment, so it
// may be called under mutex but not under dirMutex.
QString CEmapStore::FilePath(qint64 id, int kind)
{
    return Instance().Folder(kind, false) + FileName(id, kind);
}

QString CEmapStore::Folder(int kind, bool make)
{
    // Keeps the index within dirs, which has one entry for each kind from 0 to PIC_TYPE_ACCESS.
    kind = qBound(0, kind, int(PIC_TYPE_ACCESS));
    std::lock_guard<std::mutex> lock(m->dirMutex);
    QString& dir = m->dirs[kind];
    // With make set the folder is asked for again although it is known; Picture does so before it
    // writes.
    if (dir.isEmpty() || make)
        dir = kind == PIC_TYPE_MAP ? CCommonUtil::GetPicTempDir()
                                   : CCommonUtil::GetIconTempDir(static_cast<tagPicType>(kind));
    return dir;
}

// ---- settings ---------------------------------------------------------------

int CEmapStore::Config(CStore& store, CEmapConfigBean& out)
{
    out = CEmapConfigBean();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    out = m->config;
    return SVC_OK;
}

// The settings live in the row with id 1, which is replaced or created. An error leaves the old
// settings both there and in the copy.
int CEmapStore::SetConfig(CStore& store, const CEmapConfigBean& config)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        return emapExec(db, q,
                        QStringLiteral("INSERT OR REPLACE INTO emap_config (id, map_type, center_lat, center_lon,"
                                       " init_level, point_level) VALUES (1, ?, ?, ?, ?, ?)"),
                        {config.nMapType, config.dCenterLat, config.dCenterLon, config.nInitLevel, config.nPointLevel},
                        __LINE__)
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == SVC_OK)
        m->config = config;
    return rc;
}

// ---- elements ---------------------------------------------------------------

int CEmapStore::Children(CStore& store, qint64 parentId, std::list<CEmapPointBean>& out)
{
    out.clear();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    // 0 is the level above the maps and has no element of its own. An unknown parent is an error,
    // while a parent without contents gives success and an empty list.
    if (parentId != 0) {
        auto n = m->nodes.find(parentId);
        if (n == m->nodes.end())
            return SVC_ERR_NOT_FOUND;
    }
    auto c = m->children.find(parentId);
    if (c == m->children.end())
        return SVC_OK;
    for (qint64 id : c->second)
        out.push_back(m->nodes.at(id).p);
    return SVC_OK;
}

// After an error out holds a default bean, not what the caller had in it.
int CEmapStore::Element(CStore& store, qint64 id, CEmapPointBean& out)
{
    out = CEmapPointBean();
    std::lock_guard<std::mutex> lock(m->mutex);
    int rc = SVC_OK;
    if (const Node* n = m->Loaded(store, id, rc))
        out = n->p;
    return rc;
}

int CEmapStore::Map(CStore& store, qint64 id, CEmapBean& out)
{
    out = CEmapBean();
    std::lock_guard<std::mutex> lock(m->mutex);
    int rc = SVC_OK;
    const Node* found = m->Loaded(store, id, rc);
    // A spot under this id is answered like a missing map.
    if (!found || !found->p.bMap)
        return found ? int(SVC_ERR_NOT_FOUND) : rc;
    const Node& node = *found;
    CEmapBean map;
    map.lId = node.p.lId;
    map.lParentId = node.p.lParentId;
    map.strName = node.p.strName;
    map.lPicId = node.p.lLinkId;
    map.nPosX = node.viewX;
    map.nPosY = node.viewY;
    map.nZoom = node.viewZoom;
    map.nLevel = m->Depth(id);
    auto c = m->children.find(id);
    if (c != m->children.end()) {
        // Direct contents only; what lies on a zone takes a call for that zone.
        for (qint64 child : c->second)
            map.lstPoints.push_back(m->nodes.at(child).p);
    }
    out = std::move(map);
    return SVC_OK;
}

int CEmapStore::SpotOfChannel(CStore& store, CHN_ID chnId, CEmapPointBean& out)
{
    out = CEmapPointBean();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    auto s = m->spots.find(chnId);
    if (s == m->spots.end() || s->second.empty())
        return SVC_ERR_NOT_FOUND;
    // The set is ordered, so of several spots the one with the lowest id is given.
    out = m->nodes.at(*s->second.begin()).p;
    return SVC_OK;
}

// Holds the rules an element must meet before it is written. Add and Modify do not repeat them, so
// a caller runs this first. It changes nothing itself.
int CEmapStore::Validate(CStore& store, const CEmapPointBean& point, bool isNew)
{
    if (const int rc = SvcNames::Check(text(point.strName), "strName"))
        return rc;
    // The length counts QChars, not the bytes of the std::string: five umlauts count 5, not 10.
    const int nameLength = text(point.strName).size();
    if (nameLength < 1 || nameLength > EMAP_MAX_NAME || text(point.strName).trimmed().isEmpty())
        return SVC_ERR_INVALID_PARAM;
    if ((point.bMap != 0 && point.bMap != 1) || point.nColor < 0 || point.nColor > EMAP_MAX_COLOR
        || !std::isfinite(point.dPosX) || !std::isfinite(point.dPosY) || (point.bCloud != 0 && point.bCloud != 1))
        return SVC_ERR_INVALID_PARAM;
    // Top-level elements are maps.
    if (point.lParentId == 0 && !point.bMap)
        return SVC_ERR_INVALID_PARAM;
    if (point.lParentId < 0)
        return SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    if (!point.bMap) {
        // The channel is looked up before mutex is taken. chn is used again at the end, to tell
        // which icons the spot may have.
        if (point.lLinkId <= 0 || store.Channel(point.lLinkId, chn) != SVC_OK || ChnNoOfChn(point.lLinkId) == 0)
            return SVC_ERR_NO_CAMERA;
    }
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    const Node* self = nullptr;
    if (!isNew) {
        auto n = m->nodes.find(point.lId);
        if (n == m->nodes.end())
            return SVC_ERR_NOT_FOUND;
        self = &n->second;
        // A map cannot turn into a spot or back, since lLinkId names a picture for the one and a
        // channel for the other.
        if (self->p.bMap != point.bMap)
            return SVC_ERR_INVALID_PARAM;
    }
    int depth = 0;
    if (point.lParentId != 0) {
        auto parent = m->nodes.find(point.lParentId);
        if (parent == m->nodes.end())
            return SVC_ERR_NOT_FOUND;
        if (!parent->second.p.bMap)
            return SVC_ERR_INVALID_PARAM;
        depth = m->Depth(point.lParentId) + 1;
        if (self) {
            // Not below itself.
            std::vector<qint64> below;
            m->Subtree(self->p.lId, below);
            // Subtree includes the element itself, so it cannot become its own parent either.
            if (std::find(below.begin(), below.end(), point.lParentId) != below.end())
                return SVC_ERR_INVALID_PARAM;
        }
    }
    // A moved map brings its zones along. With two levels below it and a new parent at depth 1 it
    // lands at depth 2 and its deepest zone at 4; that sum is held against the limit.
    const int height = self && point.bMap ? m->Height(self->p.lId) : 0;
    if (depth + height > EMAP_MAX_LEVEL)
        return SVC_ERR_RANGE;
    if (point.bMap && point.lParentId == 0 && point.lLinkId == 0) {
        // The geographic map's element: the one top-level map without a picture.
        for (const auto& n : m->nodes) {
            // The element itself is left out, so the geographic map can be modified without
            // clashing with its own entry.
            if (n.first != point.lId && n.second.p.bMap && n.second.p.lParentId == 0 && n.second.p.lLinkId == 0)
                return SVC_ERR_EXISTS;
        }
    } else if (point.bMap) {
        auto pic = m->pics.find(point.lLinkId);
        if (pic == m->pics.end() || pic->second.nType != PIC_TYPE_MAP)
            return SVC_ERR_NOT_FOUND;
    } else {
        auto s = m->spots.find(point.lLinkId);
        if (s != m->spots.end()) {
            // One spot for a channel on each map, as ParseSite demands too. The same channel on
            // another map is accepted.
            for (qint64 other : s->second) {
                if (other != point.lId && m->nodes.at(other).p.lParentId == point.lParentId)
                    return SVC_ERR_EXISTS;
            }
        }
    }
    // 0 and negative ids mean no icon; Add and Modify store them as -1.
    if (point.nIconId > 0) {
        auto icon = m->pics.find(point.nIconId);
        if (icon == m->pics.end() || !isIconKind(icon->second.nType))
            return SVC_ERR_NOT_FOUND;
        // A spot's icon is one of its channel's kind.
        if (!point.bMap && !spotIconFits(chn, icon->second.nType))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// On success point comes back with its new id and the adjusted icon id; on failure it is left as
// it was.
int CEmapStore::Add(CStore& store, CEmapPointBean& point)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    Node n;
    n.p = point;
    if (n.p.nIconId <= 0)
        n.p.nIconId = -1;
    // A new element starts without the alarms raised before it.
    qint64 newId = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        if (!emapExec(db, q,
                      QStringLiteral("INSERT INTO emap_elements (parent_id, name, is_map, link_id, pos_x, pos_y,"
                                     " icon_id, color, cloud) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {n.p.lParentId, text(n.p.strName), n.p.bMap, n.p.lLinkId, n.p.dPosX, n.p.dPosY, n.p.nIconId,
                       n.p.nColor, n.p.bCloud},
                      __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        newId = q.lastInsertId().toLongLong();
        // An id has to be positive, because 0 used as a parent stands for the top level.
        return newId > 0 ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != SVC_OK)
        return rc;
    n.p.lId = newId;
    m->Insert(n);
    point = n.p;
    return SVC_OK;
}

int CEmapStore::Modify(CStore& store, const CEmapPointBean& point, qint64& oldParent)
{
    oldParent = 0;
    std::lock_guard<std::mutex> lock(m->mutex);
    int found = SVC_OK;
    const Node* old = m->Loaded(store, point.lId, found);
    if (!old)
        return found;
    // Starting from a copy of the old node keeps its view and floor, as only p is replaced. The
    // copy is also needed because Erase below destroys the node that old points to.
    Node n = *old;
    // Set before the write, so it is filled in even when that fails. After a move it differs from
    // point.lParentId.
    oldParent = n.p.lParentId;
    n.p = point;
    if (n.p.nIconId <= 0)
        n.p.nIconId = -1;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        // is_map is not among the columns, as Validate refuses a change of it.
        if (!emapExec(db, q,
                      QStringLiteral("UPDATE emap_elements SET parent_id = ?, name = ?, link_id = ?, pos_x = ?,"
                                     " pos_y = ?, icon_id = ?, color = ?, cloud = ? WHERE id = ?"),
                      {n.p.lParentId, text(n.p.strName), n.p.lLinkId, n.p.dPosX, n.p.dPosY, n.p.nIconId,
                       n.p.nColor, n.p.bCloud, n.p.lId},
                      __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // SQLite counts the rows matched even when the values stay the same, so 0 means that the
        // row is gone.
        return q.numRowsAffected() == 1 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
    });
    if (rc != SVC_OK)
        return rc;
    // Erase finds the old index entries through the parent and channel still held in the node, so
    // it has to run before Insert files the element under the new ones.
    m->Erase(n.p.lId);
    m->Insert(n);
    return SVC_OK;
}

int CEmapStore::SetView(CStore& store, qint64 mapId, int x, int y, int zoom)
{
    std::lock_guard<std::mutex> lock(m->mutex);
    int found = SVC_OK;
    Node* map = m->Loaded(store, mapId, found);
    if (!map || !map->p.bMap)
        return map ? int(SVC_ERR_NOT_FOUND) : found;
    Node& n = *map;
    // Sending the same view again costs no write transaction.
    if (n.viewX == x && n.viewY == y && n.viewZoom == zoom)
        return SVC_OK;
    const int rc = writeOne(store, QStringLiteral("UPDATE emap_elements SET view_x = ?, view_y = ?, view_zoom = ? WHERE id = ?"),
                            {x, y, zoom, mapId}, __LINE__);
    if (rc != SVC_OK)
        return rc;
    n.viewX = x;
    n.viewY = y;
    n.viewZoom = zoom;
    return SVC_OK;
}

int CEmapStore::Delete(CStore& store, qint64 id, bool wantMap, qint64& parent)
{
    parent = 0;
    std::lock_guard<std::mutex> lock(m->mutex);
    int found = SVC_OK;
    const Node* n = m->Loaded(store, id, found);
    if (!n)
        return found;
    // The caller says whether it means a map or a spot, so an id of the other kind deletes
    // nothing.
    if ((n->p.bMap != 0) != wantMap)
        return SVC_ERR_INVALID_PARAM;
    // Taken now, since n points to a node that is erased further down.
    parent = n->p.lParentId;
    std::vector<qint64> ids;
    m->Subtree(id, ids);
    const int rc = RunInWriteTx(
        store, [&](QSqlDatabase& db) { return deleteElements(db, ids) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE); });
    if (rc != SVC_OK)
        return rc;
    for (auto e = ids.rbegin(); e != ids.rend(); ++e)
        m->Erase(*e);
    return SVC_OK;
}

// A map counts as linked without a look at its picture; a spot needs its channel to exist still.
// The answer is 1 or 0. No part of the copy is used, so no lock is taken.
int CEmapStore::LinkValid(CStore& store, const CEmapPointBean& point)
{
    if (point.bMap)
        return 1;
    CChannelBean chn;
    return point.lLinkId > 0 && ChnNoOfChn(point.lLinkId) != 0 && store.Channel(point.lLinkId, chn) == SVC_OK ? 1 : 0;
}

// ---- pictures ---------------------------------------------------------------

int CEmapStore::Pictures(CStore& store, std::list<CEmapPic>& out)
{
    out.clear();
    std::list<CEmapPic> pics;
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        if (int rc = m->Load(store))
            return rc;
        for (const auto& p : m->pics) {
            pics.push_back(p.second);
            // The path is worked out, not tested: the file may be missing until Picture is asked
            // for it.
            pics.back().strPath = FilePath(p.first, p.second.nType);
        }
    }
    out.swap(pics);
    return SVC_OK;
}

int CEmapStore::Picture(CStore& store, qint64 id, CEmapPic& out)
{
    out = CEmapPic();
    CEmapPic pic;
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        if (int rc = m->Load(store))
            return rc;
        auto it = m->pics.find(id);
        if (it == m->pics.end())
            return SVC_ERR_NOT_FOUND;
        // mutex is released after this copy, before the file access and drawing, which may take
        // long.
        pic = it->second;
    }
    pic.strPath = FilePath(id, pic.nType);
    if (!QFileInfo::exists(pic.strPath)) {
        // Written again from the store; a floor plan is drawn the first time.
        std::lock_guard<std::mutex> fileLock(m->fileMutex);
        // Asked again under fileMutex: a thread that waited here may find the file written by the
        // one before it and need not draw it a second time.
        if (!QFileInfo::exists(pic.strPath)) {
            QSqlDatabase db = store.Connection();
            if (!db.isOpen())
                return SVC_ERR_DB_CONNECT;
            QSqlQuery q;
            if (!emapExec(db, q, QStringLiteral("SELECT data, plan FROM emap_pictures WHERE id = ?"), {id}, __LINE__))
                return SVC_ERR_DB_OPERATE;
            // The picture may have been deleted since it was looked up in the copy.
            if (!q.next())
                return SVC_ERR_NOT_FOUND;
            QByteArray data = q.value(0).toByteArray();
            const QString plan = q.value(1).toString();
            // The read ends before the write below: a connection still
            // reading cannot wait for another's write lock (SQLite answers
            // busy at once instead of waiting).
            q.finish();
            // Stored data comes before the plan. A picture with neither ends in SVC_ERR_NO_PICTURE
            // below.
            if (data.isEmpty() && !plan.isEmpty()) {
                data = CEmapPlan::Render(plan, pic.nType);
                if (data.isEmpty())
                    return SVC_ERR_FAILED;
                // Kept only when drawn with its labels.
                const int rc = !CEmapPlan::CanDrawText()
                                   ? int(SVC_OK)
                                   : writeOne(store, QStringLiteral("UPDATE emap_pictures SET data = ? WHERE id = ?"),
                                              {data, id}, __LINE__);
                // Without text drawing rc is SVC_OK and the image goes to the file but not to the
                // database, so a later rebuild draws it again.
                if (rc != SVC_OK)
                    return rc;
            }
            if (data.isEmpty())
                return SVC_ERR_NO_PICTURE;
            // The folder may have gone since it was found.
            Folder(pic.nType, true);
            if (!writePictureFile(pic.strPath, pic.nType, data))
                return SVC_ERR_IO;
        }
    }
    out = pic;
    return SVC_OK;
}

int CEmapStore::AddPicture(CStore& store, CEmapPic& pic)
{
    if (const int rc = SvcNames::Check(pic.strName, "strName"))
        return rc;
    const int nameLength = pic.strName.size();
    if (nameLength < 1 || nameLength > EMAP_MAX_NAME || pic.strName.trimmed().isEmpty() || pic.nType < PIC_TYPE_MAP
        || pic.nType > PIC_TYPE_ACCESS)
        return SVC_ERR_INVALID_PARAM;
    QFile in(pic.strPath);
    if (pic.strPath.isEmpty() || !in.open(QIODevice::ReadOnly))
        return SVC_ERR_IO;
    const qint64 limit = pic.nType == PIC_TYPE_MAP ? kMaxMapPictureBytes : kMaxIconBytes;
    if (in.size() > limit)
        return SVC_ERR_PICTURE_SIZE;
    // Read once; the operator's path is not kept.
    const QByteArray raw = in.read(limit + 1);
    in.close();
    // One byte past the limit was asked for, so a file that grew after the first test is noticed:
    // an icon then gives 102401 bytes and is refused.
    if (raw.size() > limit)
        return SVC_ERR_PICTURE_SIZE;
    // The header first: nothing past the kind's side is decoded; a
    // picture that does not decode whole is refused.
    const CPictureGate::Kind kind{{"jpeg", "png", "bmp"},
                                  pic.nType == PIC_TYPE_MAP ? QSize(kMaxMapPictureSide, kMaxMapPictureSide)
                                                            : QSize(CPictureGate::kMaxIconSide, CPictureGate::kMaxIconSide),
                                  SVC_ERR_INVALID_PARAM, SVC_ERR_PICTURE_SIZE, SVC_ERR_PICTURE_LOAD};
    QByteArray format;
    CPictureGate::HeaderSize(raw, &format);
    // Kept as JPEG (maps) or PNG (icons), so that the file name tells its format.
    QByteArray data = raw;
    const QByteArray wanted = pic.nType == PIC_TYPE_MAP ? QByteArray("jpeg") : QByteArray("png");
    QImage image;
    // The decoded image is asked for only when it must be encoded anew. A picture already in the
    // wanted format is stored byte for byte, so a JPEG loses nothing to a second encoding.
    if (const int rc = CPictureGate::Check(raw, kind, format != wanted ? &image : nullptr))
        return rc;
    if (format != wanted) {
        data.clear();
        QBuffer outBuf(&data);
        outBuf.open(QIODevice::WriteOnly);
        // JPEG has no transparency, so the alpha channel is dropped before saving.
        if (pic.nType == PIC_TYPE_MAP && image.hasAlphaChannel())
            image = image.convertToFormat(QImage::Format_RGB32);
        // 90 is the JPEG quality; -1 leaves the setting to Qt.
        if (!image.save(&outBuf, wanted.constData(), pic.nType == PIC_TYPE_MAP ? 90 : -1))
            return SVC_ERR_FAILED;
    }
    // Taken after the slow decoding. The count and the insert below share this lock, so two icons
    // added at once cannot both take the last place.
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    if (pic.nType != PIC_TYPE_MAP) {
        const auto own = std::count_if(m->pics.begin(), m->pics.end(), [&](const std::pair<const qint64, CEmapPic>& p) {
            return p.second.nType == pic.nType && !p.second.bSystem;
        });
        // With ten own icons of a kind the eleventh is refused; other kinds are not affected.
        if (own >= kMaxOwnIcons)
            return SVC_ERR_PICTURE_COUNT;
    }
    qint64 newId = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        if (!emapExec(db, q, QStringLiteral("INSERT INTO emap_pictures (kind, name, system, data) VALUES (?, ?, 0, ?)"),
                      {pic.nType, pic.strName, data}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        newId = q.lastInsertId().toLongLong();
        return newId > 0 ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != SVC_OK)
        return rc;
    CEmapPic stored;
    stored.lId = newId;
    stored.strName = pic.strName;
    stored.nType = pic.nType;
    stored.bSystem = false;
    stored.strLitPicName = FileName(newId, pic.nType);
    m->pics[newId] = stored;
    m->picHasData[newId] = true;
    // Set after the entry went into the copy, so only the caller sees the path.
    stored.strPath = FilePath(newId, pic.nType);
    // Written again on the first read when this fails.
    writePictureFile(stored.strPath, stored.nType, data);
    // Replaces the caller's source path with that of the service's own file.
    pic = stored;
    return SVC_OK;
}

int CEmapStore::DeletePicture(CStore& store, qint64 id, std::vector<qint64>& parents)
{
    parents.clear();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (int rc = m->Load(store))
        return rc;
    auto it = m->pics.find(id);
    if (it == m->pics.end())
        return SVC_ERR_NOT_FOUND;
    if (it->second.bSystem)
        return SVC_ERR_NOT_SUPPORTED;
    // Copied, since the entry is erased before the files are removed.
    const int kind = it->second.nType;
    // The maps and zones on the picture go with everything below them.
    std::vector<qint64> gone;
    std::vector<qint64> roots;
    for (const auto& n : m->nodes) {
        if (n.second.p.bMap && n.second.p.lLinkId == id && kind == PIC_TYPE_MAP)
            roots.push_back(n.first);
    }
    for (qint64 root : roots) {
        // A map inside a branch already collected is skipped. When the inner map has the lower id
        // it can be listed twice; the second DELETE and Erase then find nothing to do.
        if (std::find(gone.begin(), gone.end(), root) != gone.end())
            continue;
        parents.push_back(m->nodes.at(root).p.lParentId);
        m->Subtree(root, gone);
    }
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        // Branches, icon references, default choices and the picture itself go in one transaction,
        // so a failure part way leaves no row pointing at a deleted picture.
        if (!deleteElements(db, gone))
            return int(SVC_ERR_DB_OPERATE);
        QSqlQuery icons, defaults, pic;
        if (!emapExec(db, icons, QStringLiteral("UPDATE emap_elements SET icon_id = -1 WHERE icon_id = ?"), {id},
                      __LINE__)
            || !emapExec(db, defaults, QStringLiteral("DELETE FROM emap_default_icons WHERE pic_id = ?"), {id},
                         __LINE__)
            || !emapExec(db, pic, QStringLiteral("DELETE FROM emap_pictures WHERE id = ?"), {id}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return rc;
    for (auto e = gone.rbegin(); e != gone.rend(); ++e)
        m->Erase(*e);
    // Repeats the icon UPDATE in the copy. The maps holding these elements are reported too, as
    // what they show has changed.
    for (auto& n : m->nodes) {
        if (n.second.p.nIconId == id) {
            n.second.p.nIconId = -1;
            parents.push_back(n.second.p.lParentId);
        }
    }
    m->pics.erase(id);
    m->picHasData.erase(id);
    // Done after the commit, so a failed transaction leaves the files in place.
    QFile::remove(FilePath(id, kind));
    if (kind == PIC_TYPE_MAP)
        QFile::remove(CCommonUtil::GetLitPicTempDir() + FileName(id, kind));
    // unique drops only neighbours, so the ids are sorted first and each parent is reported once.
    // 0 stands for the top level.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    return SVC_OK;
}

// ---- alarms -----------------------------------------------------------------

void CEmapStore::RelatedAlarms(CStore& store, qint64 id, std::list<qint64>& out,
                               const std::function<bool(qint64)>& keepSource)
{
    out.clear();
    std::vector<qint64> ids;
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        // An unknown element or a failed load gives an empty list, the same as an element without
        // alarms.
        if (m->Load(store) != SVC_OK || m->nodes.find(id) == m->nodes.end())
            return;
        m->Related(id, ids);
        // keepSource runs with mutex held, so it must not call a method of this store that locks
        // it. remove_if keeps the order, newest first.
        if (keepSource) {
            ids.erase(std::remove_if(ids.begin(), ids.end(),
                                     [&](qint64 alarmId) {
                                         auto a = m->alarmSource.find(alarmId);
                                         return a == m->alarmSource.end() || !keepSource(a->second);
                                     }),
                      ids.end());
        }
    }
    out.assign(ids.begin(), ids.end());
}

// Hides the alarms for this branch without acknowledging them. The floor belongs to the spot, so
// the same channel still shows them on a map outside the branch. With open alarms 41 and 57 and a
// floor of 50 the floor becomes 57, and a later alarm 58 counts again.
int CEmapStore::ClearAlarms(CStore& store, qint64 id, qint64& holder)
{
    holder = 0;
    std::lock_guard<std::mutex> lock(m->mutex);
    int found = SVC_OK;
    const Node* n = m->Loaded(store, id, found);
    if (!n)
        return found;
    holder = n->p.lParentId;
    std::vector<qint64> ids;
    m->Subtree(id, ids);
    // Each element's floor rises to its newest alarm so far.
    std::vector<std::pair<qint64, qint64>> floors;
    for (qint64 e : ids) {
        const Node& n = m->nodes.at(e);
        qint64 floor = n.floor;
        if (!n.p.bMap) {
            auto a = m->unacked.find(n.p.lLinkId);
            // back() is the highest id, as the list is ascending. max keeps the floor from
            // falling, which would bring cleared alarms back.
            if (a != m->unacked.end() && !a->second.empty())
                floor = std::max(floor, a->second.back());
        }
        if (floor != n.floor)
            floors.emplace_back(e, floor);
    }
    if (floors.empty())
        return SVC_OK;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        for (const auto& f : floors) {
            QSqlQuery q;
            if (!emapExec(db, q, QStringLiteral("UPDATE emap_elements SET alarm_floor = ? WHERE id = ?"),
                          {f.second, f.first}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return rc;
    for (const auto& f : floors)
        m->nodes.at(f.first).floor = f.second;
    return SVC_OK;
}

// Files a new alarm in the copy and lists the spots it may change: those of its source, and those
// of alarms that drop out by age.
void CEmapStore::AlarmRaised(CStore& store, qint64 alarmId, qint64 sourceId, qint64 time,
                             std::vector<std::pair<qint64, qint64>>& changed)
{
    changed.clear();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (m->Load(store) != SVC_OK)
        return;
    // A first load has read the alarm from the store already.
    if (!m->alarmSource.count(alarmId)) {
        std::vector<qint64>& list = m->unacked[sourceId];
        // upper_bound keeps the list ascending even when alarms are reported out of order.
        list.insert(std::upper_bound(list.begin(), list.end(), alarmId), alarmId);
        m->alarmSource[alarmId] = sourceId;
        m->alarmTime[alarmId] = time;
    }
    std::set<std::pair<qint64, qint64>> seen;
    m->SpotsOf(sourceId, alarmId, seen, changed);
    // The store keeps the newest alarms only: the older ones are gone.
    const qint64 oldest = alarmId - CAlarmStore::Retention();
    // With a retention of 100, for example, alarm 250 gives 150: ids up to 150 go and 151 to 250
    // stay. alarmSource is ordered by id, so the lowest one stands at its beginning.
    while (!m->alarmSource.empty() && m->alarmSource.begin()->first <= oldest) {
        const qint64 gone = m->alarmSource.begin()->first;
        qint64 source = 0;
        m->DropAlarm(gone, source);
        m->SpotsOf(source, gone, seen, changed);
    }
}

void CEmapStore::AlarmsChecked(CStore& store, const std::list<qint64>& alarmIds,
                               std::vector<std::pair<qint64, qint64>>& changed)
{
    changed.clear();
    std::lock_guard<std::mutex> lock(m->mutex);
    if (m->Load(store) != SVC_OK)
        return;
    std::set<std::pair<qint64, qint64>> seen;
    for (qint64 alarmId : alarmIds) {
        qint64 source = 0;
        // An alarm that is not held, perhaps acknowledged before or aged out, changes nothing.
        // SpotsOf works from the id and the floors alone, so it can run after the alarm has been
        // dropped.
        if (m->DropAlarm(alarmId, source))
            m->SpotsOf(source, alarmId, seen, changed);
    }
}

int CEmapStore::SetDefaultIcon(CStore& store, const std::string& server, const std::string& user, int kind,
                               qint64 picId)
{
    if (!isIconKind(kind) || picId < 0)
        return SVC_ERR_INVALID_PARAM;
    // 0 takes a choice back and needs no lookup. Otherwise the picture must exist and be of the
    // kind it is chosen for. The lock covers just this test, as the write uses nothing from the
    // copy.
    if (picId > 0) {
        std::lock_guard<std::mutex> lock(m->mutex);
        if (int rc = m->Load(store))
            return rc;
        auto pic = m->pics.find(picId);
        if (pic == m->pics.end())
            return SVC_ERR_NOT_FOUND;
        if (pic->second.nType != kind)
            return SVC_ERR_INVALID_PARAM;
    }
    if (picId == 0)
        return writeOne(store,
                        QStringLiteral("DELETE FROM emap_default_icons WHERE server = ? AND user_name = ? AND kind = ?"),
                        {text(server), text(user), kind}, __LINE__);
    return writeOne(store,
                    QStringLiteral("INSERT OR REPLACE INTO emap_default_icons (server, user_name, kind, pic_id)"
                                   " VALUES (?, ?, ?, ?)"),
                    {text(server), text(user), kind, picId}, __LINE__);
}

// Read from the database on each call, as these choices are not part of the copy. SVC_OK with
// picId 0 means that none has been chosen.
int CEmapStore::DefaultIcon(CStore& store, const std::string& server, const std::string& user, int kind,
                            qint64& picId)
{
    picId = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!emapExec(db, q,
                  QStringLiteral("SELECT pic_id FROM emap_default_icons WHERE server = ? AND user_name = ? AND kind = ?"),
                  {text(server), text(user), kind}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next())
        picId = q.value(0).toLongLong();
    return SVC_OK;
}
