#pragma once
// The network keyboard page: the camera table above the wall table, one
// pixel apart. Each table loads itself and follows its own notices.

#include <QWidget>

class KeyboardCameraCfg;
class KeyboardTKWallCfg;

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
    ~KeyboardWidget() override;

    KeyboardCameraCfg* CameraTable() const { return cameraInfo; }
    KeyboardTKWallCfg* WallTable() const { return ghwallInfo; }

private:
    KeyboardCameraCfg* cameraInfo = nullptr;
    KeyboardTKWallCfg* ghwallInfo = nullptr;
};
