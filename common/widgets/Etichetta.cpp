#include "common/widgets/Etichetta.h"

#include "common/widgets/CellaTesto.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/PulsanteVB.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace vk {

void FormaEtichetta(QLabel* l, Allineamento a) {
    Qt::Alignment orizzontale = Qt::AlignLeft;
    if (a == Allineamento::Destra) orizzontale = Qt::AlignRight;
    if (a == Allineamento::Centro) orizzontale = Qt::AlignHCenter;
    l->setAlignment(orizzontale | Qt::AlignTop);
    l->setWordWrap(true);
}

namespace {

// Whether the glyphs drawn in `a` leave it neither above nor below: a line
// may be taller than its box while its letters are not.
bool InchiostroDentroInAltezza(const QFont& f, const QSize& a, int flags, const QString& testo) {
    const int fuori = QFontMetrics(f).height() * 2;
    QImage img(a.width(), a.height() + 2 * fuori, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, fuori), a), flags | Qt::TextDontClip, testo);
    }
    for (int y = 0; y < img.height(); ++y) {
        if (y == fuori) y += a.height();
        if (y >= img.height()) break;
        const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(riga[x]) != 0) return false;
    }
    return true;
}

// Where a top-aligned text drawn at `adattato`, smaller than `progetto`,
// starts below its box's top: its first line stands on the baseline the
// designed size had, so that it stays in line with the texts beside it.
qreal AbbassamentoAdattato(const QFont& progetto, const QFont& adattato, int flags) {
    if (adattato == progetto || (flags & Qt::AlignVertical_Mask) != Qt::AlignTop) return 0;
    return std::max(0.0, QFontMetricsF(progetto).ascent() - QFontMetricsF(adattato).ascent());
}

// Whether a widget hides what lies under it: one that fills its back, and a
// button, whose face does. A transparent label hides only where its own
// text stands, which its own layout answers for.
bool Opaco(const QWidget* w) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    if (const auto* c = qobject_cast<const CellaTesto*>(w)) return c->opaca();
    return qobject_cast<const PulsanteVB*>(w) != nullptr;
}

}  // namespace

bool TestoCape(const QFont& f, const QSizeF& area, int flags, const QString& testo) {
    // In the whole pixels the box holds.
    const QSize a(static_cast<int>(area.width()), static_cast<int>(area.height()));
    if (a.isEmpty()) return true;
    const QRect r = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), a), flags, testo);
    if (r.width() > a.width()) return false;
    return r.height() <= a.height() || InchiostroDentroInAltezza(f, a, flags, testo);
}

QFont CarattereCheCape(const QFont& f, const QSizeF& area, int flags, const QString& testo) {
    if (TestoCape(f, area, flags, testo)) return f;
    // Halved towards the size that fits; a size is taken only once it is
    // seen to fit, since glyph widths do not grow strictly with the size.
    const double pieno = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    double sotto = 1.0, sopra = pieno;
    QFont prova = f;
    auto a = [&](double punti) {
        if (f.pointSizeF() > 0) prova.setPointSizeF(punti);
        else prova.setPixelSize(std::max(1, static_cast<int>(punti * 96.0 / 72.0)));
        return prova;
    };
    // A smaller size stands lower, on the designed size's baseline: it must
    // fit below that.
    auto cape = [&](const QFont& g) {
        const qreal altezza = area.height() - AbbassamentoAdattato(f, g, flags);
        return altezza >= 1 && TestoCape(g, QSizeF(area.width(), altezza), flags, testo);
    };
    QFont migliore = a(sotto);
    for (int i = 0; i < 12 && sopra - sotto > 0.05; ++i) {
        const double mezzo = (sotto + sopra) / 2;
        if (cape(a(mezzo))) {
            sotto = mezzo;
            migliore = prova;
        } else {
            sopra = mezzo;
        }
    }
    return migliore;
}

const TestoAdattato& TestoInArea::adatta(const QFont& f, const QSizeF& area, int flags, const QString& testo) {
    if (!valido_ || testo != testo_ || area != area_ || flags != flags_ || f != chiesto_) {
        testo_ = testo;
        area_ = area;
        flags_ = flags;
        chiesto_ = f;
        adattato_.carattere = CarattereCheCape(f, area, flags, testo);
        adattato_.abbassamento = AbbassamentoAdattato(f, adattato_.carattere, flags);
        valido_ = true;
    }
    return adattato_;
}

int EtichettaAdattata::flagsTesto() const {
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
           (wordWrap() ? Qt::TextWordWrap : 0);
}

QRect EtichettaAdattata::parteScoperta() const {
    const QRect tutta = contentsRect();
    QRect scoperta = tutta;
    // Over a widget lie its parent's later children, and those of each
    // ancestor's parent in turn.
    for (const QWidget* w = this; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* p = w->parentWidget();
        // This label's contents in p's coordinates: most siblings miss it,
        // and are passed over on their geometry alone.
        const QRect qui(mapTo(p, tutta.topLeft()), tutta.size());
        const QObjectList& fratelli = p->children();
        for (qsizetype i = fratelli.indexOf(const_cast<QWidget*>(w)) + 1; i < fratelli.size(); ++i) {
            if (!fratelli[i]->isWidgetType()) continue;
            const auto* s = static_cast<const QWidget*>(fratelli[i]);
            if (!s->geometry().intersects(qui) || s->isWindow() || s->isHidden() || !Opaco(s)) continue;
            const QRect r = QRect(mapFrom(p, s->pos()), s->size()) & tutta;
            if (r.isEmpty()) continue;
            // A control that covers the middle takes the side it leans to.
            if (r.center().x() >= tutta.center().x()) scoperta.setRight(std::min(scoperta.right(), r.left() - 1));
            else scoperta.setLeft(std::max(scoperta.left(), r.right() + 1));
        }
    }
    return scoperta;
}

const TestoAdattato& EtichettaAdattata::adattato(QRect& area, const QString& testo) const {
    area = contentsRect();
    const TestoAdattato& a = disposto_.adatta(font(), area.size(), flagsTesto(), testo);
    const QRect scoperta = parteScoperta();
    if (scoperta == area || scoperta.isEmpty()) return a;
    // A text clear of what covers the label stays where it is.
    const QRect r = QFontMetrics(a.carattere).boundingRect(area, flagsTesto(), testo);
    if (r.left() >= scoperta.left() && r.right() <= scoperta.right()) return a;
    area = scoperta;
    return dispostoScoperto_.adatta(font(), area.size(), flagsTesto(), testo);
}

bool EtichettaAdattata::disegnatoAlmenoA(const QString& testo, double punti) const {
    QFont minimo = font();
    ImpostaPunti(minimo, punti);
    QRect area;
    return adattato(area, testo).carattere.pointSizeF() >= minimo.pointSizeF();
}

void EtichettaAdattata::paintEvent(QPaintEvent* e) {
    QRect area;
    const TestoAdattato& a = adattato(area, text());
    if (a.carattere == font() && area == contentsRect()) {
        QLabel::paintEvent(e);
        return;
    }
    // What QLabel draws for a plain text, at the font that fits, lowered so
    // that it stays in line with the labels beside it.
    QPainter p(this);
    drawFrame(&p);
    p.setFont(a.carattere);
    p.translate(0, a.abbassamento);
    style()->drawItemText(&p, area, flagsTesto(), palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace vk
