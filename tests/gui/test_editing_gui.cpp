/*
 * Drives the main window's editing controls with real mouse, keyboard and timer events, then
 * checks the model and the screen against each other. The fixture builds a FinestraPrincipale over
 * its own StatoPrincipale, installs the editing controls, and shows and activates the window so
 * that focus and key events reach it. Buttons are found by object name, "name_index". Repeat-timer
 * ticks are fired one at a time or through the test clock. Coerente recomputes every derived table
 * from the fifths and requires the stored ones to match. The tests cover geometry, focus order,
 * press/tick/release order, held timing, keys, the comma screen, presets, shifts, random runs and
 * screenshots.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <vector>
#include <random>

#include "app/widgets/FinestraPrincipale.h"
#include "common/Micro.h"
#include "common/widgets/PulsanteVB.h"
#include "common/widgets/Schermata.h"
#include "editing/ComandiEditing.h"
#include "editing/widgets/EditingPrincipale.h"
#include "model/Derivazioni.h"
#include "model/TabellaFrazioni.h"
#include "tests/comune/DerivazioniPassoPasso.h"
#include "tests/gui/OrologioProva.h"

namespace vk {
namespace {

// Dereferences the result of daTesto with no check, so it is used only on texts the model holds or
// the test writes out.
ValoreFisso V(const std::string& s) { return *ValoreFisso::daTesto(s); }

// The main window with the editing controls, shown and active.
class EditingGui : public ::testing::Test {
protected:
    // The screen provider is set before the window exists, and the window is built after it. The
    // window must really be active, not just exposed, because several tests read
    // QApplication::focusWidget.
    void SetUp() override {
        ImpostaFornitoreSchermo({});
        finestra_ = std::make_unique<FinestraPrincipale>(stato_);
        // editing_ points into the window, so it is valid only while finestra_ lives. TearDown
        // ends both by resetting finestra_.
        editing_ = &InstallaEditing(*finestra_);
        finestra_->show();
        finestra_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra_.get()));
    }
    void TearDown() override { finestra_.reset(); }

    // A missing name is reported as a non-fatal failure that carries the name, so one bad lookup
    // does not stop the other checks in a loop.
    PulsanteVB* Pulsante(const QString& nome) {
        auto* p = finestra_->findChild<PulsanteVB*>(nome);
        EXPECT_NE(p, nullptr) << nome.toStdString();
        return p;
    }
    Temperamento& T() { return stato_.temperamento; }
    ComandiEditing& C() { return editing_->comandi(); }
    // One tick of the timer the press started, through its real wiring.
    void Tick(PilotaRipetizione& p) {
        ASSERT_TRUE(p.timer().abilitato());
        emit p.timer().scatto();
    }
    // The model's invariant after any edit: the twelve fifths add up to Micro::SetteOttave.
    // Thirds, semitones and every cents column also equal what CalcolaSemitoniTerze and
    // CalcolaCents derive afresh on a copy, and CopiaQuinte mirrors Quinte. A fatal ASSERT here
    // returns only from Coerente, so callers wrap it in ASSERT_NO_FATAL_FAILURE where they must
    // stop.
    void Coerente() {
        // The sum is built in a lambda so that ASSERT_EQ compares one expression.
        ASSERT_EQ([&] {
            ValoreFisso s;
            for (int k = 1; k <= 12; ++k) s += V(T().Quinte[k]);
            return s;
        }(), Micro::SetteOttave);
        Temperamento f = T();
        ASSERT_TRUE(CalcolaSemitoniTerze(f));
        ASSERT_TRUE(CalcolaCents(f));
        EXPECT_EQ(T().Terze, f.Terze);
        EXPECT_EQ(T().Semitoni, f.Semitoni);
        EXPECT_EQ(T().QuinteCents, f.QuinteCents);
        EXPECT_EQ(T().TerzeCents, f.TerzeCents);
        EXPECT_EQ(T().SemitoniCents, f.SemitoniCents);
        EXPECT_EQ(T().CopiaQuinte, T().Quinte);
    }
    // Creates VK_BUILD/screens if needed and records a failed PNG save as a non-fatal failure.
    void Salva(QWidget* w, const char* nome) {
        QDir().mkpath(VK_BUILD "/screens");
        EXPECT_TRUE(w->grab().save(QStringLiteral(VK_BUILD "/screens/%1.png").arg(nome)));
    }

    StatoPrincipale stato_;
    std::unique_ptr<FinestraPrincipale> finestra_;
    EditingPrincipale* editing_ = nullptr;
};

// Each case checks the geometry table entry in twips and points, then the widget's pixel rect at
// twips / 15. For example, cmdMeno index 1 at 7200, 10440, 375, 375 must sit at QRect(480, 696,
// 25, 25).
TEST_F(EditingGui, ControlliNominatiEPosizionati) {
    struct Caso { const char* nome; int indice; float l, t, w, h, pt; };
    const Caso casi[] = {
        {"cmdMeno", 1, 7200, 10440, 375, 375, 12},   {"cmdPiù", 1, 7680, 10440, 375, 375, 12},
        {"cmdMeno", 7, 720, 10440, 375, 375, 12},    {"cmdPiù", 12, 6600, 10440, 375, 375, 12},
        {"cmdZero", 6, 12600, 10920, 855, 375, 8.25f}, {"cmdZero", 7, 720, 10920, 855, 375, 8.25f},
        {"cmdEquabile", -1, 13920, 9600, 550, 495, 8.25f}, {"cmdPitagorico", -1, 14595, 9600, 550, 495, 8.25f},
        {"cmdShift", 0, 1000, 2760, 540, 540, 12},   {"cmdShift", 1, 1640, 2760, 540, 540, 12},
        {"FraComma", -1, 0, 0, 15360, 11520, 0},     {"lblScritteVarie", 9, 3833, 4493, 7695, 1455, 9.75f},
        {"cmdCambioComma", 0, 5753, 6413, 1695, 615, 8.25f}, {"cmdCambioComma", 1, 7913, 6413, 1695, 615, 8.25f},
        {"ShpVari", 14, 293, 293, 14775, 10935, 0},
    };
    for (const Caso& c : casi) {
        const VoceGeometria* v = stato_.geometria.trova(c.nome, c.indice);
        ASSERT_NE(v, nullptr) << c.nome << c.indice;
        EXPECT_EQ(v->sinistra, c.l);
        EXPECT_EQ(v->alto, c.t);
        EXPECT_EQ(v->larghezza, c.w);
        EXPECT_EQ(v->altezza, c.h);
        EXPECT_EQ(v->carattere, c.pt);
        QString nome = QString::fromUtf8(c.nome);
        // Index -1 marks a control without an index, so its object name has no "_k" suffix.
        if (c.indice >= 0) nome += "_" + QString::number(c.indice);
        QWidget* w = finestra_->findChild<QWidget*>(nome);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        // The float division is rounded with qRound, so a twips value that is not a multiple of 15
        // goes to the nearest pixel.
        EXPECT_EQ(w->geometry(), QRect(qRound(c.l / 15), qRound(c.t / 15), qRound(c.w / 15), qRound(c.h / 15)))
            << nome.toStdString();
    }
    EXPECT_EQ(Pulsante("cmdPiù_4")->text(), ">");
    EXPECT_EQ(Pulsante("cmdMeno_4")->text(), "<");
    EXPECT_EQ(Pulsante("cmdZero_4")->text(), "Copy/0");
    EXPECT_EQ(Pulsante("cmdPiù_4")->coloreSfondo(), 0xFBEFDDu);
    EXPECT_EQ(Pulsante("cmdMeno_4")->coloreSfondo(), 0xD8E2F8u);
    EXPECT_EQ(Pulsante("cmdEquabile")->toolTip(), "'Reset' sui valori equabili");
    EXPECT_EQ(Pulsante("cmdPitagorico")->toolTip(), "'Reset' sui valori pitagorici");
    EXPECT_EQ(Pulsante("cmdShift_0")->toolTip(), "Sposta a sinistra gli intervalli");
    EXPECT_EQ(Pulsante("cmdShift_1")->toolTip(), "Sposta a destra gli intervalli");
    // The repeat interval the editing controls use must be the one held in the shared state.
    EXPECT_EQ(editing_->intervalloPiu(), stato_.IntervalloPiu);
}

// The expected chain runs the ">" row, then "Copy/0", then "<", each from 12 down to 1, which
// gives 36 names starting at cmdPiù_12.
TEST_F(EditingGui, FuocoInizialeEOrdineDiTabulazione) {
    EXPECT_EQ(QApplication::focusWidget(), Pulsante("cmdPiù_12"));
    QStringList attesi;
    for (const char* fila : {"cmdPiù_", "cmdZero_", "cmdMeno_"})
        for (int k = 12; k >= 1; --k) attesi << QString::fromUtf8(fila) + QString::number(k);
    QWidget* w = Pulsante("cmdPiù_12");
    for (int i = 1; i < attesi.size(); ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), attesi[i]) << i;
    }
    // And with the Tab key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Pulsante("cmdPiù_11"));
}

// n ticks, then the release: over the button with the left button (n + 1
// steps), off it (n), with the right button (n); one compensation each.
TEST_F(EditingGui, OrdineDegliEventi) {
    struct Caso { const char* nome; Qt::MouseButton tasto; bool sopra; int tick; int passi; };
    const Caso casi[] = {
        {"sinistro sopra", Qt::LeftButton, true, 5, 6},
        {"sinistro fuori", Qt::LeftButton, false, 5, 5},
        {"destro sopra", Qt::RightButton, true, 4, 4},
        {"breve", Qt::LeftButton, true, 0, 1},
    };
    const auto& tab = TabellaFrazioni::Pitagoriche();
    for (const Caso& c : casi) {
        // Each case starts from the equal preset. Because passi and completamenti keep counting
        // across cases, only their differences are checked.
        C().cmdEquabile_Click();
        const long passi0 = C().passi(), compl0 = C().completamenti();
        PulsanteVB* piu = Pulsante("cmdPiù_3");
        const QPoint centro = piu->rect().center();
        QTest::mousePress(piu, c.tasto, {}, centro);
        // The press alone selects fifth 3, before any tick.
        EXPECT_EQ(T().QuintaSelezionata, 3);
        for (int i = 0; i < c.tick; ++i) Tick(editing_->pilotaPiu());
        // The screen shows each step as it comes; the next fifth waits.
        EXPECT_EQ(finestra_->frazione(3)->text().toStdString(), T().Frazioni[3]);
        // Fifth 4 keeps the value it had after cmdEquabile while the button is held: the
        // compensation waits for the release.
        EXPECT_EQ(T().Quinte[4], "992376");
        // QPoint(-20, -20) lies outside the button, so the release counts as "off it" and brings
        // no extra step.
        QTest::mouseRelease(piu, c.tasto, {}, c.sopra ? centro : QPoint(-20, -20));
        EXPECT_FALSE(editing_->pilotaPiu().timer().abilitato()) << c.nome;
        EXPECT_EQ(C().passi() - passi0, c.passi) << c.nome;
        EXPECT_EQ(C().completamenti() - compl0, 1) << c.nome;
        // The new size of fifth 3 is read n rows further in the Pythagorean table. For "sinistro
        // sopra", 6 steps lead to row 74.
        const ValoreFisso nuova = tab.riga(68 + c.passi).Valore;
        EXPECT_EQ(T().Quinte[3], nuova.testo()) << c.nome;
        // Fifth 4 takes twice the equal fifth minus the new fifth 3, so the pair keeps the total
        // the equal preset gave it.
        EXPECT_EQ(V(T().Quinte[4]), Micro::QuintaEquabile * 2 - nuova) << c.nome;
        EXPECT_EQ(C().lblIndexCopy(), 3);
        Coerente();
    }
}

// "<" held for 300 ms at 35 ms: eight ticks, each a step, and the click's.
TEST_F(EditingGui, TenutoTrecentoMillisecondi) {
    // Time is driven by the test clock: after avanza(300) the ticks due in that span have been
    // delivered.
    test::OrologioProva& orologio = test::OrologioProva::Uno();
    editing_->impostaIntervalloMeno(35);
    PulsanteVB* meno = Pulsante("cmdMeno_9");
    const long tick0 = editing_->tickRicevuti();
    QTest::mousePress(meno, Qt::LeftButton, {}, meno->rect().center());
    orologio.avanza(300);
    // 300 / 35 is 8.57, so 8 ticks are due. Each is one step, and no completion comes before the
    // release.
    EXPECT_EQ(editing_->tickRicevuti() - tick0, 8);
    EXPECT_EQ(C().passi(), 8);
    EXPECT_EQ(C().completamenti(), 0);
    QTest::mouseRelease(meno, Qt::LeftButton, {}, meno->rect().center());
    // The release adds the click's own step, 9 in all, and the single completion.
    EXPECT_EQ(C().passi(), 9);
    EXPECT_EQ(C().completamenti(), 1);
    orologio.avanza(1000);
    EXPECT_EQ(editing_->tickRicevuti() - tick0, 8);  // no tick after the release
    Coerente();
}

// Space (or Enter) on a fifth button: one step and the completion at once.
TEST_F(EditingGui, TastieraFaPassoECompletamento) {
    PulsanteVB* piu = Pulsante("cmdPiù_12");
    // cmdPiù_12 holds the initial focus, which FuocoInizialeEOrdineDiTabulazione checks.
    ASSERT_TRUE(piu->hasFocus());
    QTest::keyClick(piu, Qt::Key_Space);
    EXPECT_EQ(C().passi(), 1);
    EXPECT_EQ(C().completamenti(), 1);
    EXPECT_EQ(T().Quinte[12], "992607");
    // The fifth after 12 is 1: the completion wraps around and compensates fifth 1, whose fraction
    // becomes "ND" in the model and on screen.
    EXPECT_EQ(T().Quinte[1], "992145");
    EXPECT_EQ(T().Frazioni[1], "ND");
    EXPECT_EQ(finestra_->frazione(1)->text(), "ND");
    Coerente();
    PulsanteVB* meno = Pulsante("cmdMeno_12");
    meno->setFocus();
    QTest::keyClick(meno, Qt::Key_Return);
    // One step down on the same fifth brings both fifths back to the values they held before the
    // Space.
    EXPECT_EQ(T().Quinte[12], "992376");
    EXPECT_EQ(T().Quinte[1], "992376");
    Coerente();
}

TEST_F(EditingGui, CambioCommaConfermatoOAnnullato) {
    // pulsanteComma opens the confirmation screen FraComma. The SI/NO buttons and the warning
    // label are children found by name.
    PulsanteVB* comma = finestra_->pulsanteComma();
    ASSERT_NE(comma, nullptr);
    Schermata* fra = editing_->fraComma();
    auto* si = Pulsante("cmdCambioComma_0");
    auto* no = Pulsante("cmdCambioComma_1");
    auto* avviso = finestra_->findChild<QLabel*>("lblScritteVarie_9");
    ASSERT_NE(avviso, nullptr);
    EXPECT_EQ(avviso->text().toStdString(), TestoAvvisoComma);
    EXPECT_EQ(si->text(), "SI', CONFERMO");
    EXPECT_EQ(no->text(), "NO, ANNULLO");

    // Cancelled: nothing changes.
    C().cmdPitagorico_Click();
    // One step on fifth 2 moves it off the Pythagorean preset, so the check after NO can tell
    // "nothing changed" apart from a reset. aggiorna brings the screen up to the model before the
    // snapshot.
    QTest::mouseClick(Pulsante("cmdPiù_2"), Qt::LeftButton);
    finestra_->aggiorna();
    const Temperamento prima = T();
    QTest::mouseClick(comma, Qt::LeftButton);
    EXPECT_TRUE(fra->isVisible());
    EXPECT_FALSE(finestra_->pagina()->isVisible());
    // Opening the screen hides the main page and puts the focus on "SI', CONFERMO".
    EXPECT_EQ(QApplication::focusWidget(), si);
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_FALSE(fra->isVisible());
    EXPECT_TRUE(finestra_->pagina()->isVisible());
    // Cancelling gives the focus back to the comma button.
    EXPECT_EQ(QApplication::focusWidget(), comma);
    EXPECT_EQ(T().Quinte, prima.Quinte);
    EXPECT_EQ(T().Frazioni, prima.Frazioni);
    EXPECT_EQ(T().Nome, prima.Nome);
    EXPECT_EQ(T().CommaCaption, "Comma Pitagorico");

    // Confirmed with the mouse.
    QTest::mouseClick(comma, Qt::LeftButton);
    QTest::mouseClick(si, Qt::LeftButton);
    EXPECT_FALSE(fra->isVisible());
    // Confirming swaps the caption, recolours the button, sets every fraction to "-Schisma" and
    // resets the name to the equal temperament.
    EXPECT_EQ(T().CommaCaption, "Comma Sintonico");
    EXPECT_EQ(comma->text(), "Comma Sintonico");
    EXPECT_EQ(comma->coloreSfondo(), 0xC0FFC0u);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(finestra_->frazione(k)->text(), "-Schisma");
    EXPECT_EQ(T().Nome, "TEMPERAMENTO EQUABILE");

    // Confirmed with Enter: the focus is on "SI', CONFERMO".
    QTest::mouseClick(comma, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), si);
    // With the focus on SI, Return confirms exactly as a click does, and the swap goes back to the
    // Pythagorean comma with "-1/12" fractions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(fra->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), comma);
    EXPECT_EQ(T().CommaCaption, "Comma Pitagorico");
    EXPECT_EQ(comma->coloreSfondo(), 0xC0C0FFu);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(finestra_->frazione(k)->text(), "-1/12");
    Coerente();
}

TEST_F(EditingGui, PresetETrasposizione) {
    QTest::mouseClick(Pulsante("cmdPitagorico"), Qt::LeftButton);
    EXPECT_EQ(T().Nome, "PITAGORICO");
    // Shift right moves each fifth one place up: the value that reaches fifth 7 comes back to 6
    // with shift left.
    QTest::mouseClick(Pulsante("cmdShift_1"), Qt::LeftButton);
    EXPECT_EQ(T().Quinte[7], "961884");
    EXPECT_EQ(finestra_->frazione(7)->text(), "-1");
    QTest::mouseClick(Pulsante("cmdShift_0"), Qt::LeftButton);
    EXPECT_EQ(T().Quinte[6], "961884");
    QTest::mouseClick(Pulsante("cmdEquabile"), Qt::LeftButton);
    EXPECT_EQ(T().Quinte[6], "992376");
    // After two clicks on "Copy/0" of fifth 5, it holds 995148 with fraction "0".
    QTest::mouseClick(Pulsante("cmdZero_5"), Qt::LeftButton);
    QTest::mouseClick(Pulsante("cmdZero_5"), Qt::LeftButton);
    EXPECT_EQ(T().Quinte[5], "995148");
    EXPECT_EQ(finestra_->frazione(5)->text(), "0");
    Coerente();
}

// A random mix of edits through the real buttons.
TEST_F(EditingGui, SequenzaCasualeDaiPulsanti) {
    // The fixed seed 11 replays the same 250 actions on every run, so a failure at "passo i" can
    // be reproduced.
    std::mt19937 caso(11);
    auto tra = [&](int a, int z) { return std::uniform_int_distribution<int>(a, z)(caso); };
    for (int i = 0; i < 250; ++i) {
        const int k = tra(1, 12);
        const int scelta = tra(0, 9);
        // Choices 0–4 are a held ">" or "<", 5 is a key, 6 is "Copy/0", 7 is a shift, 8 is the
        // comma screen with a random answer, and 9 is a preset.
        if (scelta <= 4) {
            // The even choices 0, 2 and 4 press ">", while 1 and 3 press "<".
            const bool su = scelta % 2 == 0;
            PulsanteVB* p = Pulsante(QString::fromUtf8(su ? "cmdPiù_%1" : "cmdMeno_%1").arg(k));
            PilotaRipetizione& pilota = su ? editing_->pilotaPiu() : editing_->pilotaMeno();
            // The right button is used one time in five, and 0 to 6 ticks come before the release.
            const Qt::MouseButton tasto = tra(0, 4) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(p, tasto, {}, p->rect().center());
            for (int n = tra(0, 6); n > 0; --n) Tick(pilota);
            // tra(0, 3) is 0 one time in four, and then the release falls at (-5, -5), off the
            // button.
            QTest::mouseRelease(p, tasto, {}, tra(0, 3) ? p->rect().center() : QPoint(-5, -5));
        } else if (scelta == 5) {
            PulsanteVB* p = Pulsante(QString::fromUtf8(tra(0, 1) ? "cmdPiù_%1" : "cmdMeno_%1").arg(k));
            p->setFocus();
            QTest::keyClick(p, tra(0, 1) ? Qt::Key_Space : Qt::Key_Return);
        } else if (scelta == 6) {
            QTest::mouseClick(Pulsante(QString("cmdZero_%1").arg(k)), Qt::LeftButton);
        } else if (scelta == 7) {
            QTest::mouseClick(Pulsante(QString("cmdShift_%1").arg(tra(0, 1))), Qt::LeftButton);
        } else if (scelta == 8) {
            QTest::mouseClick(finestra_->pulsanteComma(), Qt::LeftButton);
            QTest::mouseClick(Pulsante(QString("cmdCambioComma_%1").arg(tra(0, 1))), Qt::LeftButton);
        } else {
            QTest::mouseClick(Pulsante(tra(0, 1) ? "cmdEquabile" : "cmdPitagorico"), Qt::LeftButton);
        }
        ASSERT_NO_FATAL_FAILURE(Coerente()) << "passo " << i;
        // HasFailure also catches Coerente's non-fatal EXPECTs, so the loop stops at the first
        // action that broke the model.
        if (HasFailure()) return;
    }
}

// The two pictures and what they are for: after a run of edits the main
// screen shows the model's temperament in every cell, and the confirmation
// screen covers it with its warning and answers; "NO, ANNULLO" leaves all
// as it was.
TEST_F(EditingGui, Schermate) {
    QTest::mouseClick(Pulsante("cmdPitagorico"), Qt::LeftButton);
    QTest::mouseClick(Pulsante("cmdShift_1"), Qt::LeftButton);
    PulsanteVB* piu = Pulsante("cmdPiù_3");
    QTest::mousePress(piu, Qt::LeftButton, {}, piu->rect().center());
    // Three ticks and the release make four steps on fifth 3.
    for (int i = 0; i < 3; ++i) Tick(editing_->pilotaPiu());
    QTest::mouseRelease(piu, Qt::LeftButton, {}, piu->rect().center());
    QTest::mouseClick(Pulsante("cmdMeno_10"), Qt::LeftButton);
    QTest::mouseClick(Pulsante("cmdZero_11"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(Coerente());
    Salva(finestra_.get(), "editing_principale");

    // What the picture shows is the model: names, cents and letters.
    auto testo = [this](const char* nome, int k) {
        auto* l = finestra_->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QString::fromUtf8(nome)).arg(k));
        EXPECT_NE(l, nullptr) << nome << k;
        return l ? l->text().toStdString() : std::string();
    };
    int diverse = 0;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(finestra_->frazione(k)->text().toStdString(), T().Frazioni[k]) << k;
        EXPECT_EQ(testo("lblQuinteC", k), T().QuinteCents[k]) << k;
        EXPECT_EQ(testo("lblTerzeC", k), T().TerzeCents[k]) << k;
        EXPECT_EQ(testo("lblSemitoniC", k), T().SemitoniCents[k]) << k;
        EXPECT_EQ(Pulsante(QStringLiteral("cmdTerze_%1").arg(k))->text().toStdString(), T().SigleTerze[k]) << k;
        // Counts the fifths whose fraction is not "0".
        diverse += T().Frazioni[k] != "0";
    }
    // The edits moved several fifths off the preset; fifth 3 went four rows up.
    EXPECT_GE(diverse, 4);
    EXPECT_EQ(T().Quinte[3], TabellaFrazioni::Pitagoriche().riga(118 + 4).Valore.testo());
    EXPECT_EQ(finestra_->pulsanteComma()->text(), "Comma Pitagorico");

    // The snapshot lets the check after "NO, ANNULLO" prove that the model is untouched.
    const Temperamento prima = T();
    QTest::mouseClick(finestra_->pulsanteComma(), Qt::LeftButton);
    auto* fraComma = finestra_->findChild<Schermata*>(QStringLiteral("FraComma"));
    ASSERT_NE(fraComma, nullptr);
    EXPECT_TRUE(fraComma->isVisible());
    // The confirmation screen covers the whole window, and the page and its buttons are hidden
    // beneath it.
    EXPECT_EQ(fraComma->geometry(), finestra_->rect());
    EXPECT_FALSE(finestra_->pagina()->isVisible());
    EXPECT_FALSE(Pulsante("cmdPiù_3")->isVisible());
    auto* avviso = fraComma->findChild<QLabel*>(QStringLiteral("lblScritteVarie_9"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_EQ(avviso->text(), QString::fromUtf8(TestoAvvisoComma));
    EXPECT_EQ(Pulsante("cmdCambioComma_0")->text(), "SI', CONFERMO");
    EXPECT_EQ(Pulsante("cmdCambioComma_1")->text(), "NO, ANNULLO");
    EXPECT_TRUE(Pulsante("cmdCambioComma_0")->isVisible());
    // The whole warning fits its box above the answers.
    const QRect testoOccupato =
        avviso->fontMetrics().boundingRect(avviso->contentsRect(), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
                                           avviso->text());
    EXPECT_LE(testoOccupato.bottom(), avviso->height());
    EXPECT_LT(avviso->geometry().bottom(), Pulsante("cmdCambioComma_0")->geometry().top());
    Salva(finestra_.get(), "editing_fracomma");

    // NO hides the screen, shows the page again and leaves fifths, fractions and caption as they
    // were.
    QTest::mouseClick(Pulsante("cmdCambioComma_1"), Qt::LeftButton);
    EXPECT_FALSE(fraComma->isVisible());
    EXPECT_TRUE(finestra_->pagina()->isVisible());
    EXPECT_EQ(T().Quinte, prima.Quinte);
    EXPECT_EQ(T().Frazioni, prima.Frazioni);
    EXPECT_EQ(finestra_->pulsanteComma()->text(), "Comma Pitagorico");
}

// ">" held for two seconds at level 11 (35 ms): the 57 ticks the timer owes
// in that time, each one size up the table in turn, the click's step, and
// the screen shows the last.
TEST_F(EditingGui, TenutaDiDueSecondiAlLivelloUndici) {
    test::OrologioProva& orologio = test::OrologioProva::Uno();
    editing_->impostaIntervalloPiu(35);
    // The values of fifths 5 and 6 add to 1984752, twice 992376, which is the value the fifths
    // hold after cmdEquabile in the earlier tests. CopiaQuinte is set too, because Coerente
    // requires it to equal Quinte.
    T().Quinte[5] = "961884";  // the first size of the table: room for 58 steps up
    T().CopiaQuinte[5] = "961884";
    T().Quinte[6] = "1022868";
    T().CopiaQuinte[6] = "1022868";
    PulsanteVB* piu = Pulsante("cmdPiù_5");
    const TabellaFrazioni& tab = TabellaFrazioni::Pitagoriche();
    ASSERT_EQ(tab.riga(1).Valore.testo(), "961884");
    std::vector<std::string> dopoOgniTick;
    // Connected after the window's own handler: sees what each tick did.
    auto segui = QObject::connect(&editing_->pilotaPiu().timer(), &TimerVB::scatto,
                                  [&] { dopoOgniTick.push_back(T().Quinte[5]); });
    QTest::mousePress(piu, Qt::LeftButton, {}, piu->rect().center());
    // 2000 / 35 is 57.1, so 57 ticks are due. Starting from row 1, they reach rows 2 through 58.
    orologio.avanza(2000);
    // Disconnected before the release, so the release's step is not recorded as a tick.
    QObject::disconnect(segui);
    QTest::mouseRelease(piu, Qt::LeftButton, {}, piu->rect().center());
    ASSERT_EQ(dopoOgniTick.size(), 57u);
    for (int i = 0; i < 57; ++i)
        EXPECT_EQ(dopoOgniTick[static_cast<size_t>(i)], tab.riga(2 + i).Valore.testo()) << "tick " << i + 1;
    // 57 ticks plus the click's step give 58 steps, leaving fifth 5 on row 59.
    EXPECT_EQ(C().passi(), 58);
    EXPECT_EQ(C().completamenti(), 1);
    EXPECT_EQ(T().Quinte[5], tab.riga(59).Valore.testo());
    EXPECT_EQ(finestra_->frazione(5)->text().toStdString(), T().Frazioni[5]);
    Coerente();
}

}  // namespace
}  // namespace vk
