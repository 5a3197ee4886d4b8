#pragma once
// Where the program's messages and dialogs open: where the user is looking,
// whole on the screen.
#include <QString>

class QDialog;
class QWidget;

namespace vk {

// The parent a message or dialog opens over: `genitore` once its window is
// on screen, else the window that is (the splash during the start), else
// none.
QWidget* GenitoreInVista(QWidget* genitore);

// Shrinks a dialog, with the frame a window manager may add, to the free
// area of its screen.
void EntroLoSchermo(QDialog& d);

// Opens the dialog centred over its parent's window (the screen's free area
// without one) and whole on the screen. Qt's own placement allows for a
// title bar of 40 pixels, twice the common one, and leaves a box above the
// middle.
void AlCentro(QDialog& d);

// A warning with its one button, as QMessageBox::warning, opened so.
void Avvertimento(QWidget* genitore, const QString& titolo, const QString& testo);

// The question Qt's Save dialog asks before it replaces the file `nome`, in
// its words and with its answers (No by default), opened so. True for Yes.
bool SostituireIlFile(QWidget* genitore, const QString& titolo, const QString& nome);

}  // namespace vk
