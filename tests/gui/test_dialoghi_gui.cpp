// Where the program's messages and dialogs open: centred over the window the
// user looks at once their size is known, whole on the screen with room for
// a window manager's frame, and the Save dialog's question before it
// replaces a file the same.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <optional>

#include "app/widgets/SezioneFile.h"
#include "common/widgets/Dialoghi.h"
#include "tests/comune/CartellaProva.h"

namespace vk {
namespace {

// Room a window manager's frame takes at least: a title bar above, a
// border around.
constexpr int TitoloMinimo = 20, BordoMinimo = 4;

QRect Schermo() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string Descrivi(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

void InteraConLaCornice(const QRect& r) {
    const QRect s = Schermo();
    EXPECT_TRUE(s.adjusted(BordoMinimo, TitoloMinimo, -BordoMinimo, -BordoMinimo).contains(r)) << Descrivi(r);
}

void CentrataSu(const QRect& r, QPoint centro) {
    EXPECT_LE((r.center() - centro).manhattanLength(), 4)
        << Descrivi(r) << ", centre " << centro.x() << "," << centro.y();
}

// Each modal window that opens while `azione` runs, in turn, handed to the
// next step; a step returns once it has answered its window.
void Passi(const std::function<void()>& azione, std::vector<std::function<void(QDialog*)>> passi) {
    size_t fatto = 0;
    int giri = 0;
    QDialog* ultimo = nullptr;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A window no step expects is closed, so the test ends.
        if (d && ++giri > 1000) d->reject();
        if (!d || !d->isVisible() || fatto == passi.size()) return;
        // The same window again only once another has been in front of it.
        if (d == ultimo) return;
        ultimo = d;
        giri = 0;
        // Out of this tick: an answer may open the next window, whose loop
        // this timer must keep ticking in.
        QTimer::singleShot(0, d, [&passo = passi[fatto++], d] { passo(d); });
    });
    t.start();
    azione();
    EXPECT_EQ(fatto, passi.size()) << "windows opened";
}

QAbstractButton* Pulsante(QMessageBox* m, QMessageBox::StandardButton b) { return m->button(b); }

// A window the user looks at, away from the screen's middle.
struct Finestra {
    QWidget w;
    explicit Finestra(QRect posto) {
        w.setGeometry(posto);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// Saving over a file that is there asks first, over the Save dialog, in
// Qt's words: "No" goes back to the dialog, "Yes" takes the file. A new
// name asks nothing.
TEST(Dialoghi, LaDomandaPrimaDiSostituireUnFileAlCentroDelDialogo) {
    const auto cartella = prova::CartellaDelTest();
    const QString vecchio = QString::fromStdString((cartella / "Vecchio.txt").string());
    std::ofstream(cartella / "Vecchio.txt") << "c'era";
    Finestra f(QRect(40, 60, 700, 650));
    DialogoFileQt dialogo;

    QRect salva;
    QMessageBox* domanda = nullptr;
    auto accetta = [&](QDialog* d) {
        ASSERT_NE(qobject_cast<QFileDialog*>(d), nullptr) << "the Save dialog";
        salva = d->frameGeometry();
        d->accept();
    };
    auto rispondi = [&](QMessageBox::StandardButton risposta) {
        return [&, risposta](QDialog* d) {
            domanda = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(domanda, nullptr) << "the question";
            SCOPED_TRACE(risposta == QMessageBox::No ? "No" : "Yes");
            EXPECT_EQ(domanda->windowTitle(), QStringLiteral("Salva Temperamento"));
            EXPECT_EQ(domanda->text(),
                      QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg("Vecchio.txt"));
            EXPECT_EQ(domanda->icon(), QMessageBox::Warning);
            EXPECT_EQ(domanda->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(static_cast<QAbstractButton*>(domanda->defaultButton()), Pulsante(domanda, QMessageBox::No));
            CentrataSu(domanda->frameGeometry(), salva.center());
            // Room for the title in a window manager's bold font, with the
            // icon, three buttons and margins of its title bar beside it.
            QFont grassetto = domanda->font();
            grassetto.setBold(true);
            EXPECT_GE(domanda->frameGeometry().width(),
                      QFontMetrics(grassetto).horizontalAdvance(domanda->windowTitle()) + 120)
                << Descrivi(domanda->frameGeometry());
            InteraConLaCornice(domanda->frameGeometry());
            Pulsante(domanda, risposta)->click();
        };
    };
    std::optional<QString> scelto;
    Passi([&] { scelto = dialogo.salva(&f.w, QStringLiteral("Salva Temperamento"), QString(), vecchio); },
          {accetta, rispondi(QMessageBox::No), accetta, rispondi(QMessageBox::Yes)});
    EXPECT_EQ(scelto, vecchio);

    const QString nuovo = QString::fromStdString((cartella / "Nuovo.txt").string());
    Passi([&] { scelto = dialogo.salva(&f.w, QStringLiteral("Salva Temperamento"), QString(), nuovo); },
          {accetta});
    EXPECT_EQ(scelto, nuovo);
}

// A message opens centred over the window the user looks at, once it has
// the size its text gives it; near an edge of the screen it stays whole,
// with room for the frame, its title bar above all.
TEST(Dialoghi, UnMessaggioAlCentroDellaFinestraEInteroSulloSchermo) {
    const QRect s = Schermo();
    const QString lungo = QStringLiteral("Un messaggio lungo quanto basta a farlo largo. ").repeated(6);
    struct Caso {
        const char* nome;
        QRect finestra;
        bool alCentro;
    } casi[] = {
        {"in alto a sinistra, lontano dal centro", QRect(30, 40, 420, 300), true},
        {"in basso a destra, lontano dal centro", QRect(s.right() - 450, s.bottom() - 330, 420, 300), true},
        {"nell'angolo in alto a sinistra", QRect(0, 0, 60, 40), false},
        {"nell'angolo in basso a destra", QRect(s.right() - 60, s.bottom() - 40, 60, 40), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f(c.finestra);
        QRect visto;
        Passi([&] { Avvertimento(&f.w, QStringLiteral("Titolo"), lungo); },
              {[&](QDialog* d) {
                  visto = d->frameGeometry();
                  d->reject();
              }});
        InteraConLaCornice(visto);
        if (c.alCentro) CentrataSu(visto, f.w.frameGeometry().center());
    }
}

}  // namespace
}  // namespace vk
