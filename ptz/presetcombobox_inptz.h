#pragma once
// The PTZ panel's preset list: asks for a fresh list before it opens.

#include <QComboBox>

class PresetComboBoxInPtz : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
};
