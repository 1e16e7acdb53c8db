#pragma once
// The store's schema: an ordered list of migration steps. The version reached
// is kept in PRAGMA user_version; each step runs in its own transaction.

#include <QString>
#include <QStringList>
#include <vector>

class QSqlDatabase;

class CSchema
{
public:
    struct Step
    {
        int version;            // user_version after the step
        QString name;
        QStringList statements;
    };

    // Every step, ordered by version: the domains' steps together.
    static const std::vector<Step>& Steps();
    static int LatestVersion();
    // The statements that give the default organisations their fixed ids.
    static QStringList OrgIdMoves();

    // The steps of each domain, beside its store.
    static std::vector<Step> DeviceSteps();
    static std::vector<Step> WallSteps();
    static std::vector<Step> PtzSteps();
    static std::vector<Step> SessionSteps();
    static std::vector<Step> CloudSteps();
    static std::vector<Step> VideoSteps();
    static std::vector<Step> ViewSteps();
    static std::vector<Step> ResnumSteps();
    static std::vector<Step> SequenceSteps();
    static std::vector<Step> HistorySteps();
    static std::vector<Step> AlarmSteps();
    static std::vector<Step> EncodeSteps();
    static std::vector<Step> RecplanSteps();
    static std::vector<Step> BehaviourSteps();
    static std::vector<Step> AudioSteps();
    static std::vector<Step> NetkbSteps();
    static std::vector<Step> EmapSteps();
    static std::vector<Step> FaceSteps();
    static std::vector<Step> RecognitionSteps();
    static std::vector<Step> CountingSteps();
    static std::vector<Step> AccessSteps();
    static std::vector<Step> SettingsSteps();
    static std::vector<Step> VehicleSteps();
    static std::vector<Step> VehicleLibSteps();
    static std::vector<Step> VehicleTaskSteps();
    static std::vector<Step> MixedSteps();

    // The statements that write a domain's stored comparison keys
    // (wc_id_key) afresh from the values they are made of, beside its steps.
    static QStringList FaceKeyRebuild();
    static QStringList VehicleLibKeyRebuild();

    // The version of the database, -1 when it cannot be read.
    static int Version(QSqlDatabase& db);

    // Applies every step above the database's version. A failing step is
    // rolled back and ends the migration; the error names the step. Then,
    // when the store's keys were made by another version of the key
    // (IdKey::Version, kept in the table id_key_version) or by none
    // known, writes them all afresh in one transaction. Every row stays:
    // two that now share a key are both kept (only what is added after is
    // checked against the others).
    static bool Migrate(QSqlDatabase& db, QString& error);
};
