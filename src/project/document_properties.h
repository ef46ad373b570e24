#pragma once
// The properties of a new project, carried from the new-document dialog (or the command line) to
// the creation of the project file.

#include <QString>
#include <vector>

class TDocumentProperties {
public:
    const QString& DocumentTitle() const { return FDocumentTitle; }
    void setDocumentTitle(const QString& value) { FDocumentTitle = value; }
    const QString& DocumentDescription() const { return FDocumentDescription; }
    void setDocumentDescription(const QString& value) { FDocumentDescription = value; }
    const QString& Copyright() const { return FCopyright; }
    void setCopyright(const QString& value) { FCopyright = value; }
    // Nothing fills it: every new project starts with an empty project URL.
    const QString& ProjectURL() const { return FProjectURL; }
    int DefaultLanguageID() const { return FDefaultLanguageID; }
    void setDefaultLanguageID(int value) { FDefaultLanguageID = value; }
    const QString& Filename() const { return FFilename; }
    void setFilename(const QString& value) { FFilename = value; }

private:
    QString FDocumentTitle;
    QString FDocumentDescription;
    QString FCopyright;
    QString FProjectURL;
    int FDefaultLanguageID = 0;
    QString FFilename;
};

enum class DocumentField { Title, Description, DefaultLanguage, Filename };

struct DocumentPropertyProblem {
    DocumentField field;
    QString message;
};

// Every field a new project lacks, in the order title, description, default language, file name
// ("Empty title.", "Empty description.", "No default language.", "Empty filename."), so the user
// learns them all at once. Empty when nothing is missing.
std::vector<DocumentPropertyProblem> documentPropertiesProblems(const QString& title,
                                                                const QString& description,
                                                                bool languageChosen, const QString& filename);
