#pragma once
// A decoding status record of a wall sub-window with every value present,
// for the tests of the status query and of the dialog that shows it.

#include "svc/wall/beans_wall.h"

namespace wall_decode_test {

inline CVideoWallWndDeCodeInfo FullRecord()
{
    CVideoWallWndDeCodeInfo info;
    info.nWndId = 7;
    info.nSplitId = 2;
    info.nTaskId = 255;
    info.nSourcePort = 554;
    info.strEncodeDevice = "北京录像机";
    info.strStreamSource = "192.0.2.14";
    info.strEncodeChannel = "大门";
    info.strDecodeDevice = "Decoder 2";
    info.strAudio = "G.711A";
    info.strVideo = "H.265";
    info.strStreamType = "Sub Stream";
    info.nFrameRate = 25;
    info.nWidth = 1920;
    info.nHeight = 1080;
    info.nStreamState = 1;
    info.fPacketLossRate = 0.25f;
    info.strTransProtocol = "TCP";
    info.nDestPort = 10128;
    return info;
}

} // namespace wall_decode_test
