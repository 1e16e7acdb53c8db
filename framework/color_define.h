#pragma once
// The named colours with which the program's own painting code (delegates,
// model colour roles, calendar, wall canvas, timeline, charts, editors) fills
// and outlines, and the sets of device kinds that restrict what a channel
// panel lists. Style sheets do not use these.
//
// Every colour is opaque except CLR_TRANSPARENT (black, alpha 0). Constants
// with equal values are still separate constants: use the one named after
// what is painted.

#include <QColor>
#include <QSet>

#include <iterator>

// X(name, 0xAARRGGBB) for every colour constant.
#define WC_COLOR_LIST(X) \
    /* Lists and tables */                           \
    X(CLR_ROW_SELECTED, 0xFF5A7091u)                 \
    X(CLR_ROW_HOVER, 0xFF363A40u)                    \
    X(CLR_ROW_NORMAL, 0xFF222730u)                   \
    X(CLR_ROW_TEXT, 0xFFFFFFFFu)                     \
    X(CLR_ROW_TEXT_OFFLINE, 0xFF666666u)             \
    X(CLR_GRID_LINE, 0xFF2F363Cu)                    \
    X(CLR_ROW_BUTTON_HOVER, 0xFF5098E0u)             \
    /* Trees */                                      \
    X(CLR_TREE_SELECTED, 0xFF5A7091u)                \
    X(CLR_TREE_HOVER, 0xFF363A40u)                   \
    X(CLR_TREE_NORMAL, 0xFF222730u)                  \
    X(CLR_TASK_ROW_LIGHT, 0xFFF0F0F0u)               \
    /* Calendar */                                   \
    X(CLR_CAL_OTHER_MONTH, 0xFFC8C8C8u)              \
    X(CLR_CAL_DAY, 0xFF202020u)                      \
    X(CLR_CAL_SELECTED, 0xFFFF9933u)                 \
    X(CLR_CAL_CELL, 0xFFFFFFFFu)                     \
    X(CLR_CAL_MARK1, 0xFFFEC4C4u)                    \
    X(CLR_CAL_MARK2, 0xFFBAD9FDu)                    \
    /* Wall canvas and wall window grid */           \
    X(CLR_WALL_BG, 0xFF202020u)                      \
    X(CLR_WALL_OUTSIDE, 0xFF000000u)                 \
    X(CLR_WALL_SCREEN, 0xFF292929u)                  \
    X(CLR_WALL_SCREEN_BORDER, 0xFF000000u)           \
    X(CLR_WALL_UNBOUND, 0xFF000000u)                 \
    X(CLR_WALL_TEXT_DIM, 0xFF999999u)                \
    X(CLR_WALL_TEXT, 0xFFA9BFD7u)                    \
    X(CLR_WALL_RUBBER_BAND, 0xFF646464u)             \
    X(CLR_WALL_HINT_TEXT, 0xFFFFFFFFu)               \
    X(CLR_WALL_HINT_BG, 0xFF233F62u)                 \
    X(CLR_WALL_SPLIT_LINE, 0xFF000000u)              \
    /* Sequence list */                              \
    X(CLR_PATROL_ROW, 0xFF242424u)                   \
    /* Playback timeline */                          \
    X(CLR_TIMESCALE_LINE, 0xFF666666u)               \
    X(CLR_TIMESCALE_TEXT, 0xFF999999u)               \
    X(CLR_TIMETIP_TEXT, 0xFF000000u)                 \
    X(CLR_TIMETIP_BG, 0xFFFFD493u)                   \
    X(CLR_TL_ROW_CURRENT, 0xFF111111u)               \
    X(CLR_TL_ROW_CURRENT_BORDER, 0xFF080808u)        \
    X(CLR_TL_ROW, 0xFF191919u)                       \
    X(CLR_TL_ROW_BORDER, 0xFF0C0C0Cu)                \
    X(CLR_TL_GAP, 0xFF222222u)                       \
    X(CLR_REC_NORMAL, 0xFF4D97E4u)                   \
    X(CLR_REC_TYPE1, 0xFFC33333u)                    \
    X(CLR_REC_TYPE5, 0xFF8BD86Du)                    \
    X(CLR_REC_TYPE10, 0xFF7A5AE0u)                   \
    X(CLR_TL_CURSOR, 0xFFFF9900u)                    \
    X(CLR_TL_TAG, 0xFFFFFFFFu)                       \
    X(CLR_TL_RANGE_FILL, 0xFF0A7EA2u)                \
    X(CLR_TL_RED, 0xFFFF0000u)                       \
    X(CLR_TL_RANGE2_BORDER, 0xFFFF6600u)             \
    /* Picture map and its thumbnail */              \
    X(CLR_MAP_VIEW_RECT, 0xFFF7FF57u)                \
    X(CLR_MAP_THUMB_BORDER, 0xFFD3D3D3u)             \
    X(CLR_MAP_PICTURE_BG, 0xFFFFFFFFu)               \
    /* People-counting charts */                     \
    X(CLR_CHART_SERIES1, 0xFF7EC036u)                \
    X(CLR_CHART_SERIES2, 0xFFFF9933u)                \
    X(CLR_CHART_SERIES3, 0xFF438DE0u)                \
    X(CLR_CHART_LABEL, 0xFF000000u)                  \
    X(CLR_CHART_AXIS, 0xFF7F7F7Fu)                   \
    X(CLR_TRANSPARENT, 0x00000000u)                  \
    X(CLR_RTCHART_AXIS, 0xFF424242u)                 \
    X(CLR_RTCHART_BG, 0xFF0F0F0Fu)                   \
    X(CLR_RTCHART_PLOT_BG, 0xFF222222u)              \
    /* Recording file list and recording tag list */ \
    X(CLR_RECITEM_SEL_FRAME, 0xFF5F7C9Eu)            \
    X(CLR_RECITEM_SEL_FILL, 0xFF385678u)             \
    X(CLR_RECITEM_HOVER_FRAME, 0xFF81A2C9u)          \
    X(CLR_RECITEM_HOVER_FILL, 0xFF2E2E2Eu)           \
    X(CLR_RECITEM_FILL_A, 0xFF373737u)               \
    X(CLR_RECITEM_FILL_B, 0xFF333333u)               \
    X(CLR_RECITEM_FILL_C, 0xFF222222u)               \
    X(CLR_RECITEM_FILL_D, 0xFF282828u)               \
    X(CLR_RECITEM_TEXT_DIM, 0xFF999999u)             \
    X(CLR_TAG_TEXT, 0xFFFFFFFFu)                     \
    X(CLR_TAG_TEXT_SET, 0xFFC9E2FEu)                 \
    X(CLR_TAG_TEXT_DIM, 0xFF999999u)                 \
    /* Playback file tree and its header */          \
    X(CLR_FILE_SELECTED, 0xFFB6D9E9u)                \
    X(CLR_FILE_HOVER, 0xFFD4EAF4u)                   \
    X(CLR_FILE_NORMAL, 0xFFF4F5F7u)                  \
    X(CLR_FILE_LINE, 0xFFD5D9DCu)                    \
    X(CLR_FILE_TEXT, 0xFF000000u)                    \
    X(CLR_FILE_HEADER_BG, 0xFFDCE1E4u)               \
    X(CLR_FILE_HEADER_TEXT, 0xFF3F4447u)             \
    X(CLR_FILE_HEADER_LINE, 0xFFB2B6B9u)             \
    /* Recording schedule grid and its header */     \
    X(CLR_PLAN_GRID, 0xFF4D5766u)                    \
    X(CLR_PLAN_TEXT, 0xFFFFFFFFu)                    \
    X(CLR_PLAN_CELL, 0xFF152132u)                    \
    X(CLR_PLAN_PERIOD, 0xFF8AC9E5u)                  \
    /* Custom split-screen editor */                 \
    X(CLR_LAYOUT_BG, 0xFF000000u)                    \
    X(CLR_LAYOUT_GRID, 0xFF006F00u)                  \
    X(CLR_LAYOUT_SELECT, 0xFF00FA00u)                \
    X(CLR_LAYOUT_CELL, 0xFF223752u)                  \
    X(CLR_LAYOUT_FRAME, 0xFFFFFFFFu)                 \
    /* Single users */                               \
    X(CLR_PICTURE_BG, 0xFF000000u)                   \
    X(CLR_WALL_LIST_LINE, 0xFF3E3E3Eu)               \
    X(CLR_TARGET_FRAME, 0xFFFF0000u)                 \
    X(CLR_DOWNLOAD_TEXT2, 0xFFB6BABDu)               \
    X(CLR_TASK_SUBROW_BG, 0xFF192433u)               \
    X(CLR_CONTACT_LINE, 0xFFEEEEEEu)                 \
    X(CLR_LINK_TEXT, 0xFF3366CCu)                    \
    X(CLR_IMPORT_BG, 0xFF14151Bu)                    \
    X(CLR_DISK_BAR_BG, 0xFFE1E1E1u)                  \
    X(CLR_DISK_SEG1, 0xFFFF0000u)                    \
    X(CLR_DISK_SEG2, 0xFF0000FFu)                    \
    X(CLR_DISK_SEG3, 0xFF00FF00u)

#define WC_DEFINE_COLOR(name, argb) inline const QColor name = QColor::fromRgba(argb);
WC_COLOR_LIST(WC_DEFINE_COLOR)
#undef WC_DEFINE_COLOR

// Every colour constant by name, in the order of the list above.
struct NamedColor
{
    const char* pszName;
    const QColor* pColor;
};
#define WC_NAMED_COLOR(name, argb) {#name, &name},
inline const NamedColor kNamedColors[] = {WC_COLOR_LIST(WC_NAMED_COLOR)};
#undef WC_NAMED_COLOR
inline constexpr int kNamedColorCount = static_cast<int>(std::size(kNamedColors));

// Device kinds (CDeviceBean::nDevType) a channel panel may list.
// Every single-bit kind from 1 to 8192 except 32 (VMS).
inline const QSet<int> DEV_KINDS_NO_VMS{1, 2, 4, 8, 16, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
// Every single-bit kind from 1 to 8192. Built after DEV_KINDS_NO_VMS, which
// is defined first in every translation unit.
inline const QSet<int> DEV_KINDS_ALL = [] {
    QSet<int> kinds = DEV_KINDS_NO_VMS;
    kinds.insert(32);
    return kinds;
}();
// Video sources: recorders, cameras, encoders and the two cloud kinds.
inline const QSet<int> DEV_KINDS_VIDEO{1, 2, 16, 256, 1024, 2048, 36868, 36869};
