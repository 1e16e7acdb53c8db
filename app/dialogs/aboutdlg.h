#pragma once
// The About dialog: logo, product name and version, a build line revealed
// by a double click on the version, an optional QR code of the mobile
// application, an optional legal notice that may be a link, and the link to
// the open-source notices.

#include "framework/dialogex.h"

#include <QString>
#include <functional>

class QLabel;

namespace Ui {
class AboutDlg;
}

// The texts the dialog shows.
struct AboutInfo
{
    QString strProductName;
    QString strNoticeLink;
    QString strNoticeText;
    QString strVersion;
    int nMobileApp = 0;
};

class AboutDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

    // Where the texts come from (default: the service's customisation record).
    static void SetInfoReader(std::function<AboutInfo()> fnReader);
    static AboutInfo ReadInfo();

    QLabel* NoticeLabel() const { return m_pNotice; }
    QLabel* SourceNoticesLabel() const { return m_pSourceNotices; }
    QWidget* Form(const char* pszName) const;

public slots:
    void openUrl(QString strUrl);
    // Runs the open-source notices (SourceNoticesDlg) over the dialog.
    void ShowSourceNotices();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::AboutDlg* m_pUi = nullptr;
    QLabel* m_pNotice = nullptr;
    QLabel* m_pSourceNotices = nullptr;
};
