#pragma once
// Node types of the resource trees. Shared by the node record, the view's
// signals, the delegate and the drag format ("lNodeType").

#include <QMetaType>

enum TREE_NODE_TYPE_E {
    TREE_NODE_ORG = 0,              // organisation or group
    TREE_NODE_FOLDER = 1,           // folder; its icon follows its expanded state
    TREE_NODE_DEVICE = 2,           // device; siblings sort by the address after "_"
    TREE_NODE_CAMERA = 3,           // camera (video) channel
    TREE_NODE_DECODER_OUTPUT = 4,   // decoder output channel; siblings sort by id
    TREE_NODE_ALARM_IN = 5,         // alarm input channel
    TREE_NODE_ALARM_OUT = 6,        // alarm output channel
    TREE_NODE_ACCESS_POINT = 8,     // access point channel
    TREE_NODE_DOOR = 9,             // door channel
    TREE_NODE_AUDIO = 10,           // audio channel
    TREE_NODE_ALARM_TYPE = 12,      // alarm type or sub-type
    TREE_NODE_SEQUENCE = 13,        // sequence
    TREE_NODE_EMAP_ELEMENT = 14,    // e-map element other than a hot zone
    TREE_NODE_EMAP_HOTZONE = 15,    // e-map hot zone
    TREE_NODE_ALARM_WALL_TASK = 16, // alarm-to-wall task
    TREE_NODE_WALL_SCENE = 17,      // wall scene; siblings sort by leading number
    TREE_NODE_LOCAL_INPUT = 18,     // decoder local input
    TREE_NODE_CHN_CONTAINER = 19,   // container whose drag carries its channels
    TREE_NODE_CATEGORY = 20,        // category heading of resources or permissions
    TREE_NODE_SCENE_PLAN = 21,      // wall scene plan; sorts like 17
    TREE_NODE_VIEW_PLAN = 22,       // view plan
    TREE_NODE_VEHICLE_BRAND = 23,   // vehicle brand (id is the brand text)
    TREE_NODE_HEADER = 24,          // 40-pixel header row with a fold arrow at the right
    TREE_NODE_WIDE_ROW = 25,        // 40-pixel row whose background reaches 20 px further left
    TREE_NODE_PERMISSION_CHN = 26,  // channel with an editable permission level in column 1
    TREE_NODE_PERMISSION_WALL = 27, // video wall as a permission resource
    TREE_NODE_OPERATOR_WALL = 28,   // operator wall
    TREE_NODE_NONE = 29             // new record; any type in lookups; multi-node drag
};

Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)

// The node type of a channel type (CChannelBean::nChnType); TREE_NODE_NONE
// for channels the trees leave out.
int TreeNodeTypeOfChannel(int nChnType);
