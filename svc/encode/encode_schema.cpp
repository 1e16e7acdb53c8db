#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the encoder settings in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::EncodeSteps()
{
    return {
        {52,
         QStringLiteral("encoder channel settings"),
         {
             // One JSON body per channel and part: image, streams, osd, style.
             QStringLiteral("CREATE TABLE chn_encode_cfg ("
                            " chn_id INTEGER NOT NULL,"
                            " part TEXT NOT NULL CHECK (part IN ('image', 'streams', 'osd', 'style')),"
                            " body TEXT NOT NULL,"
                            " PRIMARY KEY (chn_id, part))"),
         }},
    };
}
