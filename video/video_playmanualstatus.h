#pragma once
// The pane's top-left overlay: an animated recording picture and
// "Central Recording" while the server records the channel on demand.

#include <QWidget>

class QLabel;
class QMovie;

class video_playmanualstatus : public QWidget
{
    Q_OBJECT
public:
    explicit video_playmanualstatus(QWidget* parent = nullptr);
    ~video_playmanualstatus() override;

    void SetCentralRecording(bool bOn);
    bool IsCentralRecording() const { return m_bCentralRecording; }
    void Relayout();

    QLabel* labelManualStaus = nullptr;
    QLabel* labelManualExplain = nullptr;

signals:
    void size_changed();

private:
    bool m_bCentralRecording = false;
    QMovie* m_pMovie = nullptr;
};
