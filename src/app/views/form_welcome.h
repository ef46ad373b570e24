#pragma once
// The greeting shown once, at the first start after installation.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TFormWelcome : public QDialog {
    Q_OBJECT
public:
    explicit TFormWelcome(QWidget* parent);

    QString description() const;
    QString greeting() const;
    static QString greetingText();

private:
    QLabel* lblDescription;
    QPlainTextEdit* memoGreeting;
};
