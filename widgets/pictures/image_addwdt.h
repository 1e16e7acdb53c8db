#pragma once
// A row of up to six picture tiles with an add tile at its end. One picture
// is the major one (double click); a tile's close button shows under the
// pointer. Pictures are kept as their encoded bytes.

#include "svc/core/beans_core.h"

#include <QLabel>
#include <QList>
#include <QVariant>
#include <QWidget>

class MapPicAdd;
class QFrame;
class QHBoxLayout;
class QPushButton;

class CloseBtnLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CloseBtnLabel(QWidget* parent = nullptr);

    void SetData(const QByteArray& data) { m_vData = data; }
    void GetData(QByteArray& data) const { data = m_vData.toByteArray(); }
    void SetCloseEnabled(bool bEnabled) { m_bCloseEnabled = bEnabled; }
    void SetDoubleClickEnabled(bool bEnabled) { m_bDoubleClickEnabled = bEnabled; }
    bool IsCloseEnabled() const { return m_bCloseEnabled; }
    bool IsDoubleClickEnabled() const { return m_bDoubleClickEnabled; }
    QPushButton* CloseButton() const { return m_pBtnClose; }

signals:
    void sig_close(CloseBtnLabel* pLabel);
    void sig_doubleclicked(CloseBtnLabel* pLabel);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void OnBtnCloseClicked();

private:
    QPushButton* m_pBtnClose = nullptr;
    QVariant m_vData;
    bool m_bCloseEnabled = true;
    bool m_bDoubleClickEnabled = true;
};

class ImageAddWdt : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxPictures = 6,
        kMaxFileBytes = 524288,
        kTileWidth = 100,
        kTileHeight = 123
    };
    explicit ImageAddWdt(QWidget* parent = nullptr);
    ~ImageAddWdt() override;

    // The pictures in row order; majorIndex is left alone when none is major.
    void GetPictures(QList<CPicFile>& pictures, int& majorIndex) const;
    // Appends tiles (owners clear first); the one at majorIndex becomes major.
    void SetPictures(const QList<CPicFile>& pictures, int majorIndex);
    void ClearPictures();
    // No adding, removing or double-clicking until ClearPictures.
    void SetReadOnly();

    int PictureCount() const;
    CloseBtnLabel* Tile(int index) const;
    CloseBtnLabel* MajorTile() const { return m_pMajor; }
    MapPicAdd* AddTile() const { return m_pAddTile; }

signals:
    void sig_setmajorpic(QByteArray data);
    void sig_remove_majorpic();

public slots:
    void OnAddImageClicked();
    void OnRemovePic(CloseBtnLabel* pLabel);
    void OnDoubleClickPic(CloseBtnLabel* pLabel);

private:
    // With strFile, a refusal's notice names the file.
    CloseBtnLabel* AddPicture(const QByteArray& data, const QString& strFile = QString());
    static QString RefusedText(const QString& strFile, const QString& strReason);
    void SelectMajor(int index);
    void CreateAddTile(int index);

    QFrame* m_pFrame = nullptr;
    QHBoxLayout* m_pPicLayout = nullptr;
    MapPicAdd* m_pAddTile = nullptr;
    CloseBtnLabel* m_pMajor = nullptr;
};
