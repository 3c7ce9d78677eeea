// Answers the next modal QFileDialog from the event loop that runs it, the
// way a user would: by choosing a path and pressing the default button, or,
// for an empty choice, by cancelling. A static QFileDialog call blocks the
// test in its own loop, so the answer is armed before the click that opens
// the dialog. It records what the dialog looked like when it was answered.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KwcTest {

// The state of the modal file dialog when it was answered.
struct SeenDialog
{
    bool found = false;
    QWidget* parent = nullptr;
    bool modal = false;
    QString title;
    QString directory;
    QStringList nameFilters;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::Options options;
};

class FileDialogAnswerer : public QObject
{
public:
    // Answers the next dialog that turns up within about a second.
    void arm(const QString& strChoice);
    // The dialog last answered; found is false until one was.
    const SeenDialog& seen() const { return m_seen; }

private:
    void answer();

    QString m_strChoice;
    int m_nTries = 0;
    SeenDialog m_seen;
};

} // namespace KwcTest
