#pragma once
// The plate number entry: a province combo and the rest of the number, or,
// on an installation of the international edition, the number typed whole.

#include <QWidget>
#include <string>

class QComboBox;
class QLineEdit;

class VehiclePlate : public QWidget
{
    Q_OBJECT

public:
    // The longest number typed whole (the international edition), as the
    // service and the member import take it.
    static constexpr int kFreeLength = 14;

    explicit VehiclePlate(QWidget* parent = nullptr);

    // Refills the provinces (first "All" when showAll), takes the entry
    // mode from the installation's edition and clears the number.
    void InitPlate(bool showAll);
    // The number entered; plate is left as it is while the combo has no
    // current entry.
    void GetPlateNo(std::string& plate) const;
    bool IsEmpty() const;
    void Clear();
    // false: read-only; true: editable again.
    void SetEditable(bool editable);
    void SetPlateNo(const std::string& plate);

    QComboBox* Combo() const { return m_combo; }
    QLineEdit* Edit() const { return m_edit; }

private slots:
    void slotComboxIndexChanged(int index);

private:
    QComboBox* m_combo = nullptr;
    QLineEdit* m_edit = nullptr;
    bool m_bShowAll = false;
    bool m_bFreeFormat = false;
};
