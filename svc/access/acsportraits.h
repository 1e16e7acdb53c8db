#pragma once
// The portraits of the persons a site file or a generator seeds (registered
// photos of the employees, photos of the visitors). Drawing one, with its
// face check, takes a while, so the seeding stores what each is drawn from
// (a seed row: the name and the rendering key, Note) and a portrait is made
// when a read first needs it (Make), then stored in place of its seed.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class CStore;

class CAcsPortraits
{
public:
    // What the seeding leaves to be drawn, written as seed rows.
    class Note
    {
    public:
        // pos -1: the registered photo, else a visitor's photo position;
        // drawn as AcsPhotos::Portrait(name, key).
        void Add(const QString& personNo, int pos, const QString& name, qint64 key);
        // Writes the seed rows into the seeding's transaction.
        bool Write(QSqlDatabase& db, QString& error) const;

    private:
        QList<QVariantList> m_rows;
    };

    // Makes the portraits still seeded for these persons: drawn, then
    // written in one transaction that drops their seed rows; SVC_OK when
    // none is left. The drawing runs on the portrait workers, never on the
    // application's thread; the caller waits for what it asked.
    static int Make(CStore& store, const QList<qint64>& personIds);
};
