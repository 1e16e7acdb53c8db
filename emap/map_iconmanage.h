#pragma once
// The icon library of one kind of map item: one row of 36 x 36 tiles with
// the icons the service holds for the kind, the user's default marked, at
// most one tile selected, and an add tile at the end through which icon
// files are added (at most 10 own icons per kind, 102400 bytes each).
// Ids are the service's 64-bit ids throughout.

#include <QList>
#include <QListWidgetItem>
#include <QWidget>

class MapIconItem;
class QListWidget;

class IconListItem : public QListWidgetItem
{
public:
    IconListItem(QListWidget* view, qint64 nId, int nType, bool bSystem);

    qint64 m_nId;
    int m_nType;
    bool m_bSystem;
};

class MapIconManage : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxOwnIcons = 10,
        kMaxIconBytes = 102400,
        kMaxNameLength = 64
    };

    explicit MapIconManage(QWidget* parent = nullptr);

    void Init(int nType, qint64 nSelectId);
    qint64 GetSelectedIconId() const;
    void GetSelectedIds(QList<qint64>& ids) const;
    bool IsSystemIcon(qint64 nId) const;
    void SetDefaultIcon(int nType);
    void RemoveIcon(qint64 nId);
    bool IsFull() const;

    int Type() const { return m_nType; }
    QString DefaultIdText() const { return m_strDefaultId; }
    QListWidget* List() const { return m_pList; }
    // The tile of a row; null for the add entry.
    MapIconItem* TileAt(int nRow) const;
    // The id of the tile carrying the default mark, -1 none.
    qint64 MarkedDefaultId() const;

public slots:
    void onItemClicked(QListWidgetItem* item);

signals:
    void sigSelDefault(bool bDeletable);

private:
    IconListItem* EntryAt(int nRow) const;
    // Adds the chosen files; false when a file ended the run. pAdded: the
    // last icon added, or null.
    bool AddFiles(const QStringList& lstFiles, IconListItem*& pAdded);
    void SelectEntry(QListWidgetItem* pItem);
    void StoreDefault(int nType, const QString& strId);

    QListWidget* m_pList = nullptr;
    QString m_strDefaultId;
    int m_nType = 0;
};
