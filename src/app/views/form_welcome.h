#pragma once
// The greeting shown once, at the first start after installation. It offers the demo project when
// there is one: the dialog then ends with OpenDemo.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TFormWelcome : public QDialog {
    Q_OBJECT
public:
    enum Result { OpenDemo = QDialog::Accepted + 1 };

    TFormWelcome(QWidget* parent, bool demoAvailable);

    QString description() const;
    QString greeting() const;
    static QString greetingText(bool demoAvailable);

private:
    QLabel* lblDescription;
    QPlainTextEdit* memoGreeting;
};
