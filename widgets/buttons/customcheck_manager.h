#pragma once
// A grid of check boxes, seven to a row, for a list of (id, text) entries.
// Holds at most 64 boxes and reuses them from one list to the next.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <array>

namespace Ui {
class CustomCheckManager;
}

class CustomCheck;

class CustomCheckManager : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxBoxes = 64;
    static constexpr int kColumns = 7;

    explicit CustomCheckManager(QWidget* parent = nullptr);
    ~CustomCheckManager() override;

    // Shows the list with every box unchecked. A list of more than 64
    // entries is refused and logged; the grid stays as it was.
    void SetCheckList(const QList<QPair<int, QString>>& list);
    // The ids of the checked boxes in grid order, joined by ","; empty when
    // none is checked. Replaces the text's previous content.
    void GetCheckedIds(QString& ids) const;

public slots:
    void OnCheckAllAlarmType(bool checked);

private:
    Ui::CustomCheckManager* ui;
    std::array<CustomCheck*, kMaxBoxes> m_boxes{};
    int m_count = 0;
};
