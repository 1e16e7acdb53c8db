#pragma once
// The editor of the device-side alarm linkage of one source (a device, or a
// camera, whose linkage the service keeps under its device): the alarm type
// from a menu that depends on the source, the alarm input for the input
// types, the trigger actions per linked element in a table (live view for a
// duration, preset, alarm output, video wall) and whether an e-mail is sent.
// The alarm input types show the input settings editor beside the table.
//
// The editor keeps the last loaded or saved linkage as its stored copy and
// asks before edits are lost: on a change of source, alarm type or alarm
// input, and before a service notice reloads the linkage.

#include "framework/popmsg.h"
#include "svc/observer.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <list>

class AlarmInput;
class AlarmPresetComboBox;
class CustomIconBtn;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class SwitchComboBox;

class AlarmConfigLinkCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // The table's columns.
    enum
    {
        ColCheck = 0,
        ColName,
        ColLive,
        ColPreset,
        ColOutput,
        ColWall,
        ColCount
    };
    enum
    {
        kNoAlarmType = 1202
    };

    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    // Forgets the source and shows the empty, disabled editor.
    void ClearSelection();

    // Questions to the operator (kind 1, answer 1 yes): MyMessagBox unless
    // replaced (tests); an empty handler restores it.
    void SetAskHandler(std::function<int(const QString&)> fnAsk);

    // Adds one trigger-action row per element, in that order (what the
    // picker of the Add button hands over).
    void AddLinkRows(const QList<qint64>& lstId);
    // Copies the edited linkage to the targets and shows the outcome.
    void CopyTo(const QList<qint64>& lstTarget);

    // Reads the edited state; false only when bTip is set and a row has no
    // action (the notice is shown).
    bool GetLinkCfg(CAlarmLinkActCfg& cfg, bool bTip);
    bool IsAllChecked() const;
    static QString MakeItemText(const QString& strNo, const QString& strName);
    static void SplitItemText(const QString& strText, QString& strNo, QString& strName);
    // The live view durations of the table, in seconds (-1 none).
    static QList<int> LiveTimes();

    int AlarmType() const { return m_nAlarmType; }
    qint64 DevId() const { return m_lDevId; }
    const CAlarmLinkActCfg& StoredCfg() const { return m_oLinkCfg; }
    QString SwitchIn() const { return m_strSwitchIn; }
    QTableWidget* Table() const { return m_pTable; }
    QPushButton* TypeButton() const { return m_pAlarmTypeBtn; }
    QComboBox* SwitchInCombo() const { return m_pSwitchInCombo; }
    QTabWidget* TabWidget() const { return m_pAlarmTabWgt; }
    QPushButton* SaveButton() const { return m_pSaveBtn; }
    QPushButton* MailButton() const { return m_pBtnMail; }
    QCheckBox* SendMailCheck() const { return m_pCheckSendMail; }
    QWidget* ConfigurationWidget() const { return m_pConfigurationWidget; }
    AlarmInput* AlarmInputEditor() const { return m_pAlarmInput; }
    CustomIconBtn* AddButton() const { return m_pAddBtn; }
    QCheckBox* RowCheck(int nRow) const;
    QComboBox* LiveCombo(int nRow) const;
    AlarmPresetComboBox* PresetCombo(int nRow) const;
    SwitchComboBox* OutputCombo(int nRow) const;
    QCheckBox* WallCheck(int nRow) const;

    void Update(CEventBean* pData) override;

signals:
    void report_event(CEventBean oEvent);
    void eventType(int lEventType);
    void alarmConfigLinkCfgMove();

public slots:
    void OnActionTriggered(QAction* pAction);
    void OnSelCamera(CHN_ID lChnId);
    void OnSelDevice(DEV_ID lDevId);
    void checkAll(int col);
    void on_tableWidget_cellClicked(int row, int column);
    void on_oSaveBtn_clicked();
    void on_btnCopy_clicked();
    void on_oAlarmParaBtn_clicked();
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void onEventReport(const CEventBean& oEvent);
    void on_btnMail_clicked();
    void showByEventType(int lEventType);
    void showTabByIndex(int lIndex);
    void onAlarmGHWallClicked(QAbstractButton* pButton);
    void showInputNumberSlot(std::list<CResourceBean> oList);
    void changeBySwitchId();
    void onAlarmConfigLinkCfgMove();
    // The menu entry of an alarm type, or null.
    QAction* FindAction(int nAlarmType) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void LoadLinkCfg();
    void SaveLinkCfg(bool bTip);
    void CheckModified();
    void SetCtrlEnabled(bool b);
    void SetSaveEnabled(bool b);
    void ShowSwitchIn(bool b);
    int SaveAlarmInput();
    void ShowLinkCfg();
    void AddLinkRow(int nRow, qint64 lId);
    // The id the linkage of the current source and type is kept under.
    qint64 LinkId();
    void ReplaceMenu(QMenu* pMenu);
    void Notice(PopMsg::Kind nKind, const QString& strText);

    QLabel* m_pAlarmTypeLbl = nullptr;
    QPushButton* m_pAlarmTypeBtn = nullptr;
    QLabel* m_pAlarmInputNameLbl = nullptr;
    QComboBox* m_pSwitchInCombo = nullptr;
    QTabWidget* m_pAlarmTabWgt = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pConfigurationWidget = nullptr;
    QPushButton* m_pAlarmParaBtn = nullptr;
    CustomIconBtn* m_pAddBtn = nullptr;
    CustomIconBtn* m_pDeleteBtn = nullptr;
    QCheckBox* m_pCheckSendMail = nullptr;
    QPushButton* m_pBtnMail = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    QPushButton* m_pBtnCopy = nullptr;
    QMenu* m_pMenu = nullptr;

    QVector<QAction*> m_pActions;
    QActionGroup* m_pActionGroup = nullptr;
    int m_nAlarmType = kNoAlarmType;
    qint64 m_lDevId = -1;
    qint64 m_lChnId = -1;
    bool m_bDevice = false;
    QString m_strSwitchIn;
    CAlarmLinkActCfg m_oLinkCfg;
    QButtonGroup* m_pWallGroup = nullptr;
    AlarmInput* m_pAlarmInput = nullptr;
    bool m_bCanSave = true;
    // The device kind the device menu was last built for.
    int m_nLastDevKind = -1;
    // A change check is asking; notices meanwhile reload after it.
    bool m_bChecking = false;
    std::function<int(const QString&)> m_fnAsk;
};
