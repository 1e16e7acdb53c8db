#pragma once
// A line edit for a device address: free text of 1 to 128 characters.

#include "customedit.h"

class DevAddrEdit : public CustomEdit
{
    Q_OBJECT
public:
    explicit DevAddrEdit(QWidget* parent = nullptr);
};
