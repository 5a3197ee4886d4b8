// What a label's text avoids: the opaque controls drawn over it. A label
// lays its text out in the part of its width those controls leave, and
// stays as designed where its text is clear of them; what lies under it, is
// hidden, is a window of its own or paints no back hides nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/widgets/CellaTesto.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/Etichetta.h"
#include "common/widgets/PulsanteVB.h"
#include "tests/gui/OgniDimensione.h"

using namespace vk;

namespace {

// Paints its whole rectangle white, and tells Qt it does.
class Dipinto final : public QWidget {
public:
    explicit Dipinto(QWidget* genitore) : QWidget(genitore) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

enum class Tipo {
    Riempita,          // a label that fills its back
    Dipinta,           // a widget that paints all of itself
    Cella,             // an opaque table cell
    CellaTrasparente,  // a table cell that paints no back
    Pulsante,
    Trasparente,  // a widget that paints nothing
    Nascosta,     // a label that fills its back, hidden
    Finestra,     // a window of its own, child of the label's parent
};

struct Coperta {
    Tipo tipo;
    int da, a;  // its columns, in the label's coordinates
    // A child of the label's parent made after the label, unless it is made
    // before it (under it), or is a child of the parent's parent.
    enum { Sopra, Sotto, FuoriDalGenitore } dove = Sopra;
    int alto = 0;  // its first row, in the label's coordinates
};

constexpr QRect PostoEtichetta{150, 20, 120, 25};

QFont Carattere() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(18);
    return f;
}

EtichettaAdattata* NuovaEtichetta(QWidget* genitore, const QRect& posto, const QString& testo) {
    auto* l = new EtichettaAdattata(testo, genitore);
    l->setGeometry(posto);
    l->setFont(Carattere());
    FormaEtichetta(l, Allineamento::Centro);
    Riempi(l, Colori::Bianco, Colori::Nero);
    return l;
}

QWidget* NuovaCoperta(const Coperta& c, QWidget* genitore, const QPoint& etichetta) {
    QWidget* w = nullptr;
    switch (c.tipo) {
        case Tipo::Riempita:
        case Tipo::Nascosta:
        case Tipo::Finestra: {
            auto* l = new QLabel(genitore);
            Riempi(l, Colori::Bianco, Colori::Nero);
            w = l;
            break;
        }
        case Tipo::Dipinta: w = new Dipinto(genitore); break;
        case Tipo::Cella:
        case Tipo::CellaTrasparente: {
            auto* l = new CellaTesto(genitore);
            l->setOpaca(c.tipo == Tipo::Cella);
            w = l;
            break;
        }
        case Tipo::Pulsante: w = new PulsanteVB(genitore); break;
        case Tipo::Trasparente: w = new QWidget(genitore); break;
    }
    if (c.tipo == Tipo::Finestra) w->setWindowFlag(Qt::Window);
    w->setGeometry(QRect(etichetta + QPoint(c.da, c.alto), QPoint(etichetta.x() + c.a, etichetta.y() + 24)));
    if (c.tipo == Tipo::Nascosta) w->hide();
    else w->show();
    return w;
}

// The label's picture as its window shows it, and the picture of a label
// like it whose text is laid out alone in columns `da` to `a`.
std::pair<QImage, QImage> FotoEAttesa(EtichettaAdattata* l, int da, int a) {
    QWidget* f = l->window();
    const QImage foto = f->grab(QRect(l->mapTo(f, QPoint(0, 0)), l->size())).toImage();
    QWidget fondo;
    fondo.resize(l->size());
    Riempi(&fondo, Colori::Bianco, Colori::Nero);
    NuovaEtichetta(&fondo, QRect(da, 0, a - da + 1, l->height()), l->text());
    return {foto, fondo.grab().toImage()};
}

}  // namespace

TEST(Coperture, UnTestoStaNellaParteCheNessunControlloOpacoCopre) {
    const QString lungo = QStringLiteral("1594323");
    struct Caso {
        const char* cosa;
        QString testo;
        std::vector<Coperta> coperte;
        int da, a;  // the columns the text is laid out in
    };
    const Caso casi[] = {
        {"nothing over it", lungo, {}, 0, 119},
        {"a filled label", lungo, {{Tipo::Riempita, 80, 119}}, 0, 79},
        {"a widget that paints all of itself", lungo, {{Tipo::Dipinta, 80, 119}}, 0, 79},
        {"an opaque cell", lungo, {{Tipo::Cella, 80, 119}}, 0, 79},
        {"a button", lungo, {{Tipo::Pulsante, 80, 119}}, 0, 79},
        {"a transparent cell", lungo, {{Tipo::CellaTrasparente, 80, 119}}, 0, 119},
        {"a widget that paints nothing", lungo, {{Tipo::Trasparente, 80, 119}}, 0, 119},
        {"a hidden label", lungo, {{Tipo::Nascosta, 80, 119}}, 0, 119},
        {"a window of its own", lungo, {{Tipo::Finestra, 80, 119}}, 0, 119},
        {"a label under it", lungo, {{Tipo::Riempita, 80, 119, Coperta::Sotto}}, 0, 119},
        {"a label over its parent", lungo, {{Tipo::Riempita, 80, 119, Coperta::FuoriDalGenitore}}, 0, 79},
        {"a label at the left", lungo, {{Tipo::Riempita, 0, 39}}, 40, 119},
        // In the very middle, it leaves the text the part before it.
        {"a label in the middle", lungo, {{Tipo::Riempita, 50, 69}}, 0, 49},
        {"two at the right, the nearer first", lungo, {{Tipo::Riempita, 80, 119}, {Tipo::Riempita, 100, 119}}, 0, 79},
        {"two at the left, the nearer first", lungo, {{Tipo::Riempita, 0, 39}, {Tipo::Riempita, 0, 19}}, 40, 119},
        {"one at each side", lungo, {{Tipo::Riempita, 90, 119}, {Tipo::Riempita, 0, 29}}, 30, 89},
        {"a filled label clear of the text", QStringLiteral("2"), {{Tipo::Riempita, 80, 119}}, 0, 119},
        // Across the whole width, below the text's top: it stays as designed.
        {"a label across the bottom", lungo, {{Tipo::Riempita, 0, 119, Coperta::Sopra, 15}}, 0, 119},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        QWidget finestra;
        finestra.resize(320, 80);
        Riempi(&finestra, Colori::Bianco, Colori::Nero);
        auto* genitore = new QWidget(&finestra);
        genitore->setGeometry(10, 5, 300, 60);
        auto copri = [&](bool sotto) {
            for (const Coperta& k : c.coperte) {
                if ((k.dove == Coperta::Sotto) != sotto) continue;
                const bool fuori = k.dove == Coperta::FuoriDalGenitore;
                NuovaCoperta(k, fuori ? &finestra : genitore,
                             PostoEtichetta.topLeft() + (fuori ? genitore->pos() : QPoint()));
            }
        };
        copri(true);
        EtichettaAdattata* l = NuovaEtichetta(genitore, PostoEtichetta, c.testo);
        copri(false);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        const auto [foto, attesa] = FotoEAttesa(l, c.da, c.a);
        // Compared wherever no control covers the label.
        int diversi = 0;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x) {
                const bool coperto = std::any_of(c.coperte.begin(), c.coperte.end(), [&](const Coperta& k) {
                    return x >= k.da && x <= k.a && y >= k.alto;
                });
                if (!coperto && foto.pixel(x, y) != attesa.pixel(x, y)) ++diversi;
            }
        EXPECT_EQ(diversi, 0);
    }
}

// The converter's placeholders and short terms stand in the middle of their
// labels, clear of the "/" that lies over both, at every size.
TEST(Coperture, UnTermineCortoStaInMezzoAllaSuaEtichetta) {
    test::AOgniDimensione([](FinestraPrincipale& f) {
        auto clic = [&](const char* nome) {
            auto* b = f.findChild<PulsanteVB*>(QString::fromLatin1(nome));
            ASSERT_NE(b, nullptr) << nome;
            QTest::mouseClick(b, Qt::LeftButton);
        };
        clic("cmdUtility");
        for (const char* tasti : {"", "cmdNumero_13 cmdNumero_3 cmdNumero_13 cmdNumero_2 cmdNumero_13"}) {
            for (const QString& t : QString::fromLatin1(tasti).split(u' ', Qt::SkipEmptyParts))
                clic(t.toLatin1().constData());
            for (const char* nome : {"lblConvertiFraz1", "lblConvertiFraz2"}) {
                auto* l = f.findChild<EtichettaAdattata*>(QString::fromLatin1(nome));
                ASSERT_NE(l, nullptr);
                SCOPED_TRACE(l->text().toStdString());
                QApplication::processEvents();
                QWidget* w = l->window();
                const QImage foto = w->grab(QRect(l->mapTo(w, QPoint(0, 0)), l->size())).toImage();
                // A label alike with nothing over it.
                QWidget fondo;
                fondo.resize(l->size());
                auto* solo = new QLabel(l->text(), &fondo);
                solo->setGeometry(l->rect());
                solo->setFont(l->font());
                solo->setAlignment(l->alignment());
                solo->setWordWrap(l->wordWrap());
                solo->setAutoFillBackground(true);
                solo->setPalette(l->palette());
                const QImage attesa = fondo.grab().toImage();
                const auto* b = f.findChild<QWidget*>(QStringLiteral("lblBarra"));
                ASSERT_NE(b, nullptr);
                const QRect barra(l->mapFrom(w, b->mapTo(w, QPoint(0, 0))), b->size());
                int diversi = 0;
                for (int y = 0; y < foto.height(); ++y)
                    for (int x = 0; x < foto.width(); ++x)
                        if (!barra.contains(x, y) && foto.pixel(x, y) != attesa.pixel(x, y)) ++diversi;
                EXPECT_EQ(diversi, 0) << nome;
            }
        }
    });
}
