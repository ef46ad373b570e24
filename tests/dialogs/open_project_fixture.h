#pragma once
// A sample project made by the code itself and opened in a headless content session, for the
// dialogs that work on an open project.

#include "app/gui_test_support.h"
#include "content/content_session.h"
#include "project/document_properties.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class OpenProjectTest : public ::testing::Test, public WithApplication {
protected:
    OpenProjectTest() {
        TDocumentProperties properties;
        properties.setDocumentTitle(QStringLiteral("Guide"));
        properties.setDocumentDescription(QStringLiteral("How to"));
        properties.setDefaultLanguageID(220);
        properties.setFilename(folder.filePath(QStringLiteral("guide.lwdoc")));
        EXPECT_TRUE(ProjectFile(nullptr).createDocument(properties));
        EXPECT_TRUE(session.openDocument(properties.Filename()));
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ContentSession session{nullptr};
};
