#pragma once
// "Person Info": shows and edits one face library member. Mode 0 edits a
// member not stored yet (the batch add), mode 1 a stored member, saved
// with FaceEditInfo (read-only while a task uses it), mode 2 shows a task
// member read-only without buttons.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"
#include "widgets/time/optional_dateedit.h"

class ClickedLabel;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FaceLibMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    enum { MODE_NEW = 0, MODE_EDIT = 1, MODE_VIEW = 2 };
    enum { ATTR_FIRST_ROW = 5 };

    FaceLibMemberDlg(CFaceInfo* pFace, int nMode, QWidget* parent = nullptr);

    void SetFace(CFaceInfo* pFace);
    void SetNextEnabled(bool bEnabled);
    // Checks the fields and collects them into out; false (with a notice)
    // when the name or the ID number is missing.
    bool GetFaceInfo(CFaceInfo& out);
    // Takes the picture file as the chosen picture: 0, or the result code
    // whose text was shown (2099 a longer file, 2127 no JPEG, 2144 more
    // pixels than a photo has, 2100 a cut or damaged picture).
    int ChoosePicture(const QString& strFile);

    // Where attribute nId (1 to 5) sits in the grid: its label's row and
    // column; false when it is hidden.
    bool AttributeCell(int nId, int& nRow, int& nColumn) const;
    int Mode() const { return m_nMode; }

    QLabel* PicLabel() const;
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* IdNoEdit() const { return m_pIdNo; }
    QLineEdit* LibEdit() const { return m_pLibs; }
    OptionalDateEdit* BirthEdit() const { return m_pBirth; }
    QComboBox* IdTypeCombo() const { return m_pIdType; }
    QRadioButton* GenderButton(int nGender) const;
    QLineEdit* AttributeEdit(int nId) const;
    QLabel* AttributeLabel(int nId) const;
    QLabel* NoteLabel() const { return m_pNote; }
    QLabel* TipLabel() const { return m_pTip; }
    QFrame* ButtonBar() const { return m_pButtonBar; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

signals:
    void sig_FaceEditInfo(CFaceInfo& face);
    void sig_EditNext();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnNext_clicked();
    void on_picBrower_clicked();

private:
    void BuildForm();
    void InitControls();
    void PlaceAttributes();
    void ShowPicture(const QPixmap& pix);

    int m_nMode = MODE_EDIT;
    CFaceInfo* m_pFace = nullptr;
    CFaceInfo m_oChosen; // the picture chosen here (name and bytes)
    // The date edit shows a date of the record or one the operator set;
    // otherwise the collected birthday stays empty.

    ClickedLabel* m_pPic = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QLabel* m_pLibLabel = nullptr;
    QLineEdit* m_pLibs = nullptr;
    QLineEdit* m_pName = nullptr;
    OptionalDateEdit* m_pBirth = nullptr;
    QRadioButton* m_pMale = nullptr;
    QRadioButton* m_pFemale = nullptr;
    QRadioButton* m_pUnidentified = nullptr;
    QLineEdit* m_pCountry = nullptr;
    QComboBox* m_pIdType = nullptr;
    QLineEdit* m_pProvince = nullptr;
    QLineEdit* m_pIdNo = nullptr;
    QLineEdit* m_pCity = nullptr;
    QLabel* m_pAttrLabels[5] = {};
    QLineEdit* m_pAttrEdits[5] = {};
    QLabel* m_pNote = nullptr;
    QLabel* m_pTip = nullptr;
    QFrame* m_pButtonBar = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
