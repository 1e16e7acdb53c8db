#pragma once
// Base of the device dialogs: a DialogEx with a form of labelled rows under
// the title bar and a button row (confirm, "Cancel"). A subclass adds its
// rows, connects Confirm() and shows its checks' notices with Notice().

#include "framework/dialogex.h"
#include "framework/popmsg.h"
#include "svc/device/beans_device.h"

#include <QList>

class DevCheckModel;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class DevFormDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit DevFormDialog(QWidget* parent = nullptr);

    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }
    // The label of a row added with AddRow, by its field.
    QLabel* LabelOf(QWidget* pField) const;
    // Shows or hides a row (label and field).
    void SetRowVisible(QWidget* pField, bool bVisible);

    // Notice of a refused entry or a failed call (kind 0 error, 1 hint).
    static void Notice(PopMsg::Kind nKind, const QString& strText);
    // Kind 0 notice with the text of a result code.
    static void NoticeCode(int nCode);
    // The readable records of the devices of a type; on a failed list the
    // code, after its notice.
    static int ReadDevices(tagDeviceType eDevType, QList<CDeviceBean>& lstDevices);
    // The checked shown ids of the list after the operator said Yes to the
    // question; empty (with a notice when none is checked) otherwise.
    static QList<qint64> AskForChecked(const DevCheckModel* pModel, const QString& strQuestion);
    static QString DeleteQuestion();
    // Opens the device's web page; says so when it is not available.
    static void OpenRemoteConfig(qint64 lDevId);

    // A row "label | field" at the end of the form; returns the field.
    template <class T>
    T* AddRow(const QString& strLabel, T* pField)
    {
        AddFieldRow(strLabel, pField);
        return pField;
    }
    void AddFieldRow(const QString& strLabel, QWidget* pField);

protected:
    // Widgets placed between the form and the buttons (tables).
    QVBoxLayout* Body() const { return m_pBody; }
    // The button row: a stretch, then the confirm and "Cancel" buttons.
    QHBoxLayout* Buttons() const { return m_pButtons; }

protected slots:
    virtual void Confirm() = 0;

private:
    QFormLayout* m_pForm;
    QVBoxLayout* m_pBody;
    QHBoxLayout* m_pButtons;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnCancel;
};

// Whether text is a port 1..65535 (digits only).
bool DevIsValidPort(const QString& strText);
