/*
 * Keeps up to capacity projects in the settings as numbered key pairs, a path and a
 * "topic;language;mode" state, with index 0 stored as recent-1. read stops at the first empty
 * path, and write rewrites the slots in order and blanks those left over. Each public method reads
 * the list afresh and writes back any change, comparing paths through canonical so that
 * differently written names of one file count once.
 */
#include "app/recent_projects.h"

#include "settings/engine_options.h"

#include <QFileInfo>

namespace {

QString pathKey(int index) {
    return QStringLiteral("recent-%1").arg(index + 1);
}

QString stateKey(int index) {
    return QStringLiteral("recent-%1-state").arg(index + 1);
}

// The same file however it was named (relative, with "..", through a link).
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; the absolute path stands in then.
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

} // namespace

QList<RememberedProject> RecentProjects::read() const {
    QList<RememberedProject> projects;
    for (int i = 0; i < capacity; ++i) {
        const QString path = FOptions.readString(pathKey(i), QString());
        if (path.isEmpty())
            break;
        RememberedProject project{path};
        // "topic;language;translator mode"; a damaged value leaves the defaults.
        const QStringList state = FOptions.readString(stateKey(i), QString()).split(QLatin1Char(';'));
        // "12;3;1" gives topic 12, language 3 and translator mode on; "12;3" keeps the defaults,
        // and text that is not a number reads as 0.
        if (state.size() == 3) {
            project.topic = state[0].toInt();
            project.translationLanguage = state[1].toInt();
            project.translatorMode = state[2] == QLatin1String("1");
        }
        projects << project;
    }
    return projects;
}

void RecentProjects::write(const QList<RememberedProject>& projects) {
    for (int i = 0; i < capacity; ++i) {
        const bool used = i < projects.size();
        // Slots beyond the new list that still hold a path are blanked so that read stops at the
        // new end; the first slot that is empty on both sides ends the loop.
        if (!used && FOptions.readString(pathKey(i), QString()).isEmpty())
            break;
        FOptions.saveString(pathKey(i), used ? projects[i].path : QString());
        FOptions.saveString(stateKey(i), used ? QStringLiteral("%1;%2;%3")
                                                    .arg(projects[i].topic)
                                                    .arg(projects[i].translationLanguage)
                                                    .arg(projects[i].translatorMode ? 1 : 0)
                                              : QString());
    }
}

QList<RememberedProject> RecentProjects::entries() {
    const QList<RememberedProject> stored = read();
    QList<RememberedProject> existing;
    for (const RememberedProject& project : stored)
        if (QFileInfo(project.path).isFile())
            existing << project;
    // The settings are written only when a file was dropped.
    if (existing.size() != stored.size())
        write(existing);
    return existing;
}

std::optional<RememberedProject> RecentProjects::find(const QString& path) const {
    const QString wanted = canonical(path);
    for (const RememberedProject& project : read())
        if (canonical(project.path) == wanted)
            return project;
    return std::nullopt;
}

void RecentProjects::remember(const RememberedProject& project) {
    QList<RememberedProject> projects = read();
    const QString wanted = canonical(project.path);
    // Any entry for the same file is removed first, so the file is listed once; the stored path is
    // the canonical one.
    projects.removeIf([&wanted](const RememberedProject& entry) { return canonical(entry.path) == wanted; });
    RememberedProject first = project;
    first.path = wanted;
    projects.prepend(first);
    // mid caps the list at capacity: the eleventh and oldest entry is forgotten.
    write(projects.mid(0, capacity));
}
