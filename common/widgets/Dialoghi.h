#pragma once
// Where the program's messages and dialogs open: where the user is looking,
// whole on the screen.
class QDialog;
class QWidget;

namespace vk {

// The parent a message or dialog opens over: `genitore` once its window is
// on screen, else the window that is (the splash during the start), else
// none, which centres it on the screen.
QWidget* GenitoreInVista(QWidget* genitore);

// Shrinks a dialog, frame included, to the free area of its screen.
void EntroLoSchermo(QDialog& d);

}  // namespace vk
