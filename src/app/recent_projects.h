#pragma once
// The projects opened last, newest first, and what the author was doing in each (the selected
// topic, the translation language, translator mode), kept in the settings file so that File >
// Recent and the next open take up the work where it was left. Only the listed projects are
// remembered, so the settings stay small. Works on the settings object it is given (not owned).

#include <QString>
#include <QStringList>
#include <optional>

class TEngineOptions;

struct RememberedProject {
    QString path;
    int topic = 0;
    int translationLanguage = 0;
    bool translatorMode = false;
};

class RecentProjects {
public:
    static constexpr int capacity = 10;

    explicit RecentProjects(TEngineOptions& options) : FOptions(options) {}

    // Newest first; files that no longer exist are dropped from the list (and the settings).
    QList<RememberedProject> entries();
    std::optional<RememberedProject> find(const QString& path) const;
    // Puts the project first, with its state; the oldest beyond the capacity is forgotten.
    void remember(const RememberedProject& project);

private:
    QList<RememberedProject> read() const;
    void write(const QList<RememberedProject>& projects);

    TEngineOptions& FOptions;
};
