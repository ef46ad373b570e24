#pragma once
// The panel the main window shows while no project is open: a band with the program's icon,
// name and version, buttons for the first steps, the welcome page and a strip with the home page.
// Buttons follow the caption and enabled state of the command they run (not owned).

#include "app/views/html_view.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    // actions: New, Open, Open demo, About, Help, Video tutorial, Visit Homepage.
    WelcomePanel(QWidget* parent, const QList<QAction*>& actions, std::unique_ptr<HtmlView> welcomeView);

    HtmlView* wbWelcome() const { return FWelcomeView.get(); }
    QPushButton* button(int index) const { return FButtons.value(index); }
    QLabel* homepageLabel() const { return lblBottomHomepageLink; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeButtons();

    std::unique_ptr<HtmlView> FWelcomeView;
    QWidget* FButtonsPanel;
    QList<QPushButton*> FButtons;
    QLabel* lblBottomHomepageLink;
    QAction* FHomepage;
};
