#pragma once
// A visitor's basic information: name, identity document, gender, phone,
// organisation, the number of visitors, the person to visit (looked up among
// the employees), remarks and up to six photos. Editable (mode 0) or shown
// read-only (mode 1). Person ids stay 64-bit.

#include "svc/access/beans_access.h"

#include <QWidget>

#include <list>

class CbxIdType;
class CustomEdit;
class ImageAddWdt;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class AccessCtrlVisitorBasicInfo : public QWidget
{
    Q_OBJECT
public:
    enum { kMaxName = 20, kSearchRows = 20 };
    explicit AccessCtrlVisitorBasicInfo(QWidget* parent = nullptr);

    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    void GetPersonInfo(CAcsPersonInfo& info) const;
    void SetPersonInfo(const CAcsPersonInfo& info);
    bool CheckBasicInfo();
    void GetVisitorName(QString& strName) const;
    qint64 GetPersonId() const { return m_lPersonId; }
    // The wizard keeps the id of a person it has just added.
    void SetPersonId(qint64 lPersonId) { m_lPersonId = lPersonId; }
    void ResetData();

    CustomEdit* NameEdit() const { return m_pName; }
    QLineEdit* CountEdit() const { return m_pCount; }
    CbxIdType* IdTypeBox() const { return m_pIdType; }
    QLineEdit* IdNumberEdit() const { return m_pIdNumber; }
    QLineEdit* OrganizationEdit() const { return m_pOrganization; }
    QComboBox* IntervieweeBox() const { return m_pInterviewee; }
    QPushButton* SearchButton() const { return m_pBtnSearch; }
    QRadioButton* MaleButton() const { return m_pMale; }
    QRadioButton* FemaleButton() const { return m_pFemale; }
    QLineEdit* DepartmentEdit() const { return m_pDept; }
    QLineEdit* PhoneEdit() const { return m_pPhone; }
    QTextEdit* RemarksEdit() const { return m_pRemarks; }
    ImageAddWdt* Pictures() const { return m_pPictures; }
    QLabel* MajorPicture() const { return m_pMainPic; }

public slots:
    void OnBtnSearchByName();
    void OnCbxItemSelect(int index);
    void OnChangeMajorPic(QByteArray data);
    void OnInitMajorPic();

private:
    qint64 m_lPersonId = 0;
    int m_nMode = 0;
    int m_nOriginalIdType = ACS_ID_CARD;
    std::list<CAcsPersonBasicInfo> m_listPersons;

    CustomEdit* m_pName = nullptr;
    QLineEdit* m_pCount = nullptr;
    QLabel* m_pMainPic = nullptr;
    CbxIdType* m_pIdType = nullptr;
    QLineEdit* m_pOrganization = nullptr;
    QLineEdit* m_pIdNumber = nullptr;
    QComboBox* m_pInterviewee = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QRadioButton* m_pMale = nullptr;
    QRadioButton* m_pFemale = nullptr;
    QLineEdit* m_pDept = nullptr;
    QLineEdit* m_pPhone = nullptr;
    QTextEdit* m_pRemarks = nullptr;
    ImageAddWdt* m_pPictures = nullptr;
};
