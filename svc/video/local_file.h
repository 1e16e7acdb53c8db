#pragma once
// Recording files of earlier versions: a short text header (channel, name,
// span, stream) followed by 188-byte packets of generated payload. Read so
// that such files still play (with generated pictures); recordings are
// written as video files now (video_file.h).

#include "svc/core/beans_core.h"

#include <QString>

struct CLocalFileInfo
{
    CHN_ID lChnId = 0;
    QString strName;
    N_TIME_T nBegin = 0;
    N_TIME_T nEnd = 0;
    int nStream = 0;
};

class CLocalFile
{
public:
    // Times a recording may have (seconds since 1970): up to the start of
    // 2100. A file with begin or end outside 0..kMaxTime is refused.
    static constexpr N_TIME_T kMaxTime = 4102444800LL;
    // The longest span: its length in seconds fits an int.
    static constexpr N_TIME_T kMaxLength = 2147483647LL;

    // Whether the file begins as such a recording.
    static bool IsOwn(const QString& path);
    // 0; 5009 when the file does not exist or is no regular file; 8013 when
    // it is no such recording (also: begin after end, a time outside
    // 0..kMaxTime or a span longer than kMaxLength).
    static int Read(const QString& path, CLocalFileInfo& info);
};
