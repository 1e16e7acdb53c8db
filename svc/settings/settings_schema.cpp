#include "svc/core/schema.h"

// Settings records stored in the earlier codes: audio codecs 0 G.711A,
// 1 G.711U, 2 AAC and rates in hertz; recording formats 0 TS, 1 MP4.
std::vector<CSchema::Step> CSchema::SettingsSteps()
{
    return {
        {72,
         QStringLiteral("settings records: audio and recording codes"),
         {
             QStringLiteral("UPDATE settings SET value = json_set(value,"
                            " '$.codec', CASE json_extract(value, '$.codec')"
                            "   WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 6 ELSE 2 END,"
                            " '$.sampleRate', CASE json_extract(value, '$.sampleRate')"
                            "   WHEN 16000 THEN 1 ELSE 0 END)"
                            " WHERE key = 'sysconfig.1' AND json_valid(value)"),
             QStringLiteral("UPDATE settings SET value = json_set(value, '$.localFormat', 0, '$.downloadFormat', 0)"
                            " WHERE key = 'sysconfig.3' AND json_valid(value)"),
         }},
    };
}
