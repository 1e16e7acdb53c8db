/*
 * Holds the alarm window's records in memory and mirrors them to groups of one INI file. Open
 * clears the records, loads an existing file and writes the result back, so memory and file start
 * out alike. WriteCfg and ReadCfg take the mutex and flush or refresh the settings object, while
 * WriteLocked and ReadLocked move the values and expect the mutex to be held. Callers assign the
 * public records first and then call WriteCfg; a ReadCfg in between overwrites unsaved changes of
 * its section.
 */
#include "alarm_ghwall_ini.h"
#include "wall/wall_log.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

#include <limits>

namespace {

const char kGroupAlarm[] = "Alarm";
const char kGroupWallInfo[] = "WallInfo";
const char kGroupPatrol[] = "PatrolInfo";
const char kGroupPanes[] = "PaneParm";

// SECTION_ALL matches every group, so one pass through the read or write method handles the whole
// file; a number outside the enum matches none.
bool HasSection(int nSection, int nWanted)
{
    return nSection == nWanted || nSection == CAlarmGHWallIni::SECTION_ALL;
}

// The stored text of a key; a value the settings reader split at commas is
// joined again.
QString TextOf(const QSettings& settings, const QString& key)
{
    // In INI format an unquoted 1,2 arrives as a list of two strings. Joined again it is the text
    // "1,2", which the number readers below reject as a whole and turn into 0.
    const QVariant v = settings.value(key);
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// Empty, "0" and "false" in any case are false; any other text is true.
bool ReadBool(const QSettings& settings, const QString& key)
{
    // Trimmed first, so " FALSE " is false; "no" is true, because it is none of the three false
    // forms.
    const QString text = TextOf(settings, key).trimmed();
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Signed 32-bit; 0 for a missing key or text that is no such number.
int ReadInt(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const int value = TextOf(settings, key).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// A non-negative 64-bit id; 0 for a missing key, a negative value, other
// text, and values beyond the signed range (rather than a negative id).
qint64 ReadId(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const QString text = TextOf(settings, key).trimmed();
    if (text.startsWith(QLatin1Char('-')))
        return 0;
    // Parsed as unsigned so that too large a value can be told apart: 9223372036854775808 still
    // parses here, is one above the signed maximum, and gives 0 where a bare cast would give a
    // negative id.
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
        return 0;
    return static_cast<qint64>(value);
}

// Signed 64-bit; 0 for a missing key or text that is no such number.
qint64 ReadInt64(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const qint64 value = TextOf(settings, key).trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

// Position and field make one flat key within the group: 3 and "ChnId" give "Pane3ChnId". Reader
// and writer both build their keys here, so the two cannot drift apart.
QString PaneKey(int nPos, const char* pszField)
{
    return QStringLiteral("Pane%1%2").arg(nPos).arg(QLatin1String(pszField));
}

} // namespace

CAlarmGHWallIni* CAlarmGHWallIni::GetInstance()
{
    // Follows the data folder: kept on the folder of its first use, it would
    // write there after another folder took its place (and make it again).
    const QString strFile = CCommonUtil::GetDefaultDataPath() + FileName();
    // The static is initialised once, with the path of the first call. On later calls only the
    // comparison below decides whether the same object moves to another file, so pointers held by
    // callers stay valid.
    static CAlarmGHWallIni* s_pInstance = new CAlarmGHWallIni(strFile);
    if (s_pInstance->GetCfgFile() != strFile)
        s_pInstance->Open(strFile);
    return s_pInstance;
}

QString CAlarmGHWallIni::FileName()
{
    return QStringLiteral("AlarmLinkGh.ini");
}

CAlarmGHWallIni::CAlarmGHWallIni(const QString& strCfgFile)
{
    Open(strCfgFile);
}

CAlarmGHWallIni::~CAlarmGHWallIni() = default;

// Starts from cleared records, so nothing of an earlier file is carried into the new one. The lock
// ends with the inner block because ReadCfg and WriteCfg lock the same non-recursive mutex; held
// any longer, the first of them would deadlock.
void CAlarmGHWallIni::Open(const QString& strCfgFile)
{
    {
        QMutexLocker lock(&m_mutex);
        ClearLocked();
    }
    // Must be asked before anything is written: the WriteCfg at the end creates a missing file,
    // and for such a file the cleared records are to stay. Reading it would turn the task number
    // -1 into 0, since ReadInt gives 0 for a missing key.
    const bool bExists = QFileInfo::exists(strCfgFile);
    if (!OpenSettings(strCfgFile)) {
        WallLog("alarm_ghwall_ini", 4, __LINE__, QStringLiteral("No alarm window file"));
        return;
    }
    if (bExists) {
        ReadCfg(SECTION_ALL);
        if (m_pSettings->status() == QSettings::FormatError)
            WallLog("alarm_ghwall_ini", 3, __LINE__,
                    QStringLiteral("Unreadable lines in [%1] are dropped").arg(strCfgFile));
    }
    // Writes back what was understood: values that could not be parsed are stored as the fallbacks
    // the readers chose, and absent keys are added.
    WriteCfg(SECTION_ALL);
}

void CAlarmGHWallIni::WriteCfg(int nSection)
{
    // Null after an empty path; the records then live in memory only.
    if (!m_pSettings)
        return;
    QMutexLocker lock(&m_mutex);
    WriteLocked(nSection);
    // setValue only changes the settings object's cache. The sync brings the values to disk, so
    // the status tells of a failed write only after it.
    m_pSettings->sync();
    if (m_pSettings->status() == QSettings::AccessError)
        WallLog("alarm_ghwall_ini", 4, __LINE__, QStringLiteral("Write [%1] failed").arg(m_strCfgFile));
}

// Needs the mutex held and a settings object. Every beginGroup has its endGroup, otherwise the
// next group would be nested inside the one before.
void CAlarmGHWallIni::WriteLocked(int nSection)
{
    QSettings& s = *m_pSettings;
    if (HasSection(nSection, SECTION_ALARM)) {
        s.beginGroup(QLatin1String(kGroupAlarm));
        s.setValue(QStringLiteral("IsAlarming"), m_oAlarmInfo.bIsAlarming);
        s.setValue(QStringLiteral("TaskNo"), m_oAlarmInfo.nTaskNo);
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_WALL_INFO)) {
        s.beginGroup(QLatin1String(kGroupWallInfo));
        s.setValue(QStringLiteral("TVWallId"), static_cast<qlonglong>(m_oWndInfo.lTVWallId));
        s.setValue(QStringLiteral("WndId"), static_cast<qlonglong>(m_oWndInfo.lWndId));
        s.setValue(QStringLiteral("PaneLayout"), m_oWndInfo.nPaneLayout);
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_PATROL)) {
        s.beginGroup(QLatin1String(kGroupPatrol));
        s.setValue(QStringLiteral("GroupId"), static_cast<qlonglong>(m_nGroupId));
        s.setValue(QStringLiteral("GroupKind"), m_nGroupKind);
        s.setValue(QStringLiteral("SeqId"), static_cast<qlonglong>(m_lSeqId));
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_PANES)) {
        s.beginGroup(QLatin1String(kGroupPanes));
        // Without this, going from four panes to two would leave the Pane2 and Pane3 keys of the
        // earlier state in the file.
        s.remove(QString()); // every key of the group
        int nPos = 0;
        // Entries are numbered by position, not by id. The map runs in ascending id order, so the
        // ids 12 and 5 are stored as Pane0Id=5 and Pane1Id=12, with PaneNum=2.
        for (const auto& entry : m_mapPaneParm) {
            const CVideoWallSceneSubWndInfo& rec = entry.second;
            s.setValue(PaneKey(nPos, "Id"), rec.nSubWndId);
            s.setValue(PaneKey(nPos, "PlayType"), rec.nPlayType);
            s.setValue(PaneKey(nPos, "ChnId"), static_cast<qlonglong>(rec.lChnId));
            s.setValue(PaneKey(nPos, "ChnType"), rec.nChnType);
            s.setValue(PaneKey(nPos, "Stream"), rec.nStream);
            ++nPos;
        }
        s.setValue(QStringLiteral("PaneNum"), nPos);
        s.endGroup();
    }
}

void CAlarmGHWallIni::ReadCfg(int nSection)
{
    if (!m_pSettings)
        return;
    QMutexLocker lock(&m_mutex);
    // Takes in what another writer left in the file since the last read.
    m_pSettings->sync();
    ReadLocked(nSection);
}

// Needs the mutex held and a settings object, like WriteLocked. Groups that are not asked for keep
// their records untouched.
void CAlarmGHWallIni::ReadLocked(int nSection)
{
    QSettings& s = *m_pSettings;
    if (HasSection(nSection, SECTION_ALARM)) {
        s.beginGroup(QLatin1String(kGroupAlarm));
        m_oAlarmInfo.bIsAlarming = ReadBool(s, QStringLiteral("IsAlarming"));
        m_oAlarmInfo.nTaskNo = ReadInt(s, QStringLiteral("TaskNo"));
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_WALL_INFO)) {
        s.beginGroup(QLatin1String(kGroupWallInfo));
        m_oWndInfo.lTVWallId = ReadId(s, QStringLiteral("TVWallId"));
        // ReadId would turn a negative id into 0, so the signed reader is used here.
        m_oWndInfo.lWndId = ReadInt(s, QStringLiteral("WndId")); // a 32-bit window id, sign-extended
        m_oWndInfo.nPaneLayout = ReadInt(s, QStringLiteral("PaneLayout"));
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_PATROL)) {
        s.beginGroup(QLatin1String(kGroupPatrol));
        m_nGroupId = ReadInt64(s, QStringLiteral("GroupId"));
        // Absent in older files; a kind this store does not know is unknown.
        const int nKind = ReadInt(s, QStringLiteral("GroupKind"));
        // A stored 5, for example, becomes GROUP_KIND_UNKNOWN, so users of the field meet only the
        // three enum values after a read.
        m_nGroupKind = (nKind == GROUP_KIND_SEQUENCE || nKind == GROUP_KIND_BINDING) ? nKind : GROUP_KIND_UNKNOWN;
        // An absent key gives -1, the initial value; text that is no number gives 0. Both are
        // below 1 and so mean unknown.
        m_lSeqId = s.contains(QStringLiteral("SeqId")) ? ReadInt64(s, QStringLiteral("SeqId")) : -1;
        s.endGroup();
    }
    if (HasSection(nSection, SECTION_PANES)) {
        // Cleared before the count is checked, so a refused count leaves no panes of the previous
        // read behind.
        m_mapPaneParm.clear();
        s.beginGroup(QLatin1String(kGroupPanes));
        const int nCount = ReadInt(s, QStringLiteral("PaneNum"));
        if (nCount > kMaxPanes)
            WallLog("alarm_ghwall_ini", 3, __LINE__, QStringLiteral("Invalid pane count [%1]").arg(nCount));
        // A count of 65 fails the first condition at once and a negative one the second, so
        // neither reads an entry. After a refused count the next write of this section stores
        // PaneNum=0.
        for (int nPos = 0; nCount <= kMaxPanes && nPos < nCount; ++nPos) {
            CVideoWallSceneSubWndInfo rec;
            // Keeps the record's own default when the key is absent, where the reader alone would
            // put 0 there.
            auto readField = [&](const char* pszField, auto& field, auto reader) {
                const QString key = PaneKey(nPos, pszField);
                if (s.contains(key))
                    field = reader(s, key);
            };
            readField("Id", rec.nSubWndId, ReadInt);
            readField("PlayType", rec.nPlayType, ReadInt);
            readField("ChnId", rec.lChnId, ReadId);
            readField("ChnType", rec.nChnType, ReadInt);
            readField("Stream", rec.nStream, ReadInt);
            // Entries without an "Id" key share the record's default id, so however many there
            // are, they add one map entry at most.
            m_mapPaneParm.emplace(rec.nSubWndId, rec); // the first entry of an id stays
        }
        s.endGroup();
    }
}

void CAlarmGHWallIni::Reset()
{
    {
        QMutexLocker lock(&m_mutex);
        // Only the clearing is done under this lock; WriteCfg takes the mutex itself and would
        // block if it were still held.
        ClearLocked();
    }
    WriteCfg(SECTION_ALL);
}

void CAlarmGHWallIni::ClearLocked()
{
    m_oAlarmInfo = CAlarmIniInfo();
    m_oWndInfo = CTKWndIniInfo();
    m_nGroupId = -1;
    m_nGroupKind = GROUP_KIND_UNKNOWN;
    m_lSeqId = -1;
    m_mapPaneParm.clear();
}
