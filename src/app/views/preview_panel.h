#pragma once
// The preview beside the editors: a title line over a web view showing the selected topic as it
// is being written. A new version of the same topic keeps the reader's place, and the part being
// edited comes into view when it is out of sight; another topic starts at its top. Links to
// "#docN" ask for topic N instead of moving the page.

#include "app/views/html_view.h"

#include <QWidget>
#include <memory>

class QLabel;

class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    PreviewPanel(QWidget* parent, const HtmlViewFactory& makeView, UrlOpener openExternal);
    ~PreviewPanel() override;

    // Shows the topic with the id; the body is wrapped in the viewer page. With a new version of
    // the same topic, the part made from editedLine of its text (0: none) comes into view if it
    // is out of sight.
    void showTopic(int id, const QString& title, const QString& body, int editedLine = 0);
    // Brings the part made from the line into view if it is out of sight.
    void revealSourceLine(int line) { FView->revealSourceLine(line); }
    void clear();

    int topicId() const { return FTopicId; }
    QString title() const;
    HtmlView* view() const { return FView.get(); }

    // The topic id a link into the page names ("doc12" names 12); 0 for any other name.
    static int topicIdOfLink(const QString& name);

signals:
    void topicLinkActivated(int id);

private:
    QLabel* FTitle;
    std::unique_ptr<HtmlView> FView;
    QStringList FCss;
    int FTopicId = 0;
};
