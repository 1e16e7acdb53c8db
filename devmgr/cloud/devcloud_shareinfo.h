#pragma once
// "Share My Cloud Device": shares one own cloud device with another cloud
// account, with one of the rights the device offers, until a chosen time
// and with remarks.

#include "framework/dialogex.h"
#include "svc/cloud/beans_cloud.h"

#include <QDateTime>
#include <QStringList>

class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;
class QComboBox;

class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);
    // The device to share; null changes nothing.
    void SetDevice(const CDeviceBean* pDevice);

    // The entries of a rights text split at ";", empty ones kept.
    static QStringList SplitRights(const QString& strRights);
    // The default end: the day's 00:00 one month later (the last day of a
    // shorter month).
    static QDateTime DefaultEnd(const QDateTime& now);

    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* ShareToEdit() const { return m_pTo; }
    QComboBox* RightsBox() const { return m_pRights; }
    CustomDateTimeEdit* EndEdit() const { return m_pEnd; }
    MulitLineEdit* RemarksEdit() const { return m_pDesc; }
    // Shows an end given as UTC, local or offset time as local time.
    void SetEnd(const QDateTime& end);
    // The end shown, in seconds since 1970 UTC.
    N_TIME_T End() const;
    // The share record the OK button sends.
    CShareDevInfo Record() const;

    static constexpr int kMaxRemarks = 30;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pName;
    CustomEdit* m_pTo;
    CustomDateTimeEdit* m_pEnd;
    QComboBox* m_pRights;
    MulitLineEdit* m_pDesc;
    qint64 m_lDevId = -1;
};
