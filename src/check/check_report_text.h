#pragma once
// The words a check report is shown in, shared by the command line's text report and the
// program's dialog so both say the same:
//
//   German: 12 topics, 3 untranslated, 1 outdated      (a language's heading)
//   English (source): 12 topics                        (the source language's heading)
//   error / warning                                    (a severity)
//   #doc7 "Getting started"                            (the topic a problem belongs to)
//   1 error, 2 warnings                                (the totals)

#include "check/project_check.h"

#include <QHash>
#include <QString>

QString checkSeverityName(CheckSeverity severity);
// The language's title from the built-in table, "Language N" for an id it does not know.
QString checkLanguageTitle(int idLanguage);
QString checkLanguageHeading(const LanguageCheck& language);
QString checkTopicName(int item, const QString& title);
// The title of every content row by id, to name the topics of the problems.
QHash<int, QString> checkTopicTitles(const ProjectRows& rows);
QString checkTotals(const CheckReport& report);
