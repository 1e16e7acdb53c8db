#pragma once
// The faces of a face task: "Select Face" opens the member selection
// dialog; the list shows the faces chosen, removable while editable.

#include "svc/face/beans_face.h"

#include <QWidget>
#include <map>
#include <string>

class FaceMonitorList;
class QPushButton;

class FaceConfigSelFace : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigSelFace(QWidget* parent = nullptr);

    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    // The task's faces, by id, read from the service.
    void SetTaskFaces(const std::map<qint64, std::string>& faces);
    void GetFaceCount(int& count) const;
    // m_lLibId 0 and one empty-named entry per face.
    void GetTaskInfo(CFaceTaskInfo& task) const;

    FaceMonitorList* List() const { return m_pList; }
    QPushButton* SelectButton() const { return m_pBtnSel; }

public slots:
    void on_btnSelFace_clicked();

private:
    FaceMonitorList* m_pList = nullptr;
    QPushButton* m_pBtnSel = nullptr;
    bool m_bEditable = true;
};
