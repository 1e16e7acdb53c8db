#pragma once
// Step 1 of adding a snapshot to face libraries: the snapshot beside the
// member fields and the switched-on custom attributes.

#include "svc/face/beans_face.h"

#include <QWidget>

class ClickedLabel;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

class FaceAddToLibSnapInfo : public QWidget
{
    Q_OBJECT
public:
    FaceAddToLibSnapInfo(const CPicFile& snapshot, QWidget* parent = nullptr);
    ~FaceAddToLibSnapInfo() override;

    // Checks the form and writes the member; false (after a notice) when
    // the name or the ID number is missing.
    bool GetFaceInfo(CFaceInfo& out);

    QLineEdit* NameEdit() const { return oName; }
    QLineEdit* IdNoEdit() const { return oIdNo; }
    QDateEdit* BirthEdit() const { return oBirth; }
    QRadioButton* MaleRadio() const { return radioMale; }
    QRadioButton* FemaleRadio() const { return radioFemale; }
    QComboBox* IdTypeCombo() const { return comboIdType; }
    QLabel* CustomLabel(int n) const { return m_aLabel[n - 1]; }
    QLineEdit* CustomEdit(int n) const { return m_aEdit[n - 1]; }
    QLabel* PictureLabel() const;
    // Where attribute n's label sits in the grid (row, column), (-1, -1)
    // when it is not placed.
    QPair<int, int> CustomCell(int n) const;

private:
    void InitForm();
    void InitIdType();
    void ShowPicture();

    ClickedLabel* labelPic = nullptr;
    QLineEdit* oName = nullptr;
    QDateEdit* oBirth = nullptr;
    QRadioButton* radioUnidentified = nullptr;
    QRadioButton* radioMale = nullptr;
    QRadioButton* radioFemale = nullptr;
    QLineEdit* oCountry = nullptr;
    QComboBox* comboIdType = nullptr;
    QLineEdit* oProvince = nullptr;
    QLineEdit* oIdNo = nullptr;
    QLineEdit* oCity = nullptr;
    QLabel* lblFaceLib = nullptr;
    QLineEdit* lineFaceLib = nullptr;
    QLabel* m_aLabel[5] = {};
    QLineEdit* m_aEdit[5] = {};
    QGridLayout* gridLayout = nullptr;
    CPicFile m_oPicFile;
};
