#pragma once
// The drop picture of the two-way audio tab: stands in the pane's place
// while two-way audio runs with a recorder's audio channel, and takes an
// audio channel dragged out of a tree (play_audio).

#include "svc/core/beans_core.h"

#include <QWidget>

class QMimeData;

class IntercomDevice : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomDevice(QWidget* parent = nullptr);

    // Whether the drag carries one audio channel node of a resource tree.
    static bool IsAudioNode(const QMimeData* pMime);

signals:
    void play_audio(CHN_ID lChnId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
