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
    ~RcdTypeComboBox() override;

    // The pop-up's tree; it becomes the box's view when the pop-up first opens.
    QTreeWidget* Tree() const { return m_pTree; }
    void showPopup() override;
    // Makes the item (of any level) with the value current; false without one.
    bool SelectValue(int nValue);

private:
    // Makes the tree the box's view (once).
    void EnsureTreeView();

    QTreeWidget* m_pTree = nullptr;
    bool m_bViewSet = false;
};
