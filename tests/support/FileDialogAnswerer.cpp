/*
 * Looks for the dialog from timers, which still fire inside the dialog's own event loop, copies
 * its state into m_seen, then closes it so that the blocked call returns.
 */
#include "FileDialogAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace KwcTest {

void FileDialogAnswerer::arm(const QString& strChoice)
{
    m_strChoice = strChoice;
    m_nTries = 0;
    m_seen = SeenDialog();
    QTimer::singleShot(0, this, [this] { answer(); });
}

void FileDialogAnswerer::answer()
{
    // Null both for no modal widget and for one of another class; either way it looks again. With
    // m_nTries going from 1 to 199 that makes 200 looks, the last about 199 * 5 = 995 ms after the
    // first.
    auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!pDialog) {
        // Shown a little later than the click: look again.
        if (++m_nTries < 200)
            QTimer::singleShot(5, this, [this] { answer(); });
        return;
    }
    // Copied before the dialog closes, as a static call destroys its dialog on return.
    m_seen.found = true;
    m_seen.parent = pDialog->parentWidget();
    m_seen.modal = pDialog->isModal();
    m_seen.title = pDialog->windowTitle();
    m_seen.directory = pDialog->directory().absolutePath();
    m_seen.nameFilters = pDialog->nameFilters();
    m_seen.acceptMode = pDialog->acceptMode();
    m_seen.fileMode = pDialog->fileMode();
    m_seen.options = pDialog->options();
    if (m_strChoice.isEmpty()) {
        pDialog->reject();
        return;
    }
    pDialog->selectFile(m_strChoice);
    // QFileDialog keeps accept() protected; it is QDialog's public slot.
    static_cast<QDialog*>(pDialog)->accept();
}

} // namespace KwcTest
