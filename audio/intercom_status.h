#pragma once
// The status line of the two-way audio tab: the channel's name and what runs.

#include <QWidget>

class QLabel;

class IntercomStatus : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomStatus(QWidget* parent = nullptr);

    QLabel* lblName = nullptr;
    QLabel* lblStatus = nullptr;
};
