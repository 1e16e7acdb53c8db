#pragma once
// The alarm-linked wall window store, "AlarmLinkGh.ini" in the user data
// folder: which wall window takes alarm video, and what it showed before an
// alarm took it over (layout, sequence, every sub-window), so that it can
// be put back, also after a restart.

#include "inifilecfgbase.h"

#include "svc/settings/beans_settings.h"
#include "svc/wall/beans_wall.h"

#include <QMutex>

#include <map>

// Alarm state of the alarm window.
struct CAlarmIniInfo
{
    bool bIsAlarming = false; // an alarm holds the window
    int nTaskNo = -1;         // task number of the alarm-linked live
};

class CAlarmGHWallIni : public CIniFlieCfgBase
{
public:
    // Section numbers of WriteCfg / ReadCfg.
    enum {
        SECTION_ALARM = 0,     // "Alarm": m_oAlarmInfo
        SECTION_WALL_INFO = 1, // "WallInfo": m_oWndInfo
        SECTION_PATROL = 2,    // "PatrolInfo": m_nGroupId, m_nGroupKind, m_lSeqId
        SECTION_PANES = 3,     // "PaneParm": m_mapPaneParm
        SECTION_ALL = 4
    };
    // More entries than this in "PaneParm" leave the pane map empty.
    static const int kMaxPanes = 64;

    // The process-wide store over <data folder>/AlarmLinkGh.ini, created on
    // first use; never null, never deleted. When the data folder is another
    // than at the last call, the store is opened over its file there (GUI
    // thread).
    static CAlarmGHWallIni* GetInstance();
    // The file name in the data folder.
    static QString FileName();

    // A store over its own file: reads the file when present, then writes
    // it back in the store's form (a missing file is created).
    explicit CAlarmGHWallIni(const QString& strCfgFile);
    ~CAlarmGHWallIni() override;

    // Writes the section's group(s) from the records and flushes the file
    // (also for a number that names no group).
    void WriteCfg(int nSection) override;
    // Replaces the section's records with what the file holds.
    void ReadCfg(int nSection) override;
    // Every record back to its initial value, then all groups written.
    void Reset();

    QString GetCfgFile() const { return m_strCfgFile; }

    // What m_nGroupId names ("GroupKind"); files written before the key
    // existed read as GROUP_KIND_UNKNOWN.
    enum {
        GROUP_KIND_UNKNOWN = 0,
        GROUP_KIND_SEQUENCE = 1, // the window was alone in its binding: a sequence id
        GROUP_KIND_BINDING = 2   // the window shared its binding: a binding id
    };

    // Read and assigned directly by the wall windows and panes (GUI thread),
    // then saved or loaded with WriteCfg / ReadCfg.
    CAlarmIniInfo m_oAlarmInfo;
    CTKWndIniInfo m_oWndInfo;
    qint64 m_nGroupId = -1;                                 // sequence or binding of the window before the alarm; < 1 none
    int m_nGroupKind = GROUP_KIND_UNKNOWN;                  // what m_nGroupId names
    qint64 m_lSeqId = -1;                                   // the bound sequence ("SeqId"); < 1 unknown
    std::map<int, CVideoWallSceneSubWndInfo> m_mapPaneParm; // by sub-window id

private:
    // The records back to their initial values, then as the constructor
    // over strCfgFile.
    void Open(const QString& strCfgFile);
    void WriteLocked(int nSection);
    void ReadLocked(int nSection);
    void ClearLocked();

    QMutex m_mutex; // not recursive
};
