#pragma once
// Result codes answered by the service library's operations.

enum SvcResult {
    SVC_OK = 0,
    SVC_ERR_FAILED = 1,                 // "Failed."
    SVC_ERR_INVALID_PARAM = 2,
    SVC_ERR_NOT_SUPPORTED = 4,          // "Function not supported."
    SVC_ERR_IO = 6,                     // "I/O failed."
    SVC_ERR_EXISTS = 7,                 // the object already exists
    SVC_ERR_NOT_FOUND = 8,              // "Object not found."
    SVC_ERR_TIMEOUT = 9,
    SVC_ERR_SERVER_BUSY = 13,
    SVC_ERR_RANGE = 14,                 // "Range exceeded."
    SVC_ERR_NO_PICTURE = 20,
    SVC_ERR_DB_CONNECT = 1000,
    SVC_ERR_DB_OPERATE = 1001,
    SVC_ERR_NO_CAMERA = 2019,           // "The camera does not exist."
    SVC_ERR_USER_OFFLINE = 2023,        // "The user is offline." (the session ended)
    SVC_ERR_NO_DEVICE_RIGHT = 2026,     // "You do not have device or operate permission."
    SVC_ERR_IP_EXISTS = 2032,           // "The IP address already exists."
    SVC_ERR_NAME_EXISTS = 2033,         // "The name already exists."
    SVC_ERR_NETWORK = 2035,
    SVC_ERR_ALREADY_BLACKLISTED = 2089, // "The visitor is already on the blacklist."
    SVC_ERR_BLACKLISTED = 2090,         // "The visitor is on the blacklist and cannot be added."
    SVC_ERR_NO_PICTURE_2 = 2057,
    SVC_ERR_DECODER_OFFLINE = 2059,     // "Decoding device offline."
    SVC_ERR_USER_LOCKED = 2065,
    SVC_ERR_PICTURE_COUNT = 2068,
    SVC_ERR_PICTURE_SIZE = 2099,
    SVC_ERR_PICTURE_LOAD = 2100,        // "Failed to load the image."
    SVC_ERR_CAMERA_OFFLINE = 2020,      // "Camera offline."
    SVC_ERR_TASKS_FULL = 2104,          // "No more monitoring tasks allowed."
    SVC_ERR_LIBRARY_FULL = 2105,        // "No more members allowed in this library."
    SVC_ERR_EMPTY_ID_NO = 2106,         // "Empty ID number."
    SVC_ERR_ID_NO_EXISTS = 2107,        // "The ID number already exists."
    SVC_ERR_LIBRARY_IN_USE = 2109,      // "The face library is in use by a monitoring task."
    SVC_ERR_TASK_DEPLOYING = 2113,      // a deployment is running
    SVC_ERR_DEVICE_FACES_FULL = 2116,   // the device's face capacity is used up
    SVC_ERR_TASK_NOT_FOUND = 2119,      // "Face monitoring task not exist."
    SVC_ERR_VEHICLE_TASK_NOT_FOUND = 2122,     // "Vehicle monitoring task not exist."
    SVC_ERR_VEHICLE_RECORD_NOT_FOUND = 2123,    // no plate record of that id
    SVC_ERR_VEHICLE_LIB_IN_USE = 2125,  // "In use for monitoring."
    SVC_ERR_PICTURE_FORMAT = 2127,      // "Invalid image format. Only JPG is allowed."
    SVC_ERR_MEMBERS_IN_USE = 2132,      // clearing a library some of whose members are monitored
    SVC_ERR_NO_FACE = 2135,             // "No face detected in the image."
    SVC_ERR_LOW_QUALITY = 2137,         // "Low image quality."
    SVC_ERR_PICTURE_RESOLUTION = 2144,
    SVC_ERR_IMAGE_NOT_EXIST = 2145,     // "Image not exist."
    SVC_ERR_FACES_FULL = 2146,          // "The total number of faces has reached the upper limit."
    SVC_ERR_WRONG_LOGIN = 5013,         // incorrect user name or password
    SVC_ERR_ROUTE_NOT_FOUND = 5040,     // "The route does not exist."
    SVC_ERR_INVALID_IP = 5045,          // "Invalid IP"
    SVC_ERR_NO_PERMISSION = 5070        // "You do not have permission."
};
