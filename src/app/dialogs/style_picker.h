#pragma once
// The row of colour style pictures in the export dialog. It draws the pictures and the frame
// behind the chosen one itself, so an application style sheet that paints every widget's
// background cannot hide the frame. A click or the arrow keys (Home and End too) choose; with
// the focus a second frame in the palette's highlight colour shows where the keys act.

#include <QPixmap>
#include <QWidget>
#include <vector>

class StylePicker : public QWidget {
    Q_OBJECT
public:
    explicit StylePicker(QWidget* parent = nullptr);

    // Adds a style at the end of the row; the picture is scaled to the row's picture size.
    void addStyle(int idStyle, const QString& title, const QPixmap& picture);
    int styleCount() const { return static_cast<int>(FStyles.size()); }
    // The chosen style's id; 0 before any is chosen.
    int currentStyle() const { return FCurrent >= 0 ? FStyles[static_cast<size_t>(FCurrent)].id : 0; }
    // Chooses the style of that id; an id not in the row changes nothing.
    void setCurrentStyle(int idStyle);
    // Where the style's picture is drawn; empty for an id not in the row.
    QRect pictureRect(int idStyle) const;
    // Where the frame behind the chosen picture is drawn.
    QRect markerRect() const;
    const QPixmap& picture(int idStyle) const;

    QSize sizeHint() const override;

signals:
    // After a click or a key chose another style.
    void styleChosen(int idStyle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Style {
        int id;
        QString title;
        QPixmap picture;
    };
    QRect cellRect(int index) const;
    void choose(int index);

    std::vector<Style> FStyles;
    int FCurrent = -1;
};
