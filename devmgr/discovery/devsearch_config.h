#pragma once
// "Device Discovery Configuration": whether the online device list searches
// everything that answers ("Auto Search") or one segment of 256 addresses
// ("IP Segment"), kept in "config.ini", group "DevSearch" (mode 0, encoders)
// or "DevDcSearch" (mode 1, decoders). A key the group lacks loads its
// default, so a mode never shows another mode's values.

#include "framework/dialogex.h"

class IpAddress;
class QPushButton;
class QRadioButton;

class DevSearchConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSearchConfig(QWidget* parent = nullptr);

    void SetMode(int nMode);
    int Mode() const { return m_nMode; }

    // The settings group of a mode.
    static QString GroupOf(int nMode);
    // Four decimal octets without leading zeros, the first 1..255.
    static bool IsValidIp(const QString& strIp);
    // The first three octets into the other end of a range, so that both
    // ends stay in one segment of 256 addresses.
    static void CopySegment(IpAddress* pTo, const QString& section1, const QString& section2,
                            const QString& section3);

    QRadioButton* AutoButton() const { return m_pAuto; }
    QRadioButton* SectionButton() const { return m_pSection; }
    IpAddress* StartEdit() const { return m_pStart; }
    IpAddress* EndEdit() const { return m_pEnd; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

public slots:
    void on_EnableSection_toggled(bool checked);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnStartChanged(QString section1, QString section2, QString section3, QString section4);
    void OnEndChanged(QString section1, QString section2, QString section3, QString section4);

private:
    void LoadConfig();
    void SaveConfig();

    int m_nMode = 0;
    QRadioButton* m_pAuto;
    QRadioButton* m_pSection;
    IpAddress* m_pStart;
    IpAddress* m_pEnd;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnCancel;
};
