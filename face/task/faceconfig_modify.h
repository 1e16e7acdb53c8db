#pragma once
// "Edit Monitoring Task": one page with the task's name and remarks, its
// fixed monitoring type and object, its library or faces and its devices;
// what may change follows the task's kind and status. A task that cannot
// be read is not shown (Loaded false, its error already shown).

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

class CustomEdit;
class FaceConfigDevice;
class FaceConfigSelFace;
class FaceConfigSelLib;
class MulitLineEdit;
class QRadioButton;
class QStackedWidget;

class FaceConfigModify : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigModify(COMMON_ID taskId, QWidget* parent = nullptr);

    bool Loaded() const { return m_bLoaded; }
    CustomEdit* NameEdit() const { return m_pName; }
    FaceConfigSelLib* SelLib() const { return m_pSelLib; }
    FaceConfigSelFace* SelFace() const { return m_pSelFace; }
    FaceConfigDevice* Device() const { return m_pDevice; }
    QRadioButton* Radio(const char* name) const;

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void setTaskInfo(CFaceTaskInfo oTaskInfo);
    void on_btnok_clicked();
    void on_btncancel_clicked();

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
    FaceConfigDevice* m_pDevice = nullptr;
    COMMON_ID m_lTaskId = -1;
    bool m_bStatus = false;
    int m_nAlarmType = 0;
    bool m_bLoaded = false;
};
