#pragma once
// "GH Video Wall Relation": the keyboard's video walls with their number
// and "device-wall" text. Add picks walls of the decoding devices
// (Keyboard_TKWall_Dlg), Edit changes one entry's number
// (KeyboardTKWallModDlg), Delete removes the checked entries. Reloads on the
// keyboard's wall notices (lParam3 128 or 32768).

#include "keyboard/keyboard_model.h"
#include "keyboard/keyboard_tablecfg.h"
#include "svc/netkb/beans_netkb.h"

#include <QHash>

class TKWallInfoModelEx : public KeyboardModelEx
{
    Q_OBJECT
public:
    TKWallInfoModelEx(QAbstractItemView* pView, QList<CNetKBTKWallInfo>* pEntries, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    int EntryCount() const override { return m_pEntries->size(); }
    int NumberAt(int nRow) const override { return m_pEntries->at(nRow).nKeyboardNo; }
    // "device-wall" of every wall: one list of the walls, one look-up per
    // decoding device.
    void LoadNames() override;
    QString WallText(qint64 lWallId) const { return m_mapText.value(lWallId, QStringLiteral("-")); }
    // "device-wall" of one wall, asked from the service.
    static QString ReadWallText(qint64 lWallId);

protected:
    QVariant TextAt(int nRow, int nColumn) const override;
    void ReorderEntries(const QVector<int>& vecOrder) override;

private:
    QList<CNetKBTKWallInfo>* m_pEntries;
    QHash<qint64, QString> m_mapText;
};

class KeyboardTKWallCfg : public KeyboardTableCfg
{
    Q_OBJECT
public:
    explicit KeyboardTKWallCfg(QWidget* parent = nullptr);
    ~KeyboardTKWallCfg() override;

    const QList<CNetKBTKWallInfo>& Entries() const { return m_lstEntry; }
    TKWallInfoModelEx* WallModel() const { return m_pWallModel; }

public slots:
    void modifyTKWallIno(CNetKBTKWallInfo& oInfo);

protected:
    bool Concerns(qint64 lParam3) const override;
    int LoadEntries() override;
    bool RunPicker() override;
    bool ClearsChecksAfterAdd() const override { return true; }
    bool RunEditDialog(int nRow, const QList<int>& lstNumbers) override;
    int SendEdit(int nRow) override;
    int RemoveEntry(int nNumber) override;

private:
    QList<CNetKBTKWallInfo> m_lstEntry;
    CNetKBTKWallInfo m_oEdited;
    TKWallInfoModelEx* m_pWallModel = nullptr;
};
