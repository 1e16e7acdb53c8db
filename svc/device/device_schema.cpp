#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

namespace {

// Moves the organisations listed in org_move (old_id -> new_id) with
// everything that names them, then empties the list.
void appendOrgMoves(QStringList& out)
{
    out << QStringLiteral("INSERT INTO organisations (id, parent_id, org_type, name, code, sort_order, logical)"
                          " SELECT m.new_id, o.parent_id, o.org_type, o.name, o.code, o.sort_order, o.logical"
                          " FROM organisations o JOIN org_move m ON m.old_id = o.id")
        << QStringLiteral("UPDATE organisations SET parent_id = (SELECT new_id FROM org_move WHERE old_id = parent_id)"
                          " WHERE parent_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE devices SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE org_channels SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE kvm_group_walls SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("DELETE FROM organisations WHERE id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("DELETE FROM org_move");
}

} // namespace

// Organisations 1 to 5 are the service's own: 1 the signal sources, 2 the
// IPC cameras, 3 the input nodes, 5 the default group. Whatever else holds
// an id from 1 to 4 moves past the highest id; then the three built-in
// folders take their ids. Logical folders that gather channels become
// channel groups (type 2).
QStringList CSchema::OrgIdMoves()
{
    // The folder each fixed id is meant for.
    const QString target1 = QStringLiteral("(logical = 1 AND parent_id = 0 AND code = '' AND name = 'Signal Source')");
    const QString target2 = QStringLiteral("(logical = 1 AND parent_id = 0 AND code = '' AND name = 'IPC')");
    const QString target3 = QStringLiteral("(logical = 1 AND code = '$$ORG_KVMIN')");
    QStringList out;
    out << QStringLiteral("CREATE TEMP TABLE org_move (old_id INTEGER PRIMARY KEY, new_id INTEGER NOT NULL UNIQUE)");
    out << QStringLiteral("INSERT INTO org_move (old_id, new_id)"
                          " SELECT id, (SELECT MAX(id) FROM organisations) + ROW_NUMBER() OVER (ORDER BY id)"
                          " FROM organisations WHERE id BETWEEN 1 AND 4"
                          " AND NOT (id = 1 AND %1) AND NOT (id = 2 AND %2) AND NOT (id = 3 AND %3)")
               .arg(target1, target2, target3);
    appendOrgMoves(out);
    const QString pick = QStringLiteral("INSERT INTO org_move (old_id, new_id)"
                                        " SELECT id, %1 FROM organisations WHERE %2 AND id <> %1"
                                        " AND NOT EXISTS (SELECT 1 FROM organisations WHERE id = %1)"
                                        " ORDER BY sort_order, id LIMIT 1");
    out << pick.arg(QStringLiteral("1"), target1) << pick.arg(QStringLiteral("2"), target2)
        << pick.arg(QStringLiteral("3"), target3);
    appendOrgMoves(out);
    out << QStringLiteral("DROP TABLE org_move");
    out << QStringLiteral("UPDATE organisations SET org_type = 2 WHERE logical = 1 AND org_type = 0"
                          " AND code NOT IN ('$$ORG_Favorite', '$$ORG_TVWall')");
    return out;
}

// The steps of the organisations, devices, channels and the simulated network in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::DeviceSteps()
{
    return {
        {3,
         QStringLiteral("logical organisations and organisation channel lists"),
         {
             QStringLiteral("ALTER TABLE organisations ADD COLUMN logical INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("CREATE TABLE org_channels ("
                            " org_id INTEGER NOT NULL REFERENCES organisations(id) ON DELETE CASCADE,"
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (org_id, chn_id))"),
             QStringLiteral("CREATE INDEX idx_org_channels_order ON org_channels(org_id, sort_order)"),
         }},
        {5,
         QStringLiteral("version of the organisation tree; channel lists read from one index"),
         {
             // Holds every column of a channel list, in list order: the trees
             // of large sites read their channels without visiting the table.
             QStringLiteral("CREATE INDEX idx_chn_device_list ON channels(device_id, chn_type, sort_order, id, name,"
                            " status, signal_state, ability, privilege, interface_type, feature, ptz)"),
             // Every change of organisations, devices, channels or filed
             // channels counts up the version, whoever makes it: the
             // library's copy of the tree is valid while the version stays.
             QStringLiteral("CREATE TABLE tree_version (id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL)"),
             QStringLiteral("INSERT INTO tree_version (id, version) VALUES (1, 0)"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_insert AFTER INSERT ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_update AFTER UPDATE ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_delete AFTER DELETE ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_insert AFTER INSERT ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_update AFTER UPDATE ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_delete AFTER DELETE ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_insert AFTER INSERT ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_update AFTER UPDATE ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_delete AFTER DELETE ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_insert AFTER INSERT ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_update AFTER UPDATE ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_delete AFTER DELETE ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
         }},
        {19,
         QStringLiteral("software version of the devices on the simulated network"),
         {
             QStringLiteral("ALTER TABLE network_devices ADD COLUMN version TEXT NOT NULL DEFAULT ''"),
         }},
        {23,
         QStringLiteral("audio source and input configuration of channels; favourites looked up by channel"),
         {
             // 0 no selectable source, 1 independent input, 2 HDMI audio.
             QStringLiteral("ALTER TABLE channels ADD COLUMN audio_source INTEGER NOT NULL DEFAULT 0"
                            " CHECK (audio_source BETWEEN 0 AND 2)"),
             // 1: the local input's resolution may not be configured.
             QStringLiteral("ALTER TABLE channels ADD COLUMN input_cfg_off INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("CREATE INDEX idx_org_channels_chn ON org_channels(chn_id)"),
         }},
        {50,
         QStringLiteral("the simulated network that device discovery probes"),
         {
             // One answering device. dev_class 0 encoder side, 1 decoder
             // side; kind_bit the search mask bit it answers to (2 IPC and
             // NVR, 8 decoders, 16 input nodes); answer_ms how long it takes
             // to answer a probe; password sealed as the client's secrets are.
             QStringLiteral("CREATE TABLE discovery_devices ("
                            " serial TEXT PRIMARY KEY,"
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " mask TEXT NOT NULL DEFAULT '255.255.255.0',"
                            " gateway TEXT NOT NULL DEFAULT '0.0.0.0',"
                            " dev_class INTEGER NOT NULL CHECK (dev_class IN (0, 1)),"
                            " sub_type INTEGER NOT NULL,"
                            " kind_bit INTEGER NOT NULL,"
                            " model TEXT NOT NULL DEFAULT '',"
                            " description TEXT NOT NULL DEFAULT '',"
                            " version TEXT NOT NULL DEFAULT '',"
                            " dev_mark TEXT NOT NULL DEFAULT '',"
                            " dev_type TEXT NOT NULL DEFAULT '',"
                            " protocol INTEGER NOT NULL DEFAULT 0,"
                            " user_name TEXT NOT NULL DEFAULT 'admin',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " answer_ms INTEGER NOT NULL DEFAULT 0 CHECK (answer_ms >= 0),"
                            " UNIQUE (ip, port))"),
         }},
        {58,
         QStringLiteral("fixed ids of the default organisations; channel groups of type 2"),
         OrgIdMoves(),
        },
        {60,
         QStringLiteral("cameras added in device management offer what seeded ones do"),
         {
             // Ability 3 alone marks them (every seeded camera has 0x1000):
             // recording schedule and camera alarm linkage, download, the
             // encoder configuration.
             QStringLiteral("UPDATE channels SET ability = 12291, privilege = privilege | 4, feature = feature | 32768"
                            " WHERE chn_type = 0 AND ability = 3"),
         }},
        {61,
         QStringLiteral("decoders added in device management have their outputs"),
         {
             // A decoder without any channel was added without its outputs
             // and never connected: it connects and gets four outputs, filed
             // in the decoder output folder (sort order -1 marks them
             // meanwhile).
             QStringLiteral("UPDATE devices SET status = 1 WHERE is_decoder = 1"
                            " AND NOT EXISTS (SELECT 1 FROM channels c WHERE c.device_id = devices.id)"),
             QStringLiteral("INSERT INTO channels (id, device_id, chn_no, chn_type, name, status, ability, privilege,"
                            " sort_order) SELECT (o.n << 32) | d.id, d.id, o.n, 1, d.name || ' Output ' || o.n, 1, 1, 1, -1"
                            " FROM devices d, (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) o"
                            " WHERE d.is_decoder = 1 AND NOT EXISTS (SELECT 1 FROM channels c WHERE c.device_id = d.id)"),
             QStringLiteral("INSERT INTO org_channels (org_id, chn_id, sort_order)"
                            " SELECT g.id, c.id, (SELECT COALESCE(MAX(sort_order), 0) FROM org_channels WHERE org_id = g.id)"
                            " + c.device_id * 4 + c.chn_no FROM channels c,"
                            " (SELECT id FROM organisations WHERE logical = 1 AND code = '$$ORG_TVWall'"
                            " ORDER BY sort_order, id LIMIT 1) g WHERE c.sort_order = -1"),
             QStringLiteral("UPDATE channels SET sort_order = chn_no - 1 WHERE sort_order = -1"),
         }},
    };
}
