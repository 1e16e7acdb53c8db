#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the audio channels in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::AudioSteps()
{
    // An audio channel's number is its video channel's number + 0x100000
    // (SvcAudio::kAudioChnOffset); its id is made from the number as every
    // channel id. A stored installation gets one audio channel (ability 32
    // broadcast, 0x200 plays back) for each video channel with audio.
    return {
        {67,
         QStringLiteral("audio channels of the video channels with audio"),
         {
             QStringLiteral("INSERT INTO channels (id, device_id, chn_no, chn_type, name, status, ability, privilege,"
                            " sort_order)"
                            " SELECT ((c.chn_no + 1048576) << 32) | c.device_id, c.device_id, c.chn_no + 1048576, 4,"
                            " c.name, 1, 544, 1, c.sort_order FROM channels c"
                            " WHERE c.chn_type = 0 AND (c.ability & 512) != 0 AND c.chn_no < 1048576"
                            " AND NOT EXISTS (SELECT 1 FROM channels a WHERE a.device_id = c.device_id"
                            " AND a.chn_no = c.chn_no + 1048576)"),
         }},
    };
}
