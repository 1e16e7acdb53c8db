#pragma once
// The PTZ panel's patrol list: asks for a fresh list before it opens.

#include <QComboBox>

class PatrolComboBoxInPtz : public QComboBox
{
    Q_OBJECT
public:
    explicit PatrolComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPatrolList();
};
