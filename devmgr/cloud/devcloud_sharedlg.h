#pragma once
// Shares an own cloud device with another account: rights, end and remarks.

#include "framework/dialogex.h"
#include "svc/beans.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;

class DevCloudShareDlg : public DialogEx
{
    Q_OBJECT
public:
    DevCloudShareDlg(const CDeviceBean& dev, QWidget* parent = nullptr);

    // The entries of a rights text ("a;b;" gives a and b).
    static QStringList SplitRights(const QString& strRights);
    // One month after a date, at the end of a shorter month its last day.
    static QDateTime DefaultEnd(const QDateTime& now);

    QLineEdit* ShareToEdit() const { return m_pTo; }
    QComboBox* RightsBox() const { return m_pRights; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    // Shows an end given as UTC, local or offset time as local time. The
    // edit itself reads the date and time fields as local ones, whatever
    // zone kind the value carries.
    void SetEnd(const QDateTime& end);
    // The end shown, in seconds since 1970 UTC.
    N_TIME_T End() const;
    QLineEdit* RemarksEdit() const { return m_pRemarks; }
    // The share record the dialog sends.
    CShareDevInfo Record() const;

    static constexpr int kMaxRemarks = 30;

private slots:
    void OnOk();

private:
    CDeviceBean m_oDev;
    QLineEdit* m_pTo;
    QComboBox* m_pRights;
    QDateTimeEdit* m_pEnd;
    QLineEdit* m_pRemarks;
};
