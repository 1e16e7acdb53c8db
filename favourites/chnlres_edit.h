#pragma once
// The small dialog that changes the resource number ("ID") of one channel
// stream (kind 0), video wall (kind 1) or sequence (kind 2). OK refuses an
// empty entry, text that is no number of the kind's range and a number that
// another resource of the same kind carries; a failed save is shown and the
// dialog stays open. Lists learn of a saved change from the library's
// resource-number notices.

#include "framework/dialogex.h"
#include "framework/popmsg.h"
#include "svc/resnum/beans_resnum.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ChnlResEdit : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kKindChannel = 0,
        kKindWall = 1,
        kKindPatrol = 2
    };

    // stream: the position to select in the stream box (the box is filled
    // by the setters, which select the record's stream).
    ChnlResEdit(int nKind, QWidget* parent = nullptr, int nStream = 0);
    ~ChnlResEdit() override;

    // Each copies the record and the list of all records of its kind (for
    // the duplicate check), then fills the form by the dialog's kind.
    void SetChnlInfo(const CChnlOrderInfo& oInfo, const QList<CChnlOrderInfo>& lstInfo);
    void SetWallInfo(const CVideoWallInfo& oWall, const QList<CVideoWallInfo>& lstWall);
    void SetPatrolInfo(const CPatrolBean& oPatrol, const QList<CPatrolBean>& lstPatrol);

    QString GetResName() const;
    void SetResName(const QString& strName);

    // The numbers each kind accepts: channels 1..4294967295, walls and
    // sequences 0 (none) ..65535.
    static quint64 MinResId(int nKind);
    static quint64 MaxResId(int nKind);
    // Reads a number entry: true and the value for 1 to 10 decimal digits
    // within the kind's range, false for anything else.
    static bool ParseResId(int nKind, const QString& strText, quint64& ulValue);

    // The records as last saved (tests).
    const CChnlOrderInfo& ChnlInfo() const { return m_oChnlInfo; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadResInfo();
    bool IsChnlResIdExist(quint64 ulResId) const;
    bool IsWallResIdExist(quint64 ulResId) const;
    bool IsPatrolResIdExist(quint64 ulResId) const;
    void ShowNotice(PopMsg::Kind nKind, const QString& strText);

    int m_nKind = kKindChannel;
    CChnlOrderInfo m_oChnlInfo;
    CVideoWallInfo m_oWallInfo;
    CPatrolBean m_oPatrolInfo;
    QList<CChnlOrderInfo> m_lstChnlInfo;
    QList<CVideoWallInfo> m_lstWallInfo;
    QList<CPatrolBean> m_lstPatrolInfo;

    QLabel* m_pLabel = nullptr;
    QLabel* m_pLabelStream = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pIdEdit = nullptr;
    QComboBox* m_pStreamCombo = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
