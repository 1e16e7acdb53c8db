#pragma once
// The map picture library: every map picture of the service as a 174 x 120
// thumbnail with its name, and an add entry at the end through which
// picture files are added (at most 20971520 bytes, names of at most 64
// characters). MapPicCfg is the "Map" page of the resource dialog around
// one, which deletes the selected pictures. Ids are the service's 64-bit ids.

#include <QList>
#include <QListWidgetItem>
#include <QStringList>
#include <QWidget>

class QImage;
class QListWidget;
class CustomIconBtn;

class PicListItem : public QListWidgetItem
{
public:
    PicListItem(QListWidget* view, qint64 nId, int nType);

    qint64 m_nId;
    int m_nType;
};

class MapPicManage : public QWidget
{
    Q_OBJECT
public:
    enum : qint64
    {
        kMaxPictureBytes = 20971520,
        kMaxNameLength = 64
    };

    explicit MapPicManage(QWidget* parent = nullptr);

    void Init(qint64 nSelectId);
    // A map's picture decoded at the list's size; null when it is no whole
    // picture within a map's limit.
    static QImage MapThumbnail(const QString& strFile);
    qint64 GetCurrentPicId() const;
    void SetMultiSelect();
    void GetSelectedIds(QList<qint64>& ids) const;
    void RemovePic(qint64 nId);

    QListWidget* List() const { return m_pList; }
    // The row of the entry with this id, -1 none.
    int RowOf(qint64 nId) const;

    // The name a chosen file gets: the text after the last "/" up to the
    // last "." when that follows the "/".
    static QString NameOfFile(const QString& strPath);

public slots:
    void onItemClicked(QListWidgetItem* item);

private:
    PicListItem* EntryAt(int nRow) const;
    void AddFiles(const QStringList& lstFiles);

    QListWidget* m_pList = nullptr;
    QStringList m_lstLitPic;
};

class MapPicCfg : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicCfg(QWidget* parent = nullptr);

    void Refresh();
    MapPicManage* PicList() const { return oPicList; }
    CustomIconBtn* DeleteButton() const { return btnDel; }

private slots:
    void on_btnDel_clicked();

private:
    CustomIconBtn* btnDel = nullptr;
    MapPicManage* oPicList = nullptr;
};
