// User permission ids: which are menu permissions and their normal ids.
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

namespace {

// kBoth marks an id with a camera part and a device part, which are stored under two different
// ids.
enum Kinds { kMenu = 0, kCamera = 1, kDevice = 2, kBoth = 3 };

struct PermKind
{
    int id;
    int kinds;
};

// Holds the same 26 ids as PERMISSION_CAPABILITY_SET; an id listed there but not here would
// convert to -1.
constexpr PermKind kPerms[] = {
    {100, kCamera}, {101, kCamera}, {102, kCamera}, {103, kCamera}, {200, kCamera}, {201, kCamera},
    {202, kCamera}, {300, kMenu},   {400, kMenu},   {500, kBoth},   {501, kCamera}, {600, kCamera},
    {601, kCamera}, {602, kCamera}, {603, kCamera}, {604, kCamera}, {605, kMenu},   {700, kDevice},
    {701, kDevice}, {800, kBoth},   {801, kMenu},   {900, kCamera}, {1000, kMenu},  {1100, kMenu},
    {1101, kMenu},  {1200, kMenu},
};

// Device parts are stored apart from the camera parts.
constexpr int kDevicePartOffset = 10000;

int kindsOf(int id)
{
    for (const PermKind& p : kPerms) {
        if (p.id == id)
            return p.kinds;
    }
    // Ids already moved by kDevicePartOffset, such as 10500, end here too, so they do not count as
    // menu permissions.
    return -1;
}

} // namespace

// readUserRow puts this text into strPassword, so a record read from the store does not carry the
// hash.
const char* const USER_PASSWORD_PLACEHOLDER = "\x01kept\x01";

const int PERMISSION_CAPABILITY_SET[] = {100, 101, 102, 103, 200, 201, 202, 300, 400, 500, 501, 600, 601,
                                         602, 603, 604, 605, 700, 701, 800, 801, 900, 1000, 1100, 1101, 1200};
const int PERMISSION_CAPABILITY_COUNT = sizeof(PERMISSION_CAPABILITY_SET) / sizeof(PERMISSION_CAPABILITY_SET[0]);

int CCommonUtil::IsMenuPermissionType(int id)
{
    return kindsOf(id) == kMenu ? 1 : 0;
}

// Kind 0 asks for the camera or menu part, 1 for the device part. Id 500 gives 500 or 10500, and
// 100 with kind 1 gives -1.
int CCommonUtil::ConvertPermToNormal(int id, int kind)
{
    const int kinds = kindsOf(id);
    if (kinds < 0 || (kind != 0 && kind != 1))
        return -1;
    switch (kinds) {
    case kMenu:
    case kCamera:
        return kind == 0 ? id : -1;
    case kDevice:
        // A device id has one part, so both kinds give the same result: 700 becomes 10700.
        return id + kDevicePartOffset;
    default:
        return kind == 0 ? id : id + kDevicePartOffset;
    }
}
