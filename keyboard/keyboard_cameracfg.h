#pragma once
// "Camera Relation": the keyboard's cameras with their number, name and
// stream. Add picks cameras of the camera groups (Keyboard_Device_Dlg),
// Edit changes one entry's number and stream (KeyboardCamModifyDlg), Delete
// removes the checked entries. Reloads on the keyboard's camera notices
// (lParam3 2), which also come when a channel is renamed or removed.

#include "keyboard/keyboard_model.h"
#include "keyboard/keyboard_tablecfg.h"
#include "svc/netkb/beans_netkb.h"

#include <QHash>
#include <QMap>

class CameraInfoModelEx : public KeyboardModelEx
{
    Q_OBJECT
public:
    CameraInfoModelEx(QAbstractItemView* pView, QList<CNetKBCameraInfo>* pEntries, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    int EntryCount() const override { return m_pEntries->size(); }
    int NumberAt(int nRow) const override { return m_pEntries->at(nRow).nKeyboardNo; }
    // The names of the cameras: one query of the camera groups, a look-up
    // of its own for a camera no group lists.
    void LoadNames() override;
    // The cached name of a camera (empty when unknown).
    QString CameraName(qint64 lCameraId) const { return m_mapName.value(lCameraId); }
    static QString StreamName(int nStream);

protected:
    QVariant TextAt(int nRow, int nColumn) const override;
    void ReorderEntries(const QVector<int>& vecOrder) override;

private:
    QList<CNetKBCameraInfo>* m_pEntries;
    QHash<qint64, QString> m_mapName;
    QMap<int, QString> m_mapStream;
};

class KeyboardCameraCfg : public KeyboardTableCfg
{
    Q_OBJECT
public:
    explicit KeyboardCameraCfg(QWidget* parent = nullptr);
    ~KeyboardCameraCfg() override;

    const QList<CNetKBCameraInfo>& Entries() const { return m_lstEntry; }
    CameraInfoModelEx* CameraModel() const { return m_pCameraModel; }

public slots:
    void modifyCameraIno(CNetKBCameraInfo oInfo);

protected:
    bool Concerns(qint64 lParam3) const override;
    int LoadEntries() override;
    bool RunPicker() override;
    bool ClearsChecksAfterAdd() const override { return false; }
    bool RunEditDialog(int nRow, const QList<int>& lstNumbers) override;
    int SendEdit(int nRow) override;
    int RemoveEntry(int nNumber) override;

private:
    QList<CNetKBCameraInfo> m_lstEntry;
    CNetKBCameraInfo m_oEdited;
    CameraInfoModelEx* m_pCameraModel = nullptr;
};
