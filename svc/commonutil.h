#pragma once
// Static helpers of the service library: folders, time texts, file helpers.

#include "svc/emap/beans_emap.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/session/beans_session.h"
#include "svc/video/beans_video.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <string>

class CCommonUtil
{
public:
    // The argument vector of the process; the library takes its options from it
    // (--data-dir DIR, --site FILE) and sets up its folders.
    static void SetFolderName(char** argv);

    // The user data folder, ending with "/". Created on demand.
    static QString GetDefaultDataPath();
    // The executable's folder, ending with "/".
    static QString GetModulePath();
    // The site file the store is seeded from on first start.
    static QString GetSiteFilePath();

    // Picture cache of the maps and its thumbnails: data path + "pic_temp/"
    // and + "litpic_temp/", created on demand; a file name is appended
    // directly.
    static QString GetPicTempDir();
    static QString GetLitPicTempDir();
    // Icon files of a picture kind: data path + "icon_temp/<kind>/", created
    // on demand, ending with a separator.
    static QString GetIconTempDir(tagPicType type);
    // The user's default icon of a kind as decimal id text, empty for none.
    static void GetDefaultIconList(tagPicType type, CUserBean& user, QString& strId);
    // Stores it (empty text: none); text that is no icon id of the kind is
    // refused and changes nothing. Needs the map editing right.
    static void SetDefaultIconList(tagPicType type, CUserBean& user, QString& strId);
    // Names (without folder, in name order) of the picture files in a
    // folder: regular files, not links, ending in .jpg, .jpeg, .png, .bmp or
    // .gif (any case). names is cleared first; empty for a missing folder.
    static void FindPicFilesInDir(const QString& dir, QStringList& names);
    // True for a name that stays in the folder it is appended to: not
    // empty, not "." or "..", without "/", "\\" or NUL.
    static bool IsPlainFileName(const QString& name);

    // Error information of a crash: the dump data path + "log/" + name +
    // ".dmp" and the newest library logs (data path + "log/svc_*.log")
    // gathered into data path + "dump/" + name + ".zip", whose path is
    // answered. name must be a dump's base name ("dump_" + 17 digits);
    // anything else gathers nothing and answers "". When the archive cannot
    // be written the dump's own path is answered ("" without a dump).
    static QString DumpLogZip(QString& name);

    // Protection of stored secrets: authenticated encryption with the
    // installation's key (<data>/secret.key, made on first use), stored as
    // "enc1:" + base64(nonce | ciphertext). 0 = out holds the result; "" stays
    // "". ClearTextEncrypt/Encrypt leave a text that already carries the
    // prefix as it is. A value that fails authentication answers non-zero
    // with out empty.
    static int ClearTextEncrypt(const std::string& in, std::string& out);
    static int ClearTextDecrypt(const std::string& in, std::string& out);
    static int Encrypt(const std::string& in, std::string& out);
    static int Decrypt(const std::string& in, std::string& out);
    // User permissions: non-zero for a menu permission (no resource list);
    // the normal id under which a permission's camera part (kind 0, also
    // the id of a menu permission) or device part (kind 1) is stored, -1
    // when it has none. A device-only permission answers its device part
    // for both kinds.
    static int IsMenuPermissionType(int id);
    static int ConvertPermToNormal(int id, int kind);

    static quint32 ToULongIp(const char* ip);

    static void ConvertFolderPath(const QString& path, QString& outPath);
    // Index of the last character of a folder's disk part: the drive
    // ("C:" gives 1) or, elsewhere, the mount point holding the folder (or
    // its nearest existing parent); -1 for an empty path.
    static void GetFolderIndex(const QString& path, int& index);
    // Free space in GB of the disk whose root (or mount point) is given; 0
    // for a root that names no disk.
    static double GetDiskFreeSpaceMethod(std::string root);
    static void SelectAssignedFile(const QString& path);
    static int FindFileExists(const QString& path);
    // Non-zero when a path holds "=", "," or a control character.
    static int IsContainSpecialSymbols(const QString& path);
    // The name a stopped download's file is fetched again under: the file
    // name without its folder.
    static QString GetRecordFileChnName(QString& name);
    static QString GetFileName(const QString& path);
    static QString GetFilePath(const QString& path);

    static void GetCurTime(N_TIME_T& now);
    static std::string GetLocalTimeString(N_TIME_T t);
    static N_TIME_T TimeStringToSecCount(const char* text);
    // First and last second of a local day (days last 23 to 25 hours where
    // the clocks change); both -1 for an invalid date.
    static void GetDayBeginEndTime(const QDate& date, N_TIME_T& begin, N_TIME_T& end);
    // Quick ranges of the access-control searches, local time: 0 today, 2 the
    // last 7 days, 3 the last 30 days (today included), from 00:00:00 of the
    // first day to 23:59:59 today. Other types leave both unchanged.
    static void SetDateTimeByType(int type, QDateTime& start, QDateTime& end);
    // Local "yyyy-MM-dd HH:mm:ss" of a second count.
    static std::string GetLocalTimeString3(N_TIME_T t);
    // Local "yyyy-MM-dd hh:mm:ss" to the service's time text, the same
    // instant in UTC in the same format; empty for text that is not such a time.
    static QString AscLocalTime2SysTime(const QString& localTime);
    static int TimeStringToSecCount2(const char* hhmmss);
    static void SecCountToString2(int seconds, std::string& out);
    // A date of birth as the face records keep it: "yyyyMMdd", "yyyy/M/d"
    // or "yyyy-M-d"; any other text (or an impossible day) is an invalid date.
    static QDate GetDateByStr(const QString& text);
    static QDate GetDateByStr(const std::string& text) { return GetDateByStr(QString::fromStdString(text)); }

    // Playback speed codes: the factor of a code (1.0 for normal, 0.0 for an
    // unknown code) and its direction (1 forward, 0 backward or unknown).
    static double GetPlaybackSpeedMagnification(tagPlaybackSpeed speed);
    static double GetPlaybackSpeedMagnification(int speed)
    {
        return GetPlaybackSpeedMagnification(static_cast<tagPlaybackSpeed>(speed));
    }
    static int IsPlayForward(int speed);
    // Window count of a layout: the panes the layout engine shows; for a
    // custom layout (22..29) its stored count, 0 for a free slot, an unknown
    // layout or while the service is not running.
    static int GetWndCountByViewLayout(tagVideoLayout layout);

    // Pixel size of one decoder output in a standard format (tagVideoFmt
    // 0..28): non-zero with w and h set. 0 with w = h = 0 for 29 (no format
    // set), 100 (custom timing, sized elsewhere) and any unknown code.
    static int GetRealPixel(int videoFmt, int& w, int& h);
    // Rows and columns proposed for a wall of count outputs: the squarest
    // grid with at least count cells, never more rows than columns; 0 x 0
    // for count <= 0.
    static void GetDefaultWallLayout(int count, int& rows, int& cols);
    // Replace stream 10 (automatic) by the stream that suits a pane layout
    // (SwitchStreamId) or the layout of the wall window that takes an
    // alarm-linked live (SwitchWallStreamId); other values stay.
    static void SwitchStreamId(int layout, int& stream);
    static void SwitchStreamId(tagVideoLayout layout, int& stream) { SwitchStreamId(static_cast<int>(layout), stream); }
    static void SwitchWallStreamId(int layout, int& stream);
    static void SwitchWallStreamId(tagVideoLayout layout, int& stream)
    {
        SwitchWallStreamId(static_cast<int>(layout), stream);
    }

    // Whether the start times ("hh:mm:ss") of a 24-hour plan run once round
    // the clock: read from the first entry's time, every later entry starts
    // strictly after the one before it and before the day comes back to the
    // first entry. Equal or unreadable times fail; an empty list passes.
    static bool IsCyclicTimeTable(const std::list<CPatrolTimeTableInfo>& lstTimeTable);
};
