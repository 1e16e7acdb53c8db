#pragma once
// The kinds of identity document: "ID Card" (0), "Passport" (2),
// "Driver's License" (3), "Other" (99).

#include <QComboBox>

class CbxIdType : public QComboBox
{
    Q_OBJECT
public:
    explicit CbxIdType(QWidget* parent = nullptr);

    // Selects the item with exactly this type; none when no item has it.
    void SetIdType(int nType);
    // The type of the selected item; 0 when none is selected.
    int GetIdType() const;
};
