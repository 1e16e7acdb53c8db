#pragma once
// Step 1 of the add-task wizard: name, remarks, monitoring type and the
// monitoring object (one face library or chosen faces).

#include "svc/face/beans_face.h"

#include <QWidget>

class CustomEdit;
class QHBoxLayout;
class FaceConfigSelFace;
class FaceConfigSelLib;
class MulitLineEdit;
class QRadioButton;
class QStackedWidget;

class FaceConfigInfo : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigInfo(QWidget* parent = nullptr);

    // The step's checks (each failure shown) and the record's fields.
    bool GetTaskInfo(CFaceTaskInfo& task) const;
    void GetFaceCount(int& count) const;

    // The monitoring type row of the wizard and the edit dialog: "Match
    // Alarm" and "Not Match Alarm" as one exclusive pair, then the help
    // button; "Match Alarm" starts chosen.
    static QHBoxLayout* MonitorTypeRow(QWidget* owner, QRadioButton*& pMatch, QRadioButton*& pNoMatch);

    // The fixed monitoring period, in local time.
    static int PeriodStart();
    static int PeriodEnd();

    CustomEdit* NameEdit() const { return m_pName; }
    MulitLineEdit* RemarksEdit() const { return m_pRemarks; }
    QRadioButton* Radio(const char* name) const;
    FaceConfigSelLib* SelLib() const { return m_pSelLib; }
    FaceConfigSelFace* SelFace() const { return m_pSelFace; }

private:
    CustomEdit* m_pName = nullptr;
    MulitLineEdit* m_pRemarks = nullptr;
    QRadioButton* m_pMatch = nullptr;
    QRadioButton* m_pNoMatch = nullptr;
    QRadioButton* m_pLib = nullptr;
    QRadioButton* m_pFace = nullptr;
    QStackedWidget* m_pStack = nullptr;
    FaceConfigSelLib* m_pSelLib = nullptr;
    FaceConfigSelFace* m_pSelFace = nullptr;
};
