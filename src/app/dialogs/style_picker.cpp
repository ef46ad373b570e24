/*
 * Draws a fixed-size row of equal cells, one per style in the order added, each holding a picture
 * cropped to 100 by 120 pixels inside a 5-pixel margin. FCurrent indexes the chosen cell and stays
 * -1 until one is chosen. Clicks, keys and setCurrentStyle all set it, but only choose emits
 * styleChosen, so choosing from code sends no signal. Painting puts the marker behind the chosen
 * cell first and the pictures over it, so the marker shows only in the margin around its picture.
 */
#include "app/dialogs/style_picker.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int pictureWidth = 100;
constexpr int pictureHeight = 120;
// Room around each picture for the frame behind the chosen one.
constexpr int pictureMargin = 5;
const QColor markerColour(0xFF, 0xD6, 0x0F);

} // namespace

StylePicker::StylePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stylePicker"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Style"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StylePicker::addStyle(int idStyle, const QString& title, const QPixmap& picture) {
    FStyles.push_back(
        {idStyle, title,
         picture.scaled(pictureWidth, pictureHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
             .copy(0, 0, pictureWidth, pictureHeight)});
    // The widget's size follows the count: three styles give 3 × 110 = 330 by 130 pixels.
    setFixedSize(sizeHint());
    update();
}

QSize StylePicker::sizeHint() const {
    // An empty row still reserves one cell.
    const int cells = std::max(styleCount(), 1);
    return {cells * (pictureWidth + 2 * pictureMargin), pictureHeight + 2 * pictureMargin};
}

QRect StylePicker::cellRect(int index) const {
    return {index * (pictureWidth + 2 * pictureMargin), 0, pictureWidth + 2 * pictureMargin,
            pictureHeight + 2 * pictureMargin};
}

QRect StylePicker::pictureRect(int idStyle) const {
    for (int index = 0; index < styleCount(); ++index)
        if (FStyles[static_cast<size_t>(index)].id == idStyle)
            return cellRect(index).adjusted(pictureMargin, pictureMargin, -pictureMargin, -pictureMargin);
    return {};
}

QRect StylePicker::markerRect() const {
    // The marker covers the whole cell, margin included, so it frames the picture.
    return FCurrent >= 0 ? cellRect(FCurrent) : QRect();
}

const QPixmap& StylePicker::picture(int idStyle) const {
    // A static empty pixmap keeps the returned reference valid for an id not in the row.
    static const QPixmap none;
    for (const Style& style : FStyles)
        if (style.id == idStyle)
            return style.picture;
    return none;
}

void StylePicker::setCurrentStyle(int idStyle) {
    for (int index = 0; index < styleCount(); ++index)
        if (FStyles[static_cast<size_t>(index)].id == idStyle) {
            // The loop goes on after a match, so with duplicate ids the last matching cell is
            // chosen; no styleChosen is emitted here.
            FCurrent = index;
            update();
        }
}

void StylePicker::choose(int index) {
    // An index past either end is pulled to the nearest cell, so Left on the first cell changes
    // nothing; with nothing chosen yet, Left asks for -2, which becomes 0 and chooses the first
    // style.
    index = std::clamp(index, 0, styleCount() - 1);
    // Choosing the current cell again neither repaints nor emits.
    if (index < 0 || index == FCurrent)
        return;
    FCurrent = index;
    update();
    emit styleChosen(currentStyle());
}

void StylePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (FCurrent >= 0) {
        // The marker is inset by one pixel, and the focus frame sits one pixel further inside with
        // a slightly smaller radius.
        const QRectF marker = QRectF(markerRect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(markerColour);
        painter.drawRoundedRect(marker, 8, 8);
        if (hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
            painter.drawRoundedRect(marker.adjusted(1, 1, -1, -1), 7, 7);
        }
    }
    for (const Style& style : FStyles)
        painter.drawPixmap(pictureRect(style.id), style.picture);
}

void StylePicker::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button chooses; other buttons go to the base class.
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Cells do not overlap, so at most one cell contains the point and choose runs at most once.
    for (int index = 0; index < styleCount(); ++index)
        if (cellRect(index).contains(event->position().toPoint()))
            choose(index);
}

void StylePicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        choose(FCurrent - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        choose(FCurrent + 1);
        break;
    case Qt::Key_Home:
        choose(0);
        break;
    case Qt::Key_End:
        choose(styleCount() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool StylePicker::event(QEvent* event) {
    // Each picture names its style.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int index = 0; index < styleCount(); ++index)
            if (cellRect(index).contains(help->pos()))
                QToolTip::showText(help->globalPos(), FStyles[static_cast<size_t>(index)].title, this);
        // Returning true ends the tooltip event here whether or not the pointer is over a cell.
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}
