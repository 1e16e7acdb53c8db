#pragma once
// The record-type selector of the playback page: a combo box whose pop-up is
// a two-level tree (normal, smart, event and VCA playback with their kinds).
// Each item carries its value in Qt::UserRole.

#include <QComboBox>

class QTreeWidget;

class RcdTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_pTree; }
    // Makes the item (of any level) with the value current; false without one.
    bool SelectValue(int nValue);

private:
    QTreeWidget* m_pTree = nullptr;
};
