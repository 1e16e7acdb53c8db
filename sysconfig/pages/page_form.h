#pragma once
// The frame shared by the settings pages: margins of 22, the page's rows,
// a stretch, a sunken line and a last row with the Default button.

#include <QString>

class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace PageForm {

struct Frame
{
    QVBoxLayout* pOuter = nullptr;   // the page's layout
    QFormLayout* pRows = nullptr;    // label / control rows
    QHBoxLayout* pBottom = nullptr;  // the Default button's row
    QPushButton* pDefault = nullptr; // named "btnPublic"
};

// Builds the frame on pPage; the rows go in before the stretch.
Frame Build(QWidget* pPage, const QString& strDefaultText);

} // namespace PageForm
