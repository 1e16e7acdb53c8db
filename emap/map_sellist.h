#pragma once
// The selected map elements with check boxes, all ticked, and the three
// actions "Live View", "Playback" and "Play To Video Wall". The caller
// reads the chosen action and the ids still ticked after exec().

#include "framework/dialogex.h"

#include "svc/emap/beans_emap.h"

#include <QList>

class QListWidget;
class QPushButton;

class MapSelList : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kOperLive = 0,
        kOperPlayback = 1,
        kOperWall = 2,
        kOperNone = 3
    };

    MapSelList(const QList<CEmapPointBean>& lstPoint, QWidget* parent = nullptr);
    ~MapSelList() override;

    int GetOperType() const { return m_nOperType; }
    QList<qint64>& GetSelIds() { return m_lstSelId; }
    QListWidget* List() const { return listWidget; }

private slots:
    void on_btnLive_clicked();
    void on_btnPlayback_clicked();
    void on_btnLiveToWall_clicked();

private:
    void CollectCheckedIds();

    QListWidget* listWidget = nullptr;
    QPushButton* btnLiveToWall = nullptr;
    QPushButton* btnLive = nullptr;
    QPushButton* btnPlayback = nullptr;
    QList<qint64> m_lstSelId;
    int m_nOperType = kOperNone;
};
