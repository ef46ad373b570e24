/*
 * Maps a remembered window's position and outer size, frame included, onto a QWidget.
 */
#include "app/window_geometry.h"

#include <QWidget>

int WindowGeometry::left() const {
    return FWindow.x();
}

int WindowGeometry::top() const {
    return FWindow.y();
}

int WindowGeometry::outerWidth() const {
    return FWindow.frameGeometry().width();
}

int WindowGeometry::outerHeight() const {
    return FWindow.frameGeometry().height();
}

void WindowGeometry::setLeft(int value) {
    FWindow.move(value, FWindow.y());
}

void WindowGeometry::setTop(int value) {
    FWindow.move(FWindow.x(), value);
}

void WindowGeometry::setOuterWidth(int value) {
    // The frame is the difference between outer and client size; e.g. 816 over a client of 800
    // leaves 16, so setOuterWidth(1000) resizes the client to 984.
    const int frame = FWindow.frameGeometry().width() - FWindow.width();
    FWindow.resize(value - frame, FWindow.height());
}

void WindowGeometry::setOuterHeight(int value) {
    const int frame = FWindow.frameGeometry().height() - FWindow.height();
    FWindow.resize(FWindow.width(), value - frame);
}
