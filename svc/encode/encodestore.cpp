#include "encodestore.h"

#include "encodeview.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <set>

namespace {

enum { kKindRecorder = 1, kKindCamera = 2, kKindEncoder = 16 };

bool encExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "encodestore", line, "encoder settings query");
}

// The stored body of one part, or 8 when the channel has none yet.
int readPart(CStore& store, qint64 chnId, const char* part, QJsonObject& out)
{
    QSqlDatabase db = store.Connection();
    if (!db.isValid())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    const bool ran = encExec(db, q, QStringLiteral("SELECT body FROM chn_encode_cfg WHERE chn_id = ? AND part = ?"),
                             {chnId, QString::fromLatin1(part)}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    out = QJsonDocument::fromJson(q.value(0).toByteArray()).object();
    return SVC_OK;
}

int writePart(CStore& store, qint64 chnId, const char* part, const QJsonObject& body)
{
    QSqlDatabase db = store.Connection();
    if (!db.isValid())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    const QString text = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    return encExec(db, q,
                   QStringLiteral("INSERT INTO chn_encode_cfg (chn_id, part, body) VALUES (?, ?, ?)"
                                  " ON CONFLICT (chn_id, part) DO UPDATE SET body = excluded.body"),
                   {chnId, QString::fromLatin1(part), text}, __LINE__)
               ? int(SVC_OK)
               : int(SVC_ERR_DB_OPERATE);
}

int devTypeOf(CStore& store, qint64 chnId, CChannelBean& chn)
{
    CDeviceBean dev;
    if (CEncodeStore::Target(store, chnId, chn, dev) != SVC_OK)
        return -1;
    return dev.nDevType;
}

// The device kind of an encoding channel: SVC_ERR_NOT_FOUND for an unknown
// channel, SVC_ERR_NOT_SUPPORTED for one that does not encode.
int encodingType(CStore& store, qint64 chnId, int& type)
{
    CChannelBean chn;
    type = devTypeOf(store, chnId, chn);
    if (type < 0)
        return SVC_ERR_NOT_FOUND;
    return CEncodeStore::HasEncoding(chn) ? int(SVC_OK) : int(SVC_ERR_NOT_SUPPORTED);
}

bool inRange(qint64 v, qint64 lo, qint64 hi)
{
    return v >= lo && v <= hi;
}

void addResolution(tagVideoStreamCap& s, quint32 w, quint32 h)
{
    if (s.nResolutionNum < unsigned(tagVideoStreamCap::MAX_RESOLUTIONS)) {
        s.stResolution[s.nResolutionNum].nWidth = w;
        s.stResolution[s.nResolutionNum].nHeight = h;
        ++s.nResolutionNum;
    }
}

tagVideoStreamInfo streamOf(int type, int enable, unsigned fmt, quint32 w, quint32 h, quint32 rate, quint32 fps)
{
    tagVideoStreamInfo s;
    s.bEnable = enable;
    s.nStreamType = type;
    s.nEncFormat = fmt;
    s.nWidth = w;
    s.nHeight = h;
    s.nBitRate = rate;
    s.nBitRateType = 1;
    s.nFrameRate = fps;
    s.nGop = 0;
    s.nIFrameInterval = 50;
    s.nQuality = 4;
    s.nSmoothing = 5;
    s.nQpackMode = 0;
    return s;
}

// Well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(const QByteArray& b)
{
    int i = 0;
    const int n = b.size();
    while (i < n) {
        const uchar c = uchar(b[i]);
        int len = 0;
        quint32 cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const uchar cc = uchar(b[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Records set by tests in place of a channel's own.
struct Override
{
    bool bCap = false;
    bool bStreams = false;
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList streams;
};
QMutex g_overrideMutex;
std::map<qint64, Override> g_overrides;

bool overridden(qint64 chnId, tagVideoCapabilityInfo* pCap, tagVideoStreamInfoList* pStreams)
{
    QMutexLocker lock(&g_overrideMutex);
    const auto it = g_overrides.find(chnId);
    if (it == g_overrides.end())
        return false;
    if (pCap && it->second.bCap) {
        *pCap = it->second.cap;
        return true;
    }
    if (pStreams && it->second.bStreams) {
        *pStreams = it->second.streams;
        return true;
    }
    return false;
}

} // namespace

void CEncodeStore::SetTestRecords(qint64 chnId, const tagVideoCapabilityInfo* cap, const tagVideoStreamInfoList* streams)
{
    QMutexLocker lock(&g_overrideMutex);
    Override& o = g_overrides[chnId];
    o.bCap = cap != nullptr;
    o.bStreams = streams != nullptr;
    if (cap)
        o.cap = *cap;
    if (streams)
        o.streams = *streams;
    if (!cap && !streams)
        g_overrides.erase(chnId);
}

int CEncodeStore::Target(CStore& store, qint64 chnId, CChannelBean& chn, CDeviceBean& dev)
{
    chn = CChannelBean();
    dev = CDeviceBean();
    // A channel id carries its number in the high half; the low half alone
    // names the device.
    if (ChnNoOfChn(chnId) == 0 || store.Channel(chnId, chn) != SVC_OK || store.Device(chn.nDevId, dev) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    if (chn.nChnType == CHANNEL_TYPE_VIDEO
        && (dev.nDevType == kKindRecorder || dev.nDevType == kKindCamera || dev.nDevType == kKindEncoder))
        return SVC_OK;
    if (chn.nChnType == CHANNEL_TYPE_LOCAL_INPUT || chn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2)
        return SVC_OK;
    return SVC_ERR_NOT_FOUND;
}

bool CEncodeStore::HasEncoding(const CChannelBean& chn)
{
    return chn.nChnType == CHANNEL_TYPE_VIDEO;
}

// ---- image ----------------------------------------------------------------------------

int CEncodeStore::Image(CStore& store, qint64 chnId, CImageBean& out)
{
    out = CImageBean();
    CChannelBean chn;
    if (devTypeOf(store, chnId, chn) < 0 || !HasEncoding(chn))
        return SVC_ERR_NOT_FOUND;
    QJsonObject o;
    const int rc = readPart(store, chnId, "image", o);
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        return rc;
    if (rc == SVC_OK) {
        out.nBrightness = o.value(QLatin1String("brightness")).toInt(128);
        out.nSaturation = o.value(QLatin1String("saturation")).toInt(128);
        out.nContrast = o.value(QLatin1String("contrast")).toInt(128);
        out.nSharpness = o.value(QLatin1String("sharpness")).toInt(128);
        out.nDenoise2D = o.value(QLatin1String("denoise2d")).toInt(0);
        out.nDenoise3D = o.value(QLatin1String("denoise3d")).toInt(0);
        out.nMirror = o.value(QLatin1String("mirror")).toInt(0);
    }
    CEncodeView::SetImage(chnId, out);
    return SVC_OK;
}

int CEncodeStore::SetImage(CStore& store, qint64 chnId, const CImageBean& image)
{
    CChannelBean chn;
    if (devTypeOf(store, chnId, chn) < 0 || !HasEncoding(chn))
        return SVC_ERR_NOT_FOUND;
    for (int v : {image.nBrightness, image.nSaturation, image.nContrast, image.nSharpness, image.nDenoise2D,
                  image.nDenoise3D}) {
        if (!inRange(v, 0, 255))
            return SVC_ERR_INVALID_PARAM;
    }
    if (!inRange(image.nMirror, 0, 5))
        return SVC_ERR_INVALID_PARAM;
    QJsonObject o;
    o.insert(QLatin1String("brightness"), image.nBrightness);
    o.insert(QLatin1String("saturation"), image.nSaturation);
    o.insert(QLatin1String("contrast"), image.nContrast);
    o.insert(QLatin1String("sharpness"), image.nSharpness);
    o.insert(QLatin1String("denoise2d"), image.nDenoise2D);
    o.insert(QLatin1String("denoise3d"), image.nDenoise3D);
    o.insert(QLatin1String("mirror"), image.nMirror);
    if (const int rc = writePart(store, chnId, "image", o))
        return rc;
    CEncodeView::SetImage(chnId, image);
    return SVC_OK;
}

// ---- streams --------------------------------------------------------------------------

tagVideoCapabilityInfo CEncodeStore::DefaultCapability(int devType)
{
    tagVideoCapabilityInfo cap;
    const bool encoder = devType == kKindEncoder;
    const QList<int> formats = devType == kKindCamera ? QList<int>{ENC_FORMAT_H264, ENC_FORMAT_H265, ENC_FORMAT_MJPEG}
                                                      : QList<int>{ENC_FORMAT_H264, ENC_FORMAT_H265};
    for (int f : formats)
        cap.nEncFormat[cap.nEncFormatNum++] = f;
    for (int g : {0, 1, 3})
        cap.nGop[cap.nGopNum++] = g;
    tagVideoStreamCap& main = cap.stStream[cap.nStreamNum++];
    main.nStreamType = STREAM_TYPE_MAIN;
    if (!encoder) {
        addResolution(main, 3840, 2160);
        addResolution(main, 2592, 2048);
        addResolution(main, 2048, 1560);
        addResolution(main, 2048, 1536);
    }
    addResolution(main, 1920, 1080);
    addResolution(main, 1280, 720);
    main.nMaxFrameRate = encoder ? 25 : 30;
    main.nQpackCap = encoder ? 0 : 2;
    tagVideoStreamCap& sub = cap.stStream[cap.nStreamNum++];
    sub.nStreamType = STREAM_TYPE_SUB;
    addResolution(sub, 1280, 720);
    addResolution(sub, 720, 576);
    addResolution(sub, 352, 288);
    sub.nMaxFrameRate = 25;
    sub.nQpackCap = encoder ? 0 : 1;
    if (!encoder) {
        tagVideoStreamCap& third = cap.stStream[cap.nStreamNum++];
        third.nStreamType = STREAM_TYPE_THIRD;
        addResolution(third, 704, 288);
        addResolution(third, 352, 288);
        third.nMaxFrameRate = 25;
        third.nMjpegMaxFrameRate = 10;
    }
    return cap;
}

tagVideoStreamInfoList CEncodeStore::DefaultStreams(int devType)
{
    tagVideoStreamInfoList list;
    const bool encoder = devType == kKindEncoder;
    list.stStream[list.nNum++] = streamOf(0, 1, ENC_FORMAT_H265, 1920, 1080, 4096, encoder ? 25 : 30);
    list.stStream[list.nNum++] = streamOf(1, 1, ENC_FORMAT_H264, 720, 576, 1024, 25);
    if (!encoder)
        list.stStream[list.nNum++] = streamOf(2, 0, ENC_FORMAT_H264, 352, 288, 256, 15);
    return list;
}

int CEncodeStore::Capability(CStore& store, qint64 chnId, tagVideoCapabilityInfo& out)
{
    out = tagVideoCapabilityInfo();
    int type = 0;
    if (const int rc = encodingType(store, chnId, type))
        return rc;
    if (!overridden(chnId, &out, nullptr))
        out = DefaultCapability(type);
    return SVC_OK;
}

int CEncodeStore::Streams(CStore& store, qint64 chnId, tagVideoStreamInfoList& out)
{
    out = tagVideoStreamInfoList();
    int type = 0;
    if (const int rc = encodingType(store, chnId, type))
        return rc;
    if (overridden(chnId, nullptr, &out))
        return SVC_OK;
    QJsonObject o;
    const int rc = readPart(store, chnId, "streams", o);
    if (rc == SVC_ERR_NOT_FOUND) {
        out = DefaultStreams(type);
    } else if (rc != SVC_OK) {
        return rc;
    } else {
        const QJsonArray arr = o.value(QLatin1String("streams")).toArray();
        for (const QJsonValue& v : arr) {
            if (out.nNum >= unsigned(tagVideoStreamInfoList::MAX_STREAMS))
                break;
            const QJsonObject s = v.toObject();
            tagVideoStreamInfo& i = out.stStream[out.nNum++];
            i.bEnable = s.value(QLatin1String("enable")).toInt();
            i.nStreamType = s.value(QLatin1String("type")).toInt();
            i.nSubType = s.value(QLatin1String("subType")).toInt();
            i.nReserved = s.value(QLatin1String("reserved")).toInt();
            i.nEncFormat = quint32(s.value(QLatin1String("format")).toInt());
            i.nWidth = quint32(s.value(QLatin1String("width")).toInt());
            i.nHeight = quint32(s.value(QLatin1String("height")).toInt());
            i.nBitRate = quint32(s.value(QLatin1String("bitRate")).toInt());
            i.nBitRateType = s.value(QLatin1String("bitRateType")).toInt();
            i.nFrameRate = quint32(s.value(QLatin1String("frameRate")).toInt());
            i.nGop = quint32(s.value(QLatin1String("gop")).toInt());
            i.nIFrameInterval = quint32(s.value(QLatin1String("iFrame")).toInt());
            i.nQuality = s.value(QLatin1String("quality")).toInt();
            i.nSmoothing = s.value(QLatin1String("smoothing")).toInt();
            i.nQpackMode = s.value(QLatin1String("qpack")).toInt();
        }
    }
    CEncodeView::SetStreams(chnId, out);
    return SVC_OK;
}

int CEncodeStore::CheckStreams(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& list)
{
    const unsigned capStreams = std::min<unsigned>(cap.nStreamNum, tagVideoCapabilityInfo::MAX_STREAMS);
    if (list.nNum == 0 || list.nNum > unsigned(tagVideoStreamInfoList::MAX_STREAMS) || list.nNum > capStreams)
        return SVC_ERR_INVALID_PARAM;
    std::set<int> seen;
    const unsigned nFormats = std::min<unsigned>(cap.nEncFormatNum, tagVideoCapabilityInfo::MAX_FORMATS);
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& s = list.stStream[i];
        const tagVideoStreamCap* pCap = nullptr;
        for (unsigned k = 0; k < capStreams; ++k) {
            if (cap.stStream[k].nStreamType == s.nStreamType)
                pCap = &cap.stStream[k];
        }
        if (!pCap || !seen.insert(s.nStreamType * 1000 + s.nSubType).second)
            return SVC_ERR_INVALID_PARAM;
        bool format = false;
        for (unsigned k = 0; k < nFormats; ++k)
            format = format || cap.nEncFormat[k] == qint32(s.nEncFormat);
        bool resolution = false;
        const unsigned nRes = std::min<unsigned>(pCap->nResolutionNum, tagVideoStreamCap::MAX_RESOLUTIONS);
        for (unsigned k = 0; k < nRes; ++k)
            resolution = resolution
                         || (pCap->stResolution[k].nWidth == s.nWidth && pCap->stResolution[k].nHeight == s.nHeight);
        if (!format || !resolution || !inRange(s.nFrameRate, 1, 60) || !inRange(s.nBitRate, 128, 16384)
            || !inRange(s.nBitRateType, 0, 1) || !inRange(s.nGop, 0, 3) || !inRange(s.nIFrameInterval, 10, 250)
            || !inRange(s.nQuality, 1, 9) || !inRange(s.nSmoothing, 1, 9) || !inRange(s.nQpackMode, 0, 2)
            || !inRange(s.bEnable, 0, 1))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

int CEncodeStore::SetStreams(CStore& store, qint64 chnId, const tagVideoStreamInfoList& list)
{
    tagVideoCapabilityInfo cap;
    if (const int rc = Capability(store, chnId, cap))
        return rc;
    if (const int rc = CheckStreams(cap, list))
        return rc;
    QJsonArray arr;
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& s = list.stStream[i];
        QJsonObject o;
        o.insert(QLatin1String("enable"), s.bEnable);
        o.insert(QLatin1String("type"), s.nStreamType);
        o.insert(QLatin1String("subType"), s.nSubType);
        o.insert(QLatin1String("reserved"), s.nReserved);
        o.insert(QLatin1String("format"), int(s.nEncFormat));
        o.insert(QLatin1String("width"), int(s.nWidth));
        o.insert(QLatin1String("height"), int(s.nHeight));
        o.insert(QLatin1String("bitRate"), int(s.nBitRate));
        o.insert(QLatin1String("bitRateType"), s.nBitRateType);
        o.insert(QLatin1String("frameRate"), int(s.nFrameRate));
        o.insert(QLatin1String("gop"), int(s.nGop));
        o.insert(QLatin1String("iFrame"), int(s.nIFrameInterval));
        o.insert(QLatin1String("quality"), s.nQuality);
        o.insert(QLatin1String("smoothing"), s.nSmoothing);
        o.insert(QLatin1String("qpack"), s.nQpackMode);
        arr.append(o);
    }
    QJsonObject body;
    body.insert(QLatin1String("streams"), arr);
    if (const int rc = writePart(store, chnId, "streams", body))
        return rc;
    CEncodeView::SetStreams(chnId, list);
    return SVC_OK;
}

// ---- OSD ------------------------------------------------------------------------------

tagOsdCapabilities CEncodeStore::DefaultOsdCapability(int devType)
{
    tagOsdCapabilities cap;
    cap.nOsdSupport = 1;
    cap.bFontSize = 1;
    cap.nAreaNum = devType == kKindRecorder || devType == kKindCamera ? 4 : 2;
    cap.nRowNum = 8;
    cap.bContent = 1;
    QList<int> kinds{1, 2, 12, 16, 17};
    if (devType == kKindRecorder)
        kinds.append(14);
    for (int k : kinds)
        cap.arrOsdKind[cap.nOsdKindCount++] = k;
    for (int f : {0, 1, 100, 106})
        cap.nDateFormatList[cap.nDateFormatNum++] = f;
    for (int f : {0, 2})
        cap.nTimeFormatList[cap.nTimeFormatNum++] = f;
    return cap;
}

tagOsdContent CEncodeStore::DefaultOsdContent(int devType, const QString& chnName)
{
    const tagOsdCapabilities cap = DefaultOsdCapability(devType);
    tagOsdContent c;
    c.nOsdCount = qint32(cap.nAreaNum);
    static const QPoint pos[] = {{300, 1500}, {6000, 1500}, {300, 7300}, {6000, 7300}};
    for (int i = 0; i < c.nOsdCount && i < 4; ++i) {
        tagOsdContentItem& a = c.arrItem[i];
        a.nItemFlag = 2;
        a.nPosX = pos[i].x();
        a.nPosY = pos[i].y();
    }
    c.arrItem[0].nOsdEnable = 1;
    c.arrItem[0].SetSlotType(0, 12);
    c.arrItem[0].SetSlotText(0, chnName.toUtf8());
    c.arrItem[1].nOsdEnable = 1;
    c.arrItem[1].SetSlotType(0, 2);
    return c;
}

int CEncodeStore::OsdCapability(CStore& store, qint64 chnId, tagOsdCapabilities& out)
{
    out = tagOsdCapabilities();
    CChannelBean chn;
    const int type = devTypeOf(store, chnId, chn);
    if (type < 0)
        return SVC_ERR_NOT_FOUND;
    out = DefaultOsdCapability(HasEncoding(chn) ? type : 4);
    return SVC_OK;
}

int CEncodeStore::OsdContent(CStore& store, qint64 chnId, tagOsdContent& out)
{
    out = tagOsdContent();
    CChannelBean chn;
    const int type = devTypeOf(store, chnId, chn);
    if (type < 0)
        return SVC_ERR_NOT_FOUND;
    QJsonObject o;
    const int rc = readPart(store, chnId, "osd", o);
    if (rc == SVC_ERR_NOT_FOUND) {
        out = DefaultOsdContent(HasEncoding(chn) ? type : 4, QString::fromStdString(chn.strName));
    } else if (rc != SVC_OK) {
        return rc;
    } else {
        const QJsonArray areas = o.value(QLatin1String("areas")).toArray();
        for (const QJsonValue& v : areas) {
            if (out.nOsdCount >= tagOsdContent::MAX_ITEMS)
                break;
            const QJsonObject a = v.toObject();
            tagOsdContentItem& item = out.arrItem[out.nOsdCount++];
            item.nOsdEnable = a.value(QLatin1String("enable")).toInt();
            item.nReserved = a.value(QLatin1String("attr")).toInt();
            item.nItemFlag = a.value(QLatin1String("slots")).toInt();
            item.nPosX = a.value(QLatin1String("x")).toInt();
            item.nPosY = a.value(QLatin1String("y")).toInt();
            const QJsonArray items = a.value(QLatin1String("items")).toArray();
            for (int k = 0; k < items.size() && k < tagOsdContentItem::SLOT_COUNT; ++k) {
                const QJsonObject s = items.at(k).toObject();
                item.SetSlotType(k, s.value(QLatin1String("type")).toInt());
                item.SetSlotText(k, s.value(QLatin1String("text")).toString().toUtf8());
            }
        }
    }
    CEncodeView::SetOsd(chnId, out);
    return SVC_OK;
}

int CEncodeStore::CheckOsdContent(const tagOsdContent& content)
{
    if (!inRange(content.nOsdCount, 0, tagOsdContent::MAX_ITEMS))
        return SVC_ERR_INVALID_PARAM;
    for (int i = 0; i < content.nOsdCount; ++i) {
        const tagOsdContentItem& a = content.arrItem[i];
        if (!inRange(a.nItemFlag, 0, tagOsdContentItem::SLOT_COUNT) || !inRange(a.nPosX, 0, 9999)
            || !inRange(a.nPosY, 0, 9999) || !inRange(a.nOsdEnable, 0, 1))
            return SVC_ERR_INVALID_PARAM;
        for (int k = 0; k < a.nItemFlag; ++k) {
            if (!inRange(a.SlotType(k), 0, 24))
                return SVC_ERR_INVALID_PARAM;
            const QByteArray text = a.SlotText(k);
            if (text.size() >= tagOsdContentItem::SLOT_TEXT_SIZE || !validUtf8(text))
                return SVC_ERR_INVALID_PARAM;
        }
    }
    return SVC_OK;
}

int CEncodeStore::SetOsdContent(CStore& store, qint64 chnId, const tagOsdContent& content)
{
    CChannelBean chn;
    if (devTypeOf(store, chnId, chn) < 0)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = CheckOsdContent(content))
        return rc;
    QJsonArray areas;
    for (int i = 0; i < content.nOsdCount; ++i) {
        const tagOsdContentItem& a = content.arrItem[i];
        QJsonObject o;
        o.insert(QLatin1String("enable"), a.nOsdEnable);
        o.insert(QLatin1String("attr"), a.nReserved);
        o.insert(QLatin1String("slots"), a.nItemFlag);
        o.insert(QLatin1String("x"), a.nPosX);
        o.insert(QLatin1String("y"), a.nPosY);
        QJsonArray items;
        for (int k = 0; k < a.nItemFlag; ++k) {
            QJsonObject s;
            s.insert(QLatin1String("type"), a.SlotType(k));
            s.insert(QLatin1String("text"), QString::fromUtf8(a.SlotText(k)));
            items.append(s);
        }
        o.insert(QLatin1String("items"), items);
        areas.append(o);
    }
    QJsonObject body;
    body.insert(QLatin1String("areas"), areas);
    if (const int rc = writePart(store, chnId, "osd", body))
        return rc;
    CEncodeView::SetOsd(chnId, content);
    return SVC_OK;
}

int CEncodeStore::OsdStyle(CStore& store, qint64 chnId, tagOsdContentStyle& out)
{
    out = tagOsdContentStyle();
    CChannelBean chn;
    if (devTypeOf(store, chnId, chn) < 0)
        return SVC_ERR_NOT_FOUND;
    QJsonObject o;
    const int rc = readPart(store, chnId, "style", o);
    if (rc == SVC_ERR_NOT_FOUND)
        return SVC_OK;
    if (rc != SVC_OK)
        return rc;
    out.nFontSize = o.value(QLatin1String("font")).toInt();
    out.nColor = o.value(QLatin1String("color")).toInt(0xFFFFFF);
    out.nDateFormat = o.value(QLatin1String("date")).toInt();
    out.nTimeFormat = o.value(QLatin1String("time")).toInt();
    const QJsonArray align = o.value(QLatin1String("align")).toArray();
    for (int i = 0; i < align.size() && i < tagOsdContentStyle::MAX_AREAS; ++i)
        out.nAlign[i] = align.at(i).toInt();
    return SVC_OK;
}

int CEncodeStore::SetOsdStyle(CStore& store, qint64 chnId, const tagOsdContentStyle& style)
{
    CChannelBean chn;
    if (devTypeOf(store, chnId, chn) < 0)
        return SVC_ERR_NOT_FOUND;
    if (!inRange(style.nFontSize, 0, 3) || !inRange(style.nColor, 0, 0xFFFFFF))
        return SVC_ERR_INVALID_PARAM;
    QJsonArray align;
    for (int a : style.nAlign) {
        if (!inRange(a, 0, 1))
            return SVC_ERR_INVALID_PARAM;
        align.append(a);
    }
    QJsonObject o;
    o.insert(QLatin1String("font"), style.nFontSize);
    o.insert(QLatin1String("color"), style.nColor);
    o.insert(QLatin1String("date"), style.nDateFormat);
    o.insert(QLatin1String("time"), style.nTimeFormat);
    o.insert(QLatin1String("align"), align);
    return writePart(store, chnId, "style", o);
}
