/*
 * Translates channel types into tree node types; the two numberings differ, so a channel type
 * cannot be cast.
 */
#include "trees/tree_node_type.h"

int TreeNodeTypeOfChannel(int nChnType)
{
    switch (nChnType) {
    case 0: return TREE_NODE_CAMERA;
    case 1: return TREE_NODE_DECODER_OUTPUT;
    case 2: return TREE_NODE_ALARM_IN;
    case 3: return TREE_NODE_ALARM_OUT;
    case 4: return TREE_NODE_AUDIO;
    case 6: return TREE_NODE_ACCESS_POINT;
    case 7: return TREE_NODE_DOOR;
    // Types 2 and 9 share one node type, so the mapping cannot be reversed.
    case 9: return TREE_NODE_ALARM_IN;
    case 10: return TREE_NODE_LOCAL_INPUT;
    default: return TREE_NODE_NONE;
    }
}
