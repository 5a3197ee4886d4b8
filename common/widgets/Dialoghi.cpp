#include "common/widgets/Dialoghi.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace vk {

namespace {

bool FinestraInVista(const QWidget* w) {
    if (!w || !w->isVisible() || w->isMinimized()) return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::SplashScreen;
}

}  // namespace

QWidget* GenitoreInVista(QWidget* genitore) {
    if (genitore && FinestraInVista(genitore->window())) return genitore;
    if (QWidget* a = QApplication::activeWindow(); FinestraInVista(a)) return a;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (FinestraInVista(w)) return w;
    return nullptr;
}

void EntroLoSchermo(QDialog& d) {
    const QWidget* sopra = d.parentWidget() ? d.parentWidget()->window() : nullptr;
    const QScreen* s = sopra ? sopra->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // The frame is not known before the window manager adds it: Qt's own
    // guess when it centres a dialog, a title bar of 40 and borders of 10.
    const QSize libero = s->availableGeometry().size() - QSize(2 * 10, 40 + 10);
    d.setMinimumSize(d.minimumSizeHint().boundedTo(libero));
    d.resize(d.size().boundedTo(libero));
}

}  // namespace vk
