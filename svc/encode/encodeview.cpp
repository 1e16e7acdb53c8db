#include "encodeview.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>

namespace {

QMutex g_mutex;
std::map<CHN_ID, CEncodePicture> g_pictures;

} // namespace

bool CEncodeView::Get(CHN_ID chnId, CEncodePicture& out)
{
    QMutexLocker lock(&g_mutex);
    const auto it = g_pictures.find(chnId);
    if (it == g_pictures.end())
        return false;
    out = it->second;
    return true;
}

void CEncodeView::SetImage(CHN_ID chnId, const CImageBean& image)
{
    QMutexLocker lock(&g_mutex);
    CEncodePicture& p = g_pictures[chnId];
    p.nBrightness = image.nBrightness;
    p.nMirror = image.nMirror;
}

void CEncodeView::SetStreams(CHN_ID chnId, const tagVideoStreamInfoList& list)
{
    QMutexLocker lock(&g_mutex);
    CEncodePicture& p = g_pictures[chnId];
    const unsigned n = std::min<unsigned>(list.nNum, tagVideoStreamInfoList::MAX_STREAMS);
    for (unsigned i = 0; i < n; ++i) {
        const tagVideoStreamInfo& s = list.stStream[i];
        if (s.nStreamType < 0 || s.nStreamType > 2 || (s.nStreamType == STREAM_TYPE_MAIN && s.nSubType != 0))
            continue;
        p.resolution[s.nStreamType] = QSize(int(s.nWidth), int(s.nHeight));
    }
}

void CEncodeView::SetOsd(CHN_ID chnId, const tagOsdContent& content)
{
    QList<CEncodeOsdText> osd;
    const int n = std::min<int>(std::max<qint32>(content.nOsdCount, 0), tagOsdContent::MAX_ITEMS);
    for (int i = 0; i < n; ++i) {
        const tagOsdContentItem& a = content.arrItem[i];
        if (!a.nOsdEnable)
            continue;
        CEncodeOsdText t;
        t.pos = QPoint(a.nPosX, a.nPosY);
        const int nSlots = std::min<int>(std::max<qint32>(a.nItemFlag, 0), tagOsdContentItem::SLOT_COUNT);
        for (int k = 0; k < nSlots; ++k) {
            const int code = a.SlotType(k);
            if (code != 0)
                t.items.append(qMakePair(code, QString::fromUtf8(a.SlotText(k))));
        }
        if (!t.items.isEmpty())
            osd.append(t);
    }
    QMutexLocker lock(&g_mutex);
    g_pictures[chnId].osd = osd;
}

void CEncodeView::Reset()
{
    QMutexLocker lock(&g_mutex);
    g_pictures.clear();
}
