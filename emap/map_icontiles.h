#pragma once
// Tiles of the icon library: the add tile (an add-picture tile without
// text, drawn by the style sheet as "frameIcon") and one icon at 24 x 24
// in a thin frame with its default mark and hover and selected looks.

#include "widgets/pictures/mappicadd.h"

#include <QWidget>

class QFrame;
class QLabel;

class MapIconAdd : public MapPicAdd
{
    Q_OBJECT
public:
    explicit MapIconAdd(QWidget* parent = nullptr);
};

class MapIconItem : public QWidget
{
    Q_OBJECT
public:
    MapIconItem(QWidget* parent, const QString& strPath, bool bDefault);

    void SetDefault(bool bDefault);
    bool IsDefault() const { return m_bDefault; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

    QLabel* DefaultMark() const { return m_pDefaultMark; }
    QLabel* PictureLabel() const { return m_pLabel; }
    QString Path() const { return m_strPath; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bHover = false;
    bool m_bSelected = false;
    bool m_bDefault = false;
    QLabel* m_pDefaultMark = nullptr;
    QString m_strPath;
    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
};
