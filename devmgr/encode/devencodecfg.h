#pragma once
// The encoder channel dialog: image settings (written at once), the main,
// sub and third stream (written by "Save") and the OSD areas over a live
// preview (written at once) of one channel at a time. Opened for a device
// (a channel choice for recorders) or for a wall channel (OSD only).
// Every channel is addressed by its whole 64-bit id.

#include "framework/popmsg.h"
#include "svc/device/beans_device.h"
#include "svc/encode/beans_encode.h"

#include <QDialog>
#include <QList>
#include <QPoint>

namespace Ui {
class CDevEncodeCfg;
}
class QComboBox;
class QGroupBox;
class QSlider;
class QWidget;
class CustomEdit;
class TableRowDataOsd;

class CDevEncodeCfg : public QDialog
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    void SetDevice(const CDeviceBean& device);
    void SetWallChannel(CChannelBean channel);

    // 0 when the logged-in user may configure the channel (device
    // management right and the channel's configuration flag 0x8000),
    // otherwise 2026. Both openers check it.
    static int CheckOperate(const CChannelBean& channel);

    int LoadImageInfo();
    int LoadEncodeInfo();
    void SaveEncodeInfo();
    int LoadOsdInfo();

    // For tests and hosts that look inside.
    Ui::CDevEncodeCfg* Form() const { return ui; }
    CHN_ID ChnId() const { return m_nChnId; }
    CHN_ID OsdChnId() const { return m_nOsdChnId; }
    const tagVideoStreamInfoList& StreamList() const { return m_stStreamList; }
    const tagOsdContent& OsdContent() const { return m_stOsdContent; }
    const CImageBean& Image() const { return m_stImage; }
    TableRowDataOsd* OsdRow(int n) const { return n >= 0 && n < 8 ? m_pOsdRows[n] : nullptr; }
    bool IsEncodeLoaded() const { return m_bEncodeLoaded != 0; }
    bool IsOsdLoaded() const { return m_bOsdLoaded != 0; }
    quint32 BaseBitRate(int nStream) const { return nStream >= 0 && nStream < 3 ? m_nBaseBitRate[nStream] : 0; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void closeWdtSlot();
    void brightReleaseSlot();
    void brightPressSlot();
    void brightChangedSlot();
    void saturationReleaseSlot();
    void saturationPressSlot();
    void saturationChangedSlot();
    void contrastReleaseSlot();
    void contrastPressSlot();
    void contrastChangedSlot();
    void sharpReleaseSlot();
    void sharpPressSlot();
    void sharpChangedSlot();
    void denoise2DReleaseSlot();
    void denoise2DPressSlot();
    void denoise2DChangedSlot();
    void denoise3DReleaseSlot();
    void denoise3DPressSlot();
    void denoise3DChangedSlot();
    void mirrorChangedSlot();
    void encFmt_1_ChangedSlot();
    void encMode_1_ChangedSlot();
    void resolution_1_ChangedSlot();
    void frameRate_1_ChangedSlot();
    void qpackSet_1_ChangedSlot();
    void resetMainbyteByOtherparameter();
    void encFmt_2_ChangedSlot();
    void encMode_2_ChangedSlot();
    void resolution_2_ChangedSlot();
    void frameRate_2_ChangedSlot();
    void qpackSet_2_ChangedSlot();
    void resetSubbyteByOtherparameter();
    void encFmt_3_ChangedSlot();
    void encMode_3_ChangedSlot();
    void resolution_3_ChangedSlot();
    void frameRate_3_ChangedSlot();
    void qpackSet_3_ChangedSlot();
    void resetThirdbyteByOtherparameter();
    void onSubStateChanged(bool checked);
    void onThirdStateChanged(bool checked);
    void OnChannelChanged(int);
    void on_oEncodeCfgBtn_clicked();
    void onAreaChanged(int index);
    void OnCurAreaPosChanged();
    void onShowNameStateChanged();
    void onTimeStateChanged();
    void onPeocountStateChanged();
    void onEditingFinished();
    void OnSelectionAreaChanged();
    void OnCellClicked(int nRow);
    void OnAreaAlignChanged();
    void OnAreaPosChanged(ulong index, QPoint pos);
    void OnTabIndexChanged(int);
    void onContentChanged();
    void onStyleChanged();

private:
    // The controls of one stream (0 main, 1 sub, 2 third).
    struct StreamCtrls
    {
        QGroupBox* group;
        QComboBox* format;
        QComboBox* resolution;
        QComboBox* frameRate;
        CustomEdit* bitRate;
        QComboBox* mode;
        QSlider* quality;
        CustomEdit* iFrame;
        QComboBox* gop;
        QSlider* smoothing;
        QWidget* qpackLabel;
        QComboBox* qpack;
        QList<QWidget*> qpackHidden;
    };
    StreamCtrls Stream(int n) const;

    void InitMirrorCombo();
    int SaveImageInfo();
    void ShowImage();
    void ConnectImageSlots();
    void InitChannelCombo();
    void TakeChannel(const CChannelBean& channel);
    void DisconnectSlots();
    void DisconnectStreamSlots();

    void InitEncodeForm();
    void InitFrameRate(int n, int max);
    void InitMainFrameRate(int max) { InitFrameRate(0, max); }
    void InitSubFrameRate(int max) { InitFrameRate(1, max); }
    void InitThirdFrameRate(int max) { InitFrameRate(2, max); }
    void InitBitRateTypes();
    static int ConvertQuality(int value) { return 10 - value; }
    void FormatRule(int n);
    void ModeRule(int n);
    void QpackRule(int n);
    void ResetBitRate(int n);
    void GetEncodeInfoFromForm();

    bool IsFreeLayout() const;
    void SetOsdFormVisible(int bVisible);
    void InitOsdForm();
    bool IsAreaRepeated(int index) const;
    void FillOsdRows();
    void RefreshOsdPreview();
    int OsdRowCount() const;
    void ConnectOsdForm(bool bConnect);
    // After a failed write: the device's record again.
    void ReloadOsdRecords();

    static void Notice(PopMsg::Kind nKind, const QString& strText);

    Ui::CDevEncodeCfg* ui = nullptr;
    CHN_ID m_nChnId = 0;
    CHN_ID m_nOsdChnId = 0;
    CImageBean m_stImage;
    tagVideoStreamInfoList m_stStreamList;
    tagVideoCapabilityInfo m_stVideoCap;
    tagOsdContent m_stOsdContent;
    tagOsdContentStyle m_stOsdStyle;
    tagOsdCapabilities m_stOsdCap;
    TableRowDataOsd* m_pOsdRows[8] = {};
    QPoint m_ptOsdPos[8];
    CDeviceBean m_stDevice;
    QList<CChannelBean> m_lstAllChn;
    QList<CChannelBean> m_lstChn;
    int m_nCurArea = -1;
    int m_nMaxFrameRate[3] = {30, 30, 30};
    int m_nMjpegMaxFrameRate[3] = {5, 5, 5};
    int m_bImageLoaded = 0;
    int m_bEncodeLoaded = 0;
    int m_bOsdLoaded = 0;
    int m_bPeopleCount = 0;
    // Bit rate each stream's default starts from where the table has none:
    // as read from the device or as last typed.
    quint32 m_nBaseBitRate[3] = {};
    // The slot each row showed when the table was filled (area * 8 + slot),
    // -1 for none: a content write replaces just these.
    int m_nRowOrigin[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
