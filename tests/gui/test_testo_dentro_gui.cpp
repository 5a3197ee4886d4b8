// Every text of every screen whole inside its control at the screen sizes the
// program lays itself out for, as the control draws it: each label's and
// cell's text inside the label, each button's caption inside the face within
// the bevel, raised and held down, each text of the charts inside its box.
// A top-aligned text drawn smaller than designed stands on the row its
// designed size stands on, in line with the texts beside it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMap>
#include <QStyle>
#include <QTest>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "common/Geometria.h"
#include "common/widgets/CellaTesto.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/Etichetta.h"
#include "common/widgets/PulsanteVB.h"
#include "model/widgets/GraficiIstogrammi.h"
#include "utility/Convertitore.h"
#include "tests/gui/AiutiGui.h"
#include "tests/gui/OgniDimensione.h"
#include "tests/gui/TestoIntero.h"

using namespace vk;

namespace {

bool Visibile(const QWidget* w, const QWidget* finestra) { return w->isVisibleTo(finestra) && !w->size().isEmpty(); }

// What is wrong with a text as drawn, or nothing; `letto`, when given,
// takes the font it was read at.
std::optional<std::string> Difetto(const QImage& con, const QImage& senza, const test::Scritta& s,
                                   QFont* letto = nullptr) {
    const bool inAlto = (s.flags & Qt::AlignVertical_Mask) == Qt::AlignTop;
    // A smaller font is looked for near the designed line it stands on.
    const auto sullaRiga = [&](const QFont& f) {
        return test::RigaDiBase(s.carattere, s.area, s.flags) - test::RigaDiBase(f, s.area, s.flags);
    };
    const auto t = test::TestoIntero(con, senza, s, inAlto ? 4 : 0, inAlto ? sullaRiga : std::function<int(const QFont&)>{});
    if (!t) return "cut, or over its edge";
    if (letto) *letto = t->carattere;
    if (inAlto && t->carattere != s.carattere) {
        const int progetto = test::RigaDiBase(s.carattere, s.area, s.flags);
        const int disegnata = test::RigaDiBase(t->carattere, s.area.translated(0, t->abbassato), s.flags);
        if (disegnata != progetto)
            return "drawn smaller, standing " + std::to_string(progetto - disegnata) + " rows above its designed line";
    }
    return std::nullopt;
}

// A label's text inside the label and clear of whatever is drawn over it,
// laid out as its alignment says in the label or in the part left uncovered.
std::optional<std::string> DifettoDi(QLabel* l, QFont* letto = nullptr) {
    const auto [con, senza] = test::FotoConESenzaTesto(l);
    test::Scritta s;
    s.forme = {l->text()};
    s.area = l->contentsRect();
    s.flags = static_cast<int>(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) |
              (l->wordWrap() ? Qt::TextWordWrap : 0);
    s.carattere = l->font();
    s.penna = l->palette().color(l->foregroundRole());
    s.lecito = l->contentsRect();
    s.confronto = l->rect();
    const auto d = Difetto(con, senza, s, letto);
    const QRect scoperta = test::Scoperta(l->contentsRect(), test::Coperture(l));
    if (!d || scoperta == l->contentsRect()) return d;
    s.area = s.lecito = scoperta;
    if (!Difetto(con, senza, s, letto)) return std::nullopt;
    return *d + " (or under what covers it)";
}

// A button's caption inside the face, in one of the ways it may be broken.
std::optional<std::string> DifettoDi(PulsanteVB* b, bool giu) {
    if (test::CaptionIntera(b, giu, test::FormeDellaCaption(b->text()))) return std::nullopt;
    return "cut, or over the bevel";
}

// The texts of the window that are not drawn whole in their place.
std::set<std::string> Difettosi(FinestraPrincipale& f) {
    std::set<std::string> fuori;
    auto segna = [&](const QWidget* w, const QString& testo, const std::optional<std::string>& d) {
        if (d) fuori.insert((w->objectName() + QStringLiteral(" \"") + testo + QStringLiteral("\": ")).toStdString() + *d);
    };
    for (QLabel* l : f.findChildren<QLabel*>())
        if (Visibile(l, &f) && !l->text().isEmpty()) segna(l, l->text(), DifettoDi(l));
    for (PulsanteVB* b : f.findChildren<PulsanteVB*>())
        if (Visibile(b, &f) && !b->text().isEmpty())
            for (bool giu : {false, true})
                if (const auto d = DifettoDi(b, giu)) segna(b, b->text() + (giu ? QStringLiteral(" (held)") : QString()), d);
    for (GraficoIstogrammi* g : f.findChildren<GraficoIstogrammi*>()) {
        if (!Visibile(g, &f)) continue;
        const QImage con = g->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const ElementoGrafico& e : ElementiGrafici()) {
            if (e.grafico != g->quale() || e.aspetto != AspettoElemento::Testo) continue;
            const VoceGeometria* v = f.stato().geometria.trova(e.nome, e.indice);
            if (!v) continue;
            const double k = 1.0 / TwipsPerPixel;
            const QRectF box(v->sinistra * k, v->alto * k, v->larghezza * k, v->altezza * k);
            // The whole pixels of the box, and those it covers in part.
            const QRect dentro(QPoint(static_cast<int>(std::ceil(box.left())), static_cast<int>(std::ceil(box.top()))),
                               QPoint(static_cast<int>(std::floor(box.right())) - 1,
                                      static_cast<int>(std::floor(box.bottom())) - 1));
            const QRect tutto = box.toAlignedRect();
            // Without the text the box is its ground: its most frequent colour.
            QMap<QRgb, int> conta;
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                for (int x = dentro.left(); x <= dentro.right(); ++x) ++conta[con.pixel(x, y)];
            QRgb fondo = 0;
            for (auto it = conta.cbegin(); it != conta.cend(); ++it)
                if (it.value() > conta.value(fondo)) fondo = it.key();
            QImage senza = con.copy();
            for (int y = tutto.top(); y <= tutto.bottom(); ++y)
                for (int x = tutto.left(); x <= tutto.right(); ++x) senza.setPixel(x, y, fondo);
            test::Scritta s;
            s.forme = {QString::fromUtf8(e.caption)};
            s.area = box;
            // The marks stand at the left of their box; the legend is centred and wraps.
            s.flags = (e.sfondo ? Qt::AlignHCenter | Qt::TextWordWrap : Qt::AlignLeft) | Qt::AlignTop;
            s.carattere = CaratterePunti(QStringLiteral("MS Sans Serif"), v->carattere, e.grassetto);
            s.penna = ColoreQt(e.coloreTesto, g->palette());
            s.lecito = tutto;
            s.confronto = dentro;
            segna(g, s.forme.front(), Difetto(con, senza, s));
        }
    }
    return fuori;
}

}  // namespace

TEST(TestoDentro, OgniTestoDiOgniSchermataStaNelSuoControllo) {
    test::AOgniDimensione([](FinestraPrincipale& finestra) {
        FinestraPrincipale* const f = &finestra;
        std::set<std::string> fuori;
        auto controlla = [&](const char* dove) {
            QApplication::processEvents();
            for (const std::string& s : Difettosi(*f)) fuori.insert(std::string(dove) + ": " + s);
        };
        auto clic = [&](const char* nome) {
            auto* b = f->findChild<PulsanteVB*>(QString::fromUtf8(nome));
            ASSERT_NE(b, nullptr) << nome;
            QTest::mouseClick(b, Qt::LeftButton);
        };
        // Each screen as the program opens it, and the captions that change.
        controlla("principale");
        for (const char* n : {"Command9", "cmdTastiera", "cmdMostraIsto", "cmdLingua", "cmdInfoSemitoni"}) clic(n);
        controlla("principale, cambiati");
        clic("cmdShift_1");
        clic("cmdComma");
        controlla("conferma");
        clic("cmdCambioComma_1");
        clic("cmdApriEasy");
        controlla("zadurori");
        clic("cmdEsciEasyMode");
        clic("cmdLab");
        controlla("microlab");
        // Texts the steps write.
        for (const char* n : {"cmdQuintaM_2", "cmdScatto_6", "cmdAumenta", "cmdAumenta", "cmdQuintaM_20",
                              "cmdQuintaM_20", "cmdDiminuisci"})
            clic(n);
        controlla("microlab, passi");
        clic("CmdApplicaMicro");
        controlla("dopo microlab");
        clic("cmdLab");
        clic("cmdAnnullaMicro");
        clic("cmdTavolaScale");
        clic("cmdNotaScala_3");
        controlla("tavola");
        clic("cmdEsciSCale");
        clic("cmdMostraFrequenze");
        controlla("frequenze");
        clic("cmdTorna");
        clic("cmdUtility");
        for (int pagina = 1; pagina <= 3; ++pagina) {
            controlla("utility");
            clic("cmdPagina");
        }
        for (const char* n : {"cmdTono_1", "cmdAlterazioni", "cmdNumero_3", "cmdNumero_13", "cmdNumero_2"}) clic(n);
        controlla("convertitore");
        clic("cmdEsciUtility");
        clic("cmdEXit");
        controlla("finale");
        std::string elenco;
        for (const std::string& s : fuori) elenco += s + "\n";
        EXPECT_TRUE(fuori.empty()) << elenco;
    });
}

namespace {

// The smallest size a digit of the converter is drawn at: the program's own
// 8,25 points, scaled with the screen as the converter's labels are.
QFont Minimo(FinestraPrincipale& f, const QLabel* l) {
    QFont m = l->font();
    const auto& k = f.stato().fattoriAdattamento;
    ImpostaPunti(m, 8.25 * (k ? k->caratteri : 1.0));
    return m;
}

int Pixel(const QFont& f) { return QFontInfo(f).pixelSize(); }

QImage FotoDi(QWidget* w) { return w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage(); }

}  // namespace

// The converter's fraction, typed term by term, read whole beside its bar
// at every size, at or above the smallest size of a digit: from a
// Pythagorean ratio of seven digits to terms of sixteen, of which the label
// takes the digits it can show. Each term has the largest size its own
// part of the label allows: a short one keeps its designed size over a long
// one.
TEST(TestoDentro, LaFrazioneDelConvertitoreSiLeggeIntera) {
    const std::pair<const char*, const char*> frazioni[] = {
        {"1594323", "1048576"},
        {"1162261467", "1073741824"},
        {"531441000000", "524288000000"},
        {"1234567890123456", "9876543210987654"},
        {"1234567890123456", "1"},
    };
    test::AOgniDimensione([&](FinestraPrincipale& f) {
        auto clic = [&](const QString& nome) {
            auto* b = f.findChild<PulsanteVB*>(nome);
            ASSERT_NE(b, nullptr) << nome.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        };
        auto digita = [&](const char* numero) {
            for (const char* c = numero; *c; ++c)
                clic(QStringLiteral("cmdNumero_%1").arg(*c - '0'));
            clic(QStringLiteral("cmdNumero_13"));
        };
        clic(QStringLiteral("cmdUtility"));
        auto* numeratore = f.findChild<QLabel*>(QStringLiteral("lblConvertiFraz1"));
        auto* denominatore = f.findChild<QLabel*>(QStringLiteral("lblConvertiFraz2"));
        ASSERT_TRUE(numeratore && denominatore);
        for (const auto& [n, d] : frazioni) {
            clic(QStringLiteral("cmdNumero_13"));
            digita(n);
            digita(d);
            QApplication::processEvents();
            ASSERT_TRUE(QString::fromLatin1(n).startsWith(numeratore->text())) << numeratore->text().toStdString();
            ASSERT_TRUE(QString::fromLatin1(d).startsWith(denominatore->text())) << denominatore->text().toStdString();
            for (QLabel* l : {numeratore, denominatore}) {
                QFont letto;
                EXPECT_EQ(DifettoDi(l, &letto), std::nullopt)
                    << l->objectName().toStdString() << " " << l->text().toStdString();
                EXPECT_GE(Pixel(letto), Pixel(Minimo(f, l))) << l->text().toStdString();
                if (l->text().size() == 1) {
                    EXPECT_EQ(letto, l->font());
                }
            }
        }
    });
}

// A number typed into each label of the converter until a digit is refused:
// every digit taken reads whole, at or above the smallest size; the one
// refused would not fit at that size in the part of the label left to it;
// the label shows what it showed, and the instruction line says why. At
// 800x600 a term of the fraction takes 11 digits, any other number 26.
TEST(TestoDentro, UnaCifraCheNonSiLeggerebbeNonVienePresa) {
    struct Caso {
        const char* tasti;  // before the digits: F Frazione, D Decimali, K Cents, M Micro
        const char* etichetta;
        int a800x600;  // digits taken at 800x600
    };
    const Caso casi[] = {
        {"F", "lblConvertiFraz1", 11},
        {"F1F", "lblConvertiFraz2", 11},
        {"D", "lblConvertiDecimali", 26},
        {"K", "lblConvertiCents", 26},
        {"M", "lblConvertiMicro", 26},
    };
    test::AOgniDimensione([&](FinestraPrincipale& f) {
        const bool a800x600 = f.pagina()->width() == 800;
        auto clic = [&](QChar t) {
            const int i = t.isDigit() ? t.digitValue()
                                      : QStringLiteral("FDKM").indexOf(t) + Convertitore::Frazione;
            auto* b = f.findChild<PulsanteVB*>(QStringLiteral("cmdNumero_%1").arg(i));
            ASSERT_NE(b, nullptr) << i;
            QTest::mouseClick(b, Qt::LeftButton);
        };
        QTest::mouseClick(f.findChild<PulsanteVB*>(QStringLiteral("cmdUtility")), Qt::LeftButton);
        auto* istruzione = f.findChild<QLabel*>(QStringLiteral("lblScritteUtility_1"));
        ASSERT_NE(istruzione, nullptr);
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.etichetta);
            auto* l = f.findChild<QLabel*>(QString::fromLatin1(c.etichetta));
            ASSERT_NE(l, nullptr);
            for (const char* t = c.tasti; *t; ++t) clic(QChar::fromLatin1(*t));
            const QString cifre = QStringLiteral("1234567890");
            QString preso;
            QImage prima;
            for (int i = 0; i < 100; ++i) {
                QApplication::processEvents();
                prima = FotoDi(l);
                const QString piu = preso + cifre[i % 10];
                clic(cifre[i % 10]);
                if (l->text() != piu) break;
                preso = piu;
            }
            ASSERT_FALSE(preso.isEmpty());
            ASSERT_LT(preso.size(), 100) << "no digit refused";
            ASSERT_EQ(l->text(), preso);
            QApplication::processEvents();
            EXPECT_EQ(FotoDi(l), prima) << "the label changed";
            EXPECT_EQ(istruzione->text(), QStringLiteral("Non c'è posto per altre cifre!"));
            EXPECT_EQ(DifettoDi(istruzione), std::nullopt);
            if (a800x600) {
                EXPECT_EQ(preso.size(), c.a800x600);
                if (c.tasti[0] == 'F') test::Fotografa(&f, QStringLiteral("convertitore_cifre_%1").arg(c.tasti));
            }
            const QFont minimo = Minimo(f, l);
            QFont letto;
            EXPECT_EQ(DifettoDi(l, &letto), std::nullopt) << preso.toStdString();
            EXPECT_GE(Pixel(letto), Pixel(minimo)) << preso.toStdString();
            // The digit refused would not fit at the smallest size.
            const QRect parte = test::Scoperta(l->contentsRect(), test::Coperture(l));
            const QString rifiutato = preso + cifre[static_cast<int>(preso.size()) % 10];
            EXPECT_GT(QFontMetrics(minimo).boundingRect(parte, static_cast<int>(l->alignment()), rifiutato).width(),
                      parte.width())
                << rifiutato.toStdString();
            // The number taken, so that the next label starts afresh.
            clic(QChar::fromLatin1(c.tasti[0]));
            if (c.etichetta == std::string("lblConvertiFraz1"))
                for (char t : {'1', 'F'}) clic(QChar::fromLatin1(t));
        }
    });
}

// A control drawn over part of a text hides it, and the check sees that;
// one drawn clear of the text, or under it, hides nothing.
TEST(TestoDentro, UnControlloDisegnatoSopraUnTestoLoNasconde) {
    struct Caso {
        const char* testo;
        QRect copertura;
        bool sopra;
        bool nascosto;
    };
    const Caso casi[] = {
        {"1594323", {70, 0, 25, 25}, true, true},
        {"1594323", {0, 0, 14, 25}, true, true},
        {"2", {70, 0, 25, 25}, true, false},
        {"1594323", {70, 0, 25, 25}, false, false},
    };
    for (const Caso& c : casi) {
        QWidget finestra;
        finestra.resize(120, 25);
        auto crea = [&](const QString& testo, const QRect& r) {
            auto* l = new QLabel(testo, &finestra);
            l->setGeometry(r);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setFont(QFont(QStringLiteral("Arial"), 14));
            return l;
        };
        QLabel* sotto = c.sopra ? nullptr : crea(QStringLiteral("/"), c.copertura);
        QLabel* testo = crea(QString::fromLatin1(c.testo), {0, 0, 84, 25});
        QLabel* sopra = c.sopra ? crea(QStringLiteral("/"), c.copertura) : nullptr;
        for (QLabel* l : {sotto, sopra})
            if (l) {
                l->setAutoFillBackground(true);
                l->setPalette(QPalette(Qt::black, Qt::white));
            }
        EXPECT_EQ(DifettoDi(testo).has_value(), c.nascosto) << c.testo << " " << c.copertura.x() << " " << c.sopra;
    }
}

// A control drawn at one size and then resized lays its text out anew: at
// the new size it is whole inside it.
TEST(TestoDentro, UnControlloRidimensionatoRidisponeIlSuoTesto) {
    EtichettaAdattata etichetta(QStringLiteral("Scarto semitonale:"));
    FormaEtichetta(&etichetta);
    CellaTesto cella(QStringLiteral("531441/524288*80/81"));
    FormaEtichetta(&cella, Allineamento::Centro);
    cella.setWordWrap(false);
    PulsanteVB pulsante(QStringLiteral("Vuvaz-Eza"));
    struct Caso {
        QWidget* controllo;
        QSize prima, dopo;
        std::function<std::optional<std::string>()> difetto;
    };
    const Caso casi[] = {
        {&etichetta, {200, 20}, {70, 20}, [&] { return DifettoDi(&etichetta); }},
        {&cella, {200, 20}, {90, 20}, [&] { return DifettoDi(&cella); }},
        // Broken at its hyphen, then too low for two lines.
        {&pulsante, {40, 60}, {40, 20}, [&] { return DifettoDi(&pulsante, false); }},
    };
    for (const Caso& c : casi) {
        c.controllo->resize(c.prima);
        EXPECT_EQ(c.difetto(), std::nullopt) << c.controllo->metaObject()->className();
        // Drawn with its text at this size, as a screen last showed it.
        c.controllo->grab();
        c.controllo->resize(c.dopo);
        EXPECT_EQ(c.difetto(), std::nullopt) << c.controllo->metaObject()->className() << " resized";
    }
}
