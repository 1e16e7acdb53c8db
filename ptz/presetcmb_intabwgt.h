#pragma once
// The preset choice of a patrol point row: asks for a fresh list before it opens.

#include <QComboBox>

class PresetCmbInTabWgt : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
};
