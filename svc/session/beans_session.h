#pragma once
// Sessions, login, users, roles and version records.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <list>
#include <map>
#include <string>

// The service's version record (GetDevVersion).
struct CDeviceVerInfo
{
    std::string strVersion;
    int nInternational = 0;     // non-zero: international edition (LED fonts "Arial" only)
    QList<int> m_lstFeature;    // 10 an alarm control panel, 14 a door access device is managed
    int m_nExtAlarm = 0;        // non-zero: external alarm channels exist
};

// ---- sessions, users, settings records ----------------------------------------

// The functions an installation may offer (GetUiCapability): each opens a
// page or a module of the home page.
enum tagUiCapability : int {
    UI_CAP_CONTROL_PANEL = 0,
    UI_CAP_LIVE = 1,
    UI_CAP_SEQUENCE = 2,
    UI_CAP_VIEW = 3,
    UI_CAP_PLAYBACK = 4,
    UI_CAP_DEVICE = 5,
    UI_CAP_USER = 6,
    UI_CAP_WALL = 7,
    UI_CAP_ALARM_CONFIG = 8,
    UI_CAP_ALARM_RECORD = 9,
    UI_CAP_ALARM_HOST = 10,
    UI_CAP_AUDIO = 11,
    UI_CAP_PEOPLE_COUNTING = 12,
    UI_CAP_CLIENT_CONFIG = 13,
    UI_CAP_ACCESS = 14,
    UI_CAP_EMAP = 15,
    UI_CAP_RECORD_SCHEDULE = 16,
    UI_CAP_OPLOG = 17,
    UI_CAP_FACE = 18,
    UI_CAP_LPR = 19,
    UI_CAP_SCREEN_CONTROL = 20,
    UI_CAP_BEHAVIOUR = 21,
    UI_CAP_MIXED = 22,
    UI_CAP_RESOURCE_ID = 23,
    UI_CAP_OPERATOR_CONTROL = 24,
    UI_CAP_ENV_CONTROL = 27
};

// The login form a session was started from.
enum tagLoginFormMode : int {
    LOGIN_FORM_SERVER = 0,      // server or cloud account
    LOGIN_FORM_FULL_DEVICE = 1  // direct login to a full-mode device
};

// Event codes of groups 8 and 23.
enum {
    EVENT_LOGIN_PROGRESS = 54,  // lParam1 (low 32 bits): progress step
    EVENT_SESSION_ENDED = 55,   // lParam1 relogin reason, lParam3 -1, or 0/4 for a rights notice
    EVENT_SESSION_PUSHED_END = 105  // the same, while SubscribePushInfo() is non-zero
};

// Event codes of group 22 (the main window).
enum {
    EVENT_ALARM_PRESET_FAILED = 13,  // lParam1 device id, lParam2 result code
    EVENT_ALARM_OUTPUT_FAILED = 14,  // lParam1 device id, lParam2 result code
    EVENT_MAIN_RES_LIST = 101,       // lParam1 -> std::list<CEventRes>, valid during the call
    EVENT_GENERAL_ERROR = 106        // lParam2 result code
};

// The resources of one permission a user holds.
struct CUserPermissionParam
{
    int nPermType = 0;          // permission id
    std::list<qint64> lstResId; // channel or device ids
};

struct CUserBean
{
    qint64 lUserId = 0;
    std::string strUserName;
    std::string strPassword;        // read back: the stored salted hash form
    std::string strOldPassword;
    qint64 nRoleId = 0;
    std::string strRoleName;
    int nUserLevel = 0;             // 1 administrator, 2 operator
    std::list<int> lstMenuPerm;
    std::map<int, CUserPermissionParam> mapResPerm;
    // login
    std::string strServerIp;
    int nPort = 0;
    int nLoginMode = 0;             // 1 = direct device login
    std::string strDevName;
    std::string strDevModel;
    std::string strDevVersion;
    int nRemainTimes = 0;           // failed attempts left before the user is locked
    int nLockMinutes = 0;           // minutes the user stays locked
    int nVerMismatch = 0;
    std::string strClientVersion;
    std::string strWebUrl;          // the server's web service
    int nWallRight = 0;
};

// One role: its system permission groups (> 0 granted) and the levels
// (0 invisible .. 3 fully controllable) of its channels and walls.
struct CRoleBean
{
    int nRoleId = 0;                // 1..3 the default roles
    QString strRoleName;
    int nUserManage = 0;
    int nDevManage = 0;
    int nWallManage = 0;
    int nOperatorManage = 0;
    std::map<qint64, int> mapChnPermission;
    std::map<qint64, int> mapOperatorPermission;
    std::map<qint64, int> mapWallPermission;
    // The role's rights (permission ids of SessionQueryUserPermission), as
    // read back. A record sent with nRightsSet 1 (the role editor) gives the
    // role exactly these; with 0 the role holds the rights its groups and
    // resources imply.
    std::list<int> lstRights;
    int nRightsSet = 0;
};

// The limits of users and roles the server keeps.
struct CUserManagerCapability
{
    int nMaxUserNum = 0;
    int nMaxRoleNum = 0;            // default roles included
};

// The server login of a session.
struct CLoginServerInfo
{
    std::string strIp;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
};

// Installer paths of the client version that matches the server, relative
// to the server's web service (CUserBean::strWebUrl); either may be empty.
struct CVMSVerInfo
{
    std::string strPath32;
    std::string strPath64;
};
