/*
 * Implements a push button that reports mouse presses, clicks and releases in its own fixed order,
 * keeping the held mouse buttons in premuti_ and a held space key in spazio_, and releasing all of
 * them when focus, visibility or enablement is lost. The caption's wrapping and font are kept in
 * disposizione_ and redone only when text, size or font change, and paintEvent draws them over a
 * bevel from DisegnaSmusso. TimerVB ticks from its own QTimer, or from the OrologioTimer that was
 * set when it was built. PilotaRipetizione connects button signals and such a timer to a
 * RipetizioneAutomatica, bringing the timer back in line after each press, tick and release.
 */
#include "common/widgets/PulsanteVB.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>
#include <QTimer>
#include <utility>

#include "common/RipetizioneAutomatica.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/Etichetta.h"

namespace vk {

namespace {
// Both the main Return key and the keypad Enter key count as Enter.
bool TastoInvio(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }
}  // namespace

PulsanteVB::PulsanteVB(QWidget* parent) : PulsanteVB(QString(), parent) {}

PulsanteVB::PulsanteVB(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Without auto-default, focusing the button in a dialog does not make it the dialog's default
    // button; Enter is handled in keyPressEvent instead.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // grafico_ starts false, so a new button shows the system face colour.
    applicaColore();
}

void PulsanteVB::setColoreSfondo(ColoreVB c) {
    // Returning early on an unchanged value avoids the palette work and a repaint.
    if (c == sfondo_) return;
    sfondo_ = c;
    applicaColore();
}

void PulsanteVB::setGrafico(bool g) {
    if (g == grafico_) return;
    grafico_ = g;
    applicaColore();
}

void PulsanteVB::applicaColore() {
    // Setting the colour the button already shows would still repaint it.
    const QColor c = ColoreQt(grafico_ ? sfondo_ : Colori::FacciaPulsante);
    QPalette p = palette();
    // The early return applies only when Button was set on this palette itself; a matching colour
    // that is merely inherited is still set here, so a later change to the parent's palette does
    // not reach the button.
    if (p.isBrushSet(QPalette::Active, QPalette::Button) && p.color(QPalette::Button) == c) return;
    p.setColor(QPalette::Button, c);
    setPalette(p);
}

void PulsanteVB::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const Qt::MouseButton b = e->button();
    // A press of a button that is already held gives no second mouseDown, so each mouseDown is
    // matched by exactly one mouseUp.
    if (b == Qt::NoButton || premuti_.testFlag(b)) return;
    premuti_ |= b;
    // Only the left button draws the face as pressed; other buttons give signals alone.
    if (b == Qt::LeftButton) setDown(true);
    emit mouseDown(b);
}

void PulsanteVB::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const Qt::MouseButton b = e->button();
    if (!premuti_.testFlag(b)) return;  // its mouse-up was already given
    if (b == Qt::LeftButton) {
        setDown(false);
        // A left release outside the button gives its mouseUp with no clic.
        if (rect().contains(e->position().toPoint())) {
            // A click that hides or disables the button (opening a screen
            // over it) loses the mouse; its mouse-up waits for the click's end.
            QPointer<PulsanteVB> vivo(this);
            // While inClic_ is set, a rilasciaTutti triggered by a clic handler (hide, disable,
            // focus loss) only records perso_ instead of emitting mouse-ups in the middle of the
            // click.
            inClic_ = true;
            perso_ = false;
            emit clic();
            // A clic handler may delete the button; the QPointer is then null, and no member may
            // be touched.
            if (!vivo) return;
            inClic_ = false;
            // rilasciaTutti now gives mouseUp for every held button, b included, so the return
            // keeps b from getting a second one below.
            if (perso_) {
                rilasciaTutti();
                return;
            }
        }
    }
    premuti_.setFlag(b, false);
    emit mouseUp(b);
}

void PulsanteVB::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // Dragging off the button while the left button is held shows it raised, and moving back shows
    // it pressed; no signal is emitted.
    if (premuti_.testFlag(Qt::LeftButton)) setDown(rect().contains(e->position().toPoint()));
}

void PulsanteVB::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Space || TastoInvio(k)) {
        e->accept();
        // Key auto-repeat is ignored, so holding Space or Enter gives one click.
        if (e->isAutoRepeat()) return;
        if (k == Qt::Key_Space) {
            // Space clicks on release, as the mouse does; Enter clicks at once on press.
            spazio_ = true;
            setDown(true);
        } else {
            emit clic();
        }
        return;
    }
    QPushButton::keyPressEvent(e);
}

void PulsanteVB::keyReleaseEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Space || TastoInvio(k)) {
        e->accept();
        // An Enter release, a repeat, or a Space release whose press was cancelled by
        // rilasciaTutti does nothing.
        if (e->isAutoRepeat() || k != Qt::Key_Space || !spazio_) return;
        spazio_ = false;
        // The face stays pressed if the left mouse button is still held.
        setDown(premuti_.testFlag(Qt::LeftButton));
        emit clic();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

void PulsanteVB::rilasciaTutti() {
    spazio_ = false;
    setDown(false);
    // perso_ records whether the loss came during clic(), so mouseReleaseEvent can finish the
    // release once the handler returns.
    perso_ = inClic_;
    if (inClic_) return;
    // premuti_ is cleared before any signal, so a handler that triggers rilasciaTutti again finds
    // nothing left to release.
    const Qt::MouseButtons tenuti = premuti_;
    premuti_ = Qt::NoButton;
    // The loop walks every bit of the mask in ascending order until the shift overflows to 0, so
    // LeftButton (1) gets its mouseUp before RightButton (2) and MiddleButton (4).
    for (unsigned bit = 1; bit != 0; bit <<= 1)
        if (tenuti.toInt() & bit) emit mouseUp(static_cast<Qt::MouseButton>(bit));
}

void PulsanteVB::focusOutEvent(QFocusEvent* e) {
    rilasciaTutti();
    QPushButton::focusOutEvent(e);
}

void PulsanteVB::hideEvent(QHideEvent* e) {
    rilasciaTutti();
    QPushButton::hideEvent(e);
}

void PulsanteVB::changeEvent(QEvent* e) {
    // Only a change to disabled releases the buttons; re-enabling does nothing here.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) rilasciaTutti();
    QPushButton::changeEvent(e);
}

bool PulsanteVB::event(QEvent* e) {
    // An access key (&X in the caption) is a keyboard click.
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled()) {
            // The event is consumed even when the button is disabled, so the shortcut goes no
            // further.
            setFocus(Qt::ShortcutFocusReason);
            emit clic();
        }
        return true;
    }
    return QPushButton::event(e);
}

void DisegnaSmusso(QPainter& p, const QRect& r, const QPalette& pal, bool giu, const QBrush& fondo) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The style draws its lines otherwise on a scaled device and below three
    // pixels a side.
    if (p.device()->devicePixelRatio() != 1 || w < 3 || h < 3) {
        qDrawWinButton(&p, r, pal, giu, &fondo);
        return;
    }
    // Outer edge: top and left, then bottom and right; inner edge the same.
    const QColor c1 = giu ? pal.shadow().color() : pal.light().color();
    const QColor c2 = giu ? pal.light().color() : pal.shadow().color();
    const QColor c3 = giu ? pal.dark().color() : pal.button().color();
    const QColor c4 = giu ? pal.button().color() : pal.dark().color();
    // The top-left lines stop one pixel short, so the bottom and right lines own the corners: with
    // w=10 and h=6, the left column covers 5 pixels and the top row 9, while the bottom row is 10
    // wide and the right column 6 high.
    p.fillRect(QRect(x, y, 1, h - 1), c1);
    p.fillRect(QRect(x, y, w - 1, 1), c1);
    p.fillRect(QRect(x, y + h - 1, w, 1), c2);
    p.fillRect(QRect(x + w - 1, y, 1, h), c2);
    // At 3 or 4 pixels a side only the outer edge fits; at w=4 the fill would be 0 wide.
    if (w <= 4 || h <= 4) return;
    p.fillRect(QRect(x + 1, y + 1, 1, h - 3), c3);
    p.fillRect(QRect(x + 1, y + 1, w - 3, 1), c3);
    p.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), c4);
    p.fillRect(QRect(x + w - 2, y + 1, 1, h - 2), c4);
    // The face fill lies inside both edges; with w=10 and h=6 it is 6×2 at (x+2, y+2).
    p.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), fondo);
}

namespace {

// Centred, with &X shown as an underlined access key.
constexpr int FlagsCaption = Qt::AlignCenter | Qt::TextShowMnemonic;

// The caption's lines at `fm`: a line ends only at a space (Qt's own
// wrapping also breaks after a hyphen). Whether a line fits is asked of Qt's
// layout itself, so the breaks at spaces fall where they always did.
QStringList RigheAgliSpazi(const QString& testo, const QFontMetrics& fm, int larghezza) {
    // The very tall box keeps height from limiting the layout; a height under two line heights
    // means Qt kept the text on one line.
    auto cape = [&](const QString& riga) {
        const QRect r = fm.boundingRect(QRect(0, 0, larghezza, 1 << 20), Qt::TextWordWrap | Qt::TextShowMnemonic, riga);
        return r.height() < 2 * fm.height();
    };
    QStringList righe;
    for (const QString& paragrafo : testo.split(QLatin1Char('\n'))) {
        QString riga;
        for (const QString& parola : paragrafo.split(QLatin1Char(' '))) {
            // The first word of a line is taken even if it alone is too wide, so a long word is
            // never split here.
            if (riga.isEmpty()) riga = parola;
            else if (const QString piu = riga + QLatin1Char(' ') + parola; cape(piu)) riga = piu;
            else righe << std::exchange(riga, parola);
        }
        // An empty paragraph adds an empty line, so blank lines in the caption are kept.
        righe << riga;
    }
    return righe;
}

// Each line too wide broken after its hyphens.
QStringList AiTrattini(const QStringList& righe, const QFontMetrics& fm, int larghezza) {
    QStringList fuori;
    for (const QString& riga : righe) {
        // Lines that fit, or that have no hyphen, pass through unchanged.
        if (fm.size(Qt::TextShowMnemonic, riga).width() <= larghezza || !riga.contains(QLatin1Char('-'))) {
            fuori << riga;
            continue;
        }
        qsizetype da = 0;
        // Each piece keeps its hyphen: "ab-cd-e" gives "ab-", "cd-", "e", while "ab-" gives only
        // "ab-", since da then equals the size.
        for (qsizetype i = riga.indexOf(QLatin1Char('-')); i >= 0; i = riga.indexOf(QLatin1Char('-'), i + 1)) {
            fuori << riga.mid(da, i + 1 - da);
            da = i + 1;
        }
        if (da < riga.size()) fuori << riga.mid(da);
    }
    return fuori;
}

}  // namespace

const PulsanteVB::Disposizione& PulsanteVB::disposizione() const {
    const QString& testo = text();
    // The cache key is the caption, the widget size and the requested font; any change lays the
    // caption out again.
    if (disposizione_ && disposizione_->testo == testo && disposizione_->dimensione == size() &&
        disposizione_->chiesto == font())
        return *disposizione_;
    const QRect area = AreaCaption(rect());
    auto cape = [&](const QFont& f, const QStringList& righe) {
        return TestoCape(f, area.size(), FlagsCaption, righe.join(QLatin1Char('\n')));
    };
    // The first attempt wraps at spaces with the widget's own font.
    Disposizione d{testo, size(), font(), RigheAgliSpazi(testo, fontMetrics(), area.width()), font()};
    // Hyphen breaks are tried only when the space wrapping does not fit. They are kept only if
    // they add lines and the result then fits; otherwise the font shrinks.
    if (!cape(d.carattere, d.righe)) {
        if (const QStringList spezzate = AiTrattini(d.righe, fontMetrics(), area.width());
            spezzate.size() > d.righe.size() && cape(d.carattere, spezzate)) {
            d.righe = spezzate;
        } else {
            // Each size wraps the caption at spaces anew.
            d.carattere = CarattereCheCape(font(), area.size(), FlagsCaption, d.righe.join(QLatin1Char('\n')));
            d.righe = RigheAgliSpazi(testo, QFontMetrics(d.carattere), area.width());
        }
    }
    disposizione_ = std::move(d);
    return *disposizione_;
}

void PulsanteVB::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const bool giu = isDown();
    const QBrush fondo(pal.color(QPalette::Button));
    DisegnaSmusso(p, rect(), pal, giu, fondo);
    QRect area = AreaCaption(rect());
    // A pressed face shifts the caption one pixel right and down.
    if (giu) area.translate(1, 1);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const Disposizione& d = disposizione();
    // The painter's font changes only when the caption was shrunk.
    if (d.carattere != font()) p.setFont(d.carattere);
    p.drawText(area, FlagsCaption, d.righe.join(QLatin1Char('\n')));
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        // The focus frame lies 4 pixels inside the edge, within the bevel.
        o.rect = rect().adjusted(4, 4, -4, -4);
        o.backgroundColor = fondo.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

namespace {
// Held as a QPointer, a destroyed clock reads as null, and timers made afterwards use Qt's timers.
QPointer<OrologioTimer> orologioTimer;
}  // namespace

void ImpostaOrologioTimer(OrologioTimer* o) { orologioTimer = o; }

TimerVB::TimerVB(QObject* parent, int intervallo)
    : QObject(parent), orologio_(orologioTimer), intervallo_(intervallo) {
    // The clock is captured at construction; setting another later affects only timers made after.
    if (orologio_) return;
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &TimerVB::scatto);
}

TimerVB::~TimerVB() {
    // The timer is taken off the clock so the clock keeps nothing for a destroyed timer; a QTimer
    // is a child and goes with this object.
    if (orologio_) orologio_->ferma(*this);
}

void TimerVB::setIntervallo(int ms) {
    intervallo_ = ms;
    // When disabled, this only stops what is already stopped, so a new interval never enables the
    // timer.
    aggiorna(true);
}

void TimerVB::setAbilitato(bool a) {
    if (a == abilitato_) return;
    abilitato_ = a;
    aggiorna(true);
}

bool TimerVB::staContando() const {
    if (timer_) return timer_->isActive();
    return orologio_ && orologio_->conta(*this);
}

void TimerVB::aggiorna(bool riparti) {
    const bool conta = abilitato_ && intervallo_ >= 1;
    // With riparti false, a count already running is left as it is rather than restarted.
    if (conta && !riparti && staContando()) return;
    if (timer_) {
        // start() restarts a QTimer that is already active, so the count begins again from zero.
        if (conta) timer_->start(intervallo_);
        else timer_->stop();
    } else if (orologio_) {
        if (conta) orologio_->avvia(*this, intervallo_);
        else orologio_->ferma(*this);
    }
}

PilotaRipetizione::PilotaRipetizione(RipetizioneAutomatica& r, QObject* parent)
    : QObject(parent), r_(r), timer_(new TimerVB(this, r.intervallo())) {
    connect(timer_, &TimerVB::scatto, this, [this] {
        // A tick may change the interval or end the repetition, so the timer is synced after it
        // and before eseguito.
        r_.tick();
        sincronizza();
        emit eseguito();
    });
}

PilotaRipetizione::Gesti PilotaRipetizione::propri() {
    // The lambdas capture this, so they must not outlive this object.
    return {[this] { r_.premi(); }, [this] { r_.clic(); }, [this] { r_.rilascia(); }};
}

void PilotaRipetizione::collega(PulsanteVB* p, Gesti g) {
    // Each step is connected only if set; a click does not resync the timer.
    if (g.premi)
        connect(p, &PulsanteVB::mouseDown, this, [this, f = std::move(g.premi)](Qt::MouseButton) {
            f();
            sincronizza();
            emit eseguito();
        });
    if (g.clic)
        connect(p, &PulsanteVB::clic, this, [this, f = std::move(g.clic)] {
            f();
            emit eseguito();
        });
    if (g.rilascia)
        connect(p, &PulsanteVB::mouseUp, this, [this, f = std::move(g.rilascia)](Qt::MouseButton) {
            f();
            sincronizza();
            emit eseguito();
        });
}

void PilotaRipetizione::premi() {
    r_.premi();
    sincronizza();
    emit eseguito();
}

void PilotaRipetizione::clic() {
    r_.clic();
    emit eseguito();
}

void PilotaRipetizione::rilascia() {
    r_.rilascia();
    sincronizza();
    emit eseguito();
}

void PilotaRipetizione::sincronizza() {
    // A changed interval restarts a running count, so it is set only when it differs; this keeps a
    // running count from restarting on every press or release.
    if (timer_->intervallo() != r_.intervallo()) timer_->setIntervallo(r_.intervallo());
    timer_->setAbilitato(r_.attivo());
}

}  // namespace vk
