#pragma once
// One alarm level's check box: the level's text and a square in its colour.

#include <QWidget>

class CustomCheck;
class QFrame;

class AlarmLevelCheck : public QWidget
{
    Q_OBJECT
public:
    AlarmLevelCheck(int nLevel, QWidget* parent = nullptr);

    void setChecked(bool bChecked);
    bool isChecked() const;
    int GetLevel() const { return m_nLevel; }
    CustomCheck* Check() const { return m_pCheck; }

signals:
    // The operator clicked the box (not emitted by setChecked).
    void clicked();

private:
    int m_nLevel = 0;
    CustomCheck* m_pCheck = nullptr;
    QFrame* m_pFrame = nullptr;
};
