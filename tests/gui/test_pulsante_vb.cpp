/*
 * Tests the PulsanteVB button, its bevel drawing, the TimerVB timer and the automatic repetition
 * that joins them. The Pulsante fixture logs the button's mouseDown, clic and mouseUp signals, and
 * Qt's own clicked signal, into one list in arrival order. Each button test compares that list
 * with an expected string. The timer and repetition tests advance test::OrologioProva::Uno() by
 * hand, so their tick counts are exact; one test runs on Qt's timers instead. Ripetizione reuses
 * the same window and wires a RipetizioneAutomatica to the button through PilotaRipetizione,
 * counting its steps and completions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <qdrawutil.h>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>

#include "common/RipetizioneAutomatica.h"
#include "common/widgets/ColoriQt.h"
#include "common/widgets/PulsanteVB.h"
#include "tests/gui/OrologioProva.h"

namespace vk {
namespace {

// Gives each mouse button the one-letter tag that follows "down" or "up" in the log, so expected
// strings stay short; any other button logs "?".
QString Nome(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return "S";
        case Qt::RightButton: return "D";
        case Qt::MiddleButton: return "C";
        default: return "?";
    }
}

// A window with the button under test and a second control to take the focus.
class Pulsante : public ::testing::Test {
protected:
    // Waits for the window to become active before focusing the button, because the keyboard tests
    // and the focus-loss case need real focus.
    void SetUp() override {
        finestra_.resize(200, 120);
        pulsante_ = new PulsanteVB("Ok", &finestra_);
        pulsante_->setGeometry(10, 10, 80, 30);
        altro_ = new QLineEdit(&finestra_);
        altro_->setGeometry(10, 60, 80, 25);
        QObject::connect(pulsante_, &PulsanteVB::mouseDown, [this](Qt::MouseButton b) { eventi_ << "down" + Nome(b); });
        QObject::connect(pulsante_, &PulsanteVB::clic, [this] { eventi_ << "clic"; });
        QObject::connect(pulsante_, &PulsanteVB::mouseUp, [this](Qt::MouseButton b) { eventi_ << "up" + Nome(b); });
        // No expected string contains "clickedQt", so every test also requires QPushButton's own
        // clicked signal to stay silent.
        QObject::connect(pulsante_, &QPushButton::clicked, [this] { eventi_ << "clickedQt"; });
        finestra_.show();
        finestra_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra_));
        pulsante_->setFocus();
    }
    // Joins the log with single spaces, giving strings like "downS clic upS".
    QString Eventi() const { return eventi_.join(' '); }

    QWidget finestra_;
    PulsanteVB* pulsante_ = nullptr;
    QLineEdit* altro_ = nullptr;
    QStringList eventi_;
    // These are in button coordinates: (40, 15) lies inside the 80x30 button, while (150, 80) is
    // past its right and bottom edges but still inside the 200x120 window.
    const QPoint dentro_{40, 15};
    const QPoint fuori_{150, 80};
};

TEST_F(Pulsante, SinistroRilasciatoSopra) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_TRUE(pulsante_->isDown());
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    // The click comes between the down and the up, not after the up.
    EXPECT_EQ(Eventi(), "downS clic upS");
    EXPECT_FALSE(pulsante_->isDown());
    EXPECT_FALSE(pulsante_->premuto());
}

TEST_F(Pulsante, SinistroRilasciatoFuori) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, fuori_);
    // Releasing outside keeps the down/up pair but drops the click.
    EXPECT_EQ(Eventi(), "downS upS");
}

TEST_F(Pulsante, UscitaERientroNonRipetonoNulla) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    // The pressed look follows the pointer out and back in, yet only one down/up pair and one
    // click come of it.
    QTest::mouseMove(pulsante_, fuori_);
    EXPECT_FALSE(pulsante_->isDown());
    QTest::mouseMove(pulsante_, dentro_);
    EXPECT_TRUE(pulsante_->isDown());
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_EQ(Eventi(), "downS clic upS");
}

TEST_F(Pulsante, DoppioClicSonoDueClic) {
    // The second press comes with a double-click event as well.
    QTest::mouseClick(pulsante_, Qt::LeftButton, {}, dentro_);
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    // Sent between the second press and its release; two full triples in the log show it neither
    // swallows a click nor adds one.
    QMouseEvent doppio(QEvent::MouseButtonDblClick, QPointF(dentro_), pulsante_->mapToGlobal(QPointF(dentro_)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pulsante_, &doppio);
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_EQ(Eventi(), "downS clic upS downS clic upS");
}

TEST_F(Pulsante, AltriTastiSenzaClic) {
    QTest::mousePress(pulsante_, Qt::RightButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::RightButton, {}, dentro_);
    QTest::mousePress(pulsante_, Qt::MiddleButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::MiddleButton, {}, dentro_);
    // Right and middle buttons give their down/up pairs but never a click.
    EXPECT_EQ(Eventi(), "downD upD downC upC");
}

TEST_F(Pulsante, DaTastieraSoloIlClic) {
    // Space, Return and Enter each give a click alone, with no mouse-down or mouse-up.
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        eventi_.clear();
        QTest::keyClick(pulsante_, k);
        EXPECT_EQ(Eventi(), "clic") << k;
    }
}

TEST_F(Pulsante, SpazioCliccaAlRilascio) {
    QTest::keyPress(pulsante_, Qt::Key_Space);
    EXPECT_TRUE(pulsante_->isDown());
    // Pressing Space shows the button down but logs nothing until the key is released.
    EXPECT_EQ(Eventi(), "");
    QTest::keyRelease(pulsante_, Qt::Key_Space);
    EXPECT_EQ(Eventi(), "clic");
}

TEST_F(Pulsante, TastoDiAccessoCliccaDaTastiera) {
    pulsante_->setText("&Apri");
    QTest::keyClick(&finestra_, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Eventi(), "clic");
    // The ampersand stays in the text after the Alt shortcut fires.
    EXPECT_EQ(pulsante_->text(), "&Apri");
}

// Losing the mouse in any of these ways gives the mouse-up at once, and the
// later release gives nothing.
struct CasoPerdita {
    const char* nome;
    // Makes the pressed button lose the mouse; it receives the button and the fixture's line edit.
    void (*perdi)(PulsanteVB*, QWidget* altro);
};
// The case by its name in the test list, not as bytes.
void PrintTo(const CasoPerdita& c, std::ostream* os) { *os << c.nome; }

class PerditaDelMouse : public Pulsante, public ::testing::WithParamInterface<CasoPerdita> {};

TEST_P(PerditaDelMouse, DaIlMouseUp) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    GetParam().perdi(pulsante_, altro_);
    EXPECT_EQ(Eventi(), "downS upS");
    EXPECT_FALSE(pulsante_->isDown());
    // Enables and shows the button again so the later release reaches a usable button; the
    // unchanged log then shows the lost press never ends twice.
    pulsante_->setEnabled(true);
    pulsante_->show();
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_EQ(Eventi(), "downS upS");
}

// The last argument names each instance after its nome, so a failure reads as, for example, the
// Fuoco case.
INSTANTIATE_TEST_SUITE_P(
    Modi, PerditaDelMouse,
    ::testing::Values(CasoPerdita{"Fuoco", [](PulsanteVB*, QWidget* a) { a->setFocus(); }},
                      CasoPerdita{"Nascosto", [](PulsanteVB* p, QWidget*) { p->hide(); }},
                      CasoPerdita{"Disabilitato", [](PulsanteVB* p, QWidget*) { p->setEnabled(false); }},
                      CasoPerdita{"GenitoreDisabilitato",
                                  [](PulsanteVB* p, QWidget*) { p->parentWidget()->setEnabled(false); }}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Pulsante, ClicCheNascondeIlPulsante) {
    // A button that opens a screen over itself: still one mouse-up, after the click.
    QObject::connect(pulsante_, &PulsanteVB::clic, pulsante_, &QWidget::hide);
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    // In the Nascosto case, hiding during the press gives the up at once; hiding from the click
    // handler still keeps the order down, click, up, with a single up.
    EXPECT_EQ(Eventi(), "downS clic upS");
}

TEST_F(Pulsante, DueTastiInsieme) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    QTest::mousePress(pulsante_, Qt::RightButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::RightButton, {}, dentro_);
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    // The right button's pair nests inside the left's; only the left release, which comes last,
    // gives the click.
    EXPECT_EQ(Eventi(), "downS downD upD clic upS");
}

TEST_F(Pulsante, ColoreSoloInStileGrafico) {
    const QColor faccia = ColoreQt(Colori::FacciaPulsante);
    pulsante_->setColoreSfondo(0xD8E2F8);
    // While the button is not graphic, a set colour leaves the palette at the face colour.
    EXPECT_EQ(pulsante_->palette().color(QPalette::Button), faccia);
    pulsante_->setGrafico(true);
    // The value's low byte is read as red: 0xD8E2F8 gives red 0xF8, green 0xE2 and blue 0xD8,
    // while coloreSfondo returns the value as it was set.
    EXPECT_EQ(pulsante_->palette().color(QPalette::Button), QColor(0xF8, 0xE2, 0xD8));
    EXPECT_EQ(pulsante_->coloreSfondo(), 0xD8E2F8u);
    pulsante_->setColoreSfondo(Colori::FacciaPulsante);
    EXPECT_EQ(pulsante_->palette().color(QPalette::Button), faccia);
    // The colour goes through the palette and never through a style sheet.
    EXPECT_TRUE(pulsante_->styleSheet().isEmpty());
}

// The bevel in filled rectangles against the style's own, raised and
// pressed, from the degenerate sizes to a wide button, in a plain palette and
// in one whose every role differs, on a rectangle away from the origin.
TEST(SmussoPulsante, ComeQuelloDelloStile) {
    QPalette colorata;
    colorata.setColor(QPalette::Light, QColor(250, 240, 200));
    colorata.setColor(QPalette::Shadow, QColor(10, 20, 30));
    colorata.setColor(QPalette::Dark, QColor(90, 80, 70));
    colorata.setColor(QPalette::Button, QColor(180, 200, 220));
    // Sizes start at 1x1 and 2x2, where the bevel's lines overlap, and end at 73x33; at offset (3,
    // 2) that reaches 76x35, still inside the 80x40 images.
    const QSize misure[] = {{1, 1}, {2, 2}, {2, 9}, {9, 2}, {3, 3}, {4, 6}, {5, 5}, {6, 4}, {7, 30}, {37, 25}, {73, 33}};
    for (const QPalette& pal : {QApplication::palette(), colorata})
        for (const QSize m : misure)
            for (bool giu : {false, true}) {
                const QRect r(QPoint(3, 2), m);
                const QBrush fondo(QColor(0xC0, 0xFF, 0xC0));
                QImage atteso(80, 40, QImage::Format_RGB32), ottenuto(80, 40, QImage::Format_RGB32);
                // Both images start magenta, so a pixel that one painter draws and the other
                // leaves shows up as a difference.
                atteso.fill(Qt::magenta);
                ottenuto.fill(Qt::magenta);
                {
                    QPainter p(&atteso);
                    qDrawWinButton(&p, r, pal, giu, &fondo);
                }
                {
                    QPainter p(&ottenuto);
                    DisegnaSmusso(p, r, pal, giu, fondo);
                }
                EXPECT_EQ(ottenuto, atteso) << m.width() << "x" << m.height() << (giu ? " pressed" : " raised");
            }
}

TEST(TimerVB, IntervalloZeroNonScattaEIntervalloNonAbilita) {
    test::OrologioProva& orologio = test::OrologioProva::Uno();
    // With interval 0, enabling starts no counting and no tick comes in 1000.
    TimerVB t(nullptr, 0);
    QSignalSpy scatti(&t, &TimerVB::scatto);
    t.setAbilitato(true);
    EXPECT_FALSE(t.staContando());
    orologio.avanza(1000);
    EXPECT_EQ(scatti.count(), 0);

    TimerVB u(nullptr, 135);
    u.setIntervallo(5);
    // After construction and a new interval, the timer is still disabled and not counting.
    EXPECT_FALSE(u.abilitato());
    EXPECT_FALSE(u.staContando());
    u.setAbilitato(true);
    EXPECT_TRUE(u.staContando());
    QSignalSpy s2(&u, &TimerVB::scatto);
    orologio.avanza(12);
    // With interval 5, advancing 12 gives ticks at 5 and 10: two.
    EXPECT_EQ(s2.count(), 2);
    // A new interval while enabled counts again from then.
    orologio.avanza(2);
    // At time 14 the interval becomes 7, so the next tick comes at 21 rather than 15: after 6 more
    // (time 20) there are still two ticks, and after 1 more (time 21) there are three.
    u.setIntervallo(7);
    orologio.avanza(6);
    EXPECT_EQ(s2.count(), 2);
    orologio.avanza(1);
    EXPECT_EQ(s2.count(), 3);
    u.setAbilitato(false);
    orologio.avanza(1000);
    // Once disabled, the timer gives no tick however far the clock runs.
    EXPECT_EQ(s2.count(), 3);
}

// On Qt's own timers, as the program runs: a timer ticks, and none after it
// is stopped. How soon is the machine's, so the wait is long.
TEST(TimerVB, ColTimerDiQt) {
    const test::OrologioQt qt;
    TimerVB t(nullptr, 5);
    QSignalSpy scatti(&t, &TimerVB::scatto);
    t.setAbilitato(true);
    EXPECT_TRUE(t.staContando());
    // Waits up to 60 s for a first tick; only the stop is checked exactly.
    EXPECT_TRUE(scatti.wait(60000));
    t.setAbilitato(false);
    EXPECT_FALSE(t.staContando());
    const auto n = scatti.count();
    QTest::qWait(30);
    // 30 ms after the stop, the count has not moved.
    EXPECT_EQ(scatti.count(), n);
}

// The button, the timer and the repetition together.
class Ripetizione : public Pulsante {
protected:
    void SetUp() override {
        Pulsante::SetUp();
        // Comes after the base SetUp, because pulsante_ must exist before collega binds the pilot
        // to it.
        pilota_ = std::make_unique<PilotaRipetizione>(r_);
        pilota_->collega(pulsante_);
    }
    int passi_ = 0;
    int completamenti_ = 0;
    // The first callback counts steps and the second counts completions; 10 is the repeat
    // interval, as the timings below show.
    RipetizioneAutomatica r_{[this] { ++passi_; }, [this] { ++completamenti_; }, 10};
    std::unique_ptr<PilotaRipetizione> pilota_;
};

TEST_F(Ripetizione, TenutoPremutoRipeteEIlClicAggiungeUnPasso) {
    test::OrologioProva& orologio = test::OrologioProva::Uno();
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_TRUE(pilota_->timer().staContando());
    orologio.avanza(9);
    EXPECT_EQ(passi_, 0);
    orologio.avanza(1);
    EXPECT_EQ(passi_, 1);
    orologio.avanza(25);
    // Pressed at 0, the timer ticks at 10, 20 and 30, so at time 35 there are three steps.
    EXPECT_EQ(passi_, 3);
    QTest::mouseRelease(pulsante_, Qt::LeftButton, {}, dentro_);
    // The release over the button adds the click's step, making 4, and ends the repetition once.
    EXPECT_EQ(passi_, 4);
    EXPECT_EQ(completamenti_, 1);
    EXPECT_FALSE(pilota_->timer().staContando());
    orologio.avanza(1000);
    EXPECT_EQ(passi_, 4);
}

TEST_F(Ripetizione, PressioneBreveEUnPasso) {
    // The interval is far longer than the click lasts, so no tick comes and the single step is the
    // click's.
    r_.impostaIntervallo(100000);
    QTest::mouseClick(pulsante_, Qt::LeftButton, {}, dentro_);
    EXPECT_EQ(passi_, 1);
    EXPECT_EQ(completamenti_, 1);
}

TEST_F(Ripetizione, IntervalloZeroNonRipete) {
    r_.impostaIntervallo(0);
    QTest::mousePress(pulsante_, Qt::RightButton, {}, dentro_);
    EXPECT_TRUE(r_.attivo());
    EXPECT_FALSE(pilota_->timer().staContando());
    test::OrologioProva::Uno().avanza(1000);
    QTest::mouseRelease(pulsante_, Qt::RightButton, {}, dentro_);
    // A right-button press with interval zero makes the repetition active while the timer stays
    // idle; the release gives a completion but no step.
    EXPECT_EQ(passi_, 0);
    EXPECT_EQ(completamenti_, 1);
}

TEST_F(Ripetizione, FuocoPersoFermaIlTimer) {
    QTest::mousePress(pulsante_, Qt::LeftButton, {}, dentro_);
    altro_->setFocus();
    // Losing focus mid-press stops the timer and counts the completion at once.
    EXPECT_FALSE(pilota_->timer().staContando());
    EXPECT_EQ(completamenti_, 1);
    const int n = passi_;
    test::OrologioProva::Uno().avanza(1000);
    // No step comes after that, however far the clock runs.
    EXPECT_EQ(passi_, n);
}

TEST_F(Ripetizione, TastieraSenzaCompletamento) {
    QTest::keyClick(pulsante_, Qt::Key_Space);
    EXPECT_EQ(passi_, 1);
    // A keyboard click gives one step, with no completion, and never starts the timer.
    EXPECT_EQ(completamenti_, 0);
    EXPECT_FALSE(pilota_->timer().staContando());
}

}  // namespace
}  // namespace vk
