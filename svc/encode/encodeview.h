#pragma once
// What the generated picture of a channel shows of its encoder settings:
// the main stream's resolution, brightness and mirror mode, and the OSD
// texts where they are placed. Written by the encoder settings store on
// every read and write, read by the picture painter; any thread.

#include "svc/core/beans_core.h"
#include "svc/encode/beans_encode.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>

struct CEncodeOsdText
{
    QPoint pos;             // 0..9999 across and down
    // Content code and text of each used slot (code 1 custom text, 12 the
    // name, 2 date and time, 16 time, 17 date, others their code).
    QList<QPair<int, QString>> items;
};

struct CEncodePicture
{
    QSize resolution[3];    // main, sub, third; empty = not known
    int nBrightness = 128;
    int nMirror = 0;
    QList<CEncodeOsdText> osd;
};

class CEncodeView
{
public:
    static bool Get(CHN_ID chnId, CEncodePicture& out);
    static void SetImage(CHN_ID chnId, const CImageBean& image);
    static void SetStreams(CHN_ID chnId, const tagVideoStreamInfoList& list);
    static void SetOsd(CHN_ID chnId, const tagOsdContent& content);
    static void Reset();
};
