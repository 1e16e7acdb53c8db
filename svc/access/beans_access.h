#pragma once
// Door access control: doors, persons, passages and the attendance derived
// from them.

#include "svc/core/beans_core.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

// DoorSetCommand.
enum tagDoorAction : int {
    DOOR_ACTION_OPEN = 0,
    DOOR_ACTION_CLOSE = 1
};

// Door states of a door channel (CChannelBean::nDoorState); others show "--".
enum {
    DOOR_STATE_OPEN = 0,
    DOOR_STATE_CLOSED = 1
};

// Person types of the person store and of passages.
enum {
    ACS_PERSON_VISITOR = 0,
    ACS_PERSON_EMPLOYEE = 1,
    ACS_PERSON_UNIDENTIFIED = 2
};

// Passage directions.
enum {
    ACS_DIRECTION_IN = 0,
    ACS_DIRECTION_OUT = 1
};

// Search keys and operators of the access-control searches.
enum {
    ACS_KEY_NAME = 1,
    ACS_KEY_DEPARTMENT = 2,
    ACS_KEY_DOOR = 4,
    ACS_KEY_TIME = 5,
    ACS_KEY_PERSON_NO = 25,
    ACS_KEY_PERSON_TYPE = 26,
    ACS_KEY_PERSON_NAME = 27,
    ACS_KEY_DIRECTION = 28,
    ACS_KEY_INTERVIEWEE = 31,
    ACS_KEY_VISITOR = 48
};
enum {
    ACS_OP_EQUAL = 0,
    ACS_OP_FROM = 3,        // time >= value
    ACS_OP_TO = 4,          // time <= value
    ACS_OP_CONTAINS = 5,
    ACS_OP_OLDEST_FIRST = 6, // time key, empty value: oldest passage first
    ACS_OP_END = 7,         // time key: closing item, time <= value
    ACS_OP_IN_LIST = 9      // comma-separated names
};

// Identity document types of persons and blacklist entries.
enum {
    ACS_ID_CARD = 0,
    ACS_ID_PASSPORT = 2,
    ACS_ID_DRIVERS_LICENSE = 3,
    ACS_ID_OTHER = 99
};

// Notices of door access control (group 16).
enum {
    ACS_EVENT_GROUPS_CHANGED = 86,
    ACS_EVENT_BLACKLIST_CHANGED = 87
};

// One barred identity document. The number is stored trimmed, 1 to 32
// printable characters, unique per type.
struct CAcsBlackListInfo
{
    qint64 uId = 0;             // 0: new
    int nIdType = ACS_ID_CARD;
    std::string strIdNo;
};

// One permission group: doors and the time template during which its
// holders may pass them. Names 1 to 64 characters, unique.
struct CAcsPermissionGroupInfo
{
    qint64 lGroupId = 0;
    QString strGroupName;
    int nFlag = 1;
    qint64 uTemplateId = 0;
    QList<qint64> lstChnId;     // door channels
};

// A permission group held by a person.
struct CAcsPermissionGroup
{
    qint64 lGroupId = 0;
    QString strGroupName;
};

// Genders of a visitor.
enum {
    ACS_GENDER_MALE = 0,
    ACS_GENDER_FEMALE = 1,
    ACS_GENDER_NONE = 255
};

// Photos of a visitor: at most six JPEG files of at most 512 KiB each.
constexpr int kAcsMaxPictures = 6;
constexpr int kAcsMaxPictureBytes = 524288;

// One visitor (or, read only, one employee) with the visit's details.
struct CAcsPersonInfo
{
    qint64 lPersonId = 0;               // 0: new; written by AcsAddPersonInfo
    std::string strName;
    int nGender = ACS_GENDER_NONE;
    int nIdType = ACS_ID_CARD;
    std::string strIdNumber;
    std::string strPhone;
    int nVisitorCount = 0;              // 0: not given
    std::string strOrganization;
    qint64 uIntervieweeId = 0;          // the employee visited, 0 when typed only
    std::string strRemarks;
    QList<CPicFile> listPictures;
    int nMajorPicIndex = 0;
    std::string strIntervieweeName;
    std::string strIntervieweeDept;
};

// One employee found by AcsFindPersonList.
struct CAcsPersonBasicInfo
{
    qint64 lPersonId = 0;
    std::string strName;
    std::string strDepartment;
    std::string strNumber;              // the employee number ("E0001")
};

// One registered visitor as AcsFindPersonRegisterRecord lists it.
struct CAcsPersonRegisterRecord
{
    int nGender = ACS_GENDER_NONE;
    qint64 nPersonId = 0;
    std::string strName;
    std::string strOrganization;
    std::string strPhone;
    std::string strRemarks;
    std::string strIntervieweeName;
    std::string strDepartment;          // department of the person visited
    N_TIME_T uRegisterTime = 0;
    N_TIME_T uStartTime = 0;
    N_TIME_T uEndTime = 0;
};

// The validity and the permission groups of one visitor.
struct CAcsPersonPermissionInfo
{
    qint64 lPersonId = 0;
    N_TIME_T uStartTime = 0;            // UTC seconds
    N_TIME_T uEndTime = 0;
    QList<CAcsPermissionGroup> listGroups;
};

// Delivery states of a visitor's permission on a door; failures carry
// their reason (1, 4-18).
enum {
    ACS_DELIVERY_DONE = 0,
    ACS_DELIVERY_FAILED = 1,
    ACS_DELIVERY_SENDING = 2
};

// The delivery state of a visitor's permission on one door channel.
struct CAcsVisitorPermissionStatus
{
    qint64 lChannelId = 0;
    QString strChannelName;
    QString strDeviceName;
    int nStatus = ACS_DELIVERY_SENDING;
};

// One person of the access-control store (employees; visitors build on it).
struct CAcsPersonRecord
{
    qint64 lPersonId = 0;
    std::string strNumber;      // "E0012"
    std::string strName;
    int nPersonType = ACS_PERSON_EMPLOYEE;
    qint64 lDeptId = 0;
    std::string strPhone;
    int nIdType = 0;
    std::string strIdNo;
    QByteArray baPhoto;         // registered photo (JPEG)
};

// One passage through a door.
struct CAcsPersonInoutRrecord
{
    std::string strDoorName;
    std::string strDeviceName;
    int nDirection = ACS_DIRECTION_IN;
    std::string strName;
    int nPersonType = ACS_PERSON_UNIDENTIFIED;
    qint64 lPersonId = 0;
    N_TIME_T uTime = 0;
    std::string strPersonNo;
    std::string strPhone;
    std::string strDepartment;
    std::string strIdNo;
    std::string strCardNo;
    qint64 lRecordId = 0;
    QByteArray baCapturedPhoto;
    CHN_ID lDoorId = 0;
    QByteArray baRegisteredPhoto;
};

// One person's attendance on one local day.
struct CAttendanceRecord
{
    QString strDate;            // yyyy-MM-dd
    QString strName;
    QString strPersonId;        // the person's number
    QString strDepartment;
    QString strDoor;            // door of the first entry
    QString strFirstIn;         // HH:mm:ss, empty without an entry
    QString strLastOut;         // HH:mm:ss, empty without an exit
    int nDuration = 0;          // seconds
};
