/*
 * Supplies fixed ids for the demo libraries, tasks and members, and short builders for the
 * structures that the face tests pass to the service. A test usually builds members with Person,
 * hands them to a batch call, then reads the outcome with CodesOf and CountOf; Cond and Item do
 * the same for queries. The helpers share no state, and CountOf alone needs a running service.
 */
#pragma once
// The demo installation's face data and small helpers of the face tests.

#include "svc/face/face_portrait.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"

#include <QList>
#include <QString>
#include <list>
#include <string>

namespace face_test {

constexpr qint64 kRoot = 1;
constexpr qint64 kStaff = 2147483701;
constexpr qint64 kVisitors = 2147483702;
constexpr qint64 kWatch = 2147483703;
constexpr qint64 kContractors = 2147483704;
constexpr qint64 kTaskWatch = 2147484001;
constexpr qint64 kTaskStaff = 2147484002;
constexpr qint64 kTaskVip = 2147484003;
constexpr int kDemoMembers = 68;

// Demo member n (1..68): 1-36 Staff, 37-56 Visitors (52 and 55 also on the
// Watch List), 57-66 Watch List, 67-68 the root alone; 45 has no picture.
constexpr qint64 Member(int n)
{
    // Starts above 2^32 = 4294967296, so Member(1) is 4294967401 and would shrink to 105 if an id
    // were cut to 32 bits.
    return 4294967400LL + n;
}

// With the defaults two persons differ in name and number alone, since both get the same rendering
// of identity 7.
inline CFaceInfo Person(const std::string& name, const std::string& idNo, int gender = 1, quint64 identity = 7,
                        int idType = 99)
{
    CFaceInfo f;
    f.m_strName = name;
    f.m_strIdNo = idNo;
    f.m_nGender = gender;
    f.m_nIdType = idType;
    f.m_strPicName = QStringLiteral("person.jpg");
    f.m_byPicData = FacePortrait::Render(identity, 1, gender);
    return f;
}

// The attributes as the member page initialises them ("Attribute<id>").
inline std::list<CCustomProperty> DefaultAttributes(std::initializer_list<qint64> ids)
{
    std::list<CCustomProperty> out;
    for (qint64 id : ids) {
        CCustomProperty p;
        p.m_lPropertyId = id;
        p.m_strName = "Attribute" + std::to_string(id);
        out.push_back(p);
    }
    return out;
}

inline QList<qint64> IdsOf(const std::list<CFaceInfo>& faces)
{
    QList<qint64> out;
    for (const CFaceInfo& f : faces)
        out << f.m_lFaceId;
    return out;
}

inline QList<int> CodesOf(const std::list<CBatchTaskResult>& results)
{
    QList<int> out;
    for (const CBatchTaskResult& r : results)
        out << r.nResult;
    return out;
}

inline int CountOf(CServiceManager* svc, qint64 lib)
{
    CFaceLibInfo info;
    // An unknown library gives -1, which no expected count equals, so it is not mistaken for an
    // empty one.
    return svc->FaceGetLibInfo(lib, info) == 0 ? info.m_nFaceCount : -1;
}

inline CAlarmQueryCond Cond(quint32 start, quint32 count, std::list<CAlarmQueryCondItem> items = {})
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = count;
    c.lstItem = std::move(items);
    return c;
}

inline CAlarmQueryCondItem Item(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.nKey = key;
    i.nOperator = op;
    i.strValue = value;
    return i;
}

} // namespace face_test
