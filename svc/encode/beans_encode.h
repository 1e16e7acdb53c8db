#pragma once
// On-screen display, image and encoding settings of devices.

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>

// On-screen display content kinds.
enum {
    OSD_KIND_WND_CODE = 30,         // window code
    OSD_KIND_OUTPUT_LOCATING = 29   // output channel name on each screen
};

// On-screen display capability of a device (GetOsdCapability,
// DecGetOsdCapability). The first nOsdKindCount entries of arrOsdKind are
// the content kinds offered; nOsdSupport switches all of them.
struct tagOsdCapabilities
{
    enum { MAX_KINDS = 26, MAX_DATE_FORMATS = 15, MAX_TIME_FORMATS = 7 };
    int nOsdSupport = 0;            // non-zero: on-screen display content offered
    int bFontSize = 0;              // non-zero: the font size can be set
    int nWndCode = 0;               // non-zero: window codes can be shown
    int nReserved = 0;
    unsigned nAreaNum = 0;          // display areas offered
    unsigned nRowNum = 0;           // rows of the content table
    int bContent = 0;               // non-zero: the content table is offered
    unsigned nOsdKindCount = 0;     // entries used in arrOsdKind
    unsigned nTimeFormatNum = 0;
    unsigned nDateFormatNum = 0;
    int nDateFormatList[MAX_DATE_FORMATS] = {};
    int nTimeFormatList[MAX_TIME_FORMATS] = {};
    int arrOsdKind[MAX_KINDS] = {};

    // Whether kind is among the listed entries (a count beyond the array
    // is read as the array's size).
    bool HasKind(int kind) const
    {
        const unsigned n = nOsdKindCount < unsigned(MAX_KINDS) ? nOsdKindCount : unsigned(MAX_KINDS);
        for (unsigned i = 0; i < n; ++i)
            if (arrOsdKind[i] == kind)
                return true;
        return false;
    }
};

// One entry of an on-screen display content table (1108 bytes).
struct tagOsdContentItem
{
    enum { TEXT_SIZE = 1084 };
    qint32 nOsdEnable = 0;          // 1 shown
    qint32 nReserved = 0;
    qint32 nItemFlag = 0;           // 1 in the entries a client sends
    qint32 nPosX = 0;
    qint32 nPosY = 0;
    qint32 nOsdKind = 0;            // content kind, 29 output locating
    char szOsdText[TEXT_SIZE] = {}; // Latin-1, zero-terminated

    // The same bytes as an area of an encoder channel's display: nOsdEnable
    // shown, nReserved its attributes, nItemFlag the number of item slots
    // (at most 8), nPosX and nPosY its place (0..9999), and from nOsdKind on
    // 8 slots of a content code and a 132-byte UTF-8 text each.
    enum { SLOT_COUNT = 8, SLOT_TEXT_SIZE = 132, SLOT_SIZE = 136 };
    qint32 SlotType(int k) const
    {
        qint32 v = 0;
        if (k >= 0 && k < SLOT_COUNT)
            std::memcpy(&v, SlotBytes(k), sizeof(v));
        return v;
    }
    void SetSlotType(int k, qint32 type)
    {
        if (k >= 0 && k < SLOT_COUNT)
            std::memcpy(SlotBytes(k), &type, sizeof(type));
    }
    // The slot's text up to its first zero byte (the whole field without one).
    QByteArray SlotText(int k) const
    {
        if (k < 0 || k >= SLOT_COUNT)
            return QByteArray();
        const char* p = SlotBytes(k) + sizeof(qint32);
        return QByteArray(p, int(qstrnlen(p, SLOT_TEXT_SIZE)));
    }
    // Writes text (at most 131 bytes) and zero bytes up to the field's end.
    void SetSlotText(int k, const QByteArray& text)
    {
        if (k < 0 || k >= SLOT_COUNT)
            return;
        char* p = SlotBytes(k) + sizeof(qint32);
        const int n = std::min(text.size(), int(SLOT_TEXT_SIZE) - 1);
        std::memset(p, 0, SLOT_TEXT_SIZE);
        std::memcpy(p, text.constData(), size_t(n));
    }

private:
    const char* SlotBytes(int k) const
    {
        return reinterpret_cast<const char*>(this) + offsetof(tagOsdContentItem, nOsdKind) + k * SLOT_SIZE;
    }
    char* SlotBytes(int k)
    {
        return reinterpret_cast<char*>(this) + offsetof(tagOsdContentItem, nOsdKind) + k * SLOT_SIZE;
    }
};

// On-screen display content of a device (35464 bytes).
struct tagOsdContent
{
    enum { MAX_ITEMS = 32 };
    qint32 nOsdCount = 0;           // entries used
    tagOsdContentItem arrItem[MAX_ITEMS];
    qint32 nQueryType = 0;          // the kind a query asks for, 0 any
};
static_assert(sizeof(tagOsdContentItem) == 1108, "OSD entry layout");
static_assert(sizeof(tagOsdContent) == 35464, "OSD content layout");

// Display style of an encoder channel's OSD (DevGetOsdContentStyleInfo,
// DevSetOsdContentStyleInfo).
struct tagOsdContentStyle
{
    enum { MAX_AREAS = 8 };
    qint32 nReserved1 = 0;
    qint32 nFontSize = 0;           // 0 X-large, 1 large, 2 medium, 3 small
    qint32 nColor = 0xFFFFFF;       // 0xRRGGBB
    qint32 nDateFormat = 0;
    qint32 nTimeFormat = 0;
    qint32 nAlign[MAX_AREAS] = {};  // per area: 0 left, 1 right
    qint32 nReserved2 = 0;
};
static_assert(sizeof(tagOsdContentStyle) == 56, "OSD style layout");

// Image settings of an encoder channel (DevGetImageInfo, DevSetImageInfo):
// 0..255 each, nMirror 0 normal, 1 vertical flip, 2 horizontal flip, 3 180
// degrees, 4 90 degrees clockwise, 5 90 degrees anti-clockwise.
struct CImageBean
{
    qint32 nBrightness = 128;
    qint32 nSaturation = 128;
    qint32 nContrast = 128;
    qint32 nSharpness = 128;
    qint32 nDenoise2D = 0;
    qint32 nDenoise3D = 0;
    qint32 nMirror = 0;
};
static_assert(sizeof(CImageBean) == 28, "image settings layout");

// Stream format codes of the encoding records.
enum { ENC_FORMAT_MJPEG = 0, ENC_FORMAT_H264 = 1, ENC_FORMAT_H265 = 2 };

struct tagVideoResolution
{
    quint32 nWidth = 0;
    quint32 nHeight = 0;
    quint8 reserved[12] = {};
};

// What one stream of a channel can encode.
struct tagVideoStreamCap
{
    enum { MAX_RESOLUTIONS = 32 };
    qint32 nStreamType = 0;         // 0 main, 1 sub, 2 third
    quint32 nResolutionNum = 0;     // entries used in stResolution
    quint32 nReserved1 = 0;
    quint32 nMaxFrameRate = 0;      // H.264 / H.265; 0 not given
    quint32 nMjpegMaxFrameRate = 0; // MJPEG; 0 not given
    quint8 reserved2[64] = {};
    tagVideoResolution stResolution[MAX_RESOLUTIONS];
    qint32 nQpackCap = 0;           // 0 none, 1 "off" only, other values all modes
    quint8 reserved3[28] = {};
};
static_assert(sizeof(tagVideoStreamCap) == 756, "stream capability layout");

// Encoding capability of a channel (DecGetEncodeCapability).
struct tagVideoCapabilityInfo
{
    enum { MAX_FORMATS = 5, MAX_GOPS = 16, MAX_STREAMS = 16 };
    quint8 reserved1[12] = {};
    quint32 nEncFormatNum = 0;
    qint32 nEncFormat[MAX_FORMATS] = {};
    quint32 nGopNum = 0;
    qint32 nGop[MAX_GOPS] = {};     // 0 IP, 1 IBP, 2 IBBP, 3 I
    quint8 reserved2[148] = {};
    quint32 nStreamNum = 0;
    tagVideoStreamCap stStream[MAX_STREAMS];
};
static_assert(sizeof(tagVideoCapabilityInfo) == 12352, "encoding capability layout");

// Settings of one stream.
struct tagVideoStreamInfo
{
    qint32 bEnable = 0;
    qint32 nStreamType = 0;         // 0 main, 1 sub, 2 third
    qint32 nSubType = 0;
    qint32 nReserved = 0;
    quint32 nEncFormat = 0;         // ENC_FORMAT_*
    quint32 nWidth = 0;
    quint32 nHeight = 0;
    quint32 nBitRate = 0;           // kbps
    qint32 nBitRateType = 0;        // 0 CBR, 1 VBR
    quint32 nFrameRate = 0;
    quint32 nGop = 0;
    quint32 nIFrameInterval = 0;
    qint32 nQuality = 0;            // 1..9
    qint32 nSmoothing = 0;          // 1..9
    qint32 nQpackMode = 0;          // 0 off, 1 basic, 2 advanced
};
static_assert(sizeof(tagVideoStreamInfo) == 60, "stream settings layout");

// The streams of a channel (DevGetEncodeInfo, DevSetEncodeInfo).
struct tagVideoStreamInfoList
{
    enum { MAX_STREAMS = 16 };
    quint32 nNum = 0;
    tagVideoStreamInfo stStream[MAX_STREAMS];
};
static_assert(sizeof(tagVideoStreamInfoList) == 964, "stream list layout");
