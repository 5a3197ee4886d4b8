#include "app/widgets/Avviatore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/widgets/PulsanteVB.h"

namespace vk {

Avviatore::Avviatore(OpzioniAvvio opzioni, QObject* parent) : QObject(parent), opzioni_(std::move(opzioni)) {}

Avviatore::~Avviatore() {
    if (principale_) principale_->removeEventFilter(this);
    delete splash_.data();
}

void Avviatore::avvia() {
    if (splash_ || principale_ || terminato_) return;
    splash_ = new Splash(opzioni_.fonti);
    splash_->installEventFilter(this);
    connect(splash_, &Splash::apriFinestraPrincipale, this, &Avviatore::ApriFinestraPrincipale);
    // A window manager with a task bar may keep a window off it (icewm's),
    // cutting the splash's bottom: in the full-screen state it is given the
    // whole screen, the splash centred in it where the screen is wider.
    const QRect r = splash_->rettangoloSchermo();
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s && r.height() == s->geometry().height() && r.width() <= s->geometry().width()) {
        splash_->copriSchermo(s->geometry());
        splash_->showFullScreen();
    } else {
        splash_->setGeometry(r);
        splash_->show();
    }
}

void Avviatore::ApriFinestraPrincipale() {
    if (principale_ || terminato_ || !opzioni_.caricaPrincipale) return;
    // The load sequence runs here, while the splash is still on screen.
    principale_ = opzioni_.caricaPrincipale();
    if (!principale_) return;
    QWidget* w = principale_.get();
    w->installEventFilter(this);
    if (opzioni_.schermoIntero) {
        // The platform's own full-screen state: a frameless window at the
        // screen's geometry is taken by window managers as one they cannot
        // minimise or switch away from. The screen's geometry as well, for
        // a desktop that grants no full-screen state (none, or twm's).
        if (const QScreen* s = QGuiApplication::primaryScreen()) w->setGeometry(s->geometry());
        w->showFullScreen();
        w->raise();
        w->activateWindow();
    } else {
        w->show();
    }
    // Counted from the moment the main window is shown; it goes with it.
    tmrScaricaSplash_ = new TimerVB(w, IntervalloScaricaSplash);
    connect(tmrScaricaSplash_, &TimerVB::scatto, this, &Avviatore::TmrScaricaSplash_Timer);
    tmrScaricaSplash_->setAbilitato(true);
    emit principaleMostrata();
}

void Avviatore::TmrScaricaSplash_Timer() {
    if (splash_) scaricaSplash();
}

void Avviatore::scaricaSplash() {
    Splash* s = splash_;
    splash_ = nullptr;
    s->removeEventFilter(this);
    s->hide();
    s->deleteLater();
    emit splashScaricata();
}

void Avviatore::termina() {
    if (terminato_) return;
    terminato_ = true;
    if (opzioni_.termina) opzioni_.termina();
    else QCoreApplication::quit();
}

bool Avviatore::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Close) return QObject::eventFilter(o, e);
    if (splash_ && o == splash_.data()) {
        // Before the hand-over the splash is the program: closing it ends
        // it, and its timer goes with it.
        const bool prima = !principale_;
        scaricaSplash();
        if (prima) termina();
    } else if (principale_ && o == principale_.get()) {
        // Nothing else would close the splash: the program ends with the
        // main window, however it is closed.
        if (splash_) scaricaSplash();
        termina();
    }
    return QObject::eventFilter(o, e);
}

}  // namespace vk
