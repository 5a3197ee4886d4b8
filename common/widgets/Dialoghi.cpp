#include "common/widgets/Dialoghi.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace vk {

namespace {

// What a window manager adds before it says so: Qt's own guess.
constexpr int Bordo = 10, Titolo = 40;

bool FinestraInVista(const QWidget* w) {
    if (!w || !w->isVisible() || w->isMinimized()) return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::SplashScreen;
}

QRect AreaLibera(const QDialog& d) {
    const QWidget* sopra = d.parentWidget() ? d.parentWidget()->window() : nullptr;
    const QScreen* s = sopra ? sopra->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// Places the dialog once it has its size, which a message box takes only in
// its own show event, and before its window is shown.
class Centratore : public QObject {
public:
    explicit Centratore(QDialog& d) : QObject(&d) { d.installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* d = static_cast<QDialog*>(o);
        d->removeEventFilter(this);
        QCoreApplication::sendEvent(d, e);
        const QRect libero = AreaLibera(*d);
        const QWidget* sopra = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        QRect r(QPoint(), d->size());
        r.moveCenter(FinestraInVista(sopra) ? sopra->frameGeometry().center() : libero.center());
        if (!libero.isEmpty()) {
            r.moveLeft(std::max(libero.left() + Bordo, std::min(r.left(), libero.right() - Bordo - r.width())));
            r.moveTop(std::max(libero.top() + Titolo, std::min(r.top(), libero.bottom() - Bordo - r.height())));
        }
        d->move(r.topLeft());
        deleteLater();
        return true;
    }
};

// A window manager cuts a title its title bar has no room for beside its
// buttons, and Qt sizes a short message for little more than the title: it
// is made wide enough for its title and the buttons of a title bar.
void LargoPerIlTitolo(QMessageBox& m) {
    auto* griglia = qobject_cast<QGridLayout*>(m.layout());
    if (!griglia) return;
    QFont f = m.font();
    f.setBold(true);
    const int l = QFontMetrics(f).horizontalAdvance(m.windowTitle()) + 4 * Titolo;
    griglia->addItem(new QSpacerItem(l, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), griglia->rowCount(), 0, 1,
                     griglia->columnCount());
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
    const QRect libero = AreaLibera(d);
    if (libero.isEmpty()) return;
    const QSize massimo = libero.size() - QSize(2 * Bordo, Titolo + Bordo);
    d.setMinimumSize(d.minimumSizeHint().boundedTo(massimo));
    d.resize(d.size().boundedTo(massimo));
}

void AlCentro(QDialog& d) { new Centratore(d); }

void Avvertimento(QWidget* genitore, const QString& titolo, const QString& testo) {
    QMessageBox m(QMessageBox::Warning, titolo, testo, QMessageBox::Ok, GenitoreInVista(genitore));
    AlCentro(m);
    m.exec();
}

bool SostituireIlFile(QWidget* genitore, const QString& titolo, const QString& nome) {
    QMessageBox m(QMessageBox::Warning, titolo,
                  QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(nome),
                  QMessageBox::Yes | QMessageBox::No, GenitoreInVista(genitore));
    m.setTextFormat(Qt::PlainText);  // a file name may hold what looks like a tag
    m.setDefaultButton(QMessageBox::No);
    LargoPerIlTitolo(m);
    AlCentro(m);
    return m.exec() == QMessageBox::Yes;
}

}  // namespace vk
