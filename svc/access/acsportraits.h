#pragma once
// The portraits of the persons a site file seeds (registered photos of the
// employees, photos of the visitors). Drawing them, each with its face
// check, takes most of a first start, so the seeding leaves them out and
// notes them in the store within its transaction (Note). A worker started
// with the service draws them and writes them all in one transaction that
// drops the note (Start); a start after a stop or a crash in between finds
// the note and does it again. Every access call that reads or changes the
// persons has them made first (Ready).

#include <QJsonArray>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <thread>

class CStore;

class CAcsPortraits
{
public:
    CAcsPortraits() = default;
    ~CAcsPortraits();
    CAcsPortraits(const CAcsPortraits&) = delete;
    CAcsPortraits& operator=(const CAcsPortraits&) = delete;

    // The settings key of the note: a JSON array of [person number, photo
    // position (-1 the registered photo), name, rendering key], drawn as
    // AcsPhotos::Portrait(name, key).
    static const char* const kPendingKey;

    // What the seeding leaves to be drawn, in its order.
    class Note
    {
    public:
        void Add(const QString& personNo, int pos, const QString& name, qint64 key);
        // Writes the note into the seeding's transaction (nothing when empty).
        bool Write(QSqlDatabase& db, QString& error) const;

    private:
        QJsonArray m_entries;
    };

    // Draws and writes what the store notes pending, in one transaction that
    // drops the note; SVC_OK when nothing is pending (any more). Drawn in the
    // note's order or backwards; when stop is raised the drawing ends and
    // nothing is written.
    static int Fill(CStore& store, const std::atomic<bool>& stop, bool backwards);

    // A worker at a lower priority fills what the store notes pending (a
    // store without a note costs one read).
    void Start(CStore& store);
    // The worker ends and is joined; what it had not written stays noted.
    void Stop();
    // Returns once nothing is pending: while the worker is not done, fills
    // on this thread. SVC_OK, or the fill's failure.
    int Ready(CStore& store);
    // Ready, then the worker is joined: nothing of the portraits runs after
    // (for tests that count the face detector's runs or digest the store).
    int Settle(CStore& store);

private:
    QMutex m_mutex;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};
