#pragma once
// "LED Configuration": the modal editor of one virtual LED of a wall. It
// works on a copy of the LED (the working copy) that every control writes
// and the canvas previews at once; the canvas answers its questions through
// signals connected directly (conversions, automatic size, LED counts, area
// check). On OK it checks the input and the wall's LED limits in a fixed
// order and stores the LED itself; it closes only when the service stored it.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <QRect>
#include <QRectF>

class CustomEdit;
class MulitLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class WallLedInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallLedInfo(QWidget* parent = nullptr);
    ~WallLedInfo() override;

    // Fills the dialog for the LED; nScrollCount: LED panes of the canvas
    // that scroll.
    void InitDialog(qint64 lWallId, const CVideoWallLEDBean* pLed, CRXCCapability oCap, int& nWallWidth,
                    int& nWallHeight, int nScrollCount);

    const CVideoWallLEDBean& GetRecord() const { return m_oRecord; }
    const CVideoWallLEDBean& GetWorkingCopy() const { return m_oWork; }
    int GetScrollCount() const { return m_nScrollCount; }

    // The form's controls (object names as the style sheet knows them).
    QComboBox* TypeCombo() const { return m_pCbxLEDShowType; }
    CustomEdit* LeftEdit() const { return m_pLeLeft; }
    CustomEdit* TopEdit() const { return m_pLeTop; }
    CustomEdit* WidthEdit() const { return m_pLeWidth; }
    CustomEdit* HeightEdit() const { return m_pLeHeight; }
    MulitLineEdit* TextEdit() const { return m_pLedTxt; }
    QComboBox* FontCombo() const { return m_pCbxShowMode; }
    QComboBox* SizeCombo() const { return m_pCbxFontSize; }
    QSlider* SizeSlider() const { return m_pHsFontSize; }
    CustomEdit* SizeEdit() const { return m_pLineEdit; }
    QComboBox* SpacingCombo() const { return m_pCbxFontCap; }
    QComboBox* MoveModeCombo() const { return m_pCbxMoveMode; }
    QComboBox* DateCombo() const { return m_pCbxDateType; }
    QCheckBox* PartBox(int nIndex) const;     // Year, Month, Day, Hour, Minute, Second, Week
    QPushButton* OkButton() const { return m_pBtnOK; }

signals:
    void sig_AreaChanged(QRect& oArea);
    void convert_pos_2_pixel(QRectF oArea, QRectF& oPixel);
    void convert_pixel_2_pos(QRectF oPixel, QRectF& oArea);
    void sign_CalcAutoSize(CVideoWallLEDBean& oBean);
    void sign_CheckLedArea(COMMON_ID lLedId, QRectF& oArea, bool& bOk);
    void sign_getDLEDCount(qint32& nScrolling, qint32& nStatic);
    void signalRefreshLedShow(CVideoWallLEDBean oBean);
    void sigGetTimeLedNum(qint32& nCount, COMMON_ID lLedId);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void setMovingSpeedValue(int nValue);
    void setFontSizeValue(int nValue);
    void setLineEditFontSizeValue();
    void OnLineEditFinished();
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnFontSizeChanged(int nIndex);
    void OnMoveModeChanged(int nIndex);
    void slotLEDShowTypeValue(int nIndex);
    void slotTimeFormatChange();
    void slotTimeTypeCheckChange();
    void slotAmPmChange();
    void slotDateFormatChange();
    void slotDisplayStyleChange();
    void slotTextChange();
    void slotFontChange();
    void slotFontCapChange();
    void slotLevelTypeChange();
    void slotVerticalTypeChange();
    void slotTransparentChange();
    // Surplus lines of a pasted text go from the end.
    void LimitLines();

private:
    void BuildForm();
    bool PickColor(int nColor, int& nPicked);
    void UpdateTypeControls();
    void UpdateScrollCount(int nModeIndex);
    void ConnectEditSlots();
    void Refresh();
    void Recompute();
    void Mirror();
    void ApplySizeRule();
    bool IsCustomSize() const;
    int FieldValue(CustomEdit* pEdit) const;
    // Notice of kind 0; false to end the OK handler.
    static bool Refuse(const QString& strText);
    static int Even(int nValue) { return nValue / 2 * 2; }
    static QString ColorStyle(const QString& strColor);
    void SelectData(QComboBox* pCombo, int nData, bool bFirstWhenNone);

    // Form.
    QComboBox* m_pCbxLEDShowType = nullptr;
    CustomEdit* m_pLeLeft = nullptr;
    CustomEdit* m_pLeTop = nullptr;
    CustomEdit* m_pLeWidth = nullptr;
    CustomEdit* m_pLeHeight = nullptr;
    QLabel* m_pLabTimeStyle = nullptr;
    QWidget* m_pWidgetTimeStyle = nullptr;
    QRadioButton* m_pRadio12 = nullptr;
    QRadioButton* m_pRadio24 = nullptr;
    QWidget* m_pWidgetTimeTypecheck = nullptr;
    QCheckBox* m_arrPart[7] = {};
    QCheckBox* m_pCheckAmPm = nullptr;
    QLabel* m_pLabDateStyle = nullptr;
    QComboBox* m_pCbxDateType = nullptr;
    QLabel* m_pLabShowStyle = nullptr;
    QWidget* m_pWidgetShowStyle = nullptr;
    QRadioButton* m_pRadioSingle = nullptr;
    QRadioButton* m_pRadioMulti = nullptr;
    QWidget* m_pWidgetContent = nullptr;
    MulitLineEdit* m_pLedTxt = nullptr;
    QComboBox* m_pCbxShowMode = nullptr;
    QComboBox* m_pCbxFontSize = nullptr;
    QFrame* m_pFrame3 = nullptr;
    QSlider* m_pHsFontSize = nullptr;
    CustomEdit* m_pLineEdit = nullptr;
    QComboBox* m_pCbxFontCap = nullptr;
    QComboBox* m_pCbxLeftRight = nullptr;
    QComboBox* m_pCbxUpDown = nullptr;
    QPushButton* m_pBtnFontColor = nullptr;
    QPushButton* m_pBtnBackColor = nullptr;
    QComboBox* m_pCbxTransparent = nullptr;
    QLabel* m_pLabelMovingSpeed = nullptr;
    QFrame* m_pFrame2 = nullptr;
    QSlider* m_pHsMovingSpeed = nullptr;
    QLabel* m_pLabelMoveSpeedValue = nullptr;
    QLabel* m_pLabelMoveMode = nullptr;
    QComboBox* m_pCbxMoveMode = nullptr;
    QPushButton* m_pBtnOK = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QButtonGroup* m_pTimeGroup = nullptr;
    QButtonGroup* m_pRowGroup = nullptr;

    // State.
    CVideoWallLEDBean m_oRecord;
    CVideoWallLEDBean m_oOpened;    // the LED as opened (counted among the wall's LEDs)
    CVideoWallLEDBean m_oWork;
    qint64 m_lWallId = 0;
    CRXCCapability m_oCap;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
    int m_nScrollCount = 0;
    int m_nLastShownSize = 0;
    int m_nPrevMoveIndex = -1;
};
