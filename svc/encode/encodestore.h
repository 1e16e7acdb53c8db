#pragma once
// Settings of encoder channels: image, streams, OSD content and style, kept
// per channel in the store (table chn_encode_cfg, one JSON body per part).
// A channel never written answers the defaults of its device's kind; the
// capabilities are fixed per kind. Every read and write also tells
// CEncodeView what the channel's generated picture must show.
//
// Configurable channels: camera channels (type 0) of recorders (kind 1),
// cameras (2) and encoders (16), and the local inputs (types 8 and 10) of
// decoders, which have OSD settings only.

#include "svc/device/beans_device.h"
#include "svc/encode/beans_encode.h"

class CStore;

class CEncodeStore
{
public:
    // 0 when the channel can be configured (chn and dev filled), 8 otherwise.
    static int Target(CStore& store, qint64 chnId, CChannelBean& chn, CDeviceBean& dev);
    // Whether the channel has image and stream settings (not a decoder input).
    static bool HasEncoding(const CChannelBean& chn);

    static int Image(CStore& store, qint64 chnId, CImageBean& out);
    // 2 for a value outside 0..255 or a mirror mode outside 0..5.
    static int SetImage(CStore& store, qint64 chnId, const CImageBean& image);

    static int Capability(CStore& store, qint64 chnId, tagVideoCapabilityInfo& out);
    static int Streams(CStore& store, qint64 chnId, tagVideoStreamInfoList& out);
    // 2 unless CheckStreams passes.
    static int SetStreams(CStore& store, qint64 chnId, const tagVideoStreamInfoList& list);
    // 0 when the list fits the capability: 1..16 items (and no more than the
    // capability has streams), each of a stream type the capability lists
    // once, a listed format and resolution, frame rate 1..60, bit rate
    // 128..16384, bit-rate type 0/1, GOP 0..3, I-frame interval 10..250,
    // quality and smoothing 1..9, Q-Pack mode 0..2; 2 otherwise.
    static int CheckStreams(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& list);

    static int OsdCapability(CStore& store, qint64 chnId, tagOsdCapabilities& out);
    static int OsdContent(CStore& store, qint64 chnId, tagOsdContent& out);
    static int SetOsdContent(CStore& store, qint64 chnId, const tagOsdContent& content);
    // 0 when the content fits: 0..32 areas, 0..8 slots each, positions
    // 0..9999, content codes 0..24, texts zero-terminated in their field and
    // valid UTF-8; 2 otherwise.
    static int CheckOsdContent(const tagOsdContent& content);
    static int OsdStyle(CStore& store, qint64 chnId, tagOsdContentStyle& out);
    // 2 for a font size outside 0..3, a colour above 0xFFFFFF or an alignment
    // other than 0/1.
    static int SetOsdStyle(CStore& store, qint64 chnId, const tagOsdContentStyle& style);

    // Tests: records answered in place of the channel's own (null: none).
    static void SetTestRecords(qint64 chnId, const tagVideoCapabilityInfo* cap, const tagVideoStreamInfoList* streams);

    // The defaults of a channel of the device kind.
    static tagVideoCapabilityInfo DefaultCapability(int devType);
    static tagVideoStreamInfoList DefaultStreams(int devType);
    static tagOsdCapabilities DefaultOsdCapability(int devType);
    static tagOsdContent DefaultOsdContent(int devType, const QString& chnName);
};
