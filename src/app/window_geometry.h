#pragma once
// Lets the settings remember a window's place and outer size under the window's class name.
// The window is not owned.

#include "settings/engine_options.h"

class QWidget;

class WindowGeometry : public RememberedWindow {
public:
    WindowGeometry(QWidget& window, QString className) : FWindow(window), FClassName(std::move(className)) {}

    QString className() const override { return FClassName; }
    int left() const override;
    int top() const override;
    int outerWidth() const override;
    int outerHeight() const override;
    void setLeft(int value) override;
    void setTop(int value) override;
    void setOuterWidth(int value) override;
    void setOuterHeight(int value) override;

private:
    QWidget& FWindow;
    QString FClassName;
};
