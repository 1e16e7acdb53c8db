/*
 * Lets directly connected slots refill the list before the popup opens.
 */
#include "patrolcombobox_inptz.h"

PatrolComboBoxInPtz::PatrolComboBoxInPtz(QWidget* parent)
    : QComboBox(parent)
{
}

void PatrolComboBoxInPtz::showPopup()
{
    emit showPatrolList();
    QComboBox::showPopup();
}
