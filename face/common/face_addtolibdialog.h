#pragma once
// "Add To Face Lib": step 1 the snapshot with the member's data, step 2 the
// libraries. OK adds the member to the root library and assigns it to each
// checked library.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

class FaceAddToLibSnapInfo;
class FaceConfigSelLib;
class QPushButton;
class QStackedWidget;

class FaceAddToLibDialog : public DialogEx
{
    Q_OBJECT
public:
    FaceAddToLibDialog(const CPicFile& snapshot, QWidget* parent = nullptr);
    ~FaceAddToLibDialog() override;

    // Runs the dialog modally on the heap; safe when the parent goes meanwhile.
    static void Run(const CPicFile& snapshot, QWidget* parent);

    FaceAddToLibSnapInfo* SnapInfo() const { return m_pSnapInfo; }
    FaceConfigSelLib* SelLib() const { return m_pSelLib; }
    QStackedWidget* Stack() const { return stackedWidget; }
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }
    QPushButton* OkButton() const { return btnOK; }
    const CFaceInfo& FaceInfo() const { return m_oFaceInfo; }

public slots:
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

private:
    void InitForm();
    void InitConnect();

    QStackedWidget* stackedWidget = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    FaceAddToLibSnapInfo* m_pSnapInfo = nullptr;
    FaceConfigSelLib* m_pSelLib = nullptr;
    CPicFile m_oPicFile;
    CFaceInfo m_oFaceInfo;
};
