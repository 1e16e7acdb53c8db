#pragma once
// A light rectangular frame whose top edge runs through the middle of an
// icon chosen by the panel's kind (1 messaging, 2 dealer account, 3 hotline,
// 4 technical support; any other kind: no icon).

#include <QString>
#include <QWidget>

class CustomDraw : public QWidget
{
    Q_OBJECT
public:
    explicit CustomDraw(QWidget* parent = nullptr);

    int GetKind() const { return m_nKind; }
    void SetKind(int nKind);
    static QString IconOf(int nKind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nKind = 0;
};
