#pragma once
// The about window: name, version, one line on what the program is for and its home page.

#include "app/views/html_view.h"

#include <QDialog>

class QLabel;

class TFormAppAbout : public QDialog {
    Q_OBJECT
public:
    // openUrl opens the home page when its label is clicked.
    TFormAppAbout(QWidget* parent, UrlOpener openUrl);

    QLabel* homepageLabel() const { return lblHomepage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UrlOpener FOpenUrl;
    QLabel* lblHomepage;
};
