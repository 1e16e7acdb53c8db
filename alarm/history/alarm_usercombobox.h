#pragma once
// "Acknowledged By": "All" and the users the logged-in operator may see
// (those of a lower rank, and the operator), read anew at each opening.

#include <QComboBox>

class UserComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent = nullptr);
    void showPopup() override;
    // Fills the items as showPopup does; false (and a notice, no items)
    // when the service refuses.
    bool Reload();
};
