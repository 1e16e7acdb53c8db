#pragma once
// The full client configuration ("All Settings"): a tree of page titles,
// a stack of settings pages (one record each) and Apply, OK and Cancel.
// OK and Apply check the start-up and e-mail pages, then save the pages in
// order up to the first failure and give one notice.

#include "framework/dialogex.h"

#include <QMap>
#include <QStyledItemDelegate>

class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SysConfigAlarm;
class SysConfigAudio;
class SysConfigLog;
class SysConfigMail;
class SysConfigPic;
class SysConfigRec;
class SysConfigSecurity;
class SysConfigService;
class SysConfigStart;
class SysConfigVideo;
class sysConfig_Maintenance;

class SysConfigTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SysConfigTreeDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // Stack positions of the pages.
    enum Page
    {
        PageVideo = 0,
        PageSnapshot = 1,
        PageRecording = 2,
        PageStartup = 3,
        PageAlarm = 4,
        PageSecurity = 5,
        PageAudio = 6,
        PageLog = 7,
        PageService = 8,
        PageMail = 9,
        PageMaintenance = 10
    };

    explicit SysConfigDlg(int nPage, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_pTree; }
    QStackedWidget* Stack() const { return m_pStack; }
    QPushButton* ApplyButton() const { return m_pApply; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    // The tree entry of a title; null when none.
    QTreeWidgetItem* ItemOf(const QString& strTitle) const;

    SysConfigVideo* m_pVideo = nullptr;
    SysConfigPic* m_pPic = nullptr;
    SysConfigRec* m_pRec = nullptr;
    SysConfigStart* m_pStart = nullptr;
    SysConfigAlarm* m_pAlarm = nullptr;
    SysConfigSecurity* m_pSecurity = nullptr;
    SysConfigAudio* m_pAudio = nullptr;
    SysConfigLog* m_pLog = nullptr;
    SysConfigService* m_pService = nullptr;
    SysConfigMail* m_pMail = nullptr;
    sysConfig_Maintenance* m_pMaintenance = nullptr;

public slots:
    void showSelectedView(QTreeWidgetItem* item, int column);
    void on_btnOK_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    QString PageTitle(int nId) const;
    QTreeWidgetItem* NewTreeItem(const QString& strTitle);
    bool CheckPages();
    int SaveAllPages();
    // Check, save and notice; true when everything was saved.
    bool Save();

    QTreeWidget* m_pTree = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QMap<int, QString> m_mapTitles;
};
