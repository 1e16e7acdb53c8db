#pragma once
// The face card of the live tab: the face and the person picture of one
// face snapshot and its age group, gender, glasses and ethnicity. A passive
// display: presses reach the list that holds it.

#include "svc/mixed/beans_mixed.h"

#include <QWidget>

class CMixSnapItem;
class QFrame;
class QLabel;

class MixDetectionLiveFormFaceInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionLiveFormFaceInfo(QWidget* parent = nullptr);

    void SetFaceInfo(const CStructFaceInfo& face);
    // Kind 0 shows the person, 1 the face; any other kind changes nothing.
    void SetSnapInfo(const CMixSnapItem& item);
    void SetPersonInfo(const CStructPersonInfo& person);

    QLabel* FacePicture() const { return FacePic_lab; }
    QLabel* PersonPicture() const { return PersionPic_lac; }
    QLabel* AgeValue() const { return AgeGroup_lab; }
    QLabel* GenderValue() const { return Gender_Lab; }
    QLabel* GlassesValue() const { return Galsses_lab; }
    QLabel* NationValue() const { return label_2; }

private:
    QFrame* frameface = nullptr;
    QFrame* frameperson = nullptr;
    QLabel* FacePic_lab = nullptr;
    QLabel* PersionPic_lac = nullptr;
    QLabel* AgeGroup_lab = nullptr;
    QLabel* Gender_Lab = nullptr;
    QLabel* Galsses_lab = nullptr;
    QLabel* label_2 = nullptr;
};
