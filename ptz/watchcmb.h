#pragma once
// The auto guard's preset/patrol chooser: asks its dialog for a fresh list
// each time it opens.

#include <QComboBox>

class WatchCmb : public QComboBox
{
    Q_OBJECT
public:
    explicit WatchCmb(QWidget* parent = nullptr);

    // The guard mode the list is read for: 0 presets, 1 patrols, else none.
    void SetMode(int nMode) { m_nMode = nMode; }
    int Mode() const { return m_nMode; }
    void showPopup() override;

signals:
    void showPresetList();
    void showCruiseList();

private:
    int m_nMode = -1;
};
