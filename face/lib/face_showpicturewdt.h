#pragma once
// A face shown as a picture card. Member cards: the 154 x 186 portrait,
// the name and ID number under it, an optional check box and optional Edit
// and Delete buttons. Record cards: a row of snapshots with text lines and
// labelled rows below them, the tile sized to its content.

#include "svc/face/beans_face.h"
#include "widgets/pictures/pictablewidget.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

class CustomLabel;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class FaceShowPictrueWdt : public PicTableTile
{
    Q_OBJECT
public:
    enum { TILE_WIDTH = 174, TILE_HEIGHT = 246, PIC_WIDTH = 154, PIC_HEIGHT = 186 };

    FaceShowPictrueWdt(COMMON_ID id, bool bCheckable, bool bEditable, int nShowType, QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    void SetPixmap(const QPixmap& pix);
    // Turns the tile into a record card.
    void SetPictures(const QList<QPixmap>& lstPics, const QStringList& lstLines, const QSize& szPic);
    // The matched member's name with the similarity, whole, on its own row.
    void SetMatch(const QString& strName, int nSimilarity);
    void SetIdNo(const QString& strValue);
    void SetAlarmSource(const QString& strValue);
    void SetTime(const QString& strValue);
    // A member card's refusal: the reason over the foot of the picture
    // (none when empty).
    void SetRefusal(const QString& strReason);
    QLabel* RefusalLabel() const { return m_pLabRefusal; }
    void SetPicFile(const CPicFile& pic) { m_oPicFile = pic; }
    const CPicFile& PicFile() const { return m_oPicFile; }
    int ShowType() const { return m_nShowType; }

    COMMON_ID GetId() const override { return m_lId; }
    bool IsChecked() const override;
    void SetChecked(bool bChecked) override;
    void SetSelected(bool bSelected) override;

    // The picture a member card shows: the member's picture (or the
    // load-failed one) at 154 x 186, with the arm mark when in use.
    static QPixmap MemberPixmap(const CFaceInfo& face);

    QLabel* NameLabel() const { return m_pLabName; }
    QLabel* IdLabel() const { return m_pLabId; }
    QLabel* PicLabel() const;
    QPushButton* EditButton() const { return m_pBtnEdit; }
    QPushButton* DelButton() const { return m_pBtnDel; }
    QCheckBox* CheckBox() const { return m_pCheck; }

public slots:
    void slot_OnFaceInfoEdit(CFaceInfo& face);

signals:
    void sig_selFace(COMMON_ID id);
    void sig_editFaceInfo(COMMON_ID id);
    void sig_delFaceShowPictrue(COMMON_ID id);
    void checkStateChanged();

private slots:
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void AddInfoRow(int nRow, const QString& strCaption, const QString& strValue);

    QFrame* m_pPicFrame = nullptr;
    QFrame* m_pFrame2 = nullptr;
    QHBoxLayout* m_pPicRow = nullptr;
    QVBoxLayout* m_pLines = nullptr;
    CustomLabel* m_pLabPic = nullptr;
    QLabel* m_pLabName = nullptr;
    QLabel* m_pLabId = nullptr;
    QLabel* m_pLabRefusal = nullptr;
    QPushButton* m_pBtnEdit = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    QCheckBox* m_pCheck = nullptr;
    QGridLayout* m_pInfoGrid = nullptr;
    COMMON_ID m_lId = 0;
    int m_nShowType = 0;
    CPicFile m_oPicFile;
};
